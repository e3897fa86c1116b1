/*
 * Routes command ids through one table to handlers that act on the application through the host.
 * Handlers that depend on the state ask the host for it when they run and keep nothing between
 * calls. The update handlers set enabling or check marks. Several action handlers test the state
 * themselves as well; for the two sort commands, which have no update handler, that test is the
 * only one here.
 */
#include "ide/app/app_commands.h"

#include "ide/app/app_help.h"

#include <algorithm>

namespace q3v::ide::app {

namespace {

// Both the result that the generator start returns on failure and the id of the message shown for
// it.
constexpr int kLinkGeneratorFailed = 2244;
constexpr int kPagedProjectView = 1;

} // namespace

// The two ids of the dependency update share their handlers; the update handler tells them apart
// by cmd.id().
const ui::CommandEntry<AppCommands> AppCommands::kCommands[] = {
    ui::Command(kIdViewFunctionList, &AppCommands::OnViewFunctionList, &AppCommands::OnUpdateViewFunctionList),
    ui::Command(kIdViewProjectWindow, &AppCommands::OnViewProjectWindow, &AppCommands::OnUpdateViewProjectWindow),
    ui::Command(kIdViewOutputWindow, &AppCommands::OnViewOutputWindow, &AppCommands::OnUpdateViewOutputWindow),
    ui::Command(kIdSortByRegistration, &AppCommands::OnSortFilesByRegistration),
    ui::Command(kIdSortAscending, &AppCommands::OnSortFilesAscending),
    ui::Command(kIdOpenLinkGenerator, &AppCommands::OnOpenLinkDirectiveGenerator,
                &AppCommands::OnUpdateOpenLinkDirectiveGenerator),
    ui::Command(kIdAddMemo, &AppCommands::OnAddMemo, &AppCommands::OnUpdateAddMemo),
    ui::Command(kIdDeleteMemo, &AppCommands::OnDeleteMemo, &AppCommands::OnUpdateDeleteMemo),
    ui::Command(kIdHelpMainWindow, &AppCommands::OnHelpMainWindow),
    ui::Command(kIdHelpCurrentWindow, &AppCommands::OnHelpCurrentWindow, &AppCommands::OnUpdateAlways),
    ui::Command(kIdUpdateDependencies, &AppCommands::OnUpdateDependencies, &AppCommands::OnUpdateUpdateDependencies),
    ui::Command(kIdUpdateDependenciesContext, &AppCommands::OnUpdateDependencies,
                &AppCommands::OnUpdateUpdateDependencies),
    ui::Command(kIdHelp, &AppCommands::OnHelp),
};

std::span<const ui::CommandEntry<AppCommands>> AppCommands::CommandTable() { return kCommands; }

bool AppCommands::OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) {
    return ui::DispatchCommand(this, kCommands, id, phase, cmd_ui);
}

void AppCommands::OnViewFunctionList() {
    const AppCommandState s = host_.State();
    // An open list is activated whatever view is active; only opening one needs an editor or
    // special view.
    if (s.functionListOpen) host_.ActivateFunctionList();
    else if (s.activeViewKind == kEditorViewKind || s.activeViewKind == kSpecialViewKind) host_.OpenFunctionList();
}

void AppCommands::OnViewProjectWindow() {
    if (host_.State().projectWindowOpen) host_.CloseProjectWindow();
    else host_.OpenProjectWindow();
}

void AppCommands::OnViewOutputWindow() {
    if (host_.State().outputWindowOpen) host_.CloseOutputWindow();
    else host_.OpenOutputWindow();
}

void AppCommands::OnSortFilesByRegistration() {
    if (host_.State().projectWindowOpen) host_.SortFilesByRegistration();
}

void AppCommands::OnSortFilesAscending() {
    if (host_.State().projectWindowOpen) host_.SortFilesAscending();
}

void AppCommands::OnOpenLinkDirectiveGenerator() {
    if (host_.StartLinkDirectiveGenerator() == kLinkGeneratorFailed) host_.ShowMessage(kLinkGeneratorFailed);
}

