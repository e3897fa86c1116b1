// The project window in the program: made from the application's second document template
// inside the main frame, at most one; what it asks of the environment (editor windows, the
// build engine's jump, the main frame's menus and drops, the registry's placement value)
// and what the application's commands and the workspace ask of it.
#pragma once

#include "ide/project/windows/project_window.h"
#include "ide/project/windows/project_window_host.h"
#include "ui/core/command.h"

#include <functional>
#include <string>
#include <vector>

class CIniText;

namespace q3v::ui {
class CommandActions;
}

namespace q3v::ide::app {

class AppWorkspace;
class CEditorWindows;
class CMainFrame;
class COrvexBuild;

class COrvexProjectWindow : public ProjectWindowHost {
public:
    COrvexProjectWindow(CMainFrame& frame, CEditorWindows& editors, AppWorkspace& workspace,
                        COrvexBuild& build, ui::CommandActions& actions);
    ~COrvexProjectWindow() override;

    bool IsOpen() const { return window_.IsOpen(); }
    CProjectView* View() const { return window_.View(); }
    void Open();
    void Close();
    // The workspace changed: the Files page filled again, the current project marked.
    void Refresh() { window_.Refresh(); }
    void SavePosition(CIniText* prk) { window_.SavePosition(prk); }
    // The fix-window setting (the command that toggles it is the frame's).
    void SetFixed(bool on) { fixed_ = on; }

    // The memo commands' side.
    std::string AskMemoText();
    bool AddMemoNow(const std::string& text);
    void ShowNewMemo();
    std::vector<int> SelectedMemos();
    std::string MemoLine(int index);
    void DeleteMemo(int index);
    void RemoveMemoLines(const std::vector<int>& indexes);
    int MemoCount() const;

    // ProjectWindowHost
    void OpenFileAtLine(const std::string& path, int line) override;
    bool ExternalEditorOn() override;
    void OpenInExternalEditor() override;
    void FileNew() override;
    void ShowOutputWindow() override;
    bool OpenFile(const std::string& path) override;
    void CloseUnusedUntitled() override;
    void RemoveSourceFiles() override;
    bool Building() override;
    bool UserProgramRunning() override;
    bool ToolLinkLocked() override { return ui::CommandsLocked(); }
    void TrackPopup(const ui::Menu& menu, const QPoint& global) override;
    void DropOnMainWindow(const std::vector<std::string>& files) override;
    bool FixWindowOn() override { return fixed_; }
    std::string ReadPrjPos() override;
    void WritePrjPos(const std::string& value) override;
    void ProjectWindowActivated(bool active) override;
    // The frame writes its placement ("PrjPos") as it goes; the program keeps no project
    // document to forget.
    void ProjectWindowGone(const int[4]) override {}
    // The modified documents' changed files have their functions read again.
    void RescanChangedSources() override;
    // The editor's text and background colours (the colour settings) on the Files page.
    bool TreeColors(unsigned& background, unsigned& text) override;

private:
    CMainFrame& frame_;
    CEditorWindows& editors_;
    AppWorkspace& workspace_;
    COrvexBuild& build_;
    ui::CommandActions& actions_;
    CProjectWindow window_;
    bool fixed_ = false;
};

} // namespace q3v::ide::app
