/*
 * Connects the project commands to the running program, mostly by passing each question or request
 * on to the frame, the editor windows, the workspace, the build engine or the project window.
 * After a workspace is opened, a restore host replays its saved window list against the editors
 * and the project window. COrvexProjectCommands owns the host together with the commands that call
 * it, and fills hooks on the workspace and in process-wide tables. Those hooks capture the object,
 * so it has to live as long as they are set, and its destructor empties them.
 */
#include "ide/app/windows/project_command_host.h"
#include "ide/app/windows/completion_sources.h"

#include "ide/app/installer_link.h"
#include "ide/app/quillo_app.h"
#include "ide/app/windows/build_services.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/app/window_state_restore.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/output_window.h"
#include "ide/app/windows/message_dlg.h"
#include "ide/app/windows/project_window_link.h"
#include "ide/app/workspace_host.h"
#include "ide/document/quillo_doc.h"
#include "ide/project/windows/project_view.h"
#include "ide/project/windows/project_window_host.h"
#include "ide/util/file_util.h"
#include "ide/util/registry_keys.h"
#include "ide/util/windows/editor_file_dialogs.h"
#include "ide/util/windows/qlw_file_open_dlg.h"
#include "ui/core/shell.h"
#include "ui/qt/command_actions.h"

#include <filesystem>

namespace q3v::ide::app {

namespace {

// Compared with the plain number that the engine's GetState returns, so both must stay equal to
// the engine's own values for these states.
constexpr int kBuildBatch = 4, kBuildBatchRebuild = 5;

// The windows a workspace's window-state file lists come back as they were left: the
// project and output windows, and the editor windows at their places with their carets.
class WorkspaceWindowRestore : public WindowRestoreHost {
  public:
    // Both windows are held by reference and must outlive the restore; the host itself lives only
    // for one RestoreWorkSpaceWindows call.
    WorkspaceWindowRestore(CEditorWindows& editors, COrvexProjectWindow& projectWindow)
        : editors_(editors), projectWindow_(projectWindow) {}

    bool RestoreEachWorkspace() override { return editors_.App().m_set.RestoreEachWorkspace != 0; }
    void ToggleProjectWindow() override {
        if (projectWindow_.IsOpen()) projectWindow_.Close();
        else projectWindow_.Open();
    }
    // Opens the window, or activates the open one.
    void ActivateProjectWindow() override { projectWindow_.Open(); }
    // The output window counts as open while the application holds an output document, so that
    // pointer decides between closing and showing.
    void ToggleOutputWindow() override {
        if (editors_.App().m_outputDocument) CloseOutputWindow(editors_);
        else app::ShowOutputWindow(editors_);
    }
    void ShowOutputWindow() override { app::ShowOutputWindow(editors_); }
    // Only remembers the placement. PlaceOpenDocument and OpenForWindowState take no rectangle of
    // their own and use the last one stored here, so this has to be called before either of them
    // for each window.
    void SetWindowStatePlacement(const WinRect& rect, bool maximized) override {
        rect_ = rect;
        maximized_ = maximized;
    }
    // Looks at no more than the first 64 documents of the list. The output document is passed
    // over, so a saved path can never resolve to the output window. Null means that no examined
    // document has the path.
    CQuilloDoc* FindOpenDocument(const std::string& path) override {
        const std::vector<CQuilloDoc*>& docs = editors_.App().m_docList;
        for (size_t i = 0; i < docs.size() && i < 64; ++i)
            if (docs[i] != editors_.App().m_outputDocument &&
                CFileUtil::IsSamePath(docs[i]->GetBuffer()->pathName, path))
                return docs[i];
        return nullptr;
    }
    void PlaceOpenDocument(CQuilloDoc& doc) override {
        editors_.PlaceForWindowState(doc, rect_, maximized_);
    }
    // The error_code form keeps a bad or unreachable path from throwing in the middle of a
    // restore; it simply counts as missing. A folder gives false too.
    bool FileExists(const std::string& path) override {
        std::error_code ec;
        return std::filesystem::is_regular_file(path, ec);
    }
    CQuilloDoc* OpenForWindowState(const std::string& path) override {
        return editors_.OpenForWindowState(path, rect_, maximized_);
    }
    // An entry with fewer than two values leaves the caret where it is. A missing third value is
    // passed as 0: the two values 10 and 4 become ApplyStatePosition(doc, 10, 4, 0).
    void ApplyEditorPosition(CQuilloDoc& doc, const WindowStateEntry& entry) override {
        if (entry.positionCount < 2) return;
        const auto field = [&](int i) {
            return i < entry.positionCount ? static_cast<int>(entry.position[i]) : 0;
        };
        editors_.ApplyStatePosition(doc, field(0), field(1), field(2));
    }

