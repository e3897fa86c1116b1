#include "panel/compilers/cc/converters.h"

namespace q3v::panel::cc {

namespace {
using enum Converter;
constexpr Channel kNo = Channel::None, k6 = Channel::Six, k0 = Channel::Zero;
constexpr GroupRole kPlain = GroupRole::None, kHead = GroupRole::Head,
                    kNext = GroupRole::Continuation;

constexpr ConverterRow kRows[] = {
    {LogicGate, "NOTF", "\tNOT_PROC( ", false, kNo, kPlain},
    {LogicGate, "ANDF", "\tAND_PROC( ", false, kNo, kPlain},
    {LogicGate, "ORF", "\tOR_PROC( ", false, kNo, kPlain},
    {LogicGate, "XORF", "\tXOR_PROC( ", false, kNo, kPlain},
    {FlagCopy, "MOV1_", "MOV1_", true, kNo, kPlain},
    {FlagCopy, "NOT1_", "NOT1_", true, kNo, kPlain},
    {FlagCopy, "MOVF", "MOV1_", true, kNo, kPlain},
    {Buzzer, "BUZZ", "", true, kNo, kPlain},
    {PulseSet, "PULS", "", false, kNo, kPlain},
    {PulseRate, "PULS100", "PULSE_100", false, kNo, kPlain},
    {PulseRate, "PULS75", "PULSE_75", false, kNo, kPlain},
    {PulseRate, "PULS50", "PULSE_50", false, kNo, kPlain},
    {PulseRate, "PULS25", "PULSE_25", false, kNo, kPlain},
    {PulseRate, "PULS0", "PULSE_0", false, kNo, kPlain},
    {TimerWord, "TMW_H", "TIMER_HOLD", false, kNo, kPlain},
    {TimerWord, "TMW_T", "TIMER_TOGGLE", false, kNo, kPlain},
    {TimerWord, "TMW1_R", "TIMER_ONESHOT_R", false, kNo, kPlain},
    {TimerWord, "TMW1_N", "TIMER_ONESHOT_N", false, kNo, kPlain},
    {Counter, "CTW_H", ", CNT_HOLDTYPE, ", true, kNo, kHead},
    {Counter, "CTW_C", ", CNT_CYCLICTYPE, ", true, kNo, kHead},
    {CounterOut, "EQW_STF", "", false, kNo, kNext},
    {RsFlipFlop, "RSFF", "", true, kNo, kPlain},
    {FlipFlop, "D_FF", "", true, kNo, kPlain},
    {FlipFlop, "T_FF", "", true, kNo, kPlain},
    {PwmSet, "PWM_SET", "", true, kNo, kPlain},
    {PwmOut, "PWM_OUT", "", false, kNo, kPlain},
    {StepMotor, "SMOTOR1", "SMOTOR1", false, kNo, kPlain},
    {StepMotor, "SMOTOR2", "SMOTOR2", false, kNo, kPlain},
    {Lcd, "LCD", "", true, kNo, kPlain},
    {WebIn, "MOV1_", "", true, kNo, kPlain},
    {WebOut, "MOV1_", "", true, kNo, kPlain},
    {RxBit, "URX6_B", "", false, k6, kHead},
    {RxBit, "URX0_B", "", false, k0, kHead},
    {RxBitNext, "MOVF_B", "", false, k6, kNext},
    {RxBitNext, "MOVF_B", "", false, k0, kNext},
    {RxCompare, "URX6_C", "", false, k6, kHead},
    {RxCompare, "URX0_C", "", false, k0, kHead},
    {RxCompareNext, "EQ_STF", "", false, k6, kNext},
    {RxCompareNext, "EQ_STF", "", false, k0, kNext},
    {TxBit, "UTX_B", "", false, k6, kPlain},
    {TxBit, "UTX0_B", "", false, k0, kPlain},
    {TxSettings, "UTX6_BK", "", true, k6, kPlain},
    {TxSettings, "UTX0_BK", "", true, k0, kPlain},
    {AnalogWindow, "ANI_CW", "", false, kNo, kHead},
    {AnalogWindowNext, "WDH_STF", "", false, kNo, kNext},
    {AnalogCompare, "ANI_C", "", false, kNo, kHead},
    {AnalogCompareNext, "GE_STF", "", false, kNo, kNext},
    {AnalogBit, "ANI_B", "", false, kNo, kHead},
    {AnalogBitNext, "MOVF_B", "", false, kNo, kNext},
    {SegDigit, "SEG_D1", "", false, kNo, kPlain},
    {SegDigit, "SEG_D2", "", false, kNo, kPlain},
    {SegDigit, "SEG_D3", "", false, kNo, kPlain},
    {SegDigit, "SEG_D4", "", false, kNo, kPlain},
    {SegSegments, "SEG_S1", "", false, kNo, kPlain},
    {SegSegments, "SEG_S2", "", false, kNo, kPlain},
    {SegSegments, "SEG_S3", "", false, kNo, kPlain},
    {SegSegments, "SEG_S4", "", false, kNo, kPlain},
    {SegBit, "SEG_B4", "", false, kNo, kPlain},
    {SegOut, "SEG4_S", "", false, kNo, kPlain},
    {SegPairDigit, "SEG_DH", "", true, kNo, kPlain},
    {SegPairDigit, "SEG_DL", "", true, kNo, kPlain},
    {SegPairSegments, "SEG_SH", "", true, kNo, kPlain},
    {SegPairSegments, "SEG_SL", "", true, kNo, kPlain},
    {SegPairBit, "SEG_B", "", true, kNo, kPlain},
    {SegPairOut, "SEG_S", "", true, kNo, kPlain},
};

constexpr SerialWords kSix = {
    "\tURX6_GET( ",  " = URX6_BIT( 7 );", " = URX6_BIT( ",  " = URX6_COMPARE( ",
    "\tUTX6_SET2( ", "\tUTX6_INIT0( ",    "\tUTX6_PROC2( ", "UTX6"};
constexpr SerialWords kZero = {
    "\tURX0_GET( ",  " = URX0_BIT( 7 );", " = URX0_BIT( ",  " = URX0_COMPARE( ",
    "\tUTX0_SET2( ", "\tUTX0_INIT0( ",    "\tUTX0_PROC2( ", "UTX0"};
} // namespace

std::span<const ConverterRow> ConverterTable() {
    return kRows;
}

const ConverterRow* FindConverter(Converter converter, std::string_view macro, Channel channel) {
    for (const auto& row : kRows)
        if (row.converter == converter && row.macro == macro &&
            (channel == Channel::None || row.channel == channel))
            return &row;
    return nullptr;
}

const SerialWords& SerialWordsOf(Channel channel) {
    return channel == Channel::Zero ? kZero : kSix;
}

} // namespace q3v::panel::cc
