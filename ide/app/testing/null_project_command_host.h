// The project commands' host in tests: no frame state, no project view, no outside programs;
// every call does nothing and every question answers "no". Tests override what they watch.
#pragma once

#include "ide/app/project_commands.h"

namespace q3v::ide::app::testing {

// Holds no state, so answers don't change between calls and nothing a command sets can be read
// back. A test that needs, say, the plug-in bar's visibility to follow its setter must override
// both methods.
class NullProjectCommandHost : public ProjectCommandHost {
public:
    bool Building() override { return false; }
    bool BatchBuilding() override { return false; }
    bool ToolLinkLocked() override { return false; }
    bool ToolLinkClient() override { return false; }
    bool ProjectWindowOpen() override { return false; }
    void AcceptDroppedFiles(bool) override {}
    void CloseUnusedUntitled() override {}
    // Reports success, unlike most answers here, so a command that must close the workspace first
    // can carry on.
    bool CloseWorkSpace() override { return true; }
    bool OpenWorkSpaceFile(const std::string&, bool) override { return false; }
    void OnWorkSpaceOpened() override {}
    void RecentWorkspacesChanged() override {}
    // Both recent lists are null by default; a test of commands that use their entries has to
    // supply a list.
    RecentFileList* RecentWorkspaces() override { return nullptr; }
    RecentFileList* RecentFiles() override { return nullptr; }
    bool RecentWorkspaceFixed() override { return false; }
    int RecentWorkspaceLine() override { return 1; }
    bool HasMainFrame() override { return true; }
    bool PluginBarVisible() override { return false; }
    void SetPluginBarVisible(bool) override {}
    void RefillProjectLists() override {}
    void LoadKeywordLists() override {}
    void UpdateCompletionList() override {}
    std::string ActiveFilePath() override { return {}; }
    void PostTreeCommand(int) override {}
    void MarkSelFileOptions(bool) override {}
    void SortFilesByRegistration() override {}
    void SortFilesAscending() override {}
    void RemoveSelRelatedFile() override {}
    void ShowFileProperties(const std::string&) override {}
    void FixWindowChanged(bool) override {}
    // Refuses without touching the output vector, so whatever the caller put there stays.
    bool AskOtherFiles(const std::string&, const std::string&, std::vector<std::string>&) override {
        return false;
    }
    std::string ProgramFolder() override { return {}; }
    bool InstallerRunning() override { return false; }
    bool RaiseInstaller() override { return false; }
    // No process is started, and the caller sees a failed start.
    bool StartProgram(const std::string&) override { return false; }
    // The index goes straight into kDefaultWebPages, so it has to be a valid position in that
    // table.
    std::string WebPage(int index) override { return kDefaultWebPages[index]; }
    bool ShellOpen(const std::string&) override { return false; }
};

} // namespace q3v::ide::app::testing
