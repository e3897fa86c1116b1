// What the project window needs from the rest of the environment: the editor windows, the
// main frame's states and menus, the application's commands it hands work to, and the two
// steps of a drop that the project chooser and the add-file step fill in. Every operation
// has a quiet default, so tests override only what they watch.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QPoint;

namespace q3v::ui {
class Menu;
}

namespace q3v::ide {

class ProjectWindowHost {
  public:
    virtual ~ProjectWindowHost() = default;

    // Opening from the tree.
    // An editor window on the file at that line.
    virtual void OpenFileAtLine(const std::string& path, int line) = 0;
    // The external editor is set up: it is started without a file instead of a new document.
    virtual bool ExternalEditorOn() = 0;
    virtual void OpenInExternalEditor() = 0;
    virtual void FileNew() = 0;
    // An editor window on the file; false when the open did not succeed.
    virtual bool OpenFile(const std::string& path) = 0;
    // The only open document is a new untitled one without changes: it is closed.
    virtual void CloseUnusedUntitled() = 0;

    // The output window brought up, or opened when there is none.
    virtual void ShowOutputWindow() = 0;

    // The tree's Delete on a source: the application's remove-source-files command.
    virtual void RemoveSourceFiles() = 0;
    // An outside tool holds the environment locked, or a build runs.
    virtual bool ToolLinkLocked() = 0;
    virtual bool Building() = 0;
    virtual bool UserProgramRunning() = 0;

    // A context menu shown at the global point; its command goes to the main window.
    virtual void TrackPopup(const ui::Menu& menu, const QPoint& global) = 0;

    // The drop handed to the main window as a drop on itself (a workspace file).
    virtual void DropOnMainWindow(const std::vector<std::string>& files) = 0;

    // The window's frame: the fix-window setting, the placement's registry value.
    virtual bool FixWindowOn() = 0;
    virtual std::string ReadPrjPos() = 0;
    virtual void WritePrjPos(const std::string& value) = 0;

    // The frame became active (true) or lost activation to no other child window.
    virtual void ProjectWindowActivated(bool active) = 0;
    // The view goes: the application forgets its project document; `frameRect` is the
    // frame's rectangle in the main window's client coordinates (left, top, right, bottom).
    virtual void ProjectWindowGone(const int frameRect[4]) = 0;
    // Sources changed in editors are scanned again for their functions.
    virtual void RescanChangedSources() = 0;

    // The Files page's colours; false keeps the toolkit's.
    virtual bool TreeColors(unsigned& background, unsigned& text) = 0;
};

// The project chooser of a drop and the adding step: filled by the dialogs that own them,
// replaced by tests.
struct ProjectDropSteps {
    // Result of the chooser: kIdOk with `chosen` set, kIdCancel, or kIdOpenSources (its
    // button "ｿｰｽ･ﾌｧｲﾙを開く(&O)").
    static constexpr int kIdOpenSources = 1392;
    // Lists the projects of `group` (every project when empty).
    std::function<int(const std::string& group, std::string& chosen)> selectProject;
    // Adds the names that pass the add-file checks to the project's sources.
    std::function<void(const std::string& prjPath, const std::vector<std::string>& names)> addFiles;
};

// The process's steps; without a chooser the drop is cancelled, without an adding step
// nothing is added.
ProjectDropSteps& GetProjectDropSteps();

} // namespace q3v::ide
