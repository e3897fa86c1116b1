/*
 * Checks the editor fonts against the real font database, then a QuilloViewWindow on a loaded
 * document: its size, its paint and what happens when the keyboard focus moves. The tests build
 * their own QtFontsEnv, which keeps the fake host and its counters but hands out real screen
 * fonts. The window tests load a tree, pass a new view to Create and run processEvents after a
 * change, because Qt delivers much of the effect of showing and focusing through the event loop.
 */
#include "ide/document/testing/null_document_host.h"
#include "ide/view/testing/view_fixture.h"
#include "ide/view/windows/quillo_view_window.h"
#include "ui/testing/fonts.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

using testing::NumberedLines;

// The fake surroundings with the real font database.
struct QtFontsEnv : testing::FakeViewEnv {
    explicit QtFontsEnv(int dpi) : qtFonts(dpi) {}
    ScreenFonts& Fonts() override { return qtFonts; }
    QtScreenFonts qtFonts;
};

TEST(QtScreenFonts, IpaGothicCellIsHalfAFullWidthCharacterAt96Dpi) {
    if (!ui::testing::missing_japanese_fonts().isEmpty())
        GTEST_SKIP() << ui::testing::missing_japanese_fonts().toStdString();
    QtFontsEnv env(96);
    for (const char* face : {"IPAGothic", "ＭＳ ゴシック"}) {
        SCOPED_TRACE(face);
        for (int size : {90, 100, 110, 120}) {
            SCOPED_TRACE(size);
            CQuilloView view(env);
            view.CreateEditorFonts(face, size);
            ASSERT_NE(view.m_pFont, nullptr);
            EXPECT_EQ(view.m_strFontName, face);
            EXPECT_EQ(view.m_nFontSize, size);
            const ui::FontMetrics* m = view.m_pFont->Metrics();
            // A full-width character must fill exactly two cells: if "あ" is 12 pixels wide, the
            // cell has to be 6.
            EXPECT_EQ(2 * view.m_nCharWidth, m->TextWidth("あ"));
            EXPECT_EQ(view.m_nCharWidth, m->TextWidth("a"));
            EXPECT_GT(view.m_nLineHeight, 0);
        }
    }
}

TEST(QtScreenFonts, MissingFaceFallsBackToTheFixedFont) {
    QtFontsEnv env(96);
    CQuilloView view(env);
    view.CreateEditorFonts("No Such Face Mono", 100);
    // A face that is not found leaves no font object and an empty name, yet the cell size must
    // stay above zero, since row counts are divided by the line height.
    EXPECT_EQ(view.m_pFont, nullptr);
    EXPECT_EQ(view.m_strFontName, "");
    EXPECT_GT(view.m_nCharWidth, 0);
    EXPECT_GT(view.m_nLineHeight, 0);
}

TEST(QuilloViewWindow, ForwardsSizeAndPaintAndEndsTheViewWithTheWindow) {
    QtFontsEnv env(96);
    NullDocumentHost docHost;
    CQuilloDoc doc(env.host, env.host, docHost);
    testing::LoadTree(doc, NumberedLines(50));
    // Green sits in the middle byte, so the value means the same in RGB and BGR order.
    env.host.ints["BkColor"] = 0x00FF00; // green background
    auto* wnd = QuilloViewWindow::Create(std::make_unique<CQuilloView>(env), doc, env.qtFonts);
    ASSERT_NE(wnd, nullptr);
    ASSERT_EQ(doc.views().size(), 1u);
    CQuilloView& v = wnd->View();
    wnd->resize(400, 300);
    wnd->show();
    QApplication::processEvents();
    // Integer division drops a partly visible row: a viewport 290 high with lines of 16 has 18
    // rows.
    const int rows = wnd->viewport()->height() / v.m_nLineHeight;
    EXPECT_EQ(v.m_nVisibleRows, rows);
    EXPECT_EQ(doc.GetBuffer()->rows, rows);
    const QImage shot = wnd->viewport()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(0, 255, 0));
    // The window has no parent, so the test deletes it, while the document is still alive to drop
    // the view.
    delete wnd;
    EXPECT_TRUE(doc.views().empty());
}

} // namespace
} // namespace q3v::ide

namespace q3v::ide {
namespace {

TEST(QuilloViewWindow, FocusFromAnotherWidgetPostsTheFileCheck) {
    QtFontsEnv env(96);
    NullDocumentHost docHost;
    CQuilloDoc doc(env.host, env.host, docHost);
    testing::LoadTree(doc, testing::NumberedLines(5));
    // Declared after the document, so it is destroyed first and takes its child window along.
    QWidget top;
    auto* layout = new QVBoxLayout(&top);
    auto* edit = new QLineEdit(&top);
    auto* wnd = QuilloViewWindow::Create(std::make_unique<CQuilloView>(env), doc, env.qtFonts, &top);
    ASSERT_NE(wnd, nullptr);
    layout->addWidget(edit);
    layout->addWidget(wnd);
    top.show();
    top.activateWindow();
    QApplication::setActiveWindow(&top);
    edit->setFocus();
    QApplication::processEvents();
    wnd->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(env.fileChecks, 1);
    edit->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(env.popupCloses, 1) << "the focus went to an unrelated widget";
    // Focus back from a part of the view's own window posts no check.
    wnd->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(env.fileChecks, 2);
    // The line edit is a child of the viewport, so the focus stays within the view's window and
    // the count stays at 2.
    auto* part = new QLineEdit(wnd->viewport());
    part->setFocus();
    QApplication::processEvents();
    wnd->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(env.fileChecks, 2);
    EXPECT_EQ(wnd->FocusPartner(wnd->viewport()), static_cast<const ui::ViewHost*>(wnd));
    EXPECT_EQ(wnd->FocusPartner(edit), edit);
}

} // namespace
} // namespace q3v::ide
