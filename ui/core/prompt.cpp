/*
 * Formats string-table messages and passes them to the one presenter installed for the process,
 * whose button code goes back to the caller. ScriptedPrompts is a presenter that installs itself,
 * answers from an ordered queue and puts the previous presenter back when destroyed. Nested
 * scripts must therefore be destroyed in reverse order of construction.
 */
#include "ui/core/prompt.h"

#include "ui/core/prompt_driven.h"
#include "ui/core/service_slot.h"
#include "ui/core/string_table.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace q3v::ui {

namespace {
ServiceSlot<PromptPresenter> g_presenter;
std::atomic<bool> g_driven{false};
}

PromptPresenter::~PromptPresenter() = default;

PromptPresenter* SetPromptPresenter(PromptPresenter* presenter) {
    return g_presenter.set(presenter);
}

PromptPresenter* GetPromptPresenter() {
    return g_presenter.get();
}

void SetPromptsDriven(bool driven) { g_driven = driven; }

bool PromptsDriven() { return g_driven; }

// Works in a single pass and appends arguments straight to the output, so percent signs inside an
// argument are not interpreted. Surplus arguments are ignored.
std::string FormatMessageText(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // A directive: flags, width and precision, then the conversion letter.
        size_t j = i + 1;
        while (j < format.size() && std::string_view("-+ #0123456789.").find(format[j]) !=
                                        std::string_view::npos)
            ++j;
        if (j < format.size() && (format[j] == 's' || format[j] == 'd' || format[j] == 'u') &&
            next < args.size()) {
            // The flags, width and precision are skipped: "%-10s" with "x" gives "x", unpadded.
            // The conversion letter is not checked against the argument, which is text in any
            // case.
            out += args[next++];
            i = j;
            continue;
        }
        // Only the percent sign is written and `i` stays on it, so the rest of the directive
        // follows as ordinary characters: "%5x" comes out as "%5x" and uses up no argument.
        out += '%';
    }
    return out;
}

int Prompt(int id, std::vector<std::string> args, unsigned style) {
    PromptRequest request;
    request.id = id;
    request.style = style;
    const auto format = LoadString(id);
    // Must come before the move below, which takes the arguments away. An id without a string is
    // still presented, with empty text.
    request.text = FormatMessageText(format ? *format : std::string_view(), args);
    request.args = std::move(args);
    PromptPresenter* p = g_presenter.get();
    return p ? p->Present(request) : kIdNone;
}

int PromptText(int id, std::string text, unsigned style) {
    PromptRequest request;
    request.id = id;
    request.style = style;
    request.text = std::move(text);
    PromptPresenter* p = g_presenter.get();
    return p ? p->Present(request) : kIdNone;
}

// previous_ is the last member, so the queue and the handler are already built when the script
// becomes the installed presenter.
ScriptedPrompts::ScriptedPrompts(FailureHandler on_failure)
    : on_failure_(std::move(on_failure)), previous_(SetPromptPresenter(this)) {}

ScriptedPrompts::~ScriptedPrompts() {
    // Restored before the leftovers are reported, so a prompt raised by the failure handler goes
    // to the previous presenter, not to this dying one.
    SetPromptPresenter(previous_);
    for (size_t i = next_; i < expected_.size(); ++i)
        fail("expected prompt " + std::to_string(expected_[i].id) + " was never shown");
}

ScriptedPrompts& ScriptedPrompts::Expect(int id, int button) {
    expected_.push_back({id, button});
    return *this;
}

int ScriptedPrompts::Present(const PromptRequest& request) {
    shown_.push_back(request);
    // Only a match advances the queue. A surprise prompt leaves the expectation in place, so the
    // right prompt can still meet it later.
    if (next_ < expected_.size() && expected_[next_].id == request.id)
        return expected_[next_++].button;
    std::string message = "unexpected prompt " + std::to_string(request.id) + ": " + request.text;
    if (next_ < expected_.size())
        message += " (expected " + std::to_string(expected_[next_].id) + ")";
    fail(message);
    return kIdCancel;
}

// Returns if the handler does, and Present then answers Cancel. The destructor calls this too, so
// a handler that throws there terminates the process.
void ScriptedPrompts::fail(const std::string& message) {
    if (on_failure_) {
        on_failure_(message);
        return;
    }
    std::fprintf(stderr, "ScriptedPrompts: %s\n", message.c_str());
    std::abort();
}

} // namespace q3v::ui
