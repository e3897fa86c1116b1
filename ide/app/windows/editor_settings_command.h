// Command 30800, the environment's settings: copies the application's settings into the
// pages of the settings sheet (correcting values out of range on the way), runs the sheet
// and, after OK only, copies the values back and brings what is on the screen up to date:
// the auto-save timer, the documents' sources, titles, tab and indent widths, the recent
// lists, scroll bars, tool bars, completion candidates and the macro menus.
#pragma once

#include "ide/app/windows/option_ex_editor.h"
#include "ide/util/command_ids.h"

#include <string>
#include <vector>

class CRegistry;
class QWidget;

namespace q3v::ide {
class CQuilloSetupSheet;
class SetupColourHost;
} // namespace q3v::ide

namespace q3v::ide::app {

struct AppSettings;
class RecentFileList;


// One open editor document as the command changes it.
class SettingsDocument {
  public:
    virtual ~SettingsDocument() = default;
    virtual int TabWidth() = 0;
    virtual void SetTabWidth(int width) = 0;
    virtual int IndentWidth() = 0;
    virtual void SetIndentWidth(int width) = 0;
    // The document's file, empty when it has none.
    virtual std::string Path() = 0;
    // Reopened from an auto-save copy.
    virtual bool Restored() = 0;
    // The title taken from a text (the window's title follows).
    virtual void SetTitleText(const std::string& title) = 0;
    // The generated sources are to be written again: every level-1 line marked modified,
    // only the first line with one source for the whole document; the buffer modified and
    // the title's suffixes renewed.
    virtual void MarkSourcesForRewrite() = 0;
    virtual void UpdateAllViews() = 0;
    // The active view places its caret again.
    virtual void PlaceCaret() = 0;
};

// What the command reaches of the application and its windows.
class EditorSettingsHost {
  public:
    virtual ~EditorSettingsHost() = default;
    virtual AppSettings& Settings() = 0;
    virtual RecentFileList& RecentFiles() = 0;
    virtual RecentFileList& RecentWorkspaces() = 0;
    // The window-state records after the recent-file list changed.
    virtual void UpdateRecentFileTable() = 0;
    // Started in version-control mode: the source-control page is there.
    virtual bool VersionControlMode() = 0;
    // Every open editor document, and the active one when the active view is an editor
    // view (null otherwise).
    virtual std::vector<SettingsDocument*> Documents() = 0;
    virtual SettingsDocument* ActiveDocument() = 0;
    // The macro folder for a "MacroDir" value (the one resolver).
    virtual std::string MacroFolderOf(const std::string& macroDir) = 0;
    // The current project's folder while a workspace is open, else empty.
    virtual std::string ProjectFolder() = 0;
    // Where the external-editor page writes, the Edit button, the colours' side.
    virtual CRegistry* Registry() = 0;
    virtual EditButtonHooks EditButton() = 0;
    virtual SetupColourHost* Colours() = 0;
    virtual uint32_t WindowColour() = 0;
    // The page the sheet opens on, kept while the program runs.
    virtual int& LastSettingsPage() = 0;

    // The frame.
    virtual bool AutoSaveTimerRunning() = 0;
    virtual void StartAutoSaveTimer() = 0; // timer 2, a minute
    virtual void StopAutoSaveTimer() = 0;
    virtual int AutoSaveMinuteCounter() = 0;
    virtual void SetAutoSaveMinuteCounter(int minutes) = 0;
    virtual void ShowFrameMaximised() = 0;
    virtual void MaximiseActiveChild() = 0;
    virtual void CollectCompletionCandidates() = 0;
    virtual void UpdateProjectColours() = 0;
    virtual void SetToolbarsFlat(bool flat) = 0;
    // Every bar repainted, the frame laid out again, the visible bars shown again.
    virtual void RefreshBars() = 0;
    virtual void SetSplitterScrollBar(bool horizontal, bool on) = 0;
    // Macros read again from the new folder, the menus rebuilt.
    virtual void MacroFolderChanged() = 0;

    // After OK, once every value is back in the settings and before the windows are drawn
    // again.
    virtual void SettingsTaken() = 0;
    // The window the sheet belongs to (null: none).
    virtual QWidget* Owner() = 0;
    // Runs the sheet modally; kIdOk or kIdCancel.
    virtual int RunSheet(CQuilloSetupSheet& sheet);
};

class CEditorSettingsCommand {
  public:
    explicit CEditorSettingsCommand(EditorSettingsHost& host) : host_(host) {}

    // Command 30800.
    void OnEditorSettings();
    // The sheet opened on its source-control page (the version-control commands).
    void OpenSettingsAtVssPage();

  private:
    EditorSettingsHost& host_;
};

} // namespace q3v::ide::app
