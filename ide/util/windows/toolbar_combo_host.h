// What the tool-bar combo boxes need of the application and its main frame: the current-
// dialog record, the active document window and the frame's search, build-mode and
// active-project operations. The application installs its host when it is built; tests
// install their own. Without a host there is no main window.
#pragma once

#include <string>

class QWidget;

namespace q3v::ide::util {

class ToolbarComboHost {
public:
    virtual ~ToolbarComboHost();
    virtual bool HasMainWindow() const = 0;
    // The main window's active MDI child window; null when there is none.
    virtual QWidget* ActiveChildWindow() const = 0;
    // Records `dialog` as the application's current dialog; null clears the record.
    virtual void SetCurrentDialog(QWidget* dialog) = 0;
    // Hides the caret of the active child's active view when it is an editor view.
    virtual void HideEditorCaret() = 0;
    virtual void FindFromToolbar(const std::string& text) = 0;
    virtual void ChangeBuildMode(const std::string& mode) = 0;
    virtual void ChangeActiveProject(int index) = 0;
};

// Installs `host` (nullptr: none) and answers the one it replaces.
ToolbarComboHost* SetToolbarComboHost(ToolbarComboHost* host);
ToolbarComboHost* GetToolbarComboHost();

} // namespace q3v::ide::util
