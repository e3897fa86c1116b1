// Column arithmetic of the editor's cell grid, without a window: where a line's text starts,
// the cell x of a byte column, the column under a cell x, the caret's row and a line's number
// counted from the view's top line.
//
// All x values are character cells of the view's fixed-pitch font, measured from the
// window's left edge (so they already include the horizontal scroll). A single-byte
// character takes one cell, a CP932 double-byte character two, a tab up to the next stop;
// stops count from the start of the line's text, not from the window edge.
#pragma once

#include "ide/editor/line_node.h"

#include <cstdint>
#include <functional>

namespace q3v::ide {

// The fixed margin left of every line's text.
inline constexpr int kLeftMarginCells = 2;
// The last column a horizontal scroll position can take (a line holds columns 0 to 5118).
inline constexpr int kLastScrollColumn = kMaxLineBytes - 1;

inline bool IsCp932LeadByte(uint8_t b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Cell x where the text of a line at `level` (1 to 127) starts.
inline int LineIndentX(int level, int indentWidth, int leftColumn) {
    return kLeftMarginCells - leftColumn + (level - 1) * indentWidth;
}

// Cell x of byte `column` of the line, the text starting at `indentX`. A column past the
// end of the text gives the x of the text's end. A tab width of 0 or less counts as 1.
int ColumnToX(const LINENODE* line, int column, int tabWidth, int indentX);

// The column whose character is under cell `x`: a hit on either cell of a double-byte
// character or on the left half of a tab lands before it. Never inside a double-byte
// character, never beyond kMaxLineBytes.
int ColumnFromX(const LINENODE* line, int x, int tabWidth, int indentX);

// Rows the item of an object line takes in the view; 0 for a line without an item. The
// view's item layer answers; without one every line takes one row.
using ItemRowsFn = std::function<int(const LINENODE*)>;

// Row of the caret line in a view showing `rows` rows from `top` (number `topLineNo`).
// Without items in view (`items` empty) it is the plain difference of numbers; with items
// the rows are walked. -1 when the caret line is not shown.
int CaretRow(LINENODE* top, int topLineNo, const LINENODE* caretLine, int caretLineNo, int rows,
             const ItemRowsFn& items);

// Number of `line` counted from the view's top line (number `topLineNo`), 0 when it is
// neither within kMaxWalk rows below the top nor within topLineNo lines above it.
int LineNumberFromTop(LINENODE* top, int topLineNo, LINENODE* line, const ItemRowsFn& items);

// The horizontal scroll that brings cell x of the caret into a window of `columns`
// columns: unchanged while 0 <= x < columns, else the caret is put in the middle, the
// scroll stopping at 0.
int CentredLeftColumn(int x, int leftColumn, int columns);

} // namespace q3v::ide
