/*
 * Checks the module lists for no counters, for single counters and for all counters together with
 * added kinds. Whole vectors are compared, so order and repeated names matter as much as presence.
 */
#include "panel/compilers/cc/module_lists.h"

#include <gtest/gtest.h>

namespace q3v::panel::cc {
namespace {

using Names = std::vector<std::string>;

TEST(ModuleLists, DigitalPartsOnly) {
    ModuleLists lists;
    lists.AddKindModules({"DGIN", "DGOUT", "DGIN"});
    // With every counter at zero, the header list consists of the added modules alone.
    const UsageCounters none;
    EXPECT_EQ(lists.HeaderModules(none), Names{"digitalio"});
    EXPECT_EQ(ModuleLists::SourceModules(),
              (Names{"main", "common", "timer", "int", "port", "watchdogtimer", "system",
                     "systeminit", "panel"}));
    EXPECT_EQ(ModuleLists::LibraryModules(none), Names{"LumoQ3V0RW5"});
}

TEST(ModuleLists, CountersInTheirOrderThenAddedModules) {
    struct Case {
        // A pointer to member lets each case raise one counter and leave the others at zero.
        int UsageCounters::*counter;
        Names headers;
        Names libraries;
    };
    // Either web counter alone brings both web headers and the extra library; the timer counter
    // brings no header.
    const Case cases[] = {
        {&UsageCounters::m_nWebInUses, {"web", "net"}, {"RT4NET", "LumoQ3V0RW5"}},
        {&UsageCounters::m_nWebOutUses, {"web", "net"}, {"RT4NET", "LumoQ3V0RW5"}},
        {&UsageCounters::m_nTimerUses, {}, {"LumoQ3V0RW5"}},
        {&UsageCounters::m_nSegUses, {"7seg"}, {"LumoQ3V0RW5"}},
    };
    for (const auto& c : cases) {
        UsageCounters usage;
        usage.*c.counter = 1;
        EXPECT_EQ(ModuleLists().HeaderModules(usage), c.headers);
        EXPECT_EQ(ModuleLists::LibraryModules(usage), c.libraries);
    }

    UsageCounters all;
    all.m_nLcdUses = all.m_nStepMotorUses = all.m_nPulseUses = all.m_nWebOutUses = 1;
    all.m_nSwitchUses = all.m_nLogicUses = all.m_nKeyUses = all.m_nCounterUses = 1;
    // Held in a signed byte, 130 would become -126 and fail the tests for more than zero.
    all.m_nBuzzerUses = all.m_nAnalogUses = all.m_nSegUses = 130; // past a signed byte
    ModuleLists lists;
    // The second TIM is dropped as a duplicate and SMOT1 adds no name, but LCD2 adds a second
    // "lcd" after the one from the counter.
    lists.AddKindModules({"TIM", "SMOT1", "DLY", "PWM", "TIM", "LCD2", "D_FF"});
    EXPECT_EQ(lists.HeaderModules(all),
              (Names{"7seg", "ad", "buzzer", "counter", "key", "logic", "switch", "web", "puls",
                     "stepmotor", "net", "lcd", "timerpanel", "delay", "pwm", "lcd", "flipflop"}));
}

TEST(ModuleLists, AddHeaderModuleKeepsOneOfEach) {
    ModuleLists lists;
    EXPECT_TRUE(lists.AddHeaderModule("serial"));
    EXPECT_FALSE(lists.AddHeaderModule("serial"));
    EXPECT_TRUE(lists.AddHeaderModule("Serial"));
    // Of these four kinds only BCNT adds a name, "Counter" with its capital.
    lists.AddKindModules({"URX6", "UTX0", "BCNT", "unknown"});
    EXPECT_EQ(lists.AddedModules(), (Names{"serial", "Serial", "Counter"}));
}

} // namespace
} // namespace q3v::panel::cc
