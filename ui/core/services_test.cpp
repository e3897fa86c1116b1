#include "ui/core/esc_watch.h"
#include "ui/core/folder_chooser.h"
#include "ui/core/shell.h"

#include <gtest/gtest.h>
#include <thread>

namespace q3v::ui {
namespace {

TEST(ScriptedShell, RecordsRequests) {
    EXPECT_FALSE(ShellOpenFile("a.html", "")); // no service installed
    {
        ScriptedShell shell;
        EXPECT_TRUE(ShellOpenFile("/w/a.html", "/w"));
        shell.set_answer(false);
        EXPECT_FALSE(ShellOpenFile("/w/b.pdf", ""));
        ASSERT_EQ(shell.requests().size(), 2u);
        EXPECT_EQ(shell.requests()[0].folder, "/w");
    }
    // The inner scope has ended, so the destructor has put back the null service that was there
    // before.
    EXPECT_EQ(GetShellService(), nullptr);
}

TEST(ScriptedFolderChooser, AnswersThenCancels) {
    ScriptedFolderChooser chooser;
    chooser.Answer("/w/src");
    EXPECT_EQ(ChooseFolder({"/w", "t", "l"}), "/w/src");
    EXPECT_EQ(ChooseFolder({"/w", "t", "l"}), "");
    EXPECT_EQ(chooser.requests().size(), 2u);
}

TEST(ScriptedEscWatch, ByPollsAndByTime) {
    ScriptedEscWatch watch;
    EXPECT_FALSE(PollEsc());
    // After the reset, the first two polls answer false and the third true.
    watch.PressAfterPolls(3);
    ResetEsc();
    EXPECT_FALSE(PollEsc());
    EXPECT_FALSE(PollEsc());
    EXPECT_TRUE(PollEsc());
    ResetEsc();
    watch.PressAfterPolls(0);
    watch.PressAfter(std::chrono::milliseconds(50));
    ResetEsc();
    EXPECT_FALSE(PollEsc());
    // Sleeping 60 ms passes the 50 ms delay; the poll before it has to come within that delay.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_TRUE(PollEsc());
}

} // namespace
} // namespace q3v::ui
