// The application's command group in the program: the active view's kind and the output
// window from the editor windows, help through the help window. The function list, the
// project window, the workspace and the build engine are not there yet: their answers are
// AppCommandHost's stand-ins.
#pragma once

#include "ide/app/app_commands.h"

namespace q3v::ide {
class CWorkSpace;
}

namespace q3v::ide::app {

class CEditorWindows;
class CMainFrame;
class COrvexProjectWindow;
class COrvexSourceTools;

class COrvexAppCommandHost : public AppCommandHost {
public:
    COrvexAppCommandHost(CMainFrame& frame, CEditorWindows& editors) : frame_(frame), editors_(editors) {}
    AppCommandState State() override;
    void OpenOutputWindow() override;
    void CloseOutputWindow() override;
    void ShowMessage(int id) override;
    void ShowHelpTopic(unsigned topic) override;
    unsigned ActiveHelpTopic() override;
    void ShowHelpContents() override;
    // The project window and its memo page.
    void SetProjectWindow(COrvexProjectWindow* window) { project_ = window; }
    void OpenProjectWindow() override;
    void CloseProjectWindow() override;
    void SortFilesByRegistration() override;
    void SortFilesAscending() override;
    std::string AskMemoText() override;
    bool AddMemoNow(const std::string& text) override;
    void ShowNewMemo() override;
    std::vector<int> SelectedMemos() override;
    std::string MemoTitle(int index) override;
    void DeleteMemo(int index) override;
    void RemoveMemoEntries(const std::vector<int>& indexes) override;
    void MarkWorkspaceChanged() override;
    void SetWorkspace(CWorkSpace* ws) { ws_ = ws; }
    // The workspace's link-directive generator (2244 when it could not start) and its
    // dependency update.
    int StartLinkDirectiveGenerator() override;
    void UpdateDependencies() override;
    // The function list (command 30400).
    void SetSourceTools(COrvexSourceTools* tools) { tools_ = tools; }
    void OpenFunctionList() override;
    void ActivateFunctionList() override;
    bool ShowToolMessageHelp() override;

  private:
    COrvexProjectWindow* project_ = nullptr;
    CWorkSpace* ws_ = nullptr;
    COrvexSourceTools* tools_ = nullptr;
    CMainFrame& frame_;
    CEditorWindows& editors_;
};

} // namespace q3v::ide::app
