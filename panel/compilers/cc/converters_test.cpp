#include "panel/compilers/cc/converters.h"

#include <gtest/gtest.h>

namespace q3v::panel::cc {
namespace {

TEST(ConverterTable, KindWordsSectionsChannelsAndGroups) {
    using enum Converter;
    constexpr Channel k6 = Channel::Six, k0 = Channel::Zero, kNo = Channel::None;
    constexpr GroupRole kHead = GroupRole::Head, kNext = GroupRole::Continuation,
                        kPlain = GroupRole::None;
    const ConverterRow cases[] = {
        {LogicGate, "XORF", "\tXOR_PROC( ", false, kNo, kPlain},
        {LogicGate, "NOTF", "\tNOT_PROC( ", false, kNo, kPlain},
        {FlagCopy, "MOVF", "MOV1_", true, kNo, kPlain},
        {FlagCopy, "NOT1_", "NOT1_", true, kNo, kPlain},
        {PulseRate, "PULS25", "PULSE_25", false, kNo, kPlain},
        {PulseRate, "PULS0", "PULSE_0", false, kNo, kPlain},
        {TimerWord, "TMW1_R", "TIMER_ONESHOT_R", false, kNo, kPlain},
        {TimerWord, "TMW_T", "TIMER_TOGGLE", false, kNo, kPlain},
        {Counter, "CTW_C", ", CNT_CYCLICTYPE, ", true, kNo, kHead},
        {Counter, "CTW_H", ", CNT_HOLDTYPE, ", true, kNo, kHead},
        {CounterOut, "EQW_STF", "", false, kNo, kNext},
        {StepMotor, "SMOTOR2", "SMOTOR2", false, kNo, kPlain},
        {Lcd, "LCD", "", true, kNo, kPlain},
        {WebOut, "MOV1_", "", true, kNo, kPlain},
        {RxBit, "URX0_B", "", false, k0, kHead},
        {RxBitNext, "MOVF_B", "", false, k6, kNext},
        {RxCompareNext, "EQ_STF", "", false, k0, kNext},
        {TxBit, "UTX_B", "", false, k6, kPlain},
        {TxSettings, "UTX0_BK", "", true, k0, kPlain},
        {AnalogBitNext, "MOVF_B", "", false, kNo, kNext},
        {AnalogWindow, "ANI_CW", "", false, kNo, kHead},
        {SegDigit, "SEG_D3", "", false, kNo, kPlain},
        {SegOut, "SEG4_S", "", false, kNo, kPlain},
        {SegPairDigit, "SEG_DL", "", true, kNo, kPlain},
        {SegPairOut, "SEG_S", "", true, kNo, kPlain},
    };
    for (const auto& c : cases) {
        const ConverterRow* row = FindConverter(c.converter, c.macro, c.channel);
        ASSERT_NE(row, nullptr) << c.macro;
        EXPECT_EQ(row->kind_word, c.kind_word) << c.macro;
        EXPECT_EQ(row->takes_section, c.takes_section) << c.macro;
        EXPECT_EQ(row->channel, c.channel) << c.macro;
        EXPECT_EQ(row->role, c.role) << c.macro;
    }
    EXPECT_EQ(FindConverter(LogicGate, "MOVF"), nullptr);
    EXPECT_EQ(FindConverter(RxBit, "URX0_B", k6), nullptr);
}

TEST(ConverterTable, ChannelWordsDifferOnlyInTheChannel) {
    const SerialWords& six = SerialWordsOf(Channel::Six);
    const SerialWords& zero = SerialWordsOf(Channel::Zero);
    EXPECT_EQ(six.get, "\tURX6_GET( ");
    EXPECT_EQ(six.bit7, " = URX6_BIT( 7 );");
    EXPECT_EQ(six.proc2, "\tUTX6_PROC2( ");
    EXPECT_EQ(zero.compare, " = URX0_COMPARE( ");
    EXPECT_EQ(zero.set2, "\tUTX0_SET2( ");
    EXPECT_EQ(zero.init0, "\tUTX0_INIT0( ");
    EXPECT_EQ(zero.transmit_kind, "UTX0");
    const std::string_view a[] = {six.get,  six.bit7,  six.bit,   six.compare,
                                  six.set2, six.init0, six.proc2, six.transmit_kind};
    const std::string_view b[] = {zero.get,  zero.bit7,  zero.bit,   zero.compare,
                                  zero.set2, zero.init0, zero.proc2, zero.transmit_kind};
    for (std::size_t i = 0; i < std::size(a); ++i) {
        std::string swapped(a[i]);
        for (auto& c : swapped)
            if (c == '6') c = '0';
        EXPECT_EQ(swapped, b[i]);
    }
}

} // namespace
} // namespace q3v::panel::cc
