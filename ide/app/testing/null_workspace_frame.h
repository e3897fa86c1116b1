// A main frame for the workspace in tests: no window, no documents, every call does nothing
// and every question answers "none". Tests override what they watch.
#pragma once

#include "ide/app/workspace_host.h"

namespace q3v::ide::app::testing {

// Keeps no state: text, lists and progress passed in are dropped, so a test that checks them
// overrides the setter and stores the value itself.
class NullWorkspaceFrame : public WorkspaceFrame {
public:
    // True although no window exists, so code that asks first still goes on to make its frame
    // calls.
    bool HasMainWindow() override { return true; }
    void ClearProjectList() override {}
    void SetProjectList(const std::vector<std::pair<std::string, std::string>>&) override {}
    void SelectActiveProject(const std::string&, const std::string&) override {}
    void ClearBuildModeList() override {}
    void SetBuildModeList(const std::vector<std::string>&) override {}
    void SelectBuildMode(const std::string&) override {}
    void SetTitle(const std::string&) override {}
    std::string ActiveDocumentPath() override { return {}; }
    // Goes through the virtual ActiveDocumentPath, so a test that overrides that one method
    // changes both answers. Override this one as well when the two paths must differ.
    std::string ActiveFilePath() override { return ActiveDocumentPath(); }
    // Acts like a cancelled question: false, with the output path left as the caller set it.
    bool AskWorkspacePath(const std::string&, const std::string&, unsigned, std::string&) override {
        return false;
    }
    void CloseAllDocuments() override {}
    void ClearOutputWindow() override {}
    void ShowOutputWindow() override {}
    void OutputLine(std::string_view) override {}
    void ProgressStart() override {}
    void ProgressStep(int) override {}
    void ProgressEnd() override {}
    void StatusText(int) override {}
    void ShowStatusText(std::string_view) override {}
    void WriteFrameKeys(CIniText&) override {}
    std::vector<std::string> LayerIncludeFiles() override { return {}; }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    // There is no menu model, so a test of menu contents must return its own.
    ui::MenuModel* MenuBar() override { return nullptr; }
    bool ChildWindowActive() override { return false; }
    void MenuChanged() override {}
    bool UserProgramRunning() override { return false; }
    bool ToolLinkLocked() override { return false; }
    bool Building() override { return false; }
    // False with the text argument unchanged, so callers take it that no document holds the file.
    bool OpenDocumentText(const std::string&, std::string&) override { return false; }
    void SetProjectWindowRefresh() override {}
    void UpdateCompletionList() override {}
};

} // namespace q3v::ide::app::testing
