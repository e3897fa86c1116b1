#include "ide/macro/macro_keywords.h"
#include "ide/macro/macro_messages.h"
#include "ide/macro/macro_recorder.h"
#include "ide/macro/testing/fake_macro_host.h"

#include <gtest/gtest.h>

namespace q3v::ide::macro {
namespace {

using testing::FakeMacroHost;

struct Interp : ::testing::Test {
    FakeMacroHost host;
    CMacroRecorder rec{host};
    MacroError error;
    // Runs statements as playback does.
    void Run(const std::string& statement) {
        host.playing = true;
        rec.RunVariableStatement(statement, error);
    }
    int32_t Number(const std::string& name) {
        int i = rec.FindVariable(name);
        return i < 0 ? -999 : rec.Variables()[size_t(i)].Number;
    }
    std::string Text(const std::string& name) {
        int i = rec.FindVariable(name);
        return i < 0 ? "<none>" : rec.Variables()[size_t(i)].Text;
    }
};

TEST_F(Interp, NumberStatements) {
    struct Case {
        const char* statements;
        const char* name;
        int32_t value;
        int error, detail;
    } cases[] = {
        {"#x = 2 + 3 * 4", "#x", 20, 0, 0},
        {"#x = 0 - 1", "#x", -1, 0, 0},
        {"#x = -1", "#x", -1, 0, 0},                 // a new variable starts at 0
        {"#x = 7|#x = -1", "#x", 6, 0, 0},           // an existing one goes down by 1
        {"#x = 10|#x += 2 + 5", "#x", 15, 0, 0},     // the last term wins
        {"#x = 10|#x -= 3", "#x", 7, 0, 0},
        {"#x = 6|#x *= 7", "#x", 42, 0, 0},
        {"#x = 9|#x /= 0", "#x", 9, 2102, 2661},
        {"#x = 9|#x = #x / 0", "#x", 9, 2102, 2660},
        {"#x = 9|#x /= 2", "#x", 4, 0, 0},
        {"#x = 0 - 7 / 2", "#x", -3, 0, 0},          // toward 0
        {"#x, #y = 3|#x++, #y--", "#x", 1, 0, 0},
        {"#x, #y = 3|#x++, #y--", "#y", 2, 0, 0},
        {"#x = 2147483647 + 1", "#x", INT32_MIN, 0, 0},
        {"#x = 4294967295", "#x", -1, 0, 0},         // ten digits wrap
        {"#x = 3 + nothing", "#x", 6, 0, 0},         // a non-operand repeats the last operand
        {"#x = 8 / nothing", "#x", 1, 0, 0},
        {"#x", "#x", 0, 0, 0},
        {"#a = 1, b += 1, #c = 2", "#c", 2, 2076, 2090},
        {"#a = 1 == 1", "#a", -999, 2076, 2091},
    };
    for (const Case& c : cases) {
        rec.ClearRecording();
        error = MacroError{};
        std::string all = c.statements;
        for (size_t start = 0;;) {
            size_t bar = all.find('|', start);
            Run(all.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        EXPECT_EQ(Number(c.name), c.value) << c.statements;
        EXPECT_EQ(error.id, c.error) << c.statements;
        if (c.error) { EXPECT_EQ(error.detail, c.detail) << c.statements; }
    }
}

TEST_F(Interp, MinimumDividedByMinusOneWrapsInsteadOfTrapping) {
    Run("#m = 0 - 2147483647 - 1, #d = 0 - 1, #q = #m / #d, #r = #m, #r /= #d");
    EXPECT_EQ(Number("#q"), INT32_MIN);
    EXPECT_EQ(Number("#r"), INT32_MIN);
    EXPECT_EQ(error.id, 0);
}

TEST_F(Interp, TextStatementsAndConditions) {
    Run("$a = \"ab\" + \"cd\", $b = \"ab\" \"cd\", $c = \"x\",\"y\", $d = $a + \"!\", $e");
    EXPECT_EQ(Text("$a"), "abcd");
    EXPECT_EQ(Text("$b"), "abcd");
    EXPECT_EQ(Text("$c"), "x"); // the comma splits the statement
    EXPECT_EQ(Text("$d"), "abcd!");
    EXPECT_EQ(Text("$e"), "");
    EXPECT_EQ(error.id, 0);
    Run("$f = \"a\" +");
    EXPECT_EQ(error.detail, kDetailBadText);
    error = MacroError{};
    Run("$g = \"1+1\"");
    EXPECT_EQ(Text("$g"), "1+1"); // a "+" inside quotes is text
    EXPECT_EQ(error.id, 0);
    Run("$same = \"abcd\", $tab = \"a\\tb\", #one = 1, #also = 1");
    struct Case {
        const char* condition;
        bool value;
    } cases[] = {
        {"$a == $same", true},  {"$a == $d", false},   {"$a != $d", true},
        {"$a == \"abcd\"", true}, {"$tab == \"a\tb\"", true}, {"$a < $d", false},
        {"#one == #also", true}, {"#one >= 2", false}, {"#one != 2", true},
        {"2 > 1", true},         {"$a", false},
    };
    for (const Case& c : cases) {
        error = MacroError{};
        EXPECT_EQ(rec.EvalCondition(c.condition, error), c.value) << c.condition;
        EXPECT_EQ(error.id, 0) << c.condition;
    }
    EXPECT_FALSE(rec.EvalCondition("#nope == 1", error));
    EXPECT_EQ(error.detail, kDetailBadCompare);
}

TEST_F(Interp, CaretFunctions) {
    host.caret.line = "\tab\x82\xA0z";
    host.caret.tabSize = 4;
    host.caret.hasPrevious = true;
    host.caret.displayLine = 7;
    host.caret.absoluteLine = 12;
    struct Case {
        int column;
        const char* function;
        int32_t value;
    } cases[] = {
        {3, "isdbcs", 1},     {4, "isdbcs", 0},     {1, "getdispcol", 5}, {3, "getdispcol", 7},
        {0, "getdispcol", 1}, {3, "getcol", 3},     {6, "isendofline", 1}, {6, "iseof", 1},
        {2, "istop", 0},      {2, "getdispline", 7}, {2, "getabsline", 12}, {2, "istitle", 0},
    };
    host.playing = true;
    for (const Case& c : cases) {
        host.caret.column = c.column;
        int32_t v = -1;
        EXPECT_TRUE(rec.EvalNumberOperand(v, c.function)) << c.function;
        EXPECT_EQ(v, c.value) << c.function << " at " << c.column;
    }
    std::string s;
    host.caret.column = 3;
    EXPECT_TRUE(rec.EvalTextOperand(s, "getchar", true));
    EXPECT_EQ(s, "\x82\xA0");
    host.caret.column = 6;
    EXPECT_TRUE(rec.EvalTextOperand(s, "getchar", true));
    EXPECT_EQ(s, "");
    // Without an editor view a function sets the stop request and is no operand.
    host.haveCaret = false;
    int32_t v = 0;
    EXPECT_FALSE(rec.EvalNumberOperand(v, "istop"));
    EXPECT_TRUE(host.stop);
}

TEST_F(Interp, AValidMacroLoadsWithNoEditorOpen) {
    host.haveCaret = false;
    MacroError e;
    std::string detail;
    int line = 0;
    EXPECT_TRUE(rec.ParseMacroText("while (istop == 0) {\r\nup\r\n}\r\n"
                                   "if (getchar == \"a\") {\r\n}\r\n#c = getcol + 1\r\n",
                                   e, detail, line))
        << e.id << " " << e.detail << " line " << line;
    EXPECT_FALSE(host.stop);
}

} // namespace
} // namespace q3v::ide::macro
