/*
 * Sends Esc queries to the one watch held in g_watch. A scripted watch installs itself when
 * constructed and hands back the earlier one when destroyed, so nested ones must go in reverse
 * order.
 */
#include "ui/core/esc_watch.h"

#include "ui/core/service_slot.h"

namespace q3v::ui {

namespace {
ServiceSlot<EscWatch> g_watch;
}

EscWatch::~EscWatch() = default;

EscWatch* SetEscWatch(EscWatch* watch) {
    return g_watch.set(watch);
}

EscWatch* GetEscWatch() {
    return g_watch.get();
}

bool PollEsc() {
    EscWatch* w = g_watch.get();
    return w && w->Poll();
}

void ResetEsc() {
    if (EscWatch* w = g_watch.get()) w->Reset();
}

ScriptedEscWatch::ScriptedEscWatch() : previous_(SetEscWatch(this)) {}

ScriptedEscWatch::~ScriptedEscWatch() {
    SetEscWatch(previous_);
}

void ScriptedEscWatch::PressAfter(std::chrono::milliseconds delay) {
    timed_ = true;
    delay_ = delay;
}

bool ScriptedEscWatch::Poll() {
    ++polls_;
    // The press latches: with 3 set, polls one and two return false, later ones true until Reset.
    if (after_polls_ > 0 && polls_ >= after_polls_) pressed_ = true;
    if (timed_ && std::chrono::steady_clock::now() - reset_at_ >= delay_) pressed_ = true;
    return pressed_;
}

// The script itself is kept, so it plays again for the next operation.
void ScriptedEscWatch::Reset() {
    polls_ = 0;
    pressed_ = false;
    reset_at_ = std::chrono::steady_clock::now();
}

} // namespace q3v::ui
