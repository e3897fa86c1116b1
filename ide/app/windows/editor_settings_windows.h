// Command 30800 in the running program: the settings command on the application object,
// the main frame and the editor windows. After OK the settings are also written to the
// store, which the editor's views read their settings from, so that open windows follow.
#pragma once

#include "ide/app/windows/editor_settings_command.h"
#include "ide/document/windows/setup_view_page.h"
#include "ui/core/command.h"

#include <functional>
#include <memory>

namespace q3v::ide::app {

class CEditorWindows;
class CMainFrame;

class CEditorSettingsWindows : public ui::CommandTarget, public EditorSettingsHost {
  public:
    CEditorSettingsWindows(CMainFrame& frame, CEditorWindows& editors);
    ~CEditorSettingsWindows() override;

    // Set by the program: the project window's colours, the menus and macros of a new
    // macro folder, the current project's folder, the completion candidates.
    std::function<void()> projectColoursChanged;
    std::function<void()> macroFolderChanged;
    std::function<std::string()> projectFolder;
    std::function<void()> collectCandidates;

    bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) override;
    void OnEditorSettings();
    void OpenSettingsAtVssPage();

    // EditorSettingsHost.
    AppSettings& Settings() override;
    RecentFileList& RecentFiles() override;
    RecentFileList& RecentWorkspaces() override;
    void UpdateRecentFileTable() override;
    bool VersionControlMode() override;
    std::vector<SettingsDocument*> Documents() override;
    SettingsDocument* ActiveDocument() override;
    std::string MacroFolderOf(const std::string& macroDir) override;
    std::string ProjectFolder() override { return projectFolder ? projectFolder() : std::string(); }
    CRegistry* Registry() override;
    EditButtonHooks EditButton() override;
    uint32_t WindowColour() override;
    // The view page's colours are the application's.
    SetupColourHost* Colours() override { return &colours_; }
    int& LastSettingsPage() override { return lastPage_; }
    bool AutoSaveTimerRunning() override;
    void StartAutoSaveTimer() override;
    void StopAutoSaveTimer() override;
    int AutoSaveMinuteCounter() override;
    void SetAutoSaveMinuteCounter(int minutes) override;
    void ShowFrameMaximised() override;
    void MaximiseActiveChild() override;
    void CollectCompletionCandidates() override;
    void UpdateProjectColours() override;
    void SetToolbarsFlat(bool flat) override;
    void RefreshBars() override;
    void SetSplitterScrollBar(bool horizontal, bool on) override;
    void MacroFolderChanged() override;
    QWidget* Owner() override;
    void SettingsTaken() override;
    int RunSheet(CQuilloSetupSheet& sheet) override;

  private:
    class Document;
    struct AppColours : SetupColourHost {
        explicit AppColours(CEditorSettingsWindows& w) : windows(w) {}
        SetupColours ApplicationColours() override;
        void SetApplicationColours(const SetupColours& colours) override;
        CEditorSettingsWindows& windows;
    };
    AppColours colours_{*this};
    static const ui::CommandEntry<CEditorSettingsWindows> kCommands[];
  public:
    // The command table, for the check of the command catalogue.
    static std::span<const ui::CommandEntry<CEditorSettingsWindows>> CommandTable();
  private:
    void SyncDocuments();

    CMainFrame& frame_;
    CEditorWindows& editors_;
    CEditorSettingsCommand command_{*this};
    std::vector<std::unique_ptr<Document>> documents_;
    int lastPage_ = 0;
};

} // namespace q3v::ide::app
