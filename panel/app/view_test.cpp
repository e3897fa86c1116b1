// The grid view driven through a recording window with synthetic events: geometry, hit
// test, selection and status texts, ROM texts, drawing, printing and the editing rules.
#include "panel/app/view.h"
#include "panel/app/view_fakes_for_tests.h"
#include "panel/model/dialog_script_for_tests.h"

#include "panel/app/frame_state.h"
#include "ui/core/keys.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace q3v::panel::app {
namespace {

using testing::Entry;
using testing::RecordingEnv;
using testing::RecordingHost;

// Each test drives a real CZtQ3VView over a real board; only the window and the document side are
// recording fakes. Events are passed in by calling the On... handlers directly, and the results
// are read back from the view, the board, `host` and `env`.
class ViewTest : public ::testing::Test {
  protected:
    // The string language is global to the process, so it is saved here and put back in TearDown;
    // otherwise a test that switches to Japanese would change the texts expected by the tests
    // after it. The fake window sends no events of its own, so the size has to be reported by hand
    // once the window is attached.
    void SetUp() override {
        previous_language_ = ui::GetStringLanguage();
        ui::SetStringLanguage(ui::StringLanguage::english);
        view.SetWindow(&host);
        view.OnInitialUpdate();
        view.OnSize(host.client.width(), host.client.height());
    }
    void TearDown() override { ui::SetStringLanguage(previous_language_); }

