// The main frame's services in tests: an environment with no build, no analysis, no
// workspace or project, no source control and no changed keys; every call does nothing.
// Tests override what they watch.
#pragma once

#include "ide/app/windows/main_frame.h"

#include <string>

namespace q3v::ide::app::testing {

class NullFrameServices : public FrameServices {
public:
    std::string WorkspaceFilePath() override { return {}; }
    void RunPreviewClose() override {}
    int BuildState() override { return kBuildIdle; }
    bool AnalysisBusy() override { return false; }
    bool WorkspaceOpen() override { return false; }
    bool CloseWorkspace() override { return true; }
    void SaveExTools() override {}
    void ClearExTools() override {}
    bool HasProjectDocument() override { return false; }
    bool ProjectDocumentHasView() override { return false; }
    void SaveProjectWindowPosition() override {}
    void CloseProjectDocument() override {}
    int VssCheckInFile() override { return 1; }
    void SaveRecentFileState(CQuilloDoc&) override {}
    void SaveOutputWindowPos(CQuilloDoc&) override {}
    void ForgetOutputWindow() override {}
    bool KeyAssignmentChanged() override { return false; }
    bool AskStoreKeyAssignments() override { return false; }
    void StoreKeyAssignments() override {}
    void CheckActiveViewFile() override {}
    bool OpenWorkSpace(const std::string&, int) override { return false; }
    bool IsUserProgramRunning() override { return false; }
};

} // namespace q3v::ide::app::testing
