// The view's rows painted by Qt in the real window with IPAGothic: selection, marks, keyword
// colours and "[EOF]" land on the cell grid. The grab is kept as view_draw_window.png in the
// test's working folder, to look at.
#include "ide/document/testing/null_document_host.h"
#include "ide/editor/testing/draw_fixture.h"
#include "ide/view/testing/view_fixture.h"
#include "ide/view/windows/quillo_view_window.h"
#include "ui/testing/fonts.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

struct QtFontsEnv : testing::FakeViewEnv {
    QtFontsEnv() : qtFonts(96) {}
    ScreenFonts& Fonts() override { return qtFonts; }
    QtScreenFonts qtFonts;
};

// Pixels of `color` (or, with `other`, of any other colour) inside cells [c0, c1) of `row`.
int CountColor(const QImage& img, int w, int h, int row, int c0, int c1, QColor color,
               bool other = false) {
    int n = 0;
    for (int y = row * h; y < (row + 1) * h && y < img.height(); ++y)
        for (int x = c0 * w; x < c1 * w && x < img.width(); ++x)
            n += (img.pixelColor(x, y) == color) != other;
    return n;
}

TEST(ViewDrawWindow, RowsOnTheCellGrid) {
    if (!ui::testing::missing_japanese_fonts().isEmpty())
        GTEST_SKIP() << ui::testing::missing_japanese_fonts().toStdString();
    QtFontsEnv env;
    env.host.ints["DispTabSpac"] = 1;
    NullDocumentHost docHost;
    CQuilloDoc doc(env.host, env.host, docHost);
    ASSERT_TRUE(testing::LoadTree(doc, "|int \\x82\\xa0\\x8a\\xbf = 1;\\x09// note\n"
                                       "|\\x81\\x40wide space\n"
                                       "|last\n"));
    testing::FakeColoring coloring;
    coloring.words = {{"int", kKeywordC}};
    auto* wnd = QuilloViewWindow::Create(std::make_unique<CQuilloView>(env), doc, env.qtFonts);
    ASSERT_NE(wnd, nullptr);
    CQuilloView& v = wnd->View();
    v.m_drawServices.coloring = &coloring;
    env.activeView = &v;
    wnd->resize(480, 120);
    wnd->show();
    QApplication::processEvents();
    // "あ漢" (cells 6-9) selected.
    doc.SelectInLine(&v, testing::LineAt(doc, 0), 4, 4);
    wnd->viewport()->update();
    QApplication::processEvents();
    const QImage img = wnd->viewport()->grab().toImage();
    img.save("view_draw_window.png");
    const int w = v.GetCharWidth(), h = v.GetLineHeight();
    ASSERT_GT(w, 0);
    const QColor black(0, 0, 0), white(255, 255, 255), blue(0, 0, 255), green(0, 128, 0),
        grey(190, 190, 190);
    // The selection is an inverted block over exactly its four cells.
    EXPECT_GT(CountColor(img, w, h, 0, 6, 10, black), 4 * w * h / 2);
    EXPECT_EQ(CountColor(img, w, h, 0, 5, 6, black), 0) << "the blank before it stays plain";
    EXPECT_GT(CountColor(img, w, h, 0, 2, 5, blue), 0) << "keyword colour";
    EXPECT_GT(CountColor(img, w, h, 0, 15, 18, grey), 0) << "tab cells";
    EXPECT_GT(CountColor(img, w, h, 0, 18, 25, green), 0) << "the comment";
    // The thin "□" has no pixel of the full mark colour: its cells are no longer blank.
    EXPECT_GT(CountColor(img, w, h, 1, 2, 4, white, true), 0) << "the full-width space";
    EXPECT_GT(CountColor(img, w, h, 2, 6, 11, blue), 0) << "[EOF] after \"last\"";
    EXPECT_EQ(CountColor(img, w, h, 3, 0, 20, black), 0) << "nothing below the document";
    EXPECT_EQ(img.pixelColor(0, img.height() - 1), white);
    delete wnd;
}

} // namespace
} // namespace q3v::ide
