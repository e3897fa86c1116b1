// The environment's side of the debugger link: the project, the build engine, the output
// window and the editor's documents as the link sees them, and the link itself on the bus.
// One object lives in the program; the main frame hands it the debuggers' messages.
#pragma once

#include "ide/build/debugger_bus.h"
#include "ide/build/debugger_link.h"

#include <functional>

namespace q3v::ide {
class CQuilloDoc;
}

namespace q3v::ide::app {

class AppWorkspace;
class CEditorWindows;
class COrvexBuild;
class ProjectCommands;

class COrvexDebuggerLink : public DebuggerLinkHost {
  public:
    COrvexDebuggerLink(CEditorWindows& editors, AppWorkspace& workspace, COrvexBuild& build,
                       std::string runtimeDir);
    ~COrvexDebuggerLink() override;
    CDebuggerLink& Link() { return link_; }
    void SetProjectCommands(ProjectCommands* commands) { projectCommands_ = commands; }
    // The debugger settings dialog on the current project; true when it ended with OK.
    bool RunDebuggerSettingsDialog();
    // Build > download of the group's load modules.
    void DownloadModules();
    // The tool bars' Debug button after the program changed.
    std::function<void(const std::string& program)> updateDebugButton;

    bool HasCurrentProject() override;
    bool IsWorkSpaceOpen() override;
    std::string CurPrjDir() override;
    std::string CurPrjTarget() override;
    void GetCurPrjDebugger(std::string& name, std::string& options) override;
    bool CurPrjDebCpuReset() override;
    bool CurPrjDebSymReset() override;
    std::vector<std::string> CurPrjSourceFiles() override;
    int CurPrjToolCount() override;
    bool IsCurPrjOtherFamily() override;
    bool IsLibraryProject() override;
    bool IsToolDialogRunning() override;
    int EngineState() override;
    std::string CurPrjRelatedFile5() override;
    std::string InputType5Name() override;
    bool ReplaceRelatedFile(const std::string& path) override;
    void BuildThenDebug() override;
    bool RunDebuggerSettings() override;
    int ShowMessage(int id, const std::vector<std::string>& args) override;
    void OutputText(std::string_view text) override;
    int OpenFileAtLine(const std::string& path, int line) override;
    int DocumentCount() override;
    std::vector<std::string> NewestDocumentLines() override;
    void MakeNewestDocumentOutput(int line) override;
    void PostNextLoadModule() override;
    // The device lists take the link's flag themselves when they refresh.
    void DeviceFilesChanged() override {}

  private:
    CEditorWindows& editors_;
    AppWorkspace& workspace_;
    COrvexBuild& build_;
    ProjectCommands* projectCommands_ = nullptr;
    BusDebuggerPlatform platform_;
    CDebuggerLink link_;
    std::string lastOpened_;
};

} // namespace q3v::ide::app
