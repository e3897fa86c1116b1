// The busy pump: a wait for another program (a setup program, an installer) pauses in short
// slices through it, so the windows keep painting while nothing else of ours runs. The window
// layer installs one that handles pending events (user input left queued); without one a
// pause is a plain sleep. Tests install CountingBusyPump.
#pragma once

#include "ui/core/export.h"

#include <chrono>
#include <functional>

namespace q3v::ui {

inline constexpr std::chrono::milliseconds kBusySlice{50};

class Q3V_UICORE_API BusyPump {
public:
    virtual ~BusyPump();
    // Lets `slice` pass, handling what the windows need meanwhile.
    virtual void Pump(std::chrono::milliseconds slice) = 0;
};

Q3V_UICORE_API BusyPump* SetBusyPump(BusyPump* pump);
Q3V_UICORE_API BusyPump* GetBusyPump();
// One slice through the installed pump, else a sleep.
Q3V_UICORE_API void BusyPause(std::chrono::milliseconds slice = kBusySlice);
// Pauses slice by slice until `done` answers true (asked first before any pause).
Q3V_UICORE_API void BusyWaitUntil(const std::function<bool()>& done,
                                  std::chrono::milliseconds slice = kBusySlice);

// Sleeps each slice and counts it; `on_pump`, when set, runs after each slice (a test acts
// while the code under test waits). Installs itself while it lives.
class Q3V_UICORE_API CountingBusyPump : public BusyPump {
public:
    explicit CountingBusyPump(std::function<void(int pumps)> on_pump = {});
    ~CountingBusyPump() override;
    CountingBusyPump(const CountingBusyPump&) = delete;
    CountingBusyPump& operator=(const CountingBusyPump&) = delete;

    void Pump(std::chrono::milliseconds slice) override;
    int pumps() const { return pumps_; }
    std::chrono::milliseconds slept() const { return slept_; }

private:
    std::function<void(int)> on_pump_;
    int pumps_ = 0;
    std::chrono::milliseconds slept_{0};
    BusyPump* previous_;
};

} // namespace q3v::ui
