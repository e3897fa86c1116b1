/*
 * Runs compound assignments on hand-described operands and compares the records the generator
 * writes with the expected ones. In the table tests, a row gives a title, the declarations and
 * register variables it needs, a destination, a source, a callable that makes the assignment, and
 * the expected records. The callables enter the generator through cg_exmove, cg_exop or cg_bfexop,
 * so the order of the records matters as much as their content. The test of one bit of a byte
 * builds its nodes by hand instead, because its destination refers to a node in the expression
 * store.
 */
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/rmw_test_env.h"
#include "compiler/codegen/shared/operand_types.h"

namespace q3v::cg {
namespace {

using namespace core;
using testing::Opnd;

// A field's place is packed with its first bit in the low byte and its width above that; << binds
// tighter than |, so this is 0 | 0x300: three bits from bit 0. In the same way 4 | 3 << 8 is
// 0x304, three bits from bit 4.
constexpr std::uint32_t kField3At0 = 0 | 3 << 8;

// The operator is captured by value because the row calls the lambda after this function has
// returned; a reference to op would dangle.
auto exmove(std::uint32_t op) {
    return [op](ENode& d, ENode& s) { cg_exmove(op, &d, &s); };
}
// Enters at cg_exop rather than cg_exmove; only the += 1 row on a short-direct int uses it, and it
// expects a plain add there.
auto exop(std::uint32_t op) {
    return [op](ENode& d, ENode& s) { cg_exop(op, &d, &s); };
}

class Compound : public testing::RmwTest {};

// The constant is judged at the destination's width. On a char 255 is -1, so += becomes dec; on an
// int 0xFFFF is -1, so -= becomes incw. 512 is 2 * 256, so the low byte C stays as it is and B is
// raised twice, while 4 touches the low byte and goes through AX.
TEST_F(Compound, ConstantsMakeCheaperOperations) {
    // The row with FFFFFFFFH depends on the source's type: as an unsigned char it is 255, not -1,
    // so the int gets a real addition of 255 and no decw.
    run_rows({
        {"+= 255 on a char is a decrement",
         0,
         "",
         {kShortDirect, kTyChar, "s"},
         {kOpIcon, kTyInt, nullptr, 255},
         exmove(kOpAddAssign),
         {"dec/3(s, 0)"},
         ""},
        {"-= 0xFFFF on an int is an increment",
         0,
         "",
         {kStatic, kTyInt, "w"},
         {kOpIcon, kTyInt, nullptr, 0xFFFF},
         exmove(kOpSubAssign),
         {"movw/11(AX, w, 0)", "incw/1(AX)", "movw/12(AX, w, 0)"},
         ""},
        {"+= 512 on an int register variable: two incs of its high byte",
         0,
         "BC=regvar",
         {kRegVarOp, kTyInt, nullptr, BC},
         {kOpIcon, kTyInt, nullptr, 512},
         exmove(kOpAddAssign),
         {"inc/4(B)", "inc/4(B)"},
         ""},
        {"+= 4 on it: the register form of the store",
         0,
         "BC=regvar",
         {kRegVarOp, kTyInt, nullptr, BC},
         {kOpIcon, kTyInt, nullptr, 4},
         exmove(kOpAddAssign),
         {"movw/29(AX, BC)", "addw/1(AX, 4)", "movw/30(BC, AX)"},
         ""},
        {"-= 3 on a byte register variable: three decs",
         0,
         "C=regvar",
         {kRegVarOp, kTyChar, nullptr, C},
         {kOpIcon, kTyInt, nullptr, 3},
         exmove(kOpSubAssign),
         {"dec/4(C)", "dec/4(C)", "dec/4(C)"},
         ""},
        {"*= 1, /= 1, += 0, ^= 0, |= 0 and &= all ones do nothing",
         0,
         "",
         {kStatic, kTyInt, "w"},
         {kOpIcon, kTyInt, nullptr, 1},
         [](ENode& d, ENode& s) {
             // The six operators share one destination and one expected empty list, so a record
             // from any of them fails the row. The final state string also checks that d is still
             // the plain static int.
             cg_exmove(kOpMulAssign, &d, &s);
             cg_exmove(kOpDivAssign, &d, &s);
             // The row's constant 1 serves * and / only; the other identities need 0 or all ones,
             // so copies are changed and s is left alone.
             ENode z = s, ones = s;
             n_sym(&z) = 0;
             // Sixteen ones cover an int here, so the and keeps every bit of the destination.
             n_sym(&ones) = 0xFFFF;
             for (std::uint32_t op : {kOpAddAssign, kOpXorAssign, kOpOrAssign}) {
                 // cg_exmove takes its source through a pointer it may write to, so each operator
                 // gets a fresh copy and z keeps its 0 for the next pass.
                 ENode c = z;
                 cg_exmove(op, &d, &c);
             }
             cg_exmove(kOpAndAssign, &d, &ones);
         },
         {},
         "state=2001 ofs=0 kind=int"},
        {"an unsigned char constant left as FFFFFFFFH by a cast is 255: += adds it",
         0,
         "",
         {kStatic, kTyInt, "w"},
         {kOpIcon, kTyUchar, nullptr, 0xFFFFFFFF},
         exmove(kOpAddAssign),
         {"movw/11(AX, w, 0)", "addw/1(AX, 255)", "movw/12(AX, w, 0)"},
         ""},
        {"*= 0 stores 0",
         0,
         "",
         {kStatic, kTyChar, "c"},
         {kOpIcon, kTyInt, nullptr, 0},
         exmove(kOpMulAssign),
         {"mov/2(A, 0)", "mov/17(A, c, 0)"},
         ""},
    });
}

// A constant is cut to the field's width before it is moved into place. With three bits, 8 & 7 is
// 0: ^= then flips nothing and writes no record, while &= must clear the field, with the mask 255
// - 7 = 248. At bit 4, ^= 5 becomes 5 << 4 = 80.
TEST_F(Compound, BitsAndFields) {
    // For the field at bit 9, 9 / 8 selects byte 1 and 9 % 8 a shift of 1. The field covers 7 << 1
    // = 14, so the bits outside it give 241; the constant adds 2 << 1 = 4, which makes 245.
    // Without the 241 the and would clear neighbours of the field in the same byte.
    run_rows({
        {"|= 7 on a 3-bit field at bits 0-2 stores 7",
         0,
         "",
         {kShortDirect, kTyField, "s", 0, 0, kField3At0},
         {kOpIcon, kTyInt, nullptr, 7},
         exmove(kOpOrAssign),
         {"or/3(s, 0, 7)"},
         ""},
        {"&= 8 on it stores 0",
         0,
         "",
         {kShortDirect, kTyField, "s", 0, 0, kField3At0},
         {kOpIcon, kTyInt, nullptr, 8},
         exmove(kOpAndAssign),
         {"and/3(s, 0, 248)"},
         ""},
        {"^= 8 on it does nothing",
         0,
         "",
         {kShortDirect, kTyField, "s", 0, 0, kField3At0},
         {kOpIcon, kTyInt, nullptr, 8},
         exmove(kOpXorAssign),
         {},
         "state=1005 ofs=0 kind=bitfield"},
        {"^= 5 on a 3-bit field at bit 4: one xor immediate",
         0,
         "",
         {kShortDirect, kTyField, "s", 0, 0, 4 | 3 << 8},
         {kOpIcon, kTyInt, nullptr, 5},
         exmove(kOpXorAssign),
         {"xor/3(s, 0, 80)"},
         ""},
        {"&= 2 on a 3-bit field at bit 9: the and keeps the other bits",
         0,
         "",
         {kShortDirect, kTyUfield, "w", 0, 0, 9 | 3 << 8},
         {kOpIcon, kTyInt, nullptr, 2},
         exmove(kOpAndAssign),
         {"and/3(w, 1, 245)"},
         ""},
        {"|= a bit on a one-bit field: through CY",
         0,
         "",
         {kShortDirect, kTyField, "s", 0, 0, 2 | 1 << 8},
         {kBitVar, kTyBit, "c"},
         exmove(kOpOrAssign),
         {"mov1/0(c, 00H)", "or1/0(s, 02H)", "mov1/9(s, 02H)", "rolc/4(A, 1)"},
         ""},
    });
}

// Flipping bit 3 of a short-direct byte can be one xor of the whole byte with 1 << 3 = 8, since
// xor with 0 leaves the other seven bits alone.
TEST_F(Compound, OneBitOfAShortDirectByte) {
    declare(testing::kRmwSymbols);
    // The two symbols differ only in name and in quals, so a difference in the records comes from
    // the qualifier.
    declare("sym sd type=uchar size=1 storage=32\nsym vd type=uchar size=1 storage=32 "
            "quals=1\n");
    // Starts from an empty node store; the ids made in the loop stay valid until the next reset,
    // so there must be none between enode and cg_exmove.
    expr_nodes_reset();
    for (const char* name : {"sd", "vd"}) {
        const std::uint32_t id = enode(kOpIdent, 0, 0, named(name), sym_load(named(name)).type());
        ENode b;
        // The bit node names its byte by the id in w[3], not by a pointer, and carries the bit
        // number in the n_sym slot, which holds the value in a constant node.
        b.w[0] = kOpBit;
        b.w[3] = id;
        n_sym(&b) = 3;
        settype(&b, kTyBit);
        ENode one = node(kOpIcon, kTyInt, 1);
        bool aborted = false;
        // The record file keeps growing over both passes, so the position is noted before the
        // call; otherwise the second pass would also compare the records of the first.
        const std::uint32_t first = core::vgetpos(oprfile);
        const std::string out = printed([&] { cg_exmove(kOpXorAssign, &b, &one); }, &aborted);
        const auto all = records();
        // Positions count words from 1 and records() counts whole records from 0. A position of 1
        // gives index 0, and 1 + kRecWords gives index 1, the first record this pass wrote.
        const std::vector<std::string> got(all.begin() + (first - 1) / kRecWords, all.end());
        if (std::string(name) == "sd")
            EXPECT_EQ(got, (std::vector<std::string>{"xor/3(sd, 0, 8)"})) << out;
        else
            // A volatile byte keeps the general path.
            EXPECT_NE(got, (std::vector<std::string>{"xor/3(vd, 0, 8)"})) << out;
    }
    // Drops the identifier nodes, which refer to symbols declared for this test, so that they do
    // not stay in the store.
    expr_nodes_reset();
}

// Int operations on memory go byte by byte and skip a byte the constant leaves unchanged: += 256
// has a low byte of 0 and raises only byte 1, and &= 0xFF00 clears only byte 0. With += 1 the add
// must come first, since addc takes its carry: 0x00FF gives 0x00 with carry, then a high byte of
// 1. An or can work on memory with the source already in A, but a sub needs the destination in A,
// so it is read first.
TEST_F(Compound, MemoryFormsOfTheStores) {
    // The exchanges put the destination in A before sub, as the order of operands matters. With C
    // = 10 and s = 3: A = 3, the exchange gives A = 10 and C = 3, sub leaves A = 7, and the last
    // exchange puts 7 into C. In the BC row the exchanges between add and addc must leave the
    // carry alone.
    run_rows({
        {"+= 1 on a short-direct int: add without short form, addc",
         0,
         "",
         {kShortDirect, kTyInt, "w"},
         {kOpIcon, kTyInt, nullptr, 1},
         exop(kOpAddAssign),
         {"add/3(w, 0, 1)", "addc/3(w, 1, 0)"},
         ""},
        {"+= 256 on it: one add on the high byte",
         0,
         "",
         {kShortDirect, kTyInt, "w"},
         {kOpIcon, kTyInt, nullptr, 256},
         exmove(kOpAddAssign),
         // The local peephole makes the add an inc.
         {"inc/3(w, 1)"},
         ""},
        {"&= 0xFF00 on it: only the low byte",
         0,
         "",
         {kShortDirect, kTyInt, "w"},
         {kOpIcon, kTyInt, nullptr, 0xFF00},
         exmove(kOpAndAssign),
         {"and/3(w, 0, 0)"},
         ""},
        {"|= A on a char through HL: one or with the memory",
         0,
         "",
         {kIndirect, kTyChar, nullptr, HL, 3},
         {kInReg, kTyChar, nullptr, A},
         exmove(kOpOrAssign),
         {"or/8([hl+n], 3)", "mov/9([hl+n], 3)"},
         ""},
        {"-= a register on a char through HL: the memory read first",
         0,
         "",
         {kIndirect, kTyChar, nullptr, HL, 3},
         {kRegVarOp, kTyChar, nullptr, C},
         exmove(kOpSubAssign),
         {"mov/8([hl+n], 3)", "sub/0(A, C)", "mov/9([hl+n], 3)"},
         ""},
        {"^= a constant on an SFR byte",
         0,
         "",
         {kSfr, kTyUchar, "P0"},
         {kOpIcon, kTyInt, nullptr, 0x81},
         exmove(kOpXorAssign),
         {"xor/4(P0, 00H, 129)"},
         ""},
        {"-= a static on a byte register variable",
         0,
         "C=regvar",
         {kRegVarOp, kTyChar, nullptr, C},
         {kStatic, kTyChar, "s"},
         exmove(kOpSubAssign),
         {"mov/16(A, s, 0)", "xch/0(A, C)", "sub/0(A, C)", "xch/0(A, C)"},
         ""},
        {"+= a frame int on an int register variable: byte by byte with the carry",
         0,
         "BC=regvar",
         {kRegVarOp, kTyInt, nullptr, BC},
         {kFrame, kTyInt, "x"},
         exmove(kOpAddAssign),
         {"mov/10(A, x, 0)", "xch/0(A, X)", "mov/10(A, x, 1)", "xch/0(A, X)", "xch/0(A, C)",
          "add/0(A, C)", "xch/0(A, C)", "xch/0(A, X)", "xch/0(A, B)", "addc/0(A, B)",
          "xch/0(A, B)"},
         ""},
    });
}

// Here the destination is loaded, worked on and stored back, or its value is passed to a library
// routine in the argument words. For lssub the destination goes in RTARGW0 and RTARGW2, the
// source's low word in RTARGW4 and its high word stays in AX. In the float row DE is raised three
// times while reading, pushed over the calls, then lowered three times while storing from the top
// byte down, so it ends at its first address.
TEST_F(Compound, GeneralPath) {
    // In the shift row, dec and inc of C leave the count as it was but set the zero flag, so bz
    // skips the loop for a count of 0; without it dbnz would wrap C and run 256 times. In the
    // division row the signed source is extended by its sign and the unsigned destination by 0:
    // 200 / -2 is -100, stored as 156. A bit's += can be ^= because 1 + 1 has a low bit of 0.
    run_rows({
        {"+= a frame int on a static int: read, add, store",
         0,
         "",
         {kStatic, kTyInt, "w"},
         {kFrame, kTyInt, "x"},
         exmove(kOpAddAssign),
         {"movw/11(AX, w, 0)", "xch/0(A, X)", "add/10(A, x, 0)", "xch/0(A, X)", "addc/10(A, x, 1)",
          "movw/12(AX, w, 0)"},
         ""},
        {"-= a static long on a long through HL",
         0,
         "",
         {kIndirect, kTyLong, nullptr, HL},
         {kStatic, kTyLong, "g"},
         exmove(kOpSubAssign),
         {"mov/8([hl+n], 0)",
          "xch/0(A, X)",
          "mov/8([hl+n], 1)",
          "movw/9(AX, 0, _@RTARGW0)",
          "mov/8([hl+n], 2)",
          "xch/0(A, X)",
          "mov/8([hl+n], 3)",
          "movw/9(AX, 0, _@RTARGW2)",
          "movw/11(AX, g, 0)",
          "movw/9(AX, 0, _@RTARGW4)",
          "movw/11(AX, g, 2)",
          "rtcall/0(lssub)",
          "movw/4(AX, 0, _@RTARGW0)",
          "mov/9([hl+n], 1)",
          "xch/0(A, X)",
          "mov/9([hl+n], 0)",
          "movw/4(AX, 0, _@RTARGW2)",
          "mov/9([hl+n], 3)",
          "xch/0(A, X)",
          "mov/9([hl+n], 2)"},
         ""},
        {"+= a static float on a float through DE, the library option on: DE pushed",
         0x80000,
         "",
         {kIndirect, kTyFloat, nullptr, DE},
         {kStatic, kTyFloat, "f"},
         exmove(kOpAddAssign),
         {"mov/8([de], 0)",
          "xch/0(A, X)",
          "incw/1(DE)",
          "mov/8([de], 0)",
          "movw/9(AX, 0, _@RTARGW0)",
          "incw/1(DE)",
          "mov/8([de], 0)",
          "xch/0(A, X)",
          "incw/1(DE)",
          "mov/8([de], 0)",
          "movw/9(AX, 0, _@RTARGW2)",
          "push/1(DE)",
          "movw/16(HL, f, 0)",
          "rtcall/1(hllla4)",
          "rtcall/0(fadd)",
          "pop/1(DE)",
          "movw/4(AX, 0, _@RTARGW2)",
          "mov/9([de], 0)",
          "xch/0(A, X)",
          "decw/1(DE)",
          "mov/9([de], 0)",
          "decw/1(DE)",
          "movw/4(AX, 0, _@RTARGW0)",
          "mov/9([de], 0)",
          "xch/0(A, X)",
          "decw/1(DE)",
          "mov/9([de], 0)"},
         ""},
        {"*= 3 on a char: in A with char arithmetic, which is off again after",
         0,
         "",
         {kStatic, kTyChar, "c"},
         {kOpIcon, kTyInt, nullptr, 3},
         [](ENode& d, ENode& s) {
             // mulu leaves the product in AX and only its low byte is kept, from X: 100 * 3 = 300
             // stores 44.
             cg_exmove(kOpMulAssign, &d, &s);
             // Checked right after the call, inside the row: a char-arithmetic bit left set would
             // carry over into the code generated next.
             EXPECT_EQ(blk().code_bits & 0x08u, 0u);
         },
         {"mov/2(X, 3)", "mov/16(A, c, 0)", "mulu/4(X)", "mov/0(A, X)", "mov/17(A, c, 0)"},
         ""},
        {"%= 1 on a bit stores 0",
         0,
         "",
         {kBitVar, kTyBit, "s"},
         {kOpIcon, kTyInt, nullptr, 1},
         exmove(kOpModAssign),
         {"clr1/0(s, 00H)"},
         ""},
        {"+= on a bit becomes ^=",
         0,
         "",
         {kBitVar, kTyBit, "s"},
         {kBitVar, kTyBit, "c"},
         exmove(kOpAddAssign),
         {"mov1/0(s, 00H)", "xor1/0(c, 00H)", "rolc/4(A, 1)", "rorc/4(A, 1)", "mov1/9(s, 00H)",
          "rolc/4(A, 1)"},
         ""},
        {"|= all ones on a long stores the constant",
         0,
         "",
         {kStatic, kTyLong, "g"},
         {kOpIcon, kTyLong, nullptr, 0xFFFFFFFF},
         exmove(kOpOrAssign),
         {"movw/1(AX, 65535)", "movw/12(AX, g, 0)", "movw/12(AX, g, 2)"},
         ""},
        {"<<= a char count on an int through DE",
         0,
         "",
         {kIndirect, kTyInt, nullptr, DE},
         {kStatic, kTyChar, "c"},
         exmove(kOpShlAssign),
         {"mov/16(A, c, 0)", "mov/18(X, A)",     "rolc/4(A, 1)",
          "subc/0(A, A)",    "movw/30(BC, AX)",  "mov/8([de], 0)",
          "xch/0(A, X)",     "incw/1(DE)",       "mov/8([de], 0)",
          "dec/4(C)",        "inc/4(C)",         "bz/5(L0001)",
          "xch/0(A, X)",     "add/0(A, A)",      "xch/0(A, X)",
          "rolc/4(A, 1)",    "dbnz/4(C, 1, -5)", "label/5(L0001, 0, 0)",
          "mov/9([de], 0)",  "xch/0(A, X)",      "decw/1(DE)",
          "mov/9([de], 0)"},
         ""},
        {"/= a signed char on an unsigned char: the source widened first",
         0,
         "",
         {kStatic, kTyUchar, "s"},
         {kStatic, kTyChar, "c"},
         exmove(kOpDivAssign),
         {"mov/16(A, c, 0)", "mov/18(X, A)", "rolc/4(A, 1)", "subc/0(A, A)", "movw/30(BC, AX)",
          "mov/16(A, s, 0)", "mov/2(X, 0)", "xch/0(A, X)", "movw/9(AX, 0, _@RTARGW0)",
          "movw/29(AX, BC)", "rtcall/0(isdiv)", "mov/0(A, X)", "mov/17(A, s, 0)"},
         ""},
        {"an operator that is no compound assignment",
         0,
         "",
         {kStatic, kTyInt, "w"},
         {kFrame, kTyInt, "x"},
         exmove(kOpAdd),
         {"movw/11(AX, w, 0)", "movw/12(AX, w, 0)"},
         "",
         "cg_exmove: Unknown operation"},
        {"a field operator that has no bit form stops the pass",
         0,
         "",
         {kShortDirect, kTyField, "s", 0, 0, kField3At0},
         {kOpIcon, kTyInt, nullptr, 2},
         [](ENode& d, ENode& s) { cg_bfexop(kOpAddAssign, &d, &s); },
         {},
         "",
         "Illegal operand.",
         true,
         true},
    });
}

} // namespace
} // namespace q3v::cg
