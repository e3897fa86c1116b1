/*
 * Runs single output lines through ParseOutputLine on a fresh board of 16 columns and 40 rows, and
 * compares the result and the records left behind. The table tests share one check(), which prints
 * the whole output list with show_outputs, so a refused line is also tested for what it leaves.
 * The last two tests build their own boards and run their cases on both routes: one puts a second
 * panel on a board already holding one, the other compares only the result code.
 */
#include "panel/compilers/translator/line_readers.h"
#include "panel/compilers/translator/records_for_tests.h"

#include <gtest/gtest.h>

namespace q3v::panel::translator {
namespace {

using testing::show_outputs;

struct Case {
    const char* line;
    Result result;
    // Expected text of show_outputs: a line for each record with its row, tag, mode, port text,
    // two numbers, mark and any property in brackets, then the output table as row=sequence/code.
    // The code is columns * 100 + row, so row 2 on this 16-column board gives 1602.
    const char* records;
};

// The board is new for each case, so sequence numbers restart at 1 and no case depends on an
// earlier one.
void check(const Case& c, Route route = Route::C) {
    BoardModel b(16, 40, route);
    EXPECT_EQ(ParseOutputLine(b, c.line), c.result) << c.line;
    EXPECT_EQ(show_outputs(b), c.records) << c.line;
}

// Panels with several values spread them over rows: PULS H,P3.1,5,100,7 gives rows 1 to 3 marked
// F, N and L. Unquoted property text stops at a blank, so "a b" keeps only a, while the quoted
// LCD2 text keeps its blank and its semicolon. LCD text is cut to 16 characters.
TEST(OutputLine, FormsOfEveryKind) {
    const Case cases[] = {
        {"O_01:LAMP H,P4.2", kOk, "1 LAMP H P4.2 0 0 0\n1=1/1601 "},
        {"O_02:DGO L,x y", kOk, "2 DGO L - 0 0 0 [x]\n2=1/1602 "},
        {"O_01:7SEG", kOk, "1 7SEG 0 - 0 0 0\n1=1/1601 "},
        {"O_01:UARO ; note", kOk, "1 UARO 0 - 0 0 0\n1=1/1601 "},
        {"O_02:BUZZ P2.0,2000,500", kOk,
         "2 BUZZ 5 P2.0 2000 0 F\n3 BUZZ 5 P2.0 500 0 L\n2=1/1602 3=2/1603 "},
        {"O_02:BUZZ P2.0,1000", kOk, "2 BUZZ 2 P2.0 1000 0 T\n2=1/1602 "},
        {"O_01:PWMO P1.0,1000Hz,50,25", kOk,
         "1 PWMO 2 P1.0 1000 50 F\n2 PWMO 0 P1.0 0 25 L\n1=1/1601 2=2/1602 "},
        {"O_01:PWM 20Hz,10", kOk, "1 PWM 0 - 20 10 T\n1=1/1601 "},
        {"O_01:PULS H,P3.1,5,100,7", kOk,
         "1 PULS 3 P3.1 0 5 F\n2 PULS 0 P3.1 0 100 N\n3 PULS 0 P3.1 0 7 L\n1=1/1601 2=2/1602 3=3/1603 "},
        {"O_01:LCD 2,\"HELLO\"", kOk, "1 LCD 0 HELLO 0 2 0\n1=1/1601 "},
        {"O_01:LCD 1,\"ABCDEFGHIJKLMNOPQR\"", kOk, "1 LCD 0 ABCDEFGHIJKLMNOP 0 1 0\n1=1/1601 "},
        {"O_01:SMOTOR 1,2 x", kOk,
         "1 SMOTOR 2 - 0 0 F [1,2 x]\n2 SMOTOR 1 - 0 0 L\n1=1/1601 2=2/1602 "},
        {"O_01:SMOTO 1,200,3", kOk, "1 SMOTO 3 - 200 3 F\n2 SMOTO 3 - 0 0 L\n1=1/1601 2=2/1602 "},
        {"O_01:UARTO6 L1,a b", kOk, "1 UARTO6 1 - 0 0 T [a]\n1=1/1601 "},
        {"O_01:LCD2 L2,1,3,2,1,\"a b;c\"", kOk,
         "1 LCD2 2 - 0 0 F [1,3,2,1,\"a b;c\"]\n2 LCD2 1 - 0 0 L\n1=1/1601 2=2/1602 "},
    };
    for (const Case& c : cases) check(c);
}

// The same lines give slightly different records here: the middle PULS row is marked F instead of
// N, and a short LCD text keeps its quotes. A text of 18 letters is still cut to 16 and shows no
// quotes, whether or not it was written with them.
TEST(OutputLine, AssemblerRouteDifferences) {
    const Case cases[] = {
        {"O_01:PULS L,P3.1,5,100,7", kOk,
         "1 PULS 3 P3.1 0 5 F\n2 PULS 0 P3.1 0 100 F\n3 PULS 0 P3.1 0 7 L\n1=1/1601 2=2/1602 3=3/1603 "},
        {"O_01:LCD 2,\"HELLO\"", kOk, "1 LCD 0 \"HELLO\" 0 2 0\n1=1/1601 "},
        {"O_01:LCD 1,\"ABCDEFGHIJKLMNOPQR\"", kOk, "1 LCD 0 ABCDEFGHIJKLMNOP 0 1 0\n1=1/1601 "},
        {"O_01:LCD 1,ABCDEFGHIJKLMNOPQR", kOk, "1 LCD 0 ABCDEFGHIJKLMNOP 0 1 0\n1=1/1601 "},
    };
    for (const Case& c : cases) check(c, Route::Assembler);
}

// A failing line keeps what was read before the error, so LAMP H,4.2 leaves a record with mode H
// and no port. O_41 fails in the head, before a record exists. O_40 with two BUZZ values has its
// first row, but the second would be row 41, so the first still carries T.
TEST(OutputLine, SyntaxAndLimitErrors) {
    const Case cases[] = {
        {"O_01:7SEG x", kSyntaxError, "1 7SEG 0 - 0 0 0\n1=1/1601 "},
        {"O_01:BUZZ P2.0,3000", kSyntaxError, "1 BUZZ 0 P2.0 0 0 T\n1=1/1601 "},
        {"O_01:PWM 20 Hz,10", kSyntaxError, "1 PWM 0 - 0 0 0\n1=1/1601 "},
        {"O_01:LAMP H,4.2", kSyntaxError, "1 LAMP H - 0 0 0\n1=1/1601 "},
        {"O_01:LAMP", kSyntaxError, "1 LAMP 0 - 0 0 0\n1=1/1601 "},
        {"O_41:LAMP H,P1", kLimitError, ""},
        {"O_40:BUZZ P2.0,2000,500", kLimitError, "40 BUZZ 4 P2.0 2000 0 T\n40=1/1640 "},
    };
    for (const Case& c : cases) check(c);
}

// The board has one display and one PWM timer: a second panel of either family is refused
// on both routes, with nothing of it kept.
TEST(OutputLine, ASecondDisplayOrPwmOutputIsRefused) {
    struct Case {
        const char* first;
        const char* second;
    } cases[] = {
        {"O_01:7SEG4", "O_03:7SEG"},
        {"O_01:7SEG4", "O_03:7SEG4"},
        {"O_01:PWMO P4.2,1000Hz,50,25", "O_03:PWM 20Hz,10"},
        {"O_01:PWM 20Hz,10", "O_03:PWMO P4.2,3000Hz,75"},
    };
    for (const Case& k : cases)
        for (Route route : {Route::C, Route::Assembler}) {
            BoardModel b(16, 40, route);
            ASSERT_EQ(ParseOutputLine(b, k.first), kOk) << k.first;
            ASSERT_EQ(ParseOutputLine(b, "O_05:LAMP H,P2.0"), kOk);
            // Counted after both accepted panels, so rows added by the first panel are included
            // and a difference can come only from the refused line.
            const std::size_t before = b.outputs().size();
            EXPECT_EQ(ParseOutputLine(b, k.second), kLimitError) << k.second;
            EXPECT_EQ(b.outputs().size(), before) << k.second;
        }
}

// The display shows two rows of 16 characters; the board cannot show an LCD panel whose row,
// column, mode, digits or rows do not fit it, nor a text or number running past column 16.
TEST(OutputLine, LcdPanelsTheDisplayCannotShowAreRefused) {
    // The numbers after L are display row, column, mode and digits. The last column used is column
    // + length - 1: three digits from column 14 end at 16 and pass, from column 15 they end at 17
    // and give kLimitError. Column 0 is accepted with mode 0 but refused with mode 1.
    struct Case {
        const char* line;
        Result result;
    } cases[] = {
        {"O_01:LCD 0,\"\"", kOk},
        {"O_01:LCD 2,\"HELLO\"", kOk},
        {"O_01:LCD 3,\"HELLO\"", kSyntaxError},
        {"O_01:LCD2 L1,1,0,0,0,\"\"", kOk},
        {"O_01:LCD2 L1,2,1,1,0,\"ABCDEFGHIJKLMNOP\"", kOk},
        {"O_01:LCD2 L1,2,16,1,0,\"A\"", kOk},
        {"O_01:LCD2 L9,1,1,2,8,\"\"", kOk},
        {"O_01:LCD2 L5,1,15,3,2,\"\"", kOk},
        {"O_01:LCD2 L9,1,14,3,3,\"\"", kOk},
        {"O_01:LCD2 L5,1,1,4,1,\"\"", kOk},
        {"O_01:LCD2 L9,1,1,4,2,\"\"", kOk},
        // Settings the display has no meaning for.
        {"O_01:LCD2 L1,3,1,1,0,\"A\"", kSyntaxError},
        {"O_01:LCD2 L1,1,0,1,0,\"A\"", kSyntaxError},
        {"O_01:LCD2 L1,1,17,1,0,\"A\"", kSyntaxError},
        {"O_01:LCD2 L1,1,1,5,0,\"\"", kSyntaxError},
        {"O_01:LCD2 L9,1,1,2,9,\"\"", kSyntaxError},
        {"O_01:LCD2 L9,1,1,3,4,\"\"", kSyntaxError},
        {"O_01:LCD2 L9,1,1,4,3,\"\"", kSyntaxError},
        {"O_01:LCD2 L1,1,1,1,0,A", kSyntaxError},
        {"O_01:LCD2 L1,1,1,1", kSyntaxError},
        // Rows that do not match the data bits of the conversion (4 for two decimal digits).
        {"O_01:LCD2 L9,1,1,3,2,\"\"", kSyntaxError},
        {"O_01:LCD2 L2,1,1,1,0,\"A\"", kSyntaxError},
        // Past the row's last column.
        {"O_01:LCD2 L1,1,2,1,0,\"ABCDEFGHIJKLMNOP\"", kLimitError},
        {"O_01:LCD2 L9,1,15,3,3,\"\"", kLimitError},
        {"O_01:LCD2 L9,1,10,2,8,\"\"", kLimitError},
    };
    for (const Case& k : cases)
        for (Route route : {Route::C, Route::Assembler}) {
            BoardModel b(16, 40, route);
            EXPECT_EQ(int(ParseOutputLine(b, k.line)), int(k.result)) << k.line;
        }
}

} // namespace
} // namespace q3v::panel::translator
