// A workspace host without a main frame's extras: messages go to the environment's prompt
// service by string id, settings and the device registration answer their defaults, and
// every frame call does nothing.
#pragma once

#include "ide/project/workspace_host.h"
#include "ide/project/workspace_prompt.h"

namespace q3v::ide {

// Stands in for the frame by giving each question a fixed or passed-in answer and giving each
// command an empty body. Two calls reach outside the class: message boxes go to
// ShowWorkspaceMessage and the program folder comes from WorkspaceProgramDir. The class declares
// no fields, so no call changes what a later one returns, and the calls need no order among
// themselves. Lists and looked-up texts come back empty, so a caller must cope with finding
// nothing.
class NullWorkspaceHost : public WorkspaceHost {
  public:
    // The result is whatever ShowWorkspaceMessage returns for the id and its arguments. The two
    // unnamed integers are dropped, so they cannot influence the answer.
    int ShowMessageBox(int id, int, const std::vector<std::string>& args, int) override {
        return ShowWorkspaceMessage(id, args);
    }
    int GetInt(std::string_view, std::string_view, int fallback) override { return fallback; }
    std::string GetString(std::string_view, std::string_view, std::string_view f) override {
        return std::string(f);
    }
    std::string GetValue(std::string_view, std::string_view) override { return {}; }
    std::vector<Value> GetValues(std::string_view) override { return {}; }
    void Notice(std::string_view, std::string_view) override {}
    bool BuildRunning() override { return false; }
    std::string ProgramDir() override { return WorkspaceProgramDir(); }
    std::string WindowsDir() override { return {}; }
    void ShowOutputWindow() override {}
    void OutputLine(std::string_view) override {}
    // Answers true although the frame calls here have empty bodies: code that asks this first
    // takes its path for a present window.
    bool HasMainWindow() override { return true; }
    void StatusText(int) override {}
    void ShowStatusText(std::string_view) override {}
    void ClearProjectLists() override {}
    void RefillProjectLists() override {}
    void DropFunctionInfo(std::string_view) override {}
    void RescanFunctions(std::string_view, std::string_view) override {}
    void PutPrjNameInfo(std::string_view) override {}
    void NotifyDebuggerProject() override {}
    void WriteFrameKeys(CIniText&) override {}
    void WriteWindowPos(CIniText&, OpenWindow::Kind) override {}
    bool ProjectWindowOpen() override { return false; }
    std::vector<OpenWindow> OpenWindows() override { return {}; }
    std::vector<std::string> LayerIncludeFiles() override { return {}; }
    // False means cancelled, and the settings passed by reference stay as the caller had them.
    bool RunSettingsWizard(std::string_view, std::string_view, ProjectSettings&) override {
        return false;
    }
    void LoadProgressStart() override {}
    void LoadProgressStep(int) override {}
    void LoadProgressEnd() override {}
    void UpdateCompletionList() override {}
    void LoadKeywordLists() override {}
    bool FunctionListEmpty() override { return true; }
    void SetBuildModeLists(const std::vector<std::string>&, const std::string&) override {}
    void ClearBuildModeLists() override {}
    // There is no menu model to hand out, so the result must be tested before it is used.
    ui::MenuModel* MenuBar() override { return nullptr; }
    bool ChildWindowActive() override { return false; }
    void SetPluginButtons() override {}
    void SetDebuggerButton(std::string_view) override {}
    void ClearPluginBars() override {}
    void RememberDebugger(std::string_view, std::string_view) override {}
    void ShowHelpFile(std::string_view) override {}
    void ShowHelpNotAvailable() override {}
};

} // namespace q3v::ide
