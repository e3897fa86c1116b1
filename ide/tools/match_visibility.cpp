/*
 * Turns a covered match row into a line shift by testing whole rows against the dialogs, nearest
 * first, upwards and then downwards.
 */
#include "ide/tools/match_visibility.h"

#include <algorithm>

namespace q3v::ide {

namespace {

// The strict comparisons let rectangles share an edge without counting as covered.
bool Intersects(const DialogRect& a, const DialogRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

} // namespace

int FreeMatchShift(const DialogRect& match, int matchRow, int rowHeight, int rows,
                   const std::vector<DialogRect>& dialogs) {
    const auto coveredOn = [&](int row) {
        const int dy = (row - matchRow) * rowHeight;
        const DialogRect r{match.left, match.top + dy, match.right, match.bottom + dy};
        return std::any_of(dialogs.begin(), dialogs.end(), [&](const DialogRect& d) { return Intersects(d, r); });
    };
    if (!coveredOn(matchRow)) return 0;
    for (int row = matchRow - 1; row >= 0; --row)
        if (!coveredOn(row)) return matchRow - row;
    // Below the match the shift is negative: from row 5, a free row 6 gives -1.
    for (int row = matchRow + 1; row < rows; ++row)
        if (!coveredOn(row)) return matchRow - row;
    return 0;
}

} // namespace q3v::ide
