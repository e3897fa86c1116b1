/*
 * Feeds single process lines to ParseProcessLine on a new 16 by 40 board and compares the result
 * code, the printed cells and the three counters. The cases are grouped by the reader they reach,
 * with one group for the assembler route and one for faults in the place and tag. Refused lines
 * are checked in the same way, so the expected text also fixes what a failing line leaves behind.
 * A change in the order of writes inside a reader can therefore break these tests even if the
 * results stay the same.
 */
#include "panel/compilers/translator/line_readers.h"
#include "panel/compilers/translator/records_for_tests.h"

#include <gtest/gtest.h>

namespace q3v::panel::translator {
namespace {

using testing::show_cells;

struct Case {
    const char* line;
    Result result;
    // Expected text of show_cells: a line for each record with column,row, tag, number, mode,
    // value, code, mark and any property in brackets, then the grid entries as
    // column,row:record/up/left/join/sides. Sides are 1 for bottom, 2 for right and 3 for both. A
    // wire has record 0 and only a grid entry.
    const char* cells;
    // In the order w, bt, wh. Cases that leave it out require all three to stay zero.
    Counters counts = {};
};

void check(const Case& c, Route route = Route::C) {
    BoardModel b(16, 40, route);
    EXPECT_EQ(ParseProcessLine(b, c.line), c.result) << c.line;
    EXPECT_EQ(show_cells(b), c.cells) << c.line;
    EXPECT_EQ(b.counters.w, c.counts.w) << c.line;
    EXPECT_EQ(b.counters.bt, c.counts.bt) << c.line;
    EXPECT_EQ(b.counters.wh, c.counts.wh) << c.line;
}

// The two NOT cases show the source following the output: D takes 202 from above, R takes 103 from
// the left. "AND X" fails on its side letter, before the sources are set, so its grid entry holds
// only the record.
TEST(ProcessLine, GatesJumpersAndConstants) {
    const Case cases[] = {
        {"0203:AND D", kOk, "2,3 AND 0 0 0 0 0\n2,3:1/202/103/0/1 "},
        {"0203:OR R", kOk, "2,3 OR 0 0 0 0 0\n2,3:1/202/103/0/2 "},
        {"0203:NOT D", kOk, "2,3 NOT 0 0 0 0 0\n2,3:1/202/0/0/1 "},
        {"0203:NOT R", kOk, "2,3 NOT 0 0 0 0 0\n2,3:1/0/103/0/2 "},
        {"0101:ON R", kOk, "1,1 ON 0 0 0 0 0\n1,1:1/0/0/0/2 "},
        {"0305:JPI 2,U", kOk, "3,5 JPI 2 0 0 0 0\n3,5:1/304/0/0/0 "},
        {"0305:JPO 2,R", kOk, "3,5 JPO 2 0 0 0 0\n3,5:1/0/0/0/2 "},
        {"0101:NC", kOk, ""},
        {"0101:AND X", kSyntaxError, "1,1 AND 0 0 0 0 0\n1,1:1/0/0/0/0 "},
    };
    for (const Case& c : cases) check(c);
}

// Covers all eight accepted pairs. LINE UD,LR at 0102 has both sources, 101 and 2, with join 3,
// while UD,UR has only 101 and join 1. "DU" is no path and leaves nothing, but "UD x" fails after
// the path was stored.
TEST(ProcessLine, WirePathsAndPairs) {
    const Case cases[] = {
        {"0102:LINE UD", kOk, "1,2:0/101/0/1/1 "},
        {"0102:LINE LR", kOk, "1,2:0/0/2/1/2 "},
        {"0102:LINE UD,LR", kOk, "1,2:0/101/2/3/3 "},
        {"0102:LINE UD,UR", kOk, "1,2:0/101/0/1/3 "},
        {"0102:LINE LR,UD", kOk, "1,2:0/101/2/3/3 "},
        {"0102:LINE LR,LD", kOk, "1,2:0/0/2/1/3 "},
        {"0102:LINE LD,UR", kOk, "1,2:0/101/2/2/3 "},
        {"0102:LINE LD,LR", kOk, "1,2:0/0/2/1/3 "},
        {"0102:LINE UR,LD", kOk, "1,2:0/101/2/2/3 "},
        {"0102:LINE UR,UD", kOk, "1,2:0/101/0/1/3 "},
        {"0102:LINE UD,LD", kSyntaxError, "1,2:0/101/0/1/1 "},
        {"0102:LINE DU", kSyntaxError, ""},
        {"0102:LINE UD x", kSyntaxError, "1,2:0/101/0/1/1 "},
    };
    for (const Case& c : cases) check(c);
}

// The XYZ case spans two rows: number 2 counts the top and one left input, mode 3 counts two right
// outputs and the bottom. XYZ L2 on row 40 would need row 41, so it stops before the marks are set
// and its record has mark 0.
TEST(ProcessLine, GenericCellsAndFlipFlops) {
    const Case cases[] = {
        {"0501:XYZ UL1R2D,abc", kOk,
         "5,1 XYZ 2 3 0 0 F [abc]\n5,2 XYZ 0 0 0 0 L\n5,1:1/500/401/0/3 5,2:2/501/0/0/3 "},
        {"0101:DFF2 1", kOk,
         "1,1 DFF2 2 2 0 0 F [1]\n1,2 DFF2 0 0 0 0 L\n1,1:1/0/1/0/3 1,2:2/101/2/0/2 ", {0, 1, 0}},
        {"0101:DFF2 0 ; note ", kOk,
         "1,1 DFF2 2 2 0 0 F [0]\n1,2 DFF2 0 0 0 0 L\n1,1:1/0/1/0/3 1,2:2/101/2/0/2 ", {0, 1, 0}},
        {"0101:TFF2 1", kOk,
         "1,1 TFF2 2 2 0 0 F [1]\n1,2 TFF2 0 0 0 0 L\n1,1:1/100/1/0/3 1,2:2/101/0/0/2 ", {0, 1, 0}},
        {"0101:D_FF", kOk, "1,1 D_FF 0 0 0 0 0\n1,1:1/100/1/0/2 ", {0, 1, 0}},
        {"0101:RSFF", kOk, "1,1 RSFF 0 0 0 0 0\n1,1:1/100/1/0/2 "},
        {"0101:D_FF x", kSyntaxError, "1,1 D_FF 0 0 0 0 0\n1,1:1/100/1/0/2 ", {0, 1, 0}},
        {"0101:XYZ R1", kOk, "1,1 XYZ 0 1 0 0 T\n1,1:1/0/0/0/2 "},
        {"0101:XYZ ,a b", kOk, "1,1 XYZ 0 0 0 0 T [a b]\n1,1:1/0/0/0/0 "},
        {"0140:XYZ L2", kLimitError, "1,40 XYZ 2 0 0 0 0\n1,40:1/0/40/0/0 "},
    };
    for (const Case& c : cases) check(c);
}

// On the C route a time is kept as property text with a comma, so 1.50S becomes 1,50 and the value
// stays 0. "DLY 10S" has no decimals and is refused, yet its source and count remain. Segments
// "ag" give 0xFF - 0x01 - 0x40 = 190.
TEST(ProcessLine, CountersTimersSegmentsAndMotors) {
    const Case cases[] = {
        {"0202:CNT H,10,20", kOk,
         "2,2 CNT 0 H 10 0 F\n2,3 CNT 0 H 20 0 L\n2,2:1/201/102/0/2 2,3:2/201/102/0/2 ", {1, 0, 0}},
        {"0202:TIM1 R,1.50S", kOk, "2,2 TIM1 0 R 0 0 0 [1,50]\n2,2:1/0/102/0/2 ", {1, 0, 0}},
        {"0202:TIM H,12.5S", kOk, "2,2 TIM 0 H 0 0 0 [12,5]\n2,2:1/0/102/0/2 ", {1, 0, 0}},
        {"0202:DLY 0.10S", kOk, "2,2 DLY 0 0 0 0 0 [0,10]\n2,2:1/0/102/0/2 ", {1, 0, 0}},
        {"0202:DLY 10S", kSyntaxError, "2,2 DLY 0 0 0 0 0\n2,2:1/0/102/0/2 ", {1, 0, 0}},
        {"0202:7S_D HA,U", kOk, "2,2 7S_D 0 H 0 a 0\n2,2:1/201/0/0/0 "},
        {"0202:7S_S Lag,L", kOk, "2,2 7S_S 0 L 0 190 0\n2,2:1/0/102/0/0 "},
        {"0202:7S4_D 3P,L", kOk, "2,2 7S4_D 0 3 0 p 0\n2,2:1/0/102/0/0 "},
        {"0202:7S4_S 5a,L", kSyntaxError, "2,2 7S4_S 0 0 0 0 0\n2,2:1/0/0/0/0 "},
        {"0202:7S_D HG,U", kSyntaxError, "2,2 7S_D 0 H 0 0 0\n2,2:1/0/0/0/0 "},
        {"0202:UART 1,L", kOk, "2,2 UART 1 0 0 0 0\n2,2:1/0/102/0/0 "},
        // A UART bit panel's bit is one of the byte's eight.
        {"0202:UART 7,U", kOk, "2,2 UART 7 0 0 0 0\n2,2:1/201/0/0/0 "},
        {"0202:UART 8,L", kSyntaxError, "2,2 UART 0 0 0 0 0\n2,2:1/0/0/0/0 "},
        {"0202:UART 263,L", kSyntaxError, "2,2 UART 0 0 0 0 0\n2,2:1/0/0/0/0 "},
        {"0202:SMOT 1,100", kOk,
         "2,2 SMOT 1 0 100 0 F\n2,3 SMOT 1 0 0 0 N\n2,4 SMOT 1 0 0 0 N\n2,5 SMOT 1 0 0 0 L\n"
         "2,2:1/201/102/0/2 2,3:2/201/102/0/2 2,4:3/201/102/0/2 2,5:4/201/102/0/2 "},
    };
    for (const Case& c : cases) check(c);
}

// Here a time becomes a number and a code letter: 2.50S is 250 with Y, in steps of 0.01, and
// 600.00S is 12000 with S, in steps of 0.05. In 1.234S the third decimal is dropped. JKFF is three
// rows high because its left count, 3, is larger than its right count, 2.
TEST(ProcessLine, AssemblerRouteCodesTimesAndCountsMore) {
    const Case cases[] = {
        {"0202:TIM H,2.50S", kOk, "2,2 TIM 0 H 250 Y 0\n2,2:1/0/102/0/2 ", {1, 0, 0}},
        {"0202:TIM H,600.00S", kOk, "2,2 TIM 0 H 12000 S 0\n2,2:1/0/102/0/2 ", {1, 0, 0}},
        {"0202:DLY 1500.00M", kOk, "2,2 DLY 0 0 1500 M 0\n2,2:1/0/102/0/2 ", {1, 0, 0}},
        {"0202:DLY 1.234S", kOk, "2,2 DLY 0 0 123 Y 0\n2,2:1/0/102/0/2 ", {1, 0, 0}},
        {"0202:DLY 15S", kSyntaxError, "2,2 DLY 0 0 0 0 0\n2,2:1/0/102/0/2 ", {1, 0, 0}},
        {"0101:JKFF 1", kOk,
         "1,1 JKFF 3 2 0 0 F [1]\n1,2 JKFF 0 0 0 0 N\n1,3 JKFF 0 0 0 0 L\n"
         "1,1:1/0/1/0/3 1,2:2/101/2/0/3 1,3:3/102/3/0/0 ", {0, 2, 0}},
        // The line of a two-row flip-flop takes two state bits on this route.
        {"0101:DFF2 0", kOk,
         "1,1 DFF2 2 2 0 0 F [0]\n1,2 DFF2 0 0 0 0 L\n1,1:1/0/1/0/3 1,2:2/101/2/0/2 ", {0, 2, 0}},
        {"0101:BCNT L1R1", kOk, "1,1 BCNT 1 1 0 0 T\n1,1:1/0/1/0/2 ", {1, 2, 0}},
        {"0101:IC74HC166 L1R1", kOk, "1,1 IC74HC166 1 1 0 0 T\n1,1:1/0/1/0/2 ", {0, 1, 1}},
        {"0101:CLK R1,0.50S", kOk, "1,1 CLK 0 1 50 Y T [0.50S]\n1,1:1/0/0/0/2 ", {1, 0, 0}},
        // The designer's own form: the tag padded with a blank, a tab before the layout.
        {"0101:CLK \tR1,0.10S", kOk, "1,1 CLK 0 1 10 Y T [0.10S]\n1,1:1/0/0/0/2 ", {1, 0, 0}},
    };
    for (const Case& c : cases) check(c, Route::Assembler);
}

// Nothing may be left on the board in any of these cases. "101:" fails because its fourth
// character is not a digit. 0001 and 0100 have column or row 0, while 1701 and 0141 lie one past
// the board's 16 columns and 40 rows. The last tag, 18 characters, is too long and is refused
// before a record is added.
TEST(ProcessLine, PlaceErrors) {
    const Case cases[] = {
        {"101:AND D", kSyntaxError, ""},
        {"01a1:AND D", kSyntaxError, ""},
        {"0001:AND D", kLimitError, ""},
        {"1701:AND D", kLimitError, ""},
        {"0141:AND D", kLimitError, ""},
        {"0100:AND D", kLimitError, ""},
        {"0101 AND D", kSyntaxError, ""},
        {"0101:ANDANDANDANDANDAND D", kSyntaxError, ""},
    };
    for (const Case& c : cases) check(c);
}

} // namespace
} // namespace q3v::panel::translator
