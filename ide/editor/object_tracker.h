// The frame drawn around an embedded item in the editor view: its border (dotted for a
// link, solid otherwise), the resize handles of the selected item and the hatching of an
// item that is open elsewhere or lies in a selected block; its hit test, and the
// rectangle a drag of one of its handles gives.
#pragma once

#include "ui/core/draw_surface.h"

namespace q3v::ide {

// Hit codes.
inline constexpr int kTrackerNothing = -1;
inline constexpr int kTrackerTopLeft = 0;
inline constexpr int kTrackerTopRight = 1;
inline constexpr int kTrackerBottomRight = 2;
inline constexpr int kTrackerBottomLeft = 3;
inline constexpr int kTrackerTop = 4;
inline constexpr int kTrackerRight = 5;
inline constexpr int kTrackerBottom = 6;
inline constexpr int kTrackerLeft = 7;
inline constexpr int kTrackerMiddle = 8;

struct ObjectTracker {
    // Handles are squares of this size inside the rectangle.
    static constexpr int kHandleSize = 7;

    ui::Rect rect{};
    bool dotted = false;
    bool resizeHandles = false;
    bool hatchInside = false;

    // The handle or part of the rectangle under a client point.
    int HitTest(int x, int y) const;
    void Draw(ui::DrawSurface& dc) const;
    // The rectangle after the handle was dragged by (dx, dy): the opposite sides stay, and
    // the rectangle keeps at least one pixel each way. The middle moves nothing.
    ui::Rect Dragged(int handle, int dx, int dy) const;
};

} // namespace q3v::ide
