// The help, status, progress and dialog-script services. As with the prompt, one
// implementation serves the whole process: the window layer installs the real ones (help
// window, status bar, the bar's progress pane, nothing for scripts), tests install the
// recording and scripted ones below, which install themselves while they live.
#pragma once

#include "ui/core/export.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace q3v::ui {

// ---- help ---------------------------------------------------------------------------------

class Q3V_UICORE_API HelpService {
public:
    virtual ~HelpService();
    // The help of a context number (dialogs, message boxes, F1 on a command).
    virtual void ShowHelp(unsigned context) = 0;
    // A topic of the help files by name ("index.html", a keyword).
    virtual void ShowTopic(const std::string& topic) = 0;
};

Q3V_UICORE_API HelpService* SetHelpService(HelpService* service);
Q3V_UICORE_API HelpService* GetHelpService();
// Through the installed service; nothing without one.
Q3V_UICORE_API void ShowHelp(unsigned context);
Q3V_UICORE_API void ShowHelpTopic(const std::string& topic);

class Q3V_UICORE_API RecordingHelp : public HelpService {
public:
    struct Request {
        unsigned context; // 0 for a topic
        std::string topic;
        friend bool operator==(const Request&, const Request&) = default;
    };
    RecordingHelp();
    ~RecordingHelp() override;
    RecordingHelp(const RecordingHelp&) = delete;
    RecordingHelp& operator=(const RecordingHelp&) = delete;

    void ShowHelp(unsigned context) override { requests_.push_back({context, {}}); }
    void ShowTopic(const std::string& topic) override { requests_.push_back({0, topic}); }
    const std::vector<Request>& requests() const { return requests_; }

private:
    std::vector<Request> requests_;
    HelpService* previous_;
};

// ---- status -------------------------------------------------------------------------------

class Q3V_UICORE_API StatusService {
public:
    virtual ~StatusService();
    // The message pane (pane 0): a text, or the idle message when empty.
    virtual void SetMessage(const std::string& text) = 0;
    // The prompt of command or string `id` in the message pane (a menu item highlighted).
    virtual void ShowPrompt(unsigned id) = 0;
    // The pane of indicator `id` (the status bar's own ids).
    virtual void SetPaneText(unsigned id, const std::string& text) = 0;
};

Q3V_UICORE_API StatusService* SetStatusService(StatusService* service);
Q3V_UICORE_API StatusService* GetStatusService();
Q3V_UICORE_API void SetStatusMessage(const std::string& text);
Q3V_UICORE_API void ShowStatusPrompt(unsigned id);
Q3V_UICORE_API void SetStatusPane(unsigned id, const std::string& text);

class Q3V_UICORE_API RecordingStatus : public StatusService {
public:
    RecordingStatus();
    ~RecordingStatus() override;
    RecordingStatus(const RecordingStatus&) = delete;
    RecordingStatus& operator=(const RecordingStatus&) = delete;

    void SetMessage(const std::string& text) override;
    void ShowPrompt(unsigned id) override;
    void SetPaneText(unsigned id, const std::string& text) override { panes_[id] = text; }

    // The last message ("" before any); prompts show as "#<id>".
    const std::string& message() const { return message_; }
    // Every message and prompt in order.
    const std::vector<std::string>& messages() const { return messages_; }
    std::string pane(unsigned id) const;

private:
    std::string message_;
    std::vector<std::string> messages_;
    std::map<unsigned, std::string> panes_;
    StatusService* previous_;
};

// ---- progress -----------------------------------------------------------------------------

class Q3V_UICORE_API ProgressService {
public:
    virtual ~ProgressService();
    // Shows the progress control with range [0, range); `text` labels it (may be empty).
    virtual void Begin(const std::string& text, int range) = 0;
    virtual void SetPos(int pos) = 0;
    // Hides it again.
    virtual void End() = 0;
};

Q3V_UICORE_API ProgressService* SetProgressService(ProgressService* service);
Q3V_UICORE_API ProgressService* GetProgressService();

// Begins on construction and ends on destruction, through the installed service (nothing
// without one).
class Q3V_UICORE_API ProgressScope {
public:
    ProgressScope(const std::string& text, int range);
    ~ProgressScope();
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;
    void SetPos(int pos);

private:
    ProgressService* service_;
};

class Q3V_UICORE_API RecordingProgress : public ProgressService {
public:
    RecordingProgress();
    ~RecordingProgress() override;
    RecordingProgress(const RecordingProgress&) = delete;
    RecordingProgress& operator=(const RecordingProgress&) = delete;

    // Each call as text: "begin <text> <range>", "pos <n>", "end".
    void Begin(const std::string& text, int range) override;
    void SetPos(int pos) override;
    void End() override;
    const std::vector<std::string>& calls() const { return calls_; }
    bool active() const { return active_; }

private:
    std::vector<std::string> calls_;
    bool active_ = false;
    ProgressService* previous_;
};

// ---- dialog scripts -----------------------------------------------------------------------

// What a script can do to an open dialog, by control id. Each answers false when the dialog
// has no such control (or it cannot take the action); pressing OK (1) or Cancel (2), or a
// button that ends the dialog, ends it as a click would.
class Q3V_UICORE_API DialogAccess {
public:
    virtual ~DialogAccess();
    virtual int TemplateId() const = 0;
    virtual bool HasItem(int id) const = 0;
    virtual bool SetItemText(int id, const std::string& text) = 0;
    virtual std::string GetItemText(int id) const = 0;
    virtual bool SetCheck(int id, int state) = 0;
    // The item at `index` of a list, combo box or tab control.
    virtual bool Select(int id, int index) = 0;
    virtual bool Press(int id) = 0;
};

class Q3V_UICORE_API DialogScriptService {
public:
    virtual ~DialogScriptService();
    // Called by every dialog once it is open and initialised; true when a script acted on it.
    virtual bool OnDialogOpened(DialogAccess& dialog) = 0;
};

Q3V_UICORE_API DialogScriptService* SetDialogScriptService(DialogScriptService* service);
Q3V_UICORE_API DialogScriptService* GetDialogScriptService();
// The dialog's hook: offers the open dialog to the installed service; false without one.
Q3V_UICORE_API bool RunDialogScript(DialogAccess& dialog);

// Scripts queued per template id, each run once when that dialog opens. A dialog that opens
// with no script queued for it, a script step that fails, and a script never run, are
// reported through the failure handler (by default: on stderr, then abort).
class Q3V_UICORE_API ScriptedDialogs : public DialogScriptService {
public:
    using FailureHandler = std::function<void(const std::string& message)>;
    // A script answers false (after reporting through Fail) when a step failed.
    using Script = std::function<bool(DialogAccess& dialog)>;

    explicit ScriptedDialogs(FailureHandler on_failure = {});
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    ScriptedDialogs& Expect(int template_id, Script script);
    // Lets dialogs open without a script (they then wait for the user).
    void AllowUnscripted(bool allow) { allow_unscripted_ = allow; }
    bool OnDialogOpened(DialogAccess& dialog) override;

    void Fail(const std::string& message);
    // The template ids of the dialogs opened, in order.
    const std::vector<int>& opened() const { return opened_; }
    bool done() const;

private:
    FailureHandler on_failure_;
    std::map<int, std::vector<Script>> scripts_;
    std::vector<int> opened_;
    bool allow_unscripted_ = false;
    DialogScriptService* previous_;
};

} // namespace q3v::ui
