/*
 * Joins the one CWorkSpace to the main frame: menu commands go down to ws_, and what ws_ asks of
 * its host comes back up to the frame, the registry, the dialogs and the debugger link. An open in
 * mode 0 first closes an open workspace, so the close's clean-up and macro record come before
 * those of the open. Both rebuild the project tree, while the frame's lists and title are pushed
 * copies that must be refreshed after a change.
 */
#include "ide/app/workspace_host.h"
#include "ide/build/debugger_link.h"

#include <filesystem>

#include "ide/app/app_help.h"
#include "ide/app/project_dialog_services.h"
#include "ide/editor/key_record.h"
#include "ide/util/registry_keys.h"
#include "ui/core/services.h"
#include "ide/project/messages.h"
#include "ide/project/workspace_prompt.h"
#include "platform/install_layout.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"

namespace q3v::ide::app {

namespace {

// The page that says help is not available (the keyword help's).
constexpr unsigned kHelpNotAvailablePage = 2400;

std::string Text(int id) {
    return std::string(ui::LoadString(id).value_or(""));
}

} // namespace

const ui::CommandEntry<AppWorkspace> AppWorkspace::kCommands[] = {
    ui::Command(kIdOpenWorkSpace, &AppWorkspace::OnOpenWorkSpace, &AppWorkspace::OnUpdateOpenWorkSpace),
    ui::Command(kIdSaveWorkSpace, &AppWorkspace::OnSaveWorkSpace, &AppWorkspace::OnUpdateSaveWorkSpace),
    ui::Command(kIdCloseWorkSpace, &AppWorkspace::OnCloseWorkSpace, &AppWorkspace::OnUpdateCloseWorkSpace),
};

std::span<const ui::CommandEntry<AppWorkspace>> AppWorkspace::CommandTable() { return kCommands; }

AppWorkspace::AppWorkspace(WorkspaceFrame& frame, DeviceRegistry& registry)
    : frame_(frame), registry_(registry) {
    // A function-local static runs the lambda for the first AppWorkspace only, so further
    // instances in one process do not register the texts again.
    static const bool registered = [] {
        msg::RegisterStrings();
        RegisterWorkspaceStrings();
        return true;
    }();
    (void)registered;
    ws_.SetProjectTree(&tree_);
    tree_.Rebuild();
}

// tree_ is declared after ws_ and so is destroyed before it; detaching it here keeps ws_ from
// calling a dead tree during its own destruction.
AppWorkspace::~AppWorkspace() { ws_.SetProjectTree(nullptr); }

int AppWorkspace::ShowMessageBox(int id, int, const std::vector<std::string>& args, int) {
    return ShowWorkspaceMessage(id, args);
}

std::string AppWorkspace::ProgramDir() { return WorkspaceProgramDir(); }

std::string AppWorkspace::WindowsDir() { return platform::installed_folder("etc") + "q3v0"; }

void AppWorkspace::RescanFunctions(std::string_view source, std::string_view prjPath) {
    functions_.ScanSrcFileFunctions(ws_.FindProjectIndex(prjPath), std::string(source), true,
                                    false);
}

void AppWorkspace::RebuildTree() {
    tree_.Rebuild();
    tree_.RefillView();
}

bool AppWorkspace::OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) {
    return ui::DispatchCommand(this, kCommands, id, phase, cmd_ui);
}

void AppWorkspace::OnUpdateOpenWorkSpace(ui::CmdUI& cmd) {
    cmd.Enable(CanChange());
}

void AppWorkspace::OnUpdateSaveWorkSpace(ui::CmdUI& cmd) {
    cmd.Enable(ws_.IsWorkSpaceOpen() && CanChange());
}

void AppWorkspace::OnUpdateCloseWorkSpace(ui::CmdUI& cmd) {
    cmd.Enable(ws_.IsWorkSpaceOpen() && CanChange());
}

