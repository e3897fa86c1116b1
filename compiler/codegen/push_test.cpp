/*
 * Drives cg_push with hand-built operand nodes and compares the records it writes, spelled
 * op/mode(operands), with the expected ones. The fixture supplies nodes, symbols and register
 * states, and run collects both the records and the printed messages, so a row checks the two
 * together. Two tests are tables whose loops rebuild the fixture before each row; a third covers
 * operands that cannot be pushed. The expected lists are exact, so a change in instruction choice
 * or order shows up here.
 */
#include "compiler/codegen/operand_test_env.h"

namespace q3v::cg {
namespace {

using Lines = std::vector<std::string>;
using namespace core;

class Push : public testing::OperandTest {};

// Operands of several words go high word first: 0x00010002 pushes 1, then 2, while 0x00070007
// loads AX once and pushes it twice. The 4-byte structure through DE keeps that order by two
// routes. With BC free the low word waits there while the high one is pushed; with BC busy DE
// first moves up 3 and the bytes are read downwards.
TEST_F(Push, ArgumentsByKind) {
    struct Case {
        const char* name;
        // When set, a prototyped char is widened like an unprototyped one: A is copied to X, its
        // top bit is rotated into carry, and subc A, A leaves 0 or 0xFF as the high byte. A char
        // of 0x80 is thus pushed as 0xFF80.
        bool char_as_word;
        const char* regs;
        std::uint32_t state, kind; // kind 0: a structure of `words` ints
        // A location code such as C or DE, or the value itself when state is kOpIcon.
        std::uint32_t reg_or_value;
        int prototyped;
        std::uint32_t words;
        Lines want;
        const char* printed;
    } cases[] = {
        {"prototyped char in C", false, "", kInReg, kTyChar, C, 1, 0, {"push/1(BC)"}, ""},
        {"prototyped char in C, char as word",
         true,
         "",
         kInReg,
         kTyChar,
         C,
         1,
         0,
         {"mov/0(A, C)", "mov/18(X, A)", "rolc/4(A, 1)", "subc/0(A, A)", "push/1(AX)"},
         ""},
        {"unprototyped char in C",
         false,
         "",
         kInReg,
         kTyChar,
         C,
         0,
         0,
         {"mov/0(A, C)", "mov/18(X, A)", "rolc/4(A, 1)", "subc/0(A, A)", "push/1(AX)"},
         ""},
        {"prototyped char constant",
         false,
         "",
         kOpIcon,
         kTyChar,
         5,
         1,
         0,
         {"mov/2(X, 5)", "push/1(AX)"},
         ""},
        {"int register variable",
         false,
         "DE=regvar",
         kRegVarOp,
         kTyInt,
         DE,
         1,
         0,
         {"push/1(DE)"},
         ""},
        {"long constant",
         false,
         "",
         kOpIcon,
         kTyLong,
         0x00010002,
         1,
         0,
         {"movw/1(AX, 1)", "push/1(AX)", "movw/1(AX, 2)", "push/1(AX)"},
         ""},
        {"long constant of equal words",
         false,
         "",
         kOpIcon,
         kTyLong,
         0x00070007,
         1,
         0,
         {"movw/1(AX, 7)", "push/1(AX)", "push/1(AX)"},
         ""},
        {"long through DE",
         false,
         "",
         kIndirect,
         kTyLong,
         DE,
         1,
         0,
         {"incw/1(DE)", "incw/1(DE)", "mov/8([de], 0)", "xch/0(A, X)", "incw/1(DE)",
          "mov/8([de], 0)", "decw/1(DE)", "decw/1(DE)", "decw/1(DE)", "push/1(AX)",
          "mov/8([de], 0)", "xch/0(A, X)", "incw/1(DE)", "mov/8([de], 0)", "push/1(AX)"},
         ""},
        {"long in 10", false, "", kInReg, kTyLong, BCDE, 1, 0, {"push/1(DE)", "push/1(BC)"}, ""},
        {"structure of 4 through DE, BC free",
         false,
         "",
         kIndirect,
         0,
         DE,
         1,
         2,
         {"mov/8([de], 0)", "xch/0(A, X)", "incw/1(DE)", "mov/8([de], 0)", "movw/30(BC, AX)",
          "incw/1(DE)", "mov/8([de], 0)", "xch/0(A, X)", "incw/1(DE)", "mov/8([de], 0)",
          "push/1(AX)", "push/1(BC)"},
         ""},
        {"structure of 4 through DE, BC busy",
         false,
         "BC=busy",
         kIndirect,
         0,
         DE,
         1,
         2,
         {"incw/1(DE)", "incw/1(DE)", "incw/1(DE)", "mov/8([de], 0)", "xch/0(A, X)", "decw/1(DE)",
          "mov/8([de], 0)", "xch/0(A, X)", "push/1(AX)", "decw/1(DE)", "mov/8([de], 0)",
          "xch/0(A, X)", "decw/1(DE)", "mov/8([de], 0)", "xch/0(A, X)", "push/1(AX)"},
         ""},
        {"structure of 2 through DE",
         false,
         "",
         kIndirect,
         0,
         DE,
         1,
         1,
         {"mov/8([de], 0)", "xch/0(A, X)", "incw/1(DE)", "mov/8([de], 0)", "push/1(AX)"},
         ""},
    };
    for (const Case& c : cases) {
        // gtest sets the fixture up once per test, so each row renews it by hand; otherwise
        // register states and records of the row before would carry over.
        TearDown();
        SetUp();
        context({0, 0, c.char_as_word});
        tracker(c.regs);
        ENode n = node(c.state, c.kind ? c.kind : kTyInt, c.reg_or_value);
        if (is_icon(c.state)) n_sym(&n) = c.reg_or_value;
        // The node was built as int; its type is replaced here, so words = 2 gives a structure of
        // 4 bytes.
        if (c.kind == 0)
            n_type(&n) = aggregate(kTyStruct, std::vector<std::uint32_t>(c.words, int_));
        if (holds_reg(c.state)) owns(n);
        auto got = run([&] { cg_push(&n, c.prototyped); });
        EXPECT_EQ(got.records, c.want) << c.name;
        EXPECT_EQ(got.printed, c.printed) << c.name;
    }
}

// Named structures: below 8 bytes word by word from the last word down; larger ones copied
// into stack space reserved below SP.
TEST_F(Push, NamedStructures) {
    // The 10-byte row moves the lowered stack address into DE before it saves HL, so that push
    // does not shift the target. C counts the 10 bytes, and dbnz with -4 goes back four records,
    // to the load from [hl].
    struct Case {
        const char* name;
        std::uint32_t words;
        Lines want;
    } cases[] = {
        {"2 bytes", 1, {"movw/11(AX, st, 0)", "push/1(AX)"}},
        {"6 bytes",
         3,
         {"movw/11(AX, st, 4)", "push/1(AX)", "movw/11(AX, st, 2)", "push/1(AX)",
          "movw/11(AX, st, 0)", "push/1(AX)"}},
        {"10 bytes",
         5,
         {"movw/14()", "subw/1(AX, 10)", "movw/13()", "counts/0(0, 0, 10)", "movw/30(DE, AX)",
          "push/1(HL)", "movw/16(HL, st, 0)", "mov/2(C, 10)", "mov/8([hl], 0)", "incw/1(HL)",
          "mov/9([de], 0)", "incw/1(DE)", "dbnz/4(C, 1, -4)", "pop/1(HL)"}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // The declared size stays 2 for all rows; the length under test comes from the node type,
        // where 5 words make 10 bytes.
        declare("sym st type=struct size=2\n");
        ENode n = node(kStatic, kTyInt, named("st"));
        n_type(&n) = aggregate(kTyStruct, std::vector<std::uint32_t>(c.words, int_));
        auto got = run([&] { cg_push(&n, 1); });
        EXPECT_EQ(got.records, c.want) << c.name;
        EXPECT_EQ(got.printed, "") << c.name;
        // Must hold even after the copy loop, which uses DE, HL and C.
        EXPECT_EQ(chkfreereg(), 8) << c.name;
    }
}

TEST_F(Push, InterruptSourceNameIsNoArgument) {
    declare("sym INTP0 type=int size=0\n");
    ENode n = node(kStatic, kTyInter, named("INTP0"));
    auto got = run([&] { cg_push(&n, 1); });
    EXPECT_EQ(got.records, Lines{});
    EXPECT_NE(got.printed.find("E0547 [INTP0|"), std::string::npos) << got.printed;

    ENode v = node(kStatic, kTyVoid, 0);
    EXPECT_NE(run([&] { cg_push(&v, 1); }).printed.find("cg_push: unknown type"),
              std::string::npos);
    // The node ends up as kInReg although the push only printed a message.
    EXPECT_EQ(v.w[0], kInReg);
}

} // namespace
} // namespace q3v::cg
