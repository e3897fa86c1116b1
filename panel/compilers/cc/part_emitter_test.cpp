#include "panel/compilers/cc/part_emitter.h"

#include <gtest/gtest.h>

namespace q3v::panel::cc {
namespace {

using Texts = std::vector<std::string>;

// Runs lines through one section of a fresh emitter and returns each line's text.
Texts Emit(CodeSection section, const Texts& lines) {
    LcdNumbering lcd;
    PartEmitter emitter(lcd);
    Texts texts;
    for (const auto& line : lines)
        texts.push_back(emitter.EmitPartLine(line, section));
    return texts;
}

struct EmitCase {
    const char* what;
    CodeSection section;
    Texts lines;
    Texts texts;
};

TEST(PartEmitter, TextsPerKindAndSection) {
    const EmitCase cases[] = {
        {"DGIN declared once",
         SECT_DECL,
         {"DGIN 0 0 P0.0,5,1,F", "DGIN 0 0 P0.1,5,1,F"},
         {"\tUCHAR DGIN_DEC1[(DGIN_USED / 8) + 1];\r\n\tUCHAR DGIN_DEC2[ DGIN_USED ];", ""}},
        {"DGIN registered once",
         SECT_DECLARE,
         {"DGIN 0 0 a", "DGIN 0 0 b"},
         {"\tDGIN_DECLARE( DGIN_DEC1,DGIN_DEC2, DGIN_USED );", ""}},
        {"DGIN initial values",
         SECT_INIT0,
         {"DGIN 0 0 P0.0,PU1,5,1,F0", "DGIN 0 0 P0.1,5,0,F1"},
         {"\tDGIN_INIT0(1);", "\tDGIN_INIT0(0);"}},
        {"DGIN started once", SECT_INIT, {"DGIN 0 0 a", "DGIN 0 0 b"}, {"\tDGIN_INIT;", ""}},
        {"DGIN process",
         SECT_PROC,
         {"DGIN 0 0 P7.0,PU1,20,0,I_00", "DGIN 0 0 P0.2,5,1,I_01"},
         {"\tDGIN_PROC( I_00,70, LOW,20,fTrg10ms);", "\tDGIN_PROC( I_01,2, HIGH,5,fTrg10ms);"}},
        {"DGOUT process only",
         SECT_PROC,
         {"DGOUT 0 0 P1.3,PU1,0,O_00"},
         {"\tDGOUT_PROC( 13, O_00, LOW );"}},
        {"DGOUT elsewhere", SECT_DECL, {"DGOUT 0 0 P1.3,1,O_00"}, {""}},
        {"COMP 8",
         SECT_PROC,
         {"COMP 8 0 1,2,3,4,5,6,7,8,F"},
         {"\tCOMP_PARAM( 1,2,3,4,0,0,0,0 );\r\n\tCOMP_PARAM( 5,6,7,8,0,0,0,0 );\r\n\tCOMP_PROC( F "
          ");"}},
        {"COMP 16",
         SECT_PROC,
         {"COMP 16 0 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,F"},
         {"\tCOMP_PARAM( 1,2,3,4,5,6,7,8 );\r\n\tCOMP_PARAM( 9,10,11,12,13,14,15,16 );\r\n"
          "\tCOMP_PROC( F );"}},
        {"COMP 0",
         SECT_PROC,
         {"COMP 0 0 1,2,F"},
         {"\tCOMP_PARAM( 1,2,F );\r\n\tCOMP_PARAM(  );\r\n\tCOMP_PROC(  );"}},
        {"URX6 settings",
         SECT_INIT0,
         {"URX6 0 0 96,8,3,2,1,a,b", "URX0 0 0 96,8,9,1,1"},
         {"\tURX6_INIT0( 96,8,PARITY_ODD,STARTBIT_MSB );",
          "\tURX0_INIT0( 96,8,PARITY_NONE,STARTBIT_LSB );"}},
        {"URX6 outputs",
         SECT_PROC,
         {"URX6 0 0 96,8,4,1,2", "URX6 0 2 96,8,4,1,2,a,F1,b,F2"},
         {"\tURX6_PROC( 2 );", "\tURX6_PROC( 2 );\r\n\tURX6_OUT( a,F1 );\r\n\tURX6_OUT( b,F2 );"}},
        {"UTX settings",
         SECT_INIT0,
         {"UTX6 0 0 96,8,4,H,1,F", "UTX0 0 0 96,8,4,H,1,F"},
         {"\tUTX6_INIT0( 96,8,PARITY_EVEN,H,STARTBIT_LSB );", "\tUTX0_INIT0( 96,8,4,H,1 );"}},
        {"UTX process", SECT_PROC, {"UTX6 0 0 96,8,4,H,1,F1,F2"}, {"\tUTX6_PROC( F1,F2 );"}},
        {"SMOTOR",
         SECT_INIT0,
         {"SMOTOR 0 0 P0.0,P0.1,P0.2,P0.3,10,20,F"},
         {"\tSMOT_INIT0( 0,1,2,3,10,20 );"}},
        {"SMOTOR process", SECT_PROC, {"SMOTOR 0 0 a,b,c,d,e,f,F1,F2"}, {"\tSMOT_PROC( F1,F2 );"}},
        {"PWM", SECT_INIT0, {"PWM 2 0 P4.1,7,a,b"}, {"\tPWM_INIT0( 41,7 );"}},
        {"PWM pairs",
         SECT_PROC,
         {"PWM 2 0 P4.1,7,a,b,c,d"},
         {"\tPWM_PARAM( a,b );\r\n\tPWM_PARAM( c,d );\r\n\tPWM_PROC;"}},
        {"PULSE",
         SECT_INIT0,
         {"PULSE 5 0 P3.1,F", "PULSE 3 0 P3.2,F"},
         {"\tPULSE_INIT0( 5,31 );", "\tPULSE_INIT0( 3,32 );"}},
        {"PULSE declared",
         SECT_DECL,
         {"PULSE 5 0 P3.1,F"},
         {"\tPULSE_TBL\tPULSE_DEC[PULSE_USED];"}},
        {"TIM", SECT_PROC, {"TIM 0 0 1,S,050,F1,F2"}, {"\tTIMER_PROC( 1,S, 50, F1,F2 );"}},
        {"TIM initial once", SECT_INIT0, {"TIM 0 0 a", "TIM 0 0 b"}, {"\tTIMER_INIT0;", ""}},
        {"DLY", SECT_PROC, {"DLY 0 0 1,50,F"}, {"\tDELAY_PROC( 1,50,F );"}},
        {"CLK ticks",
         SECT_PROC,
         {"CLK 0 0 299.5S,F", "CLK 0 0 300.0S,F", "CLK 0 0 1200.25S,F"},
         {"\tCLK_PROC( 299,50,fTrg10ms,F  );", "\tCLK_PROC( 300,0,fTrg50ms,F  );",
          "\tCLK_PROC( 1200,250,fTrg1s,F  );"}},
        {"CLK values wrap at 16 bits",
         SECT_PROC,
         {"CLK 0 0 70000.7000S,F", "CLK 0 0 5.99999999999S,F", "CLK 0 0 12,F"},
         {"\tCLK_PROC( 4464,4464,fTrg1s,F  );", "\tCLK_PROC( 5,65526,fTrg10ms,F  );",
          "\tCLK_PROC( 0,0,fTrg10ms,F  );"}},
        {"counts beyond the pairs",
         SECT_PROC,
         {"PWM 2147483647 0 P4.1,7,a,b", "URX6 0 2147483647 1,2,3,4,5", "PWM 1 0 P4.1,7"},
         {"\tPWM_PARAM( a,b );\r\n\tPWM_PROC;", "\tURX6_PROC( 5 );\r\n\tURX6_OUT(  );",
          "\tPWM_PARAM(  );\r\n\tPWM_PROC;"}},
        {"plain IC", SECT_PROC, {"IC74HC00 0 0 a,b,c"}, {"\tIC74HC00_PROC( a,b,c );"}},
        {"plain IC elsewhere", SECT_INIT0, {"IC74HC00 0 0 a"}, {""}},
        {"stateful ICs",
         SECT_DECL,
         {"IC74HC112 0 0 a", "IC74HC166 0 0 a", "IC74HC112 0 0 a"},
         {"\tUCHAR IC74HC112_DEC1[(IC74HC112_USED / 8) + 1];\r\n"
          "\tUCHAR IC74HC112_DEC2[(IC74HC112_USED / 8) + 1];",
          "\tUCHAR IC74HC166_DEC1[(IC74HC166_USED / 8) + 1];\r\n\tUCHAR "
          "IC74HC166_DEC2[IC74HC166_USED];",
          ""}},
        {"stateful ICs registered",
         SECT_DECLARE,
         {"IC74HC4511 0 0 a", "IC74HC166 0 0 a"},
         {"\tIC74HC4511_DECLARE( IC74HC4511_DEC, IC74HC4511_USED );",
          "\tIC74HC166_DECLARE( IC74HC166_DEC1, IC74HC166_DEC2, IC74HC166_USED );"}},
        {"flip-flops",
         SECT_DECL,
         {"RSFF2 0 0 p,F", "DFF2 0 0 p,F"},
         {"\tUCHAR RSFF2_DEC1[(RSFF2_USED / 8) + 1];",
          "\tUCHAR DFF2_DEC1[(DFF2_USED / 8) + 1];\r\n\tUCHAR DFF2_DEC2[(DFF2_USED / 8) + 1];\r\n"
          "\tUCHAR DFF2_DEC3[(DFF2_USED / 8) + 1];"}},
        {"flip-flops registered",
         SECT_DECLARE,
         {"JKFF 0 0 p", "RSFF2 0 0 p"},
         {"\tJKFF_DECLARE( JKFF_DEC1, JKFF_DEC2, JKFF_DEC3, JKFF_USED );",
          "\tRSFF2_DECLARE( RSFF2_DEC1, RSFF2_USED );"}},
        {"flip-flop lines", SECT_INIT0, {"TFF2 0 0 1,F"}, {"\tTFF2_INIT0(1);"}},
        {"flip-flop process", SECT_PROC, {"TFF2 0 0 1,F1,F2"}, {"\tTFF2_PROC( F1,F2 );"}},
        {"no-text kinds", SECT_PROC, {"D_FF 0 0 a"}, {""}},
        {"BCNT", SECT_INIT, {"BCNT 0 0 a", "BCNT 0 0 b"}, {"\tBCNT_INIT;", ""}},
        {"generic",
         SECT_INIT0,
         {"SMOT1 0 0 a", "SMOT1 0 0 a"},
         {"\tSMOT1_INIT0;", "\tSMOT1_INIT0;"}},
        {"generic process",
         SECT_PROC,
         {"SMOT1 1 2 x,y", "NOBLANK"},
         {"\tSMOT1_PROC( x,y );", "\t_PROC( NOBLANK );"}},
        {"generic declarations", SECT_DECL, {"SMOT1 0 0 a"}, {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Emit(c.section, c.lines), c.texts) << c.what;
}

TEST(PartEmitter, LcdStringsShareOneNumbering) {
    LcdNumbering lcd;
    PartEmitter emitter(lcd);
    EXPECT_EQ(emitter.EmitPartLine("LCD2 0 0 1,2,3,4,\"A/*B*/\",F1,F2", SECT_DECL),
              "\tconst char LCD_string00[] = { 0x41,0x2F,0x2A,0x42,0x2A,0x2F,0x00 };"
              "\t/* \"A/-B-/\" */");
    lcd.declared = 5; // an "LCD" line's string came between
    EXPECT_EQ(emitter.EmitPartLine("LCD2 0 0 1,2,3,4,\"\xB1;LCD2\",F", SECT_DECL),
              "\tconst char LCD_string05[] = { 0xB1,0x3B,0x4C,0x43,0x44,0x32,0x00 };"
              "\t/* \"\xB1;LCD2\" */");
    EXPECT_EQ(emitter.EmitPartLine("LCD2 0 0 1,2,3,4,no quote", SECT_DECL),
              "\tconst char LCD_string06[] = { 0x00 };\t/*  */");
    EXPECT_EQ(emitter.EmitPartLine("LCD2 0 0 1,2,3,4,\"x\",F1,F2", SECT_PROC),
              "\tLCD2_PROC( 1,2,3,4,LCD_string00,F1,F2 );");
    EXPECT_EQ(emitter.EmitPartLine("LCD2 0 0 1,2,3,4,\"x\",F", SECT_PROC),
              "\tLCD2_PROC( 1,2,3,4,LCD_string01,F );");
    EXPECT_EQ(lcd.processed, 2);
    EXPECT_EQ(emitter.EmitPartLine("LCD2 0 0 a", SECT_INIT0), "\tLCD2_INIT0;");
    EXPECT_EQ(emitter.EmitPartLine("LCD2 0 0 a", SECT_INIT0), "");
}

TEST(PartEmitter, ProcessLinesRecordTheirKinds) {
    LcdNumbering lcd;
    PartEmitter emitter(lcd);
    for (const char* line : {"DGIN 0 0 a", "SMOT1 0 0 a", "DGIN 0 0 b", "NOBLANK"})
        emitter.EmitPartLine(line, SECT_PROC);
    emitter.EmitPartLine("TIM 0 0 a", SECT_INIT);
    EXPECT_EQ(emitter.UsedKinds(), (Texts{"DGIN", "SMOT1", "DGIN", ""}));
}

} // namespace
} // namespace q3v::panel::cc
