/*
 * Moves along the line list with GetNextLine and GetPrevLine and works out a new top line, without
 * changing any line or keeping state between calls. The callers hand in the current top and take
 * the result back as a value. An item's height comes from the `items` callback through ItemRows,
 * so both row stepping and line placement treat a line without an item as having no extra rows.
 */
#include "ide/view/view_walks.h"

#include "ide/editor/line_functions.h"

#include <algorithm>

namespace q3v::ide {

namespace {

// Rows of the line's item, 0 when the line has none.
int ItemRows(const LINENODE* line, const ItemRowsFn& items) {
    if (!items || !line || !HasLineFlag(line, LF_OBJECT)) return 0;
    return std::max(0, items(line));
}

} // namespace

LINENODE* StepVisibleLines(LINENODE* from, int n, int* moved) {
    int done = 0;
    LINENODE* cur = from;
    // The clamp bounds the walk, and the sign of `want` picks the direction; with n = 0 the loop
    // is never entered.
    const int want = std::clamp(n, -kMaxWalk, kMaxWalk);
    while (cur && done != want) {
        LINENODE* l = want > 0 ? GetNextLine(cur, false) : GetPrevLine(cur, false);
        if (!l) break;
        cur = l;
        done += want > 0 ? 1 : -1;
    }
    if (moved) *moved = done;
    return cur;
}

RowStep StepRows(LINENODE* top, int hiddenRows, bool up, int count, const ItemRowsFn& items) {
    // Hidden rows mean something only for a top line with an item; for a plain line they start at
    // 0.
    RowStep r{top, ItemRows(top, items) > 0 ? hiddenRows : 0, 0, 0};
    if (!top) return r;
    for (; r.steps < count; ++r.steps) {
        const int rows = ItemRows(r.top, items);
        if (up) {
            if (rows > 0 && r.hiddenRows > 0) {
                --r.hiddenRows;
                continue;
            }
            LINENODE* prev = GetPrevLine(r.top, false);
            if (!prev) break;
            r.top = prev;
            --r.lines;
            // An item comes in from above with its last row first.
            const int prevRows = ItemRows(prev, items);
            r.hiddenRows = prevRows > 0 ? prevRows - 1 : 0;
        } else {
            // The item's last row stays until the line itself is left: with 3 rows, hiddenRows
            // goes 0, 1, 2, and the next step moves to the following line.
            if (rows > 0 && r.hiddenRows < rows - 1) {
                ++r.hiddenRows;
                continue;
            }
            LINENODE* next = GetNextLine(r.top, false);
            if (!next) break;
            r.top = next;
            ++r.lines;
            r.hiddenRows = 0;
        }
    }
    return r;
}

LinePlacement PlaceLineInView(LINENODE* line, LINENODE* top, int topLineNo, int rows, bool recentre,
                              int objectRows, LINENODE* firstLine, const ItemRowsFn& items) {
    LinePlacement p{false, top, topLineNo, 0};
    if (!line || !top) return p;
    // Is the line at or below the top? Its distance, or (when above) its own number.
    bool shown = line == top;
    int offset = 0;
    int ownNumber = 0;
    if (!shown) {
        LINENODE* l = line;
        for (int steps = 1; steps < kMaxWalk; ++steps) {
            l = GetPrevLine(l, false);
            if (!l) {
                ownNumber = steps;
                break;
            }
            if (l == top) {
                shown = true;
                offset = steps;
                break;
            }
        }
    }
    if (shown && offset + objectRows < rows && !recentre) {
        p.k = offset;
        return p;
    }
    const int half = rows / 2;
    LINENODE* cur = line;
    int k = 0;
    int extra = std::max(0, ItemRows(line, items) - 1);
    bool pastFirst = false;
    while (k + extra < half) {
        LINENODE* prev = GetPrevLine(cur, false);
        ++k;
        if (!prev) {
            pastFirst = true;
            break;
        }
        cur = prev;
        extra += std::max(0, ItemRows(cur, items) - 1);
    }
    if (recentre) {
        // The old top's number is counted again from the first line.
        int n = 1;
        for (LINENODE* l = firstLine; l && l != top && n < kMaxWalk; l = GetNextLine(l, false))
            ++n;
        topLineNo = n;
    }
    p.moved = true;
    if (pastFirst) {
        p.top = firstLine;
        p.topLineNo = 1;
        p.k = k - 1;
    } else {
        p.top = cur;
        p.topLineNo = (shown ? topLineNo + offset : ownNumber) - k;
        p.k = k;
    }
    return p;
}

} // namespace q3v::ide
