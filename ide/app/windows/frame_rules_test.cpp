// The frame's own rules as tables: placement checks, the window title, the encoding and
// line-end panes, tag-jump texts, the file name of a layered line, the tool-bar table and
// the stored button lists.
#include "ide/app/windows/frame_bars.h"
#include "ide/editor/testing/plain_doc_core.h"
#include "ide/app/windows/frame_placement_rules.h"
#include "ide/app/windows/frame_profile.h"
#include "ide/app/windows/frame_texts.h"
#include "ide/editor/doc_core.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/tree_fixture.h"

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

constexpr FrameRect kDesktop{0, 0, 1280, 1000};

TEST(FramePlacementRules, StoredPositionNeedsTheDesktopAndASize) {
    struct Case {
        int x, y, cx, cy;
        bool usable;
    } cases[] = {
        {100, 100, 800, 600, true},
        {1240, 100, 800, 600, true},   // right - 40 is still on the desktop
        {1241, 100, 800, 600, false},  // beyond the desktop's right edge minus 40
        {-720, 100, 800, 600, true},   // x + width = left + 80
        {-721, 100, 800, 600, false},
        {100, -15, 800, 600, true},
        {100, -16, 800, 600, false},
        {100, 960, 800, 600, true},
        {100, 961, 800, 600, false},
        {100, 100, 0, 600, false},     // zero width keeps the default place
        {100, 100, 800, 0, false},
        {0, 0, 0, 0, false},           // a fresh store
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoredFramePositionUsable(c.x, c.y, c.cx, c.cy, kDesktop), c.usable)
            << c.x << "," << c.y << " " << c.cx << "x" << c.cy;
}

TEST(FramePlacementRules, RestoredPlacementIsRejectedOffTheDesktopOrEmpty) {
    struct Case {
        FrameRect normal;
        bool usable;
    } cases[] = {
        {{10, 10, 810, 610}, true},
        {{1241, 10, 1900, 610}, false},
        {{-800, 10, 79, 610}, false},
        {{10, -16, 810, 610}, false},
        {{10, 961, 810, 1500}, false},
        {{10, 300, 810, 300}, false},   // top = bottom
        {{400, 10, 400, 610}, false},   // left = right
        {{400, 10, 300, 610}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RestoredPlacementUsable(c.normal, kDesktop), c.usable)
            << c.normal.left << "," << c.normal.top << "," << c.normal.right << "," << c.normal.bottom;
}

TEST(FrameTexts, TitleNamesTheWorkspaceAndTheDocumentWithoutALimit) {
    const std::string longName(900, 'n');
    struct Case {
        std::string proposed, workspace, title;
    } cases[] = {
        {"Orvex", "", "Orvex - No Workspace  []"},
        {"Orvex - main.c", "", "Orvex - No Workspace  [main.c]"},
        {"Orvex - main.c", "/w/sample.prw", "Orvex - sample.prw [main.c]"},
        {"Orvex - a-b.c", "/w/s.prw", "Orvex - s.prw [a-b.c]"},
        {"Orvex -", "", "Orvex - No Workspace  []"},
        {"Orvex - " + longName + ".c", "/w/" + longName + ".prw",
         "Orvex - " + longName + ".prw [" + longName + ".c]"},
    };
    for (const Case& c : cases) EXPECT_EQ(ComposeFrameTitle(c.proposed, c.workspace), c.title) << c.proposed;
}

TEST(FrameTexts, EncodingAndLineEndPanes) {
    struct Case {
        int kind;
        PaneText encoding, lineEnd;
    } cases[] = {
        {0, {"SJIS", "SJIS"}, {"CRLF", "CRLF"}},
        {1, {"EUC", "EUC"}, {"LF", "LF"}},
        {2, {"JIS", "JIS"}, {"CR", "CR"}},
        {3, {"UNIC", "UNIC"}, {"", "CR"}},
        {4, {"", "EUC"}, {"", "CR"}},        // an unknown kind: empty, as wide as "EUC" / "CR"
        {5, {"UTF8", "UTF8"}, {"", "CR"}},
        {-1, {"", "EUC"}, {"", "CR"}},       // no document
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodingPaneText(c.kind), c.encoding) << c.kind;
        EXPECT_EQ(LineEndPaneText(c.kind), c.lineEnd) << c.kind;
    }
}

TEST(FrameTexts, TagJumpTextSkipsSeparatorsUpToAColon) {
    const std::string longText = std::string(5200, 'x');
    struct Case {
        std::string text, shown;
    } cases[] = {
        {": error: bad", " error: bad"},            // the colon alone is skipped
        {"() ; = warning", "warning"},
        {"(12) warning", "12) warning"},   // a digit is no separator
        {"\t[\"'x\ty", "x y"},                      // tabs become blanks
        {"\x93\xfa\x96\x7b", "\x93\xfa\x96\x7b"},   // a Shift-JIS lead byte stops at once
        {"  / ", ""},
        {"", ""},
        {longText, std::string(5119, 'x')},
    };
    for (const Case& c : cases) EXPECT_EQ(TagJumpRest(c.text), c.shown) << c.text.substr(0, 20);
}

