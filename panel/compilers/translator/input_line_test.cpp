/*
 * Runs single input lines through ParseInputLine and compares the result, the printed records and
 * the word counter with what is expected. Every case gets a board of its own, so no line sees the
 * rows of another. Failing lines are checked for their leftovers too, which pins down at what
 * point reading stopped.
 */
#include "panel/compilers/translator/line_readers.h"
#include "panel/compilers/translator/records_for_tests.h"

#include <gtest/gtest.h>

#include <string>

namespace q3v::panel::translator {
namespace {

using testing::show_inputs;

// The expected records are the full printout: per row its number, tag, mode, port, value, second,
// mark and, in brackets, a property, followed by the row=record pairs.
struct Case {
    const char* line;
    Result result;
    const char* records;
};

// The defaults suit the C route, where a DGIN line must leave the word counter at 0.
void check(const Case& c, Route route = Route::C, int w = 0) {
    BoardModel b(16, 40, route);
    EXPECT_EQ(ParseInputLine(b, c.line), c.result) << c.line;
    EXPECT_EQ(show_inputs(b), c.records) << c.line;
    EXPECT_EQ(b.counters.w, w) << c.line;
}

// ENC L3 shows the generic form: three rows with modes 3, 1 and 2, the first one holding the
// count.
TEST(InputLine, FormsOfEveryKind) {
    const Case cases[] = {
        {"I_03:KEY H,P1.2", kOk, "3 KEY H KEY12 0 0 0\n3=1 "},
        {"I_03:SW L,P4", kOk, "3 SW L SW4 0 0 0\n3=1 "},
        {"I_01:SW8 H , P0.7 ; comment", kOk, "1 SW8 H SW7 0 0 0\n1=1 "},
        {"I_02:DGIN L,debounce;x", kOk, "2 DGIN L - 0 0 0 [debounce]\n2=1 "},
        {"I_02:DGIN H", kOk, "2 DGIN H - 0 0 0\n2=1 "},
        {"I_02:DGI H,P12.3", kOk, "2 DGI H P12.3 0 0 0\n2=1 "},
        {"I_01:ANI C,ANI1,100", kOk, "1 ANI C ANI1 100 0 T\n1=1 "},
        {"I_01:ANI C,ANI1,100,200", kOk,
         "1 ANI C ANI1 100 2 F\n2 ANI C ANI1 200 0 L\n1=1 2=2 "},
        {"I_01:ANI CW,ANI0,10,20,30", kOk,
         "1 ANI W ANI0 10 0 F\n2 ANI W ANI0 10 20 N\n3 ANI W ANI0 20 30 L\n1=1 2=2 3=3 "},
        {"I_01:ANI B,ANI2,8", kOk,
         "1 ANI B ANI2 7 8 F\n2 ANI B ANI2 6 0 N\n3 ANI B ANI2 5 0 N\n4 ANI B ANI2 4 0 N\n"
         "5 ANI B ANI2 3 0 N\n6 ANI B ANI2 2 0 N\n7 ANI B ANI2 1 0 N\n8 ANI B ANI2 0 0 L\n"
         "1=1 2=2 3=3 4=4 5=5 6=6 7=7 8=8 "},
        {"I_05:UARI C,65,66", kOk, "5 UARI C - 65 2 F\n6 UARI C - 66 0 L\n5=1 6=2 "},
        {"I_01:UARTI6 9600,0,8,1,C,48", kOk, "1 UARTI6 C - 48 0 T [9600,0,8,1,]\n1=1 "},
        {"I_04:ENC L3,abc def", kOk,
         "4 ENC 3 - 0 0 F [abc]\n5 ENC 1 - 0 0 N\n6 ENC 2 - 0 0 L\n4=1 5=2 6=3 "},
        {"I_04:ENC L1", kOk, "4 ENC 1 - 0 0 T\n4=1 "},
    };
    for (const Case& c : cases) check(c);
}

// An empty printout means the line failed before its first record was made. ENC L3 on row 39 fills
// rows 39 and 40 and fails on the third, because the board ends at 40.
TEST(InputLine, SyntaxAndLimitErrors) {
    const Case cases[] = {
        {"X_01:SW H,P1", kSyntaxError, ""},
        {"I_01 SW H,P1", kSyntaxError, ""},
        {"I_01:SW", kSyntaxError, ""},
        {"I_01:SW X,P1", kSyntaxError, "1 SW 0 - 0 0 0\n1=1 "},
        {"I_01:SW H,Q1", kSyntaxError, "1 SW H - 0 0 0\n1=1 "},
        {"I_01:ANI D,ANI0,1", kSyntaxError, "1 ANI 0 - 0 0 T\n1=1 "},
        {"I_01:ANI C,ANI0,1,x", kSyntaxError, "1 ANI C ANI0 1 0 T\n1=1 "},
        {"I_01:ENC L 2", kSyntaxError, "1 ENC 0 - 0 0 0\n1=1 "},
        {"I_01:ABCDEFGHIJKLMNOP L1", kSyntaxError, ""},
        {"I_00:SW H,P1", kLimitError, ""},
        {"I_41:SW H,P1", kLimitError, ""},
        {"I_39:ENC L3", kLimitError, "39 ENC 0 - 0 0 F\n40 ENC 1 - 0 0 N\n39=1 40=2 "},
        {"I_40:ANI B,ANI0,2", kLimitError, "40 ANI B ANI0 1 0 T\n40=1 "},
        // The board has no network interface for a web panel.
        {"I_01:WEBIN 3", kLimitError, ""},
    };
    for (const Case& c : cases) check(c);
}

// DGI shares its first letters with DGIN but must not count a word, so this also guards the order
// in which the tags are tested.
TEST(InputLine, DebouncedInputsCountAWordOnTheAssemblerRoute) {
    check({"I_02:DGIN L", kOk, "2 DGIN L - 0 0 0\n2=1 "}, Route::Assembler, 1);
    check({"I_02:DGI L,P1.0", kOk, "2 DGI L P1.0 0 0 0\n2=1 "}, Route::Assembler, 0);
}

} // namespace
} // namespace q3v::panel::translator
