// What the workspace needs from the rest of the environment: prompts (message id and
// arguments -> button), the device registration, the program and Windows folders, the
// notices to the tool-link manager, the main frame (status text, the tool bars' project
// lists, function re-scans, the open windows the window-state file records), the debugger
// link and whether a build runs. The application wires them to its services; tests use the
// recording host of ide/project/testing.
#pragma once

#include "ide/build/tool_host.h"
#include "ide/editor/editor_host.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CIniText;

namespace q3v::ui {
class MenuModel;
}

namespace q3v::ide {

// One window of the environment's document windows, as the window-state file records it.
struct OpenWindow {
    enum class Kind { projectWindow, outputWindow, document, other };
    Kind kind = Kind::other;
    std::string path;          // a document's file; empty for a document never saved
    bool placementRead = true; // false when the frame's placement cannot be read
    bool debuggerOwned = false;
    uint32_t show = 0;         // 1 maximised, 2 minimised, 0 otherwise
    uint32_t left = 0, top = 0, right = 0, bottom = 0;
    uint32_t buffer[4] = {};   // the four numbers of the document's text buffer
};

// What the project settings wizard gives for a project file without project information:
// prefilled with the series display name and device found, answered by the dialog.
struct ProjectSettings {
    std::string seriesName;
    std::string device;
    std::string title;
    std::vector<std::string> targets;
    std::vector<std::string> sources;
};

class WorkspaceHost : public SettingsReader, public ToolHost {
  public:
    // "Q2000"-style prompts and error boxes go through ShowMessageBox (MessageSink).
    // A notice to the tool-link manager: "NREPWSP" "OPEN", "REPPRJ" "CLOSE", "NREPAPJ" path.
    virtual void Notice(std::string_view name, std::string_view argument) = 0;
    virtual bool BuildRunning() = 0;
    // The Windows folder (no trailing '/'); the program folder, the output window and
    // whether there is a main frame are ToolHost's. Without a main frame the window state
    // is not written and closing stops.
    virtual std::string WindowsDir() = 0;

    // A status-bar text by string id (the project move's progress).
    virtual void StatusText(int id) = 0;
    // A status-bar text as it stands (the makefile's and the include scan's progress).
    virtual void ShowStatusText(std::string_view) = 0;
    // The tool bars' project lists: emptied, or refilled with the active project selected.
    virtual void ClearProjectLists() = 0;
    virtual void RefillProjectLists() = 0;
    // The frame's function information of one source: dropped, or scanned again for the
    // project of that .prj path.
    virtual void DropFunctionInfo(std::string_view source) = 0;
    virtual void RescanFunctions(std::string_view source, std::string_view prjPath) = 0;
    // The debugger link: the project file name it publishes, and the notice to a running
    // debugger that the project changed.
    virtual void PutPrjNameInfo(std::string_view prjPath) = 0;
    virtual void NotifyDebuggerProject() = 0;
    // The window-state file: the main frame's own keys, the placement keys of the project
    // window ("PrjPos") and the output window ("OutputPos"), and the document windows from
    // the bottom of the stacking order to the top.
    virtual void WriteFrameKeys(CIniText& text) = 0;
    virtual void WriteWindowPos(CIniText& text, OpenWindow::Kind kind) = 0;
    virtual bool ProjectWindowOpen() = 0;
    virtual std::vector<OpenWindow> OpenWindows() = 0;
    // The files the open documents include as layers (written with time stamp 0 in the
    // function-information file).
    virtual std::vector<std::string> LayerIncludeFiles() = 0;
    // Runs the project settings wizard for a file without project information; false when
    // it did not finish.
    virtual bool RunSettingsWizard(std::string_view group, std::string_view prjPath,
                                   ProjectSettings& settings) = 0;

    // The progress control in the first pane of the status bar while a project loads:
    // shown, advanced to a position of 0 to 100, removed.
    virtual void LoadProgressStart() = 0;
    virtual void LoadProgressStep(int) = 0;
    virtual void LoadProgressEnd() = 0;
    // The editor's completion list and keyword lists, rebuilt after the project changed;
    // whether the frame's function list holds anything.
    virtual void UpdateCompletionList() = 0;
    virtual void LoadKeywordLists() = 0;
    virtual bool FunctionListEmpty() = 0;
    // The tool bars' build-mode lists: filled with the current project's modes and the
    // current one selected, or emptied.
    virtual void SetBuildModeLists(const std::vector<std::string>&, const std::string&) = 0;
    virtual void ClearBuildModeLists() = 0;

    // The main frame's menu bar the plug-ins' entries go into (null: no menus), and whether
    // a child window is active (its document menu is shown).
    virtual ui::MenuModel* MenuBar() = 0;
    virtual bool ChildWindowActive() = 0;
    // The plug-in tool bar's buttons set from the current project's entries, the debugger
    // button; both bars' state saved, emptied and hidden when the project is left.
    virtual void SetPluginButtons() = 0;
    virtual void SetDebuggerButton(std::string_view) = 0;
    virtual void ClearPluginBars() = 0;
    // The debugger a series' project named last (key "Debugger" of the settings).
    virtual void RememberDebugger(std::string_view, std::string_view) = 0;
    // Help: a help file's pages in the help window, or the notice that help is not available.
    virtual void ShowHelpFile(std::string_view) = 0;
    virtual void ShowHelpNotAvailable() = 0;
};

} // namespace q3v::ide
