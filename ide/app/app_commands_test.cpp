// The application's commands: update rules over state tuples, the help topics, the output
// and project window toggles and the memo commands against a recording host.
#include "ide/app/app_commands.h"

#include "ide/app/app_help.h"
#include "ide/util/registry_keys.h"

#include <gtest/gtest.h>

#include <functional>

namespace q3v::ide::app {
namespace {

// Actions append a line to the log, while queries answer from public fields or fixed values. A
// test sets the fields, runs commands and compares the whole log, so a missing, extra or reordered
// call fails it.
class Host : public AppCommandHost {
public:
    // Handed out by value through State(), so a test can change it between two commands while the
    // same AppCommands lives on.
    AppCommandState state;
    std::string memoText;
    bool memoAdded = true;
    unsigned activeTopic = 0;
    std::vector<std::string> log;
    AppCommandState State() override { return state; }
    // Changes the state as well as the log: the toggle test needs the next State() to tell whether
    // the window is open.
    void OpenOutputWindow() override {
        state.outputWindowOpen = true;
        log.push_back("open output");
    }
    void CloseOutputWindow() override {
        state.outputWindowOpen = false;
        log.push_back("close output");
    }
    // Logs only; projectWindowOpen stays as the test set it.
    void OpenProjectWindow() override { log.push_back("open project"); }
    void CloseProjectWindow() override { log.push_back("close project"); }
    void OpenFunctionList() override { log.push_back("function list"); }
    void ActivateFunctionList() override { log.push_back("activate function list"); }
    // A fixed non-zero result that leaves no log line itself; the memo test expects it to come
    // back as "message 2244".
    int StartLinkDirectiveGenerator() override { return 2244; }
    void SortFilesAscending() override { log.push_back("sort ascending"); }
    void SortFilesByRegistration() override { log.push_back("sort by registration"); }
    void UpdateDependencies() override { log.push_back("update dependencies"); }
    void ShowMessage(int id) override { log.push_back("message " + std::to_string(id)); }
    std::string AskMemoText() override { return memoText; }
    // Logs before answering, so a refused add would still leave its "add" line.
    bool AddMemoNow(const std::string& text) override {
        log.push_back("add " + text);
        return memoAdded;
    }
    void ShowNewMemo() override { log.push_back("show memo"); }
    // Index 0 has an empty title and index 2 a date, so one delete command meets both kinds of
    // entry.
    std::vector<int> SelectedMemos() override { return {0, 2}; }
    std::string MemoTitle(int index) override { return index == 0 ? "" : "2026/12/28"; }
    void DeleteMemo(int index) override { log.push_back("delete " + std::to_string(index)); }
    // Logs how many entries go, not which: "remove 2" means two entries, whereas "delete 2" names
    // index 2.
    void RemoveMemoEntries(const std::vector<int>& i) override { log.push_back("remove " + std::to_string(i.size())); }
    void MarkWorkspaceChanged() override { log.push_back("changed"); }
    void ShowHelpTopic(unsigned topic) override { log.push_back("help " + std::to_string(topic)); }
    unsigned ActiveHelpTopic() override { return activeTopic; }
    void ShowHelpContents() override { log.push_back("contents"); }
    // True stands for a tool message whose help was shown, after which no window topic is
    // expected.
    bool messageHelp = false;
    bool ShowToolMessageHelp() override {
        log.push_back("message help");
        return messageHelp;
    }
};

// Runs the update phase alone, so the command itself is not carried out and the host's log gets no
// line from an action.
ui::CmdUIState Update(AppCommands& c, unsigned id) {
    ui::CmdUI cmd(id);
    c.OnCmdMsg(id, ui::CommandPhase::update, &cmd);
    return cmd.state();
}

TEST(AppCommands, UpdateRules) {
    // A workspace whose current project can update its dependencies.
    const auto ready = [](AppCommandState& s) {
        // The 33088 and 33089 rows start from this state and then spoil one condition, so a
        // failing row points at that condition.
        s.workspaceOpen = s.projectHasPlugins = s.deviceInfoReady = s.projectContextAllowed = true;
    };
    struct Case {
        const char* name;
        // A std::function rather than a plain function pointer, because some rows capture `ready`.
        std::function<void(AppCommandState&)> change;
        unsigned id;
        bool enabled;
        // Rows that leave this out expect an unchecked item.
        int check = 0;
    };
    // Several rows come in pairs on either side of a limit: build interface 5 is accepted and 4
    // refused, 255 memos leave room for one more and 256 do not. The two 33084 rows differ only in
    // projectWindowKind, which shows that an open window with a selection is not enough.
    const Case cases[] = {
        {"30400 in an editor view", [](AppCommandState& s) { s.activeViewKind = 1; }, kIdViewFunctionList, true},
        {"30400 in the output window", [](AppCommandState& s) { s.activeViewKind = 2; }, kIdViewFunctionList, false},
        {"32883 open", [](AppCommandState& s) { s.projectWindowOpen = true; }, kIdViewProjectWindow, true, 1},
        {"32933 closed", [](AppCommandState&) {}, kIdViewOutputWindow, true, 0},
        {"33081 ready", [](AppCommandState& s) { s.workspaceOpen = s.projectHasPlugins = s.projectOtherFamily = true; s.projectBuildInterface = 5; }, kIdOpenLinkGenerator, true},
        {"33081 old interface", [](AppCommandState& s) { s.workspaceOpen = s.projectHasPlugins = s.projectOtherFamily = true; s.projectBuildInterface = 4; }, kIdOpenLinkGenerator, false},
        {"33083 with 255 memos", [](AppCommandState& s) { s.memoCount = 255; }, kIdAddMemo, true},
        {"33083 with 256 memos", [](AppCommandState& s) { s.memoCount = 256; }, kIdAddMemo, false},
        {"33084 tree view", [](AppCommandState& s) { s.projectWindowKind = 2; s.projectWindowOpen = s.memoSelection = true; }, kIdDeleteMemo, false},
        {"33084 paged view", [](AppCommandState& s) { s.projectWindowKind = 1; s.projectWindowOpen = s.memoSelection = true; }, kIdDeleteMemo, true},
        {"33014 always", [](AppCommandState&) {}, kIdHelpCurrentWindow, true},
        {"33088 ready", ready, kIdUpdateDependencies, true},
        {"33088 under DebuggerLock", [&](AppCommandState& s) { ready(s); s.debuggerLock = true; }, kIdUpdateDependencies, false},
        {"33088 during a build", [&](AppCommandState& s) { ready(s); s.buildBusy = true; }, kIdUpdateDependencies, false},
        {"33088 without device information", [&](AppCommandState& s) { ready(s); s.deviceInfoReady = false; }, kIdUpdateDependencies, false},
        {"33089 not allowed by the tree", [&](AppCommandState& s) { ready(s); s.projectContextAllowed = false; }, kIdUpdateDependenciesContext, false},
        {"33089 under DebuggerLock", [&](AppCommandState& s) { ready(s); s.debuggerLock = true; }, kIdUpdateDependenciesContext, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host for each row keeps one row's changes out of the next.
        Host host;
        c.change(host.state);
        AppCommands commands(host);
        const ui::CmdUIState st = Update(commands, c.id);
        EXPECT_EQ(st.enabled, c.enabled);
        // Compared for disabled rows too, so a greyed item must also be unchecked.
        EXPECT_EQ(st.check, c.check);
    }
}

TEST(AppCommands, HelpTopicsByTheActiveWindow) {
    // Kind 4 has no enumerator and is not listed; CurrentWindowHelpTopic gives such a kind the
    // main window's topic, 4100, as it does for kind 0.
    const std::pair<int, unsigned> kinds[] = {{0, 4100}, {1, 4300}, {2, 4500}, {3, 4400}, {5, 4200}};
    for (const auto& [kind, topic] : kinds) {
        Host host;
        host.state.activeViewKind = kind;
        AppCommands commands(host);
        commands.OnHelpCurrentWindow();
        EXPECT_EQ(host.log, std::vector<std::string>{"help " + std::to_string(topic)}) << kind;
    }
    Host host;
    AppCommands commands(host);
    commands.OnHelpMainWindow();
    commands.OnHelp(); // no window topic: the contents
    host.activeTopic = 5610;
    commands.OnHelp();
    // The topic is still 5610, yet this fourth call adds nothing: the expected log ends after
    // three entries, so F1 does nothing in print preview.
    host.state.printPreview = true;
    commands.OnHelp();
    EXPECT_EQ(host.log, (std::vector<std::string>{"help 4100", "contents", "help 5610"}));
}

// In the output window F1 asks for the message's help first. When the host answers false, the
// window's own topic follows; when it answers true, nothing more is shown.
TEST(AppCommands, F1InTheOutputWindowTriesTheToolMessageFirst) {
    Host host;
    AppCommands commands(host);
    host.state.activeViewKind = 2;
    host.activeTopic = 4500;
    commands.OnHelp(); // the caret on no message: the window's topic
    host.messageHelp = true;
    commands.OnHelp();
    // messageHelp is still true here, so the lack of a third "message help" line comes from the
    // view kind alone.
    host.state.activeViewKind = 1; // an editor window never asks
    host.activeTopic = 4300;
    commands.OnHelp();
    EXPECT_EQ(host.log,
              (std::vector<std::string>{"message help", "help 4500", "message help", "help 4300"}));
}

TEST(AppCommands, OutputWindowTwiceAndMemos) {
    Host host;
    AppCommands commands(host);
    commands.OnViewOutputWindow();
    // The check mark is read back through the state the host changed on opening, not from anything
    // the test set.
    EXPECT_EQ(Update(commands, kIdViewOutputWindow).check, 1);
    commands.OnViewOutputWindow();
    EXPECT_EQ(Update(commands, kIdViewOutputWindow).check, 0);
    commands.OnOpenLinkDirectiveGenerator();
    // memoText is still empty, which stands for Cancel: the log gets no line between "message
    // 2244" and "add check the map".
    commands.OnAddMemo(); // Cancel
    host.memoText = "check the map";
    host.state.projectWindowKind = 1;
    host.state.projectWindowOpen = true;
    commands.OnAddMemo();
    // memoSelection is false, but the handler is called directly and does not go through the
    // update rule that would grey the item.
    commands.OnDeleteMemo();
    // The order matters: the workspace is marked changed before the new memo is shown, and on
    // deletion before the list entries are removed. The untitled entry 0 gets no "delete" line but
    // is counted in "remove 2".
    EXPECT_EQ(host.log, (std::vector<std::string>{"open output", "close output", "message 2244",
                                                  "add check the map", "changed", "show memo", "delete 2",
                                                  "changed", "remove 2"}));
}

TEST(AppCommands, HelpFileFromHelpDirElseBesideTheProgram) {
    CRegistry machine(q3v::platform::RootKey::local_machine, "Software\\KAV Tools\\");
    // Without captures these lambdas convert to the plain function pointer that GetHelpFilePath
    // takes.
    const auto none = [](const std::string&) { return false; };
    const auto all = [](const std::string&) { return true; };
    // Has to come before the write below, while the program's folder is still expected to win.
    EXPECT_EQ(GetHelpFilePath(machine, "/opt/q3v0/bin", all), "/opt/q3v0/bin/orvex.chm");
    machine.WriteString("Orvex", "HelpDir", "/opt/q3v0/share/help");
    // HelpDir wins once its file exists, and the missing '/' is put in.
    EXPECT_EQ(GetHelpFilePath(machine, "/opt/q3v0/bin/", all), "/opt/q3v0/share/help/orvex.chm");
    // The program's folder is returned even though `none` denies that file as well: the fallback
    // is not tested.
    EXPECT_EQ(GetHelpFilePath(machine, "/opt/q3v0/bin", none), "/opt/q3v0/bin/orvex.chm");
}

TEST(AppCommands, MessageHelpFolderFromHelpDirElseBesideTheBinFolder) {
    CRegistry machine(q3v::platform::RootKey::local_machine, "Software\\KAV Tools\\");
    // An empty value counts as no HelpDir, and writing it frees the test from whatever the store
    // held before.
    machine.WriteString("Orvex", "HelpDir", "");
    EXPECT_EQ(GetMessageHelpDir(machine, "/opt/q3v0/bin"), "/opt/q3v0/help");
    EXPECT_EQ(GetMessageHelpDir(machine, "/opt/q3v0/bin/"), "/opt/q3v0/help");
    // The parent is the root, so "help" must follow its single '/' without a second one.
    EXPECT_EQ(GetMessageHelpDir(machine, "/bin"), "/help");
    machine.WriteString("Orvex", "HelpDir", "/srv/help");
    // HelpDir comes back as stored; this lookup does not ask whether the folder exists.
    EXPECT_EQ(GetMessageHelpDir(machine, "/opt/q3v0/bin"), "/srv/help");
}

} // namespace
} // namespace q3v::ide::app
