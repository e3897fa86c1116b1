/*
 * Holds the one table that ties a part kind to the emitter for its C text and to the header module
 * it needs. PartKindTable hands out all rows for callers that walk them, and FindPartKind searches
 * the same rows, so both give the same answers. The rows are constants with static storage, so a
 * returned span or row pointer stays valid for the whole run and nothing has to be set up first.
 */
#include "panel/compilers/cc/part_kinds.h"

namespace q3v::panel::cc {

namespace {
using enum Emitter;
// Each kind may stand here once: the lookup stops at the first match, so a second row for it would
// not be reached. A new PlainIc or StatefulIc row also changes the totals of 20 and 4 that the
// test expects.
constexpr PartKindRow kRows[] = {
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
    {"IC74HC02", PlainIc, "74hc"},
    {"IC74HC10", PlainIc, "74hc"},
    {"IC74HC11", PlainIc, "74hc"},
    {"IC74HC20", PlainIc, "74hc"},
    {"IC74HC21", PlainIc, "74hc"},
    {"IC74HC27", PlainIc, "74hc"},
    {"IC74HC30", PlainIc, "74hc"},
    {"IC74HC51", PlainIc, "74hc"},
    {"IC74HC133", PlainIc, "74hc"},
    {"IC74HC138", PlainIc, "74hc"},
    {"IC74HC148", PlainIc, "74hc"},
    {"IC74HC153", PlainIc, "74hc"},
    {"IC74HC280", PlainIc, "74hc"},
    {"IC74HC283", PlainIc, "74hc"},
    {"IC74HC4002", PlainIc, "74hc"},
    {"IC74HC4072", PlainIc, "74hc"},
    {"IC74HC4075", PlainIc, "74hc"},
    {"IC74HC4078", PlainIc, "74hc"},
    {"IC74HC7266", PlainIc, "74hc"},
    {"IC74HC77", StatefulIc, "74hc"},
    {"IC74HC112", StatefulIc, "74hc"},
    {"IC74HC166", StatefulIc, "74hc"},
    {"IC74HC4511", StatefulIc, "74hc"},
    // No text of their own: the flip-flop converters record these kinds so that the module
    // list finds "flipflop".
    {"RS_FF", Nothing, "flipflop"},
    {"D_FF", Nothing, "flipflop"},
    {"T_FF", Nothing, "flipflop"},
    {"RSFF2", FlipFlopPart, "flipflop"},
    {"DFF2", FlipFlopPart, "flipflop"},
    {"TFF2", FlipFlopPart, "flipflop"},
    {"JKFF", FlipFlopPart, "flipflop"},
    {"BCNT", BitCounter, "Counter"},
    {"CLK", ClockPart, "clk"},
};
} // namespace

std::span<const PartKindRow> PartKindTable() {
    return kRows;
}

const PartKindRow* FindPartKind(std::string_view kind) {
    // Whole names are compared, so "IC74HC" finds nothing although many rows begin with it. As
    // kinds are unique, row order does not affect the result.
    for (const auto& row : kRows)
        if (row.kind == kind) return &row;
    return nullptr;
}

} // namespace q3v::panel::cc
