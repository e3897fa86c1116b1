// Walks over a document's visible lines that the view's scrolling is made of, without a
// window: stepping the top line by lines or by rows (an object line's item takes several
// rows, scrolled away one at a time), and choosing the top line that brings a line into
// view. Each walk stops at the first and the last visible line and drops the steps left.
#pragma once

#include "ide/editor/column_geometry.h"
#include "ide/editor/line_node.h"

namespace q3v::ide {

// Steps `n` visible lines from `from` (forward for n > 0, back for n < 0). Returns the line
// reached; `moved` gets the signed number of lines stepped.
LINENODE* StepVisibleLines(LINENODE* from, int n, int* moved);

// The top of a view moved by rows.
struct RowStep {
    LINENODE* top = nullptr;
    int hiddenRows = 0; // rows of the top line's item scrolled away above the window
    int steps = 0;      // rows scrolled
    int lines = 0;      // lines the top moved (signed)
};

// Scrolls `count` rows up (the view shows earlier text) or down from `top`.
RowStep StepRows(LINENODE* top, int hiddenRows, bool up, int count, const ItemRowsFn& items);

// Where a view shows a line it is asked to bring into view.
struct LinePlacement {
    bool moved = false; // a new top line was chosen
    LINENODE* top = nullptr;
    int topLineNo = 0;
    int k = 0; // the line's distance from the (new) top, in lines
};

// Chooses the top line for showing `line` in a view of `rows` rows whose top is `top`
// (number `topLineNo`): no move when the line is shown above the last rows and no
// re-centring is asked for, else the line goes rows / 2 below the new top, or the first
// line goes to the top when the line is nearer the start. `objectRows`: the rows that the
// items in the window take beyond one each.
LinePlacement PlaceLineInView(LINENODE* line, LINENODE* top, int topLineNo, int rows, bool recentre,
                              int objectRows, LINENODE* firstLine, const ItemRowsFn& items);

} // namespace q3v::ide
