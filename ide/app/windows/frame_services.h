// The frame's services in the program: the editor windows' documents and opens, the
// workspace, the build engine's state, source control's check-in at the close, and the
// answers kept for what this build has no subsystem of its own for (below).
#pragma once

#include "ide/app/windows/main_frame.h"

#include <string>

namespace q3v::ide::app {

class CEditorWindows;

class AppWorkspace;

class CFrameServices : public FrameServices {
public:
    CFrameServices(CMainFrame& frame, CEditorWindows& editors);
    // The frame outlives its services (the editor windows close after them, and each close
    // tells the frame): it stops asking them when they go.
    ~CFrameServices() override;
    // The application's workspace; without one none is ever open.
    void SetWorkspace(AppWorkspace* workspace) { workspace_ = workspace; }
    std::string WorkspaceFilePath() override;
    bool WorkspaceOpen() override;
    bool CloseWorkspace() override;
    bool OpenWorkSpace(const std::string& path, int mode) override;
    // The open of the Open Workspace command, as the start-up's reopen of the last one uses it.
    bool OpenWorkSpaceShared(const std::string& path);
    // The window's state in its recent-file record, the output window's position.
    void SaveRecentFileState(CQuilloDoc& doc) override;
    void SaveOutputWindowPos(CQuilloDoc& doc) override;

    // FrameServices
    std::vector<CQuilloDoc*> EditorDocuments() override;
    CQuilloDoc* ActiveEditorDocument() override;
    // Message 0x4D0: the project window filled again from the tree.
    void ReloadProjectWindow() override {
        if (reloadProjectWindow) reloadProjectWindow();
    }
    std::function<void()> reloadProjectWindow;
    // The external tools' list stored and emptied when the frame closes.
    void SaveExTools() override {
        if (saveExTools) saveExTools();
    }
    void ClearExTools() override {
        if (clearExTools) clearExTools();
    }
    std::function<void()> saveExTools, clearExTools;
    // The build engine's state word (0 at rest), once the engine is there.
    int BuildState() override { return buildState ? buildState() : kBuildIdle; }
    std::function<int()> buildState;
    void SetActiveViewCaret(bool overwrite) override;
    void OpenRecentFile(int index) override;
    void SaveApplicationState() override;

    // CloseHost
    void ShowMessage(int id) override;
    void SaveBarLayout() override;
    bool VersionControlMode() override { return versionControl; }
    // The check-in of every checked-out document at the close (2: the close stops).
    int VssCheckInFile() override;
    std::vector<CQuilloDoc*> Documents() override { return EditorDocuments(); }
    bool IsModified(CQuilloDoc& doc) override;
    bool IsOutputDocument(CQuilloDoc& doc) override;
    int AskSave(CQuilloDoc& doc) override;
    void CloseDocument(CQuilloDoc& doc) override;
    void SaveFramePosition() override;
    void SetClosing() override { closing = true; }

    // ReceiverHost
    void BringMainWindowToFront() override;
    // The active editor view checks its file (posted, so that it runs after the open).
    void CheckActiveViewFile() override;
    bool OpenFile(const std::string& path, bool lastArgument) override;
    void OpenFileAtLine(const std::string& path, uint32_t line, int column) override;
    std::function<int(const std::string& path, int line)> openAtLine;
    void CloseUnusedUntitled() override;
    void ShowMessage(int id, const std::vector<std::string>& args) override;
    int EditorDocumentCount() override;
    void SetLastOpenedPath(const std::string& path) override { lastOpenedPath = path; }
    int ActivateOpenFileEx(const std::string& path, CQuilloDoc** found) override;
    bool SkipReadOnlyCheck() override { return skipReadOnlyCheck; }
    void ClearSkipReadOnlyCheck() override { skipReadOnlyCheck = false; }
    bool IsReadOnlyFile(const std::string& path) override;
    bool OpenDroppedDocument(const std::string& path, CQuilloDoc* linked, bool readOnly) override;
    // The debugger link's answer (none linked: no program runs).
    bool IsUserProgramRunning() override;

    // Kept answers of the close, each for a subsystem this build does not have:
    // - the print preview is modal, so none is open when the frame closes;
    // - no analysis tool link of its own that could be busy;
    // - the project window's document closes with its workspace, which the close ran just
    //   before (its place goes into the .prk there), so no project document is left;
    // - the output window's record ends with its document (the application forgets it when
    //   the document is unregistered at its close, which follows);
    // - the key page stores its assignments at OK, so no changed keys are left to ask about.
    void RunPreviewClose() override {}
    bool AnalysisBusy() override { return false; }
    bool HasProjectDocument() override { return false; }
    bool ProjectDocumentHasView() override { return false; }
    void SaveProjectWindowPosition() override {}
    void CloseProjectDocument() override {}
    void ForgetOutputWindow() override {}
    bool KeyAssignmentChanged() override { return false; }
    bool AskStoreKeyAssignments() override { return false; }
    void StoreKeyAssignments() override {}

    bool versionControl = false;
    bool skipReadOnlyCheck = false;
    bool closing = false;
    std::string lastOpenedPath;

private:
    CMainFrame& frame_;
    CEditorWindows& editors_;
    AppWorkspace* workspace_ = nullptr;
};

} // namespace q3v::ide::app
