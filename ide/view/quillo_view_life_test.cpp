/*
 * Runs the view's lifecycle against a fake environment and fake windows. Most tests load numbered
 * lines into a ViewFixture, open one or two panes and compare the view, the buffer and the fake's
 * counters with the expected values; a second Open on the same fixture gives a split pane. Line
 * numbers double as line texts, so a top line can be checked by what it says. Settings and fake
 * state that creation reads have to be in place before Open, and logs filled by opening are
 * emptied before the step under test.
 */
#include "ide/view/testing/view_fixture.h"

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

using testing::FindLine;
using testing::LineText;
using testing::NumberedLines;
using testing::ViewFixture;

TEST(QuilloViewLife, NewViewStartsFromTheDefaultFace) {
    testing::FakeViewEnv env;
    // Set before the view is built, because the constructor already takes its face from the
    // settings.
    env.host.strings["FaceName"] = "IPAGothic";
    CQuilloView view(env);
    EXPECT_EQ(view.m_logFont.faceName, "IPAGothic");
    EXPECT_EQ(view.m_logFont.pitchAndFamily, 0x31);
    EXPECT_EQ(view.m_logFont.height, -10);
    EXPECT_TRUE(view.m_bOutputFirstLine);
    EXPECT_TRUE(view.m_bPrintRangeFromSelection);
    EXPECT_EQ(view.GetDocPtr(), nullptr);
}

TEST(QuilloViewLife, MainViewTakesTheBufferAndAnUntitledTitle) {
    ViewFixture f;
    f.Load(NumberedLines(100));
    // OnCreate reads the number while opening, so it has to be set before Open.
    f.env.untitled = 7;
    CQuilloView* v = f.Open(640, 480); // 8 × 16 cells: 80 columns, 30 rows
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->IsSubView());
    EXPECT_EQ(f.doc.GetTitle(), "Untitled7");
    EXPECT_EQ(v->m_pTopLine, f.doc.GetBuffer()->topLine);
    EXPECT_EQ(v->m_nTopLineNo, 1);
    EXPECT_EQ(f.doc.GetBuffer()->rows, 30);
    EXPECT_EQ(f.doc.GetBuffer()->columns, 80);
}