TEST(FrameTexts, FileNameOfALayeredLine) {
    q3v::ide::testing::RecordingHost host;
    PlainDocCore doc(host, host);
    ASSERT_TRUE(q3v::ide::testing::LoadTree(doc, "+@/w/inc.h|top\n  +|child\n    |grandchild\n|plain\n"));
    LINENODE* grandchild = q3v::ide::testing::FindLine(doc, "grandchild");
    LINENODE* plain = q3v::ide::testing::FindLine(doc, "plain");
    const LineFileContext layered{true, 0, ""};
    EXPECT_EQ(LineFileName(grandchild, layered), "/w/inc.h");
    EXPECT_EQ(LineFileName(plain, layered), "");                  // level 1, atom 0: the F1 prompt
    EXPECT_EQ(LineFileName(grandchild, {false, 0, ""}), "");      // not a layered document
    EXPECT_EQ(LineFileName(grandchild, {true, 3, ""}), "");       // a format word
    EXPECT_EQ(LineFileName(plain, {true, 0, "/w/gen.c"}), "/w/gen.c");
    EXPECT_EQ(LineFileName(nullptr, layered), "");
}

TEST(FrameBars, FourBarsWithTheirIdsTitlesStylesAndPlaces) {
    const auto bars = FrameBars();
    ASSERT_EQ(bars.size(), 4u);
    struct Row {
        unsigned id;
        std::string title;
        uint32_t style;
        std::string key;
        int floatDown;
    } want[] = {
        {128, "Standard", 0x50402831, "TollBar", -1},
        {129, "Build", 0x50402831, "TollBarOX", -1},
        {113, "Option", 0x40401431, "TollBarOPT", 60},
        {114, "Ex-tool", 0x40402831, "TollBarTOOL", 80},
    };
    for (size_t i = 0; i < bars.size(); ++i) {
        EXPECT_EQ(bars[i].id, want[i].id);
        EXPECT_EQ(bars[i].title, want[i].title);
        EXPECT_EQ(bars[i].style, want[i].style);
        EXPECT_EQ(bars[i].displayKey, want[i].key);
        EXPECT_EQ(bars[i].floatDown, want[i].floatDown);
    }
    EXPECT_TRUE(bars[0].style & kBarStyleVisible);
    EXPECT_FALSE(bars[2].style & kBarStyleVisible);
    EXPECT_TRUE(bars[2].style & kBarStyleAlignLeft);
}

TEST(FrameBars, DisplayFlagsDefaultToOneAndGoBack) {
    MemoryFrameProfile profile;
    DisplayFlags flags = ReadDisplayFlags(profile);
    EXPECT_EQ(flags.statusBar, 1);
    for (int v : flags.bars) EXPECT_EQ(v, 1);
    flags.statusBar = 0;
    flags.bars[1] = 0;
    WriteDisplayFlags(profile, flags);
    EXPECT_EQ(profile.writes, (std::vector<std::string>{"Display/StatusBar=0", "Display/TollBar=1",
                                                        "Display/TollBarOX=0", "Display/TollBarOPT=1",
                                                        "Display/TollBarTOOL=1"}));
    const DisplayFlags back = ReadDisplayFlags(profile);
    EXPECT_EQ(back.statusBar, 0);
    EXPECT_EQ(back.bars[1], 0);
}

TEST(FrameBars, BuildBarListLeavesOutDebugAndEditWithoutGaps) {
    MemoryFrameProfile profile;
    const std::vector<unsigned> standard = {57600, 0, 57601};
    const std::vector<unsigned> build = {33012, kIdDebug, 0, 32971, kIdEditButton, 32972};
    SaveToolBarButtons(profile, &standard, &build);
    EXPECT_EQ(profile.writes,
              (std::vector<std::string>{"ToolBar/StdBtn0=57600", "ToolBar/StdBtn1=0", "ToolBar/StdBtn2=57601",
                                        "ToolBar/StdBtnCnt=3", "ToolBar/BldBtn0=33012", "ToolBar/BldBtn1=0",
                                        "ToolBar/BldBtn2=32971", "ToolBar/BldBtn3=32972", "ToolBar/BldBtnCnt=4"}));
}

TEST(FrameBars, AtMostSixtyFourButtonsAreStoredAndNoBarNoList) {
    MemoryFrameProfile profile;
    std::vector<unsigned> many(70, 57600);
    SaveToolBarButtons(profile, &many, nullptr);
    EXPECT_EQ(profile.Value("ToolBar", "StdBtnCnt"), "64");
    EXPECT_EQ(profile.Value("ToolBar", "StdBtn63"), "57600");
    EXPECT_FALSE(profile.Value("ToolBar", "StdBtn64"));
    EXPECT_FALSE(profile.Value("ToolBar", "BldBtnCnt"));
}

TEST(FrameBars, AddedButtonGoesAtTheButtonUnderThePointUntilSixtyFour) {
    struct Case {
        int count, hit, slot;
    } cases[] = {{10, 3, 3}, {10, -1, -1}, {63, 0, 0}, {64, 5, -1}, {10, 10, -1}};
    for (const Case& c : cases) EXPECT_EQ(AddButtonSlot(c.count, c.hit), c.slot) << c.count << " " << c.hit;
}

} // namespace
} // namespace q3v::ide::app
