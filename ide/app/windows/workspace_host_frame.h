// The main frame behind the application's workspace: its tool bars' project and build-mode
// lists, title, open dialog, editor documents, output window and menu bar; and the tool
// bars' combo boxes, whose choices switch the project or the build mode.
#pragma once

#include <functional>

#include "ide/app/workspace_host.h"
#include "ide/util/windows/toolbar_combo_host.h"

#include <functional>

namespace q3v::ide::app {

class CEditorWindows;
class CFrameServices;
class CMainFrame;

class CWorkspaceFrame : public WorkspaceFrame, public util::ToolbarComboHost {
public:
    CWorkspaceFrame(CMainFrame& frame, CEditorWindows& editors, CFrameServices& services);
    ~CWorkspaceFrame() override;
    void SetWorkspace(AppWorkspace* workspace) { workspace_ = workspace; }

    // WorkspaceFrame
    bool HasMainWindow() override { return true; }
    void ClearProjectList() override;
    void SetProjectList(const std::vector<std::pair<std::string, std::string>>& projects) override;
    void SelectActiveProject(const std::string& title, const std::string& group) override;
    void ClearBuildModeList() override;
    void SetBuildModeList(const std::vector<std::string>& modes) override;
    void SelectBuildMode(const std::string& mode) override;
    void SetTitle(const std::string& title) override;
    std::string ActiveDocumentPath() override;
    std::string ActiveFilePath() override;
    bool AskWorkspacePath(const std::string& filter, const std::string& title, unsigned help,
                          std::string& path) override;
    void CloseAllDocuments() override;
    void ClearOutputWindow() override;
    // A message and its list of files: the output window brought up, each line appended.
    void ShowOutputWindow() override;
    void OutputLine(std::string_view line) override;
    void StatusText(int id) override;
    void ShowStatusText(std::string_view text) override;
    void WriteFrameKeys(CIniText& text) override;
    std::vector<std::string> LayerIncludeFiles() override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    void ProgressStart() override;
    void ProgressStep(int pos) override;
    void ProgressEnd() override;
    ui::MenuModel* MenuBar() override;
    bool ChildWindowActive() override;
    void MenuChanged() override;
    bool Building() override { return building && building(); }
    bool UserProgramRunning() override;
    // The project tree's function items are renewed at once when a scan asks for it
    // (UpdateFileNodes): no rebuild is left for the window's next refresh.
    void SetProjectWindowRefresh() override {}
    void UpdateCompletionList() override;
    bool ToolLinkLocked() override { return ui::CommandsLocked(); }
    bool OpenDocumentText(const std::string& path, std::string& text) override;

    // True while a build runs (the workspace refuses changes meanwhile).
    std::function<bool()> building;

    // util::ToolbarComboHost
    bool HasMainWindow() const override { return true; }
    QWidget* ActiveChildWindow() const override;
    void SetCurrentDialog(QWidget* dialog) override;
    // A choice in the project or build-mode box: the editor's caret goes while the box works.
    void HideEditorCaret() override;
    void FindFromToolbar(const std::string& text) override {
        if (findFromToolbar) findFromToolbar(text);
    }
    // The search box's Enter: the frame's direct find.
    std::function<void(const std::string&)> findFromToolbar;
    void ChangeBuildMode(const std::string& mode) override;
    void ChangeActiveProject(int index) override;

private:
    CMainFrame& frame_;
    CEditorWindows& editors_;
    CFrameServices& services_;
    AppWorkspace* workspace_ = nullptr;
    util::ToolbarComboHost* previous_ = nullptr;
};

} // namespace q3v::ide::app
