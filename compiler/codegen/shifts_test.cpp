/*
 * Checks the instructions that shifts produce, and the state the shifted operand is left in, by
 * running cg_shift on prepared operands and comparing text. Most tests fill a table of rows
 * holding operands, settings and expected lines, and hand it to run_rows with the shared shift
 * callable; a few call cg_shift inside run and look at flags or globals. Expected lines are put
 * together from the one-place sequences below, so a change to one of those shifts the expectation
 * of many rows at once. Labels in the expected text count from L0001 in order of creation, so the
 * order in which labels are requested matters too.
 */
#include "compiler/codegen/arith_test_env.h"
#include "compiler/codegen/operators.h"

namespace q3v::cg {
namespace {

using namespace core;
using testing::con;
using testing::Lines;
using testing::Opd;
using testing::reg;
using testing::var;

// The opcodes as plain numbers: the type error row at the end expects 315 in its message for a
// left shift.
constexpr std::uint32_t kShl = 315, kShr = 316;
// Goes in the first place of a row's settings braces and turns on char arithmetic, so that chars
// are shifted in A; the second place is the chip mode, where 2 allows divuw.
constexpr std::uint32_t kQC = 0x08;

// The instruction sequences the rows are made of, as the assembler would show them.
const Lines kShr1 = {"clr1/4()", "rorc/4(A, 1)", "xch/0(A, X)", "rorc/4(A, 1)", "xch/0(A, X)"};
// Differs from kShr1 only in the first line: the carry is loaded from A.7 instead of cleared, so
// the sign bit comes back in at the top. That line makes the step one byte longer, 6 against 5,
// although both have five instructions.
const Lines kSar1 = {"mov1/2(0, 7)", "rorc/4(A, 1)", "xch/0(A, X)", "rorc/4(A, 1)", "xch/0(A, X)"};
// The low byte goes first, because its top bit has to reach the high byte through the carry. With
// AX = 0x0180, X doubles to 0 with the carry set, and rolc turns A from 1 into 3, giving 0x0300.
const Lines kShl1 = {"xch/0(A, X)", "add/0(A, A)", "xch/0(A, X)", "rolc/4(A, 1)"};

// Joins sequences in the order given; an empty part adds nothing. Taking an initializer list lets
// a row mix named sequences with lines written in place.
Lines cat(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}
Lines times(const char* line, int n) {
    // The round brackets matter: they ask for n copies of the line, where braces could be read as
    // a list of elements. An n of 0 gives an empty sequence.
    return Lines(static_cast<std::size_t>(n), line);
}
// The value is printed in decimal, as the expected text has it, so masks and powers of two passed
// as numbers match without further formatting.
std::string mov(const char* r, std::uint32_t v) {
    return "mov/2(" + std::string(r) + ", " + std::to_string(v) + ")";
}
// The body repeated by counter C: mov c,#n; body; dbnz c,$$-bytes.
Lines loop_c(std::uint32_t n, const Lines& body, int bytes) {
    // The distance is the length of the body in bytes, not its number of lines, so it has to be
    // given separately: 5 for kShr1 and kShl1, 6 for kSar1. Loops on another register are written
    // out in the tests that need them.
    return cat({{mov("C", n)}, body, {"dbnz/4(C, 1, -" + std::to_string(bytes) + ")"}});
}

// The operand state after a shift that ends in AX. Kinds other than int and enum fall to the uint
// text, so a new kind needs its own case here before a row can use it.
const char* kAx(std::uint32_t kind) {
    switch (kind) {
    case kTyInt:
        return "state=1000 reg=AX ofs=0 kind=int";
    case kTyEnum:
        return "state=1000 reg=AX ofs=0 kind=enum";
    default:
        return "state=1000 reg=AX ofs=0 kind=uint";
    }
}

class Shifts : public testing::ArithTest {};

// The bit number cannot be passed through var, so it is set afterwards. It shows up as 05H in the
// expected mov1 and as bit=5 where the operand is left alone.
Opd bitvar_opd() {
    Opd o = var(kBitVar, kTyBit, "uc");
    o.bit = 5;
    return o;
}

// Entering through cg_shift means that the choice by operand kind is tested along with the
// sequences.
auto shift = [](std::uint32_t op, ENode* v, ENode* c) { cg_shift(op, v, c); };

// The value is already in AX, so no load line appears and the shortcut that reads just the high
// byte of a memory operand is not taken; that one has its own test.
TEST_F(Shifts, UnsignedIntRightByEveryConstantCount) {
    // Indexed by the count. From 8 up the low byte is lost, so the high byte alone is shifted and
    // exchanged into X. For 10 with A = 0xAD, two rotations right give 0x6B, the mask 63 leaves
    // 0x2B, and AX ends as 0x002B, which is 0xAD00 >> 10. From 13 on, rotating left takes fewer
    // steps than rotating right.
    const std::vector<Lines> want = {
        {},
        kShr1,
        loop_c(2, kShr1, 5),
        loop_c(3, kShr1, 5),
        loop_c(4, kShr1, 5),
        loop_c(5, kShr1, 5),
        loop_c(6, kShr1, 5),
        loop_c(7, kShr1, 5),
        {"mov/2(X, 0)", "xch/0(A, X)"},
        {"clr1/4()", "rorc/4(A, 1)", "mov/2(X, 0)", "xch/0(A, X)"},
        cat({times("ror/4(A, 1)", 2), {"and/2(A, 63)", "mov/2(X, 0)", "xch/0(A, X)"}}),
        cat({times("ror/4(A, 1)", 3), {"and/2(A, 31)", "mov/2(X, 0)", "xch/0(A, X)"}}),
        cat({times("ror/4(A, 1)", 4), {"and/2(A, 15)", "mov/2(X, 0)", "xch/0(A, X)"}}),
        cat({times("rol/4(A, 1)", 3), {"and/2(A, 7)", "mov/2(X, 0)", "xch/0(A, X)"}}),
        cat({times("rol/4(A, 1)", 2), {"and/2(A, 3)", "mov/2(X, 0)", "xch/0(A, X)"}}),
        cat({times("rol/4(A, 1)", 1), {"and/2(A, 1)", "mov/2(X, 0)", "xch/0(A, X)"}}),
    };
    // A row holds, in order: a name, the settings, the registers in use, the opcode, the value,
    // the count, the expected lines and the expected state of the value; a last optional text is
    // the expected error.
    std::vector<OpRow> rows;
    // Modes 0 and 1 must give the same code, since the divide is taken in mode 2 alone. Count 0
    // emits nothing and leaves the operand as it came.
    for (std::uint32_t n = 0; n <= 15; ++n)
        for (std::uint8_t mode : {0, 1})
            rows.push_back({"",
                            {0, mode},
                            "",
                            kShr,
                            reg(kTyUint, AX),
                            con(kTyInt, n),
                            want[n],
                            n == 0 ? "state=1000 reg=AX ofs=0 kind=uint" : kAx(kTyUint)});
    // In chip mode 2 counts 2-7 divide by 2 to the power count.
    for (std::uint32_t n = 2; n <= 7; ++n)
        rows.push_back({"",
                        {0, 2},
                        "",
                        kShr,
                        reg(kTyUint, AX),
                        con(kTyInt, n),
                        {mov("C", 1u << n), "divuw/4(C)"},
                        kAx(kTyUint)});
    // Above 15 no bit is left, so the result becomes the constant 0 with no instruction, even
    // though the value was in a register. The kind stays uint.
    rows.push_back({"",
                    {},
                    "",
                    kShr,
                    reg(kTyUint, AX),
                    con(kTyInt, 16),
                    {},
                    "state=259 value=0 ofs=0 kind=uint"});
    // A count far beyond the sixteen table rows has to be caught before the table is indexed.
    rows.push_back({"",
                    {},
                    "",
                    kShr,
                    reg(kTyUint, AX),
                    con(kTyInt, 200),
                    {},
                    "state=259 value=0 ofs=0 kind=uint"});
    run_rows(rows, shift);
}

TEST_F(Shifts, SignedIntRightByEveryConstantCount) {
    // The top n bits of a byte, indexed by the count: for 3 it is 0xE0. The loop that uses them
    // starts at 2, so the first two entries only keep the index equal to the count.
    static const std::uint32_t masks[] = {0, 0x80, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC, 0xFE};
    std::vector<OpRow> rows;
    for (std::uint32_t n = 1; n <= 15; ++n) {
        // Unlike the unsigned shift, counts 9 to 15 stay in the loop. For 8, X must take A before
        // A is overwritten: with AX = 0x9034, X becomes 0x90, rolc moves the sign into the carry
        // and subc makes A 0xFF, giving 0xFF90.
        Lines w = n == 1   ? kSar1
                  : n == 8 ? Lines{"mov/18(X, A)", "rolc/4(A, 1)", "subc/0(A, A)"}
                           : loop_c(n, kSar1, 6);
        rows.push_back({"", {}, "", kShr, reg(kTyInt, AX), con(kTyInt, n), w, kAx(kTyInt)});
        // Enumerations are signed like int.
        rows.push_back({"", {}, "", kShr, reg(kTyEnum, AX), con(kTyInt, n), w, kAx(kTyEnum)});
    }
    // divuw divides unsigned, so zeros come in at the top and the sign has to be put back. The old
    // sign bit now sits in bit 7-n of A: clear, the branch skips the repair; set, the mask fills
    // the bits above. For -16 >> 3, 0xFFF0 / 8 is 0x1FFE, A.4 is set, and or with 0xE0 gives
    // 0xFFFE, which is -2.
    for (std::uint32_t n = 2; n <= 7; ++n) {
        const Lines fix = {"bf/2(0, " + std::to_string(7 - n) + ", L0001)",
                           "or/2(A, " + std::to_string(masks[n]) + ")", "label/5(L0001, 0, 0)"};
        rows.push_back({"",
                        {0, 2},
                        "",
                        kShr,
                        reg(kTyInt, AX),
                        con(kTyInt, n),
                        cat({{mov("C", 1u << n), "divuw/4(C)"}, fix}),
                        kAx(kTyInt)});
        // The divisor goes into C even when C is in use, so BC is saved around the divide; a
        // counter loop would move to another register instead. The pop can come before the sign
        // repair because that works on A alone.
        rows.push_back({"",
                        {0, 2},
                        "C=busy",
                        kShr,
                        reg(kTyInt, AX),
                        con(kTyInt, n),
                        cat({{"push/1(BC)", mov("C", 1u << n), "divuw/4(C)", "pop/1(BC)"}, fix}),
                        kAx(kTyInt)});
    }
    // Past 15 the result is all sign, 0 or -1, which depends on the value, so code is emitted
    // where the unsigned shift folds to 0. The order is the reverse of count 8: A is filled first
    // and then copied to X.
    for (std::uint32_t n : {16u, 31u, 1000u})
        rows.push_back({"",
                        {},
                        "",
                        kShr,
                        reg(kTyInt, AX),
                        con(kTyInt, n),
                        {"rolc/4(A, 1)", "subc/0(A, A)", "mov/18(X, A)"},
                        kAx(kTyInt)});
    run_rows(rows, shift);
}

TEST_F(Shifts, IntLeftByEveryConstantCount) {
    // From 8 up only the low byte survives: A is zeroed and exchanged, which puts the low byte in
    // A and 0 in X. For 13 with X = 0x0D, three rotations right give 0xA1 and the mask 224 leaves
    // 0xA0, so AX is 0xA000, the low 16 bits of 13 << 13.
    const std::vector<Lines> want = {
        {},
        kShl1,
        loop_c(2, kShl1, 5),
        loop_c(3, kShl1, 5),
        loop_c(4, kShl1, 5),
        loop_c(5, kShl1, 5),
        loop_c(6, kShl1, 5),
        loop_c(7, kShl1, 5),
        {"mov/2(A, 0)", "xch/0(A, X)"},
        {"mov/2(A, 0)", "xch/0(A, X)", "add/0(A, A)"},
        cat({{"mov/2(A, 0)", "xch/0(A, X)"}, times("rol/4(A, 1)", 2), {"and/2(A, 252)"}}),
        cat({{"mov/2(A, 0)", "xch/0(A, X)"}, times("rol/4(A, 1)", 3), {"and/2(A, 248)"}}),
        cat({{"mov/2(A, 0)", "xch/0(A, X)"}, times("rol/4(A, 1)", 4), {"and/2(A, 240)"}}),
        cat({{"mov/2(A, 0)", "xch/0(A, X)"}, times("ror/4(A, 1)", 3), {"and/2(A, 224)"}}),
        cat({{"mov/2(A, 0)", "xch/0(A, X)"}, times("ror/4(A, 1)", 2), {"and/2(A, 192)"}}),
        cat({{"mov/2(A, 0)", "xch/0(A, X)"}, times("ror/4(A, 1)", 1), {"and/2(A, 128)"}}),
    };
    std::vector<OpRow> rows;
    // A left shift does not depend on the sign, and none of its rows has a divide form, so both
    // kinds and all three modes share one expectation.
    for (std::uint32_t n = 1; n <= 15; ++n)
        for (std::uint32_t kind : {kTyInt, kTyUint})
            for (std::uint8_t mode : {0, 1, 2})
                rows.push_back(
                    {"", {0, mode}, "", kShl, reg(kind, AX), con(kTyInt, n), want[n], kAx(kind)});
    // The fold to 0 keeps the kind of the value, here int.
    rows.push_back({"",
                    {},
                    "",
                    kShl,
                    reg(kTyInt, AX),
                    con(kTyInt, 16),
                    {},
                    "state=259 value=0 ofs=0 kind=int"});
    run_rows(rows, shift);
}

// The dbnz at the end jumps back a fixed 6 bytes, so a body instruction that changed its length
// would send it to the wrong place. The mov that loads the counter lies outside that distance and
// does not carry the flag.
TEST_F(Shifts, LoopInstructionsKeepTheirForm) {
    ENode v = make(reg(kTyInt, AX));
    owns(v);
    ENode c = make(con(kTyInt, 3));
    run([&] { cg_shift(kShr, &v, &c); });
    const auto f = flags();
    // One mov, five lines of the signed step and the dbnz. An assertion that stops the test is
    // needed here, since the lines below index into the list.
    ASSERT_EQ(f.size(), 7u);
    EXPECT_EQ(f[0] & 0x0800, 0u) << "mov c,#3";
    for (std::size_t i = 1; i < f.size(); ++i)
        EXPECT_EQ(f[i] & 0x0800, 0x0800u) << i;
}

TEST_F(Shifts, CounterRegisterIsTheFirstFree) {
    // dbnz is used with C and B; on other registers the loop needs a label, a dec and a bnz on the
    // zero flag that dec leaves. The label follows the mov, so that the counter is loaded once.
    const Lines sar3_e =
        cat({{mov("E", 3), "label/5(L0001, 0, 0)"}, kSar1, {"dec/4(E)", "bnz/5(L0001)"}});
    const Lines sar3_l =
        cat({{mov("L", 3), "label/5(L0001, 0, 0)"}, kSar1, {"dec/4(L)", "bnz/5(L0001)"}});
    // The rows close off registers step by step to show the order C, B, E, L. X is passed over
    // because the value occupies AX. With nothing free, BC is pushed and C used all the same, and
    // the push and pop stay outside the loop, so the distance is still 6.
    run_rows(
        {
            {"C free",
             {},
             "",
             kShr,
             reg(kTyInt, AX),
             con(kTyInt, 3),
             loop_c(3, kSar1, 6),
             kAx(kTyInt)},
            {"C busy: B",
             {},
             "C=busy",
             kShr,
             reg(kTyInt, AX),
             con(kTyInt, 3),
             cat({{mov("B", 3)}, kSar1, {"dbnz/4(B, 1, -6)"}}),
             kAx(kTyInt)},
            {"BC busy: E (X is the value's)",
             {},
             "BC=busy",
             kShr,
             reg(kTyInt, AX),
             con(kTyInt, 3),
             sar3_e,
             kAx(kTyInt)},
            {"BC, DE busy: L",
             {},
             "BC=busy DE=busy",
             kShr,
             reg(kTyInt, AX),
             con(kTyInt, 3),
             sar3_l,
             kAx(kTyInt)},
            {"none free: bc pushed",
             {},
             "BC=busy DE=busy HL=busy",
             kShr,
             reg(kTyInt, AX),
             con(kTyInt, 3),
             cat({{"push/1(BC)"}, loop_c(3, kSar1, 6), {"pop/1(BC)"}}),
             kAx(kTyInt)},
        },
        shift);
}

TEST_F(Shifts, HighByteOfUnsignedIntByEightOrMore) {
    // An unsigned int shifted by 8 or more needs just its high byte, found one byte further on:
    // offset 2 becomes 3 in the short-direct row, and BC gives B. The rest of the count is a char
    // shift, 12 becoming 4. These rows end with the byte in A, X zero and no exchange, under state
    // 1002 instead of 1000. The last three rows are the exceptions: an address from FF00H up, char
    // arithmetic, and a signed int, whose sign must be kept.
    run_rows(
        {
            {"static >> 8 reads the high byte",
             {},
             "",
             kShr,
             var(kStatic, kTyUint, "u"),
             con(kTyInt, 8),
             {"mov/16(A, u, 1)", "mov/2(X, 0)"},
             "state=1002 reg=AX ofs=0 kind=uint"},
            {"static >> 12",
             {},
             "",
             kShr,
             var(kStatic, kTyUint, "u"),
             con(kTyInt, 12),
             {"mov/16(A, u, 1)", "ror/4(A, 1)", "ror/4(A, 1)", "ror/4(A, 1)", "ror/4(A, 1)",
              "and/2(A, 15)", "mov/2(X, 0)"},
             "state=1002 reg=AX ofs=0 kind=uint"},
            {"short-direct >> 9",
             {},
             "",
             kShr,
             var(kShortDirect, kTyUint, "u", 2),
             con(kTyInt, 9),
             {"mov/5(A, u, 3)", "clr1/4()", "rorc/4(A, 1)", "mov/2(X, 0)"},
             "state=1002 reg=AX ofs=0 kind=uint"},
            {"register variable >> 15",
             {},
             "BC=regvar",
             kShr,
             {kRegVarOp, kTyUint, nullptr, BC, 0},
             con(kTyInt, 15),
             {"mov/0(A, B)", "rol/4(A, 1)", "and/2(A, 1)", "mov/2(X, 0)"},
             "state=1002 reg=AX ofs=0 kind=uint"},
            {"absolute at FF00H is loaded whole",
             {},
             "",
             kShr,
             {kAbsolute, kTyUint, nullptr, 0, 0xFF00},
             con(kTyInt, 8),
             {"movw/34(AX, 0FF00H)", "mov/2(X, 0)", "xch/0(A, X)"},
             kAx(kTyUint)},
            {"with -QC the word is shifted",
             {kQC},
             "",
             kShr,
             var(kStatic, kTyUint, "u"),
             con(kTyInt, 8),
             {"movw/11(AX, u, 0)", "mov/2(X, 0)", "xch/0(A, X)"},
             kAx(kTyUint)},
            {"signed int is shifted whole",
             {},
             "",
             kShr,
             var(kStatic, kTyInt, "i"),
             con(kTyInt, 8),
             {"movw/11(AX, i, 0)", "mov/18(X, A)", "rolc/4(A, 1)", "subc/0(A, A)"},
             kAx(kTyInt)},
        },
        shift);
}

// The expected instruction lists are empty, since two constants must fold without code. Each
// result has to be what the target's width gives, not what 32-bit arithmetic on the host would.
TEST_F(Shifts, ConstantsFoldInTheirWidth) {
    // Values are cut to their width before a right shift and wrapped after a left one: 0xFFFFFFFF
    // as uint counts as 65535, so >> 4 gives 4095, and 0x4001 << 2 is 0x10004, which wraps to 4.
    // Signed right shifts limit the count instead of giving 0: 15 for int, 7 for char, 31 for
    // long. So -128 >> 9 as a char is -128 >> 7, or -1.
    run_rows(
        {
            {"-8 >> 1",
             {},
             "",
             kShr,
             con(kTyInt, 0xFFFFFFF8),
             con(kTyInt, 1),
             {},
             "state=259 value=-4 ofs=0 kind=int"},
            {"-1 >> 20 keeps the sign",
             {},
             "",
             kShr,
             con(kTyInt, 0xFFFFFFFF),
             con(kTyInt, 20),
             {},
             "state=259 value=-1 ofs=0 kind=int"},
            {"0x8000u >> 15",
             {},
             "",
             kShr,
             con(kTyUint, 0x8000),
             con(kTyInt, 15),
             {},
             "state=259 value=1 ofs=0 kind=uint"},
            {"0xFFFFu >> 4 on 16 bits",
             {},
             "",
             kShr,
             con(kTyUint, 0xFFFFFFFF),
             con(kTyInt, 4),
             {},
             "state=259 value=4095 ofs=0 kind=uint"},
            {"1 << 15 as int",
             {},
             "",
             kShl,
             con(kTyInt, 1),
             con(kTyInt, 15),
             {},
             "state=259 value=-32768 ofs=0 kind=int"},
            {"0x4001u << 2 wraps",
             {},
             "",
             kShl,
             con(kTyUint, 0x4001),
             con(kTyInt, 2),
             {},
             "state=259 value=4 ofs=0 kind=uint"},
            {"char -128 >> 9 with -QC",
             {kQC},
             "",
             kShr,
             con(kTyChar, 0xFFFFFF80),
             con(kTyInt, 9),
             {},
             "state=259 value=-1 ofs=0 kind=char"},
            {"uchar 0x81 << 1 with -QC",
             {kQC},
             "",
             kShl,
             con(kTyUchar, 0x81),
             con(kTyInt, 1),
             {},
             "state=259 value=2 ofs=0 kind=uchar"},
            {"long 0x80000000 >> 4",
             {},
             "",
             kShr,
             con(kTyLong, 0x80000000),
             con(kTyInt, 4),
             {},
             "state=259 value=-134217728 ofs=0 kind=long"},
            {"ulong 0x80000000 >> 31",
             {},
             "",
             kShr,
             con(kTyUlong, 0x80000000),
             con(kTyInt, 31),
             {},
             "state=259 value=1 ofs=0 kind=ulong"},
            {"long 3 << 30",
             {},
             "",
             kShl,
             con(kTyLong, 3),
             con(kTyInt, 30),
             {},
             "state=259 value=-1073741824 ofs=0 kind=long"},
            {"long -1 >> 40 as >> 31",
             {},
             "",
             kShr,
             con(kTyLong, 0xFFFFFFFF),
             con(kTyInt, 40),
             {},
             "state=259 value=-1 ofs=0 kind=long"},
        },
        shift);
}

TEST_F(Shifts, IntByVariableCount) {
    // dec followed by inc leaves the count as it was but sets the zero flag from it. Without this
    // test a count of 0 would wrap to 255 at the first dbnz and the body would run 256 times.
    const Lines skip = {"dec/4(C)", "inc/4(C)", "bz/5(L0001)"};
    // The end label is requested before the loop's own, so it is L0001 and the loop in E gets
    // L0002. The dbnz distance covers the step alone, not the test for zero. In the last row the
    // count has to leave A before the value is loaded, because movw overwrites both A and X.
    run_rows(
        {
            {"unsigned >>",
             {},
             "",
             kShr,
             reg(kTyUint, AX),
             reg(kTyChar, C),
             cat({skip, kShr1, {"dbnz/4(C, 1, -5)", "label/5(L0001, 0, 0)"}}),
             kAx(kTyUint)},
            {"signed >>",
             {},
             "",
             kShr,
             reg(kTyInt, AX),
             reg(kTyChar, C),
             cat({skip, kSar1, {"dbnz/4(C, 1, -6)", "label/5(L0001, 0, 0)"}}),
             kAx(kTyInt)},
            {"enumeration >> is signed",
             {},
             "",
             kShr,
             reg(kTyEnum, AX),
             reg(kTyChar, C),
             cat({skip, kSar1, {"dbnz/4(C, 1, -6)", "label/5(L0001, 0, 0)"}}),
             kAx(kTyEnum)},
            {"<< with the count in E",
             {},
             "",
             kShl,
             reg(kTyInt, AX),
             reg(kTyChar, E),
             cat({{"dec/4(E)", "inc/4(E)", "bz/5(L0001)", "label/5(L0002, 0, 0)"},
                  kShl1,
                  {"dec/4(E)", "bnz/5(L0002)", "label/5(L0001, 0, 0)"}}),
             kAx(kTyInt)},
            {"count in A moves to C before the value loads",
             {},
             "",
             kShl,
             var(kStatic, kTyInt, "i"),
             reg(kTyChar, A),
             cat({{"mov/18(C, A)", "movw/11(AX, i, 0)"},
                  skip,
                  kShl1,
                  {"dbnz/4(C, 1, -5)", "label/5(L0001, 0, 0)"}}),
             kAx(kTyInt)},
        },
        shift);
}

TEST_F(Shifts, CharByConstantCount) {
    // These are the high-byte sequences of the int shift without the final exchange. The mask
    // removes the bits that a rotation brings round to the wrong end.
    const std::vector<Lines> shr = {
        {},
        {"clr1/4()", "rorc/4(A, 1)"},
        cat({times("ror/4(A, 1)", 2), {"and/2(A, 63)"}}),
        cat({times("ror/4(A, 1)", 3), {"and/2(A, 31)"}}),
        cat({times("ror/4(A, 1)", 4), {"and/2(A, 15)"}}),
        cat({times("rol/4(A, 1)", 3), {"and/2(A, 7)"}}),
        cat({times("rol/4(A, 1)", 2), {"and/2(A, 3)"}}),
        cat({times("rol/4(A, 1)", 1), {"and/2(A, 1)"}}),
    };
    // For 5 with A = 0x0B, three rotations right give 0x61 and the mask 224 leaves 0x60, the low
    // byte of 0x0B << 5.
    const std::vector<Lines> shl = {
        {},
        {"add/0(A, A)"},
        cat({times("rol/4(A, 1)", 2), {"and/2(A, 252)"}}),
        cat({times("rol/4(A, 1)", 3), {"and/2(A, 248)"}}),
        cat({times("rol/4(A, 1)", 4), {"and/2(A, 240)"}}),
        cat({times("ror/4(A, 1)", 3), {"and/2(A, 224)"}}),
        cat({times("ror/4(A, 1)", 2), {"and/2(A, 192)"}}),
        cat({times("ror/4(A, 1)", 1), {"and/2(A, 128)"}}),
    };
    const Lines sar1 = {"mov1/2(0, 7)", "rorc/4(A, 1)"};
    // The result stays a byte in A and keeps its signedness, which decides how a later widening or
    // right shift treats it.
    const char* ua = "state=1000 reg=A ofs=0 kind=uchar";
    const char* ca = "state=1000 reg=A ofs=0 kind=char";
    std::vector<OpRow> rows;
    for (std::uint32_t n = 1; n <= 7; ++n) {
        // Left shifts expect the same lines for both signs; only a right shift of a signed char
        // differs, and it has its own row below.
        rows.push_back({"", {kQC}, "", kShr, reg(kTyUchar, A), con(kTyInt, n), shr[n], ua});
        rows.push_back({"", {kQC}, "", kShl, reg(kTyUchar, A), con(kTyInt, n), shl[n], ua});
        rows.push_back({"", {kQC}, "", kShl, reg(kTyChar, A), con(kTyInt, n), shl[n], ca});
        // Without -QC a right shift stays a char shift.
        rows.push_back({"", {}, "", kShr, reg(kTyUchar, A), con(kTyInt, n), shr[n], ua});
        // No rotate-and-mask form is used here, as a mask would clear the copies of the sign. One
        // or two steps are written out and from 3 up a loop runs them, with a distance of 3 bytes
        // for this shorter step.
        rows.push_back({"",
                        {kQC},
                        "",
                        kShr,
                        reg(kTyChar, A),
                        con(kTyInt, n),
                        n == 1   ? sar1
                        : n == 2 ? cat({sar1, sar1})
                                 : cat({{mov("C", n)}, sar1, {"dbnz/4(C, 1, -3)"}}),
                        ca});
    }
    // From 8 up the signed right shift still emits code, because the result is 0 or -1 depending
    // on the value.
    for (std::uint32_t n : {8u, 9u, 16u}) {
        rows.push_back({"",
                        {kQC},
                        "",
                        kShr,
                        reg(kTyChar, A),
                        con(kTyInt, n),
                        {"rolc/4(A, 1)", "subc/0(A, A)"},
                        ca});
        // All bits have left the byte, so the result is the constant 0 and still a char; the
        // register contents are not used.
        rows.push_back({"",
                        {kQC},
                        "",
                        kShl,
                        reg(kTyChar, A),
                        con(kTyInt, n),
                        {},
                        "state=259 value=0 ofs=0 kind=char"});
        rows.push_back({"",
                        {kQC},
                        "",
                        kShr,
                        reg(kTyUchar, A),
                        con(kTyInt, n),
                        {},
                        "state=259 value=0 ofs=0 kind=uchar"});
    }
    rows.push_back({"memory operand loads into A",
                    {kQC},
                    "",
                    kShr,
                    var(kShortDirect, kTyUchar, "uc"),
                    con(kTyInt, 1),
                    {"mov/5(A, uc, 0)", "clr1/4()", "rorc/4(A, 1)"},
                    ua});
    run_rows(rows, shift);
}

TEST_F(Shifts, CharByVariableCount) {
    // A count in E is brought to C for dbnz by way of A, and the pair of exchanges saves the value
    // that is in A. B serves dbnz as well, so a count there stays. With BC busy and the count in
    // A, loading the value pushes the count over to X, so the loop must use the register the count
    // is in after the load, not before. X is free for this since a char value takes only A.
    run_rows(
        {
            {"count moved into C around the value in A",
             {kQC},
             "",
             kShr,
             reg(kTyUchar, A),
             reg(kTyChar, E),
             {"xch/0(A, E)", "mov/18(C, A)", "xch/0(A, E)", "dec/4(C)", "inc/4(C)", "bz/5(L0001)",
              "clr1/4()", "rorc/4(A, 1)", "dbnz/4(C, 1, -2)", "label/5(L0001, 0, 0)"},
             "state=1000 reg=A ofs=0 kind=uchar"},
            {"signed >> with the count in B",
             {kQC},
             "",
             kShr,
             reg(kTyChar, A),
             reg(kTyChar, B),
             {"dec/4(B)", "inc/4(B)", "bz/5(L0001)", "mov1/2(0, 7)", "rorc/4(A, 1)",
              "dbnz/4(B, 1, -3)", "label/5(L0001, 0, 0)"},
             "state=1000 reg=A ofs=0 kind=char"},
            {"count in A with C and B busy: it steps aside for the value",
             {kQC},
             "BC=busy",
             kShr,
             var(kStatic, kTyUchar, "uc"),
             reg(kTyChar, A),
             {"mov/18(X, A)", "mov/16(A, uc, 0)", "dec/4(X)", "inc/4(X)", "bz/5(L0001)",
              "label/5(L0002, 0, 0)", "clr1/4()", "rorc/4(A, 1)", "dec/4(X)", "bnz/5(L0002)",
              "label/5(L0001, 0, 0)"},
             "state=1000 reg=A ofs=0 kind=uchar"},
            {"<< with C and B busy stays in E",
             {kQC},
             "BC=busy",
             kShl,
             reg(kTyUchar, A),
             reg(kTyChar, E),
             {"dec/4(E)", "inc/4(E)", "bz/5(L0001)", "label/5(L0002, 0, 0)", "add/0(A, A)",
              "dec/4(E)", "bnz/5(L0002)", "label/5(L0001, 0, 0)"},
             "state=1000 reg=A ofs=0 kind=uchar"},
        },
        shift);
}

TEST_F(Shifts, LongThroughTheLibrary) {
    // The argument area is filled through AX, low word first and then high word.
    const Lines place = {"movw/11(AX, l, 0)", "movw/9(AX, 0, _@RTARGW0)", "movw/11(AX, l, 2)",
                         "movw/9(AX, 0, _@RTARGW2)"};
    // The result is left in the library's own area and not fetched into registers, so the operand
    // names that area.
    const char* area = "state=1013 reg=_@RTARGL0 ofs=0 kind=long";
    // The count goes into A last, because placing the value uses AX. For the same reason AX is
    // stored before BC is copied into it. A constant value is stored directly as two words:
    // 0x12345678 splits into 0x5678 = 22136 and 0x1234 = 4660. Only a signed right shift limits a
    // large count to 31; the others fold to 0 at 32 and above, without a call, even with the value
    // in memory.
    run_rows(
        {
            {"long << 3",
             {},
             "",
             kShl,
             var(kStatic, kTyLong, "l"),
             con(kTyInt, 3),
             cat({place, {"mov/2(A, 3)", "rtcall/0(lslsh)"}}),
             area},
            {"long >> 40 as 31",
             {},
             "",
             kShr,
             var(kStatic, kTyLong, "l"),
             con(kTyInt, 40),
             cat({place, {"mov/2(A, 31)", "rtcall/0(lsrsh)"}}),
             area},
            {"unsigned long << by a variable",
             {},
             "",
             kShl,
             var(kStatic, kTyUlong, "l"),
             reg(kTyChar, C),
             cat({place, {"mov/0(A, C)", "rtcall/0(lulsh)"}}),
             "state=1013 reg=_@RTARGL0 ofs=0 kind=ulong"},
            {"unsigned long >> 5 from AX:BC",
             {},
             "",
             kShr,
             reg(kTyUlong, AXBC),
             con(kTyInt, 5),
             {"movw/9(AX, 0, _@RTARGW0)", "movw/29(AX, BC)", "movw/9(AX, 0, _@RTARGW2)",
              "mov/2(A, 5)", "rtcall/0(lursh)"},
             "state=1013 reg=_@RTARGL0 ofs=0 kind=ulong"},
            {"constant value",
             {},
             "",
             kShl,
             con(kTyLong, 0x12345678),
             reg(kTyChar, C),
             {"movw/2(0, _@RTARGW0, 22136)", "movw/2(0, _@RTARGW2, 4660)", "mov/0(A, C)",
              "rtcall/0(lslsh)"},
             area},
            {"by 0: nothing",
             {},
             "",
             kShl,
             var(kStatic, kTyLong, "l"),
             con(kTyInt, 0),
             {},
             "state=2001 ofs=0 kind=long"},
            {"unsigned >> 32 gives 0",
             {},
             "",
             kShr,
             var(kStatic, kTyUlong, "l"),
             con(kTyInt, 32),
             {},
             "state=259 value=0 ofs=0 kind=ulong"},
            {"<< 32 gives 0",
             {},
             "",
             kShl,
             var(kStatic, kTyLong, "l"),
             con(kTyInt, 33),
             {},
             "state=259 value=0 ofs=0 kind=long"},
        },
        shift);
}

TEST_F(Shifts, BitsShiftAsChars) {
    // The bit is first made 0 or 1 by rotating the carry into a zeroed register. Without char
    // arithmetic, counts up to 7 still give the char sequence, because the setting is switched on
    // just for that shift. A left shift by 9 would lose the bit in a byte, so it goes through int:
    // AX = 1 becomes 0x0200. The kind is unsigned char during the shift and char afterwards.
    run_rows(
        {
            {"by 0: nothing",
             {kQC},
             "",
             kShl,
             bitvar_opd(),
             con(kTyInt, 0),
             {},
             "state=1008 bit=5 ofs=0 kind=bit"},
            {"-QC: as an unsigned char, typed char",
             {kQC},
             "",
             kShl,
             bitvar_opd(),
             con(kTyInt, 3),
             {"mov/2(A, 0)", "mov1/0(uc, 05H)", "rolc/4(A, 1)", "rol/4(A, 1)", "rol/4(A, 1)",
              "rol/4(A, 1)", "and/2(A, 248)"},
             "state=1000 reg=A ofs=0 kind=char"},
            {"<< 3 without -QC: the same char shift",
             {},
             "",
             kShl,
             bitvar_opd(),
             con(kTyInt, 3),
             {"mov/2(A, 0)", "mov1/0(uc, 05H)", "rolc/4(A, 1)", "rol/4(A, 1)", "rol/4(A, 1)",
              "rol/4(A, 1)", "and/2(A, 248)"},
             "state=1000 reg=A ofs=0 kind=char"},
            {"<< 9 without -QC: an int shift",
             {},
             "",
             kShl,
             bitvar_opd(),
             con(kTyInt, 9),
             {"movw/1(AX, 0)", "mov1/0(uc, 05H)", "rolc/4(A, 1)", "xch/0(A, X)", "mov/2(A, 0)",
              "xch/0(A, X)", "add/0(A, A)"},
             "state=1000 reg=AX ofs=0 kind=int"},
        },
        shift);
}

// The operand is widened to int first, so bits moved past the byte survive and the result is an
// int in AX. The first mov to X and xch are the widening; the three lines after them are the int
// shift by 9.
TEST_F(Shifts, CharLeftWithoutCharArithmeticIsAnIntShift) {
    run_rows({{"uchar << 9",
               {},
               "",
               kShl,
               var(kStatic, kTyUchar, "uc"),
               con(kTyInt, 9),
               {"mov/16(A, uc, 0)", "mov/2(X, 0)", "xch/0(A, X)", "mov/2(A, 0)", "xch/0(A, X)",
                "add/0(A, A)"},
               "state=1000 reg=AX ofs=0 kind=int"}},
             shift);
}

TEST_F(Shifts, CounterInLOrHMarksHLUsed) {
    // With BC and DE taken and the value in AX, HL is the only pair left, so the counter lands in
    // L.
    tracker("BC=busy DE=busy");
    // The flag is a global that may still be set from earlier code, so it is cleared to make the
    // check below prove something.
    hluseflag = 0;
    ENode v = make(reg(kTyInt, AX));
    owns(v);
    ENode c = make(con(kTyInt, 4));
    run([&] { cg_shift(kShl, &v, &c); });
    EXPECT_EQ(hluseflag, 1u);
}

TEST_F(Shifts, LongAreaSavedForRegisterVariablesInTheArgumentArea) {
    // The area is in use, so both of its words are pushed before the arguments go in, and the
    // result cannot stay there. It is fetched high word first, since BC is filled through AX;
    // fetching the low word first would lose it. The count ends up in E, and the shift must
    // release that register, not A.
    run_rows({{"the area pushed, the result moved to AX:BC",
               {},
               "_@RTARGW0=busy",
               kShl,
               var(kStatic, kTyLong, "l"),
               con(kTyInt, 3),
               {"movw/4(AX, 0, _@RTARGW0)", "push/1(AX)", "movw/4(AX, 0, _@RTARGW2)", "push/1(AX)",
                "movw/11(AX, l, 0)", "movw/9(AX, 0, _@RTARGW0)", "movw/11(AX, l, 2)",
                "movw/9(AX, 0, _@RTARGW2)", "mov/2(A, 3)", "rtcall/0(lslsh)",
                // The count, live in A through the call, steps aside for AX:BC.
                "mov/18(E, A)", "movw/4(AX, 0, _@RTARGW2)", "movw/30(BC, AX)",
                "movw/4(AX, 0, _@RTARGW0)"},
               "state=1000 reg=AXBC ofs=0 kind=long"}},
             [](std::uint32_t op, ENode* v, ENode* c) {
                 // Set for this one shift and cleared again, because the variable is global and
                 // would change the long shifts of later tests.
                 rt67rvarf = 1;
                 cg_shift(op, v, c);
                 rt67rvarf = 0;
             });
}

TEST_F(Shifts, KindsWithoutAShiftAreTypeErrors) {
    // No instruction is emitted and the operand stays as it was. The message gives the opcode,
    // then the kind number of the value and that of the count, here 9 for float and 5 for int.
    run_rows({{"float",
               {},
               "",
               kShl,
               var(kStatic, kTyFloat, "l"),
               con(kTyInt, 1),
               {},
               "state=2001 ofs=0 kind=float",
               "cg_shift opr=315 ltype=9 rtype=5"}},
             shift);
}

} // namespace
} // namespace q3v::cg
