// The main frame's services for the build and its jumps, without windows: opening a file at
// a line in an editor window or the external editor, a message with its list of files in the
// output window, the tool-link watch timer (id 4) and the product tool bar's command.
#pragma once

#include "ui/core/command.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace q3v::ide {
class CQuilloDoc;
}

namespace q3v::ide::app {

inline constexpr int kOpenFileAtLineFailed = 0x100;
inline constexpr unsigned kToolLinkWatchTimerId = 4;
inline constexpr int kToolLinkWatchPeriodMs = 5000;
inline constexpr unsigned kCmdProductToolBar = 32882;
// Messages to the main window: the project window is loaded again; saving stops refreshing it.
inline constexpr uint32_t kReloadProjectWindowMessage = 0x4D0;
inline constexpr uint32_t kNoProjectRefreshMessage = 0x4D5;

// The editor windows and settings the jump works on.
class FileAtLineHost {
public:
    virtual ~FileAtLineHost() = default;
    virtual bool UseExternalEditor() = 0;
    virtual bool OpenInExternalEditor(const std::string& path, int line) = 0;
    virtual void CloseUnusedUntitled() = 0;
    // The first open document that has a text buffer; null when there is none.
    virtual CQuilloDoc* FirstTextDocument() = 0;
    // Opens a document to host the jump; false when none could be opened.
    virtual bool OpenHostDocument(const std::string& path) = 0;
    // Recorded as the application's jump document for the duration of the jump (null after).
    virtual void SetJumpDocument(CQuilloDoc* doc) = 0;
    // The host's first view opens or activates the file's window and puts the caret on the
    // line; 0 done.
    virtual int JumpToFileLine(CQuilloDoc& host, const std::string& path, int line, bool select) = 0;
    // The document of the active view when it is an editor view, else null; its file name.
    virtual CQuilloDoc* ActiveEditorDocument() = 0;
    virtual std::string DocumentPath(CQuilloDoc& doc) = 0;
    virtual void CloseWithoutAsking(CQuilloDoc& doc) = 0;
};

// 0 done, 0x100 failed. A document opened only to host the jump is closed afterwards unless
// it is the one now shown (or a build log is active).
int OpenFileAtLine(FileAtLineHost& host, const std::string& path, int line, bool select);

// The external editor for a file at a line: the vector of the settings' program and pattern,
// started without waiting. On failure `report` gets E1503 with the program path.
struct ExternalEditorRun {
    std::function<bool(const std::vector<std::string>&)> start; // the real start when empty
    std::function<void(int id, const std::vector<std::string>& args)> report;
};
bool OpenInExternalEditor(const std::string& program, const std::string& pattern, const std::string& path,
                          int line, const ExternalEditorRun& run);

// The output window as the message list writes to it.
class MessageListSink {
public:
    virtual ~MessageListSink() = default;
    // Opens the output window and brings it up.
    virtual void ShowOutput() = 0;
    // UTF-8 text; `buildLog` marks it for the build log too.
    virtual void Write(const std::string& text, bool buildLog) = 0;
};

// The message's text from the string table and then each text of the list, indented by a tab.
void OutputMessageList(MessageListSink& sink, const std::vector<std::string>& texts, int messageId);

// The tool-link client as the watch timer sees it.
class ToolLinkWatchHost {
public:
    virtual ~ToolLinkWatchHost() = default;
    virtual bool ClientExists() = 0;
    // The client's liveness query: -1 when the manager has gone.
    virtual int Liveness() = 0;
    virtual void StopWatchTimer() = 0;
    virtual void ClientError(int code) = 0;
    // Undoes what an outside tool switched off: the menus lock, message display, file drop.
    virtual void ClearMenusOffLock() = 0;
    virtual void EnableMessageDisplay() = 0;
    virtual void AllowFileDrop() = 0;
};

// The watch timer's tick: when the manager has gone the environment is given back to the
// user. A tick that arrives while one runs (a message box runs the loop) is dropped.
class ToolLinkWatch {
public:
    explicit ToolLinkWatch(ToolLinkWatchHost& host) : host_(host) {}
    void Tick();

private:
    ToolLinkWatchHost& host_;
    bool inTick_ = false;
};

// The product tool bar, which a frame may lack.
class ProductBar {
public:
    virtual ~ProductBar() = default;
    virtual bool IsShown() const = 0;
    virtual void Show(bool on) = 0;
};

// Command 32882 and its update: false (left to other handlers) when `bar` is null; the
// command shows a hidden bar, hides a shown one and stores the new state in `shown`.
bool OnProductBarCommand(ProductBar* bar, bool& shown, ui::CommandPhase phase, ui::CmdUI* cmd_ui);

} // namespace q3v::ide::app
