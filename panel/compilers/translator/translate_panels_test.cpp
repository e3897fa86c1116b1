// The input and output panel lines of both routes, on a board whose rows pass straight from
// the input column to the output column.
#include "panel/compilers/translator/translation_for_tests.h"

#include <gtest/gtest.h>

namespace q3v::panel::translator {
namespace {

using testing::translate;

// Rows 1..5 carry a key each through one wire column; `lines` are added to the sections.
std::string wired(const std::string& inputs, const std::string& outputs) {
    std::string t = "INPUT\n";
    for (int r = 1; r <= 5; ++r) t += "I_0" + std::to_string(r) + ":KEY H,P1." + std::to_string(r) + "\n";
    t += inputs + "PROCESS\n";
    for (int r = 1; r <= 5; ++r) t += "010" + std::to_string(r) + ":LINE LR\n";
    return t + "OUTPUT\n" + outputs;
}

// The output section of the macro code.
std::string outputs_of(const testing::Translated& t) {
    const std::string b = t.body();
    const auto p = b.find(";\n;\n");
    return p == std::string::npos ? b : b.substr(p + 4);
}

struct Case {
    const char* line;
    Result result;
    const char* lines;
};

void check_outputs(const Case* begin, const Case* end, Route route) {
    for (const Case* c = begin; c != end; ++c) {
        const auto t = translate({wired("", std::string(c->line) + "\n"), route, 1});
        EXPECT_EQ(int(t.result), int(c->result)) << c->line << "\n" << t.log;
        if (c->result == kOk) {
            EXPECT_EQ(outputs_of(t), c->lines) << c->line;
        }
    }
}

TEST(TranslatePanels, CRouteOutputs) {
    const Case cases[] = {
        {"O_01:LAMP L,P4.2", kOk, "NOT1_\t\tP4.2,I_00\n"},
        {"O_02:DGO H,P3.1,PU1", kOk, "DGOUT\t\t1 0 P3.1,PU1,1,I_01\n"},
        {"O_01:BUZZ P2.0,2000,500", kOk, "BUZZ\t\tP2.0,I_00,fOFF,I_01\n"},
        {"O_01:BUZZ P2.0,2000,1000,500", kOk, "BUZZ\t\tP2.0,I_00,I_01,I_02\n"},
        {"O_01:BUZZ P2.0,1000,500", kOk, "BUZZ\t\tP2.0,fOFF,I_00,I_01\n"},
        {"O_01:BUZZ P2.0,2000,1000", kOk, "BUZZ\t\tP2.0,I_00,I_01,fOFF\n"},
        {"O_01:BUZZ P2.0,500", kOk, "BUZZ\t\tP2.0,fOFF,fOFF,I_00\n"},
        {"O_01:BUZZ P2.0,2000,500,1000", kWiringError, ""},
        {"O_01:PWMO P1.0,1000Hz,50,25", kOk, "PWM\t\t2 0 P1.0,1000,50,I_00,25,I_01\n"},
        {"O_01:PWM 20Hz,10", kOk, "PWM\t\t0 0 P1.6,20,10,I_00\n"},
        {"O_01:UARO0", kLimitError, ""},
        {"O_01:UARO", kOk, "UTX6_BK\t\t12,8,PARITY_NONE,1,STARTBIT_LSB,I_00\n"},
        {"O_01:UARTO6 L2,x", kOk, "UTX6\t\t2 0 x,I_00,0,0,0,0,0,0,0,I_01\n"},
        {"O_01:7SEG4", kOk, "SEG4_S\t\tI_00\n"},
        {"O_01:7SEG", kOk, "SEG_S\t\tP2.3,P4.5,P2.2,I_00\n"},
        {"O_01:PULS H,P3.1,5,7,9,11,13", kOk, "PULSE\t\t5 0 P3.1,I_00,I_01,I_02,I_03,I_04\n"},
        {"O_01:PULS H,P3.1,5,7", kOk, "PULSE\t\t2 0 P3.1,I_00,I_01,0,0\n"},
        {"O_01:PULS H,P3.1,5", kWiringError, ""},
        {"O_01:LCD 2,\"HELLO\"", kOk, "LCD\t\tI_00,2,HELLO\n"},
        {"O_01:LCD 0,\"\"", kOk, "LCD\t\tI_00,0\n"},
        // The older motor on P6.0-P6.3: its code 1 is the one-two phase excitation (3), 2 the
        // two phase one; its third value has no use on the board.
        {"O_01:SMOTO 1,200,3", kOk, "SMOTOR\t\t2 0 60,61,62,63,3,200,I_00,I_01\n"},
        {"O_01:SMOTO 2,50", kOk, "SMOTOR\t\t2 0 60,61,62,63,2,50,I_00,I_01\n"},
        {"O_01:SMOTO 3,50", kSyntaxError, ""},
        {"O_01:WEBOUT", kLimitError, ""},
        // The data bits last, after the fill.
        {"O_01:LCD2 L2,1,3,2,1,\"a b\"", kOk, "LCD2\t\t2 0 1,3,2,1,\"a b\",I_00,0,0,0,0,0,0,0,I_01\n"},
        {"O_01:XOUT L3", kOk, "XOUT\t\t3 0 I_00,I_01,I_02\n"},
        // Row 6 carries no signal.
        {"O_06:LAMP H,P4.2", kWiringError, ""},
    };
    check_outputs(std::begin(cases), std::end(cases), Route::C);
}

TEST(TranslatePanels, AssemblerRouteOutputs) {
    const Case cases[] = {
        {"O_01:LAMP H,P4.2", kOk, "MOV1_\t\tP4.2,I_00\n"},
        {"O_01:DGO L,P3.1,PU1", kOk, "NOT1_\t\tP3.1,I_00\n"},
        {"O_01:UARO0", kLimitError, ""},
        {"O_01:UARO", kOk, "UTX6\t\t5,I_00\n"},
        // A 100 opens a second group of the same panel.
        {"O_01:PULS H,P3.1,5,100,7", kOk,
         "PULS\t1\nPULS5\tP3.1,I_00\nPULS\t1\nPULS100\tP3.1,I_01\nPULS7\tP3.1,I_02\n"},
        {"O_01:PULS H,P3.1,5", kWiringError, ""},
        // The older motor goes through the same macro on its fixed pins.
        {"O_01:SMOTO 1,200,3", kOk, "SMOTOR\t\tP6.0,P6.1,P6.2,P6.3,3,200,I_00,I_01\n"},
        {"O_01:SMOTO 2,50", kOk, "SMOTOR\t\tP6.0,P6.1,P6.2,P6.3,2,50,I_00,I_01\n"},
        {"O_01:SMOTO 0,50", kSyntaxError, ""},
        // The designer's form carries its pins, excitation and step time.
        {"O_01:SMOTOR P2.0,P2.1,P2.2,P2.3,3,20", kOk, "SMOTOR\t\tP2.0,P2.1,P2.2,P2.3,3,20,I_00,I_01\n"},
        {"O_01:UARTO6 L2,x", kOk, "UARTO6\t\tx,I_00,I_01,0,0,0,0,0,0,0\n"},
        // The display's texts as their bytes (the assembler has no double-quoted strings), the
        // message of an LCD without its quotes; an LCD2 panel's data bits first, then the fill.
        {"O_01:LCD 2,\"HELLO\"", kOk, "LCD\t\tI_00,2,'048H,045H,04CH,04CH,04FH,0'\n"},
        {"O_01:LCD 1,\"ABCDEFGHIJKLMNOPQR\"", kOk,
         "LCD\t\tI_00,1,'041H,042H,043H,044H,045H,046H,047H,048H,049H,04AH,04BH,04CH,04DH,04EH,04FH,050H,0'\n"},
        {"O_01:LCD 0,\"\"", kOk, "LCD\t\tI_00,0,'0'\n"},
        {"O_01:LCD2 L1,2,5,1,0,\"a,\xB1\"", kOk, "LCD2\t\t2,5,1,0,'061H,02CH,0B1H,0',I_00,0,0,0,0,0,0,0,0\n"},
        {"O_01:LCD2 L2,1,3,2,1,\"\"", kOk, "LCD2\t\t1,3,2,1,'0',I_00,I_01,0,0,0,0,0,0,0\n"},
        // 2 MHz / 16 / 1000 Hz = 125 steps; 50 % of them rounded half up.
        {"O_01:PWM 1000Hz,50", kOk,
         "PWM_SET\t\t(2*100H)+125-1,63,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
         "PWM\t\tI_00,fOFF,fOFF,fOFF,fOFF,fOFF,fOFF,fOFF,fOFF,fOFF,fOFF,fOFF,fOFF,fOFF,fOFF\n"},
        {"O_01:PWMO P4.2,10000Hz,0,100,1", kOk,
         "PWM_SET\t\t(0*100H)+200-1,0,0FFH,2,0,0,0,0,0,0,0,0,0,0,0,0\n"
         "PWM\t\tI_00,I_01,I_02,fOFF,fOFF,fOFF,fOFF,fOFF,fOFF,fOFF,fOFF,fOFF,fOFF,fOFF,fOFF\n"},
        // Even 2 MHz / 4096 leaves 488 steps at 1 Hz.
        {"O_01:PWM 1Hz,50", kLimitError, ""},
        // Row 6 of the panel receives no signal.
        {"O_01:PWM 1000Hz,50,50,50,50,50,50", kWiringError, ""},
        {"O_01:LAMP H,P4.2\nO_02:BUZZ P2.0,1000", kOk, "MOV1_\t\tP4.2,I_00\nBUZZ\t\tP2.0,fOFF,I_01,fOFF\n"},
    };
    check_outputs(std::begin(cases), std::end(cases), Route::Assembler);
}

struct InputCase {
    const char* line;
    Result result;
    const char* lines;
    const char* init = "";
};

void check_inputs(const InputCase* begin, const InputCase* end, Route route) {
    for (const InputCase* c = begin; c != end; ++c) {
        const auto t = translate({"INPUT\n" + std::string(c->line) + "\n", route, 1});
        EXPECT_EQ(int(t.result), int(c->result)) << c->line << "\n" << t.log;
        if (c->result != kOk) continue;
        EXPECT_EQ(t.body(), std::string(c->lines) + ";\n;\n") << c->line;
        if (route == Route::Assembler) {
            EXPECT_EQ(t.init_body(), c->init) << c->line;
        }
    }
}

TEST(TranslatePanels, CRouteInputs) {
    const InputCase cases[] = {
        {"I_03:KEY H,P1.2", kOk, "MOV1_\t\tI_02,KEY12\n"},
        {"I_03:SW L,P4", kOk, "NOT1_\t\tI_02,SW4\n"},
        {"I_02:DGIN L,P0.1", kOk, "DGIN\t\t0 1 P0.1,0,I_01\n"},
        {"I_02:DGI H,P12.3", kOk, "DGIN\t\t0 1 P12.3,0,1,I_01\n"},
        {"I_01:ANI C,ANI1,100,200", kOk, "ANI_C\t\t1,100,I_00\nGE_STF\t\t200,I_01\n"},
        {"I_01:ANI CW,ANI0,10,20,30", kOk, "ANI_CW\t\t0,10,I_00\nWDH_STF\t\t10,20,I_01\nWDH_STF\t\t20,30,I_02\n"},
        {"I_01:ANI B,ANI2,3", kOk, "ANI_B\t\t2,I_00\nMOVF_B\t\tI_01,6\nMOVF_B\t\tI_02,5\n"},
        {"I_01:UARTI6 9600,0,8,1,C,48,49", kOk,
         "URX6\t\t0 2 9600,0,8,1, TYPE_COMPARE_VAL,48,I_00,49,I_01\n"},
        {"I_01:UARTI0 9600,0,8,1,B,1", kLimitError, ""},
        {"I_05:UARI0 C,65,66", kLimitError, ""},
        {"I_05:UARI C,65,66", kOk, "URX6\t\t0 2 12, 8, 1, 1, TYPE_COMPARE_VAL,65, I_04,66, I_05\n"},
        {"I_05:UARI B,1", kOk, "URX6\t\t0 0 12, 8, 1, 1, TYPE_BIT,7, I_04\n"},
        {"I_01:WEBIN 2", kLimitError, ""},
        {"I_05:XIN L1,abc", kOk, "XIN\t\t0 1 abc,I_04\n"},
        {"I_04:ENC L3,abc def", kOk, "ENC\t\t0 3 abc,I_03,I_04,I_05\n"},
        // The later line of a row replaces the earlier panel.
        {"I_01:KEY H,P1.2\nI_01:SW L,P4", kOk, "NOT1_\t\tI_00,SW4\n"},
    };
    check_inputs(std::begin(cases), std::end(cases), Route::C);
}

TEST(TranslatePanels, AssemblerRouteInputs) {
    const InputCase cases[] = {
        {"I_01:DGIN H,P0.0,30,PU1", kOk, "DGIN\t\t1,3,P0.0,fTrg10ms,W00,I_00\n", "DGIN_INIT\tW00,I_00,1\n"},
        {"I_01:DGIN L,P0.0,5\nI_02:DGIN H,P0.1,120", kOk,
         "DGIN\t\t0,0,P0.0,fTrg10ms,W00,I_00\nDGIN\t\t1,12,P0.1,fTrg10ms,W01,I_01\n",
         "DGIN_INIT\tW00,I_00,0\nDGIN_INIT\tW01,I_01,1\n"},
        {"I_02:DGI L,P12.3", kOk, "NOT1_\t\tI_01,P12.3\n"},
        {"I_05:UARI C,65,66", kOk, "URX6_C\t\t5,65,I_04\nEQ_STF\t\t66,I_05\n"},
        {"I_05:UARI0 C,65,66", kLimitError, ""},
        {"I_05:UARTI6 9600,0,8,1,B,1,2", kOk, "URX6_B\t\t5,I_04\nMOVF_B\t\tI_05,2\n"},
        {"I_01:ANI B,ANI2,2", kOk, "ANI_B\t\t2,I_00\nMOVF_B\t\tI_01,6\n"},
        {"I_05:XIN L1,abc", kWiringError, ""},
    };
    check_inputs(std::begin(cases), std::end(cases), Route::Assembler);
}

} // namespace
} // namespace q3v::panel::translator
