/*
 * Counts the lines nested below a line and turns a selection into one rectangle to repaint.
 * InvalidateSelection finds the selected rows, lengthens them with CountLinesWithNested when an
 * end of the selection is a layer title, then walks down from the view's top line to build the
 * band. The document is only read, through LineWalk; the effects are the window's invalidation and
 * the band handed back.
 */
#include "ide/util/view_lines.h"

#include <algorithm>

namespace q3v::ide::util {

long CountNestedLines(const LineWalk& walk, LineWalk::Line line) {
    if (!line) return 0;
    // Nested lines follow their title directly in document order, so the first line at the same or
    // a shallower level ends the count.
    const int level = walk.Level(line);
    long n = 0;
    for (LineWalk::Line l = walk.Next(line); l && walk.Level(l) > level && n < kMaxLineWalk;
         l = walk.Next(l))
        ++n;
    return n;
}

long CountLinesWithNested(const LineWalk& walk, LineWalk::Line line) {
    long n = 0;
    for (LineWalk::Line l = line; l && n < kMaxLineWalk; l = walk.NextSibling(l))
        n += 1 + CountNestedLines(walk, l);
    // The limit is tested only between siblings, and one sibling's nested lines can carry the sum
    // past it.
    return std::min(n, kMaxLineWalk);
}

bool InvalidateSelection(ViewWindow& window, const LineWalk& walk, const SelectionView& v,
                         Rect* band_out) {
    if (v.mode != 1 && v.mode != 17 && v.mode != 33) return false;
    if (!v.start || !v.end) return false;
    const int start_row = walk.RowOf(v.start);
    int end_row = v.mode == 1 ? start_row : walk.RowOf(v.end);
    if (v.mode != 1 && start_row <= end_row &&
        (walk.IsLayerTitle(v.start) || walk.IsLayerTitle(v.end)))
        end_row += int(CountLinesWithNested(walk, v.end));
    const Rect client = window.ClientRect();
    bool open = false;
    Rect band = client;
    int row = 0;
    for (LineWalk::Line l = v.top; l && row <= v.rows; l = walk.Next(l)) {
        const bool selected = row >= start_row && row <= end_row;
        if (selected && !open) {
            open = true;
            band.top = row * v.row_height;
            band.bottom = std::min(client.bottom, band.top + v.row_height);
        } else if (selected) {
            band.bottom = std::min(client.bottom, band.bottom + v.row_height);
        } else if (open) {
            // Selected rows are contiguous, so the first unselected row after the band ends the
            // search.
            break;
        }
        // At least one row per line, so that row advances even where a line reports none.
        row += std::max(1, walk.RowsInView(l));
    }
    if (!open) return false;
    if (v.mode == 1) {
        // The caret may stand before or after the start: columns 7 and 3 at a width of 10 give 30
        // to 70.
        const int a = walk.ColumnX(std::min(v.start_column, v.end_column));
        const int b = walk.ColumnX(std::max(v.start_column, v.end_column));
        band.left = std::max(client.left, a * v.char_width);
        band.right = std::min(client.right, b * v.char_width);
    }
    window.Invalidate(band, true);
    if (band_out) *band_out = band;
    return true;
}

} // namespace q3v::ide::util
