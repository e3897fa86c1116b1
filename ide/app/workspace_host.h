// The application's workspace: the one CWorkSpace of the environment with the host it is
// called back through, and the File menu's workspace commands (open 32955, save 32957,
// close 32959) with their update rules, the close sequence every caller shares, the frame
// title without a workspace, the macro records of opening and closing, the tool bars'
// project and build-mode lists and the About box's view of the active project. What it
// needs of the main frame comes through WorkspaceFrame, so it is tested without a display.
#pragma once

#include "ide/build/debugger_link.h"
#include "ide/util/command_ids.h"

#include "ide/app/about_info.h"
#include "ide/app/function_index.h"
#include "ide/build/tool_host.h"
#include "ide/project/workspace_host.h"
#include "ide/project/prj_tree_list.h"
#include "ide/project/workspace.h"
#include "ui/core/command.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace q3v::ui {
class MenuModel;
}

namespace q3v::ide::app {

inline constexpr uint16_t kKeywordOpenWorkSpace = 28;
inline constexpr uint16_t kKeywordCloseWorkSpace = 29;
inline constexpr unsigned kOpenWorkSpaceHelp = 5025;
inline constexpr int kStrWorkspaceFilter = 584;

// The texts above and the workspace's own, once per process.
void RegisterWorkspaceStrings();

// The main frame as the workspace reaches it.
class WorkspaceFrame {
public:
    virtual ~WorkspaceFrame() = default;
    virtual bool HasMainWindow() = 0;
    // The tool bars' lists: (title, group) of each project, and the build modes.
    virtual void ClearProjectList() = 0;
    virtual void SetProjectList(const std::vector<std::pair<std::string, std::string>>& projects) = 0;
    virtual void SelectActiveProject(const std::string& title, const std::string& group) = 0;
    virtual void ClearBuildModeList() = 0;
    virtual void SetBuildModeList(const std::vector<std::string>& modes) = 0;
    virtual void SelectBuildMode(const std::string& mode) = 0;
    // The main window's title, set directly; the path of the active view's document ("" when
    // there is none).
    virtual void SetTitle(const std::string& title) = 0;
    virtual std::string ActiveDocumentPath() = 0;
    // The file of the active editor window ("" when none).
    virtual std::string ActiveFilePath() = 0;
    // The environment's open dialog for a workspace; false when it was cancelled.
    virtual bool AskWorkspacePath(const std::string& filter, const std::string& title,
                                  unsigned help, std::string& path) = 0;
    virtual void CloseAllDocuments() = 0;
    virtual void ClearOutputWindow() = 0;
    virtual void ShowOutputWindow() = 0;
    virtual void OutputLine(std::string_view line) = 0;
    // The progress control in the first pane of the status bar, and a pane text by id.
    virtual void ProgressStart() = 0;
    virtual void ProgressStep(int pos) = 0;
    virtual void ProgressEnd() = 0;
    virtual void StatusText(int id) = 0;
    // A text as it stands in the first pane (the makefile's and the include scan's progress).
    virtual void ShowStatusText(std::string_view text) = 0;
    // The main window's placement keys of the window-state file.
    virtual void WriteFrameKeys(CIniText& text) = 0;
    // The files the open editor documents include as layers.
    virtual std::vector<std::string> LayerIncludeFiles() = 0;
    // The wait cursor around a long step (a function scan).
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
    // The menu bar the plug-ins' entries are placed in; null without one.
    virtual ui::MenuModel* MenuBar() = 0;
    virtual bool ChildWindowActive() = 0;
    virtual void MenuChanged() = 0;
    // The conditions of the update rules.
    virtual bool UserProgramRunning() = 0;
    virtual bool ToolLinkLocked() = 0;
    virtual bool Building() = 0;
    // The function index: the current text of an editor document that shows a file (lines
    // ended by LF), false when none does; the project window rebuilt at its next refresh.
    virtual bool OpenDocumentText(const std::string& path, std::string& text) = 0;
    virtual void SetProjectWindowRefresh() = 0;
    // The views collect their completion candidates again.
    virtual void UpdateCompletionList() = 0;
};

class AppWorkspace : public WorkspaceHost,
                     public ui::CommandTarget,
                     public AboutProject,
                     private FunctionIndexHost {
  public:
    AppWorkspace(WorkspaceFrame& frame, DeviceRegistry& registry);
    ~AppWorkspace() override;
    CWorkSpace& Workspace() { return ws_; }

    // The debugger link's records: the project file's name and its source folders when a
    // project becomes current, the running debugger told; an empty name after the close.
    void PutPrjNameInfo(std::string_view prjPath) override;
    void NotifyDebuggerProject() override;
    // The project window's tree: the workspace tells it every change; rebuilt at start-up
    // and whenever a workspace opens or closes.
    CPrjTreeList& ProjectTree() { return tree_; }

    // Commands.
    bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) override;
    void OnOpenWorkSpace();
    void OnSaveWorkSpace();
    void OnCloseWorkSpace();
    void OnUpdateOpenWorkSpace(ui::CmdUI& cmd);
    void OnUpdateSaveWorkSpace(ui::CmdUI& cmd);
    void OnUpdateCloseWorkSpace(ui::CmdUI& cmd);

