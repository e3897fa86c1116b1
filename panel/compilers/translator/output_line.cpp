#include "panel/compilers/translator/line_readers.h"
#include "panel/compilers/translator/panel_rows.h"

#include <string>

namespace q3v::panel::translator {
namespace {

int buzzer_bit(int f) { return f == 2000 ? 4 : f == 1000 ? 2 : f == 500 ? 1 : 0; }

Result read_buzzer(LineCursor& c, PanelRows& p) {
    const auto port = c.port();
    if (!port || port->text.size() > kPortChars) return kSyntaxError;
    p.first().port = port->text;
    p.first().mark = 'T';
    bool first_row = true;
    while (first_row || c.accept(",")) {
        if (first_row && !c.accept(",")) return kSyntaxError;
        const auto f = c.number();
        if (!f || !buzzer_bit(*f)) return kSyntaxError;
        if (!first_row)
            if (Result r = p.add_row(); r != kOk) return r;
        p.last().value = *f;
        p.first().mode = char(p.first().mode | buzzer_bit(*f));
        p.last().mode = p.first().mode;
        first_row = false;
    }
    return kOk;
}

// f "Hz" ',' d [',' d ...]: one row per duty.
Result read_pwm(LineCursor& c, PanelRows& p) {
    const auto f = c.number();
    if (!f || c.rest().substr(0, 2) != "Hz") return kSyntaxError;
    c.accept("Hz");
    p.first().value = *f;
    p.first().mark = 'T';
    if (!c.accept(",")) return kSyntaxError;
    for (bool first_row = true; first_row || c.accept(","); first_row = false) {
        const auto d = c.number();
        if (!d) return kSyntaxError;
        if (!first_row)
            if (Result r = p.add_row(); r != kOk) return r;
        p.last().second = uint8_t(*d);
    }
    return kOk;
}

Result read_pulse(LineCursor& c, PanelRows& p) {
    char level = 0;
    if (!take_level(c, level) || !c.accept(",")) return kSyntaxError;
    const auto port = c.port();
    if (!port || port->text.size() > kPortChars || !c.accept(",")) return kSyntaxError;
    p.first().port = port->text;
    p.first().mark = 'T';
    for (bool first_row = true; first_row || c.accept(","); first_row = false) {
        const auto v = c.number();
        if (!v) return kSyntaxError;
        if (!first_row) {
            if (Result r = p.add_row(); r != kOk) return r;
            // On the assembler route a 100 opens a new group of the same panel.
            if (*v == 100 && p.board().route() == Route::Assembler) p.last().mark = 'F';
        }
        p.last().second = uint8_t(*v);
    }
    return kOk;
}

Result read_lcd(LineCursor& c, PanelRows& p) {
    const auto n = c.number();
    // Row 1 or 2 of the display, or 0 for a clear: the board shows no other.
    if (!n || *n > 2 || !c.accept(",")) return kSyntaxError;
    p.first().second = uint8_t(*n);
    const std::string rest = c.whole_rest();
    std::string message;
    if (p.board().route() == Route::Assembler) {
        if (rest.size() <= kPortChars) message = rest;
        else message = rest.substr(!rest.empty() && rest[0] == '"' ? 1 : 0, kPortChars);
    } else {
        message = rest.size() >= 2 ? rest.substr(1, rest.size() - 2) : std::string();
        if (message.size() > kPortChars) message.resize(kPortChars);
    }
    p.first().port = message;
    return kOk;
}

// The board's display has two rows of 16 characters. An LCD2 panel is refused when the
// board cannot show it: its line (1 or 2), column (1-16; any in clear mode), mode (0-4),
// digits (those its conversion offers) and rows (Enable and one per data bit) must agree,
// the text must be quoted (syntax errors); a text or number running past column 16 is a
// limit error.
Result check_lcd2(const std::string& property, int rows) {
    LineCursor c(property);
    int field[4] = {};
    for (int k = 0; k < 4; ++k) {
        const auto n = c.number();
        if (!n || !c.accept(",")) return kSyntaxError;
        field[k] = *n;
    }
    const std::string text = c.whole_rest();
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return kSyntaxError;
    const int line = field[0], column = field[1], mode = field[2], digits = field[3];
    const int bits = mode == 2 ? digits : mode == 3 ? (digits <= 2 ? 4 : 8) : mode == 4 ? (digits == 1 ? 4 : 8) : 0;
    const int most = mode == 2 ? 8 : mode == 3 ? 3 : mode == 4 ? 2 : 0;
    if (line < 1 || line > 2 || mode > 4 || rows != bits + 1) return kSyntaxError;
    if (mode == 0) return kOk;
    if (column < 1 || column > 16) return kSyntaxError;
    if (mode >= 2 && (digits < 1 || digits > most)) return kSyntaxError;
    const int width = mode == 1 ? int(text.size()) - 2 : digits;
    return column - 1 + width <= 16 ? kOk : kLimitError;
}

// The older stepping motor drives P6.0-P6.3. Its code 1 is the one-two phase excitation and
// 2 the two phase one; the record keeps the board's excitation code (3 or 2), other codes
// name no excitation of this panel.
Result read_stepping_motor(LineCursor& c, PanelRows& p) {
    const auto m = c.number();
    if (!m || (*m != 1 && *m != 2) || !c.accept(",")) return kSyntaxError;
    const auto v = c.number();
    if (!v) return kSyntaxError;
    p.first().mode = char(*m == 1 ? 3 : 2);
    p.first().value = *v;
    p.first().mark = 'T';
    if (Result r = p.add_row(); r != kOk) return r;
    if (c.accept(",")) {
        const auto w = c.number();
        if (!w) return kSyntaxError;
        p.first().second = uint8_t(*w);
    }
    return kOk;
}

Result read_properties(LineCursor& c, PanelRows& p) {
    const std::string tag = p.first().tag;
    if (starts_with(tag, "LAMP")) {
        if (!take_level(c, p.first().mode) || !c.accept(",")) return kSyntaxError;
        const auto port = c.port();
        if (!port || port->text.size() > kPortChars) return kSyntaxError;
        p.first().port = port->text;
        return kOk;
    }
    if (starts_with(tag, "DGO")) {
        if (!take_level(c, p.first().mode)) return kSyntaxError;
        if (c.accept(",") && !take_text(c, p.first().property)) return kSyntaxError;
        return kOk;
    }
    if (starts_with(tag, "BUZZ")) return read_buzzer(c, p);
    if (starts_with(tag, "PWMO")) {
        const auto port = c.port();
        if (!port || port->text.size() > kPortChars || !c.accept(",")) return kSyntaxError;
        p.first().port = port->text;
        return read_pwm(c, p);
    }
    if (starts_with(tag, "PWM")) return read_pwm(c, p);
    if (starts_with(tag, "PULS")) return read_pulse(c, p);
    if (starts_with(tag, "LCD") && !starts_with(tag, "LCD2")) return read_lcd(c, p);
    if (starts_with(tag, "SMOTOR")) {
        std::string text = c.whole_rest();
        if (text.size() > kPanelPropertyChars) return kSyntaxError;
        LineCursor two("L2");
        if (Result r = take_generic_rows(two, p); r != kOk) return r;
        p.first().property = std::move(text);
        return kOk;
    }
    if (starts_with(tag, "SMOTO")) return read_stepping_motor(c, p);
    if (Result r = take_generic_rows(c, p); r != kOk) return r;
    if (starts_with(tag, "UARTO6") || starts_with(tag, "UARTO0")) {
        c.accept(",");
        return take_text(c, p.first().property) ? kOk : kSyntaxError;
    }
    c.accept(",");
    p.first().property = c.whole_rest();
    if (p.first().property.size() > kPanelPropertyChars) return kSyntaxError;
    return tag == "LCD2" ? check_lcd2(p.first().property, p.rows()) : kOk;
}

} // namespace

Result ParseOutputLine(BoardModel& board, std::string_view line) {
    LineCursor c(line);
    int row = 0;
    std::string tag;
    if (Result r = take_panel_head(c, board, "O_", row, tag); r != kOk) return r;
    if (is_uart0_panel(tag)) return kLimitError;
    // The board has no network interface: a web panel would build into a program without it.
    if (starts_with(tag, "WEBOUT")) return kLimitError;
    // The board has one seven-segment display: a second one would share its pins and its
    // digits, so it is refused with its line rather than built into a program that drops it.
    if (starts_with(tag, "7SEG"))
        for (const PanelRecord& o : board.outputs())
            if (starts_with(o.tag, "7SEG")) return kLimitError;
    // Likewise the board has one PWM timer: a second PWM output would set the first one's.
    if (starts_with(tag, "PWM"))
        for (const PanelRecord& o : board.outputs())
            if (starts_with(o.tag, "PWM")) return kLimitError;
    PanelRows panel(board, Column::Output, row, tag);
    if (starts_with(tag, "UARO") || starts_with(tag, "7SEG"))
        return c.at_end() ? kOk : kSyntaxError;
    if (!c.blank()) return kSyntaxError;
    if (Result r = read_properties(c, panel); r != kOk) return r;
    panel.mark_last();
    if (panel.has_added_rows() && panel.first().mode == 0) panel.first().mode = char(panel.rows());
    return kOk;
}

} // namespace q3v::panel::translator
