// Where a new editor window goes: the placement modes, the first activation's choice and
// the output window's stored position, and what an activation records.
#include "ide/app/child_frame_rules.h"

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

// Starts at the origin and is 900 wide, so a third is 300 and the default output rectangle is
// {300, 0, 900, 600}.
constexpr WinRect kInner{0, 0, 900, 600};

RecentFileStates RecentWith(const std::string& path, WinRect r, bool maximised) {
    RecentFileStates states;
    // The fifth record is used on purpose: the search has to pass the records before it, whose
    // paths are empty, to find the match.
    RecentFileState& s = states.Records()[4];
    s.path = path;
    s.left = r.left, s.top = r.top, s.right = r.right, s.bottom = r.bottom;
    s.maximised = maximised ? 1 : 0;
    return states;
}

TEST(PlaceWindow, RecentRecordsAreTakenOnlyWhenTheyLieInTheClientArea) {
    struct Case {
        const char* name;
        const char* recordPath;
        WinRect record;
        bool maximised;
        WinRect rect;
        int result;
    };
    // "/w/A.C" matches "/w/a.c" because case is ignored. Right and bottom lie outside, so a left
    // of 900 is refused while 899 is taken, even though that window reaches out to 950. The rows
    // with a negative top and without size expect 1: the flag survives although the rectangle is
    // dropped.
    const Case cases[] = {
        {"matching record", "/w/A.C", {10, 20, 400, 300}, true, {10, 20, 400, 300}, 1},
        {"no record", "/w/b.c", {10, 20, 400, 300}, false, kInner, 0},
        {"negative left", "/w/a.c", {-5, 20, 400, 300}, false, kInner, 0},
        {"negative top", "/w/a.c", {5, -1, 400, 300}, true, kInner, 1},
        {"left at the right edge", "/w/a.c", {900, 20, 1000, 300}, false, kInner, 0},
        {"top at the bottom edge", "/w/a.c", {10, 600, 400, 700}, false, kInner, 0},
        {"just inside", "/w/a.c", {899, 599, 950, 650}, false, {899, 599, 950, 650}, 0},
        {"a record without size", "/w/a.c", {0, 0, 0, 0}, true, kInner, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RecentFileStates recent = RecentWith(c.recordPath, c.record, c.maximised);
        PlacementInputs in{kInner, "/w/a.c", &recent, std::nullopt, {}, false};
        // Both modes must place alike; maximising by force is left to the plan's ShowAs value, not
        // to the rectangle.
        for (int mode : {kPlaceRecentMaximized, kPlaceRecent}) {
            const PlaceResult r = PlaceWindow(mode, in);
            EXPECT_TRUE(r.write);
            EXPECT_EQ(r.rect, c.rect);
            EXPECT_EQ(r.maximized, c.result);
        }
    }
}

TEST(PlaceWindow, TheOtherModes) {
    PlacementInputs in{kInner, "/w/a.c", nullptr, std::nullopt, {}, false};
    const PlaceResult def = PlaceWindow(kPlaceUseDefault, in);
    EXPECT_EQ(def.rect, (WinRect{kUseDefault, kUseDefault, 0, 0}));
    EXPECT_EQ(PlaceWindow(kPlaceInner, in).rect, kInner);
    // No stored position is given yet, so the right two thirds are taken: 0 + 900 / 3 = 300.
    EXPECT_EQ(PlaceWindow(kPlaceOutput, in).rect, (WinRect{300, 0, 900, 600}));
    // A stored position is used as it stands, without a check against the client area, since
    // ParseOutputPos has already done that.
    in.output = OutputPos{true, {1, 2, 3, 4}};
    const PlaceResult out = PlaceWindow(kPlaceOutput, in);
    EXPECT_EQ(out.rect, (WinRect{1, 2, 3, 4}));
    EXPECT_EQ(out.maximized, 1);
    // An unknown mode asks for no change to the window's placement.
    EXPECT_FALSE(PlaceWindow(9, in).write);
}

TEST(PlaceWindow, AWindowStateRectangleMustBeNonEmptyAndOverlapTheClientArea) {
    struct Case {
        WinRect state;
        bool write;
    };
    // The edges are half open. The state ending at 1,1 still covers the pixel at the origin, while
    // those starting at 900 or 600 merely touch the client area and are refused.
    const Case cases[] = {
        {{100, 100, 500, 400}, true},
        {{100, 100, 100, 400}, false},  // empty
        {{0, 0, 0, 0}, false},
        {{900, 0, 1200, 300}, false},   // right of the client area
        {{-400, -300, 1, 1}, true},     // one pixel in
        {{0, 600, 300, 900}, false},    // below
    };
    for (const Case& c : cases) {
        // The flag is set in every row, so a result of 0 shows that a refused state gives nothing
        // away, not even its maximised flag.
        PlacementInputs in{kInner, "", nullptr, std::nullopt, c.state, true};
        const PlaceResult r = PlaceWindow(kPlaceWindowState, in);
        EXPECT_EQ(r.write, c.write) << c.state.left << "," << c.state.top;
        EXPECT_EQ(r.maximized, c.write ? 1 : 0);
        if (c.write) {
            EXPECT_EQ(r.rect, c.state);
        }
    }
}

TEST(FirstActivation, TheOpeningModeDecidesPlacementAndShow) {
    struct Case {
        const char* name;
        FirstActivationState s;
        FirstActivationPlan plan;
    };
    using enum ShowAs;
    // The state's values follow its declaration: mode, documents open, active child maximised,
    // history window opening, output or project window present, recent record found. Several rows
    // combine conditions to fix their precedence: a maximised child wins over mode 3, and the
    // history window changes mode 3 only, leaving 1 alone.
    const Case cases[] = {
        {"0 maximised", {0, false, false, false, false, false}, {kPlaceRecentMaximized, maximized}},
        {"another child maximised wins over 3", {3, true, true, false, false, true}, {kPlaceRecentMaximized, maximized}},
        {"a maximised frame without documents changes nothing", {2, false, true, false, false, false}, {-1, restored}},
        {"1 fills the client", {1, false, false, false, false, false}, {kPlaceInner, restored}},
        {"1 beside the output window", {1, true, false, false, true, false}, {-1, restored}},
        {"2 the system's size", {2, true, false, false, false, true}, {-1, restored}},
        {"3 with its record", {3, true, false, false, true, true}, {kPlaceRecent, byPlacement}},
        {"3 without record beside the output window", {3, true, false, false, true, false}, {-1, restored}},
        {"3 without record alone", {3, false, false, false, false, false}, {kPlaceRecent, byPlacement}},
        {"history window with 3 takes 2", {3, false, false, true, false, true}, {-1, restored}},
        {"history window with 1 stays 1", {1, false, false, true, false, false}, {kPlaceInner, restored}},
        {"4 the output window", {4, false, false, false, false, false}, {kPlaceOutput, byPlacement}},
        {"5 a window-state entry", {5, true, false, false, true, false}, {kPlaceWindowState, byPlacement}},
        {"any other value", {7, false, false, false, false, false}, {kPlaceInner, restored}},
        {"any other value beside the project window", {-3, false, false, false, true, false}, {-1, restored}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The comparison covers both the placement mode and the way to show, so a right rectangle
        // with the wrong show state also fails.
        EXPECT_EQ(PlanFirstActivation(c.s), c.plan);
    }
}

TEST(OutputPos, TheTextIsMaxTopBottomLeftRightAndReadsBack) {
    // The rectangle is written left, top, right, bottom, while the text puts top and bottom first.
    // Four different numbers make a swapped pair visible: {300, 10, 880, 590} must become
    // "10,590,300,880" after the flag.
    const OutputPos pos{true, {300, 10, 880, 590}};
    const std::string text = FormatOutputPos(pos);
    EXPECT_EQ(text, "1,10,590,300,880");
    EXPECT_EQ(ParseOutputPos(text, kInner), pos);
    // A negative left is written as its unsigned 32-bit value: 4294967296 - 2 = 4294967294.
    EXPECT_EQ(FormatOutputPos({false, {-2, 0, 5, 5}}), "0,0,5,4294967294,5");
    // An empty text means that nothing is stored, which is kept apart from a damaged one: only the
    // latter yields a fallback position.
    EXPECT_EQ(ParseOutputPos("", kInner), std::nullopt);
}

// A damaged or misplaced position opens the output window over the right two thirds.
TEST(OutputPos, BadEdgesFallBackToTheRightTwoThirds) {
    // The fallback is never maximised, even where the damaged text begins with 1, as in
    // "1,10,590".
    const OutputPos fallback{false, {300, 0, 900, 600}};
    const char* const bad[] = {
        "0,10,590,880,300",     // right left of left
        "0,590,10,300,880",     // bottom above top
        "0,601,700,300,880",    // top below the client area
        "0,10,590,901,950",     // left right of the client area
        "1,10,590",             // fields missing
        "garbage",
        "1,x,y,z,w,",           // numbers missing read as 0: a point at the origin is inside
    };
    for (const char* text : bad) {
        const std::optional<OutputPos> pos = ParseOutputPos(text, kInner);
        // Must stop the test on failure, because the optional is dereferenced below.
        ASSERT_TRUE(pos) << text;
        const bool zeros = std::string(text) == "1,x,y,z,w,";
        // This text has enough fields, and each non-number reads as 0. The point at the origin
        // touches the client area, so it counts as valid and keeps its flag instead of falling
        // back.
        const OutputPos expected = zeros ? OutputPos{true, {}} : fallback;
        EXPECT_EQ(*pos, expected) << text;
    }
    // Digits beyond the ninth are not read.
    EXPECT_EQ(ParseOutputPos("0,1,5000000000,2,3", {0, 0, 900, 999999999}),
              (OutputPos{false, {2, 1, 3, 500000000}}));
}

// Writes an operation as keyword(text,options), without separators between operations, so a whole
// sequence can be compared as one string. `last` stands for the command recorded before the
// activation.
struct Recorder : OperationRecorder {
    bool recording = true;
    unsigned last = 0;
    std::string log;
    bool IsKeyRecording() override { return recording; }
    unsigned LastRecordedCommand() override { return last; }
    void RecordOperation(const std::string& k, const std::string& t,
                         const std::vector<std::string>& o) override {
        log += k + "(" + t;
        for (const auto& x : o) log += "," + x;
        log += ")";
    }
};

TEST(RecordActivation, WindowWithItsNameUnlessACommandSwitchedDocumentsItself) {
    Recorder rec;
    RecordActivation(rec, false, "/w/a.c", false, 0);
    // The copy number appears only together with "readonly"; the call above passes one as well,
    // and it is dropped.
    RecordActivation(rec, false, "Untitled2", true, 3);
    EXPECT_EQ(rec.log, "window(/w/a.c)window(Untitled2,readonly,3)");
    // The ids are spelled as numbers rather than constants, so a changed constant fails here. The
    // last two, 57616 and 57631, lie in the range of recent files, whose upper end is included.
    for (unsigned id : {30107u, 30112u, 30309u, 30310u, 30314u, 30315u, 32932u, 32955u, 32959u,
                        57600u, 57601u, 57602u, 57665u, 57616u, 57631u}) {
        rec.log.clear();
        rec.last = id;
        RecordActivation(rec, false, "/w/a.c", false, 0);
        EXPECT_EQ(rec.log, "") << id;
    }
    // The first id above that range, so the activation is recorded again.
    rec.last = 57632;
    RecordActivation(rec, false, "/w/a.c", false, 0);
    EXPECT_EQ(rec.log, "window(/w/a.c)");
    rec.log.clear();
    // The last command is still 57632, which lets activations through, so only the matching
    // windows can suppress this one.
    RecordActivation(rec, true, "/w/a.c", false, 0);
    rec.recording = false;
    // With different windows and no last command, the switched-off recording is the one reason
    // left for silence.
    rec.last = 0;
    RecordActivation(rec, false, "/w/a.c", false, 0);
    EXPECT_EQ(rec.log, "");
}

} // namespace
} // namespace q3v::ide::app
