// What the key-operation recorder needs from the rest of the environment: the application's
// macro flags, the main frame (commands through its router, typing mode), the active editor
// view (characters, key presses, caret facts), messages and the few services a macro step
// uses. The window layer implements it; tests use recording fakes.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace q3v::ide::macro {

class CMacroRecorder;

// What the macro file dialog is opened with.
struct MacroFileRequest {
    int request = 0;      // 30502, 30503, 30504, 1 or 2
    std::string folder;   // the macro folder, with its trailing slash
    std::string fileName; // the initial file name
};

// The caret of the active editor view, for the macro functions. Texts are CP932 bytes.
struct MacroCaret {
    std::string line;       // the caret line's text
    int column = 0;         // byte offset of the caret in it
    bool hasPrevious = false;
    bool hasNext = false;   // a following line in document order (closed layers skipped)
    bool isTitle = false;
    bool isOpenTitle = false;
    int tabSize = 8;
    int displayLine = 0;    // the caret's visible line number, from 1
    int absoluteLine = 0;   // its number over all lines, from 1
};

class MacroHost {
public:
    virtual ~MacroHost();

    // The application's flags.
    // True while recording is on, no macro plays and no global replace runs.
    virtual bool IsKeyRecording() = 0;
    virtual void SetKeyRecordingFlag(bool on) = 0;
    virtual bool IsPlaying() = 0;
    virtual void SetPlaying(bool on) = 0;
    virtual void SetSelecting(bool on) = 0;
    virtual bool StopRequested() = 0;
    virtual void SetStopRequest(bool on) = 0;

    // Titles of all documents (the recording mark) and the caret panes of the active view.
    virtual void UpdateAllTitles() = 0;
    virtual void RefreshCaretPanes() = 0;

    // A numbered message box with its texts (UTF-8); the button code.
    virtual int ShowMessage(int id, const std::vector<std::string>& texts) = 0;
    // The common message dialog with "ﾃﾞﾊﾞｯｸﾞ(&D)" and Cancel; 10 for the first button.
    virtual int ShowErrorDialog(const std::string& text) = 0;
    // Opens (or finds) the macro file in an editor window with the caret on `line`.
    virtual void OpenMacroFileAtLine(const std::string& path, int line) = 0;

    // Steps.
    virtual bool HasMainWindow() = 0;
    // Through the frame's command router: a command whose update handler disables it does
    // not run.
    virtual void SendCommand(uint32_t id) = 0;
    virtual void PostCommand(uint32_t id) = 0;
    virtual void FileNew() = 0;
    virtual void FileOpen() = 0;
    virtual void OpenWorkspace() = 0;
    virtual void CloseWorkspace() = 0;
    virtual bool HasActiveView() = 0;
    virtual bool HasEditorView() = 0;
    virtual void SendChar(uint32_t ch, uint32_t lparam) = 0;
    virtual void SendKeyDown(uint32_t vk, uint32_t lparam) = 0;
    virtual void SendKeyUp(uint32_t vk, uint32_t lparam) = 0;
    virtual bool IsOverwriteMode() = 0;
    virtual void SetInsertMode() = 0;
    virtual void SetOverwriteMode() = 0;
    // Line-start tabs of the active editor document added (true) or removed.
    virtual void LineStartTabs(bool add) = 0;
    // Between steps: drops typed keys; true when one of them was Esc.
    virtual bool PollEscape() = 0;
    // Starts a program from its argument vector, without a shell.
    virtual void Exec(const std::vector<std::string>& argv) = 0;
    // An information box with OK (UTF-8 text).
    virtual void InfoBox(const std::string& text) = 0;
    virtual std::tm Now() = 0;
    // False without an active editor view.
    virtual bool GetCaret(MacroCaret& caret) = 0;
    // The first open document matching name (any case), read-only state and read-only
    // window number is activated; false when none matches.
    virtual bool ActivateWindow(const std::string& name, bool readOnly, uint32_t number) = 0;
    // Around each played operation: what the operation changes in the documents is taken
    // back by one Undo.
    virtual void BeginPlayedStep() = 0;
    virtual void EndPlayedStep() = 0;
    // Steps carried out by the search, grouping and mark objects (replace, grouping,
    // grepfile, grepedit, addmark, markjump); false sets the stop request.
    virtual bool RunObjectStep(uint16_t keyword, CMacroRecorder& recorder) = 0;

    // Macro files and registered macros.
    // The application's macro-folder setting ("MacroDir"), and its replacement.
    virtual std::string MacroFolderSetting() { return {}; }
    virtual void SetMacroFolderSetting(const std::string& folder) { (void)folder; }
    // The macro file dialog of a request (30502-30504, 1 new registration, 2 change): its end
    // code (1 OK). `title` is the title field's text both ways (requests 1 and 2), `path` the
    // chosen file on OK.
    virtual int RunMacroFileDialog(const MacroFileRequest& request, std::string& title,
                                   std::string& path) {
        (void)request, (void)title, (void)path;
        return 2;
    }
    // True when an open editor document has this path (any letter case).
    virtual bool IsEditorDocumentPath(const std::string& path) {
        (void)path;
        return false;
    }
};

} // namespace q3v::ide::macro
