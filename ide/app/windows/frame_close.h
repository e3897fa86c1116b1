// The main frame's close and shut-down query: whether the environment may end, and
// everything it stores and closes before it does. The frame and the subsystems around it
// stand behind CloseHost; tests record the calls.
#pragma once

#include <vector>

namespace q3v::ide {
class CQuilloDoc;
}

namespace q3v::ide::app {

inline constexpr int kMsgBuildRunning = 2131;      // E1500: cannot exit during a build
inline constexpr int kMsgMakefileRunning = 2130;   // E1501: cannot exit while the makefile is made
inline constexpr int kMsgAnalysisRunning = 2219;   // E1710: cannot exit while Pelk analyses

// The build engine's state: 0 idle, 1 writing the makefile, anything else busy.
inline constexpr int kBuildIdle = 0;
inline constexpr int kBuildMakingMakefile = 1;
// The answer of a cancelled save question or check-in.
inline constexpr int kCloseCancelled = 2;

class CloseHost {
public:
    virtual ~CloseHost() = default;
    virtual void RunPreviewClose() = 0;
    virtual int BuildState() = 0;
    virtual bool AnalysisBusy() = 0;
    virtual void ShowMessage(int id) = 0;
    virtual bool WorkspaceOpen() = 0;
    // False when the workspace refuses to close.
    virtual bool CloseWorkspace() = 0;
    virtual void SaveBarLayout() = 0;
    virtual void SaveExTools() = 0;
    virtual void ClearExTools() = 0;
    virtual bool HasProjectDocument() = 0;
    virtual bool ProjectDocumentHasView() = 0;
    virtual void SaveProjectWindowPosition() = 0;
    virtual void CloseProjectDocument() = 0;
    virtual bool VersionControlMode() = 0;
    // 2 when the user cancelled.
    virtual int VssCheckInFile() = 0;
    // The open editor documents, the output document among them.
    virtual std::vector<CQuilloDoc*> Documents() = 0;
    virtual bool IsModified(CQuilloDoc& doc) = 0;
    virtual bool IsOutputDocument(CQuilloDoc& doc) = 0;
    // The save question of a modified document (2 cancelled; a document that is not modified
    // answers at once).
    virtual int AskSave(CQuilloDoc& doc) = 0;
    virtual void SaveRecentFileState(CQuilloDoc& doc) = 0;
    virtual void CloseDocument(CQuilloDoc& doc) = 0;
    virtual void SaveOutputWindowPos(CQuilloDoc& doc) = 0;
    virtual void ForgetOutputWindow() = 0;
    virtual bool KeyAssignmentChanged() = 0;
    // True on OK.
    virtual bool AskStoreKeyAssignments() = 0;
    virtual void StoreKeyAssignments() = 0;
    virtual void SaveFramePosition() = 0;
    virtual void SetClosing() = 0;
};

// The close message: true when the frame may be destroyed; false leaves it open with every
// document not yet closed.
bool RunFrameClose(CloseHost& host);
// The shut-down query: true when the session may end.
bool RunShutdownQuery(CloseHost& host);

} // namespace q3v::ide::app
