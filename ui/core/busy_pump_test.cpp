// The busy pump: waits pause slice by slice through the installed pump.
#include "ui/core/busy_pump.h"

#include <gtest/gtest.h>

namespace q3v::ui {
namespace {

using std::chrono::milliseconds;

TEST(BusyPump, WaitsPauseThroughTheInstalledPumpInSlices) {
    EXPECT_EQ(GetBusyPump(), nullptr);
    {
        int asked = 0;
        CountingBusyPump pump;
        EXPECT_EQ(GetBusyPump(), &pump);
        BusyWaitUntil([&] { return ++asked > 3; });
        EXPECT_EQ(asked, 4) << "asked before every pause and once more at the end";
        EXPECT_EQ(pump.pumps(), 3);
        EXPECT_EQ(pump.slept(), 3 * kBusySlice);
        BusyWaitUntil([] { return true; });
        EXPECT_EQ(pump.pumps(), 3) << "no pause when the wait is over at once";
    }
    EXPECT_EQ(GetBusyPump(), nullptr) << "the pump goes with its scope";
    // Without a pump a pause is a sleep.
    BusyPause(milliseconds(1));
}

TEST(BusyPump, TheHookActsWhileTheCallerWaits) {
    bool done = false;
    CountingBusyPump pump([&](int pumps) { done = pumps == 5; });
    BusyWaitUntil([&] { return done; }, milliseconds(1));
    EXPECT_EQ(pump.pumps(), 5);
    EXPECT_EQ(pump.slept(), milliseconds(5));
    {
        CountingBusyPump inner;
        BusyPause(milliseconds(1));
        EXPECT_EQ(inner.pumps(), 1);
    }
    EXPECT_EQ(GetBusyPump(), &pump) << "an inner pump gives the outer one back";
}

} // namespace
} // namespace q3v::ui
