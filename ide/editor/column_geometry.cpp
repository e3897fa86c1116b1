/*
 * Converts between byte columns and cells by walking a line's text from its start, and between
 * lines and view rows by walking the line chain from the view's top line. Both column walks use
 * the same tab rule and stop at the first zero byte or at kMaxLineBytes. The row walks count an
 * object line with the rows its item reports and other lines as one row.
 */
#include "ide/editor/column_geometry.h"

#include "ide/editor/line_functions.h"

#include <algorithm>

namespace q3v::ide {

namespace {

// Reads a line's text byte by byte across its chunk chain; 0 at the end of the text or of
// the chain.
class TextCursor {
  public:
    explicit TextCursor(const LINENODE* line) : chunk_(line ? line->text : nullptr) {}
    uint8_t Next() {
        if (offset_ == kChunkBytes) {
            chunk_ = chunk_ ? chunk_->link : nullptr;
            offset_ = 0;
        }
        if (!chunk_) return 0;
        return chunk_->text[offset_++];
    }

  private:
    const TEXTCHUNK* chunk_;
    int offset_ = 0;
};

int TabAdvance(int tabWidth, int cellsSinceStop) {
    if (tabWidth <= 0) return 1;
    return tabWidth - cellsSinceStop % tabWidth;
}

int RowsOf(const LINENODE* line, const ItemRowsFn& items) {
    if (!items || !HasLineFlag(line, LF_OBJECT)) return 1;
    // An item that reports 0 rows still takes one, so the walks always advance.
    return std::max(1, items(line));
}

} // namespace

int ColumnToX(const LINENODE* line, int column, int tabWidth, int indentX) {
    TextCursor text(line);
    int x = indentX;
    // A tab ends on a stop, so counting can restart there. With width 4, "a", tab, "b" from cell 2
    // gives 3, 6, 7. A double-byte character needs no test, its two bytes being two cells.
    int sinceTab = 0;
    for (int i = 0; i < column && i < kMaxLineBytes; ++i) {
        const uint8_t b = text.Next();
        if (b == 0) break;
        if (b == '\t') {
            x += TabAdvance(tabWidth, sinceTab);
            sinceTab = 0;
        } else {
            ++x;
            ++sinceTab;
        }
    }
    return x;
}

int ColumnFromX(const LINENODE* line, int x, int tabWidth, int indentX) {
    int cx = indentX;
    if (cx > x) return 0;
    TextCursor text(line);
    bool trail = false;
    int column = 0;
    for (; column < kMaxLineBytes; ++column) {
        const uint8_t b = text.Next();
        if (b == 0) break;
        if (trail) {
            // The second cell of the character whose lead was passed.
            trail = false;
            ++cx;
        } else if (IsCp932LeadByte(b)) {
            if (x <= cx + 1) break;
            ++cx;
            trail = true;
        } else if (b == '\t') {
            const int w = TabAdvance(tabWidth, cx - indentX);
            // A tab of 4 cells starting at cell 2 is hit up to cell 4; cell 5 lands after it.
            if (x <= cx + w / 2) break;
            cx += w;
        } else {
            if (x <= cx) break;
            ++cx;
        }
    }
    return column;
}

int CaretRow(LINENODE* top, int topLineNo, const LINENODE* caretLine, int caretLineNo, int rows,
             const ItemRowsFn& items) {
    const int d = caretLineNo - topLineNo;
    if (!items) return d >= 0 && d < rows ? d : -1;
    if (d < 0 || d > rows) return -1;
    int row = 0;
    for (LINENODE* l = top; l && row < rows; l = GetNextLine(l, false)) {
        if (l == caretLine) return row;
        row += RowsOf(l, items);
    }
    return -1;
}

int LineNumberFromTop(LINENODE* top, int topLineNo, LINENODE* line, const ItemRowsFn& items) {
    if (!top || !line) return 0;
    // Answers for the line just above the top before the downward walk, which could pass up to
    // kMaxWalk rows first.
    if (line == GetPrevLine(top, false)) return topLineNo - 1;
    int rowsWalked = 0;
    int k = 0;
    for (LINENODE* l = top; l && rowsWalked < kMaxWalk; l = GetNextLine(l, false), ++k) {
        if (l == line) return topLineNo + k;
        rowsWalked += RowsOf(l, items);
    }
    LINENODE* l = top;
    for (int back = 1; back <= topLineNo; ++back) {
        l = GetPrevLine(l, false);
        if (!l) break;
        if (l == line) return topLineNo - back;
    }
    return 0;
}

int CentredLeftColumn(int x, int leftColumn, int columns) {
    if (x >= 0 && x <= columns - 1) return leftColumn;
    // x counts from the scrolled window edge, so leftColumn + x is the unscrolled cell: x 80 in 80
    // columns with no scroll gives 40.
    return std::max(0, leftColumn + x - columns / 2);
}

} // namespace q3v::ide
