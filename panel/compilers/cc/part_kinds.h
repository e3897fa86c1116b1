// The part-kind table: which emitter writes a part line's C text and which header module the
// kind needs.
#pragma once

#include <span>
#include <string_view>

namespace q3v::panel::cc {

enum class Emitter {
    DigitalInput,
    DigitalOutput,
    StepMotorPart,
    LcdPart,
    Comparator,
    SerialReceive,
    SerialTransmit6,
    SerialTransmit0,
    PwmPart,
    PulsePart,
    TimerPart,
    DelayPart,
    PlainIc,
    StatefulIc,
    Nothing,
    FlipFlopPart,
    BitCounter,
    ClockPart,
};

struct PartKindRow {
    std::string_view kind;
    Emitter emitter;
    std::string_view module;
};

std::span<const PartKindRow> PartKindTable();

// Exact, case-sensitive lookup; nullptr for kinds without a row (they get generic texts).
const PartKindRow* FindPartKind(std::string_view kind);

} // namespace q3v::panel::cc
