// The library's clock and its sliced waits. Every wait sleeps at most 20 ms at a time and
// looks at the quit and abort flags between slices, so no wait holds up close or abort.
#pragma once

#include <atomic>
#include <cstdint>

namespace q3v::flash {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual uint64_t now_ms() = 0;
    virtual void sleep_ms(uint32_t ms) = 0;
};

// The monotonic system clock.
Clock& system_clock();

// Virtual time for tests: sleeping moves the time on at once.
class VirtualClock : public Clock {
  public:
    uint64_t now_ms() override { return now_.load(); }
    void sleep_ms(uint32_t ms) override { now_ += ms; }
    void advance(uint64_t ms) { now_ += ms; }

  private:
    std::atomic<uint64_t> now_{1000};
};

inline constexpr uint32_t kWaitSliceMs = 20;

struct StopFlags {
    std::atomic<bool> quit{false};
    std::atomic<int> abort_pending{0}; // abort requests not yet taken by the worker
    bool raised() const { return quit.load() || abort_pending.load() > 0; }
};

// Sleeps until `deadline`; false when a stop flag was raised first.
bool wait_until(Clock& clock, uint64_t deadline, const StopFlags& stop);
inline bool wait_for(Clock& clock, uint32_t ms, const StopFlags& stop) {
    return wait_until(clock, clock.now_ms() + ms, stop);
}

} // namespace q3v::flash
