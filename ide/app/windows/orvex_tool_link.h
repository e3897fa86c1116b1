// The environment's side of the tool-link manager in the program: the client logged in at
// start-up and out at exit, the served commands carried out on the workspace, the build
// engine and the main frame, and the notices of the workspace and the engine passed on.
// Without a manager the client does not exist and nothing here does anything.
#pragma once

#include "ide/app/frame_jump_services.h"
#include "ide/build/toollink/divovuze_client.h"

#include <functional>
#include <memory>
#include <string>

namespace q3v::ide {
class CDebuggerLink;
}

namespace q3v::ide::app {

class AppWorkspace;
class CMainFrame;
class COrvexBuild;

class COrvexToolLink : public toollink::ToolLinkEnvironment, public ToolLinkWatchHost {
  public:
    COrvexToolLink(CMainFrame& frame, AppWorkspace& workspace, COrvexBuild& build);
    ~COrvexToolLink() override;

    // Start-up: true when logged in and open; the environment goes on in both cases.
    bool Login();
    void Logout();
    toollink::CDivoVuzeClient* Client() { return client_.get(); }
    // A notice of the workspace or the build engine; skipped without a client.
    void Notice(std::string_view command, std::string_view argument);

    // The debugger link's side of =NLNCDBG and =NTRMDBG; until it is filled the environment
    // answers that no debugger could be started and none runs.
    std::function<int(bool download)> startDebuggerForAnalysisTool;
    std::function<bool()> debuggerRunning;
    std::function<bool(int saveMode)> terminateDebugger;
    // Fills the three with the program's debugger link.
    void JoinDebuggerLink(CDebuggerLink& link);

    // ToolLinkEnvironment
    bool OpenWorkSpace(const std::string& path) override;
    bool CloseWorkSpace() override;
    std::string WorkSpaceFilePath() override;
    std::string CurrentProjectFilePath() override;
    void SetActiveProjectByPath(const std::string& path) override;
    int ProjectCount() override;
    std::string ProjectFilePath(int index) override;
    bool Building() override;
    bool StartBuild(int kind) override;
    void StopBuild() override;
    int BuildErrorFlag() override;
    void OpenFileAtLine(const std::string& path, int line) override;
    uint32_t MainWindowHandle() override;
    void ShowMessageBoxes(bool on) override;
    void LockMenus(bool on) override;
    void AcceptDroppedFiles(bool on) override;
    void EnableBuildModeCombos(bool on) override;
    void StartWatchTimer() override;
    // Also the watch's own stop when its tick finds the manager gone.
    void StopWatchTimer() override;
    void ShowManagerDown() override;
    int StartDebuggerForAnalysisTool(bool download) override;
    bool DebuggerRunning() override;
    bool TerminateDebugger(int saveMode) override;

    // ToolLinkWatchHost: the main frame's watch timer (id 4) asks the client whether the
    // manager still answers and, when it does not, gives the environment back.
    bool ClientExists() override { return client_ != nullptr; }
    int Liveness() override;
    void ClientError(int code) override;
    void ClearMenusOffLock() override;
    void EnableMessageDisplay() override;
    void AllowFileDrop() override;

  private:
    CMainFrame& frame_;
    AppWorkspace& workspace_;
    COrvexBuild& build_;
    std::unique_ptr<toollink::CDivoVuzeClient> client_;
};

} // namespace q3v::ide::app