void AppWorkspace::OnOpenWorkSpace() {
    if (frame_.UserProgramRunning()) {
        ShowMessageBox(kMsgUserProgramRunningE1505, 0, {}, 0);
        return;
    }
    // A played macro supplies the path itself and nothing is recorded. The return stands outside
    // the inner if, so a macro without a path does not fall through to the dialog.
    if (IsMacroPlaying()) {
        std::string path;
        if (PlayedPath(path))
            openWorkSpace ? openWorkSpace(path) : OpenWorkSpace(path, 0);
        return;
    }
    std::string path;
    if (!frame_.AskWorkspacePath(Text(kStrWorkspaceFilter), "ﾜｰｸｽﾍﾟｰｽを開く", kOpenWorkSpaceHelp,
                                 path))
        return;
    if (openWorkSpace ? openWorkSpace(path) : OpenWorkSpace(path, 0))
        RecordPathCommand(kKeywordOpenWorkSpace, path, {});
}

void AppWorkspace::OnSaveWorkSpace() {
    if (!ws_.SaveWorkSpace())
        ShowMessageBox(msg::kF0121, 0, {ws_.GetWorkSpaceFilePath()}, 0);
}

void AppWorkspace::OnCloseWorkSpace() {
    CloseWorkSpace(0, true);
}

// Modes other than 0 close nothing here. In mode 0 a refused close ends the call before the new
// path is tried, but once the close is done a failing open does not bring the old workspace back.
bool AppWorkspace::OpenWorkSpace(const std::string& path, int mode) {
    if (mode == 0 && ws_.IsWorkSpaceOpen() && !CloseWorkSpace(0, true))
        return false;
    std::string opened = path;
    bool ok = ws_.OpenWorkSpace(opened, mode);
    // Runs before the result is looked at, so that after a failed open the tree still matches what
    // ws_ holds now.
    RebuildTree();
    if (!ok)
        return false;
    frame_.MenuChanged();
    return true;
}

// ws_ closes first, and a refusal returns before the tree, documents, output and lists are
// touched. Mode 1 goes through CloseForDivoVuze, any other mode through Close.
bool AppWorkspace::CloseWorkSpace(int mode, bool closeDocuments) {
    if (!frame_.HasMainWindow())
        return false;
    bool closed = mode == 1 ? ws_.CloseForDivoVuze() : ws_.Close();
    if (!closed)
        return false;
    RebuildTree();
    if (closeDocuments)
        frame_.CloseAllDocuments();
    if (!keepOutput_)
        frame_.ClearOutputWindow();
    // Reset only here, so a refused close leaves the request standing for the next attempt.
    keepOutput_ = false;
    frame_.ClearBuildModeList();
    frame_.MenuChanged();
    // Comes after the documents are closed, since the title takes the path of the document that is
    // active now.
    ResetFrameTitle();
    RecordCommandKeyword(kKeywordCloseWorkSpace);
    return true;
}

void AppWorkspace::ResetFrameTitle() {
    if (!frame_.HasMainWindow())
        return;
    frame_.SetTitle("Orvex - " + frame_.ActiveDocumentPath());
}

// A null systemName goes to the frame as an empty group. Without an active project the list is
// filled but nothing is selected.
void AppWorkspace::RefillProjectLists() {
    std::vector<std::pair<std::string, std::string>> projects;
    for (int i = 0; i < ws_.GetProjectCount(); ++i) {
        const CPrjEntry* p = ws_.GetProject(i);
        projects.emplace_back(p->data.GetTitle(), p->systemName ? *p->systemName : std::string());
    }
    frame_.ClearProjectList();
    frame_.SetProjectList(projects);
    if (const CPrjEntry* a = ws_.GetActiveProject())
        frame_.SelectActiveProject(a->data.GetTitle(), a->systemName ? *a->systemName : std::string());
}

void AppWorkspace::SetBuildModeLists(const std::vector<std::string>& modes,
                                     const std::string& current) {
    frame_.SetBuildModeList(modes);
    frame_.SelectBuildMode(current);
}

// An index without a project gives null and is ignored, as is choosing the active project again,
// so neither causes a switch or a refill.
void AppWorkspace::ChangeActiveProject(int index) {
    const CPrjEntry* p = ws_.GetProject(index);
    if (!p || p == ws_.GetActiveProject())
        return;
    ws_.SetActiveProjectByPath(p->data.GetFilePath(), kSwitchUser);
    RefillProjectLists();
    frame_.MenuChanged();
}