  private:
    CEditorWindows& editors_;
    COrvexProjectWindow& projectWindow_;
    WinRect rect_;
    bool maximized_ = false;
};

} // namespace

// The five program objects are kept as references and must outlive the host; only the folder
// string is its own copy.
COrvexProjectCommandHost::COrvexProjectCommandHost(CMainFrame& frame, CEditorWindows& editors,
                                                   AppWorkspace& workspace, COrvexBuild& build,
                                                   COrvexProjectWindow& projectWindow,
                                                   std::string programFolder)
    : frame_(frame), editors_(editors), workspace_(workspace), build_(build),
      projectWindow_(projectWindow), programFolder_(std::move(programFolder)) {}

bool COrvexProjectCommandHost::Building() { return build_.Engine().IsBuilding(); }

// True for either batch state, while Building asks the engine about a build of whatever kind.
bool COrvexProjectCommandHost::BatchBuilding() {
    const int state = build_.Engine().GetState();
    return state == kBuildBatch || state == kBuildBatchRebuild;
}

bool COrvexProjectCommandHost::ProjectWindowOpen() { return projectWindow_.IsOpen(); }

void COrvexProjectCommandHost::AcceptDroppedFiles(bool on) {
    frame_.setAcceptDrops(on);
}

void COrvexProjectCommandHost::CloseUnusedUntitled() { editors_.App().CloseUnusedUntitled(); }

bool COrvexProjectCommandHost::CloseWorkSpace() { return workspace_.CloseWorkSpace(0, true); }

bool COrvexProjectCommandHost::OpenWorkSpaceFile(const std::string& path, bool) {
    return workspace_.OpenWorkSpace(path, 0); // the open workspace is closed already
}

// The windows the workspace's window-state file lists come back (the project window among
// them when it was open at the last save); an open project window shows the new workspace.
// A workspace whose state lists no project window does not open one.
void COrvexProjectCommandHost::OnWorkSpaceOpened() {
    CWorkSpace& ws = workspace_.Workspace();
    std::vector<std::string> entries;
    FramePlacement placement;
    // Windows are restored only when a workspace is really open and its state could be read;
    // otherwise the present windows stay as they are. The placement is read along with the entries
    // but is not applied here.
    if (ws.IsWorkSpaceOpen() && ws.ReadFrameState(entries, placement)) {
        WorkspaceWindowRestore host(editors_, projectWindow_);
        RestoreWorkSpaceWindows(host, entries, ws.GetWorkSpaceFilePath());
    }
    // Must follow the restore, which may itself have opened or closed the project window; testing
    // earlier would use the old state.
    if (projectWindow_.IsOpen())
        projectWindow_.Refresh();
    // A workspace the wizard made was not opened through the workspace host: the caption
    // and the commands follow it here.
    frame_.UpdateFrameTitle();
    // Runs after the windows and the title are settled, so that the commands are updated against
    // the new workspace.
    frame_.Actions().UpdateAll();
}

RecentFileList* COrvexProjectCommandHost::RecentWorkspaces() { return &editors_.App().m_recentWorkspaces; }
RecentFileList* COrvexProjectCommandHost::RecentFiles() { return &editors_.App().m_recentFiles; }
bool COrvexProjectCommandHost::RecentWorkspaceFixed() { return editors_.App().m_set.RecentWorkspace != 0; }
int COrvexProjectCommandHost::RecentWorkspaceLine() { return editors_.App().m_set.RecentWorkspaceLine; }

// The plug-in bar is the frame's third customisable bar.
bool COrvexProjectCommandHost::PluginBarVisible() {
    // The index 2 here and in SetPluginBarVisible has to name the same bar, or the command would
    // show the state of one bar and switch another.
    return frame_.Display().bars[2] != 0;
}
void COrvexProjectCommandHost::SetPluginBarVisible(bool on) {
    frame_.ToggleBar(2, on);
}

void COrvexProjectCommandHost::RefillProjectLists() { workspace_.RefillProjectLists(); }

void COrvexProjectCommandHost::UpdateCompletionList() { CompletionSourcesChanged(); }

void COrvexProjectCommandHost::LoadKeywordLists() {
    workspace_.Workspace().LoadKeywordFile();
}

// With no callback set, the answer is an empty path, the same as for a callback that finds no
// file.
std::string COrvexProjectCommandHost::ActiveFilePath() {
    return activeFilePath ? activeFilePath() : std::string();
}

// The project window may have no view; the request is then dropped without a message. The four
// tree requests that follow use the same test.
void COrvexProjectCommandHost::PostTreeCommand(int which) {
    if (CProjectView* view = projectWindow_.View())
        view->PostTreeCommand(which);
}

void COrvexProjectCommandHost::MarkSelFileOptions(bool own) {
    if (CProjectView* view = projectWindow_.View())
        view->MarkSelFileOptions(own);
}

void COrvexProjectCommandHost::SortFilesByRegistration() {
    if (CProjectView* view = projectWindow_.View())
        view->SortFilesByRegistration();
}

void COrvexProjectCommandHost::SortFilesAscending() {
    if (CProjectView* view = projectWindow_.View())
        view->SortFilesAscending();
}

void COrvexProjectCommandHost::RemoveSelRelatedFile() {
    if (CProjectView* view = projectWindow_.View())
        view->RemoveSelRelatedFile();
}

void COrvexProjectCommandHost::ShowFileProperties(const std::string& path) {
    q3v::ide::util::ShowFileProperties(&frame_, path);
}

bool COrvexProjectCommandHost::AskOtherFiles(const std::string& title, const std::string& filter,
                                             std::vector<std::string>& paths) {
    CQlwFileOpenDlg dlg(true, "", "",
                        ui::kOfnAllowMultiSelect | ui::kOfnFileMustExist | ui::kOfnHideReadOnly |
                            ui::kOfnExplorer,
                        filter, &frame_);
    dlg.setWindowTitle(QString::fromStdString(title));
    // Leaving the dialog without OK returns before the list is touched, so the caller's paths keep
    // their former content. After OK they are replaced, not added to.
    if (dlg.DoModal() != ui::kIdOk)
        return false;
    paths.clear();
    // GetNextPathName moves the position on by itself, which is why the loop header has no step.
    for (CQlwFileOpenDlg::Position pos = dlg.GetStartPosition(); pos != CQlwFileOpenDlg::kEnd;)
        paths.push_back(dlg.GetNextPathName(pos));
    return true;
}

void COrvexProjectCommandHost::FixWindowChanged(bool on) { projectWindow_.SetFixed(on); }

bool COrvexProjectCommandHost::InstallerRunning() { return q3v::ide::app::InstallerRunning(); }
bool COrvexProjectCommandHost::RaiseInstaller() { return q3v::ide::app::RaiseInstaller(); }
bool COrvexProjectCommandHost::StartProgram(const std::string& path) { return StartDetached(path); }

std::string COrvexProjectCommandHost::WebPage(int index) {
    // The pages lie in a doc folder beside the program folder: C:/App/bin leads to C:/App/doc. The
    // folder must come without a trailing separator, since parent_path would then remove only the
    // separator and give C:/App/bin/doc. The index has to be valid for kDefaultWebPages, because
    // this line runs before the registry is looked at.
    const std::string fallback =
        (std::filesystem::path(programFolder_).parent_path() / "doc" / kDefaultWebPages[index]).string();
    CRegistry* reg = editors_.App().Registry();
    if (!reg)
        return fallback;
    // The index counts from zero but the value names from one, so index 0 reads WebPage1. The
    // default page is returned when the value is absent.
    const std::string name = "WebPage" + std::to_string(index + 1);
    return reg->GetString("Quillo_Env", name.c_str(), fallback.c_str());
}

bool COrvexProjectCommandHost::ShellOpen(const std::string& address) {
    return ui::ShellOpenFile(address, "");
}

// The commands keep working through host_, so host_ must stay declared before commands_ in the
// class: members are built in that order and destroyed in reverse.
COrvexProjectCommands::COrvexProjectCommands(CMainFrame& frame, CEditorWindows& editors,
                                             AppWorkspace& workspace, COrvexBuild& build,
                                             COrvexProjectWindow& projectWindow,
                                             const std::string& programFolder)
    : workspace_(workspace), host_(frame, editors, workspace, build, projectWindow, programFolder),
      commands_(workspace.Workspace(), workspace.ProjectTree(), host_) {
    RegisterProjectCommandStrings();
    // Sends opens requested through the workspace object down the same path as the menu command,
    // instead of straight to AppWorkspace.
    workspace.openWorkSpace = [this](const std::string& path) {
        return commands_.OpenWorkSpace(path, false);
    };
    GetProjectDropSteps().addFiles = [this](const std::string& prjPath,
                                            const std::vector<std::string>& names) {
        commands_.AddDroppedSources(prjPath, names);
    };
    // The project chooser of a drop is the select-project dialog, when it is there.
    if (!GetProjectDropSteps().selectProject)
        GetProjectDropSteps().selectProject = [this](const std::string& group, std::string& chosen) {
            // The dialog is looked up at the time of the drop, not when this hook is set, so the
            // dialog services may be filled later. Without the dialog the drop is answered as
            // cancelled.
            ProjectDialogServices& dialogs = GetProjectDialogServices();
            if (!dialogs.selectProject)
                return static_cast<int>(ui::kIdCancel);
            SelectProjectRequest request;
            CWorkSpace& ws = workspace_.Workspace();
            request.projects = ProjectLines(ws);
            request.currentPrjPath = ws.GetCurPrjFilePath();
            request.groupFilter = group;
            const SelectProjectResult result = dialogs.selectProject(request);
            // The index is tried first; when it names no project of the workspace, the path
            // reported by the dialog is used. The path is filled in whatever button closed the
            // dialog, so the caller must go by the returned code.
            if (const CPrjEntry* p = ws.GetProject(result.index))
                chosen = p->data.GetFilePath();
            else
                chosen = result.prjPath;
            // Only the open-sources answer needs translating to the drop's own number; other codes
            // pass through unchanged.
            return result.code == kDlgOpenSources ? ProjectDropSteps::kIdOpenSources : result.code;
        };
    // The lambda refers to the frame, so the frame must exist until the destructor clears this
    // hook. The check box state is returned with the button code, also when no check box was
    // offered.
    GetAddFileCheckDialog() = [&frame](int id, const std::string& text, bool offerCheck) {
        CMessageDlg dlg(&frame);
        dlg.m_nKind = id;
        dlg.m_strText = text;
        dlg.m_bShowCheckBox = offerCheck;
        const int code = dlg.DoModal();
        return AddFileCheckAnswer{code, dlg.m_nCheckState != 0};
    };
}

// The workspace and the process-wide tables outlive this object, and their lambdas hold its
// address. They are emptied here, before the members are destroyed, so that a later call cannot
// reach a dead object.
COrvexProjectCommands::~COrvexProjectCommands() {
    workspace_.openWorkSpace = nullptr;
    GetProjectDropSteps().addFiles = nullptr;
    GetProjectDropSteps().selectProject = nullptr;
    GetAddFileCheckDialog() = nullptr;
}

} // namespace q3v::ide::app
