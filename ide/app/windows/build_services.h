// The environment's builds: the build engine on the application's workspace, the main frame
// as the engine sees it (output window, messages, status, combos, saving, jumps) and the
// Build menu's commands with their dialogs. One object of it lives in the program.
#pragma once

#include "ide/app/app_settings.h"
#include "ide/app/build_commands.h"
#include "ide/app/frame_jump_services.h"
#include "ide/build/make_engine.h"

#include <functional>
#include <memory>
#include <string>

namespace q3v::ide {
class CQuilloDoc;
class CQuilloView;
}

namespace q3v::ide::app {

class AppWorkspace;
class CEditorWindows;
class CFrameServices;
class CMainFrame;

// A tool message line names a file and a line: "file(line)..." or "file:line:...". The
// file as written (relative ones against `folder`), and the line; false when there is none.
bool ParseMessageLocation(const std::string& text, const std::string& folder, std::string& path, int& line);

// The user's external editor ("ExEditor", its arguments by "TagJumpFormat") on a file and
// line; false when it could not be started (the message was shown).
bool OpenInUsersEditor(const AppSettings& settings, const std::string& path, int line);

class COrvexBuild : public BuildFrame, public BuildCommandHost {
public:
    COrvexBuild(CMainFrame& frame, CEditorWindows& editors, CFrameServices& services, AppWorkspace& workspace);
    ~COrvexBuild() override;

    CMakeEngine& Engine() { return *engine_; }
    BuildCommands& Commands() { return commands_; }
    bool IsOutputView(const CQuilloView& view) const;

    // BuildFrame
    bool HasMainWindow() override { return true; }
    bool HasOutputWindow() override;
    bool OpenOutputWindow() override;
    void OutputText(std::string_view text, bool cp932) override;
    std::vector<std::string> OutputLines() override;
    int ShowMessage(int id, const std::vector<std::string>& args) override;
    void SetStatusText(std::string_view text) override;
    void EnableBuildCombos(bool on) override;
    void ShowBuildModeInCombos(std::string_view mode) override;
    // No file is dropped on the frame while a build runs.
    void EnableFileDrop(bool on) override;
    bool SaveProjectDocuments() override;
    void OpenFileAtLine(std::string_view path, int line) override;
    // The frame's jump: 0 done, 0x100 failed; `select` is passed to the editor's jump.
    int OpenFileAtLine(const std::string& path, int line, bool select);
    bool OpenInExternalEditor(const std::string& path, int line);
    // A message and its list of files in the output window (the message line also in the
    // build log while one is written).
    void OutputMessageList(const std::vector<std::string>& texts, int messageId);
    // The document hosting the jump while one runs, else null.
    CQuilloDoc* JumpDocument() const { return jumpDoc_; }
    void StartDebugger() override { StartDebuggerCommand(); }
    // The engine's notices to the tool-link manager, while a client is logged in.
    void NotifyToolLink(std::string_view command, std::string_view word) override {
        if (toolLinkNotice) toolLinkNotice(command, word);
    }
    std::function<void(std::string_view, std::string_view)> toolLinkNotice;
    BuildSettings Settings() override;

    // BuildCommandHost
    BuildConditions Conditions() override;
    CompileTarget ActiveCompileTarget() override;
    bool ProjectWindowSelectionInCurrent() override { return selectionInCurrentProject && selectionInCurrentProject(); }
    bool ProjectFilesPageActive() override { return filesPageActive && filesPageActive(); }
    // The project window's answers, once it exists.
    std::function<bool()> selectionInCurrentProject;
    std::function<bool()> filesPageActive;
    void StartBuild(int kind) override;
    void CompileFile(const std::string& path) override;
    void StopBuild() override;
    void SetDebugAfterBuild(bool on) override;
    int BatchListCount() override;
    int FillBatchQueue() override;
    void RunNextBatchBuild(bool rebuild) override;
    void Clean() override;
    std::string CurrentProjectFile() override;
    bool IsReadOnly(const std::string& path) override;
    bool AddBuildMode(const std::string& name, const std::string& base) override;
    bool DeleteBuildMode(const std::string& name) override;
    void SetCurrentBuildMode(const std::string& name) override;
    void RefillBuildModeCombos(bool changed, const std::string& select) override;
    void MarkWorkspaceChanged() override;
    bool RunBuildSettings() override;
    bool RunBuildModeDialog(std::vector<AddedBuildMode>& added, std::vector<std::string>& deleted,
                            std::string& current) override;
    bool RunBatchBuildDialog() override;
    // The Edit command on the project window's Files page opens the selected file.
    void OpenProjectSelection() override {
        if (openProjectSelection) openProjectSelection();
    }
    std::function<void()> openProjectSelection;
    bool UseExternalEditor() override;
    void OpenExternalEditorEmpty() override;
    void NewDocument() override;
    void NoDebugger() override;
    bool MultiLoadReady() override;

    // The debugger link, once it exists: Debug and the settings dialog.
    std::function<int()> startDebugger;
    std::function<bool()> runDebuggerSettings;
    std::function<void()> downloadModules;
    void StartDebuggerCommand() override;
    void RunDebuggerSettingsCommand() override;
    void DownloadModulesCommand() override;

  private:
    CQuilloView* OutputView() const;
    CMainFrame& frame_;
    CEditorWindows& editors_;
    CFrameServices& services_;
    AppWorkspace& workspace_;
    std::unique_ptr<CMakeEngine> engine_;
    BuildCommands commands_{*this};
    int sheetPage_ = 0;
    CQuilloDoc* jumpDoc_ = nullptr;
};

} // namespace q3v::ide::app
