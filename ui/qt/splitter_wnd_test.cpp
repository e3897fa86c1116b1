/*
 * Runs the splitter in a shown window with ViewWindow panes, whose factory records each row it is
 * asked for. The tests cover the limit of two rows, separate scroll bars, focus moves and
 * deletion, and the removal of a pane at the minimum size. Each test starts from a fresh splitter
 * with one pane.
 */
#include "ui/qt/splitter_wnd.h"
#include "ui/qt/view_window.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace q3v::ui {
namespace {

class SplitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        splitter.resize(300, 400);
        splitter.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&splitter));
    }
    // Must stand before splitter: the splitter's constructor calls the factory at once, and that
    // writes into this vector.
    std::vector<int> made;
    SplitterWnd splitter{[this](int row) {
        made.push_back(row);
        return new ViewWindow;
    }};
};

TEST_F(SplitterTest, OneColumnOfAtMostTwoRows) {
    EXPECT_EQ(made, (std::vector<int>{0}));
    EXPECT_FALSE(splitter.IsSplit());
    EXPECT_EQ(splitter.GetRowCount(), 1);
    EXPECT_EQ(splitter.GetColumnCount(), 1);
    EXPECT_TRUE(splitter.SplitRow(150));
    EXPECT_TRUE(splitter.IsSplit());
    EXPECT_EQ(splitter.GetRowCount(), 2);
    EXPECT_FALSE(splitter.SplitRow());          // a third row is refused
    EXPECT_EQ(made, (std::vector<int>{0, 1}));  // and no pane was made for it
    EXPECT_EQ(splitter.GetRowCount(), 2);
    EXPECT_NE(splitter.GetPane(1, 0), nullptr);
    EXPECT_EQ(splitter.GetPane(0, 1), nullptr); // there is no second column
    EXPECT_EQ(splitter.GetPane(2, 0), nullptr);
    EXPECT_EQ(splitter.sizes()[0], 150);
}

TEST_F(SplitterTest, EachPaneHasItsOwnScrollBars) {
    ASSERT_TRUE(splitter.SplitRow());
    auto* top = qobject_cast<ViewWindow*>(splitter.GetPane(0, 0));
    auto* bottom = qobject_cast<ViewWindow*>(splitter.GetPane(1, 0));
    ASSERT_TRUE(top && bottom);
    // The last number is the position read back below; 40 and 5 differ so that a shared bar would
    // show.
    top->SetScrollInfo(kSbVert, {0, 99, 10, 40});
    bottom->SetScrollInfo(kSbVert, {0, 99, 10, 5});
    EXPECT_EQ(top->verticalScrollBar()->value(), 40);
    EXPECT_EQ(bottom->verticalScrollBar()->value(), 5);
    EXPECT_NE(top->verticalScrollBar(), bottom->verticalScrollBar());
}

TEST_F(SplitterTest, DeletingARowKeepsTheLastPaneAndNextPaneMovesTheFocus) {
    ASSERT_TRUE(splitter.SplitRow());
    splitter.GetPane(0, 0)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(splitter.ActiveRow(), 0);
    splitter.ActivateNextPane();
    QApplication::processEvents();
    EXPECT_EQ(splitter.ActiveRow(), 1);
    EXPECT_TRUE(splitter.DeleteRow(1));
    EXPECT_FALSE(splitter.IsSplit());
    EXPECT_FALSE(splitter.DeleteRow(0)); // the last pane stays
    EXPECT_EQ(splitter.GetRowCount(), 1);
    EXPECT_TRUE(splitter.SplitRow()); // and the split can be made again
}

TEST_F(SplitterTest, APaneDraggedToTheMinimumGoesAway) {
    ASSERT_TRUE(splitter.SplitRow(200));
    QWidget* top = splitter.GetPane(0, 0);
    splitter.setSizes({SplitterWnd::kMinPane, 390 - SplitterWnd::kMinPane});
    // setSizes does not emit splitterMoved, so the signal is emitted by hand to run OnMoved with
    // row 0 at the minimum.
    emit splitter.splitterMoved(SplitterWnd::kMinPane, 1);
    QApplication::processEvents();
    EXPECT_FALSE(splitter.IsSplit());
    // The top pane has been deleted by now; its old pointer is only compared, to show that row 0
    // is the former bottom pane.
    EXPECT_NE(splitter.GetPane(0, 0), top);
}

} // namespace
} // namespace q3v::ui
