// The Esc watch: a long operation that waits (for a program, a scan) asks it whether the
// user pressed Esc, and keeps the user interface alive meanwhile. The window layer installs
// one that pumps events and swallows input except Esc; tests install ScriptedEscWatch.
#pragma once

#include "ui/core/export.h"

#include <atomic>
#include <chrono>

namespace q3v::ui {

class Q3V_UICORE_API EscWatch {
public:
    virtual ~EscWatch();
    // Handles pending events; true once Esc has been pressed since the last Reset.
    virtual bool Poll() = 0;
    // Forgets an earlier Esc (called when a watched operation starts).
    virtual void Reset() = 0;
};

Q3V_UICORE_API EscWatch* SetEscWatch(EscWatch* watch);
Q3V_UICORE_API EscWatch* GetEscWatch();
// Polls the installed watch; false without one.
Q3V_UICORE_API bool PollEsc();
Q3V_UICORE_API void ResetEsc();

// Presses Esc after a given number of polls, or at a given time after Reset, or never.
class Q3V_UICORE_API ScriptedEscWatch : public EscWatch {
public:
    ScriptedEscWatch();
    ~ScriptedEscWatch() override;
    ScriptedEscWatch(const ScriptedEscWatch&) = delete;
    ScriptedEscWatch& operator=(const ScriptedEscWatch&) = delete;

    // Esc on the n-th poll after Reset (n >= 1); 0: never.
    void PressAfterPolls(int n) { after_polls_ = n; }
    // Esc at the first poll at least `delay` after Reset.
    void PressAfter(std::chrono::milliseconds delay);
    void PressNow() { pressed_ = true; }

    bool Poll() override;
    void Reset() override;
    int polls() const { return polls_; }

private:
    int after_polls_ = 0;
    int polls_ = 0;
    bool timed_ = false;
    std::chrono::milliseconds delay_{0};
    std::chrono::steady_clock::time_point reset_at_{};
    std::atomic<bool> pressed_{false};
    EscWatch* previous_;
};

} // namespace q3v::ui
