// The frame state: busy states, build messages, the simulation clock on the dispatcher,
// the signal recording, closing, the ROM pane, the initial size and recent files.
#include "panel/app/frame_state.h"
#include "panel/app/zentro_fixture_for_tests.h"

#include "panel/app/zentro_strings.h"
#include "panel/model/panel_board.h"

#include <gtest/gtest.h>

namespace q3v::panel::app {
namespace {

using std::chrono::milliseconds;
using testing::StartedDesigner;
namespace fs = std::filesystem;

// A switch on the INPUT column and a lamp on the OUTPUT column.
constexpr const char* kDesign = "INPUT\r\nI_01:DGIN H,P0.0\r\nOUTPUT\r\nO_02:LAMP H,P2.0\r\n";

// Starts each test with the two-panel design already open, so the recent list holds one entry and
// the unmodified document raises no question.
struct FrameTest : ::testing::Test {
    StartedDesigner d;
    void SetUp() override {
        ASSERT_TRUE(d.started);
        ASSERT_TRUE(d.doc->OnOpenDocument(d.account.write("a.loc", kDesign)));
    }
    const CSignalTrace& trace() { return d.frame->GetOutputBar().Trace(); }
};

// The compiling flag is tested first and costs one prompt, whose answer does not matter. The
// simulation needs none: OnClose stops it through ToggleSimulation and returns true.
TEST_F(FrameTest, CloseIsRefusedDuringABuildButNotDuringASimulation) {
    d.frame->SetCompiling(true);
    d.prompts.Expect(kZsCompilingNoEnd, ui::kIdOk);
    EXPECT_FALSE(d.frame->OnClose());
    EXPECT_TRUE(d.prompts.done());
    d.frame->OnBuildDone(0);
    d.frame->ToggleSimulation();
    ASSERT_TRUE(d.frame->IsSimulationRunning());
    EXPECT_TRUE(d.frame->OnClose());
    EXPECT_FALSE(d.frame->IsSimulationRunning());
    EXPECT_FALSE(d.doc->IsSimulating());
}

// Cancel leaves the modified flag set, so the second close asks the same question again, and OK
// lets it pass.
TEST_F(FrameTest, CloseLetsTheDocumentAskAboutChanges) {
    d.doc->SetModifiedFlag(true);
    d.prompts.Expect(kZsNotSavedContinue, ui::kIdCancel).Expect(kZsNotSavedContinue, ui::kIdOk);
    EXPECT_FALSE(d.frame->OnClose());
    EXPECT_TRUE(d.frame->OnClose());
}

// 499 ms is one short of the first wait. The simulation is already busy with time 0 and its two
// lines laid out, but the stop kills both timers, so the next 2000 ms bring neither sample nor
// repaint.
TEST_F(FrameTest, ASecondToggleWithinTheFirstWaitTakesNoStep) {
    d.frame->ToggleSimulation();
    EXPECT_TRUE(d.frame->IsBusy());
    EXPECT_EQ(2, trace().GetLineCount());
    d.dispatcher.Advance(milliseconds(499));
    d.frame->ToggleSimulation();
    EXPECT_FALSE(d.frame->IsBusy());
    EXPECT_EQ(-1, d.frame->SimulationTime());
    d.dispatcher.Advance(milliseconds(2000));
    EXPECT_EQ(0, trace().GetFirstLineLength());
    EXPECT_EQ(0, d.window.view_refreshes);
}

TEST_F(FrameTest, TimersStepAndRepaintOnTheDispatchersClock) {
    d.dispatcher.Advance(milliseconds(1234)); // the clock does not start at zero
    d.frame->ToggleSimulation();
    EXPECT_FALSE(d.window.output_hidden);
    EXPECT_EQ(kTabSimulate, d.frame->GetOutputBar().TopWindow());
    struct Step {
        int advance_ms;
        int time, samples, repaints;
    } steps[] = {
        {499, 0, 0, 0},  // the first wait
        {1, 50, 1, 1},   // the first step and the first repaint at 500 ms
        {10, 51, 2, 1},  // a step 10 ms after the end of the one before
        {39, 54, 5, 1},
        {1, 55, 6, 2},   // the next repaint 50 ms after the first
        {100, 65, 16, 4},
    };
    // The advances add up to 499, 500, 510, 549, 550 and 650 ms after the start. At 549 the steps
    // of 520, 530 and 540 have run, so the time is 54 with 5 samples; the last 100 ms add ten
    // steps and the repaints at 600 and 650.
    for (const Step& s : steps) {
        d.dispatcher.Advance(milliseconds(s.advance_ms));
        EXPECT_EQ(s.time, d.frame->SimulationTime()) << s.advance_ms;
        EXPECT_EQ(s.samples, trace().GetFirstLineLength()) << s.advance_ms;
        EXPECT_EQ(s.repaints, d.window.view_refreshes) << s.advance_ms;
        EXPECT_EQ(s.repaints, d.window.trace_invalidations) << s.advance_ms;
    }
    d.frame->ToggleSimulation();
    d.dispatcher.Advance(milliseconds(500));
    EXPECT_EQ(16, trace().GetFirstLineLength()) << "the trace stays after the stop";
}

TEST_F(FrameTest, TraceLinesFollowTheInputAndOutputRows) {
    d.frame->FillSignalTrace();
    ASSERT_EQ(2, trace().GetLineCount());
    const CPanelCell* in = d.doc->GetCell(kInputColumn, 1);
    const CPanelCell* out = d.doc->GetCell(kOutputColumn, 2);
    EXPECT_EQ(in->GetPaletteName() + "\r\n" + in->GetPart()->GetLeftLabel(0), trace().GetLineName(0));
    EXPECT_EQ(out->GetPaletteName() + "\r\n" + out->GetPart()->GetLeftLabel(0), trace().GetLineName(1));
    EXPECT_EQ(0u, trace().GetLineName(0).find("Switch\r\n"));

    struct Sample {
        int in_right, out_left;
    } samples[] = {{1, 0}, {0, 1}, {1, 1}};
    // No simulation runs here: the connectors are set by hand and recorded directly. The patterns
    // of the two lines, 1 0 1 and 0 1 1, differ, so swapped lines or a wrong side would show.
    for (const Sample& s : samples) {
        d.doc->GetCell(kInputColumn, 1)->SetConnector('R', 0, s.in_right);
        d.doc->GetCell(kOutputColumn, 2)->SetConnector('L', 0, s.out_left);
        d.frame->RecordSignals();
    }
    EXPECT_EQ((std::vector<uint8_t>{1, 0, 1}), trace().GetSamples(0));
    EXPECT_EQ((std::vector<uint8_t>{0, 1, 1}), trace().GetSamples(1));
}

// Checks the offsets that ForEachSignalCell derives for rows below the top: rows 4, 5 and 6 must
// give offsets 0, 1 and 2, all answered by the one top cell.
TEST_F(FrameTest, MultiRowPanelsGiveOneLinePerRow) {
    // An analog compare panel of three rows on the INPUT column.
    CPanelBoard& board = *d.doc->GetPanelBoard();
    board.RemoveAll();
    CPanelCell* cell = new CPanelCell("ANI\tCW,ANI0,200,100,0,;level");
    const int rows = cell->GetRowSpan();
    ASSERT_EQ(3, rows);
    ASSERT_EQ(1, board.PlacePanel(kInputColumn, 4, cell));
    d.frame->FillSignalTrace();
    ASSERT_EQ(rows, trace().GetLineCount());
    for (int r = 0; r < rows; ++r) {
        const std::string row = cell->GetPart()->GetLeftLabel(r).empty() ? cell->GetPart()->GetRightLabel(r)
                                                                         : cell->GetPart()->GetLeftLabel(r);
        EXPECT_EQ(cell->GetPaletteName() + "\r\n" + row, trace().GetLineName(r)) << r;
        // Just the middle row carries 1, so a sample read from the wrong offset lands on a wrong
        // line.
        cell->SetConnector('R', r, r == 1);
    }
    d.frame->RecordSignals();
    for (int r = 0; r < rows; ++r) EXPECT_EQ(r == 1 ? 1 : 0, trace().GetSamples(r)[0]) << r;
}

// With no cells the clock must still run: the last step comes at 700 ms, and 700 / 10 gives 70.
TEST_F(FrameTest, AnEmptyBoardSimulatesWithoutLines) {
    d.doc->OnNewDocument();
    d.frame->ToggleSimulation();
    d.dispatcher.Advance(milliseconds(700));
    EXPECT_EQ(0, trace().GetLineCount());
    EXPECT_EQ(70, d.frame->SimulationTime());
    d.frame->ToggleSimulation();
}

TEST_F(FrameTest, BuildMessages) {
    d.frame->SetCompiling(true);
    d.frame->OnBuildText("pass 1\r\n");
    d.frame->OnBuildText("pass 1\r\npass 2\r\n");
    EXPECT_EQ("pass 1\r\npass 2\r\n", d.frame->GetOutputBar().BuildText());
    EXPECT_EQ(kTabBuild, d.frame->GetOutputBar().TopWindow());
    EXPECT_FALSE(d.window.output_hidden);
    struct Rom {
        int figure;
        const char* pane;
    } roms[] = {{0, " ROM Capacity :   0Kbyte"}, {20000, " ROM Capacity :  40Kbyte"}, {499, " ROM Capacity :   1Kbyte"}};
    // The figures work out as 0.9, 40.9 and 1.898 before the cut to 0, 40 and 1, padded to three
    // places. The document keeps the raw figure.
    for (const Rom& r : roms) {
        d.frame->OnBuildRomSize(r.figure);
        EXPECT_EQ(r.pane, d.window.panes[kZsRomPane]);
        EXPECT_EQ(r.figure, d.doc->m_nRomEstimate);
    }
    EXPECT_TRUE(d.frame->IsCompiling());
    d.frame->OnBuildDone(1);
    EXPECT_FALSE(d.frame->IsCompiling());
    EXPECT_EQ("  ROM予測：  40Kbyte", RomPaneText(20000, true));
}

// The default 16 columns and 40 rows ask for 16 * 32 + 433 = 945 by 45 * 32 = 1440. Width and
// height are cut separately, as 1280 x 1024 shows, and 944 x 1439 lies one pixel under both.
TEST(FrameSizes, InitialSizeIsLimitedByTheScreen) {
    struct Case {
        int w, h;
        FrameSize size;
    } cases[] = {{1920, 1600, {945, 1440}}, {1280, 1024, {945, 1024}}, {800, 600, {800, 600}}, {944, 1439, {944, 1439}}};
    for (const Case& c : cases) EXPECT_EQ(c.size, InitialFrameSize(c.w, c.h)) << c.w << "x" << c.h;
}

// One opened file means index 0 exists and index 1 does not. Each busy state, simulation and
// build, must disable even the existing entry.
TEST_F(FrameTest, RecentFilesAreDisabledWhileBusy) {
    ASSERT_EQ(1u, d.app.m_recent.Entries().size());
    EXPECT_TRUE(d.frame->CanOpenRecent(0));
    EXPECT_FALSE(d.frame->CanOpenRecent(1));
    d.frame->ToggleSimulation();
    EXPECT_FALSE(d.frame->CanOpenRecent(0));
    d.frame->ToggleSimulation();
    d.frame->SetCompiling(true);
    EXPECT_FALSE(d.frame->CanOpenRecent(0));
}

TEST_F(FrameTest, ARecentFileThatIsGoneLeavesTheList) {
    const std::string other = d.account.write("b.loc", kDesign);
    d.doc->OnOpenDocument(other);
    ASSERT_EQ(2u, d.app.m_recent.Entries().size());
    fs::remove(d.account / "a.loc");
    d.prompts.Expect(kZsCannotOpenFile, ui::kIdOk);
    // The newest file comes first, so a.loc is entry 1. Opening it fails with the expected prompt,
    // the entry goes and b.loc stays the current document.
    d.frame->OnOpenRecent(1);
    EXPECT_EQ((std::vector<std::string>{other}), d.app.m_recent.Entries());
    EXPECT_EQ(other, d.doc->GetPathName());
    d.frame->OnOpenRecent(0);
    EXPECT_EQ(other, d.doc->GetPathName());
    EXPECT_TRUE(d.prompts.done());
}

TEST_F(FrameTest, DroppedFilesOpenOnlyWhenNotBusy) {
    const std::string other = d.account.write("b.loc", "INPUT\r\nI_05:DGIN H,P0.1\r\n");
    d.frame->SetCompiling(true);
    d.frame->OnDropFiles({other});
    EXPECT_NE(other, d.doc->GetPathName());
    d.frame->SetCompiling(false);
    d.frame->OnDropFiles({other});
    EXPECT_EQ(other, d.doc->GetPathName());
    EXPECT_NE(nullptr, d.doc->GetCell(kInputColumn, 5));
}

TEST_F(FrameTest, ExitSavesTheRecentFilesAndSettings) {
    d.frame->OnExit();
    EXPECT_EQ(d.account.Relative(d.account / "a.loc"),
              d.account.Relative(platform::registry_get(platform::RootKey::current_user,
                                                        std::string(kDesignerKey) + "\\Recent File List", "File1")
                                     .value_or("")));
    EXPECT_EQ("Target1", platform::registry_get(platform::RootKey::current_user,
                                                std::string(kDesignerKey) + "\\Settings", "Target")
                             .value_or(""));
}

// The fixture has already created the frame, so the test just reads what creation left: pane texts
// as the window received them, title and tab labels as the state keeps them.
TEST_F(FrameTest, PanesAndTitleAtCreation) {
    EXPECT_EQ("  -- , -- ", d.window.panes[kZsGridPane]);
    EXPECT_EQ(" ROM Capacity : %3dKbyte", d.window.panes[kZsRomPane]);
    EXPECT_EQ("Zentro Lumo  [ Q3V0EVAL-ASM ] - a.loc", d.frame->Title());
    EXPECT_EQ((std::vector<std::string>{"Build", "Simulate"}), d.frame->GetOutputBar().TabLabels());
}

} // namespace
} // namespace q3v::panel::app
