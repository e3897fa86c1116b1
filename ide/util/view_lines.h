// The editor view's services that walk the document's lines: nested lines of a layer title
// and the rows a selection covers. They work on a small line-walk interface, so the view
// calls them with its line chain and tests with a fake document.
#pragma once

#include "ide/util/app_util.h"

#include <cstddef>

namespace q3v::ide::util {

inline constexpr long kMaxLineWalk = 2097152;

class LineWalk {
public:
    using Line = const void*;
    virtual ~LineWalk() = default;
    virtual Line Next(Line line) const = 0;        // document order; nullptr at the end
    virtual Line NextSibling(Line line) const = 0; // the same level below the same parent
    virtual int Level(Line line) const = 0;
    virtual bool IsLayerTitle(Line line) const = 0;
    virtual int RowsInView(Line line) const = 0;   // 1, or the rows an embedded item shows
    virtual int RowOf(Line line) const = 0;        // the line's row in the view
    virtual int ColumnX(int column) const = 0;     // a column of the caret line as cells
};

// Lines after `line` in document order at a deeper level (inside a layer title).
long CountNestedLines(const LineWalk& walk, LineWalk::Line line);
// The line and each following sibling, each with its nested lines.
long CountLinesWithNested(const LineWalk& walk, LineWalk::Line line);

struct SelectionView {
    LineWalk::Line top = nullptr; // the view's top line (a sub-view's own)
    int rows = 0, row_height = 0, char_width = 0;
    int mode = 0;                 // the buffer's selection mode word
    LineWalk::Line start = nullptr, end = nullptr;
    int start_column = 0, end_column = 0;
};
// Invalidates (erasing, without an update) the rows the selection covers; modes 1, 17 and 33
// only. Returns whether a band was invalidated, and the band.
bool InvalidateSelection(ViewWindow& window, const LineWalk& walk, const SelectionView& view,
                         Rect* band = nullptr);

} // namespace q3v::ide::util
