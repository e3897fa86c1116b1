/*
 * Checks the routing section by section with short macro lines, comparing converter, channel and
 * kind word. ExpectRoutes sends a whole list through one MacroRouter, so in the process section
 * each result can depend on the lines above it and the order of the list is part of the test. Most
 * operands are mere filler, since the router reads the first token and searches the rest of the
 * line only for MOV1_. The last two tests check the group head and the preparation of raw lines
 * directly.
 */
#include "panel/compilers/cc/routing.h"

#include <gtest/gtest.h>

#include <vector>

namespace q3v::panel::cc {
namespace {

using enum Converter;

// A case that leaves out the last two fields still checks them: it expects no channel and an empty
// kind word. The line must already be in prepared form, as ExpectRoutes does not call
// PrepareMacroLine.
struct RouteCase {
    const char* line;
    Converter converter;
    Channel channel = Channel::None;
    const char* kind_word = "";
};

void ExpectRoutes(CodeSection section, std::initializer_list<RouteCase> cases) {
    // One router for the whole list, so that a head set by one case is seen by the next.
    MacroRouter router;
    for (const auto& c : cases) {
        const Route route = router.RouteLine(section, c.line);
        // EXPECT lets the list run on after a mismatch; the section and line in the message tell
        // which case failed.
        EXPECT_EQ(route.converter, c.converter) << section << ": " << c.line;
        EXPECT_EQ(route.channel, c.channel) << section << ": " << c.line;
        EXPECT_EQ(route.kind_word, c.kind_word) << section << ": " << c.line;
    }
}

// Shows the two ways of finding no converter: "MOV1_ F1,F2" has a row whose choices all fail and
// gives None, while ANDF has no row in this section and gives PartLine.
TEST(Routing, DeclarationSection) {
    ExpectRoutes(SECT_DECL, {
                                {"CTW_C 1,2", Counter, Channel::None, ", CNT_CYCLICTYPE, "},
                                {"RSFF a", RsFlipFlop},
                                {"T_FF a", FlipFlop},
                                {"BUZZ P2.2,F", Buzzer},
                                {"MOV1_ WebIN00,F", WebIn},
                                {"MOV1_ F,WebOut01", WebOut},
                                {"MOV1_ F1,F2", None},
                                {"LCD 1,\"x\"", Lcd},
                                {"ANDF F1,F2", PartLine},
                                {"DGIN 0 0 P0.0", PartLine},
                            });
}

// Only the counter, flip-flop and buzzer macros have rows here. MOV1_ and LCD, which the
// declaration section converts, therefore fall to PartLine, even with WebIN in the line.
TEST(Routing, RegistrationSection) {
    ExpectRoutes(SECT_DECLARE, {
                                   {"CTW_H 1", Counter, Channel::None, ", CNT_HOLDTYPE, "},
                                   {"D_FF a", FlipFlop},
                                   {"BUZZ a", Buzzer},
                                   {"MOV1_ WebIN00,F", PartLine},
                                   {"LCD x", PartLine},
                                   {"TIM 0 0 a", PartLine},
                               });
}

// The macros of the process section must give None and not PartLine, or their lines would be
// written here as well. MOV1_ appears three times, once for each of its choices: WebIN writes
// nothing, WebOut has its own converter and the rest is a flag copy.
TEST(Routing, InitialValueSection) {
    ExpectRoutes(SECT_INIT0, {
                                 {"ANDF F1,F2", None},
                                 {"MOVF F1,F2", None},
                                 {"SMOTOR2 a", None},
                                 {"SMOT1 a", None},
                                 {"PULS a", None},
                                 {"DLYW a", None},
                                 {"SEG_B a", SegPairBit},
                                 {"SEG_DL a", SegPairDigit},
                                 {"SEG_SH a", SegPairSegments},
                                 {"SEG_S a", SegPairOut},
                                 {"MOV1_ WebIN00,F", None},
                                 {"MOV1_ F,WebOut01", WebOut},
                                 {"MOV1_ F,KEY1", FlagCopy, Channel::None, "MOV1_"},
                                 {"NOT1_ F,SW1", FlagCopy, Channel::None, "NOT1_"},
                                 {"UTX0_BK a,b", TxSettings, Channel::Zero},
                                 {"UTX6_BK a,b", TxSettings, Channel::Six},
                                 {"PWM_SET a", PwmSet},
                                 {"LCD a", Lcd},
                                 {"RSFF a", RsFlipFlop},
                                 {"DGIN 0 0 P0.0", PartLine},
                             });
}

// SEG_SL, UTX6_BK, PWM_SET and LCD write in the initial value section but must be silent here. TIM
// shows that a macro without a row still reaches PartLine.
TEST(Routing, StartSection) {
    ExpectRoutes(SECT_INIT, {
                                {"RSFF a", RsFlipFlop},
                                {"CTW_C a", Counter, Channel::None, ", CNT_CYCLICTYPE, "},
                                {"BUZZ a", Buzzer},
                                {"SMOT2 a", None},
                                {"XORF a", None},
                                {"SEG_SL a", None},
                                {"MOV1_ F,WebOut01", None},
                                {"NOT1_ a", None},
                                {"UTX6_BK a", None},
                                {"PWM_SET a", None},
                                {"LCD a", None},
                                {"TIM 0 0 a", PartLine},
                            });
}

// The order of the lines is the test. The four continuations at the top come before any head and
// give None. Later ones follow the latest head: MOVF_B changes from analog to channel six to
// channel zero as ANI_B, URX6_B and URX0_B go by. A head of the wrong kind gives None too, as for
// EQ_STF after URX0_B, GE_STF after URX0_C and WDH_STF after ANI_C.
TEST(Routing, ProcessSectionFollowsTheGroupHead) {
    ExpectRoutes(SECT_PROC,
                 {
                     {"EQ_STF a", None}, // no head yet
                     {"MOVF_B a", None},
                     {"WDH_STF a", None},
                     {"EQW_STF a", None},
                     {"ANI_B 1,F", AnalogBit},
                     {"MOVF_B a", AnalogBitNext},
                     {"URX6_B a", RxBit, Channel::Six},
                     {"MOVF_B a", RxBitNext, Channel::Six},
                     {"ANDF F1,F2", LogicGate, Channel::None, "\tAND_PROC( "},
                     {"MOVF_B a", RxBitNext, Channel::Six}, // the head survives other macros
                     {"URX0_B a", RxBit, Channel::Zero},
                     {"MOVF_B a", RxBitNext, Channel::Zero},
                     {"EQ_STF a", None},
                     {"URX6_C a", RxCompare, Channel::Six},
                     {"EQ_STF a", RxCompareNext, Channel::Six},
                     {"URX0_C a", RxCompare, Channel::Zero},
                     {"EQ_STF a", RxCompareNext, Channel::Zero},
                     {"GE_STF a", None},
                     {"ANI_C a", AnalogCompare},
                     {"GE_STF a", AnalogCompareNext},
                     {"WDH_STF a", None},
                     {"ANI_CW a", AnalogWindow},
                     {"WDH_STF a", AnalogWindowNext},
                     {"CTW_H a", Counter, Channel::None, ", CNT_HOLDTYPE, "},
                     {"EQW_STF a", CounterOut},
                     {"CTW_C a", Counter, Channel::None, ", CNT_CYCLICTYPE, "},
                     {"EQW_STF a", CounterOut},
                 });
}

// None of these lines needs a head. The search for WebIN is case-sensitive, so "webin" ends as a
// plain flag copy. MOVF shares the kind word "MOV1_" with the macro of that name. SMOT1 and DLYW
// have no row in this section and give PartLine, although the initial value section answers None
// for them.
TEST(Routing, ProcessSectionMacros) {
    ExpectRoutes(SECT_PROC, {
                                {"MOVF F1,F2", FlagCopy, Channel::None, "MOV1_"},
                                {"MOV1_ WebIN00,F", WebIn},
                                {"MOV1_ F,WebOut01", WebOut},
                                {"MOV1_ F,webin", FlagCopy, Channel::None, "MOV1_"},
                                {"UTX_B a", TxBit, Channel::Six},
                                {"UTX0_B a", TxBit, Channel::Zero},
                                {"UTX0_BK a", TxSettings, Channel::Zero},
                                {"SEG_D2 a", SegDigit},
                                {"SEG_S4 a", SegSegments},
                                {"SEG_B4 a", SegBit},
                                {"SEG4_S a", SegOut},
                                {"SEG_DH a", SegPairDigit},
                                {"TMW1_N a", TimerWord, Channel::None, "TIMER_ONESHOT_N"},
                                {"PWM_OUT a", PwmOut},
                                {"PULS50 a", PulseRate, Channel::None, "PULSE_50"},
                                {"PULS a", PulseSet},
                                {"SMOTOR1 a", StepMotor, Channel::None, "SMOTOR1"},
                                {"SMOT1 a", PartLine},
                                {"DLYW a", PartLine},
                                {"LCD a", Lcd},
                                {"NOBLANK", PartLine}, // an empty macro name
                            });
}

// URX6_C starts a group in the process section, yet routed in another section it must leave the
// head empty. ANDF then shows that an ordinary macro does not clear the head, and ANI_CW that a
// new one replaces it.
TEST(Routing, HeadIsKeptOnlyInTheProcessSection) {
    MacroRouter router;
    router.RouteLine(SECT_INIT0, "URX6_C a");
    EXPECT_EQ(router.GroupHead(), "");
    router.RouteLine(SECT_PROC, "URX6_C a");
    router.RouteLine(SECT_PROC, "ANDF a,b");
    EXPECT_EQ(router.GroupHead(), "URX6_C");
    router.RouteLine(SECT_PROC, "ANI_CW a");
    EXPECT_EQ(router.GroupHead(), "ANI_CW");
}

// Cutting a comment leaves the blank before it, hence "ANDF F1,F2 " with its trailing space. The
// exemption asks for the exact names LCD and LCD2, so LCDX loses its text from the semicolon on.
// Lines without a macro must give nullopt, which differs from an empty string in this comparison.
TEST(PrepareMacroLine, CommentsAndLcdTexts) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"", std::nullopt},
        {" \t", std::nullopt},
        {"  ; note", std::nullopt},
        {"\tANDF F1,F2 ; note", "ANDF F1,F2 "},
        {"LCD 0,\"a;b\",F", "LCD 0,\"a;b\",F"},
        {"LCD2 0 0 1,\"a;b\"", "LCD2 0 0 1,\"a;b\""},
        {"LCDX a;b", "LCDX a"},
        {"NAME;x", "NAME"},
    };
    for (const auto& [raw, prepared] : cases)
        EXPECT_EQ(PrepareMacroLine(raw), prepared) << raw;
}

} // namespace
} // namespace q3v::panel::cc
