// The size arithmetic of the docking bars, without windows: which side a bar docks to, its
// fixed and dynamic layouts, the drag edge on its inner border, the limits of an edge drag,
// and the tab docking bar's placement of its tab strip and views. The window classes in
// ide/util/windows apply the results to their Qt widgets.
#pragma once

#include "ui/core/draw_surface.h"

namespace q3v::ide::util {

using q3v::ui::Rect;

// The frame's dock bars by control id, and "not docked" (floating or not placed).
enum class DockSide { kNone, kTop, kLeft, kRight, kBottom };
inline constexpr int kDockBarTop = 59419;
inline constexpr int kDockBarLeft = 59420;
inline constexpr int kDockBarRight = 59421;
inline constexpr int kDockBarBottom = 59422;
DockSide DockSideOf(int dock_bar_id);
int DockBarIdOf(DockSide side); // 0 for kNone
inline bool IsHorizontalSide(DockSide s) { return s == DockSide::kTop || s == DockSide::kBottom; }
inline bool IsVerticalSide(DockSide s) { return s == DockSide::kLeft || s == DockSide::kRight; }

struct BarSize {
    int cx = 0, cy = 0;
    bool operator==(const BarSize&) const = default;
};
struct BarPoint {
    int x = 0, y = 0;
    bool operator==(const BarPoint&) const = default;
};

inline constexpr int kDockEdgeWidth = 6;
inline constexpr int kDockMinimum = 32;
inline constexpr int kDockDefaultSize = 200;

// The sizes a docking bar keeps: its minimum, and one size docked at the top or bottom, one
// docked at the left or right, one floating.
struct DockingSizes {
    BarSize minimum{kDockMinimum, kDockMinimum};
    BarSize horz{kDockDefaultSize, kDockDefaultSize};
    BarSize vert{kDockDefaultSize, kDockDefaultSize};
    BarSize floating{kDockDefaultSize, kDockDefaultSize};
    bool operator==(const DockingSizes&) const = default;
};

// Control-bar style bits: the borders, and the mask of every control-bar bit.
enum BarStyle : unsigned {
    kBarBorderLeft = 0x0100,
    kBarBorderTop = 0x0200,
    kBarBorderRight = 0x0400,
    kBarBorderBottom = 0x0800,
    kBarBorderAny = 0x0F00,
    kBarStyleMask = 0x40FFFF,
};

// The layout mode bits of a dynamic layout request.
enum LayoutMode : unsigned {
    kLmStretch = 0x01,
    kLmHorz = 0x02,
    kLmMruWidth = 0x04,
    kLmHorzDock = 0x08,
    kLmVertDock = 0x10,
    kLmLengthY = 0x20,
    kLmCommit = 0x40,
};

// Horizontal: 4 wider than the top dock bar (32767 when stretching), the docked height;
// vertical: the docked width, 4 taller than the left dock bar (32767 when stretching).
BarSize CalcFixedLayout(const DockingSizes& sizes, bool stretch, bool horz, int top_dock_width,
                        int left_dock_height);
// Docked modes give the fixed layout of the stretch and horizontal bits; the others read or
// change the floating size.
BarSize CalcDynamicLayout(DockingSizes& sizes, int length, unsigned mode, int top_dock_width,
                          int left_dock_height);

// The bar's window split into its client area and the drag edge on its inner border, and
// its style with the border bit of that edge removed.
struct EdgeLayout {
    Rect client;
    Rect edge; // empty while floating
    unsigned style = 0;
};
EdgeLayout CalcEdgeLayout(DockSide side, int width, int height, unsigned style);

// An edge drag: it starts at the centre of the edge with the tracking frame on the edge
// (2 px shorter at each end for a bar at the left or right side: its bottom raised by 4).
struct EdgeDrag {
    BarPoint start;
    Rect tracking;
};
EdgeDrag BeginEdgeDrag(DockSide side, const Rect& edge);
// The tracking frame follows a mouse point (window coordinates) across the edge.
Rect TrackEdge(DockSide side, const Rect& tracking, BarPoint point);
// Ends the drag: the docked extent (height at the top or bottom, width at the left or
// right) grows by the frame's travel towards the bar's inside, limited to the minimum and
// to the old extent plus the dock site's client extent; stored and returned. A floating bar
// keeps its sizes (returns 0).
int EndEdgeDrag(DockingSizes& sizes, DockSide side, const EdgeDrag& drag, BarSize site_client);
// The same limits for an extent the user gave another way (a separator drag): `growth`
// pixels more than the kept extent.
int ResizeDocked(DockingSizes& sizes, DockSide side, int growth, BarSize site_client);
// The kept extent for the side (0 for kNone).
int DockedExtent(const DockingSizes& sizes, DockSide side);

// The tab docking bar of `width` x `height`: the tab control's rectangle and each view's.
struct TabDockLayout {
    Rect tabs;
    Rect view; // in the tab control's coordinates
};
TabDockLayout CalcTabDockLayout(DockSide side, int width, int height);
// Whether selecting tab `index` changes the active view of a bar with `views` views.
bool ActivatesView(int active_index, int index, int views);

} // namespace q3v::ide::util
