/*
 * Drives vertical and horizontal scrolling of one view against a recording window, and checks the
 * top line, the caret and the exact window calls with their order. Cases set the top line and
 * caret directly, send a scroll request and read back the state; taking the log first drops the
 * calls made by the setup. The expected numbers rest on the fixture's geometry: a client area of
 * 640 by 480, rows 16 pixels high and cells 8 wide, so 30 rows and 80 columns, with column 0 of a
 * line drawn at cell 2 (x 16).
 */
#include "ide/view/scroll_fixture.h"

namespace q3v::ide {
namespace {

using Scroll = testing::ScrollFixture;

TEST_F(Scroll, PageDownKeepsTheCaretRowAndRepaintsTheView) {
    Lines(100);
    Caret(6);
    view.OnNextPage();
    EXPECT_EQ(TopState(), "top 30 L30");
    EXPECT_EQ(CaretState(), "caret 35 L35 col 0");
    EXPECT_EQ(wnd.TakeLog(), "caret-pos 16,80\n"
                             "caret-show\n"
                             "invalidate all\n"
                             "update-now\n"
                             "caret-pos 16,80\n"
                             "caret-show\n"
                             "scroll-info v 0..99 page 30 pos 29\n"
                             "ime-spot 16,80  16\n");
    // OnNextPage closes the popups and so does DoVScroll, which it calls.
    EXPECT_EQ(env.popupCloses, 2);
    // SetScrollTop copies the top line into the buffer unless the view is a sub view, so the two
    // must agree after a scroll.
    EXPECT_EQ(B().topLine, view.m_pTopLine);
}

TEST_F(Scroll, PageSizes) {
    struct Case {
        const char* name;
        int rows, half, top, code;
        const char* want;
    } cases[] = {
        {"down 30 rows", 30, 0, 1, ui::kSbPageDown, "top 30 L30"},
        {"down half a page", 30, 1, 1, ui::kSbPageDown, "top 15 L15"},
        {"down near the end stops at the last line", 30, 0, 90, ui::kSbPageDown, "top 100 L100"},
        {"up 30 rows", 30, 0, 50, ui::kSbPageUp, "top 21 L21"},
        {"up half a page", 30, 1, 50, ui::kSbPageUp, "top 36 L36"},
        {"up near the start stops at the first line", 30, 0, 10, ui::kSbPageUp, "top 1 L1"},
        {"one row pages by nothing", 1, 0, 10, ui::kSbPageDown, "top 10 L10"},
        {"no rows", 0, 0, 10, ui::kSbPageDown, "top 10 L10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lines(100);
        SetSize(c.rows, 80);
        env.host.ints["HalfScroll"] = c.half;
        Top(c.top);
        Caret(c.top);
        view.DoVScroll(c.code, 0);
        EXPECT_EQ(TopState(), c.want);
    }
}

// The caret's distance from the top is clamped to the window before the page is applied. From top
// 40 with the caret on 3, -37 becomes 0 and the caret lands on the new top, 69. From top 1 with
// the caret on 70, 69 becomes 29 and it lands on 30 + 29 = 59. With a selection or without
// ScrolCaret the view moves alone.
TEST_F(Scroll, CaretAndPaging) {
    struct Case {
        const char* name;
        int scrolCaret, top, caret, code;
        uint16_t selection;
        const char* wantCaret;
    } cases[] = {
        {"caret keeps its row", 1, 1, 6, ui::kSbPageDown, 0, "caret 35 L35 col 0"},
        {"caret stays without ScrolCaret", 0, 1, 6, ui::kSbPageDown, 0, "caret 6 L6 col 0"},
        {"a selection keeps the caret", 1, 1, 6, ui::kSbPageDown, 1, "caret 6 L6 col 0"},
        {"page up at the start takes the caret to the first line", 1, 1, 6, ui::kSbPageUp, 0,
         "caret 1 L1 col 0"},
        {"caret above the window comes to the top row", 1, 40, 3, ui::kSbPageDown, 0,
         "caret 69 L69 col 0"},
        {"caret below the window comes to the last row", 1, 1, 70, ui::kSbPageDown, 0,
         "caret 59 L59 col 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lines(100);
        env.host.ints["ScrolCaret"] = c.scrolCaret;
        Top(c.top);
        Caret(c.caret);
        B().SetSelectionMode(c.selection);
        view.DoVScroll(c.code, 0);
        EXPECT_EQ(CaretState(), c.wantCaret);
    }
}

// The column is worked out again on each new line from caretX, not carried over as a character
// index. Cells count from the window's edge, so cell 6 is column 6 - 2 = 4 in plain text.
TEST_F(Scroll, CaretColumnFollowsTheRememberedX) {
    Load("|L1\n|a\tb\n|abcdefgh\n|\x82\xa0\x82\xa0xyz\n");
    // Two rows make a page of one line.
    SetSize(2, 80);
    Caret(2, 2); // after the tab: cell 6
    B().caretX = 6;
    view.DoVScroll(ui::kSbPageDown, 0); // one line: the caret goes to line 3
    EXPECT_EQ(CaretState(), "caret 3 abcdefgh col 4");
    // The two double-byte characters take cells 2-3 and 4-5. Cell 5 must give byte column 2, the
    // start of the second character, and never a column between its two bytes.
    B().caretX = 5; // the right cell of the second double-byte character
    view.DoVScroll(ui::kSbPageDown, 0);
    EXPECT_EQ(CaretState(), "caret 4 \x82\xa0\x82\xa0xyz col 2");
}

TEST_F(Scroll, PageCommandsAreRecorded) {
    // Stands in for the document so that recording is on and the recorded keywords can be read
    // back.
    struct Recorder : CQuilloDoc {
        using CQuilloDoc::CQuilloDoc;
        bool IsKeyRecording() override { return true; }
        void RecordKeyOperation(int id) override { ids.push_back(id); }
        std::vector<int> ids;
    };
    Recorder rec(env.host, env.host, docHost);
    // The fixture's view is moved over to the recording document, because DoVScroll records on the
    // document its view belongs to.
    doc.RemoveView(&view);
    rec.AddView(&view);
    std::string f;
    for (int i = 1; i <= 100; ++i)
        f += "|L" + std::to_string(i) + "\n";
    ASSERT_TRUE(testing::LoadTree(rec, f));
    // The fixture's helpers work on its own document, so rows, caret and top line are set by hand
    // here.
    rec.GetBuffer()->rows = 30;
    rec.GetBuffer()->caretLine = rec.GetBuffer()->firstLine;
    rec.GetBuffer()->caretLineNumber = 1;
    view.m_pTopLine = rec.GetBuffer()->firstLine;
    view.m_nTopLineNo = 1;
    view.OnNextPage();
    view.OnPrevPage();
    // Recording depends on the top line having moved: the pages go 1 to 30, 30 to 1, and then by
    // 0.
    view.OnPrevPage(); // at the start: nothing moves, nothing is recorded
    EXPECT_EQ(rec.ids, (std::vector<int>{0xBA, 0xBB}));
    // The recorder is a local and dies before the fixture's view, so the view is taken off it
    // first.
    rec.RemoveView(&view);
}

// Up to the limit the bar's range is the line count less one. Longer documents use the fixed range
// 0..32767 with coarse positions: 16319 is 255 * 64 - 1 and 32703 is 511 * 64 - 1, so nearby top
// lines can share one position.
TEST_F(Scroll, VerticalBarOfLongDocuments) {
    struct Case {
        int lines, top;
        const char* want;
    } cases[] = {
        {40000, 20000, "scroll-info v 0..32767 page 30 pos 16319\n"},
        {100000, 1, "scroll-info v 0..32767 page 30 pos 0\n"},
        {100000, 100000, "scroll-info v 0..32767 page 30 pos 32703\n"},
        {2, 1, "scroll-info v 0..1 page 30 pos 0\n"},
    };
    for (const auto& c : cases) {
        Lines(c.lines);
        Top(c.top);
        wnd.TakeLog();
        view.UpdateVScrollBar();
        EXPECT_EQ(wnd.TakeLog(), c.want) << c.lines << " " << c.top;
    }
    // With the setting off, UpdateVScrollBar returns before it touches the window.
    env.host.ints["VScroll"] = 0;
    view.UpdateVScrollBar();
    EXPECT_EQ(wnd.TakeLog(), "");
}

// On a scaled bar a position can't name a line, so DoVScroll scrolls by the difference between the
// dragged position and m_nVScrollPos.
TEST_F(Scroll, ThumbOfALongDocumentTracksRelatively) {
    Lines(100000);
    Top(50000);
    // Sets m_nVScrollPos, which the drag below is measured from.
    view.UpdateVScrollBar();
    EXPECT_EQ(view.m_nVScrollPos, 16319);
    // 64 positions further scroll 64 rows; the bar stays on its multiple of 64.
    view.DoVScroll(ui::kSbThumbTrack, 16383);
    EXPECT_EQ(TopState(), "top 50064 L50064");
    EXPECT_EQ(view.m_nVScrollPos, 16319);
    // Dragged back to the very top: the first line is at the top, numbered 1.
    wnd.TakeLog();
    // The movement alone would be 16319 rows up, from 50064 to 33745. Position 0 is therefore
    // handled apart and sets the first line outright; without that the start of a long document
    // could not be reached in one drag.
    view.DoVScroll(ui::kSbThumbTrack, 0);
    EXPECT_EQ(TopState(), "top 1 L1");
    EXPECT_EQ(B().topLine, B().firstLine);
    EXPECT_EQ(wnd.GetScrollInfo(ui::kSbVert), (ui::ScrollInfo{0, 32767, 30, 0}));
    const std::string log = wnd.TakeLog();
    EXPECT_NE(log.find("scroll-info v 0..32767 page 30 pos 0\n"), std::string::npos) << log;
    // A thumb drag leaves movedTop at 0, so the page branch at the end of DoVScroll adds no calls
    // after this repaint.
    EXPECT_TRUE(log.ends_with("invalidate all\nupdate-now\n")) << log;
}

// Below the limit a position is a line number counted from 0. Position 40 from top 1 scrolls 40 +
// 1 - 1 = 40 rows down; position 9 from top 41 scrolls 9 + 1 - 41 = -31.
TEST_F(Scroll, ThumbOfAShortDocumentGoesToItsLine) {
    Lines(100);
    view.DoVScroll(ui::kSbThumbTrack, 40);
    EXPECT_EQ(TopState(), "top 41 L41");
    view.DoVScroll(ui::kSbThumbTrack, 9);
    EXPECT_EQ(TopState(), "top 10 L10");
    // These codes fall to the default branch: the position 70 is ignored and the view stays.
    for (int code : {ui::kSbThumbPosition, ui::kSbTop, ui::kSbBottom, ui::kSbEndScroll})
        view.DoVScroll(code, 70);
    EXPECT_EQ(TopState(), "top 10 L10");
}

// Only the sign of the delta counts, and the setting gives the number of one-row steps. A document
// is held still only if it fits the window and also starts at its first line; from top 5 a fitting
// one still goes up 3 rows to 2.
TEST_F(Scroll, WheelSteps) {
    struct Case {
        const char* name;
        int lines, wheel, top, delta;
        const char* want;
    } cases[] = {
        {"three rows down", 100, 3, 1, -120, "top 4 L4"},
        {"the size of the delta is not used", 100, 3, 1, -1, "top 4 L4"},
        {"five rows up", 100, 5, 20, 240, "top 15 L15"},
        {"at most 16 rows", 100, 40, 1, -120, "top 17 L17"},
        {"a document that fits does not move", 20, 3, 1, -120, "top 1 L1"},
        {"a fitting document shown from further down still moves", 20, 3, 5, 120, "top 2 L2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lines(c.lines);
        env.host.ints["Wheel"] = c.wheel;
        Top(c.top);
        Caret(c.top);
        EXPECT_TRUE(view.OnMouseWheel(0, c.delta, {}));
        EXPECT_EQ(TopState(), c.want);
    }
}

// A line step shifts the pixels already drawn and repaints just a band. Going down, the band
// starts at (30 - 1 - 1) * 16 = 448 and so covers the last two rows; going up it is the first row.
// The bar is updated before the caret, which is placed once by the follow step and once after the
// scroll.
TEST_F(Scroll, LineStepsScrollPixelsAndRepaintTheBand) {
    Lines(100);
    wnd.TakeLog();
    view.DoVScroll(ui::kSbLineDown, 0);
    EXPECT_EQ(TopState(), "top 2 L2");
    EXPECT_EQ(CaretState(), "caret 2 L2 col 0");
    EXPECT_EQ(wnd.TakeLog(), "scroll 0,-16 0,0-640,480\n"
                             "invalidate 0,448-640,480\n"
                             "update-now\n"
                             "scroll-info v 0..99 page 30 pos 1\n"
                             "ime-spot 0,0  16\n"
                             "caret-pos 16,0\n"
                             "caret-show\n"
                             "caret-pos 16,0\n"
                             "caret-show\n");
    view.DoVScroll(ui::kSbLineUp, 0);
    EXPECT_EQ(TopState(), "top 1 L1");
    const std::string log = wnd.TakeLog();
    EXPECT_TRUE(log.starts_with("scroll 0,16 0,0-640,480\n"
                                "invalidate 0,0-640,16\n"
                                "update-now\n"))
        << log;
    // At the start nothing is uncovered.
    wnd.TakeInvalidated();
    // Zero steps must skip the repaint: RedrawLines with a count of 0 would have an empty band and
    // repaint everything.
    view.DoVScroll(ui::kSbLineUp, 0);
    EXPECT_EQ(wnd.TakeInvalidated(), "");
    EXPECT_EQ(TopState(), "top 1 L1");
}

// Code 20 paints from the caret's row (row 4, y 64) down, 60 the first rows and 70 the last ones.
// An empty band, as for 60 with count 0, and a band as large as the window both end as a full
// repaint.
TEST_F(Scroll, RedrawBands) {
    Lines(100);
    Caret(5);
    struct Case {
        int code, count;
        const char* want;
    } cases[] = {
        {20, 0, "0,64-640,480"}, {40, 0, "0,0-640,16"}, {50, 0, "0,464-640,480"},
        {60, 3, "0,0-640,48"},   {60, 0, "all"},        {70, 2, "0,432-640,480"},
        {70, 99, "all"},         {0, 0, "all"},
    };
    for (const auto& c : cases) {
        view.RedrawLines(c.code, c.count);
        EXPECT_EQ(wnd.TakeInvalidated(), c.want) << c.code << " " << c.count;
    }
    wnd.TakeLog();
    // Rows from 5 down move by one, and the row at 5 + 1 = 6 is repainted, y 96 to 112; with -1 it
    // is row 4.
    view.ScrollFromRow(1, 5);
    EXPECT_EQ(wnd.TakeLog(), "scroll 0,16 0,80-640,480\ninvalidate 0,96-640,112\nupdate-now\n");
    view.ScrollFromRow(-1, 5);
    EXPECT_EQ(wnd.TakeLog(), "scroll 0,-16 0,80-640,480\ninvalidate 0,64-640,80\nupdate-now\n");
}

// Line steps move 4 columns and have no upper limit, so 5118 goes on to 5122. Pages move 80 - 1 =
// 79 columns and stop at 5118, and the right edge is 5118 - 79 = 5039. View and buffer hold the
// left column separately and must stay equal.
TEST_F(Scroll, HorizontalRequests) {
    struct Case {
        const char* name;
        int left, code, pos, want;
    } cases[] = {
        {"line right", 0, ui::kSbLineDown, 0, 4},
        {"line right past 5118", 5118, ui::kSbLineDown, 0, 5122},
        {"line left", 10, ui::kSbLineUp, 0, 6},
        {"line left stops at 0", 2, ui::kSbLineUp, 0, 0},
        {"page right", 100, ui::kSbPageDown, 0, 179},
        {"page right stops at 5118", 5100, ui::kSbPageDown, 0, 5118},
        {"page left", 100, ui::kSbPageUp, 0, 21},
        {"thumb", 100, ui::kSbThumbTrack, 300, 300},
        {"left edge", 100, ui::kSbTop, 0, 0},
        {"right edge shows the last page", 0, ui::kSbBottom, 0, 5039},
        {"end scroll changes nothing", 100, ui::kSbEndScroll, 0, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lines(10);
        view.m_nLeftColumn = c.left;
        B().leftColumn = c.left;
        view.DoHScroll(c.code, c.pos);
        EXPECT_EQ(view.m_nLeftColumn, c.want);
        EXPECT_EQ(B().leftColumn, c.want);
    }
}

// Going right by 4 columns uncovers 32 pixels, from 640 - 32 = 608. Going left by 2 uncovers 16,
// but the strip is one column wider: (2 + 1) * 8 = 24.
TEST_F(Scroll, ColumnStepsRepaintTheUncoveredStrip) {
    Lines(10);
    view.m_nLeftColumn = B().leftColumn = 5118;
    wnd.TakeLog();
    view.DoHScroll(ui::kSbLineDown, 0);
    std::string log = wnd.TakeLog();
    EXPECT_EQ(log.substr(0, log.find("update-now")), "scroll -32,0 0,0-640,480\n"
                                                     "scroll-info h 0..5118 page 80 pos 5122\n"
                                                     "invalidate 608,0-640,480\n");
    view.m_nLeftColumn = B().leftColumn = 2;
    view.DoHScroll(ui::kSbLineUp, 0);
    log = wnd.TakeLog();
    EXPECT_EQ(log.substr(0, log.find("update-now")), "scroll 16,0 0,0-640,480\n"
                                                     "scroll-info h 0..5118 page 80 pos 0\n"
                                                     "invalidate 0,0-24,480\n");
    wnd.TakeInvalidated();
    view.DoHScroll(ui::kSbLineUp, 0); // already at 0
    EXPECT_EQ(wnd.TakeInvalidated(), "");
    view.DoHScroll(ui::kSbPageDown, 0);
    EXPECT_EQ(wnd.TakeInvalidated(), "all");
}

TEST_F(Scroll, ScrollToLine) {
    struct Case {
        const char* name;
        int line;
        uint32_t mode;
        bool recentre;
        int result;
        const char* top;
        const char* caret;
    } cases[] = {
        {"a shown line leaves the view", 60, 1, false, 0, "top 50 L50", "caret 60 L60 col 0"},
        {"the last row is shown", 79, 0, false, 0, "top 50 L50", "caret 3 L3 col 0"},
        {"far below: half a window below the top", 150, 1, false, 1, "top 135 L135",
         "caret 150 L150 col 0"},
        {"one row below the window", 80, 1, false, 1, "top 65 L65", "caret 80 L80 col 0"},
        {"near the start: the first line at the top", 10, 1, false, 1, "top 1 L1",
         "caret 10 L10 col 0"},
        {"above the window", 30, 1, false, 1, "top 15 L15", "caret 30 L30 col 0"},
        {"re-centring a shown line", 60, 1, true, 1, "top 45 L45", "caret 60 L60 col 0"},
        {"mode 0 leaves the caret", 150, 0, false, 1, "top 135 L135", "caret 3 L3 col 0"},
        {"the top bit of the mode is ignored", 150, 0x80000000u, false, 1, "top 135 L135",
         "caret 3 L3 col 0"},
        {"the top bit with mode 1", 150, 0x80000001u, false, 1, "top 135 L135",
         "caret 150 L150 col 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lines(200);
        Top(50);
        Caret(3);
        wnd.TakeLog();
        EXPECT_EQ(doc.ScrollToLine(Nth(c.line), c.mode, c.recentre, 0, true), c.result);
        EXPECT_EQ(TopState(), c.top);
        EXPECT_EQ(CaretState(), c.caret);
        // The caller repaints.
        EXPECT_EQ(wnd.TakeLog(), "");
    }
}

TEST_F(Scroll, ScrollToLineWithOneArgumentMakesTheCaretLine) {
    Lines(200);
    EXPECT_EQ(doc.ScrollToLine(Nth(150)), 1);
    EXPECT_EQ(TopState(), "top 135 L135");
    EXPECT_EQ(CaretState(), "caret 150 L150 col 0");
}

TEST_F(Scroll, ShowLineRepaintsWhenTheViewMoved) {
    Lines(200);
    wnd.TakeLog();
    doc.ShowLine(Nth(20));
    EXPECT_EQ(TopState(), "top 1 L1");
    EXPECT_EQ(CaretState(), "caret 20 L20 col 0");
    EXPECT_EQ(wnd.TakeInvalidated(), "");
    doc.ShowLine(Nth(120));
    EXPECT_EQ(TopState(), "top 105 L105");
    EXPECT_EQ(CaretState(), "caret 120 L120 col 0");
    EXPECT_EQ(wnd.TakeInvalidated(), "all");
    EXPECT_EQ(wnd.GetScrollInfo(ui::kSbVert), (ui::ScrollInfo{0, 199, 30, 104}));
    EXPECT_EQ(wnd.caretPos, (ui::ViewPoint{16, 15 * 16}));
}

TEST_F(Scroll, ClosedLayersAreSkipped) {
    Load("|a\n-|b\n  |b1\n  |b2\n|c\n|d\n|e\n");
    SetSize(2, 80);
    view.DoVScroll(ui::kSbPageDown, 0);
    EXPECT_EQ(TopState(), "top 2 b");
    view.DoVScroll(ui::kSbPageDown, 0);
    EXPECT_EQ(TopState(), "top 3 c");
    view.DoVScroll(ui::kSbThumbTrack, 4);
    EXPECT_EQ(TopState(), "top 5 e");
}

} // namespace
} // namespace q3v::ide

namespace q3v::ide {
namespace {

// With no lines the top line is null, and each request must get through without following it.
TEST_F(Scroll, ADocumentWithoutLinesNeverMoves) {
    for (int code = 0; code <= 8; ++code) {
        view.DoVScroll(code, 5);
        view.DoHScroll(code, 5);
    }
    view.OnMouseWheel(0, -120, {});
    view.OnNextPage();
    EXPECT_EQ(view.m_pTopLine, nullptr);
    EXPECT_EQ(view.ScrollLines(&doc, CQuilloView::kScrollDown, 3, 0), 0);
    EXPECT_EQ(view.GetBottomLine(nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(doc.ScrollToLine(nullptr, 1, false, 0, true), 0);
}

TEST_F(Scroll, BottomLineOfTheWindow) {
    Lines(100);
    // Starting cut at -1 shows that the call really writes the 0.
    int lines = 0, cut = -1;
    EXPECT_EQ(Text(view.GetBottomLine(Nth(10), &lines, &cut)), "L39");
    EXPECT_EQ(lines, 30);
    EXPECT_EQ(cut, 0);
    EXPECT_EQ(Text(view.GetBottomLine(Nth(90), &lines, &cut)), "L100");
    EXPECT_EQ(lines, 11);
}

} // namespace
} // namespace q3v::ide
