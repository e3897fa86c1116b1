#include "ide/app/windows/frame_placement_rules.h"

namespace q3v::ide::app {

namespace {

// The frame must keep this much of itself on the desktop to be reached with the mouse.
constexpr int kRightMargin = 40;
constexpr int kLeftMargin = 80;
constexpr int kTopMargin = 15;
constexpr int kBottomMargin = 40;

bool OnDesktop(int left, int right, int top, const FrameRect& desktop) {
    return !(left > desktop.right - kRightMargin || right < desktop.left + kLeftMargin ||
             top < desktop.top - kTopMargin || top > desktop.bottom - kBottomMargin);
}

} // namespace

bool StoredFramePositionUsable(int x, int y, int width, int height, const FrameRect& desktop) {
    return OnDesktop(x, x + width, y, desktop) && width != 0 && height != 0;
}

bool RestoredPlacementUsable(const FrameRect& normal, const FrameRect& desktop) {
    return OnDesktop(normal.left, normal.right, normal.top, desktop) && normal.top < normal.bottom &&
           normal.left < normal.right;
}

} // namespace q3v::ide::app
