// The workspace, project, membership and tool commands in the program: what they ask of the
// frame, the editor windows, the build engine, the project window and the programs outside,
// and the process-wide steps they fill (the open every caller shares, the project window's
// adding step of a drop, the add-file checks' message dialog).
#pragma once

#include "ide/app/project_commands.h"

#include <functional>
#include <string>

namespace q3v::ide::app {

class AppWorkspace;
class CEditorWindows;
class CMainFrame;
class COrvexBuild;
class COrvexProjectWindow;

class COrvexProjectCommandHost : public ProjectCommandHost {
  public:
    COrvexProjectCommandHost(CMainFrame& frame, CEditorWindows& editors, AppWorkspace& workspace,
                             COrvexBuild& build, COrvexProjectWindow& projectWindow,
                             std::string programFolder);

    bool Building() override;
    bool BatchBuilding() override;
    bool ToolLinkLocked() override { return ui::CommandsLocked(); }
    bool ToolLinkClient() override { return toolLinkClient && toolLinkClient(); }
    // True while the environment is logged in to the tool-link manager.
    std::function<bool()> toolLinkClient;
    bool ProjectWindowOpen() override;
    void AcceptDroppedFiles(bool on) override;
    void CloseUnusedUntitled() override;
    bool CloseWorkSpace() override;
    bool OpenWorkSpaceFile(const std::string& path, bool noHistory) override;
    void OnWorkSpaceOpened() override;
    RecentFileList* RecentWorkspaces() override;
    RecentFileList* RecentFiles() override;
    bool RecentWorkspaceFixed() override;
    int RecentWorkspaceLine() override;
    bool HasMainFrame() override { return true; }
    bool PluginBarVisible() override;
    void SetPluginBarVisible(bool on) override;
    void RefillProjectLists() override;
    void LoadKeywordLists() override;
    // The views collect their completion candidates again (the project's functions changed).
    void UpdateCompletionList() override;
    std::string ActiveFilePath() override;
    void PostTreeCommand(int which) override;
    void MarkSelFileOptions(bool own) override;
    void SortFilesByRegistration() override;
    void SortFilesAscending() override;
    void RemoveSelRelatedFile() override;
    void ShowFileProperties(const std::string& path) override;
    bool AskOtherFiles(const std::string& title, const std::string& filter,
                       std::vector<std::string>& paths) override;
    void FixWindowChanged(bool on) override;
    std::string ProgramFolder() override { return programFolder_; }
    bool InstallerRunning() override;
    bool RaiseInstaller() override;
    bool StartProgram(const std::string& path) override;
    std::string WebPage(int index) override;
    bool ShellOpen(const std::string& address) override;

    void RecentWorkspacesChanged() override {
        if (recentChanged) recentChanged();
    }
    // The file of the active editor window; the menus made again after the history changed.
    std::function<std::string()> activeFilePath;
    std::function<void()> recentChanged;

  private:
    CMainFrame& frame_;
    CEditorWindows& editors_;
    AppWorkspace& workspace_;
    COrvexBuild& build_;
    COrvexProjectWindow& projectWindow_;
    std::string programFolder_;
};

// The commands with their host, wired into the program; undone by the destructor.
class COrvexProjectCommands {
  public:
    COrvexProjectCommands(CMainFrame& frame, CEditorWindows& editors, AppWorkspace& workspace,
                          COrvexBuild& build, COrvexProjectWindow& projectWindow,
                          const std::string& programFolder);
    ~COrvexProjectCommands();
    ProjectCommands& Commands() { return commands_; }
    COrvexProjectCommandHost& Host() { return host_; }

  private:
    AppWorkspace& workspace_;
    COrvexProjectCommandHost host_;
    ProjectCommands commands_;
};

} // namespace q3v::ide::app
