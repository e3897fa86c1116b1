// The macro converters: which macros each serves, with the kind word it writes, whether it
// takes the code section, its serial channel and its part in a group.
#pragma once

#include <span>
#include <string_view>

namespace q3v::panel::cc {

enum class Converter {
    None,     // the line writes nothing in this section
    PartLine, // the part-line emitter
    LogicGate,
    FlagCopy,
    Buzzer,
    PulseSet,
    PulseRate,
    TimerWord,
    Counter,
    CounterOut,
    RsFlipFlop,
    FlipFlop,
    PwmSet,
    PwmOut,
    StepMotor,
    Lcd,
    WebIn,
    WebOut,
    RxBit,
    RxBitNext,
    RxCompare,
    RxCompareNext,
    TxBit,
    TxSettings,
    AnalogWindow,
    AnalogWindowNext,
    AnalogCompare,
    AnalogCompareNext,
    AnalogBit,
    AnalogBitNext,
    SegDigit,
    SegSegments,
    SegBit,
    SegOut,
    SegPairDigit,
    SegPairSegments,
    SegPairBit,
    SegPairOut,
};

enum class Channel { None, Six, Zero };
enum class GroupRole { None, Head, Continuation };

struct ConverterRow {
    Converter converter;
    std::string_view macro;
    std::string_view kind_word; // empty when the converter has none
    bool takes_section;
    Channel channel;
    GroupRole role;
};

std::span<const ConverterRow> ConverterTable();

// The row of a converter serving a macro; nullptr when it does not serve it. A continuation
// serves its macro on both channels; `channel` picks the row.
const ConverterRow* FindConverter(Converter converter, std::string_view macro,
                                  Channel channel = Channel::None);

// The texts that differ between the two serial channels.
struct SerialWords {
    std::string_view get, bit7, bit, compare, set2, init0, proc2, transmit_kind;
};
const SerialWords& SerialWordsOf(Channel channel);

} // namespace q3v::panel::cc
