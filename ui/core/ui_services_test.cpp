/*
 * Checks the recording services for help, status and progress, and the scripted dialogs. Each test
 * installs a recorder, calls the free functions that reach it and reads back what was noted. The
 * dialog test puts a small fake in place of a window and collects failures in a list, so that the
 * faults it provokes can be compared instead of failing the test.
 */
#include "ui/core/services.h"

#include <gtest/gtest.h>

#include <map>

namespace q3v::ui {
namespace {

TEST(RecordingServices, HelpStatusProgress) {
    ShowHelp(1); // nothing installed: nothing happens
    {
        RecordingHelp help;
        ShowHelp(0x20000 + 128);
        ShowHelpTopic("index.html");
        // A request by number leaves the topic empty, and one by topic leaves the number 0.
        EXPECT_EQ(help.requests(), (std::vector<RecordingHelp::Request>{{0x20000 + 128, ""},
                                                                        {0, "index.html"}}));
    }
    EXPECT_EQ(GetHelpService(), nullptr);

    RecordingStatus status;
    SetStatusMessage("Ready");
    ShowStatusPrompt(57601);
    SetStatusPane(59137, "12:3");
    // A prompt is recorded as # and its id, and message() gives the latest entry.
    EXPECT_EQ(status.message(), "#57601");
    EXPECT_EQ(status.messages(), (std::vector<std::string>{"Ready", "#57601"}));
    EXPECT_EQ(status.pane(59137), "12:3");
    EXPECT_EQ(status.pane(1), "");

    RecordingProgress progress;
    {
        // The scope reports the beginning when built and the end when destroyed, hence the inner
        // block.
        ProgressScope scope("scan", 3);
        EXPECT_TRUE(progress.active());
        scope.SetPos(2);
    }
    EXPECT_FALSE(progress.active());
    EXPECT_EQ(progress.calls(), (std::vector<std::string>{"begin scan 3", "pos 2", "end"}));
}

// A dialog of two controls: an edit (1001) and a check box (1002).
class FakeDialog : public DialogAccess {
public:
    explicit FakeDialog(int id) : id_(id) {}
    int TemplateId() const override { return id_; }
    // Id 1 is there for Press alone; the text and check calls refuse it.
    bool HasItem(int id) const override { return id == 1001 || id == 1002 || id == 1; }
    bool SetItemText(int id, const std::string& text) override {
        if (id != 1001)
            return false;
        text_ = text;
        return true;
    }
    std::string GetItemText(int id) const override { return id == 1001 ? text_ : ""; }
    bool SetCheck(int id, int state) override {
        if (id != 1002)
            return false;
        check_ = state;
        return true;
    }
    bool Select(int, int) override { return false; }
    bool Press(int id) override {
        // The id is stored even when the dialog has no such item; the result tells the two cases
        // apart.
        pressed_ = id;
        return HasItem(id);
    }
    std::string text_;
    int check_ = 0;
    int pressed_ = 0;

private:
    int id_;
};

TEST(ScriptedDialogs, RunsScriptsByTemplateAndReportsFaults) {
    std::vector<std::string> failures;
    {
        // The list of failures is declared outside this block because the last one is reported as
        // scripts is destroyed.
        ScriptedDialogs scripts([&](const std::string& m) { failures.push_back(m); });
        scripts.Expect(130, [](DialogAccess& d) {
            return d.SetItemText(1001, "main.c") && d.SetCheck(1002, 1) && d.Press(1);
        });
        scripts.Expect(131, [&](DialogAccess& d) {
            // FakeDialog accepts a check only on 1002, so 1003 takes this branch. The script's own
            // message is logged first, then the general one for returning false.
            if (!d.SetCheck(1003, 1)) {
                scripts.Fail("dialog 131 has no control 1003");
                return false;
            }
            return true;
        });
        // Left unopened on purpose, so done() stays false and one script remains at the end.
        scripts.Expect(132, [](DialogAccess&) { return true; });
        FakeDialog first(130), second(131), unscripted(140);
        EXPECT_TRUE(RunDialogScript(first));
        EXPECT_EQ(first.text_, "main.c");
        EXPECT_EQ(first.check_, 1);
        EXPECT_EQ(first.pressed_, 1);
        // True means that a script was found and run, not that it succeeded: this one returns
        // false.
        EXPECT_TRUE(RunDialogScript(second));
        EXPECT_FALSE(RunDialogScript(unscripted));
        EXPECT_EQ(scripts.opened(), (std::vector<int>{130, 131, 140}));
        EXPECT_FALSE(scripts.done());
    }
    EXPECT_EQ(failures, (std::vector<std::string>{
                            "dialog 131 has no control 1003", "the script of dialog 131 failed",
                            "dialog 140 opened with no script for it",
                            "dialog 132 never opened (1 script(s) left)"}));
    FakeDialog after(130);
    EXPECT_FALSE(RunDialogScript(after)); // none installed
}

} // namespace
} // namespace q3v::ui
