/*
 * Turns one line of the process diagram, such as "0203:AND D", into a cell record and a grid entry
 * on the board. ParseProcessLine checks the four-digit place and the tag, adds the record, and
 * picks a reader by the start of the tag. The readers share a Cell and write into the record and
 * grid as they go, so a line that fails late leaves its earlier parts and counts on the board.
 * Cells of several rows add further records directly below the first. Wires have a grid entry but
 * no record.
 */
#include "panel/compilers/translator/line_readers.h"
#include "panel/compilers/translator/panel_rows.h"
#include "panel/compilers/translator/process_times.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace q3v::panel::translator {
namespace {

// Bits of GridCell::sides, the sides a cell drives; 3 means both.
constexpr uint8_t kBottom = 1, kRight = 2;

// The cell being read: its place, grid cell and (unless a wire) its record.
struct Cell {
    BoardModel& board;
    int x, y;
    // An index and not a reference, because add_cell can move the list while rows are being added.
    // It stays SIZE_MAX for a wire, so rec() must not be called there.
    std::size_t record = SIZE_MAX;  // index in the cell list

    GridCell& grid() { return board.cell(x, y); }
    CellRecord& rec() { return board.cells()[record]; }
    // Places are coded as column * 100 + row: cell 0203 has 202 above it and 103 to its left. On
    // the top row the code names row 0, so 0101 gives 100, which is still nonzero and counts as a
    // source.
    int up_code() const { return x * 100 + y - 1; }
    int left_code() const { return (x - 1) * 100 + y; }
    void take_up() { grid().up = up_code(); }
    void take_left() { grid().left = left_code(); }
};

Result read_side_out(LineCursor& c, Cell& cell) {
    const auto s = c.next_char();
    if (s == 'D') cell.grid().sides = kBottom;
    else if (s == 'R') cell.grid().sides = kRight;
    else return kSyntaxError;
    return kOk;
}

Result read_side_in(LineCursor& c, Cell& cell) {
    const auto s = c.next_char();
    if (s == 'U') cell.take_up();
    else if (s == 'L') cell.take_left();
    else return kSyntaxError;
    return kOk;
}

// n ',' side
Result read_numbered_side(LineCursor& c, Cell& cell, Result (*side)(LineCursor&, Cell&),
                          int largest = std::numeric_limits<int>::max()) {
    const auto n = c.number();
    // The range is tested on the full int, before the cast to eight bits. With a largest value of
    // 7, 263 is refused here; after the cast it would have become 7.
    if (!n || *n > largest || !c.accept(",")) return kSyntaxError;
    cell.rec().number = uint8_t(*n);
    return side(c, cell);
}

// Adds the rows below a counter or stepping motor: the first row's number, mode and source
// codes, driving right; `values` gives each row's value (none: 0).
Result add_driving_rows(Cell& cell, std::size_t count, const std::vector<int>& values) {
    // A copy, since add_cell in the loop can move the record it came from.
    const CellRecord first = cell.rec();
    for (std::size_t i = 1; i <= count; ++i) {
        const int y = cell.y + int(i);
        // Rows already added stay when the board ends; the last of them then still has mark 'N'.
        if (y > cell.board.rows()) return kLimitError;
        CellRecord& r = cell.board.add_cell(cell.x, y, first.tag);
        r.number = first.number;
        r.mode = first.mode;
        if (i <= values.size()) r.value = uint16_t(values[i - 1]);
        r.mark = i == count ? 'L' : 'N';
        GridCell& g = cell.board.cell(cell.x, y);
        g.record = r.sequence;
        // Each added row repeats the first row's sources instead of naming its own neighbours: for
        // a counter at 0202, row 3 also has 201 and 102.
        g.up = cell.grid().up;
        g.left = cell.grid().left;
        g.sides = kRight;
        // Done inside the loop, so that a cell with no added rows keeps the 'T' set by its reader.
        cell.rec().mark = 'F';
    }
    return kOk;
}

Result read_counter(LineCursor& c, Cell& cell) {
    const auto m = c.next_char();
    if ((m != 'H' && m != 'C') || !c.accept(",")) return kSyntaxError;
    const auto v = c.number();
    if (!v) return kSyntaxError;
    cell.grid().sides = kRight;
    ++cell.board.counters.w;
    cell.rec().mode = *m;
    cell.rec().value = uint16_t(*v);
    cell.rec().mark = 'T';
    cell.take_up();
    cell.take_left();
    // The whole list is read before rows are added, so a bad value in it adds none. "CNT H,10,20"
    // puts 10 in the first row and 20 in one row below.
    std::vector<int> values;
    while (c.accept(",")) {
        const auto n = c.number();
        if (!n) return kSyntaxError;
        values.push_back(*n);
    }
    return add_driving_rows(cell, values.size(), values);
}

// `modes` lists the accepted mode letters; when it is empty the line has no mode field and starts
// with the time. The source, side and count are set before the time is read, so they remain when
// read_time refuses it.
Result read_timer(LineCursor& c, Cell& cell, std::string_view modes) {
    if (!modes.empty()) {
        const auto m = c.next_char();
        if (!m || modes.find(*m) == std::string_view::npos || !c.accept(",")) return kSyntaxError;
        cell.rec().mode = *m;
    }
    cell.grid().sides = kRight;
    ++cell.board.counters.w;
    cell.take_left();
    c.skip_blanks();
    return read_time(c.whole_rest(), cell.board.route(), cell.rec());
}

// The code is a character, not a number: '7' stays '7', 'A' becomes 'a' and 'P' becomes 'p'. Other
// characters, such as 'G', give no code.
std::optional<uint8_t> digit_code(std::optional<char> d) {
    if (!d) return std::nullopt;
    if (*d >= '0' && *d <= '9') return uint8_t(*d);
    if (*d >= 'A' && *d <= 'F') return uint8_t(*d - 'A' + 'a');
    if (*d == 'P') return uint8_t('p');
    return std::nullopt;
}

// Segment letters up to the ',': each clears its bit of 0xFF.
std::optional<uint8_t> segment_code(LineCursor& c) {
    // The letters a to g clear bits 0 to 6 and p clears bit 7. "ag" clears 0x01 and 0x40, leaving
    // 0xBE, which is 190.
    uint8_t code = 0xFF;
    c.skip_blanks();
    for (;;) {
        const std::string_view rest = c.rest();
        if (rest.empty()) return std::nullopt;
        const char s = rest[0];
        // The comma is left in place for the caller to accept.
        if (s == ',') return code;
        if (s >= 'a' && s <= 'g') code = uint8_t(code & ~(1u << (s - 'a')));
        else if (s == 'p') code = uint8_t(code & 0x7F);
        else return std::nullopt;
        c.accept(std::string_view(&rest[0], 1));
    }
}

Result read_seven_segment(LineCursor& c, Cell& cell, bool four, bool segments) {
    const auto m = c.next_char();
    if (four) {
        if (!m || *m < '0' || *m > '4') return kSyntaxError;
        // Stored as the number 0 to 4, unlike the two-state panels below, which store the letter
        // itself.
        cell.rec().mode = char(*m - '0');
    } else {
        if (m != 'H' && m != 'L') return kSyntaxError;
        cell.rec().mode = *m;
    }
    const auto code = segments ? segment_code(c) : digit_code(c.next_char());
    if (!code || !c.accept(",")) return kSyntaxError;
    cell.rec().code = *code;
    return read_side_in(c, cell);
}

Result read_stepping(LineCursor& c, Cell& cell) {
    const auto n = c.number();
    if (!n || !c.accept(",")) return kSyntaxError;
    const auto v = c.number();
    if (!v) return kSyntaxError;
    cell.grid().sides = kRight;
    cell.rec().number = uint8_t(*n);
    cell.rec().value = uint16_t(*v);
    cell.rec().mark = 'T';
    cell.take_up();
    cell.take_left();
    // A stepping motor takes four rows. The added three repeat its number and have value 0, so it
    // fits only if its first row is at least three above the board's last.
    return add_driving_rows(cell, 3, {});
}

struct WirePair {
    const char* first;
    const char* second;
    char add;  // 'L' left source, 'U' up source, 0 none
    uint8_t join;
};
// The pairs listed are those whose two paths leave by different sides. A pair with a common source
// has join 1 and adds no source. With two sources, UD and LR in either order have join 3, LD and
// UR have join 2, and `add` names the source that the second path brings. UD,LD is absent because
// both leave by the bottom.
constexpr WirePair kWirePairs[] = {
    {"UD", "LR", 'L', 3}, {"UD", "UR", 0, 1}, {"LR", "UD", 'U', 3}, {"LR", "LD", 0, 1},
    {"LD", "UR", 'U', 2}, {"LD", "LR", 0, 1}, {"UR", "LD", 'L', 2}, {"UR", "UD", 0, 1},
};

bool is_path(std::string_view p) { return p == "UD" || p == "LR" || p == "LD" || p == "UR"; }

std::string two_letters(LineCursor& c) {
    c.skip_blanks();
    std::string p(c.rest().substr(0, 2));
    if (p.size() == 2) c.accept(p);
    // With fewer than two characters left the cursor does not move, and the short text fails
    // is_path or matches no pair.
    return p;
}

Result read_wire(LineCursor& c, Cell& cell) {
    const std::string first = two_letters(c);
    if (!is_path(first)) return kSyntaxError;
    GridCell& g = cell.grid();
    if (first[0] == 'U') cell.take_up();
    else cell.take_left();
    // The first path is written before a second is looked for, so "UD,LD" fails but leaves the
    // grid entry of a plain UD wire.
    g.join = 1;
    g.sides = first[1] == 'D' ? kBottom : kRight;
    if (c.accept(",")) {
        const std::string second = two_letters(c);
        const auto* pair = std::find_if(std::begin(kWirePairs), std::end(kWirePairs), [&](const WirePair& w) {
            return first == w.first && second == w.second;
        });
        if (pair == std::end(kWirePairs)) return kSyntaxError;
        if (pair->add == 'L') cell.take_left();
        if (pair->add == 'U') cell.take_up();
        g.join = pair->join;
        g.sides = kBottom | kRight;
    }
    return c.at_end() ? kOk : kSyntaxError;
}

std::optional<int> letter_number(LineCursor& c, char letter) {
    const std::string_view rest = c.rest();
    if (rest.empty() || rest[0] != letter) return std::nullopt;
    // The letter is consumed only when a digit or '-' follows directly. Otherwise it stays in the
    // line, where read_generic finds neither a comma nor the end and refuses it.
    if (rest.size() < 2 || !((rest[1] >= '0' && rest[1] <= '9') || rest[1] == '-')) return std::nullopt;
    c.accept(rest.substr(0, 1));
    return c.number();
}

// Adds the extra state some parts need on the assembler route. The whole tag must match here,
// while the readers are chosen by how the tag starts.
void count_generic(Cell& cell) {
    if (cell.board.route() != Route::Assembler) return;
    struct Count {
        const char* tag;
        int w, bt, wh;
    };
    static constexpr Count kCounts[] = {
        {"IC74HC112", 0, 2, 0}, {"IC74HC77", 0, 1, 0}, {"IC74HC4511", 0, 0, 1},
        {"IC74HC166", 0, 1, 1}, {"BCNT", 1, 2, 0},
    };
    for (const Count& k : kCounts)
        if (cell.rec().tag == k.tag) {
            cell.board.counters.w += k.w;
            cell.board.counters.bt += k.bt;
            cell.board.counters.wh += k.wh;
        }
}

// Reads the layout in fixed order: U, L with a count, R with a count, D, each optional, then a
// comma and the property text. The left count gives the rows with a left source and the right
// count the rows driving right; the larger of them is the height.
Result read_generic(LineCursor& c, Cell& cell) {
    c.skip_blanks();
    GridCell& g = cell.grid();
    int n = 0, m = 0;
    if (c.rest().substr(0, 1) == "U") {
        c.accept("U");
        cell.take_up();
    }
    if (auto v = letter_number(c, 'L')) {
        n = *v;
        cell.take_left();
        cell.rec().number = uint8_t(n);
    }
    if (auto v = letter_number(c, 'R')) {
        m = *v;
        g.sides = kRight;
        cell.rec().mode = char(m);
    }
    if (c.rest().substr(0, 1) == "D") {
        c.accept("D");
        g.sides = g.sides == kRight ? (kBottom | kRight) : kBottom;
    }
    if (c.accept(",")) {
        cell.rec().property = c.whole_rest();
        if (cell.rec().property.size() > kCellPropertyChars) return kSyntaxError;
    } else if (!c.at_end()) {
        return kSyntaxError;
    }
    // The 1 keeps a cell without counts, or with zero or negative ones, at one row.
    const int span = std::max({n, m, 1});
    const CellRecord first = cell.rec();
    for (int i = 1; i < span; ++i) {
        const int y = cell.y + i;
        if (y > cell.board.rows()) return kLimitError;
        CellRecord& r = cell.board.add_cell(cell.x, y, first.tag);
        r.mark = 'N';
        GridCell& row = cell.board.cell(cell.x, y);
        row.record = r.sequence;
        row.up = cell.x * 100 + y - 1;
        // Added rows are chained: each takes the row above as its source and drives down. L3R2
        // gives three rows with left sources, of which the first two drive right.
        row.sides = kBottom;
        if (i < n) row.left = (cell.x - 1) * 100 + y;
        if (i < m) row.sides |= kRight;
    }
    // Fetched after the loop, when no more records are added, so the reference stays valid. For a
    // one-row cell it is the cell's own record.
    CellRecord& last = cell.board.cells().back();
    GridCell& last_grid = cell.board.cell(cell.x, cell.y + span - 1);
    if (span > 1) {
        last.mark = 'L';
        cell.rec().mark = 'F';
        // Until the next line, the first row's bottom bit still means that the layout had a D.
        // Without it the last row stops driving down; then the first row gets the bit as its link
        // to the second. Swapping these two lines would lose that difference.
        if (!(g.sides & kBottom)) last_grid.sides &= uint8_t(~kBottom);
        g.sides |= kBottom;
    } else {
        cell.rec().mark = 'T';
    }
    // Number and mode end up counting all inputs and outputs, including U and D. "UL1R2D" gives
    // number 1 + 1 = 2 and mode 2 + 1 = 3.
    if (g.up) cell.rec().number = uint8_t(cell.rec().number + 1);
    if (last_grid.sides & kBottom) cell.rec().mode = char(cell.rec().mode + 1);
    count_generic(cell);
    if (cell.rec().tag.starts_with("CLK") && cell.board.route() == Route::Assembler) {
        // The property text holds the time and its unit letter; a line end, when one is
        // left on it, is not part of the time.
        std::string text = cell.rec().property;
        while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
        ++cell.board.counters.w;
        return read_time(text, Route::Assembler, cell.rec());
    }
    return kOk;
}

// The designer writes two-row flip-flops as the tag, a blank and 0 or 1; they read as
// generic cells. The comment and trailing blanks go first, so that the digit is the last.
std::optional<std::string> rebuilt_flip_flop(std::string_view line, std::size_t tag_end,
                                             std::string_view tag) {
    // "0101:DFF2 1" becomes "0101:DFF2 L2R2,1": the last two characters, the blank and the digit,
    // give way to the layout and the digit as property.
    const char* suffix = nullptr;
    if (starts_with(tag, "RSFF2") || starts_with(tag, "DFF2")) suffix = " L2R2,";
    else if (starts_with(tag, "TFF2")) suffix = " UL1R2,";
    else if (starts_with(tag, "JKFF")) suffix = " L3R2,";
    else return std::nullopt;
    std::string_view body = line.substr(0, line.find(';'));
    while (!body.empty() && (body.back() == ' ' || body.back() == '\t')) body.remove_suffix(1);
    // An empty string means a flip-flop line too short to hold a blank and a digit after the tag;
    // no value at all means the tag is not one of these.
    if (body.size() < tag_end + 2) return std::string();
    const char last = body.back();
    return std::string(body.substr(0, body.size() - 2)) + suffix + (last == '0' ? "0" : "1");
}

Result read_properties(LineCursor& c, Cell& cell, const std::string& tag) {
    if (starts_with(tag, "JPI")) return read_numbered_side(c, cell, read_side_in);
    if (starts_with(tag, "JPO")) return read_numbered_side(c, cell, read_side_out);
    const bool gate = starts_with(tag, "AND") || starts_with(tag, "OR") || starts_with(tag, "XOR");
    if (gate || starts_with(tag, "NOT") || starts_with(tag, "ON") || starts_with(tag, "OFF")) {
        // The output side is read first because NOT chooses its source by it: driving down it
        // takes the cell above, driving right the cell to the left. ON and OFF take no source.
        if (Result r = read_side_out(c, cell); r != kOk) return r;
        if (gate) {
            cell.take_up();
            cell.take_left();
        } else if (starts_with(tag, "NOT")) {
            if (cell.grid().sides == kBottom) cell.take_up();
            else cell.take_left();
        }
        return kOk;
    }
    if (starts_with(tag, "CNT")) return read_counter(c, cell);
    // Must be tested before TIM, which is also a prefix of TIM1 and would accept other mode
    // letters.
    if (starts_with(tag, "TIM1")) return read_timer(c, cell, "RN");
    if (starts_with(tag, "TIM")) return read_timer(c, cell, "HT");
    if (starts_with(tag, "DLY")) return read_timer(c, cell, "");
    // A UART bit panel names a bit of the byte sent, 0 to 7.
    if (starts_with(tag, "UART")) return read_numbered_side(c, cell, read_side_in, 7);
    if (starts_with(tag, "7S_B") || starts_with(tag, "7S4_B")) return read_numbered_side(c, cell, read_side_in);
    if (starts_with(tag, "7S_D")) return read_seven_segment(c, cell, false, false);
    if (starts_with(tag, "7S_S")) return read_seven_segment(c, cell, false, true);
    if (starts_with(tag, "7S4_D")) return read_seven_segment(c, cell, true, false);
    if (starts_with(tag, "7S4_S")) return read_seven_segment(c, cell, true, true);
    if (starts_with(tag, "SMOT")) return read_stepping(c, cell);
    return read_generic(c, cell);
}

} // namespace

