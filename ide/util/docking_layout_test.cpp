/*
 * Checks the docking arithmetic with plain numbers and no windows. The table tests label their
 * rows and use EXPECT, so one failing row is named and the rows after it still run. Drag plays a
 * whole mouse drag: it lays out the edge, begins the drag, tracks one mouse point and ends it, and
 * the sizes passed in carry the result back. Expected values are literal numbers, so a change to
 * the edge width, a margin or the minimum means working out the tables again.
 */
#include "ide/util/docking_layout.h"

#include <gtest/gtest.h>

namespace {

using namespace q3v::ide::util;

// An edge drag on a bar of 300 x 120 (top/bottom) or 120 x 300 (left/right), the mouse moved
// by (dx, dy) from the edge's centre, in a dock site of 800 x 600.
int Drag(DockSide side, int dx, int dy, DockingSizes& sizes) {
    const bool horz = IsHorizontalSide(side);
    // The extent across the side comes from the kept sizes, so the edge lies where a bar of that
    // size has it. For a top bar 120 high the edge covers y 114 to 120 and the drag starts at
    // (150, 117).
    const EdgeLayout nc = CalcEdgeLayout(side, horz ? 300 : sizes.vert.cx,
                                         horz ? sizes.horz.cy : 300, 0);
    EdgeDrag drag = BeginEdgeDrag(side, nc.edge);
    // The tracked frame replaces the one at the edge while the start point stays, which leaves
    // EndEdgeDrag a travel to measure. One call stands for the whole mouse movement.
    drag.tracking = TrackEdge(side, drag.tracking, {drag.start.x + dx, drag.start.y + dy});
    return EndEdgeDrag(sizes, side, drag, {800, 600});
}

TEST(DockingLayout, EdgeDragTable) {
    struct Case {
        const char* what;
        DockSide side;
        int dx, dy;
        int expected;
    };
    // Growth points towards the inside of the frame, so its sign depends on the side: 40 up makes
    // the bottom bar 120 + 40 = 160, while 30 up makes the top bar 120 - 30 = 90.
    const Case cases[] = {
        {"top, 50 down grows by 50", DockSide::kTop, 0, 50, 170},
        {"top, 30 up shrinks by 30", DockSide::kTop, 0, -30, 90},
        {"top, far up stops at the minimum", DockSide::kTop, 0, -500, 32},
        {"top, far down stops at old + client height", DockSide::kTop, 0, 5000, 120 + 600},
        {"top, a sideways move changes nothing", DockSide::kTop, 70, 0, 120},
        {"bottom, 40 up grows", DockSide::kBottom, 0, -40, 160},
        {"bottom, 40 down shrinks", DockSide::kBottom, 0, 40, 80},
        {"bottom, far up stops at old + client height", DockSide::kBottom, 0, -5000, 720},
        {"left, 25 right grows", DockSide::kLeft, 25, 0, 145},
        {"left, far left stops at the minimum", DockSide::kLeft, -400, 0, 32},
        {"left, far right stops at old + client width", DockSide::kLeft, 5000, 0, 120 + 800},
        {"right, 60 left grows", DockSide::kRight, -60, 0, 180},
        {"right, 60 right shrinks", DockSide::kRight, 60, 0, 60},
        {"right, a vertical move changes nothing", DockSide::kRight, 0, 90, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ending a drag writes into the sizes, so each case starts from a new set.
        DockingSizes sizes;
        sizes.horz = {300, 120};
        sizes.vert = {120, 300};
        const DockingSizes before = sizes;
        EXPECT_EQ(Drag(c.side, c.dx, c.dy, sizes), c.expected);
        // Only the side's own extent changes.
        DockingSizes others = before;
        if (IsHorizontalSide(c.side)) others.horz.cy = c.expected;
        else others.vert.cx = c.expected;
        EXPECT_EQ(sizes, others);
    }
}

TEST(DockingLayout, FloatingBarHasNoEdgeAndKeepsItsSizes) {
    // 0x1234 contains the top border bit 0x0200, which has to survive: without a side there is no
    // edge whose border would be removed.
    const EdgeLayout nc = CalcEdgeLayout(DockSide::kNone, 250, 180, 0x1234);
    EXPECT_EQ(nc.client, (Rect{0, 0, 250, 180}));
    EXPECT_EQ(nc.edge, Rect{});
    EXPECT_EQ(nc.style, 0x1234u);
    DockingSizes sizes;
    EXPECT_EQ(EndEdgeDrag(sizes, DockSide::kNone, BeginEdgeDrag(DockSide::kNone, nc.edge), {800, 600}), 0);
    EXPECT_EQ(ResizeDocked(sizes, DockSide::kNone, 90, {800, 600}), 0);
    EXPECT_EQ(sizes, DockingSizes{});
}

TEST(DockingLayout, EdgeOnTheInnerBorder) {
    struct Case {
        DockSide side;
        Rect client, edge;
        unsigned style;
    };
    // The input style 0x0001 has no border bits, so the call itself turns on three borders and
    // leaves out the one at the edge. A top bar has its edge at the bottom: 0x0F00 without 0x0800
    // is 0x0700.
    const Case cases[] = {
        {DockSide::kTop, {0, 0, 100, 54}, {0, 54, 100, 60}, 0x0700},
        {DockSide::kLeft, {0, 0, 94, 60}, {94, 0, 100, 60}, 0x0B00},
        {DockSide::kRight, {6, 0, 100, 60}, {0, 0, 6, 60}, 0x0E00},
        {DockSide::kBottom, {0, 6, 100, 60}, {0, 0, 100, 6}, 0x0D00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.side));
        const EdgeLayout nc = CalcEdgeLayout(c.side, 100, 60, 0x0001);
        EXPECT_EQ(nc.client, c.client);
        EXPECT_EQ(nc.edge, c.edge);
        EXPECT_EQ(nc.style, c.style | 0x0001);
    }
    // A left or right bar's tracking frame is 4 shorter at the bottom.
    EXPECT_EQ(BeginEdgeDrag(DockSide::kLeft, {94, 0, 100, 60}).tracking, (Rect{94, 0, 100, 56}));
    EXPECT_EQ(BeginEdgeDrag(DockSide::kTop, {0, 54, 100, 60}).tracking, (Rect{0, 54, 100, 60}));
    // The centre of the edge: x is (0 + 100) / 2 = 50 and y is (54 + 60) / 2 = 57.
    EXPECT_EQ(BeginEdgeDrag(DockSide::kTop, {0, 54, 100, 60}).start, (BarPoint{50, 57}));
}

TEST(DockingLayout, FixedAndDynamicLayoutModes) {
    // The 10 in horz and the 11 in vert must not appear in a docked result, because the length
    // comes from the dock bar: 800 + 4 or 500 + 4.
    DockingSizes base;
    base.horz = {10, 70};
    base.vert = {90, 11};
    base.floating = {150, 120};
    struct Case {
        const char* what;
        int length;
        unsigned mode;
        BarSize result;
        BarSize floating_after;
    };
    // Several rows fix which bit wins when more than one is set: a dock bit beats commit, most
    // recently used beats commit, and commit beats the length-as-height bit. In the row with 260
    // the length therefore becomes the width, although kLmLengthY is set.
    const Case cases[] = {
        {"docked horizontally: top dock bar + 4", 5, kLmHorzDock | kLmHorz, {804, 70}, {150, 120}},
        {"docked horizontally, stretched", 5, kLmHorzDock | kLmHorz | kLmStretch, {32767, 70}, {150, 120}},
        {"docked vertically: left dock bar + 4", 5, kLmVertDock, {90, 504}, {150, 120}},
        {"docked vertically, stretched", 5, kLmVertDock | kLmStretch, {90, 32767}, {150, 120}},
        {"dock bits win over the others", 5, kLmVertDock | kLmCommit | kLmMruWidth, {90, 504}, {150, 120}},
        {"most recently used: the floating size", 5, kLmMruWidth | kLmCommit, {150, 120}, {150, 120}},
        {"commit sets the floating width", 260, kLmCommit | kLmLengthY, {260, 120}, {260, 120}},
        {"commit takes a width below the minimum", 10, kLmCommit, {10, 120}, {10, 120}},
        {"length is the height", 220, kLmLengthY, {150, 220}, {150, 220}},
        {"a height below the minimum gives the minimum", 8, kLmLengthY, {150, 32}, {150, 32}},
        {"otherwise the length as width, not kept", 300, 0, {300, 120}, {150, 120}},
        {"otherwise at least the minimum width", 3, kLmHorz, {32, 120}, {150, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy for each case, since the call may store a new floating size.
        DockingSizes sizes = base;
        EXPECT_EQ(CalcDynamicLayout(sizes, c.length, c.mode, 800, 500), c.result);
        EXPECT_EQ(sizes.floating, c.floating_after);
        EXPECT_EQ(sizes.horz, base.horz);
        EXPECT_EQ(sizes.vert, base.vert);
    }
    EXPECT_EQ(CalcFixedLayout(base, false, true, 0, 0), (BarSize{4, 70}));
}

TEST(DockingLayout, DockBarIds) {
    for (DockSide s : {DockSide::kTop, DockSide::kLeft, DockSide::kRight, DockSide::kBottom})
        EXPECT_EQ(DockSideOf(DockBarIdOf(s)), s);
    EXPECT_EQ(DockBarIdOf(DockSide::kTop), 59419);
    EXPECT_EQ(DockBarIdOf(DockSide::kBottom), 59422);
    // One below the lowest dock bar id, so just outside the range.
    EXPECT_EQ(DockSideOf(59418), DockSide::kNone);
    EXPECT_EQ(DockBarIdOf(DockSide::kNone), 0);
}

TEST(DockingLayout, TabBarPlacement) {
    struct Case {
        DockSide side;
        int w, h;
        Rect tabs, view;
    };
    // The tab control lies 7 inside the bar, and 4 more at the bottom for a left or right bar: 200
    // - 7 - 4 = 189. The view ends 3 before the control's right border and 24 before its bottom:
    // 286 - 3 = 283 and 186 - 24 = 162. In the 10 x 30 bar the right border would be 3, so it is
    // held at the left one, 7.
    const Case cases[] = {
        {DockSide::kTop, 300, 200, {7, 7, 293, 193}, {2, 2, 283, 162}},
        {DockSide::kNone, 300, 200, {7, 7, 293, 193}, {2, 2, 283, 162}},
        {DockSide::kLeft, 300, 200, {7, 7, 293, 189}, {2, 2, 283, 158}},
        {DockSide::kRight, 300, 200, {7, 7, 293, 189}, {2, 2, 283, 158}},
        // Too small for a view: empty rectangles, never negative sizes.
        {DockSide::kBottom, 10, 30, {7, 7, 7, 23}, {2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.side));
        const TabDockLayout l = CalcTabDockLayout(c.side, c.w, c.h);
        EXPECT_EQ(l.tabs, c.tabs);
        EXPECT_EQ(l.view, c.view);
    }
}

TEST(DockingLayout, ActiveViewChanges) {
    struct Case {
        int active, index, views;
        bool changes;
    };
    // A change needs an index from 0 to views - 1 that differs from the active one. An active
    // index of -1 means that the first tab counts as a change; with no views even index 0 is
    // refused.
    const Case cases[] = {
        {0, 1, 3, true},  {0, 0, 3, false}, {0, -1, 3, false}, {1, 3, 3, false},
        {1, -2, 3, false}, {-1, 0, 1, true}, {0, 0, 0, false},  {2, 0, 3, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ActivatesView(c.active, c.index, c.views), c.changes)
            << c.active << " " << c.index << " " << c.views;
}

} // namespace
