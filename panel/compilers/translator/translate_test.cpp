#include "panel/compilers/translator/translation_for_tests.h"

#include <gtest/gtest.h>

namespace q3v::panel::translator {
namespace {

using testing::Design;
using testing::translate;

struct Case {
    const char* text;
    int columns;
    Result result;
    const char* body;  // the macro code between head and end
};

void check_c(const Case& c) {
    const auto t = translate({c.text, Route::C, c.columns});
    EXPECT_EQ(int(t.result), int(c.result)) << c.text << t.log;
    EXPECT_EQ(t.body(), c.body) << c.text;
}

TEST(Translate, CRouteLinesOfEveryKindOfCell) {
    const Case cases[] = {
        // An ON cell above drives the AND cell's bottom input; the input row its left.
        {"INPUT\nI_04:KEY H,P1.2\nPROCESS\n0103:ON D\n0104:AND R\n", 1, kOk,
         "MOV1_\t\tI_03,KEY12\n;\nANDF\t\tF0003,fON,I_03\n;\n"},
        // Nothing above a counter: its up input is fOFF.
        {"INPUT\nI_01:SW L,P4\nPROCESS\n0101:CNT C,5,7\n", 1, kOk,
         "NOT1_\t\tI_00,SW4\n;\nCTW_C\t\t5,W00,F0000,I_00,fOFF\nEQW_STF\t\t7,F0001\n;\n"},
        {"INPUT\nI_02:KEY H,P1.0\nPROCESS\n0101:ON D\n0102:D_FF\n0201:OFF D\n0202:T_FF\n", 2, kOk,
         "MOV1_\t\tI_01,KEY10\n;\nD_FF\t\tBT00,F0001,I_01,fON\nT_FF\t\tBT01,F0101,F0001,fOFF\n;\n"},
        {"INPUT\nI_01:KEY H,P1.0\nI_02:KEY H,P1.1\nPROCESS\n0101:DFF2 1\n0201:NOT R\n", 2, kOk,
         "MOV1_\t\tI_00,KEY10\nMOV1_\t\tI_01,KEY11\n;\nDFF2\t2 2 1,I_00,I_01,F0000,F0001\n"
         "NOTF\t\tF0100,F0000\n;\n"},
        {"INPUT\nI_01:KEY H,P1.0\nPROCESS\n0101:OFF D\n0102:OR R\n0201:JPI 3,L\n0202:NOT R\n0301:JPO 3,D\n"
         "0302:RSFF\n",
         3, kWiringError, "MOV1_\t\tI_00,KEY10\n;\n"},
        {"INPUT\nI_01:KEY H,P1.0\nPROCESS\n0101:JPI 3,L\n0201:JPO 3,R\n0301:TIM H,1.50S\n0401:TIM1 R,0.20S\n"
         "0501:DLY 2.00S\n",
         5, kOk,
         "MOV1_\t\tI_00,KEY10\n;\nMOVF\t\tF0100,I_00\nTIM\t\t1 1 1,1,500,F0100,F0200\n"
         "TIM\t\t1 1 4,0,200,F0200,F0300\nDLY\t\t1 1 2,000,F0300,F0400\n;\n"},
        {"INPUT\nI_01:KEY H,P1.0\nI_02:KEY H,P1.1\nI_03:KEY H,P1.2\nI_04:KEY H,P1.3\nI_05:KEY H,P1.4\n"
         "PROCESS\n0101:7S_S Habg,L\n0102:7S4_D 2A,L\n0103:7S_B 4,L\n0104:UART 2,L\n0105:7S4_S 1ag,L\n",
         1, kOk,
         "MOV1_\t\tI_00,KEY10\nMOV1_\t\tI_01,KEY11\nMOV1_\t\tI_02,KEY12\nMOV1_\t\tI_03,KEY13\n"
         "MOV1_\t\tI_04,KEY14\n;\nSEG_SH\t\t10111100B,I_00\nSEG_D2\t\ta,I_01\nSEG_B\t\t4,I_02\n"
         "UTX_B\t\t2,I_03\nSEG_S1\t\t11011110B,I_04\n;\n"},
        // Row 1 has nothing above it.
        {"INPUT\nI_01:KEY H,P1.0\nPROCESS\n0101:XYZ UL1R2D,abc\n", 1, kWiringError, "MOV1_\t\tI_00,KEY10\n;\n"},
        {"INPUT\nI_02:KEY H,P1.0\nPROCESS\n0101:ON D\n0102:XYZ UL1R2D,abc\n0201:CLK R1,0.50S\n", 2, kOk,
         "MOV1_\t\tI_01,KEY10\n;\nXYZ\t2 3 abc,fON,I_01,F0001,F0002,F0002\nCLK\t0 1 0.50S,F0100\n;\n"},
        {"INPUT\nI_02:KEY H,P1.0\nPROCESS\n0101:ON D\n0102:SMOT 1,250\n", 1, kOk,
         "MOV1_\t\tI_01,KEY10\n;\nSMOT1\t\t25,fON,I_01,F0001,F0002,F0003,F0004\n;\n"},
    };
    for (const Case& c : cases) check_c(c);
}

// A jumper-out that runs before its jumper-in (an earlier column, or above it in the same
// column) reads the flag the jumper-in writes, so it shows the signal of the pass before
// (the first case is a loop through a NOT), in both routes. The flag starts as the
// simulation's start step leaves it (1 behind a NOT or an ON): the assembler route sets it
// in the init code, the C route (whose flags all start at 0) keeps it inverted. A jumper-out
// after its jumper-in reads the source itself.
TEST(Translate, JumperOutBeforeItsJumperIn) {
    struct JumperCase {
        const char* text;
        int columns;
        const char* body;
        const char* init;
        const char* c_body;
        bool declared;  // FJ03 (C route: FJ003) in var.inc
    };
    const JumperCase cases[] = {
        {"INPUT\nI_01:KEY H,P1.0\nPROCESS\n0101:JPO 3,R\n0201:NOT R\n0301:JPI 3,L\n0302:JPO 3,R\n", 3,
         "MOV1_\t\tI_00,KEY10\n;\nMOVF\t\tF0000,FJ03\nNOTF\t\tF0100,F0000\nMOVF\t\tFJ03,F0100\n"
         "MOVF\t\tF0201,F0100\n;\n",
         "SET1\t\tFJ03\n",
         "MOV1_\t\tI_00,KEY10\n;\nNOTF\t\tF0000,FJ003\nNOTF\t\tF0100,F0000\nNOTF\t\tFJ003,F0100\n"
         "MOVF\t\tF0201,F0100\n;\n",
         true},
        {"INPUT\nI_02:KEY H,P1.0\nPROCESS\n0101:JPO 3,R\n0102:JPI 3,L\n", 1,
         "MOV1_\t\tI_01,KEY10\n;\nMOVF\t\tF0000,FJ03\nMOVF\t\tFJ03,I_01\n;\n", "",
         "MOV1_\t\tI_01,KEY10\n;\nMOVF\t\tF0000,FJ003\nMOVF\t\tFJ003,I_01\n;\n", true},
        {"INPUT\nI_01:KEY H,P1.0\nPROCESS\n0101:JPI 3,L\n0201:JPO 3,R\n", 2,
         "MOV1_\t\tI_00,KEY10\n;\nMOVF\t\tF0100,I_00\n;\n", "",
         "MOV1_\t\tI_00,KEY10\n;\nMOVF\t\tF0100,I_00\n;\n", false},
    };
    for (const JumperCase& c : cases) {
        const auto t = translate({c.text, Route::Assembler, c.columns});
        EXPECT_EQ(int(t.result), int(kOk)) << c.text << t.log;
        EXPECT_EQ(t.body(), c.body) << c.text;
        EXPECT_EQ(t.init_body(), c.init) << c.text;
        EXPECT_EQ(t.var.find("FJ03\t\tDBIT\n") != std::string::npos, c.declared) << c.text;
        const auto on_c = translate({c.text, Route::C, c.columns});
        EXPECT_EQ(int(on_c.result), int(kOk)) << c.text << on_c.log;
        EXPECT_EQ(on_c.body(), c.c_body) << c.text;
        EXPECT_EQ(on_c.var.find("FJ003\t\tDBIT\n") != std::string::npos, c.declared) << c.text;
    }
}

} // namespace
} // namespace q3v::panel::translator