Result ParseProcessLine(BoardModel& board, std::string_view line) {
    LineCursor c(line);
    c.skip_blanks();
    const std::string_view place = c.rest().substr(0, 4);
    if (place.size() != 4 || !std::all_of(place.begin(), place.end(), [](char d) { return d >= '0' && d <= '9'; }))
        return kSyntaxError;
    c.accept(place);
    // Cannot throw, since the four characters were just checked to be digits. 0203 is column 2,
    // row 3.
    const int code = std::stoi(std::string(place));
    Cell cell{board, code / 100, code % 100};
    if (cell.x < 1 || cell.x > board.columns() || cell.y < 1 || cell.y > board.rows()) return kLimitError;
    if (!c.accept(":")) return kSyntaxError;
    const auto tag = c.tag();
    if (!tag || tag->size() > kTagChars) return kSyntaxError;
    // Accepted without adding anything, so an NC cell leaves no trace on the board.
    if (starts_with(*tag, "NC")) return kOk;
    if (is_uart0_panel(*tag)) return kLimitError;
    if (!starts_with(*tag, "LINE")) {
        CellRecord& r = board.add_cell(cell.x, cell.y, *tag);
        cell.record = board.cells().size() - 1;
        cell.grid().record = r.sequence;
    }
    // Tested before the one-row kinds below, because RSFF2 also starts with RSFF.
    if (auto rebuilt = rebuilt_flip_flop(line, c.position(), *tag)) {
        if (rebuilt->empty()) return kSyntaxError;
        // The assembler route's line of such a cell takes two state bits.
        if (board.route() == Route::Assembler) board.counters.bt += starts_with(*tag, "RSFF2") ? 0 : 2;
        else if (starts_with(*tag, "DFF2") || starts_with(*tag, "TFF2")) ++board.counters.bt;
        // The rebuilt text is unchanged up to the end of the tag, so the old position is valid in
        // it and the new cursor resumes right after the tag.
        LineCursor again(*rebuilt);
        again.accept(rebuilt->substr(0, c.position()));
        if (!again.blank()) return kSyntaxError;
        return read_generic(again, cell);
    }
    if (starts_with(*tag, "RSFF") || starts_with(*tag, "D_FF") || starts_with(*tag, "T_FF")) {
        cell.take_up();
        cell.take_left();
        cell.grid().sides = kRight;
        // Counted on both routes, and before the end of the line is checked, so "D_FF x" is
        // refused but still counted.
        if (!starts_with(*tag, "RSFF")) ++board.counters.bt;
        return c.at_end() ? kOk : kSyntaxError;
    }
    if (!c.blank()) return kSyntaxError;
    if (starts_with(*tag, "LINE")) return read_wire(c, cell);
    return read_properties(c, cell, *tag);
}

} // namespace q3v::panel::translator
