// The Build menu's rules and handlers: the letter table over every condition, the commands
// with rules of their own, and what each handler asks of the engine, the workspace and the
// dialogs.
#include "ide/app/build_commands.h"

#include <gtest/gtest.h>

#include <set>

namespace q3v::ide::app {
namespace {

// A host without windows. Queries answer from the fields, which a test sets beforehand, and
// actions add a line of text to log, so a test can compare both the calls and their order. The
// debugger commands are not overridden: the base class defaults run and end in NoDebugger or
// ShowMessage.
struct Host : BuildCommandHost {
    // The values follow the declaration order of BuildConditions, from workspace to locked;
    // commandRunning keeps its default of false. Together they satisfy every rule letter, so a
    // test only has to take away what it studies. Reordering the struct's fields would change what
    // this line means.
    BuildConditions c{true, 0, true, true, true, true, false, false};
    CompileTarget target;
    bool mainWindow = true, projectSelection = true, filesPage = false, exEditor = false;
    bool readOnly = false, multiLoad = false;
    int batchList = 0, queue = 0;
    // Mode names for which AddBuildMode or DeleteBuildMode reports failure.
    std::set<std::string> failAdd, failDelete;
    bool dialogOk = true;
    std::vector<AddedBuildMode> added;
    std::vector<std::string> deleted;
    std::string chosen = "Release Build";
    std::vector<std::string> log;

