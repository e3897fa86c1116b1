/*
 * Checks the exact record sequences that the unary generators (increment, decrement, negation,
 * complement and truth value) emit for operands in different places and of different types, and
 * the state in which they leave the operand node. Most cases are table rows handed to run_rows,
 * which pairs one operand and one generator with the expected outcome. The remaining tests do the
 * same by hand: declare the symbols, set t_questflag where it matters, build a node, run the
 * generator and compare. Generator state lives in the fixture and in globals, so a test with
 * several hand-made cases calls TearDown and SetUp between them.
 */
#include "compiler/codegen/rmw_test_env.h"

namespace q3v::cg {
namespace {

using namespace core;
using testing::incdec;
using testing::Opnd;

// Rows set this in their second column to test -QC, and the others pass 0. It decides whether a
// char result may stay a byte: ~ of a char ends in A with it, while ~ of an unsigned char without
// it ends as an int in AX.
constexpr std::uint32_t QC = 0x08;

class Unary : public testing::RmwTest {};

// The second node is ignored. It is there because the generators in a row take two operands, and
// unary rows leave the second one as {}.
auto neg = [](ENode& d, ENode&) { cg_min(&d); };
auto compl_ = [](ENode& d, ENode&) { cg_compl(&d); };

// A postfix step changes the variable first and then steps a register copy back, so no second
// register is needed for the old value: with s = 7, inc makes s 8, A reloads 8 and dec returns 7.
// A prefix step needs no such correction. Where the store leaves the halves of the value swapped,
// the expected state is 1002 instead of 1000. The int through DE ends with its low byte in A, and
// the prefix long ends with its low word in BC; the postfix long swaps its words back before
// correcting them.
TEST_F(Unary, Increments) {
    // The columns of a row are title, option flags, registers already taken, left operand, right
    // operand, generator, expected records and expected node state. Up to three more may follow:
    // the expected message, whether the value is used, and whether the pass stops. An operand
    // lists its state, type, symbol, register or constant value, offset, and field geometry.
    run_rows({
        {"postfix ++ of a short-direct char: one inc, the value reloaded and stepped back",
         0,
         "",
         {kShortDirect, kTyChar, "s"},
         {},
         incdec(kOpPostInc),
         {"inc/3(s, 0)", "mov/5(A, s, 0)", "dec/4(A)"},
         "state=1000 reg=A ofs=0 kind=char"},
        {"prefix -- of a short-direct char names the variable",
         0,
         "",
         {kShortDirect, kTyChar, "s"},
         {},
         incdec(kOpPreDec),
         {"dec/3(s, 0)"},
         "state=1005 ofs=0 kind=char"},
        {"postfix -- of a byte register variable",
         0,
         "C=regvar",
         {kRegVarOp, kTyChar, nullptr, C},
         {},
         incdec(kOpPostDec),
         {"dec/4(C)", "mov/0(A, C)", "inc/4(A)"},
         "state=1000 reg=A ofs=0 kind=char"},
        {"++ of a static char through A",
         0,
         "",
         {kStatic, kTyChar, "c"},
         {},
         incdec(kOpPreInc),
         // The local peephole reaches the byte through DE.
         {"movw/16(DE, c, 0)", "mov/8([de], 0)", "inc/4(A)", "mov/9([de], 0)"},
         "state=1000 reg=A ofs=0 kind=char"},
        {"postfix ++ of an automatic int: load, incw, store, decw for the value",
         0,
         "",
         {kFrame, kTyInt, "x"},
         {},
         incdec(kOpPostInc),
         {"mov/10(A, x, 0)", "xch/0(A, X)", "mov/10(A, x, 1)", "incw/1(AX)", "mov/11(A, x, 1)",
          "xch/0(A, X)", "mov/11(A, x, 0)", "xch/0(A, X)", "decw/1(AX)"},
         "state=1000 reg=AX ofs=0 kind=int"},
        {"++ of an int register variable in place",
         0,
         "BC=regvar",
         {kRegVarOp, kTyInt, nullptr, BC},
         {},
         incdec(kOpPreInc),
         {"incw/1(BC)"},
         "state=1004 reg=BC ofs=0 kind=int"},
        {"postfix -- of an int register variable: its value through AX",
         0,
         "BC=regvar",
         {kRegVarOp, kTyInt, nullptr, BC},
         {},
         incdec(kOpPostDec),
         {"decw/1(BC)", "movw/29(AX, BC)", "incw/1(AX)"},
         "state=1000 reg=AX ofs=0 kind=int"},
        {"++ of an int through DE: the store runs back down",
         0,
         "",
         {kIndirect, kTyInt, nullptr, DE},
         {},
         incdec(kOpPreInc),
         {"mov/8([de], 0)", "xch/0(A, X)", "incw/1(DE)", "mov/8([de], 0)", "incw/1(AX)",
          "mov/9([de], 0)", "xch/0(A, X)", "decw/1(DE)", "mov/9([de], 0)"},
         "state=1002 reg=AX ofs=0 kind=int"},
        {"++ of a long: addw without short form, the carry into BC",
         0,
         "",
         {kStatic, kTyLong, "g"},
         {},
         incdec(kOpPreInc),
         {"movw/11(AX, g, 2)", "movw/30(BC, AX)", "movw/11(AX, g, 0)", "addw/1(AX, 1)",
          "bnc/5(L0001)", "incw/1(BC)", "label/5(L0001, 0, 0)", "movw/12(AX, g, 0)",
          "xchw/29(AX, BC)", "movw/12(AX, g, 2)"},
         "state=1002 reg=AXBC ofs=0 kind=long"},
        {"postfix -- of a long: the value stepped back in AX:BC",
         0,
         "",
         {kStatic, kTyLong, "g"},
         {},
         incdec(kOpPostDec),
         {"movw/11(AX, g, 2)", "movw/30(BC, AX)", "movw/11(AX, g, 0)", "subw/1(AX, 1)",
          "bnc/5(L0001)", "decw/1(BC)", "label/5(L0001, 0, 0)", "movw/12(AX, g, 0)",
          "xchw/29(AX, BC)", "movw/12(AX, g, 2)", "xchw/29(AX, BC)", "addw/1(AX, 1)",
          "bnc/5(L0002)", "incw/1(BC)", "label/5(L0002, 0, 0)"},
         "state=1000 reg=AXBC ofs=0 kind=long"},
    });
}

// The float is moved a word at a time into the argument area, where finc or fdec changes it.
// Through DE, loading advances the pointer three times to the last byte, so the stores start with
// the high word and step down three times, which brings DE back to its start. The area still holds
// the result after the store, so the postfix form gets its old value from the opposite call with
// no reload: 2.5 is stored as 1.5, and finc makes it 2.5 again.
TEST_F(Unary, FloatSteps) {
    run_rows({
        {"++ of a float: the value into the argument area, finc, stored back",
         0,
         "",
         {kStatic, kTyFloat, "f"},
         {},
         incdec(kOpPreInc),
         {"movw/11(AX, f, 0)", "movw/9(AX, 0, _@RTARGW0)", "movw/11(AX, f, 2)",
          "movw/9(AX, 0, _@RTARGW2)", "rtcall/0(finc)", "movw/4(AX, 0, _@RTARGW2)",
          "movw/12(AX, f, 2)", "movw/30(BC, AX)", "movw/4(AX, 0, _@RTARGW0)", "movw/12(AX, f, 0)"},
         ""},
        {"postfix -- of a float through DE: fdec, stored, finc for the value",
         0,
         "",
         {kIndirect, kTyFloat, nullptr, DE},
         {},
         incdec(kOpPostDec),
         {"mov/8([de], 0)", "xch/0(A, X)", "incw/1(DE)", "mov/8([de], 0)",
          "movw/9(AX, 0, _@RTARGW0)", "incw/1(DE)", "mov/8([de], 0)", "xch/0(A, X)", "incw/1(DE)",
          "mov/8([de], 0)", "movw/9(AX, 0, _@RTARGW2)", "rtcall/0(fdec)",
          // DE stands on the last byte: the stores run downwards.
          "movw/4(AX, 0, _@RTARGW2)", "mov/9([de], 0)", "xch/0(A, X)", "decw/1(DE)",
          "mov/9([de], 0)", "decw/1(DE)", "movw/4(AX, 0, _@RTARGW0)", "mov/9([de], 0)",
          "xch/0(A, X)", "decw/1(DE)", "mov/9([de], 0)", "rtcall/0(finc)"},
         ""},
    });
}

// The records that only produce the value of a postfix step are held back until something uses it.
// The row passes false for value used, so just the inc is left of the three records that the same
// operand gives in Increments.
TEST_F(Unary, ValueRecordsDropWhenUnused) {
    run_rows({
        {"postfix ++ of a short-direct char, value unused",
         0,
         "",
         {kShortDirect, kTyChar, "s"},
         {},
         incdec(kOpPostInc),
         {"inc/3(s, 0)"},
         "",
         "",
         false},
    });
    // Inside a conditional expression the value records are written at once.
    TearDown();
    // The new environment has no symbols yet, so they are declared again, and t_questflag is set
    // before the generator runs.
    SetUp();
    declare(testing::kRmwSymbols);
    // With a nonzero flag, Pending does not switch the pending mode on unless it is told to do so
    // always.
    t_questflag = 1;
    ENode n = node(kShortDirect, kTyChar, named("s"));
    auto got = run([&] {
        cg_incdec(kOpPostInc, &n);
        // Called after the generator to show that the reload and the dec are already written and
        // stay, although nothing has used the value.
        oprinit();
    });
    EXPECT_EQ(got.records, (std::vector<std::string>{"inc/3(s, 0)", "mov/5(A, s, 0)", "dec/4(A)"}));
}

// The bnc after the low-word addw depends on its carry: 0000FFFFH plus 1 gives a zero low word,
// and the carry must reach the high word to make 00010000H. The peephole may replace small word
// steps by incw or decw, as PointerSteps shows, so this addw has to be marked.
TEST_F(Unary, LongIncrementHasNoShortForm) {
    declare(testing::kRmwSymbols);
    t_questflag = 0;
    ENode n = node(kStatic, kTyLong, named("g"));
    run([&] { cg_incdec(kOpPreInc, &n); });
    // The two lists run in parallel: f[i] holds the flags of the record r[i].
    const auto f = flags();
    const auto r = records();
    // Without this the test would also pass if the addw were missing, since the flag check sits
    // inside the match.
    bool found = false;
    for (std::size_t i = 0; i < r.size(); ++i)
        if (r[i] == "addw/1(AX, 1)") {
            found = true;
            EXPECT_NE(f[i] & 0x0800u, 0u);
        }
    EXPECT_TRUE(found);
}

// A pointer moves by the size of what it points to, and a postfix step is undone by the same
// amount: with w = 1000H and size 3, 1003H is stored and subw 3 gives 1000H back. The cases cover
// the different forms of the step. Small steps become repeated incw or decw, larger ones an addw
// or subw in AX. A pointer in DE is stepped in place for size 4, but size 300 goes through AX and
// back.
TEST_F(Unary, PointerSteps) {
    struct Case {
        // Also selects the pointed-to type below: 2 is an int, 4 a long, and other sizes a char
        // array of that length.
        std::uint32_t elem_size;
        // True puts the pointer in the register variable DE, false in the static w.
        bool regvar;
        std::uint32_t op;
        std::vector<std::string> want;
    } cases[] = {
        {1, false, kOpPreInc, {"movw/11(AX, w, 0)", "incw/1(AX)", "movw/12(AX, w, 0)"}},
        // subw ax,#2 is two decw ax after the local peephole.
        {2,
         false,
         kOpPreDec,
         {"movw/11(AX, w, 0)", "decw/1(AX)", "decw/1(AX)", "movw/12(AX, w, 0)"}},
        {3,
         false,
         kOpPostInc,
         {"movw/11(AX, w, 0)", "addw/1(AX, 3)", "movw/12(AX, w, 0)", "subw/1(AX, 3)"}},
        {300, false, kOpPreInc, {"movw/11(AX, w, 0)", "addw/1(AX, 300)", "movw/12(AX, w, 0)"}},
        {4, true, kOpPreInc, {"incw/1(DE)", "incw/1(DE)", "incw/1(DE)", "incw/1(DE)"}},
        {4,
         true,
         kOpPostDec,
         {"decw/1(DE)", "decw/1(DE)", "decw/1(DE)", "decw/1(DE)", "movw/29(AX, DE)",
          "addw/1(AX, 4)"}},
        {300, true, kOpPreDec, {"movw/29(AX, DE)", "subw/1(AX, 300)", "movw/30(DE, AX)"}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // Has the value records written at once, so the correcting subw or addw of a postfix case
        // shows up although nothing uses the value.
        t_questflag = 1;
        declare(testing::kRmwSymbols);
        const std::uint32_t elem =
            c.elem_size == 2 ? typ(kTyInt) : typ(kTyArray, c.elem_size, typ(kTyChar));
        const std::uint32_t ptr = typ(kTyPointer, c.elem_size == 4 ? typ(kTyLong) : elem);
        // DE has to be marked as a register variable before the generator runs, as the "DE=regvar"
        // column would do in a row.
        if (c.regvar) tracker("DE=regvar");
        // The node is built as an int and gets its pointer type in the next statement.
        ENode n = c.regvar ? node(kRegVarOp, kTyInt, DE) : node(kStatic, kTyInt, named("w"));
        n_type(&n) = ptr;
        auto got = run([&] { cg_incdec(c.op, &n); });
        EXPECT_EQ(got.records, c.want) << c.elem_size << " " << c.op;
        // A valid pointer step must not print a message either.
        EXPECT_EQ(got.printed, "");
    }
}

// A function has no size and an array of no elements has size 0, so there is no distance to step
// by. The generator must report this, naming the operator as written in the source, and emit
// nothing.
TEST_F(Unary, PointerToFunctionOrEmptyObject) {
    for (bool func : {true, false}) {
        TearDown();
        SetUp();
        declare(testing::kRmwSymbols);
        ENode n = node(kStatic, kTyInt, named("w"));
        n_type(&n) = typ(kTyPointer, func ? typ(kTyFunc) : typ(kTyArray, 0, typ(kTyChar)));
        auto got = run([&] { cg_incdec(kOpPostDec, &n); });
        EXPECT_TRUE(got.records.empty());
        EXPECT_NE(got.printed.find("E0533 [--|"), std::string::npos) << got.printed;
    }
}

// In one bit, adding and subtracting 1 both flip it, so a bit or one-bit field is complemented,
// and the old value is the complement of the new one. Wider fields are shifted down, masked,
// stepped, shifted back and merged with their neighbours. For 4 bits at bit 2 the masks are 15, 60
// (15 << 2) and 195 (255 - 60): a byte of FFH holds 15, steps to 16, is masked to 0 and is stored
// as C3H. A postfix value is masked again after its correction, because an old 15 is stored as 0,
// and dec turns that into 255.
TEST_F(Unary, BitsAndFields) {
    // The last operand number is the field geometry, bit position in the low byte and width above
    // it, so 3 | 9 << 8 is nine bits from bit 3. That field spans two bytes with the mask 0FF8H,
    // hence 15 and 248 for the new value and 240 and 7 for the bits to keep. The 248 also clears
    // the three low bits into which rolc has rotated old carries.
    run_rows({
        {"++ of a bit complements it",
         0,
         "",
         {kBitVar, kTyBit, "s"},
         {},
         incdec(kOpPreInc),
         {"set1/4()", "xor1/0(s, 00H)", "mov1/9(s, 00H)", "rolc/4(A, 1)"},
         "state=1000 reg=A ofs=0 kind=bit"},
        {"postfix -- of a bit: the complement of the new bit",
         0,
         "",
         {kBitVar, kTyBit, "s"},
         {},
         incdec(kOpPostDec),
         {"set1/4()", "xor1/0(s, 00H)", "mov1/9(s, 00H)", "mov1/0(s, 00H)", "not1/4()",
          "rolc/4(A, 1)"},
         "state=1000 reg=A ofs=0 kind=bit"},
        {"++ of a one-bit field of a short-direct byte: xor with its bit",
         0,
         "",
         {kShortDirect, kTyField, "s", 0, 0, 3 | 1 << 8},
         {},
         incdec(kOpPreInc),
         {"xor/3(s, 0, 8)"},
         "state=1005 bit=3 ofs=0 kind=bit"},
        {"postfix ++ of a one-bit field: the new bit complemented for the value",
         0,
         "",
         {kShortDirect, kTyField, "s", 0, 0, 3 | 1 << 8},
         {},
         incdec(kOpPostInc),
         {"xor/3(s, 0, 8)", "mov1/0(s, 03H)", "not1/4()", "rolc/4(A, 1)"},
         "state=1000 reg=A ofs=0 kind=bit"},
        {"++ of a 4-bit field at bit 2 of a static byte",
         0,
         "",
         {kStatic, kTyField, "c", 0, 0, 2 | 4 << 8},
         {},
         incdec(kOpPreInc),
         {"mov/16(A, c, 0)", "ror/4(A, 1)", "ror/4(A, 1)", "and/2(A, 15)", "inc/4(A)",
          "rol/4(A, 1)", "rol/4(A, 1)", "and/2(A, 60)", "movw/16(DE, c, 0)", "mov/18(X, A)",
          "mov/8([de], 0)", "and/2(A, 195)", "or/0(A, X)", "mov/9([de], 0)",
          // The value, read back (dropped when unused).
          "mov/8([de], 0)", "ror/4(A, 1)", "ror/4(A, 1)", "and/2(A, 15)"},
         ""},
        {"postfix ++ of a 4-bit field: the reloaded value stepped back and masked",
         0,
         "DE=busy HL=busy",
         {kShortDirect, kTyField, "s", 0, 0, 0 | 4 << 8},
         {},
         incdec(kOpPostInc),
         {"mov/5(A, s, 0)", "and/2(A, 15)", "inc/4(A)", "and/2(A, 15)", "mov/18(X, A)",
          "mov/5(A, s, 0)", "and/2(A, 240)", "or/0(A, X)", "mov/12(A, s, 0)", "mov/5(A, s, 0)",
          "and/2(A, 15)", "dec/4(A)", "and/2(A, 15)"},
         "state=1000 reg=A ofs=0 kind=uchar"},
        {"++ of a 9-bit field at bit 3 through DE: read downwards, written upwards, DE back",
         0,
         "",
         {kIndirect, kTyUfield, nullptr, DE, 0, 3 | 9 << 8},
         {},
         incdec(kOpPreInc),
         {"mov/8([de], 0)", "xch/0(A, X)",   "incw/1(DE)",       "mov/8([de], 0)",
          "mov/2(C, 3)",    "clr1/4()",      "rorc/4(A, 1)",     "xch/0(A, X)",
          "rorc/4(A, 1)",   "xch/0(A, X)",   "dbnz/4(C, 1, -5)", "and/2(A, 1)",
          "incw/1(AX)",     "mov/2(C, 3)",   "xch/0(A, X)",      "rolc/4(A, 1)",
          "xch/0(A, X)",    "rolc/4(A, 1)",  "dbnz/4(C, 1, -4)", "and/2(A, 15)",
          "xch/0(A, X)",    "and/2(A, 248)", "xch/0(A, X)",      "movw/30(BC, AX)",
          "mov/8([de], 0)", "xch/0(A, X)",   "decw/1(DE)",       "mov/8([de], 0)",
          "xch/0(A, X)",    "and/2(A, 240)", "or/0(A, B)",       "xch/0(A, X)",
          "and/2(A, 7)",    "or/0(A, C)",    "xch/0(A, X)",      "xch/0(A, X)",
          "mov/9([de], 0)", "xch/0(A, X)",   "incw/1(DE)",       "mov/9([de], 0)",
          "decw/1(DE)",
          // The value, read back from the unit.
          "mov/8([de], 0)", "xch/0(A, X)", "incw/1(DE)", "mov/8([de], 0)", "mov/2(C, 3)",
          "clr1/4()", "rorc/4(A, 1)", "xch/0(A, X)", "rorc/4(A, 1)", "xch/0(A, X)",
          "dbnz/4(C, 1, -5)", "and/2(A, 1)"},
         ""},
        {"-- of a 12-bit field at bit 0 of a static word: a word step",
         0,
         "",
         {kStatic, kTyUfield, "w", 0, 0, 0 | 12 << 8},
         {},
         incdec(kOpPreDec),
         {"movw/11(AX, w, 0)", "and/2(A, 15)", "decw/1(AX)", "and/2(A, 15)", "movw/30(BC, AX)",
          "movw/11(AX, w, 0)", "and/2(A, 240)", "or/0(A, B)", "xch/0(A, X)", "and/2(A, 0)",
          "or/0(A, C)", "xch/0(A, X)", "movw/12(AX, w, 0)", "movw/11(AX, w, 0)",
          "and/2(A, 15)"},
         ""},
    });
}

// Negation is either 0 - x, low byte first so that subc takes the borrow, or the complement plus
// 1: 0005H becomes FFFAH and then FFFBH, which is -5. The incw needs the bytes in order, so - of
// an int exchanges them back, while ~ can stop with the low byte in A and report state 1002. For
// an unsigned char the high byte is 0, so its complement is loaded as the constant 255. Negating a
// single bit gives the same bit, hence no records. Constants fold in their own type, so -1 is
// 65535 when unsigned.
TEST_F(Unary, NegationAndComplement) {
    run_rows({
        {"- of an automatic int: subtracted from 0 in place",
         0,
         "",
         {kFrame, kTyInt, "x"},
         {},
         neg,
         {"movw/1(AX, 0)", "sub/10(A, x, 0)", "xch/0(A, X)", "subc/10(A, x, 1)"},
         "state=1000 reg=AX ofs=0 kind=int"},
        {"- of a static int: both bytes complemented, then incw",
         0,
         "",
         {kStatic, kTyInt, "w"},
         {},
         neg,
         {"movw/11(AX, w, 0)", "xch/0(A, X)", "xor/2(A, 255)", "xch/0(A, X)", "xor/2(A, 255)",
          "incw/1(AX)"},
         "state=1000 reg=AX ofs=0 kind=int"},
        {"- of a constant folds",
         0,
         "",
         {kOpIcon, kTyInt, nullptr, 5},
         {},
         neg,
         {},
         "state=259 value=-5 ofs=0 kind=int"},
        {"- of an unsigned constant stays in the word: -1u is 0FFFFH",
         0,
         "",
         {kOpIcon, kTyUint, nullptr, 1},
         {},
         neg,
         {},
         "state=259 value=65535 ofs=0 kind=uint"},
        {"- of a bit with -QC generates nothing",
         QC,
         "",
         {kBitVar, kTyBit, "s"},
         {},
         neg,
         {},
         "state=1008 ofs=0 kind=bit"},
        {"- of a char in A with -QC: complement and inc",
         QC,
         "",
         {kInReg, kTyChar, nullptr, A},
         {},
         neg,
         {"xor/2(A, 255)", "inc/4(A)"},
         "state=1000 reg=A ofs=0 kind=char"},
        {"~ of an unsigned char without -QC: an int with high byte FFH",
         0,
         "",
         {kStatic, kTyUchar, "c"},
         {},
         compl_,
         {"mov/16(A, c, 0)", "xor/2(A, 255)", "mov/2(X, 255)"},
         "state=1002 reg=AX ofs=0 kind=int"},
        {"~ of a char with -QC stays a byte",
         QC,
         "",
         {kStatic, kTyChar, "c"},
         {},
         compl_,
         {"mov/16(A, c, 0)", "xor/2(A, 255)"},
         "state=1000 reg=A ofs=0 kind=char"},
        {"~ of an unsigned constant stays in the word: ~0u is 0FFFFH",
         0,
         "",
         {kOpIcon, kTyUint, nullptr, 0},
         {},
         compl_,
         {},
         "state=259 value=65535 ofs=0 kind=uint"},
        {"~ of an int constant: ~0 is -1",
         0,
         "",
         {kOpIcon, kTyInt, nullptr, 0},
         {},
         compl_,
         {},
         "state=259 value=-1 ofs=0 kind=int"},
        {"~ of an int leaves it byte-exchanged",
         0,
         "",
         {kStatic, kTyInt, "w"},
         {},
         compl_,
         {"movw/11(AX, w, 0)", "xor/2(A, 255)", "xch/0(A, X)", "xor/2(A, 255)"},
         "state=1002 reg=AX ofs=0 kind=int"},
        {"~ of a bit with -QC: not1 CY, the value rotated into A",
         QC,
         "",
         {kBitVar, kTyBit, "s"},
         {},
         compl_,
         {"mov1/0(s, 00H)", "not1/4()", "rolc/4(A, 1)"},
         "state=1000 reg=A ofs=0 kind=bit"},
    });
}

// Each refusal must leave the record list empty and give its message. A computed value in a
// register has no place to store the result, unlike the register variables that Increments
// accepts. Type errors name the generator and the type number.
TEST_F(Unary, RefusedOperandsAndTypes) {
    // The last row spells out true for value used just to reach the final column, which says that
    // the generator stops the pass.
    run_rows({
        {"++ of a value in a register: 306",
         0,
         "",
         {kInReg, kTyChar, nullptr, A},
         {},
         incdec(kOpPreInc),
         {},
         "",
         "E0306"},
        {"~ of a float: its type error",
         0,
         "",
         {kStatic, kTyFloat, "f"},
         {},
         compl_,
         {},
         "",
         "cg_compl ptype=9"},
        {"- of a structure: its type error",
         0,
         "",
         {kStatic, kTyStruct, "g"},
         {},
         neg,
         {},
         "",
         "cg_min ptype=16"},
        {"++ of a structure: its type error",
         0,
         "",
         {kStatic, kTyStruct, "g"},
         {},
         incdec(kOpPostInc),
         {},
         "",
         "cg_incdec opr=404 ptype=16"},
        {"an operator that is no increment stops the pass",
         0,
         "",
         {kStatic, kTyChar, "c"},
         {},
         incdec(kOpAdd),
         {},
         "",
         "Illegal operand.",
         true,
         true},
    });
}

// The second argument of cg_itruth and cg_btruth inverts the test: 0 yields 1 for a nonzero
// operand, 1 yields 1 for a zero one. The result register is cleared between the test and the
// branch, which relies on the load leaving the flags alone, and the branch then skips the inc. For
// w = 0100H, or-ing the bytes gives 1, so bnz is taken and w == 0 yields 0. The long constant
// 10000H has a zero low word, so its ! folds to 0 only if the upper word is looked at too.
TEST_F(Unary, TruthValues) {
    run_rows({
        {"int through HL != 0: the two bytes or-ed, then 0 or 1",
         0,
         "",
         {kIndirect, kTyInt, nullptr, HL, 4},
         {},
         [](ENode& d, ENode&) { cg_itruth(&d, 0); },
         {"mov/8([hl+n], 4)", "or/8([hl+n], 5)", "movw/1(AX, 0)", "bz/5(L0001)", "inc/4(X)",
          "label/5(L0001, 0, 0)"},
         "state=1000 reg=AX ofs=0 kind=int"},
        {"static int == 0",
         0,
         "",
         {kStatic, kTyInt, "w"},
         {},
         [](ENode& d, ENode&) { cg_itruth(&d, 1); },
         {"movw/11(AX, w, 0)", "or/0(A, X)", "movw/1(AX, 0)", "bnz/5(L0001)", "inc/4(X)",
          "label/5(L0001, 0, 0)"},
         "state=1000 reg=AX ofs=0 kind=int"},
        {"!constant folds",
         0,
         "",
         {kOpIcon, kTyInt, nullptr, 0},
         {},
         [](ENode& d, ENode&) { cg_itruth(&d, 1); },
         {},
         "state=259 value=1 ofs=0 kind=int"},
        {"a short-direct bit as a byte: bt over the inc",
         0,
         "",
         {kBitVar, kTyBit, "s"},
         {},
         [](ENode& d, ENode&) { cg_btruth(&d, 1); },
         {"mov/2(A, 0)", "bt/0(s, 00H, L0001)", "inc/4(A)", "label/5(L0001, 0, 0)"},
         "state=1000 reg=A ofs=0 kind=char"},
        {"a bit in CY as a byte: bnc over the inc",
         0,
         "",
         {kInCarry, kTyBit},
         {},
         [](ENode& d, ENode&) { cg_btruth(&d, 0); },
         {"mov/2(A, 0)", "bnc/5(L0001)", "inc/4(A)", "label/5(L0001, 0, 0)"},
         "state=1000 reg=A ofs=0 kind=char"},
        {"!long constant folds",
         0,
         "",
         {kOpIcon, kTyLong, nullptr, 0x10000},
         {},
         [](ENode& d, ENode&) { cg_lnot(&d); },
         {},
         "state=259 value=0 ofs=0 kind=int"},
    });
}

} // namespace
} // namespace q3v::cg
