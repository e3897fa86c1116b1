#include "flash/common/flash_clock.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace q3v::flash {

namespace {
class SystemClock : public Clock {
  public:
    uint64_t now_ms() override {
        using namespace std::chrono;
        return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }
    void sleep_ms(uint32_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};
} // namespace

Clock& system_clock() {
    static SystemClock clock;
    return clock;
}

bool wait_until(Clock& clock, uint64_t deadline, const StopFlags& stop) {
    for (;;) {
        if (stop.raised()) return false;
        uint64_t now = clock.now_ms();
        if (now >= deadline) return true;
        clock.sleep_ms(uint32_t(std::min<uint64_t>(deadline - now, kWaitSliceMs)));
    }
}

} // namespace q3v::flash
