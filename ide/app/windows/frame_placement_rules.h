// Whether a stored frame position or a window-state placement may be used on this desktop.
// Rectangles are left, top, right, bottom with right and bottom outside, as stored.
#pragma once

namespace q3v::ide::app {

struct FrameRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const FrameRect&, const FrameRect&) = default;
};

// The "Position" values at start: off the desktop, or a zero width or height, keeps the
// toolkit's default place.
bool StoredFramePositionUsable(int x, int y, int width, int height, const FrameRect& desktop);

// A placement a workspace brings: rejected off the desktop and when empty.
bool RestoredPlacementUsable(const FrameRect& normal, const FrameRect& desktop);

} // namespace q3v::ide::app