void AppWorkspace::ChangeBuildMode(const std::string& mode) {
    if (!ws_.GetCurrentProject() || mode == ws_.GetCurPrjBuildMode())
        return;
    ws_.SetCurPrjBuildMode(mode);
    // The mode is read back from ws_, so the tool bar shows what the workspace holds and not
    // merely what was asked for.
    frame_.SelectBuildMode(ws_.GetCurPrjBuildMode());
}

std::string AppWorkspace::GetCurPrjFilePath(bool full) const {
    const CPrjEntry* p = ws_.GetActiveProject();
    if (!p)
        return {};
    const std::string& path = p->data.GetFilePath();
    // For /w/a/a.prj rfind gives 4 and the name starts at 5: a.prj. Without a slash npos + 1 wraps
    // to 0 and the whole path is returned.
    return full ? path : path.substr(path.rfind('/') + 1);
}

std::string AppWorkspace::GetCurPrjSeries() const {
    const CPrjEntry* p = ws_.GetActiveProject();
    return p ? p->data.GetSeries() : std::string();
}

// settings goes in as the wizard's starting values and is overwritten only on kDlgOk, so a cancel
// or an empty dialog slot leaves the caller's copy as it was.
bool AppWorkspace::RunSettingsWizard(std::string_view group, std::string_view prjPath,
                                     ProjectSettings& settings) {
    ProjectDialogServices& dialogs = GetProjectDialogServices();
    if (!dialogs.settingsWizard)
        return false;
    SettingsWizardRequest request;
    request.workspace = &ws_;
    request.prjPath = std::string(prjPath);
    request.group = std::string(group);
    request.settings = settings;
    SettingsWizardResult result = dialogs.settingsWizard(request);
    if (result.code != kDlgOk)
        return false;
    settings = std::move(result.settings);
    return true;
}

void AppWorkspace::ShowHelpFile(std::string_view file) {
    ui::ShowHelpTopic(std::string(file) + "::/index.html");
}

void AppWorkspace::ShowHelpNotAvailable() {
    ShowHelpContext(kHelpNotAvailablePage);
}

// The value passes through an unsigned 32-bit number: a fallback of -1 travels as 4294967295 and
// the cast back makes it -1 again. The views are copied because a string_view need not end in a
// null.
int AppWorkspace::GetInt(std::string_view section, std::string_view key, int fallback) {
    const std::string s(section), k(key);
    return static_cast<int>(CRegistry("Orvex").GetDword(s.c_str(), k.c_str(), static_cast<uint32_t>(fallback)));
}

std::string AppWorkspace::GetString(std::string_view section, std::string_view key,
                                    std::string_view fallback) {
    const std::string s(section), k(key), f(fallback);
    return CRegistry("Orvex").GetString(s.c_str(), k.c_str(), f.c_str());
}

void AppWorkspace::RememberDebugger(std::string_view series, std::string_view debugger) {
    const std::string s(series), d(debugger);
    if (!s.empty()) CRegistry("Orvex").WriteString("Debugger", s.c_str(), d.c_str());
}

std::string AppWorkspace::GetValue(std::string_view key, std::string_view value) {
    return registry_.GetValue(key, value);
}

std::vector<DeviceRegistry::Value> AppWorkspace::GetValues(std::string_view key) {
    return registry_.GetValues(key);
}

// An empty path with no workspace open tells the link true and sends no source folders. An empty
// path while a workspace is still open takes the normal way and sends them.
void AppWorkspace::PutPrjNameInfo(std::string_view prjPath) {
    CDebuggerLink* link = GetDebuggerLink();
    if (!link) return;
    link->PutPrjNameInfo(std::string(prjPath));
    if (prjPath.empty() && !ws_.IsWorkSpaceOpen()) {
        link->NotifyDebuggerProject(true);
        return;
    }
    link->PutSrcPathInfo();
}

void AppWorkspace::NotifyDebuggerProject() {
    if (CDebuggerLink* link = GetDebuggerLink()) link->NotifyDebuggerProject(false);
}

} // namespace q3v::ide::app
