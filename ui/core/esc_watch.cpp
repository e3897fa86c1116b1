#include "ui/core/esc_watch.h"

#include <utility>

namespace q3v::ui {

namespace {
EscWatch* g_watch = nullptr;
}

EscWatch::~EscWatch() = default;

EscWatch* SetEscWatch(EscWatch* watch) {
    return std::exchange(g_watch, watch);
}

EscWatch* GetEscWatch() {
    return g_watch;
}

bool PollEsc() {
    return g_watch && g_watch->Poll();
}

void ResetEsc() {
    if (g_watch) g_watch->Reset();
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
    if (after_polls_ > 0 && polls_ >= after_polls_) pressed_ = true;
    if (timed_ && std::chrono::steady_clock::now() - reset_at_ >= delay_) pressed_ = true;
    return pressed_;
}

void ScriptedEscWatch::Reset() {
    polls_ = 0;
    pressed_ = false;
    reset_at_ = std::chrono::steady_clock::now();
}

} // namespace q3v::ui
