/*
 * Runs the pop-ups as real Qt widgets, first alone with a made-up caret spot and then inside a
 * view window. The first test compares each pop-up's frame with the caret and the screen's
 * available area. The second feeds characters and keys to the view and follows them through list,
 * insertion and hint, each step relying on the text and caret that the one before left behind.
 * Focus is checked along the way.
 */
#include "ide/document/testing/null_document_host.h"
#include "ide/view/testing/view_fixture.h"
#include "ide/view/windows/quillo_view_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>

#include "ui/core/keys.h"

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

// Replaces the fake environment's fonts with Qt's, so that the view window measures with real
// metrics.
struct QtFontsEnv : testing::FakeViewEnv {
    QtFontsEnv() : qtFonts(96) {}
    ScreenFonts& Fonts() override { return qtFonts; }
    QtScreenFonts qtFonts;
};

QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

TEST(CompletionWindows, PlacedAgainstTheAvailableScreen) {
    const QRect a = Available();
    struct Case {
        const char* name;
        QPoint caret;
        bool below;
        bool endsAtCaret;
    };
    // At the bottom edge about 4 pixels remain under the 16-pixel caret line, too few for the
    // list, so it goes above. At the right edge 30 pixels remain, less than the list's width, so
    // it ends at the caret.
    const Case cases[] = {
        {"below the caret line", a.topLeft() + QPoint(100, 100), true, false},
        {"above at the bottom of the screen", QPoint(a.left() + 100, a.bottom() - 20), false, false},
        {"ends at the caret at the right edge", QPoint(a.right() - 30, a.top() + 100), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCompletionListDlg list([&] { return CaretScreenSpot{c.caret, 16}; }, nullptr);
        ASSERT_TRUE(list.Open());
        list.SetItems({"delay_ms", "delay_us"});
        list.Select(0);
        // Open comes first because PlaceAtCaret does nothing for a hidden window.
        list.PlaceAtCaret();
        const QRect g = list.frameGeometry();
        // QRect's bottom() and right() are the last pixels inside, hence the + 1 when an edge is
        // compared with the caret.
        if (c.below) EXPECT_EQ(g.top(), c.caret.y() + 16);
        else EXPECT_EQ(g.bottom() + 1, c.caret.y());
        if (c.endsAtCaret) EXPECT_EQ(g.right() + 1, c.caret.x());
        else EXPECT_EQ(g.left(), c.caret.x());
        list.Close();

        CArgHintDlg hint([&] { return CaretScreenSpot{c.caret, 16}; }, nullptr);
        ASSERT_TRUE(hint.Open());
        hint.SetText("void init_port(int n, int mode)");
        hint.PlaceAtCaret();
        const QRect h = hint.frameGeometry();
        EXPECT_GE(h.width(), 150);
        if (c.below) EXPECT_EQ(h.top(), c.caret.y() + 16);
        else EXPECT_EQ(h.bottom() + 1, c.caret.y());
        // The hint need not end at the caret as the list does; it only has to stay on the screen.
        EXPECT_LE(h.right(), a.right()) << "inside the screen";
        hint.Close();
    }
}

// Typing in a real view window: the list after five letters, the hint after '(', and the
// keyboard stays with the editor throughout.
TEST(CompletionWindows, TypingOpensThePopupsAndTheEditorKeepsTheFocus) {
    QtFontsEnv env;
    NullDocumentHost docHost;
    CQuilloDoc doc(env.host, env.host, docHost);
    testing::LoadTree(doc, "|void init_port(int n) {\n|}\n|void init_port(int n, int mode) {\n"
                           "|}\n|int init_all(void) {\n|}\n|\n");
    auto* wnd = QuilloViewWindow::Create(std::make_unique<CQuilloView>(env), doc, env.qtFonts);
    ASSERT_NE(wnd, nullptr);
    wnd->resize(500, 300);
    wnd->show();
    wnd->activateWindow();
    wnd->setFocus();
    QApplication::processEvents();
    CQuilloView& v = wnd->View();
    // LineAt counts from 0 and the caret's line number from 1, so index 6 and number 7 are the
    // same empty last line. Pointer, number and column are set separately and must agree.
    doc.GetBuffer()->SetCaretLine(testing::LineAt(doc, 6), true);
    doc.GetBuffer()->SetCaretLineNumber(7);
    doc.GetBuffer()->SetCaretColumn(0);
    ViewCompletion& c = wnd->Completion();
    for (char ch : std::string("init_")) v.OnChar(uint8_t(ch), 1);
    QApplication::processEvents();
    ASSERT_TRUE(c.Controller().ListShown());
    EXPECT_TRUE(c.ListWindow().isVisible());
    // Three definitions match, but init_port is offered once though it has two prototypes, and
    // init_all sorts before it.
    ASSERT_EQ(c.ListWindow().List()->count(), 2);
    EXPECT_EQ(c.ListWindow().List()->item(0)->text(), "init_all");
    EXPECT_EQ(c.ListWindow().List()->item(1)->text(), "init_port");
    EXPECT_TRUE(c.ListWindow().windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_EQ(QApplication::focusWidget(), wnd) << "the editor keeps the focus";
    // Down goes to the second name (the view does not move); Enter completes with it.
    v.OnKeyDown(ui::kVkDown, 1, 0);
    EXPECT_EQ(c.ListWindow().List()->currentRow(), 1);
    EXPECT_EQ(doc.GetBuffer()->caretLineNumber, 7);
    // The list uses up the Enter: the typed "init_" becomes "init_port", and the caret stands at
    // column 9 on the same line.
    v.OnChar('\r', 1);
    EXPECT_FALSE(c.Controller().ListShown());
    std::string text;
    doc.GetLineString(testing::LineAt(doc, 6), 0, text);
    EXPECT_EQ(text, "init_port");
    EXPECT_EQ(doc.GetBuffer()->caretColumn, 9);
    v.OnChar('(', 1);
    QApplication::processEvents();
    ASSERT_TRUE(c.Controller().HintShown());
    EXPECT_TRUE(c.HintWindow().isVisible());
    EXPECT_EQ(c.HintWindow().Text(), "void init_port(int n)");
    EXPECT_TRUE(c.HintWindow().SpinEnabled());
    // The list is closed now, so Down reaches the hint and steps to the second prototype.
    v.OnKeyDown(ui::kVkDown, 1, 0);
    EXPECT_EQ(c.HintWindow().Text(), "void init_port(int n, int mode)");
    EXPECT_EQ(QApplication::focusWidget(), wnd);
    v.OnChar(')', 1);
    EXPECT_FALSE(c.Controller().HintShown());
    // The window goes before `doc` and `env`, which its view was built on, leave scope.
    delete wnd;
}

} // namespace
} // namespace q3v::ide
