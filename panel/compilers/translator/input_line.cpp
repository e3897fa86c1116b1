/*
 * Turns one input panel line into records of the board model. The head gives row and tag, refused
 * panels are turned away next, and only then is the first record made; the start of the tag then
 * picks the format of the rest. One cursor moves through all these steps, and the panel rows carry
 * what was already read, such as the compare mode, to the later readers. The first step that fails
 * ends the reading.
 */
#include "panel/compilers/translator/line_cursor.h"
#include "panel/compilers/translator/line_readers.h"
#include "panel/compilers/translator/panel_rows.h"

#include <string>

namespace q3v::panel::translator {
namespace {

// Compare mode, then (after `between`, read by the caller) the values.
Result read_compare_mode(LineCursor& c, char& mode) {
    // CW is tried first because accept matches a mere prefix: with C in front, CW would be read as
    // C and leave a W where a comma must follow.
    if (c.accept("CW")) mode = 'W';
    else if (c.accept("C")) mode = 'C';
    else if (c.accept("B")) mode = 'B';
    else return kSyntaxError;
    return kOk;
}

// The compare mode must already be in the first row, since it decides how the numbers are spread
// over rows.
Result read_compare_values(LineCursor& c, PanelRows& p) {
    const char mode = p.first().mode;
    const auto v = c.number();
    if (!v) return kSyntaxError;
    int remembered = *v;
    // In mode B the single number is a count: 8 puts 7 in the first row and adds seven rows with 6
    // down to 0.
    if (mode == 'B') {
        p.first().value = *v - 1;
        for (int k = 0; k < *v - 1; ++k) {
            if (Result r = p.add_row(); r != kOk) return r;
            p.last().value = 6 - k;
        }
    } else {
        p.first().value = *v;
    }
    while (c.accept(",")) {
        const auto n = c.number();
        if (!n) return kSyntaxError;
        if (Result r = p.add_row(); r != kOk) return r;
        if (mode == 'W') {
            // A range starts where the one before it ended: 10,20,30 gives a first row with 10,
            // then rows for 10 to 20 and 20 to 30.
            p.last().value = uint8_t(remembered);
            p.last().second = uint8_t(*n);
            remembered = *n;
        } else {
            p.last().value = *n;
        }
    }
    p.mark_last();
    // The first row holds the row count, 2 for C with 100,200. In mode W this field is the upper
    // end of a range, so no count is stored.
    if (p.has_added_rows() && mode != 'W') p.first().second = uint8_t(p.rows());
    return kOk;
}

// 'L' n [',' text]: n rows whose mode is their index; the first row's mode is n.
Result read_generic(LineCursor& c, PanelRows& p) {
    if (Result r = take_generic_rows(c, p); r != kOk) return r;
    if (c.accept(",") && !take_text(c, p.first().property)) return kSyntaxError;
    return kOk;
}

Result read_properties(LineCursor& c, PanelRows& p) {
    PanelRecord& first = p.first();
    const std::string tag = first.tag;
    if (starts_with(tag, "KEY") || starts_with(tag, "SW")) {
        if (!take_level(c, first.mode) || !c.accept(",")) return kSyntaxError;
        const auto port = c.port();
        if (!port) return kSyntaxError;
        // P1.2 gives 12 and P4 gives 4, so the records hold names like KEY12 and SW4.
        const int k = port->dotted ? port->major * 10 + port->minor : port->major;
        first.port = (starts_with(tag, "KEY") ? "KEY" : "SW") + std::to_string(k);
        return first.port.size() <= kPortChars ? kOk : kSyntaxError;
    }
    // DGIN has to be tested before DGI, which is a prefix of it and demands a port.
    if (starts_with(tag, "DGIN")) {
        if (!take_level(c, first.mode)) return kSyntaxError;
        if (p.board().route() == Route::Assembler) ++p.board().counters.w;  // debouncing word
        if (c.accept(",") && !take_text(c, first.property)) return kSyntaxError;
        return kOk;
    }
    if (starts_with(tag, "DGI")) {
        if (!take_level(c, first.mode) || !c.accept(",")) return kSyntaxError;
        const auto port = c.port();
        if (!port || port->text.size() > kPortChars) return kSyntaxError;
        first.port = port->text;
        return kOk;
    }
    if (starts_with(tag, "ANI")) {
        first.mark = 'T';
        if (read_compare_mode(c, first.mode) != kOk || !c.accept(",") || !c.accept("ANI"))
            return kSyntaxError;
        const auto d = c.number_text();
        // The 3 is the length of ANI, which is put before the number.
        if (!d || 3 + d->size() > kPortChars) return kSyntaxError;
        first.port = "ANI" + *d;
        if (!c.accept(",")) return kSyntaxError;
        return read_compare_values(c, p);
    }
    if (starts_with(tag, "UARI")) {
        first.mark = 'T';
        if (read_compare_mode(c, first.mode) != kOk || !c.accept(",")) return kSyntaxError;
        return read_compare_values(c, p);
    }
    if (starts_with(tag, "UARTI6") || starts_with(tag, "UARTI0")) {
        std::string text;
        // Each number needs its comma, so the stored text ends in one, as in 9600,0,8,1, and the
        // cursor then stands at the compare mode.
        for (int i = 0; i < 4; ++i) {
            const auto n = c.number_text();
            if (!n || !c.accept(",")) return kSyntaxError;
            text += *n + ",";
        }
        if (text.size() > kPanelPropertyChars) return kSyntaxError;
        first.property = text;
        first.mark = 'T';
        if (read_compare_mode(c, first.mode) != kOk || !c.accept(",")) return kSyntaxError;
        return read_compare_values(c, p);
    }
    return read_generic(c, p);
}

} // namespace

Result ParseInputLine(BoardModel& board, std::string_view line) {
    LineCursor c(line);
    int row = 0;
    std::string tag;
    if (Result r = take_panel_head(c, board, "I_", row, tag); r != kOk) return r;
    if (is_uart0_panel(tag)) return kLimitError;
    // The board has no network interface to take a web panel's bits from.
    if (starts_with(tag, "WEBIN")) return kLimitError;
    if (!c.blank()) return kSyntaxError;
    // Making the rows enters the first record, so the failures above leave no record and those
    // below leave one.
    PanelRows panel(board, Column::Input, row, tag);
    return read_properties(c, panel);
}

} // namespace q3v::panel::translator