void AppCommands::OnAddMemo() {
    const std::string text = host_.AskMemoText();
    // Cancel and an empty memo look the same here and end the command; a refused memo leaves the
    // workspace unmarked.
    if (text.empty() || !host_.AddMemoNow(text)) return;
    host_.MarkWorkspaceChanged();
    const AppCommandState s = host_.State();
    if (s.projectWindowKind == kPagedProjectView && s.projectWindowOpen) host_.ShowNewMemo();
}

void AppCommands::OnDeleteMemo() {
    const AppCommandState s = host_.State();
    if (s.projectWindowKind != kPagedProjectView || !s.projectWindowOpen) return;
    std::vector<int> selected = host_.SelectedMemos();
    // At most 256 selected entries are handled: with 300 selected, the last 44 are left alone.
    if (selected.size() > static_cast<size_t>(kMaxMemos)) selected.resize(kMaxMemos);
    // The indexes were collected before the first deletion and are not adjusted in between. One
    // without a title is not passed to DeleteMemo, yet it still goes to RemoveMemoEntries with the
    // others.
    for (int index : selected)
        if (!host_.MemoTitle(index).empty()) host_.DeleteMemo(index);
    host_.MarkWorkspaceChanged();
    host_.RemoveMemoEntries(selected);
}

void AppCommands::OnHelpMainWindow() { host_.ShowHelpTopic(kHelpMainWindow); }

void AppCommands::OnHelpCurrentWindow() { host_.ShowHelpTopic(CurrentWindowHelpTopic(host_.State().activeViewKind)); }

// F1: the active dialog's or window's topic, else the contents.
void AppCommands::OnHelp() {
    const AppCommandState s = host_.State();
    if (s.contextHelpMode || s.printPreview) return;
    // Asked only in the output view; a false answer falls through to the window's topic and then
    // to the contents.
    if (s.activeViewKind == kOutputViewKind && host_.ShowToolMessageHelp()) return;
    if (const unsigned topic = host_.ActiveHelpTopic()) host_.ShowHelpTopic(topic);
    else host_.ShowHelpContents();
}

void AppCommands::OnUpdateViewFunctionList(ui::CmdUI& cmd) {
    const int kind = host_.State().activeViewKind;
    cmd.Enable(kind == kEditorViewKind || kind == kSpecialViewKind);
}

void AppCommands::OnUpdateViewProjectWindow(ui::CmdUI& cmd) { cmd.SetCheck(host_.State().projectWindowOpen ? 1 : 0); }

void AppCommands::OnUpdateViewOutputWindow(ui::CmdUI& cmd) { cmd.SetCheck(host_.State().outputWindowOpen ? 1 : 0); }

void AppCommands::OnUpdateOpenLinkDirectiveGenerator(ui::CmdUI& cmd) {
    const AppCommandState s = host_.State();
    // All four conditions must hold; with build interface 4 the command stays disabled, with 5 it
    // can be enabled.
    cmd.Enable(s.workspaceOpen && s.projectHasPlugins && s.projectOtherFamily &&
               s.projectBuildInterface >= kFirstLinkGeneratorInterface);
}

// With 255 memos one more is allowed, with 256 the command is off.
void AppCommands::OnUpdateAddMemo(ui::CmdUI& cmd) { cmd.Enable(host_.State().memoCount < kMaxMemos); }

void AppCommands::OnUpdateDeleteMemo(ui::CmdUI& cmd) {
    const AppCommandState s = host_.State();
    cmd.Enable(s.projectWindowKind == kPagedProjectView && s.projectWindowOpen && s.memoSelection);
}

void AppCommands::OnUpdateUpdateDependencies(ui::CmdUI& cmd) {
    const AppCommandState s = host_.State();
    // The first id needs an open workspace and a project with plug-ins, while the context id takes
    // the host's projectContextAllowed instead. The busy, device and debugger conditions below
    // apply to both.
    const bool base = cmd.id() == kIdUpdateDependencies ? s.workspaceOpen && s.projectHasPlugins
                                                         : s.projectContextAllowed;
    cmd.Enable(base && !s.buildBusy && s.deviceInfoReady && !s.debuggerLock);
}

} // namespace q3v::ide::app
