/*
 * Checks the reporter's rules on buffering, warning levels, counting over two passes and fatal
 * exit, then the parser's error recovery and statement forms. The fixture writes to a string
 * stream and supplies a fixed file name with a settable line, so whole message lines can be
 * compared. The parser tests run source text through test::Core and look at the messages and the
 * statements its sink collected.
 */
#include "asm/assembler/parse_test_support.h"

#include <gtest/gtest.h>

namespace q3v::asm_ {
namespace {

struct DiagFixture : ::testing::Test {
    std::ostringstream out;
    Diagnostics diag{out};
    unsigned line = 3;
    void SetUp() override {
        // `line` is read anew for every message, so a test moves the location by assigning to it.
        diag.set_location_source([this] { return Location{"p.asm", line}; });
    }
};

TEST_F(DiagFixture, StatementBufferLimitsMessages) {
    diag.set_pass(2);
    diag.begin_statement(1);
    // Seven codes are raised: five fill the buffer, E2306 is turned into W2711, and E2307 is
    // dropped.
    Msg six[] = {Msg::E2201, Msg::E2202, Msg::E2203, Msg::E2204,
                 Msg::E2303, Msg::E2306, Msg::E2307};
    for (Msg m : six)
        diag.error(m);
    diag.error(Msg::E2201);
    std::string s = out.str();
    EXPECT_NE(s.find("p.asm(3) : RAQ3V0 warning W2711: Too many errors to report\n"),
              std::string::npos)
        << s;
    EXPECT_EQ(s.find("E2306"), std::string::npos);
    EXPECT_EQ(diag.statement_messages().size(), 5u);
    // Five buffered errors plus the W2711 line, which is tallied with the error severity of E2306.
    EXPECT_EQ(diag.errors(), 6u);
}

TEST_F(DiagFixture, SameMessageOncePerStatement) {
    diag.set_pass(1);
    diag.begin_statement(1);
    diag.error(Msg::E2201);
    diag.error(Msg::E2201);
    EXPECT_EQ(out.str(), "p.asm(3) : RAQ3V0 error E2201: Syntax error\n");
}

TEST_F(DiagFixture, WarningLevels) {
    diag.set_pass(2);
    diag.set_warning_level(0);
    diag.warning(Msg::W2706);
    diag.set_warning_level(1);
    diag.report(Severity::Warning2, Msg::W2328);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(diag.warnings(), 0u);
    diag.set_warning_level(2);
    // Raised again without a new statement: the attempt at level 1 never reached the buffer, so
    // this one is not taken for a duplicate.
    diag.report(Severity::Warning2, Msg::W2328);
    EXPECT_EQ(diag.warnings(), 1u);
}

// A message of pass 1 that pass 2 does not repeat still counts; one of both passes once.
TEST_F(DiagFixture, PassOneMessagesCountOnce) {
    diag.set_pass(1);
    diag.begin_statement(1);
    diag.error(Msg::E2303);
    line = 4;
    diag.begin_statement(2);
    diag.error(Msg::E2201);
    diag.set_pass(2);
    line = 4;
    diag.begin_statement(2);
    diag.error(Msg::E2201);
    EXPECT_EQ(diag.errors(), 2u);
    EXPECT_EQ(diag.warnings(), 0u);
}

TEST_F(DiagFixture, FatalEndsWithAbort) {
    std::ostringstream el;
    diag.set_error_list(&el);
    EXPECT_THROW(diag.fatal(Msg::F2901, "x.asm"), AbortRun);
    EXPECT_EQ(el.str(),
              "p.asm(3) : RAQ3V0 error F2901: Can't open source file 'x.asm'\nProgram aborted.\n");
}

TEST(ParserRecovery, OneSyntaxErrorPerLineAndNextLineParsed) {
    test::Core c;
    c.parse("MOV A,,X ]\nFOO NOP\nMOV A,X\n");
    std::string m = c.messages();
    EXPECT_EQ(m, "t.asm(1) : RAQ3V0 error E2201: Syntax error\n"
                 "t.asm(2) : RAQ3V0 error E2201: Syntax error\n")
        << m;
    // The two faulty lines hand no statement to the sink.
    ASSERT_EQ(c.sink.statements.size(), 1u);
    EXPECT_EQ(c.sink.statements[0].kind, StmtKind::Instruction);
    ASSERT_EQ(c.sink.statements[0].operands.size(), 2u);
    EXPECT_EQ(c.sink.statements[0].operands[1].kind, kOpRegister);
}

TEST(ParserStatements, OperandsAndDirectives) {
    test::Core c;
    // The DB lines tell two uses of parentheses apart: "(2)+1" is an ordinary third item, while
    // "(4)" alone is the count form.
    c.parse("L: MOV [HL+5], A\nMOV A, [HL]\nBR $+3\nBR L\nBT1 EQU 1.3\nDB 'ab', 1, (2)+1\n"
            "DB (4)\n$INCLUDE ( my file.inc )\nPUBLIC L, BT1\n");
    EXPECT_EQ(c.messages(), "");
    auto& s = c.sink.statements;
    ASSERT_EQ(s.size(), 9u);
    EXPECT_EQ(s[0].label, c.symbols.find("L"));
    EXPECT_EQ(s[0].operands[0].kind, kOpIndexed);
    EXPECT_EQ(s[1].operands[1].kind, kOpIndirect);
    EXPECT_EQ(s[2].operands[0].kind, kOpRelative);
    EXPECT_EQ(s[3].kind, StmtKind::AutoBranch);
    EXPECT_EQ(s[4].equ_form, EquForm::ExprDotExpr);
    EXPECT_EQ(s[5].items.size(), 3u);
    EXPECT_TRUE(s[5].items[0].is_string);
    EXPECT_TRUE(s[6].count_form);
    EXPECT_EQ(s[7].text, "my file.inc");
    EXPECT_EQ(s[8].names.size(), 2u);
}

} // namespace
} // namespace q3v::asm_
