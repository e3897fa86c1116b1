/*
 * Checks the frame and the scroll view with real Qt widgets. The first test follows a frame from
 * joining a command router to its destruction; the second reads scroll bar values and grabbed
 * pixels before and after a scroll. Both use a view that paints a red square at a fixed content
 * point.
 */
#include "ui/qt/scroll_view.h"
#include "ui/qt/sdi_frame.h"
#include "ui/qt/status_bar.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace q3v::ui {
namespace {

// Draws a red square at content point (100, 100).
class SquareView : public ScrollView {
protected:
    void OnDraw(QPainter& painter) override { painter.fillRect(QRect(100, 100, 10, 10), Qt::red); }
};

TEST(SdiFrame, OneViewOnTheRouteWithItsStatusBar) {
    // The router is declared outside the inner block so that it outlives the frame and can still
    // be asked for its target.
    CommandRouter router;
    {
        SdiFrameWnd frame;
        frame.SetRouter(&router);
        EXPECT_EQ(router.Target(RouteLevel::main_frame), &frame);
        auto* view = new SquareView;
        frame.SetView(view);
        EXPECT_EQ(frame.View(), view);
        auto* bar = new StatusBar;
        frame.SetFrameStatusBar(bar);
        ASSERT_TRUE(bar->SetIndicators({{0, ""}}));
        QStatusTipEvent tip("prompt");
        QApplication::sendEvent(&frame, &tip);
        EXPECT_EQ(bar->Text(), "prompt");
        frame.SetPlacement({QRect(20, 30, 400, 300), false});
        EXPECT_EQ(frame.GetPlacement().normal.size(), QSize(400, 300));
    }
    EXPECT_EQ(router.Target(RouteLevel::main_frame), nullptr); // a frame that went is off the route
}

TEST(ScrollView, TheBarsCoverTheContentAndTheDrawingFollowsThePosition) {
    SquareView view;
    // Bars that are always on keep the viewport from changing size when the content size is set.
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view.resize(200, 150);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.SetScrollSizes(QSize(1000, 800), QSize(100, 80), QSize(10, 8));
    const QSize port = view.viewport()->size();
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 1000 - port.width());
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 800 - port.height());
    EXPECT_EQ(view.verticalScrollBar()->pageStep(), 80);
    EXPECT_EQ(view.verticalScrollBar()->singleStep(), 8);
    EXPECT_EQ(QColor(view.viewport()->grab().toImage().pixel(105, 105)), QColor(Qt::red));
    view.ScrollToPosition(QPoint(50, 60));
    EXPECT_EQ(view.ScrollPosition(), QPoint(50, 60));
    QApplication::processEvents();
    const QImage moved = view.viewport()->grab().toImage();
    // Content point (105, 105) lies in the square; scrolled by (50, 60) it lands on viewport pixel
    // (105 - 50, 105 - 60) = (55, 45).
    EXPECT_EQ(QColor(moved.pixel(55, 45)), QColor(Qt::red));
    EXPECT_NE(QColor(moved.pixel(105, 105)), QColor(Qt::red));
}

} // namespace
} // namespace q3v::ui