    // Mode 0 closes the open workspace first; true when the new one is open.
    bool OpenWorkSpace(const std::string& path, int mode);
    // The application's open that every caller shares (history, reopening the previous
    // workspace); the Open Workspace command goes through it when it is set.
    std::function<bool(const std::string&)> openWorkSpace;
    // Mode 0 the environment's own close, 1 one the tool-link manager asked for.
    bool CloseWorkSpace(int mode, bool closeDocuments);
    void ResetFrameTitle();
    // The close that belongs to an open the tool-link manager asked for keeps the output.
    void SetKeepOutput(bool on) { keepOutput_ = on; }

    // The tool bars' choices.
    void ChangeActiveProject(int index);
    void ChangeBuildMode(const std::string& mode);

    // The workspace's notices to the tool-link manager ("NREPWSP" "OPEN" ...), while a
    // client is logged in.
    void Notice(std::string_view name, std::string_view argument) override {
        if (notice) notice(name, argument);
    }
    std::function<void(std::string_view, std::string_view)> notice;

    // AboutProject
    std::string GetCurPrjFilePath(bool full) const override;
    std::string GetCurPrjSeries() const override;

    // WorkspaceHost
    // The application's settings in the registry store ("Debugger" among them).
    int GetInt(std::string_view section, std::string_view key, int fallback) override;
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view fallback) override;
    // The debugger a series' project named last, under key "Debugger" (the wizard's choice).
    void RememberDebugger(std::string_view series, std::string_view debugger) override;
    // The plug-in tool bar and the debugger button, once the frame has them.
    void SetPluginButtons() override {
        if (setPluginButtons) setPluginButtons();
    }
    void SetDebuggerButton(std::string_view debugger) override {
        if (setDebuggerButton) setDebuggerButton(debugger);
    }
    void ClearPluginBars() override {
        if (clearPluginBars) clearPluginBars();
    }
    std::function<void()> setPluginButtons, clearPluginBars;
    std::function<void(std::string_view)> setDebuggerButton;
    std::string GetValue(std::string_view key, std::string_view value) override;
    std::vector<Value> GetValues(std::string_view key) override;
    bool HasMainWindow() override { return frame_.HasMainWindow(); }
    int ShowMessageBox(int id, int, const std::vector<std::string>& args, int) override;
    // The installation's program folder; its Windows folder is PREFIX/etc/q3v0.
    std::string ProgramDir() override;
    std::string WindowsDir() override;
    void ShowStatusText(std::string_view text) override { frame_.ShowStatusText(text); }
    void WriteFrameKeys(CIniText& text) override { frame_.WriteFrameKeys(text); }
    std::vector<std::string> LayerIncludeFiles() override { return frame_.LayerIncludeFiles(); }
    void ShowOutputWindow() override { frame_.ShowOutputWindow(); }
    void OutputLine(std::string_view line) override { frame_.OutputLine(line); }
    void StatusText(int id) override { frame_.StatusText(id); }
    void ClearProjectLists() override { frame_.ClearProjectList(); }
    void RefillProjectLists() override;
    void LoadProgressStart() override { frame_.ProgressStart(); }
    void LoadProgressStep(int pos) override { frame_.ProgressStep(pos); }
    void LoadProgressEnd() override { frame_.ProgressEnd(); }
    void SetBuildModeLists(const std::vector<std::string>& modes, const std::string& current) override;
    void ClearBuildModeLists() override { frame_.ClearBuildModeList(); }
    bool BuildRunning() override { return frame_.Building(); }
    ui::MenuModel* MenuBar() override { return frame_.MenuBar(); }
    bool ChildWindowActive() override { return frame_.ChildWindowActive(); }
    // A project file without project information is rebuilt through the settings sheet's
    // wizard form (the dialog slot); false when it did not finish or there is none.
    bool RunSettingsWizard(std::string_view group, std::string_view prjPath,
                           ProjectSettings& settings) override;
    // A ".chm" entry opens its page folder in the help window; other help is not available.
    void ShowHelpFile(std::string_view file) override;
    void ShowHelpNotAvailable() override;
    // The project changed: its device's register names and keyword files are read again.
    void LoadKeywordLists() override {
        if (loadKeywordLists) loadKeywordLists();
    }
    std::function<void()> loadKeywordLists;
    // The project window: whether it is open; its placement and the output window's into
    // the window-state file.
    bool ProjectWindowOpen() override { return projectWindowOpen && projectWindowOpen(); }
    void WriteWindowPos(CIniText& text, OpenWindow::Kind kind) override {
        if (kind == OpenWindow::Kind::projectWindow && writeProjectWindowPos) writeProjectWindowPos(text);
        if (kind == OpenWindow::Kind::outputWindow && writeOutputWindowPos) writeOutputWindowPos(text);
    }
    std::function<bool()> projectWindowOpen;
    std::function<void(CIniText&)> writeProjectWindowPos;
    std::function<void(CIniText&)> writeOutputWindowPos;
    // The frame's windows from the back to the front, for the window-state file.
    std::vector<OpenWindow> OpenWindows() override {
        return openWindows ? openWindows() : std::vector<OpenWindow>{};
    }
    std::function<std::vector<OpenWindow>()> openWindows;

    // The main frame's function index over this workspace.
    FunctionIndex& Functions() { return functions_; }
    void DropFunctionInfo(std::string_view source) override {
        functions_.RemoveFncInfoOfSrcFile(source);
    }
    void RescanFunctions(std::string_view source, std::string_view prjPath) override;
    bool FunctionListEmpty() override { return functions_.Empty(); }
    void UpdateCompletionList() override { frame_.UpdateCompletionList(); }

  private:
    // FunctionIndexHost
    bool OpenDocumentText(const std::string& path, std::string& text) override {
        return frame_.OpenDocumentText(path, text);
    }
    void UpdateFileNodes(std::string_view path) override { tree_.UpdateFileNodes(path); }
    void SetProjectWindowRefresh() override { frame_.SetProjectWindowRefresh(); }
    void BeginWaitCursor() override { frame_.BeginWaitCursor(); }
    void EndWaitCursor() override { frame_.EndWaitCursor(); }

    static const ui::CommandEntry<AppWorkspace> kCommands[];
  public:
    // The command table, for the check of the command catalogue.
    static std::span<const ui::CommandEntry<AppWorkspace>> CommandTable();
  private:
    bool CanChange() { return !frame_.ToolLinkLocked() && !frame_.Building(); }

    WorkspaceFrame& frame_;
    DeviceRegistry& registry_;
    CWorkSpace ws_{*this};
    CPrjTreeList tree_{ws_};
    FunctionIndex functions_{ws_, *this};
    bool keepOutput_ = false;
    void RebuildTree();
};

} // namespace q3v::ide::app