// A second pane continues below the first when the document is long enough.
TEST(QuilloViewLife, SecondPaneTopLine) {
    struct Case {
        const char* name;
        int lines;
        int firstTop;   // line number the first pane shows at its top
        int firstHeight, secondHeight;
        const char* wantTop;
        int wantNumber;
    };
    // Cells are 16 pixels high, so 480 against 240 leaves 15 rows between the tops: 1 + 15 = 16
    // and 11 + 15 = 26. With 20 lines and a top at 11 only ten lines remain, so the second pane
    // falls back to 11. Equal heights give 0 rows and the same top.
    const Case cases[] = {
        {"short document: the first pane's top", 5, 1, 480, 240, "1", 1},
        {"long document: one pane height down", 100, 1, 480, 240, "16", 16},
        {"first pane scrolled", 100, 11, 480, 240, "26", 26},
        {"the end comes first", 20, 11, 480, 240, "11", 11},
        {"panes of one height: no rows between", 100, 1, 240, 240, "1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewFixture f;
        f.Load(NumberedLines(c.lines));
        CQuilloView* first = f.Open(640, c.firstHeight);
        ASSERT_NE(first, nullptr);
        LINENODE* top = FindLine(f.doc, std::to_string(c.firstTop));
        // The first pane is scrolled before the second opens, since the second takes its start
        // from it only at creation.
        first->SetTopLine(top, nullptr);
        ASSERT_EQ(first->m_nTopLineNo, c.firstTop);
        CQuilloView* second = f.Open(640, c.secondHeight);
        ASSERT_NE(second, nullptr);
        EXPECT_TRUE(second->IsSubView());
        EXPECT_EQ(LineText(f.doc, second->m_pTopLine), c.wantTop);
        EXPECT_EQ(second->m_nTopLineNo, c.wantNumber);
        EXPECT_EQ(second->m_nVisibleRows, c.secondHeight / 16);
        // Only the split pane asks the frame to update the scroll bars while it is created, so two
        // opens count one update.
        EXPECT_EQ(f.env.paneScrollUpdates, 1);
    }
}

TEST(QuilloViewLife, SubViewWithoutFirstPaneFails) {
    ViewFixture f;
    f.Load(NumberedLines(3));
    ASSERT_NE(f.Open(), nullptr);
    // With the first pane gone OnCreate returns -1 for the second view, which the fixture reports
    // as a null view.
    f.env.firstPane = nullptr;
    EXPECT_EQ(f.Open(), nullptr);
}

TEST(QuilloViewLife, CreationFontFromTheRecentRecord) {
    ViewFixture f;
    f.Load(NumberedLines(3));
    f.env.fonts.installed.insert("Stored Mono");
    // The stored face gets a cell 10 wide, so the character width shows that the font was really
    // built from the record and not just its name copied.
    f.env.fonts.cell = [](std::string_view face, int) {
        return face == "Stored Mono" ? testing::FakeCell{10, 20, 20} : testing::FakeCell{};
    };
    f.env.openingPath = "/Work/A.C";
    // The newest record belongs to another file and must be passed over; the second matches
    // although its path differs in case from the one being opened.
    f.env.recent = {{"/work/b.c", "IPAGothic", 90}, {"/work/a.c", "Stored Mono", 140}};
    CQuilloView* main = f.Open();
    EXPECT_EQ(main->m_strFontName, "Stored Mono");
    EXPECT_EQ(main->m_nFontSize, 140);
    EXPECT_EQ(main->m_nCharWidth, 10);
    // A split pane shows in the first pane's font, whatever the record says.
    main->m_strFontName = "IPAGothic";
    // The first pane's font now differs from the record, so the split pane can match only one of
    // them.
    main->m_nFontSize = 110;
    CQuilloView* sub = f.Open();
    EXPECT_EQ(sub->m_strFontName, "IPAGothic");
    EXPECT_EQ(sub->m_nFontSize, 110);

    ViewFixture g;
    g.Load(NumberedLines(3));
    g.env.openingPath = "/work/c.c";
    g.env.recent = {{"/work/a.c", "Stored Mono", 140}};
    CQuilloView probe(g.env);
    CQuilloView* own = g.Open();
    EXPECT_EQ(own->m_strFontName, "ＭＳ ゴシック") << "no record: the view's own (empty) face";
    EXPECT_EQ(own->m_nFontSize, 100);
}

TEST(QuilloViewLife, ScreenResolutionIsReadOnce) {
    // The resolution is static and may have been read by an earlier test in the same process;
    // without this reset the count could stay at 0.
    CQuilloView::ForgetScreenDpiForTest();
    ViewFixture f;
    f.Load(NumberedLines(3));
    f.Open();
    f.Open();
    EXPECT_EQ(f.env.dpiReads, 1);
    EXPECT_EQ(CQuilloView::s_nDpiX, 96);
}

TEST(QuilloViewLife, UpdateHints) {
    struct Case {
        const char* name;
        std::intptr_t hint;
        const char* line;
        bool sub;
        const char* want;
    };
    const Case cases[] = {
        {"0: the whole view", 0, "5", false, "all"},
        {"-1: from the line's row down", -1, "5", false, "0,64-640,480"},
        {"-2: from the row above down", -2, "5", false, "0,48-640,480"},
        {"-2 on the top line: from above the client area", -2, "1", false, "0,-16-640,480"},
        {"another value: the row alone", 7, "5", false, "0,64-640,80"},
        {"1 on the last whole row", 1, "30", false, "0,464-640,480"},
        {"a line below the visible rows", -1, "31", false, ""},
        {"a line above the top", -1, "1", true, ""},
        {"a sub-view counts from its own top", 3, "20", true, "0,64-640,80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewFixture f;
        f.Load(NumberedLines(100));
        CQuilloView* v = f.Open(640, 480);
        if (c.sub) {
            v = f.Open(640, 480);
            v->SetTopLine(FindLine(f.doc, "16"), nullptr);
        }
        // Drops what opening and scrolling marked for repaint, so that only the hint's band is
        // left to compare.
        f.Window(*v).TakeInvalidated();
        v->OnUpdate(nullptr, c.hint, FindLine(f.doc, c.line));
        EXPECT_EQ(f.Window(*v).TakeInvalidated(), c.want);
    }
}

TEST(QuilloViewLife, VisibleColumnsStopAt5119) {
    struct Case {
        int width;
        int want;
    };
    // Cells are 8 pixels wide and only whole ones count: 5119 × 8 + 7 pixels still make 5119
    // columns, and 7 pixels make none. At 5120 × 8 the limit takes one column away.
    const Case cases[] = {{6000 * 8, 5119}, {5120 * 8, 5119}, {5119 * 8 + 7, 5119},
                          {5118 * 8, 5118}, {7, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        ViewFixture f;
        f.Load(NumberedLines(3));
        CQuilloView* v = f.Open(c.width, 480);
        EXPECT_EQ(v->CountVisibleColumns(), c.want);
        EXPECT_EQ(v->m_nVisibleColumns, c.want);
        EXPECT_EQ(f.doc.GetBuffer()->columns, c.want);
    }
}

TEST(QuilloViewLife, SizeSetsTheHorizontalBar) {
    ViewFixture f;
    f.Load(NumberedLines(3));
    CQuilloView* v = f.Open(640, 480);
    auto& w = f.Window(*v);
    ui::ScrollInfo kept = w.GetScrollInfo(ui::kSbHorz);
    kept.pos = 12;
    w.SetScrollInfo(ui::kSbHorz, kept);
    v->OnSize(320, 160);
    // The range ends at 5118, one below the limit of 5119 columns; 320 / 8 gives a page of 40, and
    // the position 12 set above must survive.
    EXPECT_EQ(w.GetScrollInfo(ui::kSbHorz), (ui::ScrollInfo{0, 5118, 40, 12}));
    EXPECT_EQ(f.doc.GetBuffer()->rows, 10);

    ViewFixture g;
    g.env.host.ints["HScroll"] = 0;
    g.Load(NumberedLines(3));
    CQuilloView* h = g.Open(640, 480);
    // With HScroll at 0 the bar is left alone, so it still has its default state.
    EXPECT_EQ(g.Window(*h).GetScrollInfo(ui::kSbHorz), ui::ScrollInfo{});
}

// Closing a pane hands the document's caret to the first line the remaining pane shows.
TEST(QuilloViewLife, ClosingAPaneHandsTheCaretOver) {
    struct Case {
        const char* name;
        int lines;
        bool closeMain;
        const char* wantCaret;
        int wantNumber, wantColumn;
    };
    const Case cases[] = {
        {"the sub-view goes: the main view's top", 100, false, "1", 1, 0},
        {"the main view goes: the sub-view's top", 100, true, "16", 16, 0},
        {"both showed the same top: the caret stays", 5, false, "4", 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewFixture f;
        f.Load(NumberedLines(c.lines));
        CQuilloView* main = f.Open(640, 480);
        CQuilloView* sub = f.Open(640, 240);
        CQuilloBuffer* b = f.doc.GetBuffer();
        b->SetCaretLine(FindLine(f.doc, "4"), false);
        b->SetCaretLineNumber(4);
        b->SetCaretColumn(3);
        CQuilloView* gone = c.closeMain ? main : sub;
        // The remaining pane is made the active one before the close, because OnDestroy takes the
        // new caret line from the active view.
        f.env.activeView = c.closeMain ? sub : main;
        f.Close(gone);
        EXPECT_EQ(LineText(f.doc, b->caretLine), c.wantCaret);
        EXPECT_EQ(b->caretLineNumber, c.wantNumber);
        EXPECT_EQ(b->caretColumn, c.wantColumn);
        EXPECT_EQ(LineText(f.doc, b->topLine), c.closeMain ? "16" : "1");
    }
}

TEST(QuilloViewLife, FocusPostsTheFileCheckFromOtherWindowsOnly) {
    struct Case {
        const char* name;
        bool fromOwnWindow, closing, modified;
        int wantChecks;
        bool wantRepaint;
    };
    const Case cases[] = {
        {"from another window", false, false, false, 1, false},
        {"from the view's own window", true, false, false, 0, false},
        {"while the window closes", false, true, false, 0, false},
        {"a modified document is repainted at once", false, false, true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewFixture f;
        f.Load(NumberedLines(3));
        CQuilloView* v = f.Open();
        f.env.closing = c.closing;
        if (c.modified) f.doc.GetBuffer()->SetModified();
        auto& w = f.Window(*v);
        w.TakeLog();
        // A null previous window differs from the view's own, so it counts as focus from
        // elsewhere.
        v->OnSetFocusFrom(c.fromOwnWindow ? static_cast<const void*>(&w) : nullptr);
        EXPECT_EQ(f.env.fileChecks, c.wantChecks);
        EXPECT_EQ(w.updates, c.wantRepaint ? 1 : 0);
    }
}

TEST(QuilloViewLife, LosingFocusClosesPopupsUnlessTheyTakeIt) {
    ViewFixture f;
    f.Load(NumberedLines(3));
    CQuilloView* v = f.Open();
    // Only the address of this variable matters: it stands for a window that the fake counts as
    // the view's own.
    int popup = 0;
    f.env.ownWindows.insert(&popup);
    v->OnKillFocusTo(&popup);
    EXPECT_EQ(f.env.popupCloses, 0);
    // Focus that goes to no window at all closes the popups too.
    v->OnKillFocusTo(nullptr);
    EXPECT_EQ(f.env.popupCloses, 1);
}

TEST(QuilloViewLife, CompositionFlag) {
    ViewFixture f;
    f.Load(NumberedLines(3));
    CQuilloView* v = f.Open();
    v->OnImeStartComposition();
    EXPECT_TRUE(f.env.composing);
    v->OnImeEndComposition();
    EXPECT_FALSE(f.env.composing);
}

} // namespace
} // namespace q3v::ide

namespace q3v::ide {
namespace {

TEST(QuilloViewLife, DeactivatingAnotherKindOfViewHidesTheCaretOnce) {
    testing::ViewFixture f;
    f.Load(testing::NumberedLines(3));
    CQuilloView* v = f.Open();
    auto& w = f.Window(*v);
    w.TakeLog();
    // A plain base view makes the cast to CQuilloView fail, so the caret has to be hidden through
    // the window of the view under test, and only once.
    ui::View other;
    v->OnActivateView(false, nullptr, &other);
    EXPECT_EQ(w.TakeLog(), "caret-hide\n");
}

TEST(QuilloViewLife, DestructionForgetsTheView) {
    testing::FakeViewEnv env;
    {
        // The inner block ends the view's life before the count is checked, while the environment
        // it refers to outlives it.
        CQuilloView view(env);
        view.CreateEditorFonts("IPAGothic", 100);
        ASSERT_NE(view.m_pFont, nullptr);
    }
    EXPECT_EQ(env.forgotten, 1);
}

} // namespace
} // namespace q3v::ide
