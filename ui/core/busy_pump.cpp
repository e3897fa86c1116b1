#include "ui/core/busy_pump.h"

#include "ui/core/service_slot.h"

#include <thread>

namespace q3v::ui {

namespace {
ServiceSlot<BusyPump> g_pump;
}

BusyPump::~BusyPump() = default;

BusyPump* SetBusyPump(BusyPump* pump) { return g_pump.set(pump); }
BusyPump* GetBusyPump() { return g_pump.get(); }

void BusyPause(std::chrono::milliseconds slice) {
    if (BusyPump* p = g_pump.get())
        p->Pump(slice);
    else
        std::this_thread::sleep_for(slice);
}

void BusyWaitUntil(const std::function<bool()>& done, std::chrono::milliseconds slice) {
    while (!done())
        BusyPause(slice);
}

CountingBusyPump::CountingBusyPump(std::function<void(int)> on_pump)
    : on_pump_(std::move(on_pump)), previous_(SetBusyPump(this)) {}

CountingBusyPump::~CountingBusyPump() { SetBusyPump(previous_); }

void CountingBusyPump::Pump(std::chrono::milliseconds slice) {
    std::this_thread::sleep_for(slice);
    ++pumps_;
    slept_ += slice;
    if (on_pump_)
        on_pump_(pumps_);
}

} // namespace q3v::ui
