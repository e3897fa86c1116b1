/*
 * Keeps one installed implementation each for help, status, progress and dialog scripts, and
 * forwards the free functions to it, doing nothing when the slot is empty. The recording and
 * scripted implementations install themselves on construction and put the one they replaced back
 * on destruction. They must be destroyed in reverse order of construction, or a slot ends up
 * pointing at an object that is gone. The slots do not own what they hold.
 */
#include "ui/core/services.h"

#include "ui/core/service_slot.h"

#include <cstdio>
#include <cstdlib>

namespace q3v::ui {

namespace {
ServiceSlot<HelpService> g_help;
ServiceSlot<StatusService> g_status;
ServiceSlot<ProgressService> g_progress;
ServiceSlot<DialogScriptService> g_scripts;
} // namespace

// ---- help ---------------------------------------------------------------------------------

HelpService::~HelpService() = default;

HelpService* SetHelpService(HelpService* service) {
    return g_help.set(service);
}

HelpService* GetHelpService() {
    return g_help.get();
}

void ShowHelp(unsigned context) {
    if (HelpService* s = g_help.get())
        s->ShowHelp(context);
}

void ShowHelpTopic(const std::string& topic) {
    if (HelpService* s = g_help.get())
        s->ShowTopic(topic);
}

// previous_ is declared after the request list, so the list exists by the time this object can be
// reached through the slot. The other recorders follow the same order.
RecordingHelp::RecordingHelp() : previous_(SetHelpService(this)) {}

RecordingHelp::~RecordingHelp() {
    SetHelpService(previous_);
}

// ---- status -------------------------------------------------------------------------------

StatusService::~StatusService() = default;

StatusService* SetStatusService(StatusService* service) {
    return g_status.set(service);
}

StatusService* GetStatusService() {
    return g_status.get();
}

void SetStatusMessage(const std::string& text) {
    if (StatusService* s = g_status.get())
        s->SetMessage(text);
}

void ShowStatusPrompt(unsigned id) {
    if (StatusService* s = g_status.get())
        s->ShowPrompt(id);
}

void SetStatusPane(unsigned id, const std::string& text) {
    if (StatusService* s = g_status.get())
        s->SetPaneText(id, text);
}

RecordingStatus::RecordingStatus() : previous_(SetStatusService(this)) {}

RecordingStatus::~RecordingStatus() {
    SetStatusService(previous_);
}

// Keeps the latest text and the full history in step; an empty text is recorded like any other.
void RecordingStatus::SetMessage(const std::string& text) {
    message_ = text;
    messages_.push_back(text);
}

// Goes through SetMessage so that prompts and messages share one sequence: id 57 is recorded as
// "#57".
void RecordingStatus::ShowPrompt(unsigned id) {
    SetMessage("#" + std::to_string(id));
}

// Looks the pane up without creating it; a pane that was not set reads as empty.
std::string RecordingStatus::pane(unsigned id) const {
    auto it = panes_.find(id);
    return it == panes_.end() ? std::string{} : it->second;
}

// ---- progress -----------------------------------------------------------------------------

ProgressService::~ProgressService() = default;

ProgressService* SetProgressService(ProgressService* service) {
    return g_progress.set(service);
}

ProgressService* GetProgressService() {
    return g_progress.get();
}

// The service is looked up once and kept, so Begin, SetPos and End reach the same object even if
// another is installed meanwhile. That service must outlive the scope. A scope made while none is
// installed stays silent throughout.
ProgressScope::ProgressScope(const std::string& text, int range) : service_(g_progress.get()) {
    if (service_)
        service_->Begin(text, range);
}

ProgressScope::~ProgressScope() {
    if (service_)
        service_->End();
}

void ProgressScope::SetPos(int pos) {
    if (service_)
        service_->SetPos(pos);
}

RecordingProgress::RecordingProgress() : previous_(SetProgressService(this)) {}

RecordingProgress::~RecordingProgress() {
    SetProgressService(previous_);
}

// active_ is a flag, not a depth: with two nested scopes, the end of the inner one already clears
// it.
void RecordingProgress::Begin(const std::string& text, int range) {
    calls_.push_back("begin " + text + " " + std::to_string(range));
    active_ = true;
}

void RecordingProgress::SetPos(int pos) {
    calls_.push_back("pos " + std::to_string(pos));
}

void RecordingProgress::End() {
    calls_.push_back("end");
    active_ = false;
}

// ---- dialog scripts -----------------------------------------------------------------------

DialogAccess::~DialogAccess() = default;
DialogScriptService::~DialogScriptService() = default;

DialogScriptService* SetDialogScriptService(DialogScriptService* service) {
    return g_scripts.set(service);
}

DialogScriptService* GetDialogScriptService() {
    return g_scripts.get();
}

// False means either that no service is installed or that the service did not act on the dialog.
bool RunDialogScript(DialogAccess& dialog) {
    DialogScriptService* s = g_scripts.get();
    return s && s->OnDialogOpened(dialog);
}

ScriptedDialogs::ScriptedDialogs(FailureHandler on_failure)
    : on_failure_(std::move(on_failure)), previous_(SetDialogScriptService(this)) {}

ScriptedDialogs::~ScriptedDialogs() {
    // Uninstalled before the leftovers are reported, so a dialog opened by the failure handler is
    // not offered to this object.
    SetDialogScriptService(previous_);
    // Gives one report per template id, in ascending id order, with the number of scripts left. An
    // id whose scripts have all run keeps an empty list, which is skipped.
    for (const auto& [id, scripts] : scripts_)
        if (!scripts.empty())
            Fail("dialog " + std::to_string(id) + " never opened (" +
                 std::to_string(scripts.size()) + " script(s) left)");
}

ScriptedDialogs& ScriptedDialogs::Expect(int template_id, Script script) {
    scripts_[template_id].push_back(std::move(script));
    return *this;
}

bool ScriptedDialogs::OnDialogOpened(DialogAccess& dialog) {
    const int id = dialog.TemplateId();
    // Recorded before the lookup, so dialogs without a script appear in the list too.
    opened_.push_back(id);
    auto it = scripts_.find(id);
    // Both tests are needed. After one Expect for id 7, the first opening empties its list but
    // leaves the key, so a second opening finds the key with nothing queued.
    if (it == scripts_.end() || it->second.empty()) {
        if (!allow_unscripted_)
            Fail("dialog " + std::to_string(id) + " opened with no script for it");
        return false;
    }
    // Taken out of the queue before it runs: a script may open the same dialog again, which must
    // get the next script, or call Expect, which can reallocate the list.
    Script script = std::move(it->second.front());
    it->second.erase(it->second.begin());
    // A failed script is reported, but the answer is still true because it did act on the dialog.
    // If the script already called Fail itself, the handler hears of it twice.
    if (!script(dialog))
        Fail("the script of dialog " + std::to_string(id) + " failed");
    return true;
}

// Public so that scripts can report a precise reason themselves. It returns when a handler is set,
// so callers must carry on sensibly afterwards.
void ScriptedDialogs::Fail(const std::string& message) {
    if (on_failure_) {
        on_failure_(message);
        return;
    }
    std::fprintf(stderr, "ScriptedDialogs: %s\n", message.c_str());
    std::abort();
}

// Checks the lists, not the map's size, because ids stay in the map after their scripts have run.
bool ScriptedDialogs::done() const {
    for (const auto& [id, scripts] : scripts_)
        if (!scripts.empty())
            return false;
    return true;
}

} // namespace q3v::ui
