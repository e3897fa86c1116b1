/*
 * Checks that the lock stops ordinary text but not pane texts.
 */
#include "ide/util/windows/qlw_status_bar.h"

#include <gtest/gtest.h>

namespace q3v::ide::util {
namespace {

// The position in this list is the pane index, so command 109 is pane 1.
std::vector<ui::StatusIndicator> Panes() {
    return {{0, ""}, {109, "CharCode"}, {110, "CrLf"}, {108, "OVER"}};
}

TEST(CQlwStatusBar, StartsLockedAndRefusesOrdinaryTextWhileLocked) {
    CQlwStatusBar bar;
    ASSERT_TRUE(bar.SetIndicators(Panes()));
    EXPECT_TRUE(bar.IsTextLocked());
    EXPECT_FALSE(bar.SetText("refused"));
    // A refused text leaves the old one in place: empty here, "taken" at the end.
    EXPECT_EQ(bar.Text(), "");
    bar.SetTextLock(false);
    EXPECT_TRUE(bar.SetText("taken"));
    EXPECT_EQ(bar.Text(), "taken");
    bar.SetTextLock(true);
    EXPECT_FALSE(bar.SetText("refused again"));
    EXPECT_EQ(bar.Text(), "taken");
}

TEST(CQlwStatusBar, PaneTextsAreWrittenWhileLocked) {
    CQlwStatusBar bar;
    ASSERT_TRUE(bar.SetIndicators(Panes()));
    ASSERT_TRUE(bar.IsTextLocked());
    EXPECT_TRUE(bar.SetPaneText(0, "message"));
    // Finds the pane by its command, which gives index 1, read back below.
    EXPECT_TRUE(bar.SetPaneText(bar.CommandToIndex(109), "SJIS"));
    EXPECT_EQ(bar.GetPaneText(0), "message");
    EXPECT_EQ(bar.GetPaneText(1), "SJIS");
}

} // namespace
} // namespace q3v::ide::util
