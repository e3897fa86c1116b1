// Scroll-bar arithmetic of the editor view, without a window: the vertical bar's range,
// page and position (scaled onto 16-bit positions for long documents), and the left column
// a horizontal bar request asks for.
#pragma once

#include "ui/core/view_host.h"

#include <cstdint>

namespace q3v::ide {

// Columns a horizontal line step moves.
inline constexpr int kColumnsPerHStep = 4;
// The largest value a vertical bar holds; from this many visible lines on, positions are
// scaled and the thumb is tracked relatively.
inline constexpr int kVScrollLimit = 32767;
inline constexpr int kVScrollScale = 32704;
// Keeps scaled positions on multiples of 64 (and below 32768).
inline constexpr uint32_t kVScrollMask = 0xFFFF7FC0;

struct VScrollPlacement {
    ui::ScrollInfo info;
    // Show the bar disabled rather than hiding it (the view shows everything from the top).
    bool disableNoScroll = false;
    // Set for a scaled (long) document: the thumb position the relative tracking starts from.
    bool scaled = false;
    int lastThumb = 0;
};

// The vertical bar of a view whose top line has number `topLineNo` (`hiddenRows` of it
// scrolled away), in a document of `visibleLines` lines whose items add `extraRows` rows.
VScrollPlacement PlaceVScroll(int visibleLines, int extraRows, int rows, int topLineNo,
                              int hiddenRows, bool topIsFirstLine);

// The left column a horizontal request (page left and right, thumb track, left and right
// edge) chooses; -1 for the requests that change nothing. `pageColumns` is the buffer's
// column count.
int HScrollTarget(int code, int position, int leftColumn, int pageColumns);

} // namespace q3v::ide
