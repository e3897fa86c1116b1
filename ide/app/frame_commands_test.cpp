// The frame's command group: update rules as tables over state tuples, and what each command
// hands to the objects behind it (a recording host).
#include "ide/app/frame_commands.h"

#include <gtest/gtest.h>

#include <functional>

namespace q3v::ide::app {
namespace {

// Queries answer from the public fields a test sets and leave no trace; each action appends one
// text entry to log. Comparing log with a list therefore checks which calls were made, their
// arguments and their order.
class Host : public FrameCommandHost {
public:
    FrameCommandState state;
    // Stays true in these tests, so the dialogs count as existing throughout.
    bool dialogs = true;
    bool searchString = false;
    // ClearSearchKeyFlag only logs and leaves this field alone, so once set it stays set for the
    // later commands of the same test.
    bool searchKey = false;
    std::vector<std::string> log;
    // Hands out a copy, so a change a test makes to state between two commands is seen at the next
    // call.
    FrameCommandState State() override { return state; }
    bool FindDialogsExist() override { return dialogs; }
    void ShowFindDialog() override { log.push_back("find dialog"); }
    void ShowReplaceDialog() override { log.push_back("replace dialog"); }
    void SetSearchDirection(int down) override { log.push_back("direction " + std::to_string(down)); }
    bool PrepareSearchString() override { return searchString; }
    void DoFind() override { log.push_back("find"); }
    bool SearchKeyFlag() override { return searchKey; }
    void ClearSearchKeyFlag() override { log.push_back("clear key"); }
    void FocusSmallDialogOk() override { log.push_back("focus ok"); }
    void FindWordAtCaret(int down) override { log.push_back("word " + std::to_string(down)); }
    void RunGlobalSearch() override { log.push_back("global search"); }
    void ShowMessage(int id) override { log.push_back("message " + std::to_string(id)); }
    void SearchProject(const std::string& word) override { log.push_back("project " + word); }
    void ShowBar(int bar, bool visible) override {
        log.push_back("bar " + std::to_string(bar) + (visible ? " show" : " hide"));
    }
    void HideEditorCaret() override { log.push_back("hide caret"); }
    void FocusCombo(unsigned id) override { log.push_back("focus " + std::to_string(id)); }
    void HandHelpFileToDesktop(const std::string& file) override { log.push_back("desktop " + file); }
    void ShowKeywordHelpUnavailable(const std::string& file, const std::string& key, bool finder) override {
        // The brackets keep an empty key visible as "[]", and the finder mark appears only when
        // the flag is true.
        log.push_back("keyword " + file + " [" + key + "]" + (finder ? " finder" : ""));
    }
    void RecordCommand(int keyword) override { log.push_back("record " + std::to_string(keyword)); }
    void ResetGroupingColors() override { log.push_back("reset grouping"); }
    void RunGlobalReplace() override { log.push_back("global replace"); }
    void StartFileCompare() override { log.push_back("file compare"); }
    void MarkJump() override { log.push_back("mark jump"); }
    void RunMacroRegistration() override { log.push_back("macro registration"); }
    void RunRegisteredMacro(unsigned id) override { log.push_back("macro " + std::to_string(id)); }
    void ShowHelpContents() override { log.push_back("help contents"); }
};

// Goes through OnCmdMsg instead of calling an update handler, so the routing from id to handler is
// tested too. The return value is dropped: an id that no entry handled would show only as a CmdUI
// left in its initial state.
ui::CmdUIState Update(FrameCommands& c, unsigned id) {
    ui::CmdUI cmd(id);
    c.OnCmdMsg(id, ui::CommandPhase::update, &cmd);
    return cmd.state();
}

// An editor window with a document, nothing else going on.
FrameCommandState Editing() {
    // Fields not set here keep their defaults: nothing busy, no workspace or project, no bar
    // visible, no selection and no run at the caret. A case only has to name what differs.
    FrameCommandState s;
    s.searchableDocuments = 1;
    s.editorDocuments = 1;
    s.childActive = true;
    s.editorViewActive = true;
    return s;
}

// One row of the update table: change edits the Editing() state, or replaces it with an empty
// frame by assigning {}, and the update of id must then give enabled and check.
struct RuleCase {
    const char* name;
    std::function<void(FrameCommandState&)> change;
    unsigned id;
    bool enabled;
    // Rows that leave this out still demand an unchecked item, because check is compared in every
    // row.
    int check = 0;
};

TEST(FrameCommands, UpdateRules) {
    const auto none = [](FrameCommandState&) {};
    const RuleCase cases[] = {
        {"30110 with no document", [](FrameCommandState& s) { s = {}; }, kIdFindDown, false},
        {"30108 editing", none, kIdFind, true},
        {"30109 with the project view active", [](FrameCommandState& s) { s.editorViewActive = false; }, kIdFindUp, false},
        {"30111 while the analysis runs", [](FrameCommandState& s) { s.analysisBusy = true; }, kIdReplace, false},
        {"30112 with nothing open", [](FrameCommandState& s) { s = {}; }, kIdGlobalSearch, true},
        {"30128 while the analysis runs", [](FrameCommandState& s) { s.analysisBusy = true; }, kIdGlobalReplace, false},
        {"30119 on a block of lines", [](FrameCommandState& s) { s.selectionKind = 8; }, kIdWordUp, false},
        {"30120 on boxed lines", [](FrameCommandState& s) { s.selectionKind = 24; }, kIdWordDown, false},
        {"30120 in a line", [](FrameCommandState& s) { s.selectionKind = 1; }, kIdWordDown, true},
        {"31001 without Help2", none, kIdExternalHelp1 + 1, false},
        {"31001 with Help2", [](FrameCommandState& s) { s.externalHelp[1] = "/h/a.chm"; }, kIdExternalHelp1 + 1, true},
        {"30303 without an editor view", [](FrameCommandState& s) { s.editorViewActive = false; }, kIdMarkJump, false},
        {"32852 editing", none, kIdResetGrouping, true},
        {"32903 always", [](FrameCommandState& s) { s = {}; }, kIdFileCompare, true},
        {"30505 always", [](FrameCommandState& s) { s = {}; }, kIdMacroRegister, true},
        {"59392 visible", [](FrameCommandState& s) { s.barVisible[0] = true; }, kIdStandardBarToggle, true, 1},
        {"32971 hidden", [](FrameCommandState& s) { s.barButtons[1] = 10; }, kIdBuildBarToggle, true, 0},
        {"32973 with an empty bar", [](FrameCommandState& s) { s.barVisible[2] = true; }, kIdPluginBarToggle, false, 0},
        {"32975 with buttons, visible",
         [](FrameCommandState& s) {
             // The button count separates this row from the plug-in row above: that bar is visible
             // with 0 buttons and must come out disabled and unchecked, while this one has 2 and
             // must be enabled and checked.
             s.barVisible[3] = true;
             s.barButtons[3] = 2;
         },
         kIdExToolBarToggle, true, 1},
        {"33011 with the box", [](FrameCommandState& s) { s.searchCombo = true; }, kIdSearchCombo, true},
        {"33011 without the box", none, kIdSearchCombo, false},
        {"33012 with a project",
         [](FrameCommandState& s) {
             // The box, an open workspace and a current project are set together, with neither a
             // build nor an analysis running.
             s.buildModeCombo = s.workspaceOpen = s.currentProject = true;
         },
         kIdBuildModeCombo, true},
        {"33012 during a build",
         [](FrameCommandState& s) {
             // Same state as the row above plus a running build, so buildBusy alone turns the
             // result to disabled.
             s.buildModeCombo = s.workspaceOpen = s.currentProject = s.buildBusy = true;
         },
         kIdBuildModeCombo, false},
        {"33091 while the analysis runs",
         [](FrameCommandState& s) {
             s.projectCombo = s.workspaceOpen = s.currentProject = s.analysisBusy = true;
         },
         kIdProjectCombo, false},
        {"33091 without a workspace", [](FrameCommandState& s) { s.projectCombo = true; }, kIdProjectCombo, false},
    };
    // Host and commands are built anew for each row, so nothing an earlier update stored can
    // influence a later one.
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Host host;
        host.state = Editing();
        // Must follow the Editing() assignment, which would otherwise overwrite the row's change.
        c.change(host.state);
        FrameCommands commands(host);
        const ui::CmdUIState st = Update(commands, c.id);
        EXPECT_EQ(st.enabled, c.enabled);
        EXPECT_EQ(st.check, c.check);
    }
}

// Runs the update and then the command on the same object, since the update stores the word that
// the command later hands to the host.
TEST(FrameCommands, ProjectSearchWordFromTheCaretRunOrTheSelection) {
    struct Case {
        const char* name;
        std::function<void(FrameCommandState&)> change;
        bool enabled;
        // Compared only when the row is enabled; the empty strings of the disabled rows are not
        // checked.
        std::string word;
    };
    const auto withProject = [](FrameCommandState& s) {
        s.workspaceOpen = true;
        // Any count above zero serves here; the "no sources" row leaves it at 0 and expects a
        // disabled command. currentProject stays false, so enabling does not depend on that flag.
        s.currentProjectSources = 3;
    };
    // Without a selection the run at the caret counts, and only class 0 is accepted; classes 1 and
    // 2 are refused. Selection kind 1 supplies selectedText, kind 2 nothing. In the last row 198 +
    // 2 = 200 bytes are cut to 199, which splits the two-byte character and leaves its lead byte
    // 8A at the end; that byte goes too, so 198 remain.
    const Case cases[] = {
        {"a word", [&](FrameCommandState& s) { withProject(s); s.caretRunFound = true; s.caretRun = "main_loop"; }, true, "main_loop"},
        {"a blank", [&](FrameCommandState& s) { withProject(s); s.caretRunFound = true; s.caretRunClass = 2; s.caretRun = " "; }, false, ""},
        {"a Japanese word", [&](FrameCommandState& s) { withProject(s); s.caretRunFound = true; s.caretRunClass = 1; s.caretRun = "\x8a\xbf"; }, false, ""},
        {"a selection in a line", [&](FrameCommandState& s) { withProject(s); s.selectionKind = 1; s.selectedText = "a b"; }, true, "a b"},
        {"a selection over lines", [&](FrameCommandState& s) { withProject(s); s.selectionKind = 2; }, false, ""},
        {"no sources", [](FrameCommandState& s) { s.workspaceOpen = true; s.caretRunFound = true; s.caretRun = "x"; }, false, ""},
        {"199 bytes ending in a lead byte",
         [&](FrameCommandState& s) { withProject(s); s.selectionKind = 1; s.selectedText = std::string(198, 'a') + "\x8a\xbf"; },
         true, std::string(198, 'a')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host host;
        host.state = Editing();
        c.change(host.state);
        FrameCommands commands(host);
        EXPECT_EQ(Update(commands, kIdProjectSearch).enabled, c.enabled);
        if (c.enabled) {
            EXPECT_EQ(commands.ProjectWord(), c.word);
            commands.OnCmdMsg(kIdProjectSearch, ui::CommandPhase::run, nullptr);
            // The whole log is this one entry, so the update before it must not have called any
            // logged action.
            EXPECT_EQ(host.log, std::vector<std::string>{"project " + c.word});
        }
    }
}

// One host passes through four states, with the log cleared in between; fields set for one step
// stay in force for the next unless they are reset.
TEST(FrameCommands, RepeatedSearchWithoutAStringOpensTheFindDialog) {
    Host host;
    host.state = Editing();
    FrameCommands commands(host);
    commands.OnFindDown();
    EXPECT_EQ(host.log, (std::vector<std::string>{"direction 1", "find dialog", "clear key"}));
    host.log.clear();
    host.state.macroPlaying = true; // a playing macro searches with what it has
    // The search string is still missing, so the playing macro alone makes the command search
    // instead of opening the dialog.
    commands.OnFindUp();
    EXPECT_EQ(host.log, (std::vector<std::string>{"direction 0", "find", "clear key"}));
    host.log.clear();
    host.state.macroPlaying = false;
    host.searchString = true;
    host.searchKey = true;
    // With the key flag set, the focus moves after the search and before the flag is cleared.
    commands.OnFindDown();
    EXPECT_EQ(host.log, (std::vector<std::string>{"direction 1", "find", "focus ok", "clear key"}));
    host.log.clear();
    // With no searchable document nothing is logged, not even the direction or the clearing of the
    // flag, although searchString and searchKey are still true.
    host.state = {};
    commands.OnFindDown();
    EXPECT_TRUE(host.log.empty());
}

TEST(FrameCommands, GlobalSearchBarsCombosAndExternalHelp) {
    Host host;
    host.state = Editing();
    FrameCommands commands(host);
    // 64 editor documents bring message 2002 and no search, 63 let the search run: the limit lies
    // between these two calls.
    host.state.editorDocuments = 64;
    commands.OnGlobalSearch();
    host.state.editorDocuments = 63;
    commands.OnGlobalSearch();
    // The toggles invert this state: bar 0 is visible and gets hidden, bar 1 is hidden and gets
    // shown.
    host.state.barVisible = {true, false, false, false};
    commands.OnBarToggle(kIdStandardBarToggle);
    commands.OnBarToggle(kIdBuildBarToggle);
    // buildModeCombo is false here, yet the handler is expected to hide the caret and then move
    // the focus; the missing box matters to the update rule.
    commands.OnDirectCombo(kIdBuildModeCombo);
    EXPECT_EQ(host.log, (std::vector<std::string>{"message 2002", "global search", "bar 0 hide", "bar 1 show",
                                                  "hide caret", "focus 33012"}));
    struct Case {
        const char* name;
        std::function<void(FrameCommandState&)> change;
        unsigned id;
        std::vector<std::string> log;
    };
    // The extension is matched without regard to case, so LIB.CHM goes to the desktop, without a
    // key. Other files get the caret's word, or an empty key with the finder for a blank or when
    // no child is active, even if a run was found. The recorded keyword is 175 plus the index of
    // the help file: 175, 176, 177.
    const Case cases[] = {
        {"a word, capital CHM", [](FrameCommandState& s) { s.caretRunFound = true; s.caretRun = "printf"; s.externalHelp[0] = "/h/LIB.CHM"; },
         kIdExternalHelp1, {"desktop /h/LIB.CHM", "record 175"}},
        {"a blank: the finder", [](FrameCommandState& s) { s.caretRunFound = true; s.caretRunClass = 2; s.externalHelp[2] = "/h/old.hlp"; },
         kIdExternalHelp3, {"keyword /h/old.hlp [] finder", "record 177"}},
        {"a word in a WinHelp file", [](FrameCommandState& s) { s.caretRunFound = true; s.caretRun = "abs"; s.externalHelp[1] = "/h/old.hlp"; },
         kIdExternalHelp1 + 1, {"keyword /h/old.hlp [abs]", "record 176"}},
        {"no child window", [](FrameCommandState& s) { s.childActive = false; s.caretRunFound = true; s.caretRun = "abs"; s.externalHelp[0] = "/h/x.hlp"; },
         kIdExternalHelp1, {"keyword /h/x.hlp [] finder", "record 175"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host h;
        h.state = Editing();
        c.change(h.state);
        FrameCommands fc(h);
        fc.OnExternalHelp(c.id);
        EXPECT_EQ(h.log, c.log);
    }
}

} // namespace
} // namespace q3v::ide::app
