// The main frame's key-operation macros: the recorder of the frame, the commands 30500
// (record), 30501 (play), 30502 (save), 30503 (load), 30504 (load and run), 30505 (the
// registration dialog) and 30506-30537 (the registered macros), and the frame, views and
// services a recording or a playback reaches.
#pragma once

#include <functional>
#include <map>

#include "ide/editor/key_record.h"
#include "ide/macro/macro_recorder.h"
#include "ide/macro/windows/macro_reg_dlg.h"
#include "ui/core/command.h"

#include <memory>

class QObject;

namespace q3v::ui {
class CommandActions;
}

namespace q3v::ide {
class CQuilloView;
}

namespace q3v::ide::app {

class CEditorWindows;
class CMainFrame;
class EscapeWatch;

class FrameMacroCommands : public ui::CommandTarget,
                           public macro::MacroHost,
                           public KeyRecordSink {
public:
    FrameMacroCommands(CMainFrame& frame, CEditorWindows& editors, ui::CommandActions& actions);
    ~FrameMacroCommands() override;

    macro::CMacroRecorder& Recorder() { return recorder_; }
    bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) override;

    void OnToggleRecording();
    void OnPlay();
    void OnSave();
    void OnLoad();
    void OnRun();
    void OnUpdatePlayOrSave(ui::CmdUI& cmd);
    void OnUpdateRecording(ui::CmdUI& cmd);
    void OnMacroRegister();
    void OnUpdateMacroRegister(ui::CmdUI& cmd) { cmd.Enable(true); }
    void OnRegisteredMacro(unsigned id);

    // What the registration dialog shows and renews: a command's first key text ("" for
    // none) and the menus after OK.
    std::function<std::string(unsigned)> shortcutText;
    std::function<void()> refreshMenus;
    // The registration dialog's last size, until the program ends.
    macro::MacroRegSize& RegistrationSize() { return reg_size_; }

    // macro::MacroHost
    bool IsKeyRecording() override;
    void SetKeyRecordingFlag(bool on) override;
    bool IsPlaying() override;
    void SetPlaying(bool on) override;
    void SetSelecting(bool on) override;
    bool StopRequested() override;
    void SetStopRequest(bool on) override;
    void UpdateAllTitles() override;
    void RefreshCaretPanes() override;
    int ShowMessage(int id, const std::vector<std::string>& texts) override;
    int ShowErrorDialog(const std::string& text) override;
    void OpenMacroFileAtLine(const std::string& path, int line) override;
    bool HasMainWindow() override { return true; }
    void SendCommand(uint32_t id) override;
    void PostCommand(uint32_t id) override;
    void FileNew() override;
    void FileOpen() override;
    void OpenWorkspace() override { if (openWorkspace) openWorkspace(); }
    void CloseWorkspace() override { if (closeWorkspace) closeWorkspace(); }
    // The played workspace steps, wired by the program to its workspace.
    std::function<void()> openWorkspace, closeWorkspace;
    bool HasActiveView() override;
    bool HasEditorView() override;
    void SendChar(uint32_t ch, uint32_t lparam) override;
    void SendKeyDown(uint32_t vk, uint32_t lparam) override;
    void SendKeyUp(uint32_t vk, uint32_t lparam) override;
    bool IsOverwriteMode() override;
    void SetInsertMode() override;
    void SetOverwriteMode() override;
    void LineStartTabs(bool add) override;
    bool PollEscape() override;
    void Exec(const std::vector<std::string>& argv) override;
    void InfoBox(const std::string& text) override;
    std::tm Now() override;
    bool GetCaret(macro::MacroCaret& caret) override;
    bool ActivateWindow(const std::string& name, bool readOnly, uint32_t number) override;
    bool RunObjectStep(uint16_t keyword, macro::CMacroRecorder& recorder) override;
    // Each played operation is one undo group over all documents.
    void BeginPlayedStep() override;
    void EndPlayedStep() override;
    std::string MacroFolderSetting() override;
    void SetMacroFolderSetting(const std::string& folder) override;
    int RunMacroFileDialog(const macro::MacroFileRequest& request, std::string& title, std::string& path) override;
    bool IsEditorDocumentPath(const std::string& path) override;
    // The played steps of the objects outside this class, by keyword (replace, the searches
    // across files, the marks and the keyword grouping); false sets the stop request. A
    // keyword without an entry cannot be played here: E1618, and playback ends.
    using PlayedStep = std::function<bool(macro::CMacroRecorder&)>;
    std::map<uint16_t, PlayedStep> playedSteps;

    // KeyRecordSink
    void Record(const KeyRecord& record) override;
    bool IsMacroPlaying() override { return IsPlaying(); }
    bool IsMacroSelecting() override;
    uint16_t PlayingKeyword() override { return recorder_.GetPlayingCommand(); }
    bool NextPlayedText(std::string& text) override { return recorder_.GetNextStringArg(text); }
    bool PlayedOption(uint16_t keyword) override { return recorder_.HasOption(keyword); }
    bool NextPlayedNumber(int32_t& value) override {
        bool found = false;
        value = int32_t(recorder_.GetNextNumberArg(&found));
        return found;
    }

private:
    static const ui::CommandEntry<FrameMacroCommands> kCommands[];
public:
    // The command table, for the check of the command catalogue.
    static std::span<const ui::CommandEntry<FrameMacroCommands>> CommandTable();
private:
    CQuilloView* ActiveEditorView();

    CMainFrame& frame_;
    CEditorWindows& editors_;
    ui::CommandActions& actions_;
    macro::CMacroRecorder recorder_;
    std::unique_ptr<EscapeWatch> escape_;
    KeyRecordSink* previous_sink_ = nullptr;
    macro::MacroRegSize reg_size_;
};

} // namespace q3v::ide::app
