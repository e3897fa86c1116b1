// Keeping a match clear of the open search dialogs: the rows the view's top line may move by so
// that the match's row is no longer covered.
#pragma once

#include "ide/tools/search_host.h"

#include <vector>

namespace q3v::ide {

// The match's screen rectangle on `row` is `match` moved down by (row - matchRow) rows of
// `rowHeight`. Tries the rows above (the view's top line moving down: a positive shift) one at
// a time, then the rows below up to the view's last row (`rows` rows shown); returns the number
// of lines the top line must move (0 when the match is free already or no row is).
int FreeMatchShift(const DialogRect& match, int matchRow, int rowHeight, int rows,
                   const std::vector<DialogRect>& dialogs);

} // namespace q3v::ide
