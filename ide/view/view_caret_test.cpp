/*
 * Checks the caret code of the view and the document against a recording window, mostly by
 * comparing the exact log of window calls. The cell is 8 by 16 pixels, and the usual window shows
 * 30 rows of 80 columns. Text of a level 1 line begins at cell 2, which is why column 0 is
 * expected at pixel 16. TakeLog and TakeInvalidated empty what they return, so a test drains them
 * first when earlier calls would get into the comparison. Tests that need two views build a
 * ViewFixture of their own.
 */
#include "ide/view/scroll_fixture.h"
#include "ide/view/testing/view_fixture.h"

namespace q3v::ide {
namespace {

using CaretView = testing::ScrollFixture;

TEST_F(CaretView, CreatedCaretAboveAndBelowTheWindow) {
    struct Case {
        const char* name;
        int caret;
        const char* log;
    } cases[] = {
        {"one line above the window", 9, "caret-create 2x16\ncaret-show\ncaret-pos 0,-16\n"},
        {"top row", 10, "caret-create 2x16\ncaret-show\ncaret-pos 16,0\nime-spot 16,0  16\n"},
        {"last row", 39, "caret-create 2x16\ncaret-show\ncaret-pos 16,464\nime-spot 16,464  16\n"},
        {"one row below the last", 40, "caret-create 2x16\ncaret-show\ncaret-pos 0,-16\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lines(100);
        Top(10);
        Caret(c.caret);
        wnd.TakeLog();
        view.CreateInsertCaret(&doc);
        EXPECT_EQ(wnd.TakeLog(), c.log);
        EXPECT_EQ(B().caretShowCount, 1);
        EXPECT_EQ(B().caretX, 2);
        EXPECT_EQ(wnd.caretShow, 0);
    }
    EXPECT_EQ(view.GetCaretRow(&doc), -1);
    Caret(25);
    EXPECT_EQ(view.GetCaretRow(&doc), 15);
}

TEST_F(CaretView, OverwriteCaretIsACellWide) {
    Lines(3);
    Caret(2, 1);
    view.CreateOverwriteCaret(&doc);
    EXPECT_EQ(wnd.caretWidth, 8);
    EXPECT_EQ(wnd.caretHeight, 16);
    EXPECT_EQ(wnd.caretPos, (ui::ViewPoint{24, 16}));
}

// With no lines in the document, or no document at all, the function must return before it touches
// the window.
TEST_F(CaretView, NoCaretWithoutLines) {
    view.CreateInsertCaret(&doc);
    view.CreateInsertCaret(nullptr);
    EXPECT_EQ(wnd.TakeLog(), "");
    EXPECT_EQ(B().caretShowCount, 0);
}

// During a selection the window's caret is created but not shown, so the show count stays 0.
// Hiding uses up that count, and so a second HideCaretAll sends no further HideCaret and the
// window's own count stays at -1.
TEST_F(CaretView, CaretOfASelectionComesBackWhenItEnds) {
    Lines(10);
    B().SetSelectionMode(kSelLinesStartMoves);
    view.CreateInsertCaret(&doc);
    EXPECT_EQ(wnd.TakeLog(), "caret-create 2x16\n");
    EXPECT_EQ(B().caretShowCount, 0);
    B().SetSelectionMode(kSelNone);
    view.ShowEditCaret(&doc);
    EXPECT_EQ(wnd.caretShow, 0);
    view.HideCaretAll(&doc, false);
    EXPECT_EQ(wnd.caretShow, -1);
    EXPECT_EQ(B().caretShowCount, 0);
    view.HideCaretAll(&doc, false); // already hidden: nothing more
    EXPECT_EQ(wnd.caretShow, -1);
}

// The line store's own selections (select all, a word, a line range, a found text) hide
// the active view's caret once however often they run, and the end of the selection shows it
// once: the window's hide count never drifts.
TEST_F(CaretView, TheLineStoresSelectionsHideTheCaretAndTheirEndShowsItOnce) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to plain function pointers, so each case gets the
        // fixture passed in as an argument.
        void (*select)(CaretView&);
    } cases[] = {
        {"select all", [](CaretView& f) { f.doc.SelectAll(); }},
        {"word right", [](CaretView& f) { f.doc.WordRight(1); }},
        {"line range", [](CaretView& f) { f.doc.SelectLineRange(f.Nth(2), f.Nth(4), kSelLinesEndMoves); }},
        {"in line", [](CaretView& f) { f.doc.SelectInLine(nullptr, f.Nth(3), 0, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lines(10);
        Caret(3);
        view.CreateInsertCaret(&doc);
        ASSERT_EQ(wnd.caretShow, 0);
        ASSERT_EQ(B().caretShowCount, 1);
        // The second round starts from the state the first one left. A hide or show too many in
        // round one would show up here as a wrong count.
        for (int round = 0; round < 2; ++round) {
            c.select(*this);
            EXPECT_NE(B().selectionMode, kSelNone);
            EXPECT_EQ(wnd.caretShow, -1);
            EXPECT_EQ(B().caretShowCount, 0);
            c.select(*this);
            EXPECT_EQ(wnd.caretShow, -1);
            // The selection ends through the line store (as undo starts): the caret shows.
            doc.UpdateChangedLines();
            EXPECT_EQ(B().selectionMode, kSelNone);
            EXPECT_EQ(wnd.caretShow, 0);
            EXPECT_EQ(B().caretShowCount, 1);
        }
        view.HideCaretAll(&doc, false);
        EXPECT_EQ(wnd.caretShow, -1);
    }
}

// A run the line store relinks (the redo of dropped lines) is noted line by line from its
// first to its last line: each marked changed, with its top-level title (which decides the
// generated source a save rewrites), and the document modified; lines after it stay as they were.
TEST_F(CaretView, TheLineStoresChangedRunIsNotedLineByLine) {
    Load("+|a\n  |b\n  |c\n  |d\n|e\n");
    doc.MarkLinesChanged(Nth(2), Nth(3));
    // The "m" marks a changed line. Line a is outside the marked run but is the title above it, so
    // it is marked too, while d and e are not.
    EXPECT_EQ(ide::testing::DumpTree(doc), "+m|a\n  m|b\n  m|c\n  |d\n|e\n");
    EXPECT_TRUE(B().IsModified());
}

TEST_F(CaretView, ShowingAndHidingWithTheUnderline) {
    Lines(10);
    Caret(3);
    env.host.ints["UnderLine"] = 1;
    view.CreateInsertCaret(&doc);
    // The underline below row 2 is painted with the caret and goes when it hides.
    EXPECT_EQ(wnd.TakeInvalidated(), "0,48-640,49");
    view.HideCaretAll(&doc, true);
    EXPECT_EQ(wnd.TakeInvalidated(), "0,48-640,49");
    view.ShowEditCaret(&doc);
    wnd.TakeInvalidated();
    view.HideCaretAll(&doc, false);
    EXPECT_EQ(wnd.TakeInvalidated(), "");
    // No caret while a composition is under way.
    env.composing = true;
    wnd.TakeLog();
    view.ShowEditCaret(&doc);
    EXPECT_EQ(wnd.TakeLog(), "");
}

// Column 150 is cell 152. Centring it in 80 columns gives a left column of 152 - 40 = 112 and puts
// the caret at cell 40, pixel 320. Code 20 skips the scroll, so the caret stands at 152 * 8 =
// 1216. Code 30 scrolls but does not store the new x: the remembered 7 is only shifted, to 7 - 112
// = -105.
TEST_F(CaretView, UpdateReasons) {
    struct Case {
        int reason;
        int left, caretX;
        ui::ViewPoint pos;
    } cases[] = {
        {10, 112, 40, {320, 0}},   // scrolled: the caret in the middle, its x remembered
        {20, 0, 152, {1216, 0}},   // not scrolled
        {30, 112, -105, {320, 0}}, // scrolled, the remembered x only shifted with the text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        Load("|" + std::string(200, 'a') + "\n|b\n");
        view.m_nLeftColumn = B().leftColumn = 0;
        Caret(1, 150);
        B().caretX = 7;
        wnd.TakeLog();
        doc.UpdateCaretPos(c.reason);
        EXPECT_EQ(view.m_nLeftColumn, c.left);
        EXPECT_EQ(B().caretX, c.caretX);
        EXPECT_EQ(wnd.caretPos, c.pos);
        const std::string log = wnd.TakeLog();
        // The repaint is requested and carried out at once when the view has scrolled, and left
        // out entirely otherwise.
        EXPECT_EQ(log.find("invalidate all\nupdate-now\n") != std::string::npos, c.reason != 20)
            << log;
    }
}

TEST_F(CaretView, UpdateBringsALineBelowTheWindowIntoView) {
    Lines(600);
    Caret(500, 1);
    wnd.TakeLog();
    doc.UpdateCaretPos(10);
    EXPECT_EQ(TopState(), "top 485 L485");
    EXPECT_EQ(wnd.caretPos, (ui::ViewPoint{24, 240}));
    EXPECT_EQ(wnd.TakeLog(), "invalidate all\n"
                             "update-now\n"
                             "scroll-info v 0..599 page 30 pos 484\n"
                             "caret-pos 24,240\n"
                             "caret-show\n");
    // Without scrolling the caret stays above the window where it cannot be seen.
    Caret(3);
    doc.UpdateCaretPos(20);
    EXPECT_EQ(TopState(), "top 485 L485");
    EXPECT_EQ(wnd.caretPos, (ui::ViewPoint{16, -16}));
}

// The new left column is the caret's cell less half the 80 columns. Column 200 is cell 202, which
// gives 162, and column 78 is cell 80, just past the last visible cell 79, which gives 40. Column
// 0 would give 2 - 40, below zero, so the result is held at 0.
TEST_F(CaretView, CentringStopsAtZero) {
    struct Case {
        const char* name;
        int left, column;
        bool scrolled;
        int want;
    } cases[] = {
        {"inside", 0, 10, false, 0},
        {"left of the window, stops at 0", 10, 0, true, 0},
        {"left of the window", 300, 200, true, 162},
        {"right of the window", 0, 78, true, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load("|" + std::string(400, 'x') + "\n");
        view.m_nLeftColumn = B().leftColumn = c.left;
        Caret(1, c.column);
        EXPECT_EQ(view.EnsureCaretVisible(&doc), c.scrolled);
        EXPECT_EQ(view.m_nLeftColumn, c.want);
    }
}

TEST_F(CaretView, AWindowNotSizedYetKeepsItsScroll) {
    Lines(100);
    SetSize(0, 0);
    Caret(50, 2);
    EXPECT_FALSE(view.EnsureCaretVisible(&doc));
    doc.UpdateCaretPos(10);
    EXPECT_EQ(view.m_nLeftColumn, 0);
    EXPECT_EQ(TopState(), "top 1 L1");
    // Sized, the caret comes into view.
    SetSize(30, 80);
    EXPECT_TRUE(view.EnsureCaretVisible(&doc));
    EXPECT_EQ(TopState(), "top 35 L35");
}

// The remembered x moves against the scroll: 30 - 12 = 18, then back by 7 to 25 when the left
// column goes from 12 to 5.
TEST_F(CaretView, HorizontalScrollPosition) {
    Lines(3);
    B().caretX = 30;
    wnd.TakeLog();
    view.SetHScrollPos(&doc, 0); // unchanged: nothing happens
    EXPECT_EQ(wnd.TakeLog(), "");
    view.SetHScrollPos(&doc, 12);
    EXPECT_EQ(wnd.TakeLog(), "scroll-info h 0..5118 page 80 pos 12\n");
    EXPECT_EQ(B().leftColumn, 12);
    EXPECT_EQ(B().caretX, 18);
    view.SetHScrollPos(&doc, 5);
    EXPECT_EQ(B().caretX, 25);
    env.host.ints["HScroll"] = 0;
    view.SetHScrollPos(&doc, 9);
    // The log still held the entry for position 5, and it is the only one. With the scroll bar
    // setting off, column 9 is stored without a call to the window.
    EXPECT_EQ(wnd.TakeLog(), "scroll-info h 0..5118 page 80 pos 5\n");
    EXPECT_EQ(view.m_nLeftColumn, 9);
}

// A second view scrolls on its own: its left column must not reach the buffer, and its page down
// must leave the buffer's top line with the first view. At 240 pixels it has 15 rows, and a page
// moves 14, so one row stays in sight.
TEST_F(CaretView, SubViewKeepsItsOwnScroll) {
    testing::ViewFixture f;
    ASSERT_TRUE(f.Load(testing::NumberedLines(100)));
    CQuilloView* first = f.Open();
    CQuilloView* second = f.Open(640, 240);
    ASSERT_TRUE(first && second);
    f.doc.GetBuffer()->leftColumn = 0;
    second->SetHScrollPos(&f.doc, 7);
    EXPECT_EQ(second->m_nLeftColumn, 7);
    EXPECT_EQ(f.doc.GetBuffer()->leftColumn, 0);
    f.env.activeView = second;
    const int top = second->m_nTopLineNo;
    second->DoVScroll(ui::kSbPageDown, 0);
    EXPECT_EQ(second->m_nTopLineNo, top + 14);
    EXPECT_EQ(f.doc.GetBuffer()->topLine, first->m_pTopLine);
    EXPECT_EQ(f.doc.GetActiveDocView(), second);
    f.env.activeView = nullptr;
    EXPECT_EQ(f.doc.GetActiveDocView(), second); // the last view
}

TEST_F(CaretView, ColumnsAndNumbersOnTheView) {
    Load("|L1\n+|a\tb\n  |\tx\n|L4\n");
    env.host.ints["Tab"] = 8;
    env.host.ints["Indent"] = 2;
    Caret(2, 2);
    EXPECT_EQ(view.GetColumnX(&doc, 2), 10);
    EXPECT_EQ(view.GetLineIndentX(&doc, Nth(3)), 4);
    EXPECT_EQ(view.ColumnFromX(&doc, Nth(3), 7), 0);
    EXPECT_EQ(view.ColumnFromX(&doc, Nth(3), 9), 1);
    // The document's own widths count when asked for.
    B().tabWidth = 2;
    env.host.ints["TabSpcQLW"] = 1;
    // The document's tab width of 2 ends the tab at text cell 2, and the indentation still comes
    // from the setting, so x is 4.
    EXPECT_EQ(view.GetColumnX(&doc, 2), 4);
    Top(2);
    EXPECT_EQ(view.GetLineNumber(&doc, Nth(1)), 1);
    EXPECT_EQ(view.GetLineNumber(&doc, Nth(4)), 4);
}

TEST_F(CaretView, CompositionWindowFollowsTheCaret) {
    Lines(100);
    Top(10);
    Caret(12, 1);
    env.composing = true;
    wnd.TakeLog();
    doc.UpdateCaretPos(20);
    EXPECT_EQ(wnd.TakeLog(), "caret-pos 24,32\nime-spot 24,32  16\n");
    // The caret leaves the window: the composition goes back to its default place.
    Top(20);
    view.PlaceCompositionWindow(&doc);
    EXPECT_EQ(wnd.TakeLog(), "ime-spot 0,0  16\n");
    // The limits themselves are accepted: column 80 and row 30 give 640,480. One step beyond, or a
    // negative value, sends the window back to 0,0.
    struct Case {
        int x, row;
        const char* want;
    } cases[] = {
        {0, 0, "ime-spot 0,0  16\n"},  {80, 30, "ime-spot 640,480  16\n"},
        {81, 3, "ime-spot 0,0  16\n"}, {5, 31, "ime-spot 0,0  16\n"},
        {-1, 3, "ime-spot 0,0  16\n"}, {5, 3, "ime-spot 40,48  16\n"},
    };
    for (const auto& c : cases) {
        view.SetImeWindowPos(&doc, c.x, c.row);
        EXPECT_EQ(wnd.TakeLog(), c.want) << c.x << "," << c.row;
    }
    // A block of lines puts it at the block start's indentation.
    B().blockStartLine = Nth(25);
    B().SetSelectionMode(kSelLinesStartMoves);
    Caret(25, 1);
    view.PlaceCompositionWindow(&doc);
    EXPECT_EQ(wnd.TakeLog(), "ime-spot 16,80  16\n");
}

// Fonts go to the other views only, as the first one is passed as the view to skip. With cells of
// 10 by 20 the second window's 240 pixels hold 12 rows, while the first keeps its width of 8 and
// is not repainted.
TEST_F(CaretView, FontForTheOtherViews) {
    testing::ViewFixture f;
    ASSERT_TRUE(f.Load(testing::NumberedLines(10)));
    CQuilloView* first = f.Open();
    CQuilloView* second = f.Open(640, 240);
    ASSERT_TRUE(first && second);
    f.env.fonts.cell = [](std::string_view, int) { return testing::FakeCell{10, 20, 20}; };
    f.Window(*second).TakeInvalidated();
    f.Window(*first).TakeInvalidated();
    LogFont lf;
    lf.faceName = "IPAGothic";
    lf.height = -14;
    f.doc.ApplyFontToOtherViews(first, "IPAGothic", 140, lf);
    EXPECT_EQ(second->m_logFont.height, -14);
    EXPECT_EQ(second->m_nCharWidth, 10);
    EXPECT_EQ(second->m_nLineHeight, 20);
    EXPECT_EQ(second->m_nVisibleRows, 12);
    EXPECT_EQ(f.Window(*second).TakeInvalidated(), "all");
    EXPECT_EQ(f.Window(*first).TakeInvalidated(), "");
    EXPECT_EQ(first->m_nCharWidth, 8);
}

} // namespace
} // namespace q3v::ide
