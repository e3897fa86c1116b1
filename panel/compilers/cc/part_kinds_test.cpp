/*
 * Checks the part-kind table from both sides, by looking up single kinds and by walking all rows,
 * and then the once registers that work with kind names. The lookup tests pin down the emitter and
 * module of chosen kinds and the names that must not match. The last test uses one register object
 * throughout, so its expectations depend on the order of the marks.
 */
#include "panel/compilers/cc/part_kinds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "panel/compilers/cc/once_register.h"

namespace q3v::panel::cc {
namespace {

TEST(PartKindTable, EveryKindFindsItsEmitterAndModule) {
    struct Case {
        const char* kind;
        Emitter emitter;
        const char* module;
    };
    using enum Emitter;
    // A selection of rows, not a copy of the table. It includes close neighbours that must stay
    // apart: URX6 and URX0 share an emitter, while UTX6 and UTX0 have one each.
    const Case cases[] = {
        {"DGIN", DigitalInput, "digitalio"},
        {"DGOUT", DigitalOutput, "digitalio"},
        {"SMOTOR", StepMotorPart, "stepmotor"},
        {"LCD2", LcdPart, "lcd"},
        {"COMP", Comparator, "comp"},
        {"URX6", SerialReceive, "serial"},
        {"URX0", SerialReceive, "serial"},
        {"UTX6", SerialTransmit6, "serial"},
        {"UTX0", SerialTransmit0, "serial"},
        {"PWM", PwmPart, "pwm"},
        {"PULSE", PulsePart, "puls"},
        {"TIM", TimerPart, "timerpanel"},
        {"DLY", DelayPart, "delay"},
        {"IC74HC00", PlainIc, "74hc"},
        {"IC74HC7266", PlainIc, "74hc"},
        {"IC74HC138", PlainIc, "74hc"},
        {"IC74HC77", StatefulIc, "74hc"},
        {"IC74HC4511", StatefulIc, "74hc"},
        {"RS_FF", Nothing, "flipflop"},
        {"T_FF", Nothing, "flipflop"},
        {"JKFF", FlipFlopPart, "flipflop"},
        {"RSFF2", FlipFlopPart, "flipflop"},
        {"BCNT", BitCounter, "Counter"},
        {"CLK", ClockPart, "clk"},
    };
    for (const auto& c : cases) {
        const PartKindRow* row = FindPartKind(c.kind);
        // ASSERT rather than EXPECT, since the next checks dereference the row.
        ASSERT_NE(row, nullptr) << c.kind;
        EXPECT_EQ(row->emitter, c.emitter) << c.kind;
        // The row's side is a string_view, so this compares the characters and not two addresses.
        EXPECT_EQ(row->module, c.module) << c.kind;
    }
}

TEST(PartKindTable, LookupIsExactAndKindsAreUnique) {
    // Near misses of real kinds: other case, a trailing blank, a mere beginning such as "LCD" for
    // "LCD2", an added digit, and the empty name.
    for (const char* kind : {"dgin", "DGIN ", "IC74HC", "RSFF", "D_FF2", "", "SMOT1", "LCD"})
        EXPECT_EQ(FindPartKind(kind), nullptr) << kind;
    std::set<std::string_view> kinds;
    int plain = 0, stateful = 0;
    for (const auto& row : PartKindTable()) {
        // insert reports false in `second` when the kind is already in the set, which exposes a
        // duplicate row.
        EXPECT_TRUE(kinds.insert(row.kind).second) << row.kind;
        plain += row.emitter == Emitter::PlainIc;
        stateful += row.emitter == Emitter::StatefulIc;
    }
    // The totals catch an IC row that was dropped or given the other emitter, even when the
    // selection above does not name it.
    EXPECT_EQ(plain, 20);
    EXPECT_EQ(stateful, 4);
}

TEST(OnceRegisters, FirstMarkPerSectionAndKindOnly) {
    OnceRegisters once;
    // The first mark of a kind in a section yields true and a repeat yields false; the marks made
    // here stay in force for the checks below.
    EXPECT_TRUE(once.MarkOnce(SECT_DECL, "DGIN"));
    EXPECT_FALSE(once.MarkOnce(SECT_DECL, "DGIN"));
    EXPECT_TRUE(once.MarkOnce(SECT_DECL, "TIM"));
    // Each section keeps its own register.
    EXPECT_TRUE(once.MarkOnce(SECT_DECLARE, "DGIN"));
    EXPECT_TRUE(once.MarkOnce(SECT_INIT, "DGIN"));
    EXPECT_TRUE(once.MarkOnce(SECT_INIT0, "DGIN"));
    EXPECT_FALSE(once.MarkOnce(SECT_INIT0, "DGIN"));
    // Exact comparison.
    EXPECT_TRUE(once.MarkOnce(SECT_DECL, "dgin"));
    // The process section has no once texts.
    EXPECT_FALSE(once.MarkOnce(SECT_PROC, "DGIN"));
}

} // namespace
} // namespace q3v::panel::cc