    BuildConditions Conditions() override { return c; }
    bool HasMainWindow() override { return mainWindow; }
    CompileTarget ActiveCompileTarget() override { return target; }
    bool ProjectWindowSelectionInCurrent() override { return projectSelection; }
    bool ProjectFilesPageActive() override { return filesPage; }
    bool MultiLoadReady() override { return multiLoad; }
    void StartBuild(int kind) override { log.push_back("build " + std::to_string(kind)); }
    void CompileFile(const std::string& p) override { log.push_back("compile " + p); }
    void StopBuild() override { log.push_back("stop"); }
    void SetDebugAfterBuild(bool on) override { log.push_back(on ? "debug after" : "no debug"); }
    int BatchListCount() override { return batchList; }
    // Logged although it returns a value, so a test can see whether the queue was filled at all.
    int FillBatchQueue() override { log.push_back("fill"); return queue; }
    void RunNextBatchBuild(bool r) override { log.push_back(r ? "batch rebuild" : "batch build"); }
    void Clean() override { log.push_back("clean"); }
    std::string CurrentProjectFile() override { return "/w/demo.prj"; }
    bool IsReadOnly(const std::string&) override { return readOnly; }
    bool AddBuildMode(const std::string& n, const std::string& b) override {
        // Logged before the result is decided, so a failed attempt shows up in the log too.
        log.push_back("add " + n + " from " + b);
        return !failAdd.count(n);
    }
    bool DeleteBuildMode(const std::string& n) override {
        log.push_back("delete " + n);
        return !failDelete.count(n);
    }
    void SetCurrentBuildMode(const std::string& n) override { log.push_back("mode " + n); }
    void RefillBuildModeCombos(bool changed, const std::string& s) override {
        // "refill" stands for a changed list of modes, "select" for a new choice in the same list.
        log.push_back(std::string(changed ? "refill " : "select ") + s);
    }
    void MarkWorkspaceChanged() override { log.push_back("changed"); }
    bool RunBuildSettings() override { log.push_back("sheet"); return dialogOk; }
    bool RunBuildModeDialog(std::vector<AddedBuildMode>& a, std::vector<std::string>& d,
                            std::string& cur) override {
        log.push_back("mode dialog");
        // The results are filled in even when the dialog is cancelled, so a handler that used them
        // after Cancel would be caught.
        a = added, d = deleted, cur = chosen;
        return dialogOk;
    }
    bool RunBatchBuildDialog() override { log.push_back("batch dialog"); return dialogOk; }
    void OpenProjectSelection() override { log.push_back("open selection"); }
    bool UseExternalEditor() override { return exEditor; }
    void OpenExternalEditorEmpty() override { log.push_back("external editor"); }
    void NewDocument() override { log.push_back("new document"); }
    void NoDebugger() override { log.push_back("no debugger"); }
    int ShowMessage(int id, const std::vector<std::string>& args) override {
        log.push_back("message " + std::to_string(id) + (args.empty() ? "" : " " + args[0]));
        return 1;
    }
};

// Asks for the state through OnCmdMsg instead of calling the update method, which also checks that
// the table routes the id. A missing route is reported with the id, and the test goes on.
bool Enabled(BuildCommands& cmds, unsigned id) {
    ui::CmdUI cmd(id);
    EXPECT_TRUE(cmds.OnCmdMsg(id, ui::CommandPhase::update, &cmd)) << id;
    return cmd.state().enabled;
}

// The run phase does not consult the update rule: the tests below run Stop with a free engine and
// still reach its handler.
void Do(BuildCommands& cmds, unsigned id) { cmds.OnCmdMsg(id, ui::CommandPhase::run, nullptr); }

// Runs 14 commands against 8 losses, 112 checks, then each command with everything in place and
// with the lock set. The expected letters are written out again here instead of being read from
// BuildRuleLetters, so a change to the real table shows up as a failure.
TEST(BuildCommandRules, TheLetterTable) {
    // Each command, with each condition taken away in turn: which ones turn it off.
    struct Row {
        unsigned id;
        const char* needs; // the letters whose loss disables it
    } rows[] = {
        {kIdBuild, "WITDS"},          {kIdRebuild, "WITDS"},      {kIdBuildDebug, "WITNDS"},
        {kIdRebuildDebug, "WITNDS"},  {kIdBatchBuild, "WIT"},     {kIdBatchRebuild, "WIT"},
        {kIdBatchBuildSettings, "WIT"}, {kIdBuildModeSettings, "WCI"}, {kIdBuildSettings, "WCI"},
        {kIdClean, "WIT"},            {kIdDebug, "WICNDS"},       {kIdDebuggerSettings, "WICN"},
        {kIdProjectBuild, "WIT"},     {kIdEditButton, ""},
    };
    // R: a version-control command holds the runner, which counts as I.
    const std::string letters = "WICTDSNR";
    for (const Row& r : rows) {
        for (char l : letters) {
            // A new host for each letter, so exactly one condition is missing at a time.
            Host h;
            BuildCommands cmds(h);
            switch (l) {
            case 'W': h.c.workspace = false; break;
            case 'I': h.c.engineState = 2; break;
            case 'C': h.c.project = false; break;
            case 'T': h.c.tools = false; break;
            case 'D': h.c.device = false; break;
            case 'S': h.c.sources = false; break;
            // N is the inverted letter: it is lost when the project is a library.
            case 'N': h.c.library = true; break;
            case 'R': h.c.commandRunning = true; break;
            }
            const char letter = l == 'R' ? 'I' : l;
            const bool needed = std::string(r.needs).find(letter) != std::string::npos;
            EXPECT_EQ(Enabled(cmds, r.id), !needed) << r.id << " without " << l;
        }
        // Everything holds: on; the tool-link lock: off, Edit included.
        Host h;
        BuildCommands cmds(h);
        EXPECT_TRUE(Enabled(cmds, r.id)) << r.id;
        h.c.locked = true;
        EXPECT_FALSE(Enabled(cmds, r.id)) << r.id << " locked";
    }
}

// Walks all the engine states from 0 to 9, of which 1 to 6 allow Stop, then takes state 2 and
// spoils the lock and the workspace one after the other.
TEST(BuildCommandRules, StopDuringAMakeOnlyAndNotWhileStopping) {
    Host h;
    BuildCommands cmds(h);
    for (int state = 0; state <= 9; ++state) {
        h.c.engineState = state;
        EXPECT_EQ(Enabled(cmds, kIdStopBuild), state >= 1 && state <= 6) << state;
    }
    h.c.engineState = 2;
    h.c.locked = true;
    EXPECT_FALSE(Enabled(cmds, kIdStopBuild));
    // Cleared again so that the closed workspace alone has to disable the command.
    h.c.locked = false;
    h.c.workspace = false;
    EXPECT_FALSE(Enabled(cmds, kIdStopBuild));
}

// Sets only what the editor branch reads; the node fields keep their defaults.
CompileTarget Editor(const char* file, bool source) {
    CompileTarget t;
    t.viewKind = 1;
    t.editorFile = file;
    t.editorFileIsSource = source;
    return t;
}

// A project view target, with each condition on the tree selection given by the caller.
CompileTarget Node(bool filesPage, bool inCurrent, int kind, const char* path) {
    CompileTarget t;
    t.viewKind = 5;
    t.filesPageActive = filesPage;
    t.selectionInCurrent = inCurrent;
    t.nodeKind = kind;
    t.nodePath = path;
    return t;
}

// For a view that is neither the editor (1) nor the project view (5).
CompileTarget Other(int kind) {
    CompileTarget t;
    t.viewKind = kind;
    return t;
}

// Each case checks the update rule and the handler apart, because they test different things: on
// another page of the project window the command is disabled, yet the handler still compiles the
// node.
TEST(BuildCommandRules, CompileFollowsTheActiveView) {
    struct Case {
        const char* name;
        CompileTarget t;
        // Matters to the editor view only, so the two cases without a device file expect opposite
        // states.
        bool device;
        bool enabled;
        const char* runs; // the handler called directly checks the file and the node only
    } cases[] = {
        {"editor, a source", Editor("/w/main.c", true), true, true, "compile /w/main.c"},
        {"editor, not a source", Editor("/w/notes.txt", false), true, false, ""},
        {"editor, no device file", Editor("/w/main.c", true), false, false, "compile /w/main.c"},
        {"project view, source node", Node(true, true, 7, "/w/util.c"), true, true, "compile /w/util.c"},
        {"project view without a device file", Node(true, true, 13, "/w/t.asm"), false, true,
         "compile /w/t.asm"},
        {"project view, other page", Node(false, true, 7, "/w/util.c"), true, false, "compile /w/util.c"},
        {"project view, another project", Node(true, false, 7, "/w/util.c"), true, false, ""},
        {"project view, a folder node", Node(true, true, 3, "/w"), true, false, ""},
        {"output window", Other(2), true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host h;
        h.target = c.t;
        h.c.device = c.device;
        BuildCommands cmds(h);
        EXPECT_EQ(Enabled(cmds, kIdCompile), c.enabled);
        cmds.OnCompile();
        // An empty log is read as "", which is how a case says that nothing may be compiled.
        EXPECT_EQ(h.log.empty() ? std::string() : h.log[0], c.runs);
    }
}

// Compares the whole log, so an extra call fails as well as a missing one, and the debug flag must
// come before the build. In "build 2" and "build 3" the number is the kind passed to StartBuild,
// for build and rebuild.
TEST(BuildCommands, BuildsAndTheDebugFlag) {
    struct Case {
        unsigned id;
        std::vector<std::string> log;
    } cases[] = {
        {kIdBuild, {"build 2"}},
        {kIdProjectBuild, {"build 2"}},
        {kIdRebuild, {"build 3"}},
        {kIdBuildDebug, {"debug after", "build 2"}},
        {kIdRebuildDebug, {"debug after", "build 3"}},
        {kIdStopBuild, {"stop"}},
        {kIdClean, {"clean"}},
        {kIdDebug, {"no debugger"}},
        {kIdDebuggerSettings, {"no debugger"}},
        {kIdDownloadModules, {"message 2254"}},
    };
    for (const Case& c : cases) {
        Host h;
        BuildCommands cmds(h);
        cmds.OnCmdMsg(c.id, ui::CommandPhase::run, nullptr);
        EXPECT_EQ(h.log, c.log) << c.id;
    }
}

// Covers both sides of each limit: an empty list gives its message without a "fill", a queue of 1
// is filled and refused, and a queue of 2 runs.
TEST(BuildCommands, BatchBuildNeedsAListAndAMarkedEntry) {
    struct Case {
        int list, queue;
        bool rebuild;
        std::vector<std::string> log;
    } cases[] = {
        {0, 0, false, {"message 2294"}},
        {3, 1, false, {"fill", "message 2295"}},
        {3, 2, false, {"fill", "batch build"}},
        {3, 4, true, {"fill", "batch rebuild"}},
    };
    for (const Case& c : cases) {
        Host h;
        h.batchList = c.list;
        h.queue = c.queue;
        BuildCommands cmds(h);
        Do(cmds, c.rebuild ? kIdBatchRebuild : kIdBatchBuild);
        EXPECT_EQ(h.log, c.log) << c.list << "/" << c.queue;
    }
}

// One host goes through five runs of the dialog, with the log cleared between them so each
// comparison sees its own run only.
TEST(BuildCommands, BuildModesAddThenDeleteAndStopAtTheFirstFailure) {
    Host h;
    h.added = {{"Small", "Release Build"}, {"Fast", "Debug Build"}};
    h.deleted = {"Old"};
    BuildCommands cmds(h);
    Do(cmds, kIdBuildModeSettings);
    EXPECT_EQ(h.log, (std::vector<std::string>{"mode dialog", "add Small from Release Build",
                                               "add Fast from Debug Build", "delete Old",
                                               "mode Release Build", "refill Release Build"}));
    // The first failure ends it: what came before stays, the mode is not chosen.
    h.log.clear();
    // "Small" is added before "Fast" fails, and no delete or mode line may follow the message.
    h.failAdd = {"Fast"};
    Do(cmds, kIdBuildModeSettings);
    EXPECT_EQ(h.log, (std::vector<std::string>{"mode dialog", "add Small from Release Build",
                                               "add Fast from Debug Build", "message 2210"}));
    h.log.clear();
    h.failAdd.clear();
    h.failDelete = {"Old"};
    Do(cmds, kIdBuildModeSettings);
    // Only the last entry is compared: the message must end the run, with no mode chosen after it.
    EXPECT_EQ(h.log.back(), "message 2211");
    // Nothing added or deleted: only the choice is shown; Cancel: nothing at all.
    h.log.clear();
    h.added.clear();
    h.deleted.clear();
    Do(cmds, kIdBuildModeSettings);
    EXPECT_EQ(h.log, (std::vector<std::string>{"mode dialog", "mode Release Build", "select Release Build"}));
    h.log.clear();
    // The lists are empty by now but a mode name is still handed back, so a missing check for
    // Cancel would show as a "mode" line.
    h.dialogOk = false;
    Do(cmds, kIdBuildModeSettings);
    EXPECT_EQ(h.log, (std::vector<std::string>{"mode dialog"}));
}

// Read-only project settings must give the message with the file's path and must not open the
// sheet.
TEST(BuildCommands, SettingsDialogsAndEdit) {
    Host h;
    BuildCommands cmds(h);
    h.readOnly = true;
    Do(cmds, kIdBuildSettings);
    EXPECT_EQ(h.log, (std::vector<std::string>{"message 2178 /w/demo.prj"}));
    h.log.clear();
    h.readOnly = false;
    Do(cmds, kIdBuildSettings);
    EXPECT_EQ(h.log, (std::vector<std::string>{"sheet"}));

    h.log.clear();
    Do(cmds, kIdBatchBuildSettings);
    // The second run is cancelled, so "changed" may appear once only, after the first.
    h.dialogOk = false;
    Do(cmds, kIdBatchBuildSettings);
    EXPECT_EQ(h.log, (std::vector<std::string>{"batch dialog", "changed", "batch dialog"}));

    // The first row has every other condition set, to show that a missing main window overrides
    // them. The later rows take away the workspace, the Files page and then the external editor,
    // and so reach each branch.
    struct Case {
        bool mainWindow, workspace, filesPage, exEditor;
        const char* runs;
    } edits[] = {
        {false, true, true, true, ""},
        {true, true, true, true, "open selection"},
        {true, false, true, true, "external editor"},
        {true, true, false, true, "external editor"},
        {true, true, false, false, "new document"},
    };
    for (const Case& e : edits) {
        Host g;
        g.mainWindow = e.mainWindow;
        g.c.workspace = e.workspace;
        g.filesPage = e.filesPage;
        g.exEditor = e.exEditor;
        BuildCommands c(g);
        Do(c, kIdEditButton);
        EXPECT_EQ(g.log.empty() ? "" : g.log[0], std::string(e.runs));
    }
}

// Starts with the letters satisfied but multiLoad false, then swaps the two, so each half of the
// rule is seen to block the download by itself.
TEST(BuildCommandRules, TheDownloadNeedsItsOwnConditionsToo) {
    Host h;
    BuildCommands cmds(h);
    EXPECT_FALSE(Enabled(cmds, kIdDownloadModules));
    h.multiLoad = true;
    EXPECT_TRUE(Enabled(cmds, kIdDownloadModules));
    h.c.device = false;
    EXPECT_FALSE(Enabled(cmds, kIdDownloadModules));
}

} // namespace
} // namespace q3v::ide::app
