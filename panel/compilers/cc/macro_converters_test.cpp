/*
 * Feeds macro lines to a Generation one section at a time and compares one output text per input
 * line, an empty text standing for a line that writes nothing in that section. Once texts, string
 * numbers and usage counts carry over between Convert calls on the same Generation, so the order
 * of sections and of lines is part of what each case expects. ExpectRun starts a fresh Generation
 * for a list of cases; the tests that look at the counters or the recorded kinds afterwards hold
 * their own.
 */
#include "panel/compilers/cc/macro_converters.h"

#include <gtest/gtest.h>

#include "panel/compilers/cc/line_converter_for_tests.h"

namespace q3v::panel::cc {
namespace {

// `lines` and `texts` pair up by position and are compared as whole vectors, so a line that writes
// nothing still needs its empty text.
struct SectionCase {
    CodeSection section;
    Texts lines;
    Texts texts;
};

// Each case list is one run: sections in the generator's order share the run's state.
void ExpectRun(const char* what, std::initializer_list<SectionCase> cases) {
    Generation run;
    for (const auto& c : cases)
        EXPECT_EQ(run.Convert(c.section, c.lines), c.texts) << what;
}

TEST(MacroConverters, GatesFlagCopiesPulsesTimersAndPwm) {
    Generation run;
    // A gate's target moves from first operand to last argument: XORF F3,F1,F2 gives XOR_PROC(
    // F1,F2, F3 ). A line with fewer operands is still written, with gaps: SMOTOR2 48,F1 keeps F1
    // in the last place and leaves the middle one empty.
    EXPECT_EQ(
        run.Convert(SECT_PROC, {"NOTF F0001,F0000", "XORF F3,F1,F2", "MOV1_ F1,KEY2",
                                "NOT1_ F1,P3.2", "MOVF F2,SW1", "PULS50 F1,F2", "PULS a",
                                "TMW1_R 100,W0A,F1,F2,KEY1", "TMW_H 100,W0B,F1", "PWM_SET 1,2",
                                "PWM_OUT 1,F2", "SMOTOR1 1000/48,F1,F2,SW3", "SMOTOR2 48,F1"}),
        (Texts{"\tNOT_PROC( F0000, F0001 );", "\tXOR_PROC( F1,F2, F3 );",
               "\tF1 = MOV1_( BUTTON2 );", "\tF1 = NOT1_( (UCHAR)P3.2 );",
               "\tF2 = MOV1_( SWITCH1 );", "\tF1 = PULSE_50( F2 );", "\tPULSE_SET( );",
               "\tF2 = TIMER_ONESHOT_R( 100, &Count0A, (UCHAR)F1, BUTTON1 );",
               "\t = TIMER_HOLD( 100, &Count0B, (UCHAR), F1 );", "", "\tPWM_OUT( 1, F2 );",
               "\tSMOTOR1( 48, F1, F2,SWITCH3 );", "\tSMOTOR2( 48, , F1 );"}));
    const UsageCounters& u = run.usage();
    EXPECT_EQ(u.m_nLogicUses, 2);
    // KEY2 of the MOV1_ line and KEY1 of the TMW1_R line: a key operand counts in a timer line
    // too.
    EXPECT_EQ(u.m_nKeyUses, 2);
    // SW1 of the MOVF line and SW3 of the SMOTOR1 line.
    EXPECT_EQ(u.m_nSwitchUses, 2);
    // There are two pulse lines, PULS50 and PULS, but only one of them is counted.
    EXPECT_EQ(u.m_nPulseUses, 1);
    EXPECT_EQ(u.m_nTimerUses, 2);
    EXPECT_EQ(u.m_nStepMotorUses, 2);
    // PWM_SET gave an empty text in the process section above and gives one in the other four as
    // well.
    for (CodeSection s : {SECT_DECL, SECT_DECLARE, SECT_INIT0, SECT_INIT})
        EXPECT_EQ(run.Convert(s, {"PWM_SET 1,2"}), Texts{""});
}

TEST(MacroConverters, OnceTextsPerRun) {
    // The third line names both SW1 and KEY3 and writes nothing: the key text is already out, and
    // the switch text waits for the SW2 line.
    ExpectRun("key and switch initial values",
              {{SECT_INIT0,
                {"MOV1_ F1,KEY1", "MOV1_ F2,KEY2", "NOT1_ F3,SW1,KEY3", "MOV1_ F4,SW2",
                 "MOV1_ F5,SW3", "MOV1_ F6,F7"},
                {"\tKEY_INIT0;", "", "", "\tSWITCH_INIT0;", "", ""}}});
    // CTW_H and CTW_C share one mark per section, so whichever comes first writes the text and the
    // other stays empty. In the process section each line writes: the leading 5 becomes both the
    // last argument of CNT_PROC and the first of CNT_OUT, while EQW_STF writes a CNT_OUT alone.
    ExpectRun(
        "counters share their once texts",
        {{SECT_DECL,
          {"CTW_H 5,W01,F1,F2", "CTW_C 5,W02,F3,F4"},
          {"\tUCHAR CNT_DEC1[(CNT_USED / 8) + 1];\r\n\tUSHORT CNT_DEC2[CNT_USED];", ""}},
         {SECT_DECLARE,
          {"CTW_C 5,W02,F3,F4", "CTW_H 5,W01,F1,F2"},
          {"\tCNT_DECLARE( CNT_DEC1, CNT_DEC2, CNT_USED );", ""}},
         {SECT_INIT0, {"CTW_C a", "CTW_H a"}, {"\tCNT_INIT0;", ""}},
         {SECT_INIT, {"CTW_H a", "CTW_C a"}, {"\tCNT_INIT;", ""}},
         {SECT_PROC,
          {"CTW_H 5,W01,F1,F2,F3", "EQW_STF 3,F9", "CTW_C 7,W02,F4,F5"},
          {"\tCNT_PROC( F2,F3, CNT_HOLDTYPE, 5 );\r\n\tCNT_OUT( 5, F1 );", "\tCNT_OUT( 3,F9 );",
           "\tCNT_PROC( F5, CNT_CYCLICTYPE, 7 );\r\n\tCNT_OUT( 7, F4 );"}}});
    // Each of the three kinds is marked apart, so only the second D_FF line is empty in the
    // declarations. In T_FF BT02,F4,F5,F6 the BT02 does not reach the process text, and F4 moves
    // behind F5 and F6.
    ExpectRun(
        "flip-flops have flags of their own",
        {{SECT_DECL,
          {"RSFF F1,F2,F3", "D_FF BT01,F1,F2", "T_FF BT02,F1,F2", "D_FF BT03,F1,F2"},
          {"\tUCHAR RSFF_DEC[(RS_FF_USED / 8) + 1];",
           "\tUCHAR DFF_DEC1[(D_FF_USED / 8) + 1];\r\n\tUCHAR DFF_DEC2[D_FF_USED];",
           "\tUCHAR TFF_DEC1[(T_FF_USED / 8) + 1];\r\n\tUCHAR TFF_DEC2[T_FF_USED];", ""}},
         {SECT_DECLARE,
          {"T_FF a", "RSFF a"},
          {"\tTFF_DECLARE( TFF_DEC1, TFF_DEC2, T_FF_USED );",
           "\tRSFF_DECLARE( RSFF_DEC, RS_FF_USED );"}},
         {SECT_INIT0, {"RSFF a", "D_FF a", "RSFF a"}, {"\tRS_FF_INIT0;", "\tD_FF_INIT0;", ""}},
         {SECT_PROC,
          {"RSFF F1,F2,F3", "T_FF BT02,F4,F5,F6"},
          {"\tRS_FF_PROC( F2,F3, F1 );", "\tT_FF_PROC( F5,F6, F4 );"}}});
    // BUZZ_INIT0 is written for each line because it carries that line's port digits, P2.2 giving
    // 22 and P0.1 giving 01; the table and BUZZ_INIT come once.
    ExpectRun(
        "buzzer",
        {{SECT_DECL, {"BUZZ P2.2,F1", "BUZZ P0.1,F2"}, {"\tBUZZ_TBL  BUZZ_DEC[BUZZ_USED];", ""}},
         {SECT_INIT0,
          {"BUZZ P2.2,F1", "BUZZ P0.1,F2"},
          {"\tBUZZ_INIT0( 22 );", "\tBUZZ_INIT0( 01 );"}},
         {SECT_INIT, {"BUZZ P2.2,F1", "BUZZ P0.1,F2"}, {"\tBUZZ_INIT;", ""}},
         {SECT_PROC, {"BUZZ P2.2,KEY1,F1"}, {"\tBUZZ_PROC( KEY1,F1 );"}}});
}

TEST(MacroConverters, LcdAndWebLines) {
    ExpectRun("LCD strings",
              {{SECT_DECL,
                {"LCD F1,2,A/*B*/", "LCD F1,2", "LCD F1,3,a;b\xB1"},
                {"\tconst char LCD_string00[] = { 0x41,0x2F,0x2A,0x42,0x2A,0x2F,0x00 };\t/* "
                 "\"A/-B-/\" */",
                 "\tconst char LCD_string01[] = { 0x00 };\t/* \"\" */",
                 "\tconst char LCD_string02[] = { 0x61,0x3B,0x62,0xB1,0x00 };\t/* \"a;b\xB1\" */"}},
               {SECT_INIT0, {"LCD a", "LCD b"}, {"\tLCD_INIT0;", ""}},
               {SECT_INIT, {"LCD a"}, {""}},
               {SECT_PROC,
                {"LCD KEY1,2,text", "LCD F1,2", "LCD F1,3,x"},
                {"\tLCD_OUT( 2, LCD_string00, BUTTON1 );", "\tLCD_OUT( 2, LCD_string01, F1 );",
                 "\tLCD_OUT( 3, LCD_string02, F1 );"}}});
    // The input declaration and WEBI_PROC come with the first input line only, whereas the output
    // texts are repeated for every output line.
    ExpectRun("web lines",
              {{SECT_DECL,
                {"MOV1_ F1,WebIN00", "MOV1_ F2,WebIN01", "MOV1_ WebOut00,F3", "MOV1_ WebOut01,F4"},
                {"\tsreg USHORT WebInput;", "", "\tUCHAR WebOutput;", "\tUCHAR WebOutput;"}},
               {SECT_INIT0,
                {"MOV1_ F1,WebIN00", "MOV1_ WebOut00,F3", "MOV1_ WebOut01,F4"},
                {"", "\tWEBO_INIT0;", "\tWEBO_INIT0;"}},
               {SECT_PROC,
                {"MOV1_ F1,WebIN00", "MOV1_ F2,WebIN01", "MOV1_ WebOut00,F3"},
                {"\tWEBI_PROC;\r\n\tWEBI_OUT( (char)WebIN00, F1 );",
                 "\tWEBI_OUT( (char)WebIN01, F2 );", "\tWEBO_PROC( F3, WebOut00 );"}}});
}

// Both forms draw on one count. With a count for each, the first LCD and the first LCD2 line would
// both declare LCD_string00.
TEST(LineConverter, LcdLinesAndLcdPartsNumberTheirStringsTogether) {
    ExpectRun("mixed LCD",
              {{SECT_DECL,
                {"LCD F1,2,ab", "LCD2 0 0 1,2,3,4,\"cd\",F2", "LCD F1,2,ef"},
                {"\tconst char LCD_string00[] = { 0x61,0x62,0x00 };\t/* \"ab\" */",
                 "\tconst char LCD_string01[] = { 0x63,0x64,0x00 };\t/* \"cd\" */",
                 "\tconst char LCD_string02[] = { 0x65,0x66,0x00 };\t/* \"ef\" */"}},
               {SECT_PROC,
                {"LCD F1,2,ab", "LCD2 0 0 1,2,3,4,\"cd\",F2", "LCD F1,2,ef"},
                {"\tLCD_OUT( 2, LCD_string00, F1 );", "\tLCD2_PROC( 1,2,3,4,LCD_string01,F2 );",
                 "\tLCD_OUT( 2, LCD_string02, F1 );"}}});
}

// Kinds are listed in the order met, RSFF under the name RS_FF; the gate line ANDF adds none.
TEST(LineConverter, FlipFlopsRecordTheirKindsForTheModuleList) {
    Generation run;
    run.Convert(SECT_PROC, {"RSFF F1,F2", "DGIN 0 0 P0.0,5,1,F", "D_FF BT00,F1,F2", "ANDF a,b"});
    EXPECT_EQ(run.converter.UsedKinds(), (Texts{"RS_FF", "DGIN", "D_FF"}));
}

} // namespace
} // namespace q3v::panel::cc
