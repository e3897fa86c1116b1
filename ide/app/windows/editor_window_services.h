// What the editor windows' frames, the documents' close and the file-group and window
// commands need from the environment, served from the editor windows, the application
// object and the main frame. Subsystems not built yet are do-nothing stand-ins (no
// workspace, no project window, no tool lock, not recording).
#pragma once

#include "ide/app/file_group_commands.h"
#include "ide/app/window_command_rules.h"
#include "ide/app/windows/child_frame.h"
#include "ide/document/document_close_host.h"
#include "ide/editor/editor_host.h"
#include "ui/core/command.h"

namespace q3v::ide {
class MessageSink;
class SettingsReader;
} // namespace q3v::ide

namespace q3v::ide::app {

class CEditorWindows;
class CMainFrame;

class CEditorWindowServices : public ChildFrameHost, public DocumentCloseHost,
                              public DocumentGroupHost, public ui::CommandTarget,
                              public ide::CaretStatus {
public:
    // CaretStatus: the caret's line, column and level panes follow the caret of the
    // document whose child frame was activated last.
    bool CaretDisplayEnabled() override { return true; }
    void ShowCaretLine(std::string_view text) override;
    void ShowCaretColumn(std::string_view text) override;
    void ShowLineLevel(std::string_view text) override;

    CEditorWindowServices(CEditorWindows& windows, CMainFrame& frame, MessageSink& messages,
                          SettingsReader& settings);

    // The opening mode of the next window; -1 takes "EditMaxSize".
    int openModeOverride = -1;
    // The placement of the window-state entry being reopened (opening mode 5).
    WinRect stateRect;
    bool stateMaximized = false;

    // ChildCloseHost
    std::vector<CQuilloDoc*> OpenDocuments() override;
    int Ask(int id, const std::vector<std::string>& args) override;
    void SaveRecentFileState(CQuilloDoc& doc) override;
    bool IsOutputDocument(CQuilloDoc& doc) override;
    void SaveOutputWindowPos() override;
    void ForgetOutputWindow(CQuilloDoc& doc) override;
    void CloseDocument(CQuilloDoc& doc) override;
    bool SourceControlOn() override;
    bool CheckedOutHere(CQuilloDoc& doc) override;
    bool CheckinOnClose() override;
    void CheckInFile(CQuilloDoc& doc) override;

    // ChildFrameHost
    int OpeningMode() override;
    std::string OpeningPath() override;
    bool OutputOrProjectWindowOpen() override;
    const RecentFileStates* RecentStates() override;
    void WindowStatePlacement(WinRect& rect, bool& maximized) override {
        rect = stateRect;
        maximized = stateMaximized;
    }
    std::string StoredOutputPos() override;
    void StoreOutputPos(const std::string& text, bool toStateFile) override;
    bool UnderlineCaretLine() override;
    void ChildActivated(CQuilloDoc* doc) override;

    // DocumentCloseHost
    bool HasFrame(CQuilloDoc& doc) override;
    void UnregisterDocument(CQuilloDoc& doc) override;
    int OpenEditorDocumentCount() override;
    void ResetPositionPanes() override;
    void ClearCodePanes() override;

    // DocumentGroupHost
    std::vector<CQuilloDoc*> Documents() override { return OpenDocuments(); }
    int SaveDocument(CQuilloDoc& doc) override;
    int CloseDocument(CQuilloDoc& doc, bool askSave) override;

    // The commands of the File and Window menus served here.
    bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) override;
    WindowCommandState CommandState();

private:
    static const ui::CommandEntry<CEditorWindowServices> kCommands[];
    void OnSaveAll() { OnFileSaveAll(*this); }
    void OnSaveModified() { OnFileSaveModified(*this); }
    void OnSaveCloseAll() { OnFileSaveCloseAll(*this); }
    void OnCloseAll() { OnFileCloseAll(*this); }
    void OnDiscardCloseAll() { OnFileDiscardCloseAll(*this); }
    void OnNextWindow() { StepWindow(1); }
    void OnPrevWindow() { StepWindow(-1); }
    void StepWindow(int step);
    void OnWindowList();
    void OnUpdate(ui::CmdUI& cmd);
    void SetPositionPanes(const std::string& line, const std::string& column,
                          const std::string& layer);

    CEditorWindows& windows_;
    CMainFrame& frame_;
    MessageSink& messages_;
    SettingsReader& settings_;
};

} // namespace q3v::ide::app
