// An environment for the tool-link member that does nothing and has nothing: tests and the
// fuzz target override what they look at.
#pragma once

#include "ide/build/toollink/divovuze_client.h"

namespace q3v::ide::toollink::testing {

// Each answer is the idle one: no project, no build, no window, and each call that reports success
// says it failed. A test that needs a command to work must therefore override it, or the member it
// drives sees a refusal.
struct QuietEnvironment : ToolLinkEnvironment {
    bool OpenWorkSpace(const std::string&) override { return false; }
    bool CloseWorkSpace() override { return false; }
    std::string WorkSpaceFilePath() override { return {}; }
    std::string CurrentProjectFilePath() override { return {}; }
    void SetActiveProjectByPath(const std::string&) override {}
    int ProjectCount() override { return 0; }
    std::string ProjectFilePath(int) override { return {}; }
    bool Building() override { return false; }
    bool StartBuild(int) override { return false; }
    void StopBuild() override {}
    // The only answer here that is not zero, false or empty, so a caller that tests the flag for
    // nonzero sees a value although no build exists.
    int BuildErrorFlag() override { return -1; }
    void OpenFileAtLine(const std::string&, int) override {}
    uint32_t MainWindowHandle() override { return 0; }
    void ShowMessageBoxes(bool) override {}
    void LockMenus(bool) override {}
    void AcceptDroppedFiles(bool) override {}
    void EnableBuildModeCombos(bool) override {}
    void StartWatchTimer() override {}
    void StopWatchTimer() override {}
    void ShowManagerDown() override {}
    int StartDebuggerForAnalysisTool(bool) override { return 0; }
    bool DebuggerRunning() override { return false; }
    bool TerminateDebugger(int) override { return false; }
};

} // namespace q3v::ide::toollink::testing
