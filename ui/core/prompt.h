// The prompt service: every message box of the environment and its plug-ins goes through it.
//
// A prompt is a string-table message (by id) formatted with the caller's texts, shown with a
// style (icon and buttons, the message-box flags the message tables use) and answered with a
// button code. The window layer installs a presenter that shows a real message box; tests
// install ScriptedPrompts, which answers from a queue and fails the test on any prompt it
// was not told to expect. One presenter serves the whole process (the environment and every
// plug-in see the same one), so it lives in this shared library.
#pragma once

#include "ui/core/export.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ui {

// Styles: buttons in the low nibble, icon in the next, default button above.
enum PromptStyle : unsigned {
    kMbOk = 0x0,
    kMbOkCancel = 0x1,
    kMbAbortRetryIgnore = 0x2,
    kMbYesNoCancel = 0x3,
    kMbYesNo = 0x4,
    kMbRetryCancel = 0x5,
    kMbIconStop = 0x10,
    kMbIconQuestion = 0x20,
    kMbIconExclamation = 0x30,
    kMbIconInformation = 0x40,
    kMbDefButton2 = 0x100,
    kMbDefButton3 = 0x200,
};

// Button codes; 0 means that no box was shown.
enum PromptButton : int {
    kIdNone = 0,
    kIdOk = 1,
    kIdCancel = 2,
    kIdAbort = 3,
    kIdRetry = 4,
    kIdIgnore = 5,
    kIdYes = 6,
    kIdNo = 7,
};

struct PromptRequest {
    int id = 0;                    // string-table id of the message
    std::vector<std::string> args; // the caller's texts, in format order
    unsigned style = kMbOk | kMbIconExclamation;
    std::string text;              // the formatted message (UTF-8)
};

class Q3V_UICORE_API PromptPresenter {
public:
    virtual ~PromptPresenter();
    // Shows the prompt and answers the button pressed.
    virtual int Present(const PromptRequest& request) = 0;
};

// Installs the process's presenter (nullptr: none); returns the one it replaces.
Q3V_UICORE_API PromptPresenter* SetPromptPresenter(PromptPresenter* presenter);
Q3V_UICORE_API PromptPresenter* GetPromptPresenter();

// Formats string `id` of the string table with `args` and presents it. Without a presenter
// nothing is shown and the answer is kIdNone.
Q3V_UICORE_API int Prompt(int id, std::vector<std::string> args = {},
                          unsigned style = kMbOk | kMbIconExclamation);

// Presents `text`, prepared by the caller, as the prompt of string `id`.
Q3V_UICORE_API int PromptText(int id, std::string text, unsigned style);

// printf-style message formatting with text arguments: each %s or %d (flags, width and
// precision allowed) takes the next argument as it stands, "%%" is one percent sign; a
// directive without an argument left is kept as written.
Q3V_UICORE_API std::string FormatMessageText(std::string_view format,
                                             const std::vector<std::string>& args);

// The scripted presenter of tests. Expect() queues the prompts a test expects, in order,
// each with the button that answers it. A prompt that is not the next expected one, and an
// expectation still queued when the script is destroyed, is reported through the failure
// handler (by default: the message on stderr, then abort). Installs itself while it lives.
class Q3V_UICORE_API ScriptedPrompts : public PromptPresenter {
public:
    using FailureHandler = std::function<void(const std::string& message)>;

    explicit ScriptedPrompts(FailureHandler on_failure = {});
    ~ScriptedPrompts() override;
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    ScriptedPrompts& Expect(int id, int button);
    int Present(const PromptRequest& request) override;

    // Every prompt presented so far, expected or not.
    const std::vector<PromptRequest>& shown() const { return shown_; }
    // True when every expected prompt has been presented.
    bool done() const { return next_ == expected_.size(); }

private:
    struct Expected {
        int id;
        int button;
    };
    void fail(const std::string& message);

    FailureHandler on_failure_;
    std::vector<Expected> expected_;
    size_t next_ = 0;
    std::vector<PromptRequest> shown_;
    PromptPresenter* previous_ = nullptr;
};

} // namespace q3v::ui
