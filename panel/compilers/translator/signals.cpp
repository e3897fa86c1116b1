/*
 * Finds what drives each place by walking back through wire cells until a cell with a record or an
 * input panel is reached, then names that signal for the generated files. A place code is column *
 * 100 + row, and column 0 stands for the input panels. The jumper functions pair cells by number
 * instead, and depend on the order in which the cells run.
 */
#include "panel/compilers/translator/signals.h"

#include "panel/compilers/translator/text_format.h"

namespace q3v::panel::translator {
namespace {

constexpr uint8_t kBottom = 1, kRight = 2;

// `sides` is a bit set: a cell driving both sides answers for either one.
bool drives(const GridCell& g, bool bottom) {
    return g.sides == (kBottom | kRight) || g.sides == (bottom ? kBottom : kRight);
}

// A wire that leads to nothing has no signal, so 0 becomes -1 here; 0 keeps its meaning of "not
// connected" for the place first asked about.
int wire_trace(const BoardModel& board, int code, bool bottom) {
    const int r = TraceSource(board, code, bottom);
    return r == 0 ? -1 : r;
}

} // namespace

int TraceSource(const BoardModel& board, int code, bool bottom) {
    if (code == 0) return 0;
    const int x = code / 100, y = code % 100;
    // Code 100 is column 1, row 0: there is nothing above the top row, so it gives -1.
    if (y == 0 || y > board.rows() || x > board.columns()) return -1;
    if (x == 0) return board.input_at(y) ? code : -1;
    const GridCell& g = board.cell(x, y);
    if (!drives(g, bottom)) return -1;
    if (g.record) return code;
    // Join 1 feeds both sides from one source, up before left. Join 2 turns: left goes to the
    // bottom, up to the right. Join 3 crosses: up goes to the bottom, left to the right.
    switch (g.join) {
    case 1:
        return g.up ? wire_trace(board, g.up, true) : wire_trace(board, g.left, false);
    case 2:
        return bottom ? wire_trace(board, g.left, false) : wire_trace(board, g.up, true);
    case 3:
        return bottom ? wire_trace(board, g.up, true) : wire_trace(board, g.left, false);
    default:
        return -1;
    }
}

std::string cell_flag(int x, int y) { return format("F%02d%02d", x - 1, y - 1); }
std::string input_flag(int row) { return format("I_%02d", row - 1); }

std::string signal_name(const BoardModel& board, int code) {
    if (code < 100) return input_flag(code);
    const int x = code / 100, y = code % 100;
    // Record numbers start at 1, so the code must come from a successful trace, which ends at a
    // cell with a record.
    const CellRecord& c = board.cells()[std::size_t(board.cell(x, y).record - 1)];
    if (c.tag.starts_with("ON")) return "fON";
    if (c.tag.starts_with("OFF")) return "fOFF";
    return cell_flag(x, y);
}

CellInput trace_input(const BoardModel& board, int source, bool bottom) {
    const int s = TraceSource(board, source, bottom);
    if (s < 0) return {"", true};
    if (s == 0) return {};
    return {signal_name(board, s), false};
}

bool runs_before(const CellRecord& a, const CellRecord& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

bool jumper_kept(const BoardModel& board, const CellRecord& jumper_in) {
    if (!jumper_in.tag.starts_with("JPI")) return false;
    bool earlier_out = false;
    int ins = 0;
    for (const CellRecord& c : board.cells()) {
        if (c.number != jumper_in.number) continue;
        if (c.tag.starts_with("JPI")) ++ins;
        else if (c.tag.starts_with("JPO") && runs_before(c, jumper_in)) earlier_out = true;
    }
    return earlier_out && ins == 1;
}

std::string jumper_flag(int number) { return format("FJ%02d", number); }

std::string c_jumper_flag(int number) { return format("FJ%03d", number); }

Jumpers::Jumpers(const BoardModel& board) {
    for (const CellRecord& c : board.cells()) {
        // try_emplace keeps the first entry for a number; later duplicates of an in-jumper still
        // raise the count that find_in checks.
        if (c.tag.starts_with("JPO")) out_.try_emplace(c.number, c.x * 100 + c.y);
        else if (c.tag.starts_with("JPI")) {
            // The stored address points at the board's own record, so the board must outlive this
            // object and its cell list must not grow.
            in_.try_emplace(c.number, &c);
            ++in_count_[c.number];
        }
    }
}

int Jumpers::find_out(int number) const {
    const auto it = out_.find(number);
    return it == out_.end() ? -1 : it->second;
}

const CellRecord* Jumpers::find_in(int number) const {
    const auto it = in_count_.find(number);
    if (it == in_count_.end() || it->second != 1) return nullptr;
    return in_.at(number);
}

} // namespace q3v::panel::translator
