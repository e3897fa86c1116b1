// Malformed and out-of-range settings of every tag: no crash, no out-of-range access,
// bounded images, a stable written text, and incompleteness where a setting cannot fit.
#include "panel/model/panel_board.h"
#include "panel/model/panel_cell.h"

#include <gtest/gtest.h>

namespace q3v::panel {
namespace {

const char* kTags[] = {
    "DGI", "DGIN", "KEY", "SW", "ANI", "UARI", "UARI0", "UARTI6", "UARTI0", "DGO", "BUZZ", "LAMP",
    "PWM", "PWMO", "UARO", "UARO0", "UARTO6", "UARTO0", "7SEG", "7SEG4", "LINE", "JPI", "UART",
    "UART0", "7S_", "7S4_", "7S_B", "7S_D", "7S_S", "7S4_B", "7S4_D", "7S4_S", "JPO", "NOT", "AND",
    "OR", "XOR", "ON", "OFF", "CNT", "DLY", "TIM", "TIM1", "RSFF", "T_FF", "TFF2", "D_FF", "DFF2",
    "JKFF", "FF", "SMOT", "SMOTO", "SMOTOR", "PULS", "LCD", "LCD2", "WEBIN", "WEBOUT", "LOGIC74",
    "IC74HC00", "IC74HC166", "NC", "COMP", "BCNT", "CLK",
};

// Settings appended to each tag.
const char* kSettings[] = {
    "", "\t\t\t;", "\t,,,,", "\t-1,-2,-3", "\t999999999,999999999,999999999",
    "\tL999999999R999999999", "\tx,y,z,w,v,u,t,s,r", "\tB,99999999", "\tC,C,C,C,C,C,C",
    "\t\"a,b\",\"c", "\t1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\t\t;many",
    "\tUL20R20,0.5S", "\tH,1e99", "\tN,99999999.99S", "\t0,\"\"\t\t;\t\t;",
};

TEST(BadInput, EveryTagWithMalformedSettings) {
    for (const char* tag : kTags)
        for (const char* setting : kSettings) {
            std::string text = std::string(tag) + setting;
            CPanelCell cell(text);
            if (!cell.GetPart()) continue;
            CPanelPart& p = *cell.GetPart();
            EXPECT_LE(cell.images().size(), static_cast<size_t>(kRows)) << text;
            for (int row = -1; row <= 20; ++row) {
                (void)p.GetLeftLabel(row);
                (void)p.GetRightLabel(row);
                (void)cell.HasLeftConnector(row);
            }
            (void)p.GetKind();
            (void)cell.GetPortName();
            (void)cell.IsIncomplete();
            for (int t = 0; t < 4; ++t) {
                for (int r = 0; r < kSideRows; ++r) p.SetSignal('L', r, 1);
                p.SetSignal('U', 0, 1);
                p.Simulate(t);
            }
            p.Simulate(0);
            std::string written = cell.GetLocationText();
            CPanelCell again(written);
            if (again.GetPart()) {
                EXPECT_EQ(again.GetLocationText(), written) << text;
            }
        }
}

TEST(BadInput, SettingsThatDoNotFitMakeThePartIncomplete) {
    const char* cases[] = {
        "UARTI0\t96,8,0,1,B,9",     "UARTI0\t96,8,0,1,B,0",  "UARTI0\t96,8,0,1,C,256",
        "UARTI0\t96,8,0,1,C,-1",    "UARTI6\t96,8,0,1,B,99999999", "UART0\t8,L",
        "UART\tx,L",                "WEBIN\tfour",           "WEBIN\t17",
        "LCD2\tL17,1,0,2,0,0,\"\"", "LCD2\tLx,1,0,1,0,\"a\"", "TIM\tQ,1.0",
        "TIM1\tN,S",                "IC74HC00\tL17R1",       "IC74HC00\tL999999999R1",
    };
    for (const char* text : cases) {
        CPanelCell cell(text);
        ASSERT_TRUE(cell.GetPart()) << text;
        EXPECT_EQ(cell.IsIncomplete(), 1) << text;
    }
}

} // namespace
} // namespace q3v::panel
