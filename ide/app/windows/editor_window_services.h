// What the editor windows' frames, the documents' close and the file-group and window
// commands need from the environment, served from the editor windows, the application
// object and the main frame; window closes and switches go into a recorded macro through
// the key-record sink.
#pragma once

#include "ide/app/file_group_commands.h"
#include "ide/app/key_sink_recorder.h"
#include "ide/app/window_command_rules.h"
#include "ide/app/windows/child_frame.h"
#include "ide/document/document_close_host.h"
#include "ide/editor/editor_host.h"
#include "ui/core/command.h"

#include <functional>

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
    // The search engine keeps no document of its own to forget.
    void ForgetSearchDocument(CQuilloDoc&) override {}
    std::vector<CQuilloDoc*> OpenDocuments() override;
    int Ask(int id, const std::vector<std::string>& args) override;
    void SaveRecentFileState(CQuilloDoc& doc) override;
    bool IsOutputDocument(CQuilloDoc& doc) override;
    void SaveOutputWindowPos() override;
    // The output window's placement into the workspace's window-state file being written
    // (and the registry).
    void WriteOutputWindowPos(CIniText& stateFile);
    // The open workspace's window-state file (".prk"), "" without a workspace.
    std::function<std::string()> stateFilePath;
    void ForgetOutputWindow(CQuilloDoc& doc) override;
    void CloseDocument(CQuilloDoc& doc) override;
    bool SourceControlOn() override;
    bool CheckedOutHere(CQuilloDoc& doc) override;
    bool CheckinOnClose() override;
    void CheckInFile(CQuilloDoc& doc) override;
    // Closes and switches go into a recorded macro through the key-record sink.
    OperationRecorder& Recorder() override { return recorder_; }
    // The command the macro recorder took last, once the recorder is there.
    std::function<unsigned()> lastRecordedCommand;

    // ChildFrameHost
    int OpeningMode() override;
    std::string OpeningPath() override;
    bool HistoryWindowOpening() override { return historyWindowOpening; }
    // Set by the global replace while it opens its history window.
    bool historyWindowOpening = false;
    bool OutputOrProjectWindowOpen() override;
    const RecentFileStates* RecentStates() override;
    void WindowStatePlacement(WinRect& rect, bool& maximized) override {
        rect = stateRect;
        maximized = stateMaximized;
    }
    std::string StoredOutputPos() override;
    void StoreOutputPos(const std::string& text, CIniText* stateFile) override;
    bool UnderlineCaretLine() override;
    void ChildActivated(CQuilloDoc* doc) override;

    // DocumentCloseHost
    bool HasFrame(CQuilloDoc& doc) override;
    bool IsMacroPlaying() override;
    bool DiscardFlag() override { return discard_; }
    void SetDiscardFlag(bool on) override { discard_ = on; }
    // The project window here is no editor document.
    bool IsProjectDocument(CQuilloDoc&) override { return false; }
    bool FileExists(const std::string& path) override;
    void StopCommentScan(CQuilloDoc& doc) override;
    void CloseInputMethod(CQuilloDoc& doc) override;
    // The marks follow the close through the documents' line watch, which the close tells.
    void RenewMarkJumpList(CQuilloDoc&) override {}
    // The global replace keeps its history document by id: a closed one is no longer found.
    void ForgetReplaceHistory(CQuilloDoc&) override {}
    void UnregisterDocument(CQuilloDoc& doc) override;
    // The candidates belong to the document's views and go with them.
    void DropCompletionCandidates(CQuilloDoc&) override {}
    int OpenEditorDocumentCount() override;
    void CloseFindDialogs() override {
        if (closeFindDialogs) closeFindDialogs();
    }
    // The search dialogs of the main frame, once they are there.
    std::function<void()> closeFindDialogs;
    void ResetPositionPanes() override;
    void ClearCodePanes() override;
    // Sources of a document closed without saving: their functions are read from disk again.
    void RescanFunctionInfo(std::vector<std::string>& files) override;

    // DocumentGroupHost
    std::vector<CQuilloDoc*> Documents() override { return OpenDocuments(); }
    // No view here is opened by a debugger link (this build has none) or kept by the global
    // replace (its history is an ordinary window).
    bool HasSpecialView(CQuilloDoc&) override { return false; }
    bool OpenedByDebugger(CQuilloDoc&) override { return false; }
    int SaveDocument(CQuilloDoc& doc) override;
    int CloseDocument(CQuilloDoc& doc, bool askSave) override;
    void SetGroupOperation(bool on) override { groupOperation_ = on; }
    bool GroupOperation() const { return groupOperation_; }
    void RefreshProjectView() override;
    bool IsWorkspaceDocument(CQuilloDoc& doc) override;
    void BuildCandidates(CQuilloDoc&) override;
    bool ProjectWindowOpen() override;
    bool HasMainWindow() override { return true; }
    void SetProjectRebuild() override { RefreshProjectView(); }

    // The commands of the File and Window menus served here.
    bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) override;
    WindowCommandState CommandState();

private:
    static const ui::CommandEntry<CEditorWindowServices> kCommands[];
public:
    // The command table, for the check of the command catalogue.
    static std::span<const ui::CommandEntry<CEditorWindowServices>> CommandTable();
private:
    void OnSaveAll() { OnFileSaveAll(*this); }
    void OnSaveModified() { OnFileSaveModified(*this); }
    void OnSaveAllSources();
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
    bool discard_ = false;
    bool groupOperation_ = false;
    KeySinkRecorder recorder_{[this] { return lastRecordedCommand ? lastRecordedCommand() : 0u; }};
};

} // namespace q3v::ide::app
