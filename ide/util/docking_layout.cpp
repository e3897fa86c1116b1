/*
 * Works out sizes and rectangles for a docked or floating bar without touching a window.
 * CalcFixedLayout and CalcDynamicLayout answer how large the bar should be, and CalcEdgeLayout
 * splits a docked one into its client area and the strip that can be dragged. A drag goes through
 * BeginEdgeDrag, TrackEdge for each pointer position and EndEdgeDrag, which turns the distance
 * moved into growth and has ResizeDocked store it. The sizes live in the caller's DockingSizes,
 * which the layout and resize calls both use.
 */
#include "ide/util/docking_layout.h"

#include <algorithm>

namespace q3v::ide::util {

namespace {

constexpr int kStretched = 32767;
constexpr int kFixedOverhang = 4;
constexpr int kTrackingShorten = 4; // left and right bars: the frame stays clear of the corner

BarPoint Centre(const Rect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

Rect Offset(Rect r, int dx, int dy) {
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

Rect Sized(int left, int top, int width, int height) {
    // A negative width or height becomes 0, so a window too small for its margins gives an empty
    // rectangle, never an inverted one.
    return {left, top, left + std::max(0, width), top + std::max(0, height)};
}

} // namespace

DockSide DockSideOf(int dock_bar_id) {
    switch (dock_bar_id) {
    case kDockBarTop: return DockSide::kTop;
    case kDockBarLeft: return DockSide::kLeft;
    case kDockBarRight: return DockSide::kRight;
    case kDockBarBottom: return DockSide::kBottom;
    default: return DockSide::kNone;
    }
}

int DockBarIdOf(DockSide side) {
    switch (side) {
    case DockSide::kTop: return kDockBarTop;
    case DockSide::kLeft: return kDockBarLeft;
    case DockSide::kRight: return kDockBarRight;
    case DockSide::kBottom: return kDockBarBottom;
    case DockSide::kNone: break;
    }
    return 0;
}

BarSize CalcFixedLayout(const DockingSizes& sizes, bool stretch, bool horz, int top_dock_width,
                        int left_dock_height) {
    // Only the thickness comes from the stored sizes; the length follows the dock. A bar not
    // stretched in a dock 800 wide gets 804.
    if (horz) return {stretch ? kStretched : top_dock_width + kFixedOverhang, sizes.horz.cy};
    return {sizes.vert.cx, stretch ? kStretched : left_dock_height + kFixedOverhang};
}

BarSize CalcDynamicLayout(DockingSizes& sizes, int length, unsigned mode, int top_dock_width,
                          int left_dock_height) {
    // Docked modes are settled first, so the floating size plays no part in them.
    if (mode & (kLmHorzDock | kLmVertDock))
        return CalcFixedLayout(sizes, (mode & kLmStretch) != 0, (mode & kLmHorz) != 0,
                               top_dock_width, left_dock_height);
    if (mode & kLmMruWidth) return sizes.floating;
    if (mode & kLmCommit) {
        sizes.floating.cx = length;
        return sizes.floating;
    }
    if (mode & kLmLengthY) {
        sizes.floating.cy = std::max(length, sizes.minimum.cy);
        return sizes.floating;
    }
    // A width still being tried out: the floating size is not changed, only the commit and height
    // branches above store one. With a minimum width of 80, a length of 50 answers 80.
    return {std::max(sizes.minimum.cx, length), sizes.floating.cy};
}

EdgeLayout CalcEdgeLayout(DockSide side, int width, int height, unsigned style) {
    EdgeLayout out;
    out.client = {0, 0, width, height};
    out.edge = out.client;
    // Start with a border on all four sides; each case then drops the one where the drag strip
    // lies and takes the strip's width off the client area. At the top with height 100, the client
    // ends at 100 - e and the strip fills the rest.
    out.style = style | kBarBorderAny;
    const int e = kDockEdgeWidth;
    switch (side) {
    case DockSide::kTop:
        out.style &= ~unsigned(kBarBorderBottom);
        out.client.bottom -= e;
        out.edge.top = out.edge.bottom - e;
        break;
    case DockSide::kLeft:
        out.style &= ~unsigned(kBarBorderRight);
        out.client.right -= e;
        out.edge.left = out.edge.right - e;
        break;
    case DockSide::kRight:
        out.style &= ~unsigned(kBarBorderLeft);
        out.client.left += e;
        out.edge.right = out.edge.left + e;
        break;
    case DockSide::kBottom:
        out.style &= ~unsigned(kBarBorderTop);
        out.client.top += e;
        out.edge.bottom = out.edge.top + e;
        break;
    case DockSide::kNone:
        // A bar that is not docked gets its style back unchanged, with no borders added, and an
        // empty strip.
        out.style = style;
        out.edge = {};
        break;
    }
    return out;
}

EdgeDrag BeginEdgeDrag(DockSide side, const Rect& edge) {
    EdgeDrag drag{Centre(edge), edge};
    // This moves the frame's centre in y only. EndEdgeDrag measures left and right bars in x, so
    // the start point, taken from the full edge, still fits.
    if (IsVerticalSide(side)) drag.tracking.bottom -= kTrackingShorten;
    return drag;
}

Rect TrackEdge(DockSide side, const Rect& tracking, BarPoint point) {
    const BarPoint c = Centre(tracking);
    // The frame moves along one axis until its centre meets the pointer: centre 50 and pointer 62
    // shift it by 12. Movement along the strip is ignored.
    if (IsHorizontalSide(side) && point.y != c.y) return Offset(tracking, 0, point.y - c.y);
    if (IsVerticalSide(side) && point.x != c.x) return Offset(tracking, point.x - c.x, 0);
    return tracking;
}

int DockedExtent(const DockingSizes& sizes, DockSide side) {
    if (IsHorizontalSide(side)) return sizes.horz.cy;
    if (IsVerticalSide(side)) return sizes.vert.cx;
    return 0;
}

int ResizeDocked(DockingSizes& sizes, DockSide side, int growth, BarSize site_client) {
    if (side == DockSide::kNone) return 0;
    const bool horz = IsHorizontalSide(side);
    const int size = DockedExtent(sizes, side);
    // The site's client area is the room still free, so the bar may take all of it. With size 100,
    // 40 free and growth 60, the result is 140.
    const int largest = size + (horz ? site_client.cy : site_client.cx);
    const int smallest = horz ? sizes.minimum.cy : sizes.minimum.cx;
    // The minimum wins over a dock site smaller than it.
    const int kept = std::max(smallest, std::min(largest, size + growth));
    (horz ? sizes.horz.cy : sizes.vert.cx) = kept;
    return kept;
}

int EndEdgeDrag(DockingSizes& sizes, DockSide side, const EdgeDrag& drag, BarSize site_client) {
    const BarPoint c = Centre(drag.tracking);
    int growth = 0;
    // Right and bottom bars grow towards smaller coordinates, hence the reversed subtraction: a
    // right bar's edge dragged from x = 300 to 280 grows it by 20.
    switch (side) {
    case DockSide::kTop: growth = c.y - drag.start.y; break;
    case DockSide::kLeft: growth = c.x - drag.start.x; break;
    case DockSide::kRight: growth = drag.start.x - c.x; break;
    case DockSide::kBottom: growth = drag.start.y - c.y; break;
    case DockSide::kNone: return 0;
    }
    return ResizeDocked(sizes, side, growth, site_client);
}

TabDockLayout CalcTabDockLayout(DockSide side, int width, int height) {
    const int usable = height - (IsVerticalSide(side) ? 18 : 14);
    // For a left bar of 200 by 100, usable is 82: the first rectangle is 7, 7, 193, 89 and the
    // second 2, 2, 183, 58.
    return {Sized(7, 7, width - 14, usable), Sized(2, 2, width - 19, usable - 26)};
}

bool ActivatesView(int active_index, int index, int views) {
    // Choosing the view already active changes nothing, and with no views every index is refused.
    return index != -1 && index != active_index && index >= 0 && index < views;
}

} // namespace q3v::ide::util