    // The client point at the centre of a cell (no scrolling).
    static ui::ViewPoint At(int x, int y) {
        // Cell (3, 5) has the rectangle 158,158-190,190, so its centre is (174, 174). The point is
        // in grid coordinates, which equal client coordinates only while both scroll positions are
        // 0.
        const ui::Rect r = GridGeometry(16, 40).CellRect(x, y);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // Places a copy of `entry` on the board.
    CPanelCell* Put(const CPanelCell& entry, int x, int y) {
        // The raw copy is handed to the board and nothing here deletes it. A failed placement is
        // only an EXPECT, because an ASSERT needs a function that returns void, so the pointer
        // comes back in either case. The view is not told about the panel, and the modified count
        // stays as it was.
        auto* c = new CPanelCell(entry);
        EXPECT_EQ(env.board.PlacePanel(x, y, c), 1) << x << "," << y;
        return c;
    }
    // The press carries the left button bit and the release does not, as in the window's mouse
    // messages. No move comes between them, so a Click cannot turn into a drag.
    void Click(ui::ViewPoint p, unsigned flags = 0) {
        view.OnLButtonDown(flags | ui::kMkLButton, p);
        view.OnLButtonUp(flags, p);
    }
    // Column numbers run -2, -1 and then 1 to 16, with no cells in column 0, so the process area,
    // the INPUT column and the OUTPUT column are counted separately.
    int PanelsOnBoard() const {
        return env.board.CountPanels(1, 1, 16, 40) + env.board.CountPanels(-1, 1, -1, 40) +
               env.board.CountPanels(-2, 1, -2, 40);
    }

    // Filled in SetUp and read only by TearDown.
    ui::StringLanguage previous_language_{};
    RecordingHost host;
    RecordingEnv env;
    // The view takes `env` by reference and is given a pointer to `host`, so it must be declared
    // after both: members are built in this order and destroyed in the reverse one.
    CZtQ3VView view{env};
    // Catalogue-like entries.
    std::unique_ptr<CPanelCell> gate = Entry("AND\tR", 100, "AND gate", "gate.html");
    // The text is a tag, a tab and then fields separated by commas. The number after it is the
    // palette item id, under which the board keeps use counts and limits.
    std::unique_ptr<CPanelCell> lamp = Entry("LAMP\tH,P1.0", 50, "Lamp", "lamp.html");
    // The last field is the number of bits, and the panel takes one row for each: placed at row 4
    // it covers rows 4 to 6. Its help file is a full web address instead of a page name, which the
    // help tests rely on.
    std::unique_ptr<CPanelCell> analog3 =
        Entry("ANI\tB,ANI0,3", 1, "Analog input", "http://example.org/ani");
};

// --- geometry ---------------------------------------------------------------------------

TEST(GridGeometryTest, CellAndRangeRectangles) {
    // The grid starts at 30, 30. INPUT and OUTPUT are 64 wide, a process column is 32 wide and a
    // row 32 high. Process column x therefore starts at 94 + 32 * (x - 1): column 16 at 574, and
    // OUTPUT after it at 606.
    const GridGeometry g(16, 40);
    struct Case {
        GridRange range;
        ui::Rect rect;
    } cases[] = {
        {{-1, 1, 0, 0}, {30, 30, 94, 62}},        // INPUT column, row 1
        {{1, 1, 0, 0}, {94, 30, 126, 62}},        // first process column
        {{16, 40, 0, 0}, {574, 1278, 606, 1310}}, // last process cell
        {{-2, 40, 0, 0}, {606, 1278, 670, 1310}}, // OUTPUT column, row 40
        {{0, 5, 0, 0}, {}},                       // x = 0: empty
        {{5, 0, 0, 0}, {}},                       // y = 0: empty
        {{3, 7, 1, 2}, {94, 62, 190, 254}},       // corners in any order
        {{-1, 5, -1, 7}, {30, 158, 94, 254}},
    };
    // A second corner of 0, 0 means a single cell, while a zero in the first corner gives an empty
    // rectangle. In {3, 7, 1, 2} the corners are sorted first: columns 1 to 3 and rows 2 to 7 give
    // 94 to 94 + 3 * 32 = 190 across and 62 to 30 + 7 * 32 = 254 down.
    for (const Case& c : cases)
        EXPECT_EQ(g.RangeRect(c.range), c.rect)
            << c.range.x1 << "," << c.range.y1 << "," << c.range.x2 << "," << c.range.y2;
    EXPECT_EQ(g.Outline(), (ui::Rect{30, 30, 670, 1310}));
    // The scroll size repeats the margin of 30 on the far sides: 670 + 30 = 700 and 1310 + 30 =
    // 1340.
    EXPECT_EQ(g.ScrollWidth(), 700);
    EXPECT_EQ(g.ScrollHeight(), 1340);
}

TEST(GridGeometryTest, HitTestMapsEveryPointToACell) {
    // The X values in the table's remarks are counted from the grid's left edge at 30. Point (300,
    // 1309) gives (300 - 94) / 32 = 6, so column 7. One pixel lower, (1310 - 30) / 32 + 1 would be
    // row 41, which is held at 40.
    const GridGeometry g(16, 40);
    struct Case {
        int x, y;
        GridCell cell;
    } cases[] = {
        {5, 100, {-1, 3}},                             // left of the grid: the INPUT column
        {93, 29, {-1, 1}},                             // above the grid: row 1
        {94, 61, {1, 1}},                              // X = 64 is the first process column
        {93 + 512, 61, {16, 1}},                       // X = 575: the last process column
        {94 + 512, 61, {-2, 1}},                       // X = 576: the OUTPUT column
        {690, 2000, {-2, 40}},                         // right of and below the grid
        {300, 1309, {7, 40}},    {300, 1310, {7, 40}}, // below the grid: row 40
    };
    for (const Case& c : cases)
        EXPECT_EQ(g.HitTest(c.x, c.y), c.cell) << c.x << "," << c.y;
}

TEST_F(ViewTest, HitTestAddsTheScrollPosition) {
    // Client y 10 plus the scroll position 300 is 310 in the grid, and (310 - 30) / 32 = 8 whole
    // rows above it make row 9. Without the scroll, y 10 lies above the grid and gives row 1.
    host.info[ui::kSbVert].pos = 300;
    EXPECT_EQ(view.HitTestCell({5, 10}), (GridCell{-1, 9}));
    host.info[ui::kSbVert].pos = 0;
    EXPECT_EQ(view.HitTestCell({5, 10}), (GridCell{-1, 1}));
}

// --- selection and status texts ---------------------------------------------------------

TEST_F(ViewTest, SelectionIsNormalisedAndShownInThePane) {
    struct Case {
        GridRange set;
        GridRange stored;
        GridSelection normalised;
        const char* pane;
    } cases[] = {
        {{-1, 5, 3, 7}, {-1, 5, -1, 7}, {-1, 5, -1, 7}, "  IN ,  5 "},
        {{2, 5, -2, 5}, {2, 5, 16, 5}, {2, 5, 16, 5}, "   2 ,  5 "},
        {{5, 9, -1, 2}, {5, 9, 1, 2}, {1, 2, 5, 9}, "   5 ,  9 "},
        {{-2, 3, 4, 1}, {-2, 3, -2, 1}, {-2, 1, -2, 3}, "  OUT,  3 "},
        {{12, 40, 0, 0}, {12, 40, 0, 0}, {12, 40, 12, 40}, "  12 , 40 "},
        {{-1, 7, 0, 0}, {-1, 7, 0, 0}, {-1, 7, -1, 7}, "  IN ,  7 "}, // no second corner yet
        {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, "  -- , -- "},
    };
    // The stored range keeps the first corner first and is held to that corner's kind of column: a
    // range begun in INPUT or OUTPUT stays there, and one begun in a process column stops at 1 or
    // 16. GetSelection sorts the corners. The pane shows the stored first corner, so {5, 9, -1, 2}
    // reads 5, 9 although the sorted range begins at 1, 2.
    for (const Case& c : cases) {
        view.SetSelection(c.set.x1, c.set.y1, c.set.x2, c.set.y2);
        EXPECT_EQ(view.StoredSelection(), c.stored) << c.pane;
        EXPECT_EQ(view.GetSelection(), c.normalised) << c.pane;
        EXPECT_EQ(env.panes[kPaneCell], c.pane);
    }
}

TEST_F(ViewTest, NoSelectionDrawsNoRedFrameAndKeepsTheLastRectangle) {
    view.SetSelection(3, 4, 3, 4);
    const ui::Rect r = view.SelectionRect();
    view.SetSelection(0, 0, 0, 0);
    // The rectangle of cell (3, 4) outlives the selection, so a non-empty SelectionRect does not
    // mean that something is selected.
    EXPECT_EQ(view.SelectionRect(), r);
    RecordingGridSurface s;
    view.OnDraw(s);
    // Red is used for the selection frame, so no line may carry that colour here. Other lines,
    // such as the outline, are still drawn.
    for (const std::string& l : s.lines())
        EXPECT_EQ(l.find("255,0,0"), std::string::npos) << l;
    // Columns 3 and 4 span 158 to 222, and rows 4 to 6 span 126 to 222, which gives the frame
    // looked for below.
    view.SetSelection(3, 4, 4, 6);
    s.clear();
    view.OnDraw(s);
    EXPECT_NE(std::find(s.lines().begin(), s.lines().end(), "frame 158,126-222,222 255,0,0"),
              s.lines().end());
}

TEST_F(ViewTest, ASelectionBelowTheWindowScrollsItIntoView) {
    view.SetSelection(2, 30, 2, 30); // bottom 990 below 600
    // Row 30 ends at 30 + 30 * 32 = 990. Scrolling down puts that bottom edge 50 units above the
    // lower edge of the 600 high window: 990 - 600 + 50 = 440.
    EXPECT_EQ(host.info[ui::kSbVert].pos, 990 - 600 + 50);
    view.SetSelection(2, 31, 2, 31); // bottom 1022 is on screen: no scroll
    // The window now shows 440 to 1040, so row 31, which ends at 1022, fits and the position must
    // stay.
    EXPECT_EQ(host.info[ui::kSbVert].pos, 440);
    view.SetSelection(2, 2, 2, 2); // top 62 above 440
    // Scrolling up leaves 50 units above the selection's top: 62 - 50 = 12.
    EXPECT_EQ(host.info[ui::kSbVert].pos, 12);
}

TEST_F(ViewTest, RomTextsOfTheEstimate) {
    struct Case {
        int estimate;
        const char* english;
        const char* japanese;
    } cases[] = {
        {0, " ROM Capacity :   0Kbyte", "  ROM予測：   0Kbyte"},
        {1, " ROM Capacity :   0Kbyte", "  ROM予測：   0Kbyte"},
        {50, " ROM Capacity :   1Kbyte", "  ROM予測：   1Kbyte"},
        {501, " ROM Capacity :   1Kbyte", "  ROM予測：   1Kbyte"},
        {600, " ROM Capacity :   2Kbyte", "  ROM予測：   2Kbyte"},
    };
    // The figure is not the estimate simply divided by 1000 or rounded: 1 still shows 0, 50
    // already shows 1, 501 still shows 1 and 600 shows 2. These pairs mark the steps that a change
    // to the calculation has to keep.
    for (const Case& c : cases) {
        EXPECT_EQ(RomPaneText(c.estimate, false), c.english) << c.estimate;
        EXPECT_EQ(RomPaneText(c.estimate, true), c.japanese) << c.estimate;
    }
    // The view shows the board's estimate: a panel whose item costs 600 bytes.
    gate->GetPart()->SetMemorySize(600);
    // Put copies the entry at this moment, so the memory size has to be set on `gate` before it.
    Put(*gate, 3, 3);
    // Put goes straight to the board, past the view, so the pane has to be brought up to date by
    // an explicit call.
    view.UpdateRomStatus();
    EXPECT_EQ(env.panes[kPaneRom], " ROM Capacity :   2Kbyte");
}

// --- drawing ----------------------------------------------------------------------------

bool Has(const RecordingGridSurface& s, const std::string& line) {
    // Compares whole recorded lines, so the coordinates, colour and width must all match exactly.
    return std::find(s.lines().begin(), s.lines().end(), line) != s.lines().end();
}

// rfind with position 0 can match only at the start of a line. The prefixes end in a space on
// purpose: "text " does not count "textin " lines.
size_t CountPrefix(const RecordingGridSurface& s, const std::string& prefix) {
    return static_cast<size_t>(
        std::count_if(s.lines().begin(), s.lines().end(),
                      [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

TEST_F(ViewTest, AnEmptyBoardIsTitlesEmptyRowsDotsAndTheOutline) {
    RecordingGridSurface s;
    view.OnDraw(s);
    EXPECT_TRUE(Has(s, "text 30,10 Input"));
    EXPECT_TRUE(Has(s, "text 606,10 Output"));
    EXPECT_TRUE(Has(s, "frame 30,30-670,1310 sys:17"));
    EXPECT_TRUE(Has(s, "frame 30,30-94,62 sys:17"));       // empty INPUT row 1
    EXPECT_TRUE(Has(s, "frame 606,1278-670,1310 sys:17")); // empty OUTPUT row 40
    // One frame for each of the 40 empty rows in INPUT and in OUTPUT, plus the outline: 81.
    EXPECT_EQ(CountPrefix(s, "frame "), 2u * 40 + 1);
    // The dot of cell (1, 1): a small cross at its lower-left corner.
    EXPECT_TRUE(Has(s, "line 93,62-95,62 sys:17 w1"));
    EXPECT_TRUE(Has(s, "line 94,61-94,63 sys:17 w1"));
    // Two strokes for each process cell, 1280 in all; INPUT and OUTPUT cells get no dots.
    EXPECT_EQ(CountPrefix(s, "line "), 2u * 16 * 40);
    EXPECT_EQ(CountPrefix(s, "image "), 0u);
    EXPECT_EQ(env.panes[kPaneRom], " ROM Capacity :   0Kbyte");
}

TEST_F(ViewTest, PanelsDrawTheirRowsAndSignalsShowWhileSimulating) {
    // The three panels cover the three kinds of column, and the input has several rows, so images
    // and signals can be checked for each row by itself.
    Put(*analog3, -1, 4);
    Put(*lamp, -2, 2);
    Put(*gate, 5, 7);
    RecordingGridSurface s;
    view.OnDraw(s);
    // The three-row input draws three images from its top row down; rows 5 and 6 have no
    // empty frame.
    EXPECT_EQ(CountPrefix(s, "image 30,126 "), 1u);
    EXPECT_EQ(CountPrefix(s, "image 30,158 "), 1u);
    EXPECT_EQ(CountPrefix(s, "image 30,190 "), 1u);
    EXPECT_FALSE(Has(s, "frame 30,158-94,190 sys:17"));
    EXPECT_EQ(CountPrefix(s, "image 606,62 "), 1u);
    // Cell (5, 7) starts at 94 + 4 * 32 = 222 across and 30 + 6 * 32 = 222 down.
    EXPECT_EQ(CountPrefix(s, "image 222,222 "), 1u);
    EXPECT_EQ(CountPrefix(s, "bitmap "), 0u);

    // Simulating: the input's second row is on, the lamp's left side off.
    env.simulating = true;
    // Connector rows count from 0 at the panel's top, so index 1 of the panel placed at row 4 is
    // grid row 5.
    env.board.GetCell(-1, 4)->SetConnector('R', 1, 1);
    s.clear();
    view.OnDraw(s);
    // A 32 x 16 bitmap centred in a 64 x 32 cell sits 16 in and 8 down: 30 + 16 = 46 and 126 + 8 =
    // 134.
    EXPECT_TRUE(Has(s, "bitmap 46,134 #317 32x16")); // row 4: off, centred on its cell
    EXPECT_TRUE(Has(s, "bitmap 46,166 #316 32x16")); // row 5: on
    EXPECT_TRUE(Has(s, "bitmap 46,198 #317 32x16")); // row 6: off
    EXPECT_TRUE(Has(s, "bitmap 622,70 #317 32x16")); // the lamp
    // Three input rows and one lamp: the process panel at (5, 7) gets no signal bitmap.
    EXPECT_EQ(CountPrefix(s, "bitmap "), 4u);
}

TEST_F(ViewTest, AnIncompletePanelShowsItsMarker) {
    // The text has a tag but no fields, which is what leaves this panel incomplete. The ASSERT
    // guards that precondition, as the marker would otherwise be absent for another reason.
    auto timer = Entry("TIM", 101, "Timer");
    ASSERT_TRUE(timer->IsIncomplete());
    Put(*timer, 2, 2);
    RecordingGridSurface s;
    view.OnDraw(s);
    // The 12 x 12 marker has (32 - 12) / 2 = 10 units of the cell on each side: 126 + 10 = 136 and
    // 62 + 10 = 72.
    EXPECT_TRUE(Has(s, "bitmap 136,72 #227 12x12")); // centred on the cell (126,62)-(158,94)
}

TEST_F(ViewTest, JumperRelationLinesAndTheScrollOrigin) {
    auto in = Entry("JPI\t1,R", 102, "Jumper in");
    auto out = Entry("JPO\t1,L", 103, "Jumper out");
    ASSERT_NE(in->GetPart(), nullptr);
    // The jumpers share the number 1 in their first field, and that ties them together: one input
    // to two outputs, so two lines are expected.
    Put(*in, 2, 3);
    Put(*out, 9, 12);
    Put(*out, 4, 20);
    view.SetSelection(2, 3, 2, 3);
    // The relation is worked out from the selected panel, so the selection has to be set first.
    view.ShowJumperRelation();
    ASSERT_EQ(view.JumperFrom().size(), 1u);
    ASSERT_EQ(view.JumperTo().size(), 2u);
    host.info[ui::kSbVert].pos = 300;
    RecordingGridSurface s;
    view.OnDraw(s);
    // Scrolling is done by moving the origin before anything is drawn. The lines below therefore
    // keep their grid coordinates: from the centre of (2, 3) at 142, 110 to the centre of (9, 12)
    // at 366, 398 and of (4, 20) at 206, 654.
    EXPECT_EQ(s.lines()[0], "origin 0,-300");
    EXPECT_TRUE(Has(s, "line 142,110-366,398 0,255,0 w3"));
    EXPECT_TRUE(Has(s, "line 142,110-206,654 0,255,0 w3"));
    // The next key takes the lines away.
    view.OnKeyDown(ui::kVkEscape, 1, 0);
    EXPECT_FALSE(view.JumperShown());
}

// --- printing ---------------------------------------------------------------------------

TEST_F(ViewTest, PrintingIsRefusedWhileBusy) {
    // The idle pass comes first, then the busy one. `info` is new in each pass, so the max_page of
    // 0 in the busy pass shows that a refusal leaves it untouched.
    for (bool busy : {false, true}) {
        env.busy = busy;
        ViewPrintInfo info;
        EXPECT_EQ(view.OnPreparePrinting(info), !busy);
        EXPECT_EQ(info.max_page, busy ? 0 : 2);
        for (unsigned id : {kCmdFilePrint, kCmdFilePrintPreview, kCmdFilePrintSetup}) {
            ui::CmdUI ui(id);
            // The view answers the update phase even when the command is disabled; only the
            // enabled flag tells the two cases apart.
            EXPECT_TRUE(view.OnCmdMsg(id, ui::CommandPhase::update, &ui));
            EXPECT_EQ(ui.state().enabled, !busy) << id;
            // The print commands themselves are the frame's.
            EXPECT_FALSE(view.OnCmdMsg(id, ui::CommandPhase::run, nullptr));
        }
        // OnPrepareDC and OnPrint each check for busy themselves, so a busy pass records nothing,
        // not even the mapping, although both are called after the refusal.
        RecordingGridSurface s;
        info.page_device = {0, 0, 780, 1100};
        view.OnPrepareDC(s, &info);
        info.current_page = 1;
        view.OnPrint(s, info);
        EXPECT_EQ(s.lines().empty(), busy);
    }
    env.busy = false;
    env.simulating = true; // a simulation makes the frame busy as well
    ViewPrintInfo info;
    EXPECT_FALSE(view.OnPreparePrinting(info));
}

TEST_F(ViewTest, PageOneHasTitleNumbersAndTheLowestRowOnThePaper) {
    // Three rows from 38 fill the grid down to row 40, the part nearest the paper's lower edge.
    Put(*analog3, -1, 38);
    // A selection is set so that its missing frame on paper means something.
    view.SetSelection(3, 3, 3, 3);
    ViewPrintInfo info;
    ASSERT_TRUE(view.OnPreparePrinting(info));
    // The calls follow the order of a print job. OnBeginPrinting sets the printing flag,
    // OnPrepareDC sets the mapping and draw_rect before OnPrint uses the surface, and
    // OnEndPrinting clears the flag so that the screen picture returns.
    view.OnBeginPrinting();
    info.page_device = {0, 0, 780, 1100};
    RecordingGridSurface s;
    view.OnPrepareDC(s, &info);
    info.current_page = 1;
    view.OnPrint(s, info);
    view.OnEndPrinting();
    EXPECT_FALSE(view.IsPrinting());

    // PrintWindow gives right 16 * 32 + 188 = 700 and bottom 40 * 32 + 150 = 1430, mapped onto the
    // device page set above.
    EXPECT_EQ(s.lines()[0], "mapping -70,-10-700,1430 to 0,0-780,1100");
    EXPECT_TRUE(Has(s, "text 0,0 design.loc"));
    // The title is drawn at the top, then the origin moves down by 100 so that the grid keeps its
    // screen coordinates beneath it.
    EXPECT_TRUE(Has(s, "origin 0,100"));
    EXPECT_TRUE(Has(s, "font MS GOTHIC 9"));
    EXPECT_TRUE(Has(s, "textin 10,30-94,62 f0x24 01")); // row numbers, left of the cells
    EXPECT_TRUE(Has(s, "textin 10,1278-94,1310 f0x24 40"));
    EXPECT_TRUE(Has(s, "textin 94,-6-126,26 f0x29 01")); // column numbers above the grid
    EXPECT_TRUE(Has(s, "textin 574,-6-606,26 f0x29 16"));
    // One number for each row and each process column; INPUT and OUTPUT have none.
    EXPECT_EQ(CountPrefix(s, "textin "), 40u + 16u);
    // No dots, outline, empty rows or selection on paper.
    EXPECT_EQ(CountPrefix(s, "line "), 0u);
    EXPECT_EQ(CountPrefix(s, "frame "), 0u);
    EXPECT_EQ(CountPrefix(s, "image 30,1214 "), 1u);
    // Row 40, drawn 100 lower, and the OUTPUT column lie inside the mapped window.
    EXPECT_GE(view.PrintWindow().bottom, 100 + GridGeometry(16, 40).CellRect(-1, 40).bottom);
    // With the shift, row 40 ends at 100 + 1310 = 1410, within 1430, and OUTPUT ends at 670,
    // within 700.
    EXPECT_GE(view.PrintWindow().right, GridGeometry(16, 40).CellRect(-2, 40).right);
}

TEST_F(ViewTest, PageTwoListsThePanelsWithTheirPlaces) {
    auto sw = Entry("DGIN\tH,P0.0", 2, "Switch");
    // The panels are placed out of order on purpose. The list comes from scanning the board, so
    // INPUT row 2 must precede row 40, and process entries go column by column: (1, 1) before (16,
    // 3).
    Put(*sw, -1, 40);
    Put(*lamp, -2, 1);
    Put(*gate, 16, 3);
    Put(*gate, 1, 1);
    Put(*analog3, -1, 2); // rows 2-4: listed once
    ViewPrintInfo info;
    view.OnPreparePrinting(info);
    view.OnBeginPrinting();
    info.page_device = {0, 0, 780, 1100};
    RecordingGridSurface s;
    view.OnPrepareDC(s, &info);
    info.current_page = 2;
    view.OnPrint(s, info);
    view.OnEndPrinting();

    const int h = RecordingGridSurface::HeightOf(12);
    // Keeps text and font lines in their recorded order, so the comparison also shows which font
    // was in use for each text.
    const std::vector<std::string> texts = [&] {
        std::vector<std::string> t;
        for (const std::string& l : s.lines())
            if (l.rfind("text ", 0) == 0 || l.rfind("font ", 0) == 0) t.push_back(l);
        return t;
    }();
    const std::string in2 = "text 90,62 (--,02): " + analog3->GetCaption();
    const std::string in40 = "text 90," + std::to_string(62 + h) + " (--,40): " + sw->GetCaption();
    // The first input entry shares the line of its heading at 62. Two entries and one blank line
    // follow from there, so the Output heading is at 62 + 3 * h.
    const std::string out = "text 30," + std::to_string(62 + 3 * h);
    const std::vector<std::string> expected = {
        "font MS GOTHIC 18",
        "text 30,30 Properties",
        "font MS GOTHIC 12",
        "text 30,62 Input",
        in2,
        in40,
        out + " Output",
        "text 90," + std::to_string(62 + 3 * h) + " (--,01): " + lamp->GetCaption(),
    };
    // Besides the expected lines there must be at least the process heading and its two entries.
    // The ASSERT keeps the indexing below inside the vector.
    ASSERT_GE(texts.size(), expected.size() + 3);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(texts[i], expected[i]) << i;
    // One output entry moves y to 62 + 4 * h, and the blank line after it puts the process heading
    // at 62 + 5 * h, again shared with the first entry.
    const int proc = 62 + 5 * h;
    EXPECT_EQ(texts[expected.size()], "text 30," + std::to_string(proc) + " Proc.");
    EXPECT_EQ(texts[expected.size() + 1],
              "text 90," + std::to_string(proc) + " (01,01): " + gate->GetCaption());
    EXPECT_EQ(texts[expected.size() + 2],
              "text 90," + std::to_string(proc + h) + " (16,03): " + gate->GetCaption());
}

TEST_F(ViewTest, ALongProcessListContinuesInASecondColumn) {
    // 160 panels are more lines than the page has room for in one column.
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 40; ++y)
            Put(*gate, x, y);
    RecordingGridSurface s;
    const ui::Rect page{-70, -10, 700, 1430};
    view.PrintPropertyList(s, page);
    const int h = RecordingGridSurface::HeightOf(12);
    // The Input heading leaves y at 62, since nothing is listed, and the blank line puts Output at
    // 62 + h. The process list then starts one line below that, at base + h.
    const int base = 62 + h; // the empty input and output lists: their headings only
    // The entry that passes the bottom is the last of the first column; the next one
    // starts the second column at the middle of the page, on the heading's line.
    int first_col = 0, second_col = 0;
    std::string first_of_second;
    for (const std::string& l : s.lines()) {
        if (l.rfind("text 90,", 0) == 0) ++first_col;
        // The second column starts at the middle of the page: (-70 + 700) / 2 = 315. Headings are
        // drawn at 30, so neither count includes them.
        if (l.rfind("text 315,", 0) == 0) {
            // The counter is tested before it is raised, so only the first entry of the column is
            // kept.
            if (!second_col++) first_of_second = l;
        }
    }
    // Every panel is listed exactly once: the change of column neither drops nor repeats an entry,
    // and it happens only once.
    EXPECT_EQ(first_col + second_col, 160);
    EXPECT_GT(second_col, 0);
    EXPECT_EQ(first_of_second.rfind("text 315," + std::to_string(base + h) + " (", 0), 0u)
        << first_of_second << " base " << base;
}

// --- editing ----------------------------------------------------------------------------

TEST_F(ViewTest, AClickSelectsAllRowsOfAPanel) {
    Put(*analog3, -1, 4);
    // The click hits the middle row, and the selection must still grow upwards to row 4 and
    // downwards to row 6.
    Click(At(-1, 5));
    EXPECT_EQ(view.StoredSelection(), (GridRange{-1, 4, -1, 6}));
    EXPECT_EQ(view.State(), kStateRest);
    EXPECT_FALSE(host.captured);
    // On an empty cell the selection is that cell.
    Click(At(7, 9));
    EXPECT_EQ(view.StoredSelection(), (GridRange{7, 9, 7, 9}));
    // Selecting alone must not mark the document as modified.
    EXPECT_EQ(env.modified, 0);
}

TEST_F(ViewTest, ShiftDragExtendsTheSelection) {
    Put(*gate, 3, 5);
    // The press lands on a panel, yet Shift makes the drag extend the selection from that cell.
    // Without Shift, the same press and move would drag the panel, as DraggingASelectedPanel
    // shows.
    view.OnLButtonDown(ui::kMkLButton | ui::kMkShift, At(3, 5));
    EXPECT_EQ(view.State(), kStatePressing);
    EXPECT_EQ(view.CursorIcon(), kCurShiftSelect);
    EXPECT_TRUE(host.captured);
    view.OnMouseMove(ui::kMkLButton | ui::kMkShift, At(6, 8));
    EXPECT_EQ(view.StoredSelection(), (GridRange{3, 5, 6, 8}));
    view.OnLButtonUp(ui::kMkShift, At(6, 8));
    // OnLButtonUp ends the press and gives the capture back, but keeps the range reached by the
    // last move.
    EXPECT_EQ(view.GetSelection(), (GridSelection{3, 5, 6, 8}));
    EXPECT_EQ(view.State(), kStateRest);
    EXPECT_FALSE(host.captured);
}

TEST_F(ViewTest, PlacingByPressAndWhileMovingUntilTheUseLimit) {
    // 100 is the palette id of `gate`, so this allows three such panels on the board.
    env.board.UseLimits()[100] = 3;
    env.palette = gate.get();
    view.OnLButtonDown(ui::kMkLButton, At(2, 2));
    EXPECT_EQ(view.State(), kStatePlacing);
    EXPECT_EQ(view.CursorIcon(), kCurPlace);
    ASSERT_NE(env.board.GetCell(2, 2), nullptr);
    EXPECT_EQ(env.palette, gate.get()) << "the item stays selected below its limit";
    // Moving with the button held places on every free cell passed, skipping taken ones.
    auto other = Entry("OR\tR", 104, "OR gate");
    Put(*other, 4, 2);
    // Trace: the press at (2, 2) was the first; x = 3 places the second, x = 4 is taken by the OR
    // gate, x = 5 places the third and reaches the limit. The palette selection is then cleared,
    // so 6 and 7 get nothing.
    for (int x : {3, 4, 5, 6, 7})
        view.OnMouseMove(ui::kMkLButton, At(x, 2));
    view.OnLButtonUp(0, At(7, 2));
    EXPECT_NE(env.board.GetCell(3, 2), nullptr);
    EXPECT_NE(env.board.GetCell(5, 2), nullptr);
    EXPECT_EQ(env.board.GetCell(6, 2), nullptr) << "the limit of 3 was reached";
    EXPECT_EQ(env.board.UseCounts().at(100), 3);
    EXPECT_EQ(env.palette, nullptr);
    EXPECT_EQ(env.palette_clears, 1);
    // One count for each panel placed by the view. The OR gate went in through Put and adds
    // nothing.
    EXPECT_EQ(env.modified, 3);
    // The mouse went on past the last panel placed: that panel's cell is no longer the
    // selection's corner.
    EXPECT_TRUE(view.StoredSelection().empty());
    EXPECT_EQ(view.State(), kStateRest);
    EXPECT_GE(env.refreshes, 1);
}

TEST_F(ViewTest, AnOutputPanelIsNotPlacedOnAnInputCell) {
    env.palette = lamp.get();
    Click(At(-1, 3));
    EXPECT_EQ(env.board.GetCell(-1, 3), nullptr);
    EXPECT_EQ(PanelsOnBoard(), 0);
    EXPECT_EQ(env.modified, 0);
    // A refused placement keeps the palette item, so the user can try the next cell without
    // selecting it again.
    EXPECT_EQ(env.palette, lamp.get());
    // In its own column it is placed.
    Click(At(-2, 3));
    EXPECT_NE(env.board.GetCell(-2, 3), nullptr);
    EXPECT_EQ(env.modified, 1);
}

TEST_F(ViewTest, APaletteDragPlacesOnePanel) {
    // The button went down in the palette bar; the mouse enters the grid with it held.
    env.palette = analog3.get();
    // The view never saw the press, so the held button together with a selected palette item has
    // to be enough to start this drag. It takes the capture here, so that the release also reaches
    // the view.
    view.OnMouseMove(ui::kMkLButton, At(-1, 8));
    EXPECT_EQ(view.State(), kStateDragPalette);
    EXPECT_TRUE(host.captured);
    view.OnMouseMove(ui::kMkLButton, At(-1, 9));
    EXPECT_TRUE(view.DragFrameShown());
    EXPECT_EQ(view.DragFrameRange(), (GridRange{-1, 9, -1, 11}))
        << "the frame has the panel's three rows";
    view.OnMouseMove(ui::kMkLButton, At(5, 12)); // no room for an input panel: the frame ends
    EXPECT_FALSE(view.DragFrameShown());
    view.OnMouseMove(ui::kMkLButton, At(-1, 10));
    view.OnMouseMove(ui::kMkLButton, At(-1, 12));
    EXPECT_EQ(view.DragFrameRange(), (GridRange{-1, 12, -1, 14}));
    view.OnLButtonUp(0, At(-1, 12));
    // Nothing is placed along the way: only the cell under the release counts, unlike a press
    // inside the grid, which places while moving.
    ASSERT_NE(env.board.GetCell(-1, 12), nullptr);
    EXPECT_EQ(env.board.GetPanelBottom(-1, 12).y, 14);
    // The three rows count as one panel.
    EXPECT_EQ(PanelsOnBoard(), 1);
    // A finished drag clears the palette item, although no use limit is set here.
    EXPECT_EQ(env.palette, nullptr);
    EXPECT_EQ(view.StoredSelection(), (GridRange{-1, 12, -1, 14}));
    EXPECT_FALSE(view.DragFrameShown());
    EXPECT_FALSE(host.captured);
    EXPECT_EQ(env.modified, 1);
}

TEST_F(ViewTest, DraggingASelectedPanel) {
    struct Case {
        const char* name;
        ui::ViewPoint release;
        GridCell panel_at; // where the panel is afterwards ({0, 0}: gone)
        int modified;
    } cases[] = {
        {"moved within the window", At(7, 9), {7, 9}, 1},
        {"dragged out of the window: deleted", {-40, 300}, {0, 0}, 1},
        {"released within 10 pixels of the press: unchanged",
         {At(3, 5).x + 6, At(3, 5).y - 6},
         {3, 5},
         0},
    };
    // Each case gets its own board, view and window, so the modified count starts at 0 and no drag
    // state is carried over.
    for (const Case& c : cases) {
        RecordingEnv env2;
        CZtQ3VView v(env2);
        RecordingHost h2;
        v.SetWindow(&h2);
        v.OnInitialUpdate();
        auto* cell = new CPanelCell(*gate);
        ASSERT_EQ(env2.board.PlacePanel(3, 5, cell), 1);
        v.OnLButtonDown(ui::kMkLButton, At(3, 5));
        // The first move goes well away from the press, so the drag is under way in all three
        // cases before the release point is tried. The third case therefore returns from a real
        // drag: (180, 168) is within 10 pixels of the press at (174, 174).
        v.OnMouseMove(ui::kMkLButton, At(5, 7));
        EXPECT_EQ(v.State(), kStateMoving) << c.name;
        EXPECT_EQ(v.CursorIcon(), kCurDrag) << c.name;
        v.OnMouseMove(ui::kMkLButton, c.release);
        v.OnLButtonUp(0, c.release);
        const int on_board = env2.board.CountPanels(1, 1, 16, 40);
        // Column 0 does not exist, so it can stand for a panel that is gone.
        if (c.panel_at.x == 0) {
            EXPECT_EQ(on_board, 0) << c.name;
        } else {
            EXPECT_EQ(on_board, 1) << c.name;
            EXPECT_NE(env2.board.GetCell(c.panel_at.x, c.panel_at.y), nullptr) << c.name;
        }
        EXPECT_EQ(env2.modified, c.modified) << c.name;
        EXPECT_EQ(v.State(), kStateRest) << c.name;
        EXPECT_FALSE(v.DragFrameShown()) << c.name;
        EXPECT_FALSE(h2.captured) << c.name;
    }
}

TEST_F(ViewTest, ASelectionOfSeveralCellsMovesByItsTopLeftCell) {
    Put(*gate, 3, 5);
    Put(*gate, 4, 6);
    view.SetSelection(3, 5, 4, 6);
    // Hover on the selection's left edge, then drag by it.
    const ui::Rect r = view.SelectionRect();
    // One unit inside the left edge and 20 below the top is (159, 178), within the border zone
    // beside row 5.
    const ui::ViewPoint edge{r.left + 1, r.top + 20};
    view.OnMouseMove(0, edge);
    EXPECT_EQ(view.State(), kStateBorder);
    EXPECT_EQ(view.CursorIcon(), kCurBorder);
    view.OnLButtonDown(ui::kMkLButton, edge);
    // A press on the border starts the move at once and shows the frame, without waiting for a
    // mouse move.
    EXPECT_EQ(view.State(), kStateMoving);
    EXPECT_TRUE(view.DragFrameShown());
    // Three columns and two rows on: the range 3, 5 to 4, 6 becomes 6, 7 to 7, 8, and both panels
    // keep their places within it.
    const ui::ViewPoint to{edge.x + 3 * 32, edge.y + 2 * 32};
    view.OnMouseMove(ui::kMkLButton, to);
    EXPECT_EQ(view.DragFrameRange(), (GridRange{6, 7, 7, 8}));
    view.OnLButtonUp(0, to);
    EXPECT_NE(env.board.GetCell(6, 7), nullptr);
    EXPECT_NE(env.board.GetCell(7, 8), nullptr);
    EXPECT_EQ(env.board.GetCell(3, 5), nullptr);
    // The selection goes along with the panels, so they can be moved again straight away.
    EXPECT_EQ(view.GetSelection(), (GridSelection{6, 7, 7, 8}));
}

TEST_F(ViewTest, ASimulationClickTogglesOnlyTheRowClicked) {
    Put(*analog3, -1, 4);
    Put(*gate, 3, 3);
    view.SetSelection(3, 3, 3, 3);
    env.simulating = true;
    // The pointer is kept through the clicks, because they only change connector values and leave
    // the cell itself on the board.
    CPanelCell* cell = env.board.GetCell(-1, 4);
    // Reads the right-hand connectors from the top row down, so the three values stand for grid
    // rows 4, 5 and 6.
    auto rows = [&] {
        return std::vector<int>{cell->GetConnector('R', 0), cell->GetConnector('R', 1),
                                cell->GetConnector('R', 2)};
    };
    Click(At(-1, 5));
    EXPECT_EQ(rows(), (std::vector<int>{0, 1, 0}));
    // A second click on the same row switches it off again, so the click toggles and does not
    // merely set.
    Click(At(-1, 5));
    EXPECT_EQ(rows(), (std::vector<int>{0, 0, 0}));
    Click(At(-1, 6));
    EXPECT_EQ(rows(), (std::vector<int>{0, 0, 1}));
    // No selection change, no capture, nothing placed or moved.
    EXPECT_EQ(view.StoredSelection(), (GridRange{3, 3, 3, 3}));
    EXPECT_FALSE(host.captured);
    EXPECT_EQ(env.modified, 0);
    // A process panel is not an input: nothing switches.
    Click(At(3, 3));
    EXPECT_EQ(env.board.GetCell(3, 3)->GetConnector('R', 0), 0);
}

TEST_F(ViewTest, ArrowKeysMoveTheSelectionByPanels) {
    Put(*analog3, -1, 10); // rows 10-12
    Put(*analog3, 16, 20); // a process column can hold it too: rows 20-22
    struct Case {
        const char* name;
        GridRange from;
        unsigned vk;
        unsigned mods;
        GridRange to;
    } cases[] = {
        {"Left at column 1: the INPUT column", {1, 3, 1, 3}, ui::kVkLeft, 0, {-1, 3, -1, 3}},
        {"Left at the OUTPUT column: column 16", {-2, 3, -2, 3}, ui::kVkLeft, 0, {16, 3, 16, 3}},
        {"Left at the INPUT column stays", {-1, 3, -1, 3}, ui::kVkLeft, 0, {-1, 3, -1, 3}},
        {"Ctrl+Left: the INPUT column", {9, 3, 9, 3}, ui::kVkLeft, ui::kModCtrl, {-1, 3, -1, 3}},
        {"Right at column 16: the OUTPUT column", {16, 3, 16, 3}, ui::kVkRight, 0, {-2, 3, -2, 3}},
        {"Right at the INPUT column: column 1", {-1, 3, -1, 3}, ui::kVkRight, 0, {1, 3, 1, 3}},
        {"Right into a panel selects all its rows",
         {15, 21, 15, 21},
         ui::kVkRight,
         0,
         {16, 20, 16, 22}},
        {"Ctrl+Down: row 40 in the current columns",
         {3, 5, 6, 8},
         ui::kVkDown,
         ui::kModCtrl,
         {3, 40, 6, 40}},
        {"Ctrl+Up: row 1", {3, 5, 6, 8}, ui::kVkUp, ui::kModCtrl, {3, 1, 6, 1}},
        {"Down passes over a panel's rows", {-1, 10, -1, 12}, ui::kVkDown, 0, {-1, 13, -1, 13}},
        {"Down onto a panel selects it", {-1, 9, -1, 9}, ui::kVkDown, 0, {-1, 10, -1, 12}},
        {"Up onto a panel's lowest row selects it",
         {-1, 13, -1, 13},
         ui::kVkUp,
         0,
         {-1, 10, -1, 12}},
        {"Up at row 1 stays", {4, 1, 4, 1}, ui::kVkUp, 0, {4, 1, 4, 1}},
        {"Down at row 40 stays", {4, 40, 4, 40}, ui::kVkDown, 0, {4, 40, 4, 40}},
    };
    // The columns follow each other as INPUT, 1 to 16, OUTPUT, that is -1, 1, ..., 16, -2, so a
    // step cannot be plain arithmetic on the column number. Where the target row belongs to a
    // panel, the selection widens to all of its rows: right from (15, 21) gives rows 20 to 22.
    // With Ctrl+Up or Ctrl+Down the columns stay and the rows shrink to one.
    for (const Case& c : cases) {
        view.SetSelection(c.from.x1, c.from.y1, c.from.x2, c.from.y2);
        view.OnKeyDown(c.vk, 1, c.mods);
        EXPECT_EQ(view.StoredSelection(), c.to) << c.name;
    }
    // No selection: the keys leave it empty.
    view.SetSelection(0, 0, 0, 0);
    view.OnKeyDown(ui::kVkRight, 1, 0);
    EXPECT_TRUE(view.StoredSelection().empty());
}

TEST_F(ViewTest, DeleteAsksOnceForPanelsWithSettings) {
    auto sw = Entry("DGIN\tH,P0.0,10", 2, "Switch");
    // These two checks hold up the test: the panel must be complete and have settings for the
    // question to be asked.
    ASSERT_FALSE(sw->IsIncomplete());
    ASSERT_TRUE(sw->HasProperties());
    Put(*sw, -1, 3);
    Put(*sw, -1, 4);
    // The third switch lies outside the selection and must survive the delete.
    Put(*sw, -1, 5);
    view.SetSelection(-1, 3, -1, 4);
    {
        ui::ScriptedPrompts prompts;
        // The script expects this one question and answers it with Cancel; done() then confirms
        // that it was really asked.
        prompts.Expect(59400, ui::kIdCancel);
        view.OnKeyDown(ui::kVkDelete, 1, 0);
        EXPECT_TRUE(prompts.done());
    }
    EXPECT_EQ(env.board.CountPanels(-1, 1, -1, 40), 3);
    EXPECT_EQ(env.modified, 0);
    {
        ui::ScriptedPrompts prompts;
        prompts.Expect(59400, ui::kIdOk);
        view.OnKeyDown(ui::kVkDelete, 1, 0);
        // Two panels with settings are selected, but the question comes once for the whole
        // selection.
        EXPECT_EQ(prompts.shown().size(), 1u);
    }
    EXPECT_EQ(env.board.CountPanels(-1, 1, -1, 40), 1);
    EXPECT_NE(env.board.GetCell(-1, 5), nullptr);
    // Deleting two panels is one change to the document, so the count rises by one only.
    EXPECT_EQ(env.modified, 1);
}

TEST_F(ViewTest, ADoubleClickEditsThePanelAndSelectsItsNewRows) {
    Put(*analog3, -1, 4);
    ScriptedDialogs dialogs;
    // Answers are used up in order, one for each dialog: 2 closes it with Cancel, 1 with OK and
    // the field texts given.
    dialogs.Answer(2); // Cancel: nothing changes
    view.OnLButtonDblClk(ui::kMkLButton, At(-1, 6));
    EXPECT_EQ(view.StoredSelection(), (GridRange{-1, 4, -1, 6}));
    EXPECT_EQ(env.modified, 0);
    dialogs.Answer(1, {"ANI", "B", "ANI0", "4"}); // four bits: four rows
    // Earlier events may have refreshed the palette bars already, so only the difference is
    // checked.
    const int refreshes = env.refreshes;
    view.OnLButtonDblClk(ui::kMkLButton, At(-1, 5));
    ASSERT_EQ(dialogs.requests.size(), 2u);
    // The bit count went from 3 to 4, so the panel grows to rows 4 to 7 and the selection has to
    // be taken again after the edit.
    EXPECT_EQ(view.StoredSelection(), (GridRange{-1, 4, -1, 7}));
    EXPECT_EQ(env.modified, 1);
    EXPECT_EQ(env.refreshes, refreshes + 1);
    // While simulating a double click edits nothing.
    env.simulating = true;
    view.OnLButtonDblClk(ui::kMkLButton, At(-1, 5));
    EXPECT_EQ(dialogs.requests.size(), 2u);
}

TEST_F(ViewTest, InvalidatingAPanelTakesItsRowsAndTheJumperLines) {
    Put(*analog3, -1, 4);
    // Drops what the setup has logged, so that the exact comparison sees only the call under test.
    host.log.clear();
    // Row 5 is in the middle of the panel, but the whole panel is redrawn: from 30 + 3 * 32 = 126
    // to 30 + 6 * 32 = 222.
    view.InvalidatePanel(-1, 5);
    EXPECT_EQ(host.log, std::vector<std::string>{"invalidate 30,126-94,222"});
    auto in = Entry("JPI\t1,R", 102, "Jumper in");
    auto out = Entry("JPO\t1,L", 103, "Jumper out");
    Put(*in, 2, 3);
    Put(*out, 9, 12);
    view.SetSelection(2, 3, 2, 3);
    view.ShowJumperRelation();
    ASSERT_TRUE(view.JumperShown());
    host.log.clear();
    view.InvalidatePanel(-1, 4);
    // The jumper lines cross cells outside the panel's rectangle, so removing them needs the whole
    // window redrawn as well.
    EXPECT_EQ(host.log, (std::vector<std::string>{"invalidate 30,126-94,222", "invalidate all"}));
    EXPECT_FALSE(view.JumperShown());
    // A document change takes them away too.
    view.ShowJumperRelation();
    view.OnUpdate(nullptr, 0, nullptr);
    EXPECT_FALSE(view.JumperShown());
    host.log.clear();
    // 0, 0 names no cell and stands for the whole window.
    view.InvalidatePanel(0, 0);
    EXPECT_EQ(host.log, std::vector<std::string>{"invalidate all"});
}

TEST_F(ViewTest, WhileABuildRunsTheMouseAndDeleteOnlySelect) {
    Put(*gate, 3, 5);
    env.busy = true; // a build: the frame is busy, the document not simulating
    env.palette = lamp.get();
    // The lamp would be allowed in this column, so only the busy state can keep it from being
    // placed.
    Click(At(-2, 4));
    EXPECT_EQ(env.board.GetCell(-2, 4), nullptr) << "nothing placed";
    EXPECT_EQ(view.StoredSelection(), (GridRange{-2, 4, -2, 4}));
    env.palette = nullptr;
    view.OnLButtonDown(ui::kMkLButton, At(3, 5));
    view.OnMouseMove(ui::kMkLButton, At(8, 9));
    EXPECT_FALSE(view.DragFrameShown());
    view.OnLButtonUp(0, {-40, 300}); // released outside: not deleted either
    EXPECT_NE(env.board.GetCell(3, 5), nullptr);
    view.OnKeyDown(ui::kVkDelete, 1, 0);
    EXPECT_NE(env.board.GetCell(3, 5), nullptr);
    ScriptedDialogs dialogs;
    view.OnLButtonDblClk(ui::kMkLButton, At(3, 5));
    // An unwanted dialog would show up here as a request.
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_EQ(env.modified, 0);
    EXPECT_EQ(view.State(), kStateRest);
    // Keys that only move the selection still work.
    view.OnKeyDown(ui::kVkRight, 1, 0);
    // The press on (3, 5) had selected that cell even while busy, so Right leads to (4, 5).
    EXPECT_EQ(view.StoredSelection(), (GridRange{4, 5, 4, 5}));
}

TEST_F(ViewTest, EscapeClearsSelectionAndPalette) {
    env.palette = gate.get();
    view.SetSelection(4, 4, 4, 4);
    view.OnKeyDown(ui::kVkEscape, 1, 0);
    EXPECT_TRUE(view.StoredSelection().empty());
    EXPECT_EQ(env.palette, nullptr);
    EXPECT_EQ(view.State(), kStateRest);
    EXPECT_EQ(view.CursorIcon(), 0);
    // An empty selection writes dashes, so the pane does not go on showing the old cell.
    EXPECT_EQ(env.panes[kPaneCell], "  -- , -- ");
}

TEST_F(ViewTest, HelpCommandsAreEnabledOnlyWhenThePageExists) {
    Put(*gate, 3, 3);                             // gate.html
    Put(*analog3, -1, 5);                         // an http: address
    auto nohelp = Entry("OR\tR", 104, "OR gate"); // no help file: its tag names the page
    Put(*nohelp, 4, 4);
    // The environment's FileExists looks in this set and not on the disk. Only this one page
    // exists, so the web address in the table must be accepted without a file check.
    env.files.insert("/opt/q3v/bin/help/gate.html");
    struct Case {
        const char* name;
        GridRange sel;
        bool enabled;
        const char* address;
    } cases[] = {
        {"a page in the help folder", {3, 3, 3, 3}, true, "file:///opt/q3v/bin/help/gate.html"},
        {"an http address", {-1, 6, -1, 6}, true, "http://example.org/ani"},
        {"a page that does not exist", {4, 4, 4, 4}, false, nullptr},
        {"an empty cell", {7, 7, 7, 7}, false, nullptr},
        {"no selection", {0, 0, 0, 0}, false, nullptr},
    };
    for (const Case& c : cases) {
        view.SetSelection(c.sel.x1, c.sel.y1, c.sel.x2, c.sel.y2);
        ui::CmdUI ui(kCmdHelpPanel);
        ASSERT_TRUE(view.OnCmdMsg(kCmdHelpPanel, ui::CommandPhase::update, &ui));
        EXPECT_EQ(ui.state().enabled, c.enabled) << c.name;
        env.help_pages.clear();
        // The command is run even where it is disabled, and it must then show nothing: the run
        // phase does not rely on the update phase having been asked.
        view.OnCmdMsg(kCmdHelpPanel, ui::CommandPhase::run, nullptr);
        if (c.address) {
            EXPECT_EQ(env.help_pages, std::vector<std::string>{c.address}) << c.name;
        } else {
            EXPECT_TRUE(env.help_pages.empty()) << c.name;
        }
    }
    // With no help file the tag becomes the page name: OR gives OR.html.
    EXPECT_EQ(view.HelpAddress(*nohelp), "file:///opt/q3v/bin/help/OR.html");

    // The palette item's help.
    struct PaletteCase {
        const CPanelCell* item;
        bool enabled;
    } palette_cases[] = {{nullptr, false}, {gate.get(), true}, {lamp.get(), false}};
    // Null means that no palette item is selected. The lamp does name a page, but that page is not
    // in the file set, so its command is off too.
    for (const PaletteCase& c : palette_cases) {
        env.palette = c.item;
        ui::CmdUI ui(kCmdHelpPaletteItem);
        ASSERT_TRUE(view.OnCmdMsg(kCmdHelpPaletteItem, ui::CommandPhase::update, &ui));
        EXPECT_EQ(ui.state().enabled, c.enabled);
    }
    env.palette = gate.get();
    env.help_pages.clear();
    view.OnCmdMsg(kCmdHelpPaletteItem, ui::CommandPhase::run, nullptr);
    EXPECT_EQ(env.help_pages, std::vector<std::string>{"file:///opt/q3v/bin/help/gate.html"});
}

TEST_F(ViewTest, AHelpNameWithFolderPartsIsNotAPageOfTheHelpFolder) {
    auto odd = Entry("AND\tR", 100, "AND gate", "../secret.html");
    // The joined path is entered as an existing file, so only the look of the name itself can make
    // HelpAvailable answer false.
    env.files.insert("/opt/q3v/bin/help/../secret.html");
    EXPECT_FALSE(view.HelpAvailable(*odd));
}

TEST_F(ViewTest, ContextMenusByStateAndLanguage) {
    struct Case {
        bool japanese;
        bool busy;
        std::vector<unsigned> items;
    } cases[] = {
        {false, false, {32785, 32799, 32797, 32798, 32781, 32801, 32783}},
        {true, false, {32785, 32799, 32797, 32798, 32781, 32801, 32783, 32826}},
        {false, true, {32823}},
        {true, true, {32823}},
    };
    // Japanese adds one last item to the normal menu, while a busy frame gets the same single item
    // in both languages. The last pass leaves the language on Japanese, and TearDown puts it back.
    for (const Case& c : cases) {
        ui::SetStringLanguage(c.japanese ? ui::StringLanguage::japanese
                                         : ui::StringLanguage::english);
        env.busy = c.busy;
        env.menus.clear();
        view.OnRButtonDown(ui::kMkRButton, At(5, 5));
        ASSERT_EQ(env.menus.size(), 1u);
        EXPECT_EQ(env.menus[0], c.items) << c.japanese << c.busy;
    }
    // The right click selected the cell under it.
    EXPECT_EQ(view.StoredSelection(), (GridRange{5, 5, 5, 5}));

    // The palette bars' popup exists in Japanese only.
    for (bool japanese : {false, true}) {
        // Here the language is passed as an argument, so the global setting plays no part.
        // ContextPopup answers null for a popup the menu does not have, and callers have to allow
        // for that.
        ui::Menu menu(nullptr);
        BuildContextMenu181(menu, japanese);
        const ui::Menu* palette = ContextPopup(menu, 2);
        EXPECT_EQ(palette != nullptr, japanese);
        if (palette) {
            EXPECT_EQ(palette->items().at(0).id, kCmdHelpPaletteItem);
        }
    }
}

TEST_F(ViewTest, ARightClickInsideTheSelectionKeepsIt) {
    view.SetSelection(3, 3, 6, 6);
    // Cell (4, 4) is within 3, 3 to 6, 6, so a menu command can act on the whole range. Cell (9,
    // 9) is outside, so the click selects that cell instead.
    view.OnRButtonDown(ui::kMkRButton, At(4, 4));
    EXPECT_EQ(view.StoredSelection(), (GridRange{3, 3, 6, 6}));
    view.OnRButtonDown(ui::kMkRButton, At(9, 9));
    EXPECT_EQ(view.StoredSelection(), (GridRange{9, 9, 9, 9}));
}

TEST_F(ViewTest, MouseMoveNamesThePanelUnderIt) {
    Put(*analog3, -1, 4);
    // Row 6 is the panel's lowest row, and the caption must be found from there too. Flags of 0
    // mean that no button is held, so this is plain hovering.
    view.OnMouseMove(0, At(-1, 6));
    EXPECT_EQ(env.panes[kPaneMessage], analog3->GetCaption());
    view.OnMouseMove(0, At(3, 3));
    // Leaving the panel has to write an empty text, or the last caption would stay in the pane.
    EXPECT_EQ(env.panes[kPaneMessage], "");
    env.palette = gate.get();
    view.OnMouseMove(0, At(3, 3));
    EXPECT_EQ(view.CursorIcon(), kCurPlace);
}

TEST_F(ViewTest, SimulationStartAndStopResetTheInteraction) {
    env.palette = gate.get();
    view.SetSelection(2, 2, 2, 2);
    // The press with a palette item selected places a panel, and no release follows: the
    // simulation starts while the button is still down, and OnSimulationStart has to end that
    // interaction itself.
    view.OnLButtonDown(ui::kMkLButton, At(5, 5));
    view.OnSimulationStart();
    EXPECT_EQ(env.palette, nullptr);
    EXPECT_TRUE(view.StoredSelection().empty());
    EXPECT_EQ(view.State(), kStateRest);
    EXPECT_EQ(view.CursorIcon(), 0);
    view.OnSimulationStop();
    EXPECT_EQ(view.State(), kStateRest);
}

TEST_F(ViewTest, ScrollingByBarsAndPageKeys) {
    // The range counts from 0 and includes its maximum, so it is one less than the scroll size:
    // 1340 - 1 and 700 - 1.
    EXPECT_EQ(host.info[ui::kSbVert].max, 1339);
    EXPECT_EQ(host.info[ui::kSbHorz].max, 699);
    view.OnVScroll(ui::kSbLineDown, 0);
    // One line is one grid row.
    EXPECT_EQ(host.info[ui::kSbVert].pos, 32);
    view.OnKeyDown(ui::kVkNext, 1, 0);
    EXPECT_EQ(host.info[ui::kSbVert].pos, 32 + 670);
    view.OnKeyDown(ui::kVkNext, 1, 0);
    // A page is 670, so 702 + 670 = 1372 would pass the end. The last position is the scroll
    // height less the window height, 740.
    EXPECT_EQ(host.info[ui::kSbVert].pos, 1340 - 600) << "clamped at the end";
    view.OnKeyDown(ui::kVkPrior, 1, 0);
    // Paging up counts from the clamped 740 and not from the 1372 asked for, which gives 70.
    EXPECT_EQ(host.info[ui::kSbVert].pos, 740 - 670);
    view.OnVScroll(ui::kSbTop, 0);
    EXPECT_EQ(host.info[ui::kSbVert].pos, 0);
    view.OnVScroll(ui::kSbThumbTrack, 200);
    // Dragging the thumb gives an absolute position, where the line and page steps are relative.
    EXPECT_EQ(host.info[ui::kSbVert].pos, 200);
}

} // namespace
} // namespace q3v::panel::app
