#include "ui/qt/status_bar.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QTest>
#include <gtest/gtest.h>

namespace q3v::ui {
namespace {

const std::vector<StatusIndicator> kPanes = {
    {0, ""}, {109, "CharCode"}, {110, "CrLf"}, {108, "OVER"},
    {105, QString::fromUtf8("ﾌﾟﾛﾊﾟﾃｨ ｼｰﾄ")}, {106, "Xcoord"}, {107, "Ycoord"}};

TEST(StatusBar, PanesByIndicatorIdSizedToTheirIndicatorText) {
    StatusBar bar;
    ASSERT_TRUE(bar.SetIndicators(kPanes));
    ASSERT_EQ(bar.PaneCount(), 7);
    EXPECT_EQ(bar.CommandToIndex(109), 1);
    EXPECT_EQ(bar.CommandToIndex(107), 6);
    EXPECT_EQ(bar.CommandToIndex(999), -1);
    EXPECT_EQ(bar.GetItemID(4), 105u);
    EXPECT_EQ(bar.GetItemID(7), 0u);
    const QFontMetrics fm(bar.font());
    EXPECT_GT(bar.Pane(1)->width(), fm.horizontalAdvance("CharCode"));
    EXPECT_GT(bar.Pane(4)->width(), bar.Pane(3)->width()); // the longer indicator is wider
    EXPECT_EQ(bar.Pane(1)->width(), bar.TextWidth("CharCode"));
    bar.SetPaneWidthToText(4, "L: 3");
    EXPECT_EQ(bar.Pane(4)->width(), bar.TextWidth("L: 3"));
    EXPECT_FALSE(bar.SetPaneText(7, "no such pane"));
    // A second pane with an id already used is refused and leaves the panes as they were.
    EXPECT_FALSE(bar.SetIndicators({{0, ""}, {106, "X"}, {106, "X"}}));
    EXPECT_EQ(bar.PaneCount(), 7);
}

TEST(StatusBar, ProgressSitsInsideTheMessagePaneUntilHidden) {
    QMainWindow frame;
    auto* bar = new StatusBar;
    frame.setStatusBar(bar);
    ASSERT_TRUE(bar->SetIndicators(kPanes));
    frame.resize(800, 300);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    bar->SetPaneText(0, "reading");
    QProgressBar* p = bar->ShowProgress();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(bar->ShowProgress(), p);
    EXPECT_EQ(bar->GetPaneText(0), "");
    EXPECT_EQ(p->parentWidget(), bar->Pane(0));
    EXPECT_EQ(p->minimum(), 0);
    EXPECT_EQ(p->maximum(), 100);
    const QRect pane = bar->Pane(0)->rect();
    EXPECT_TRUE(pane.contains(p->geometry()));
    EXPECT_LE(p->geometry().right(), pane.width() / 3);
    bar->HideProgress();
    EXPECT_EQ(bar->Progress(), nullptr);
}

} // namespace
} // namespace q3v::ui
