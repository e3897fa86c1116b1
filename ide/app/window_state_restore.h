// The application's window helpers: reopening the windows a workspace's window-state file
// ".prk" lists, the one rebuild of the completion list for the workspace, and the switch of
// dropped-file acceptance. The windows and subsystems stand behind the hosts.
#pragma once

#include "ide/app/child_frame_rules.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {
class CQuilloDoc;
}

namespace q3v::ide::app {

inline constexpr char kProjectWindowEntry[] = "ProjectWindow";
inline constexpr char kOutputWindowEntry[] = "OutputWindow";

// One editor entry: "path,max,left,top,right,bottom,pos,line,pos,pos".
struct WindowStateEntry {
    std::string path;
    bool maximized = false;
    WinRect rect;
    std::array<uint32_t, 4> position{};
    int positionCount = 0; // how many of the four position fields the entry had
};

// The entry's path is absolute when it begins with "/", else below the workspace's folder;
// "\" reads as "/". Empty for a path with a drive letter or one that cannot be resolved.
std::optional<WindowStateEntry> ParseWindowStateEntry(std::string_view text,
                                                      const std::string& workspaceFile);

class WindowRestoreHost {
public:
    virtual ~WindowRestoreHost() = default;
    virtual bool RestoreEachWorkspace() { return false; }
    // The project- and output-window toggles and shows.
    virtual void ToggleProjectWindow() {}
    virtual void ActivateProjectWindow() {}
    virtual void ToggleOutputWindow() {}
    virtual void ShowOutputWindow() {}
    // The application's placement for the next window-state opening.
    virtual void SetWindowStatePlacement(const WinRect& rect, bool maximized) = 0;
    // Among the first 64 open documents.
    virtual CQuilloDoc* FindOpenDocument(const std::string& path) = 0;
    // The open document's window takes the window-state placement.
    virtual void PlaceOpenDocument(CQuilloDoc& doc) = 0;
    virtual bool FileExists(const std::string& path) = 0;
    // Opens the file with the window-state opening mode; null when it could not.
    virtual CQuilloDoc* OpenForWindowState(const std::string& path) = 0;
    // The four position fields of a new window (only as many as the entry had).
    virtual void ApplyEditorPosition(CQuilloDoc& doc, const WindowStateEntry& entry) = 0;
};

void RestoreWorkSpaceWindows(WindowRestoreHost& host, const std::vector<std::string>& entries,
                             const std::string& workspaceFile);

// The first document that concerns the workspace rebuilds the completion candidates, once.
// `isWorkspaceSource` tells a source file of any project of the workspace.
CQuilloDoc* FindCompletionDocument(const std::vector<CQuilloDoc*>& docs,
                                   const std::function<bool(const std::string&)>& isWorkspaceSource);

// The drop acceptance of the main window and of the project window.
class DropAcceptHost {
public:
    virtual ~DropAcceptHost() = default;
    virtual bool ToolLocked() = 0;
    virtual void SetMainWindowAcceptsDrops(bool) = 0;
    virtual bool HasProjectWindow() = 0;
    virtual void SetProjectWindowAcceptsDrops(bool) = 0;
};
// Accepting stays off while the tool lock holds.
void AcceptDroppedFiles(DropAcceptHost& host, bool accept);

} // namespace q3v::ide::app
