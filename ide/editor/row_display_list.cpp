/*
 * Turns one line of text into a list of coloured cells for a single screen row. RowBuilder::Build
 * clears the output, lets Layout expand the line into text_ and marks_ and fix the visible range,
 * then fills the cells in layers: base colours, keywords and comments, selection, and last the tab
 * and space marks. The buffers and length_ belong to the row laid out last, so Put and PutMarks
 * are valid only after Layout. AddEndOfFile extends a row that has already been built, and
 * AdvanceSelection carries the selection state from row to row.
 */
#include "ide/editor/row_display_list.h"

#include "ide/editor/line_node.h"
#include "platform/codepage.h"

#include <algorithm>
#include <cstdio>

namespace q3v::ide {

namespace {

constexpr uint8_t kTabByte = '\t';
constexpr ColorRef kSelectedText = 0xFFFFFF;
constexpr ColorRef kMarkGrey = 0xBEBEBE;
// A ColorRef keeps red in its low byte, so blue is 0xFF0000. ResolveDrawColors also compares
// against this value and the grey to pick configured colours.
constexpr ColorRef kBlue = 0xFF0000;

bool IsLead(uint8_t b) { return platform::is_cp932_lead(b); }

} // namespace

// An unknown kind gives 0, which ResolveDrawColors turns into the ordinary text colour.
ColorRef KeywordColoring::ColorOf(int kind) const {
    switch (kind) {
    case kKeywordUser: return strColor;
    case kKeywordC: return cColor;
    case kKeywordSfr: return regColor;
    case kKeywordRtos: return rtosColor;
    default: return 0;
    }
}

// The order of the tests matters. Value 0 gives charColor whatever the background, and a literal
// grey gives readOnlyColor even when inverted. Without `literal`, blue on the normal background
// becomes crlfColor; with it, 0xFF0000 is used as it is, which is how grouped rows get their blue.
CellColors ResolveDrawColors(const DrawColors& colors, int background, ColorRef value,
                             bool literal) {
    const bool inverted = background == kBackInverted;
    CellColors out;
    out.back = inverted ? colors.charColor : colors.bkColor;
    if (value == 0) out.text = colors.charColor;
    else if (value == kMarkGrey && literal) out.text = colors.readOnlyColor;
    else if (inverted) out.text = colors.bkColor;
    else if (value == kBlue && !literal) out.text = colors.crlfColor;
    else out.text = value;
    return out;
}

// Called with the state of the previous row to get that of the next. A block runs BeforeBlock,
// InBlock, AfterBlockEnd, None; a selection inside one line runs InLinePending, InLine, None, so
// InLine lasts for one row.
RowSelection AdvanceSelection(RowSelection state, bool isStart, bool isEnd, int level,
                              int startLevel) {
    using S = RowSelection;
    switch (state) {
    case S::BeforeBlock:
        if (!isStart) return state;
        state = S::InBlock;
        [[fallthrough]]; // the start line may be the end line too
    case S::InBlock: return isEnd ? S::AfterBlockEnd : state;
    // Rows nested below the end line keep the state: with startLevel 1 and following levels 2, 2,
    // 1, the first two stay in AfterBlockEnd and the third gives None.
    case S::AfterBlockEnd: return level <= startLevel ? S::None : state;
    case S::InLinePending: return isStart ? S::InLine : state;
    case S::InLine: return S::None;
    case S::None: return state;
    }
    return state;
}

RowColoringServices::~RowColoringServices() = default;

void RowDisplayList::Clear(int rowNumber) {
    row = rowNumber;
    laidOut = false;
    x0 = firstBuffer = count = firstCell = 0;
    cells.clear();
    arrowCell = -1;
    arrowColor = 0;
    eof = false;
}

namespace {

std::string Hex6(ColorRef c) {
    // The mask limits the output to six digits, which fit with the terminator.
    char b[8];
    std::snprintf(b, sizeof b, "%06X", c & 0xFFFFFFu);
    return b;
}

// CP932 cells as UTF-8 for reading; bytes without a form are shown as <XX>.
std::string CellText(const std::vector<RowCell>& cells, size_t from, size_t to) {
    std::string bytes;
    for (size_t i = from; i < to; ++i) bytes += char(cells[i].byte);
    if (auto u = platform::cp932_to_utf8(bytes)) return *u;
    std::string out;
    for (char c : bytes) {
        if (uint8_t(c) < 0x80) out += c;
        else out += "<" + Hex6(uint8_t(c)).substr(4) + ">";
    }
    return out;
}

} // namespace

std::string RowDisplayList::Dump() const {
    std::string out = "row " + std::to_string(row);
    if (!laidOut) return out + " not laid out\n";
    out += " x0=" + std::to_string(x0) + " first=" + std::to_string(firstCell) +
           " count=" + std::to_string(count) + "\n";
    size_t i = 0;
    while (i < cells.size()) {
        size_t j = i;
        while (j < cells.size() && cells[j].colors == cells[i].colors)
            j += (IsLead(cells[j].byte) && j + 1 < cells.size()) ? 2 : 1;
        j = std::min(j, cells.size());
        out += "  " + std::to_string(firstCell + int(i)) + ".." +
               std::to_string(firstCell + int(j) - 1) + " \"" + CellText(cells, i, j) + "\" " +
               Hex6(cells[i].colors.text) + "/" + Hex6(cells[i].colors.back) + "\n";
        i = j;
    }
    if (arrowCell >= 0) out += "  arrow " + std::to_string(arrowCell) + " " + Hex6(arrowColor) + "\n";
    if (eof) out += "  eof\n";
    return out;
}

RowBuilder::RowBuilder(const DrawSettings& settings)
    : settings_(settings), text_(kRowBufferBytes), marks_(kRowBufferBytes) {}

// Fills text_ and marks_ with equal lengths and matching indices: a tab becomes blanks in text_,
// but tab bytes in marks_ when marks are shown. Buffer index k belongs to cell x0 + k.
void RowBuilder::Layout(const RowLine& line, const RowContext& ctx, RowDisplayList& out) {
    const int columns = ctx.columns;
    const int tab = std::max(1, ctx.tabSize);
    const int x0 = line.indentX - 2;
    out.x0 = x0;
    if (x0 > columns + 3) return;
    out.laidOut = true;

    const std::string& mark = line.title ? settings_.titleMark : settings_.otherMark;
    text_[0] = marks_[0] = mark.empty() ? ' ' : uint8_t(mark[0]);
    // A double-byte mark takes the blank cell after it.
    text_[1] = marks_[1] = (mark.size() > 1 && IsLead(uint8_t(mark[0]))) ? uint8_t(mark[1]) : ' ';
    int n = 2;
    int x = x0 + 2;
    int col = 0;
    bool pending = false;
    // A document's own tab width can exceed 8; the row is cut where the buffer ends.
    const int limit = kRowBufferBytes - 2;
    // Stops x just past the right edge while n goes on growing, so the colouring passes can see
    // text beyond the view although only `count` cells are drawn.
    const auto held = [&] { x = std::min(x, columns + 4); };
    size_t i = 0;
    for (; x <= kMaxRowCell && n < limit; ++i) {
        if (i == line.text.size()) {
            if (settings_.crEof) {
                // One spare blank cell after the text, where Build puts the arrow and AddEndOfFile
                // starts its label.
                text_[n] = marks_[n] = ' ';
                ++n;
                ++x;
                held();
            }
            break;
        }
        const uint8_t b = uint8_t(line.text[i]);
        if (b == kTabByte) {
            // Fills up to the next tab stop: with tab 4 and two bytes since the last one, 2 cells.
            // Restarting col at 0 afterwards keeps the same stops.
            const int k = std::min(tab - col % tab, limit - n);
            const uint8_t m = settings_.dispTabSpac ? kTabByte : ' ';
            std::fill_n(&text_[n], k, uint8_t(' '));
            std::fill_n(&marks_[n], k, m);
            n += k;
            x += k;
            col = 0;
            pending = false; // a tab is never a second byte
        } else {
            // The second byte of a character whose lead byte fell just left of the view becomes a
            // blank, so cell 0 never shows half a character.
            const uint8_t put = (x == 0 && pending) ? ' ' : b;
            text_[n] = marks_[n] = put;
            ++n;
            ++x;
            ++col;
            pending = pending ? false : IsLead(b);
        }
        held();
    }
    text_[n] = marks_[n] = 0;
    length_ = n;
    // With x0 = -3 the row starts at cell 0 from buffer index 3; with x0 = 4, at cell 4 from index
    // 0. A row that ends left of the view gets a count of 0 or less.
    const int v = std::max(x0, 0);
    out.firstCell = v;
    out.firstBuffer = v - x0;
    out.count = x - v;
}

// Cells [cell, cell + length) from buffer index `index` on, kept inside the row's own cells.
void RowBuilder::Put(RowDisplayList& out, int cell, int index, int length,
                     const CellColors& colors) const {
    const int from = std::max(cell, out.firstCell);
    const int to = std::min(cell + length, out.firstCell + out.count);
    for (int c = from; c < to; ++c) {
        const int k = index + (c - cell);
        if (k < 0 || k >= length_) continue;
        RowCell& rc = out.cells[size_t(c - out.firstCell)];
        rc.byte = text_[size_t(k)];
        rc.colors = colors;
    }
}

// Tab cells as "･" and full-width spaces as "□" for cells [fromCell, toCell).
void RowBuilder::PutMarks(RowDisplayList& out, int fromCell, int toCell,
                          const CellColors& colors) const {
    if (!settings_.dispTabSpac) return;
    const int v = out.firstCell;
    const int end = std::min(toCell, v + out.count);
    const auto put = [&](int c, uint8_t byte) {
        if (c < fromCell || c >= end) return;
        RowCell& rc = out.cells[size_t(c - v)];
        rc.byte = byte;
        rc.colors = colors;
    };
    // Starts at the row's first cell, not at fromCell, because lead bytes can be told from second
    // bytes only by walking from a character boundary.
    for (int k = out.firstBuffer; k < length_;) {
        const int c = v + (k - out.firstBuffer);
        if (c >= end) break;
        const uint8_t b = marks_[size_t(k)];
        if (IsLead(b) && k + 1 < length_) {
            // 0x81 0x40 is the CP932 full-width space. Testing fromCell here as well keeps the
            // second half from being put alone.
            if (b == 0x81 && marks_[size_t(k) + 1] == 0x40 && c >= fromCell) {
                put(c, 0x81);
                put(c + 1, 0xA0);
            }
            k += 2;
            continue;
        }
        if (b == kTabByte) put(c, 0xA5);
        ++k;
    }
}

void RowBuilder::Build(const RowLine& line, const RowContext& ctx, RowSelection selection,
                       int row, RowDisplayList& out) {
    out.Clear(row);
    Layout(line, ctx, out);
    if (!out.laidOut || out.count <= 0) return;
    const DrawColors& dc = settings_.colors;
    const int v = out.firstCell;
    const int f = out.firstBuffer;
    const int count = out.count;
    const int end = v + count;
    out.cells.assign(size_t(count), RowCell{});

    const bool grouped = (line.flags & LF_GROUPED) != 0;
    const CellColors ordinary = ResolveDrawColors(dc, kBackNormal, 0, false);
    const CellColors own = grouped ? ResolveDrawColors(dc, kBackNormal, kBlue, true)
                           : (line.flags & LF_READ_ONLY)
                               ? ResolveDrawColors(dc, kBackNormal, kMarkGrey, true)
                               : ordinary;
    // Uses kSelectedText because value 0 would resolve to charColor on a charColor background.
    const CellColors selected = ResolveDrawColors(dc, kBackInverted, kSelectedText, false);
    const CellColors marks = ResolveDrawColors(dc, kBackNormal, kMarkGrey, false);
    const CellColors marksSelected = ResolveDrawColors(dc, kBackInverted, kMarkGrey, false);
    const bool colouring = !grouped && settings_.keywords.Any();
    const auto arrow = [&] {
        if (!settings_.crEof) return;
        out.arrowCell = end - 1;
        out.arrowColor = dc.crlfColor;
    };

    if (IsBlockSelected(selection)) {
        Put(out, v, f, count, selected);
        PutMarks(out, v, end, marksSelected);
        return;
    }
    // Put copies bytes from text_ and would wipe out marks, so PutMarks comes after each Put over
    // the same cells.
    Put(out, v, f, count, own);
    if (colouring) ColorizeLine(line, ctx, out);
    if (selection != RowSelection::InLine) {
        PutMarks(out, v, end, marks);
        arrow();
        return;
    }
    // The two ends may come in either order: with v = 0, selectA 9 and selectB 4, s is 4 and e is
    // 9, so 5 cells from cell 4 are inverted. If s is negative, the selection starts at v and runs
    // for e cells.
    const int s = std::min(ctx.selectA, ctx.selectB) - v;
    const int e = std::max(ctx.selectA, ctx.selectB) - v;
    if (e < 0) {
        // Wholly left of the view: the plain row, as if nothing were selected or coloured.
        Put(out, v, f, count, ordinary);
        PutMarks(out, v, end, marks);
        return;
    }
    if (s > 0) PutMarks(out, v, v + s, marks);
    const int start = s < 0 ? v : v + s;
    const int length = std::min(s < 0 ? e : e - s, ctx.columns + 2);
    Put(out, start, f + (start - v), length, selected);
    PutMarks(out, start, start + length, marksSelected);
    PutMarks(out, v + e, end, marks);
    arrow();
}

// Needs a row already filled by Build. The label starts on the spare last cell: with firstCell 0
// and count 4 it takes cells 3 to 7, and cells grows to 8 while count stays 4.
void RowBuilder::AddEndOfFile(RowDisplayList& out) const {
    if (!settings_.crEof || !out.laidOut) return;
    static constexpr char kEof[] = "[EOF]";
    const CellColors colors = ResolveDrawColors(settings_.colors, kBackNormal, kBlue, false);
    const int at = out.firstCell + out.count - 1;
    for (int k = 0; k < 5; ++k) {
        const int c = at + k;
        if (c < 0) continue; // left of the view
        // A row wholly left of the view has no cells yet, so the first visible letter sets
        // firstCell. With count -2 the label starts at cell -3, and only "F]" appears, at cells 0
        // and 1.
        if (out.cells.empty()) out.firstCell = c;
        if (c < out.firstCell) continue;
        const size_t i = size_t(c - out.firstCell);
        if (i >= out.cells.size()) out.cells.resize(i + 1);
        out.cells[i] = RowCell{uint8_t(kEof[k]), colors};
    }
    // The label takes the arrow's place, since both begin on the same cell.
    if (out.arrowCell >= at && out.arrowCell < at + 5) out.arrowCell = -1;
    out.eof = true;
}

} // namespace q3v::ide
