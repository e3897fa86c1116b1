// What the main frame does with files that reach it from outside: a file handed over by a
// second start of the program (one bus message per file, then a raise) and files dropped on
// the frame. A workspace or project file opens as the workspace, every other file as an
// editor document. The frame and the subsystems stand behind ReceiverHost; tests record.
#pragma once

#include "platform/environment_bus.h"
#include "ide/util/messages.h"

#include <cstdint>
#include <string>
#include <vector>

namespace q3v::ide {
class CQuilloDoc;
}

namespace q3v::ide::app {

inline constexpr int kMsgUserProgramRunning = 2292;   // E1036: no workspace while the program runs
inline constexpr int kMaxEditorDocuments = 64;

class ReceiverHost {
public:
    virtual ~ReceiverHost() = default;
    // Shows the main window when hidden and brings it to the front.
    virtual void BringMainWindowToFront() = 0;
    // Message 0x4CE to the active view, when there is one (an editor view checks its file).
    virtual void CheckActiveViewFile() = 0;
    virtual bool OpenWorkSpace(const std::string& path, int flag) = 0;
    // The application's file open with kind 4, 1, 0, 0 and `lastArgument`.
    virtual bool OpenFile(const std::string& path, bool lastArgument) = 0;
    virtual void OpenFileAtLine(const std::string& path, uint32_t line, int column) = 0;
    virtual bool VersionControlMode() = 0;

    virtual void CloseUnusedUntitled() = 0;
    virtual bool IsUserProgramRunning() = 0;
    virtual void ShowMessage(int id, const std::vector<std::string>& args) = 0;
    virtual int EditorDocumentCount() = 0;
    virtual void SetLastOpenedPath(const std::string& path) = 0;
    // 0 not open, 2 its window was activated, 3 a further read-only copy linked to *found.
    virtual int ActivateOpenFileEx(const std::string& path, CQuilloDoc** found) = 0;
    virtual bool SkipReadOnlyCheck() = 0;
    virtual void ClearSkipReadOnlyCheck() = 0;
    virtual bool IsReadOnlyFile(const std::string& path) = 0;
    // A new editor document read from the file (linked to `linked` when given, read-only as
    // told, the panes refreshed); false when it could not be read (nothing is left behind).
    virtual bool OpenDroppedDocument(const std::string& path, CQuilloDoc* linked, bool readOnly) = 0;
};

// A handed-over file: the line the caret goes to (0: where the open puts it) and the path.
using platform::HandOverFile;

// True for ".prw" and ".prj" in any case.
bool IsWorkspaceFileName(const std::string& path);

// A hand-over message: the frame comes to the front; with a file, it opens. The fields are
// empty again when this returns.
void ReceiveHandOver(ReceiverHost& host, HandOverFile* file);
// The open of a handed-over file (the frame's message to itself).
void OpenHandOverFile(ReceiverHost& host, HandOverFile& file);
// Dropped files in drop order.
void OpenDroppedFiles(ReceiverHost& host, const std::vector<std::string>& dropped);

} // namespace q3v::ide::app
