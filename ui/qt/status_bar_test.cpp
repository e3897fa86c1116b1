/*
 * Checks the status bar alone, inside a shown main window, and behind the status and progress
 * services. The first test needs no window, since pane widths are fixed when the panes are made,
 * while the second needs a real layout for the progress bar's place. The third sends messages,
 * prompts, pane texts and progress through free functions and reads the result from the bar.
 */
#include "ui/qt/status_bar.h"

#include "ui/core/string_table.h"
#include "ui/qt/status_service.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QTest>
#include <gtest/gtest.h>

namespace q3v::ui {
namespace {

// The position in this list is the pane index the tests use: 109 is pane 1 and 107 is pane 6.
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
    // TextWidth adds room for frame and margins, so the pane is wider than the bare text.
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
    // The text is set only so that ShowProgress can be seen to empty it.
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
    // right() is the last pixel inside the bar, so it stays below the third at which the bar ends.
    EXPECT_LE(p->geometry().right(), pane.width() / 3);
    bar->HideProgress();
    EXPECT_EQ(bar->Progress(), nullptr);
}

TEST(StatusBarService, MessagesPromptsPanesAndProgressReachTheBar) {
    static const StringEntry kStrings[] = {
        {kIdsIdleMessage, "idle text"},
        {40001, "prompt of the command\ntool tip"},
    };
    RegisterStrings(kStrings);
    StatusBar bar;
    ASSERT_TRUE(bar.SetIndicators(kPanes));
    std::vector<QString> messages;
    {
        // The callback both records each message and passes it on to the bar.
        StatusBarService service(bar, [&](const QString& t) {
            messages.push_back(t);
            bar.SetText(t);
        });
        EXPECT_EQ(GetStatusService(), &service);
        EXPECT_EQ(GetProgressService(), &service);
        SetStatusMessage("saved");
        ShowStatusPrompt(40001);
        ShowStatusPrompt(40002); // no string: an empty prompt
        SetStatusMessage("");
        // The prompt stops at the line break, and an empty message brings the idle text while an
        // unknown prompt stays empty.
        EXPECT_EQ(messages, (std::vector<QString>{"saved", "prompt of the command", "", "idle text"}));
        SetStatusPane(110, "LF");
        EXPECT_EQ(bar.GetPaneText(2), "LF");
        SetStatusPane(4711, "nowhere"); // no such pane: nothing
        {
            ProgressScope progress("", 50);
            ASSERT_NE(bar.Progress(), nullptr);
            EXPECT_EQ(bar.Progress()->maximum(), 50);
            progress.SetPos(20);
            EXPECT_EQ(bar.Progress()->value(), 20);
            progress.SetPos(90); // held to the range
            EXPECT_EQ(bar.Progress()->value(), 50);
        }
        // The bar goes with the end of the ProgressScope block.
        EXPECT_EQ(bar.Progress(), nullptr);
    }
    EXPECT_EQ(GetStatusService(), nullptr);
    EXPECT_EQ(GetProgressService(), nullptr);
}

} // namespace
} // namespace q3v::ui
