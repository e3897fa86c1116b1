/*
 * Draws the frame of an embedded item and works out which part of it a point hits and what
 * rectangle a drag produces. All three start from a rectangle with its sides in order, and drawing
 * and hit testing share HandleRect, so a handle is hit exactly where it is painted. Right and
 * bottom edges are exclusive throughout.
 */
#include "ide/editor/object_tracker.h"

#include <algorithm>

namespace q3v::ide {

namespace {

constexpr ui::Color kFrame = ui::Color::Rgb(0, 0, 0);

ui::Rect Normalised(ui::Rect r) {
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    return r;
}

ui::Rect HandleRect(const ui::Rect& r, int handle) {
    const int s = ObjectTracker::kHandleSize;
    // Centres the square on a side: for left 0 and right 20, cx = (0 + 20 - 7) / 2 = 6, so it
    // covers 6 to 12.
    const int cx = (r.left + r.right - s) / 2, cy = (r.top + r.bottom - s) / 2;
    int x = r.left, y = r.top;
    switch (handle) {
    case kTrackerTopLeft: break;
    case kTrackerTopRight: x = r.right - s; break;
    case kTrackerBottomRight: x = r.right - s, y = r.bottom - s; break;
    case kTrackerBottomLeft: y = r.bottom - s; break;
    case kTrackerTop: x = cx; break;
    case kTrackerRight: x = r.right - s, y = cy; break;
    case kTrackerBottom: x = cx, y = r.bottom - s; break;
    case kTrackerLeft: y = cy; break;
    default: break;
    }
    return {x, y, x + s, y + s};
}

bool Inside(const ui::Rect& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

} // namespace

// Handles lie inside the rectangle, so they are tried before the middle. Corners have the lower
// codes and win where handles overlap on a small item.
int ObjectTracker::HitTest(int x, int y) const {
    const ui::Rect r = Normalised(rect);
    if (resizeHandles)
        for (int h = kTrackerTopLeft; h <= kTrackerLeft; ++h)
            if (Inside(HandleRect(r, h), x, y)) return h;
    return Inside(r, x, y) ? kTrackerMiddle : kTrackerNothing;
}

void ObjectTracker::Draw(ui::DrawSurface& dc) const {
    const ui::Rect r = Normalised(rect);
    if (r.width() <= 0 || r.height() <= 0) return;
    const int right = r.right - 1, bottom = r.bottom - 1;
    if (!dotted) {
        dc.DrawLine(r.left, r.top, right, r.top, kFrame);
        dc.DrawLine(r.left, bottom, right, bottom, kFrame);
        dc.DrawLine(r.left, r.top, r.left, bottom, kFrame);
        dc.DrawLine(right, r.top, right, bottom, kFrame);
    } else {
        // Dashes of two pixels with gaps of two.
        for (int x = r.left; x <= right; x += 4) {
            // The last dash is cut at the corner, so it never runs past the frame.
            const int e = std::min(x + 1, right);
            dc.DrawLine(x, r.top, e, r.top, kFrame);
            dc.DrawLine(x, bottom, e, bottom, kFrame);
        }
        for (int y = r.top; y <= bottom; y += 4) {
            const int e = std::min(y + 1, bottom);
            dc.DrawLine(r.left, y, r.left, e, kFrame);
            dc.DrawLine(right, y, right, e, kFrame);
        }
    }
    if (hatchInside) {
        // Diagonals every eight pixels, from the bottom-left to the top-right, clipped.
        const int w = r.width(), h = r.height();
        for (int k = 8; k < w + h; k += 8) {
            // Points with (x - left) + (bottom - y) == k inside the rectangle.
            const int xa = r.left + std::max(0, k - (h - 1));
            // With w = 20, h = 10 and k = 24, x runs from left + 15 to left + 19 and y from bottom
            // - 9, the top row, to bottom - 5.
            const int xb = r.left + std::min(k, w - 1);
            if (xa > xb) continue;
            dc.DrawLine(xa, bottom - (k - (xa - r.left)), xb, bottom - (k - (xb - r.left)), kFrame);
        }
    }
    if (resizeHandles)
        for (int hd = kTrackerTopLeft; hd <= kTrackerLeft; ++hd) dc.FillRect(HandleRect(r, hd), kFrame);
}

ui::Rect ObjectTracker::Dragged(int handle, int dx, int dy) const {
    ui::Rect r = Normalised(rect);
    // A corner sets one flag for each axis and so moves two sides; the middle sets none.
    const bool left = handle == kTrackerTopLeft || handle == kTrackerBottomLeft || handle == kTrackerLeft;
    const bool right = handle == kTrackerTopRight || handle == kTrackerBottomRight || handle == kTrackerRight;
    const bool top = handle == kTrackerTopLeft || handle == kTrackerTopRight || handle == kTrackerTop;
    const bool bottom = handle == kTrackerBottomLeft || handle == kTrackerBottomRight || handle == kTrackerBottom;
    // The moving side stops one pixel short of the opposite one: left 10 dragged by 15 against
    // right 20 gives min(25, 19) = 19.
    if (left) r.left = std::min(r.left + dx, r.right - 1);
    if (right) r.right = std::max(r.right + dx, r.left + 1);
    if (top) r.top = std::min(r.top + dy, r.bottom - 1);
    if (bottom) r.bottom = std::max(r.bottom + dy, r.top + 1);
    return r;
}

} // namespace q3v::ide
