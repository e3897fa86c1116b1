#include "panel/compilers/translator/line_cursor.h"
#include "panel/compilers/translator/line_readers.h"

#include <string>

namespace q3v::panel::translator {
namespace {

bool starts(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

// One input panel being read: its first record and the rows added below it.
class InputPanel {
  public:
    InputPanel(BoardModel& board, std::size_t first) : board_(board), first_(first), last_(first) {}

    BoardModel& board() { return board_; }
    // References are valid until the next add_row().
    PanelRecord& first() { return board_.inputs()[first_]; }
    PanelRecord& last() { return board_.inputs()[last_]; }
    int rows() const { return int(last_ - first_) + 1; }
    bool has_added_rows() const { return last_ != first_; }

    // Adds a row directly below the last one: same tag, mode and port text, mark 'N'.
    Result add_row() {
        const PanelRecord& prev = board_.inputs()[last_];
        const int row = prev.row + 1;
        if (row > board_.rows()) return kLimitError;
        const std::string tag = prev.tag, port = prev.port;
        const char mode = board_.inputs()[first_].mode;
        PanelRecord& r = board_.add_input(row, tag);
        r.mode = mode;
        r.port = port;
        r.mark = 'N';
        last_ = board_.inputs().size() - 1;
        board_.input_at(row) = r.sequence;
        if (first().mark == 'T') first().mark = 'F';
        return kOk;
    }
    void mark_last() {
        if (has_added_rows()) last().mark = 'L';
    }

  private:
    BoardModel& board_;
    std::size_t first_, last_;
};

// A property text running to the end, checked against its field.
bool take_text(LineCursor& c, std::string& field) {
    field = c.text_to_end();
    return field.size() <= kPanelPropertyChars;
}

bool take_level(LineCursor& c, char& mode) {
    const auto l = c.next_char();
    if (l != 'H' && l != 'L') return false;
    mode = *l;
    return true;
}

// Compare mode, then (after `between`, read by the caller) the values.
Result read_compare_mode(LineCursor& c, char& mode) {
    if (c.accept("CW")) mode = 'W';
    else if (c.accept("C")) mode = 'C';
    else if (c.accept("B")) mode = 'B';
    else return kSyntaxError;
    return kOk;
}

Result read_compare_values(LineCursor& c, InputPanel& p) {
    const char mode = p.first().mode;
    const auto v = c.number();
    if (!v) return kSyntaxError;
    int remembered = *v;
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
            p.last().value = uint8_t(remembered);
            p.last().second = uint8_t(*n);
            remembered = *n;
        } else {
            p.last().value = *n;
        }
    }
    p.mark_last();
    if (p.has_added_rows() && mode != 'W') p.first().second = uint8_t(p.rows());
    return kOk;
}

// 'L' n [',' text]: n rows whose mode is their index; the first row's mode is n.
Result read_generic(LineCursor& c, InputPanel& p) {
    c.skip_blanks();
    if (!c.accept("L") || c.rest().empty() || c.rest()[0] == ' ' || c.rest()[0] == '\t')
        return kSyntaxError;
    const auto n = c.number();
    if (!n) return kSyntaxError;
    p.first().mark = 'T';
    for (int i = 1; i < *n; ++i) {
        if (Result r = p.add_row(); r != kOk) return r;
        p.last().mode = char(i);
    }
    p.mark_last();
    p.first().mode = char(*n);
    if (c.accept(",") && !take_text(c, p.first().property)) return kSyntaxError;
    return kOk;
}

Result read_properties(LineCursor& c, InputPanel& p) {
    PanelRecord& first = p.first();
    const std::string tag = first.tag;
    if (starts(tag, "KEY") || starts(tag, "SW")) {
        if (!take_level(c, first.mode) || !c.accept(",")) return kSyntaxError;
        const auto port = c.port();
        if (!port) return kSyntaxError;
        const int k = port->dotted ? port->major * 10 + port->minor : port->major;
        first.port = (starts(tag, "KEY") ? "KEY" : "SW") + std::to_string(k);
        return first.port.size() <= kPortChars ? kOk : kSyntaxError;
    }
    if (starts(tag, "DGIN")) {
        if (!take_level(c, first.mode)) return kSyntaxError;
        if (p.board().route() == Route::Assembler) ++p.board().counters.w;  // debouncing word
        if (c.accept(",") && !take_text(c, first.property)) return kSyntaxError;
        return kOk;
    }
    if (starts(tag, "DGI")) {
        if (!take_level(c, first.mode) || !c.accept(",")) return kSyntaxError;
        const auto port = c.port();
        if (!port || port->text.size() > kPortChars) return kSyntaxError;
        first.port = port->text;
        return kOk;
    }
    if (starts(tag, "ANI")) {
        first.mark = 'T';
        if (read_compare_mode(c, first.mode) != kOk || !c.accept(",") || !c.accept("ANI"))
            return kSyntaxError;
        const auto d = c.number_text();
        if (!d || 3 + d->size() > kPortChars) return kSyntaxError;
        first.port = "ANI" + *d;
        if (!c.accept(",")) return kSyntaxError;
        return read_compare_values(c, p);
    }
    if (starts(tag, "UARI")) {
        first.mark = 'T';
        if (read_compare_mode(c, first.mode) != kOk || !c.accept(",")) return kSyntaxError;
        return read_compare_values(c, p);
    }
    if (starts(tag, "WEBIN")) {
        const auto n = c.number();
        if (!n) return kSyntaxError;
        first.mark = 'T';
        first.value = *n - 1;
        for (int v = *n - 2; v >= 0; --v) {
            if (Result r = p.add_row(); r != kOk) return r;
            p.last().value = v;
        }
        return kOk;
    }
    if (starts(tag, "UARTI6") || starts(tag, "UARTI0")) {
        std::string text;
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
    if (!c.accept("I_")) return kSyntaxError;
    const auto row = c.number();
    if (!row) return kSyntaxError;
    if (*row < 1 || *row > board.rows()) return kLimitError;
    if (!c.accept(":")) return kSyntaxError;
    const auto tag = c.tag();
    if (!tag || tag->size() > kTagChars || !c.blank()) return kSyntaxError;
    PanelRecord& r = board.add_input(*row, *tag);
    board.input_at(*row) = r.sequence;
    InputPanel panel(board, board.inputs().size() - 1);
    return read_properties(c, panel);
}

} // namespace q3v::panel::translator
