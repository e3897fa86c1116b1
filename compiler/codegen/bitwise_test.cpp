/*
 * Runs cg_andor on pairs of operand nodes and compares the records it emits, and the state it
 * leaves in the left node, with expected text. Most cases are table rows: a name, the registers
 * occupied on entry, the operator, the two operands, the expected records, the expected left node
 * and, where one is due, the message of an internal check. In the node text, state 259 is a
 * constant, 1000 a value in a register, 1002 an AX whose bytes are swapped, and 2001 a static left
 * where it was. Cases that need two operations in a row, a freed result or an abort drive the
 * emitter by hand instead.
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

constexpr std::uint32_t kAnd = 307, kXor = 323, kOr = 324;

// The local peephole of the record writer drops and a,#0FFH and or a,#0 from the sequences.
class Bitwise : public testing::ArithTest {};

// Takes its first list by value, so a shared prefix such as `whole` stays unchanged and can start
// several rows.
Lines cat_lines(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One expected node per row is enough: cg_andor leaves the result in the left node even when the
// right operand drove the operation and was moved across afterwards.
auto andor = [](std::uint32_t op, ENode* l, ENode* r) { cg_andor(op, l, r); };

// The bit number goes in the node's own bit field, apart from the byte offset. apply_bit packs the
// two as offset * 256 + bit, so bit 5 at offset 0 appears in a record as 05H.
Opd bitvar(const char* sym, std::uint32_t bit) {
    Opd o = var(kBitVar, kTyBit, sym);
    o.bit = bit;
    return o;
}
// For an argument byte the register code takes the place of the offset in the packed operand: code
// 86H with bit 6 gives the 08606H expected below.
Opd area_bit() {
    Opd o = {kRtArea, kTyBit, nullptr, RTARG0 + 4, 0};
    o.bit = 6;
    return o;
}
// A register variable is read like a value in a register, but release() does not free its
// register. A row that uses one therefore also marks the pair as regvar on entry.
Opd regvar(std::uint32_t kind, std::uint32_t r) {
    return {kRegVarOp, kind, nullptr, r, 0};
}

// Constants count only in their low eight bits when an identity is chosen: 100H masks to 0, so and
// gives 0, and 1FFH masks to 0FFH, so or gives all ones, held as -1 in a signed char. The folded
// row is 0FH ^ 3CH = 33H, which is 51. The identity rows expect no records, and an operand that is
// kept stays in its own register, C or E, without passing through A.
TEST_F(Bitwise, CharIdentitiesAndRegisters) {
    run_rows(
        {
            {"& 0 gives 0",
             {},
             "",
             kAnd,
             reg(kTyChar, A),
             con(kTyChar, 0),
             {},
             "state=259 value=0 ofs=0 kind=char"},
            {"0 & x gives 0",
             {},
             "",
             kAnd,
             con(kTyUchar, 0x100),
             reg(kTyUchar, C),
             {},
             "state=259 value=0 ofs=0 kind=uchar"},
            {"& 0FFH keeps the left",
             {},
             "",
             kAnd,
             reg(kTyChar, C),
             con(kTyChar, 0xFF),
             {},
             "state=1000 reg=C ofs=0 kind=char"},
            {"| with low byte 0FFH gives the char's all ones",
             {},
             "",
             kOr,
             reg(kTyChar, C),
             con(kTyChar, 0x1FF),
             {},
             "state=259 value=-1 ofs=0 kind=char"},
            {"0 ^ x gives x",
             {},
             "",
             kXor,
             con(kTyUchar, 0),
             reg(kTyUchar, E),
             {},
             "state=1000 reg=E ofs=0 kind=uchar"},
            {"0 | x gives x",
             {},
             "",
             kOr,
             con(kTyUchar, 0),
             reg(kTyUchar, E),
             {},
             "state=1000 reg=E ofs=0 kind=uchar"},
            {"constants fold",
             {},
             "",
             kXor,
             con(kTyUchar, 0x0F),
             con(kTyUchar, 0x3C),
             {},
             "state=259 value=51 ofs=0 kind=uchar"},
            {"left in A",
             {},
             "",
             kAnd,
             reg(kTyChar, A),
             reg(kTyChar, C),
             {"and/0(A, C)"},
             "state=1000 reg=A ofs=0 kind=char"},
            {"right in A takes the left",
             {},
             "",
             kOr,
             reg(kTyChar, C),
             reg(kTyChar, A),
             {"or/0(A, C)"},
             "state=1000 reg=A ofs=0 kind=char"},
            {"neither in A: the left is loaded",
             {},
             "",
             kXor,
             reg(kTyChar, C),
             reg(kTyChar, E),
             {"mov/0(A, C)", "xor/0(A, E)"},
             "state=1000 reg=A ofs=0 kind=char"},
        },
        andor);
}

// A is the high half of AX, so a normal AX is combined high byte first: 1234H gives 18 (12H), an
// exchange, then 52 (34H). The low byte is then in A, which is state 1002. An operand that arrives
// swapped starts with its low byte and ends normal, state 1000. Two automatics, or an automatic
// and a constant, are also built low byte first and end normal: 0180H gives 128, then 1.
TEST_F(Bitwise, IntBytesThroughAAndX) {
    // The second word of the argument area. Its bytes are RTARG0 + 2 * 1 + 0 or 1, so the high
    // byte is _@RTARG3 and is used first, and _@RTARG2 follows after the exchange.
    const Opd rt = {kRtArea, kTyInt, nullptr, RTW1, 0};
    // Where an expected sequence seems to lack a step, the peephole has removed it: for u & 0FF00H
    // the and with 0FFH on the high byte is gone, and only the exchange and the and with 0 remain.
    // Rows with the constant or the other pair on the left check that the operands may trade
    // places without changing the result's form.
    run_rows(
        {
            {"AX & constant: high byte first, result byte-swapped",
             {},
             "",
             kAnd,
             reg(kTyInt, AX),
             con(kTyInt, 0x1234),
             {"and/2(A, 18)", "xch/0(A, X)", "and/2(A, 52)"},
             "state=1002 reg=AX ofs=0 kind=int"},
            {"byte-swapped AX | static: low byte first, result normal",
             {},
             "",
             kOr,
             {kRegSwapped, kTyInt, nullptr, AX, 0},
             var(kStatic, kTyInt, "j"),
             {"or/16(A, j, 0)", "xch/0(A, X)", "or/16(A, j, 1)"},
             "state=1000 reg=AX ofs=0 kind=int"},
            {"static ^ static: the left is loaded",
             {},
             "",
             kXor,
             var(kStatic, kTyInt, "i"),
             var(kStatic, kTyInt, "j"),
             {"movw/11(AX, i, 0)", "xor/16(A, j, 1)", "xch/0(A, X)", "xor/16(A, j, 0)"},
             "state=1002 reg=AX ofs=0 kind=int"},
            {"left in BC, right in AX: the left's bytes go to AX",
             {},
             "",
             kAnd,
             reg(kTyInt, BC),
             reg(kTyInt, AX),
             {"and/0(A, B)", "xch/0(A, X)", "and/0(A, C)"},
             "state=1002 reg=AX ofs=0 kind=int"},
            {"AX & BC",
             {},
             "",
             kAnd,
             reg(kTyInt, AX),
             reg(kTyInt, BC),
             {"and/0(A, B)", "xch/0(A, X)", "and/0(A, C)"},
             "state=1002 reg=AX ofs=0 kind=int"},
            {"register variable is copied into AX",
             {},
             "BC=regvar",
             kOr,
             regvar(kTyUint, BC),
             var(kShortDirect, kTyUint, "u"),
             {"movw/29(AX, BC)", "or/5(A, u, 1)", "xch/0(A, X)", "or/5(A, u, 0)"},
             "state=1002 reg=AX ofs=0 kind=uint"},
            {"constant & register: the register drives",
             {},
             "",
             kAnd,
             con(kTyInt, 0x0F0F),
             reg(kTyInt, AX),
             {"and/2(A, 15)", "xch/0(A, X)", "and/2(A, 15)"},
             "state=1002 reg=AX ofs=0 kind=int"},
            {"argument-area word: its two bytes",
             {},
             "",
             kXor,
             reg(kTyInt, AX),
             rt,
             {"xor/5(A, 0, _@RTARG3)", "xch/0(A, X)", "xor/5(A, 0, _@RTARG2)"},
             "state=1002 reg=AX ofs=0 kind=int"},
            {"short-direct left is loaded",
             {},
             "",
             kAnd,
             var(kShortDirect, kTyUint, "u"),
             con(kTyUint, 0xFF00),
             {"movw/4(AX, u, 0)", "xch/0(A, X)", "and/2(A, 0)"},
             "state=1002 reg=AX ofs=0 kind=uint"},
            {"automatic with constant",
             {},
             "",
             kOr,
             var(kFrame, kTyInt, "i"),
             con(kTyInt, 0x0180),
             {"mov/10(A, i, 0)", "or/2(A, 128)", "xch/0(A, X)", "mov/10(A, i, 1)", "or/2(A, 1)"},
             "state=1000 reg=AX ofs=0 kind=int"},
            {"automatic with automatic",
             {},
             "",
             kAnd,
             var(kFrame, kTyInt, "i", 2),
             var(kFrame, kTyInt, "j", 4),
             {"mov/10(A, i, 2)", "and/10(A, j, 4)", "xch/0(A, X)", "mov/10(A, i, 3)",
              "and/10(A, j, 5)"},
             "state=1000 reg=AX ofs=0 kind=int"},
            {"enumeration",
             {},
             "",
             kAnd,
             reg(kTyEnum, AX),
             con(kTyInt, 1),
             {"and/2(A, 0)", "xch/0(A, X)", "and/2(A, 1)"},
             "state=1002 reg=AX ofs=0 kind=enum"},
        },
        andor);
}

// An int with an unsigned char works on the low byte in A. And must also clear the high byte,
// hence the 0 put in X, while or leaves the high byte as it was; both end byte-swapped. The long
// constant 12345678H has neither word equal to 0FFFFH, so it goes to the library: its low word
// 5678H (22136) is stored in the argument area and its high word 1234H (4660) is passed in AX. The
// routine's name follows the signedness of the operands.
TEST_F(Bitwise, OperandsInMemoryAndMixedWidths) {
    // With offset 2 the bytes lie at [hl+2] and [hl+3]. If the other operand is in AX, the high
    // one, at 3, is applied first.
    const Opd hl_i = {kIndirect, kTyInt, nullptr, HL, 2};
    // DE is stepped with incw between the two bytes, whereas HL reaches both by displacement. The
    // pair is therefore combined in place, low byte first, only with HL on the left and DE on the
    // right; for other pairs of pointers iandor loads the right operand first.
    const Opd de_i = {kIndirect, kTyInt, nullptr, DE, 0};
    run_rows(
        {
            {"char in memory: the left into A",
             {},
             "",
             kAnd,
             var(kStatic, kTyChar, "c"),
             con(kTyChar, 0x0F),
             {"mov/16(A, c, 0)", "and/2(A, 15)"},
             "state=1000 reg=A ofs=0 kind=char"},
            {"char: a register applied to memory",
             {},
             "",
             kOr,
             var(kStatic, kTyUchar, "uc"),
             reg(kTyUchar, A),
             {"or/16(A, uc, 0)"},
             "state=1000 reg=A ofs=0 kind=uchar"},
            {"int & unsigned char: the int's low byte only",
             {},
             "",
             kAnd,
             var(kStatic, kTyInt, "i"),
             var(kStatic, kTyUchar, "uc"),
             {"mov/16(A, uc, 0)", "and/16(A, i, 0)", "mov/2(X, 0)"},
             "state=1002 reg=AX ofs=0 kind=int"},
            {"unsigned char | int: the result in the left node",
             {},
             "",
             kOr,
             var(kStatic, kTyUchar, "uc"),
             reg(kTyInt, AX),
             {"xch/0(A, X)", "or/16(A, uc, 0)"},
             "state=1002 reg=AX ofs=0 kind=int"},
            {"int through HL with int through DE",
             {},
             "HL=busy DE=busy",
             kXor,
             hl_i,
             de_i,
             {"mov/8([de], 0)", "xor/8([hl+n], 2)", "xch/0(A, X)", "incw/1(DE)", "mov/8([de], 0)",
              "xor/8([hl+n], 3)"},
             "state=1000 reg=AX ofs=0 kind=int"},
            {"int through HL with a static",
             {},
             "HL=busy",
             kAnd,
             hl_i,
             var(kStatic, kTyInt, "j"),
             {"movw/11(AX, j, 0)", "and/8([hl+n], 3)", "xch/0(A, X)", "and/8([hl+n], 2)"},
             "state=1002 reg=AX ofs=0 kind=int"},
            {"long with another constant: the library",
             {},
             "",
             kAnd,
             var(kStatic, kTyLong, "l"),
             con(kTyLong, 0x12345678),
             {"movw/11(AX, l, 0)", "movw/9(AX, 0, _@RTARGW0)", "movw/11(AX, l, 2)",
              "movw/9(AX, 0, _@RTARGW2)", "movw/2(0, _@RTARGW4, 22136)", "movw/1(AX, 4660)",
              "rtcall/0(lsband)"},
             "state=1013 reg=_@RTARGL0 ofs=0 kind=long"},
            {"unsigned long ^ unsigned long",
             {},
             "",
             kXor,
             var(kStatic, kTyUlong, "l"),
             var(kStatic, kTyUlong, "m"),
             {"movw/11(AX, l, 0)", "movw/9(AX, 0, _@RTARGW0)", "movw/11(AX, l, 2)",
              "movw/9(AX, 0, _@RTARGW2)", "movw/11(AX, m, 0)", "movw/9(AX, 0, _@RTARGW4)",
              "movw/11(AX, m, 2)", "rtcall/0(lubxor)"},
             "state=1013 reg=_@RTARGL0 ofs=0 kind=ulong"},
        },
        andor);
}

// No row here may emit a record: an operand that survives stays in memory or in BC, unloaded.
// Constants are compared within 16 bits, so 0FFFFFFFFH acts as 0FFFFH, but the result is fitted to
// the left's kind: 65535 for an unsigned, -1 for an int. Folding does the same, so 0 ^ 0FFFFFFFFH
// gives 65535 as an unsigned; 1200H | 34H is 1234H, or 4660.
TEST_F(Bitwise, IntIdentities) {
    run_rows(
        {
            {"& 0",
             {},
             "",
             kAnd,
             var(kStatic, kTyInt, "i"),
             con(kTyInt, 0),
             {},
             "state=259 value=0 ofs=0 kind=int"},
            {"& 0FFFFH",
             {},
             "",
             kAnd,
             var(kStatic, kTyInt, "i"),
             con(kTyInt, 0xFFFF),
             {},
             "state=2001 ofs=0 kind=int"},
            {"& -1",
             {},
             "",
             kAnd,
             reg(kTyInt, BC),
             con(kTyInt, 0xFFFFFFFF),
             {},
             "state=1000 reg=BC ofs=0 kind=int"},
            {"| 0FFFFH",
             {},
             "",
             kOr,
             var(kStatic, kTyUint, "u"),
             con(kTyUint, 0xFFFF),
             {},
             "state=259 value=65535 ofs=0 kind=uint"},
            {"| -1 of an unsigned gives 0FFFFH, not a long's all ones",
             {},
             "",
             kOr,
             var(kStatic, kTyUint, "u"),
             con(kTyUint, 0xFFFFFFFF),
             {},
             "state=259 value=65535 ofs=0 kind=uint"},
            {"| -1 of an int gives -1",
             {},
             "",
             kOr,
             var(kStatic, kTyInt, "i"),
             con(kTyInt, 0xFFFFFFFF),
             {},
             "state=259 value=-1 ofs=0 kind=int"},
            {"^ 0",
             {},
             "",
             kXor,
             var(kStatic, kTyUint, "u"),
             con(kTyUint, 0),
             {},
             "state=2001 ofs=0 kind=uint"},
            {"constants",
             {},
             "",
             kOr,
             con(kTyInt, 0x1200),
             con(kTyInt, 0x34),
             {},
             "state=259 value=4660 ofs=0 kind=int"},
            {"unsigned constants fold within the word",
             {},
             "",
             kXor,
             con(kTyUint, 0),
             con(kTyUint, 0xFFFFFFFF),
             {},
             "state=259 value=65535 ofs=0 kind=uint"},
        },
        andor);
}

// The and ends with the low byte in A, and the or begins with the low byte of its operand, so each
// operation has its one inner exchange and none stands between them.
TEST_F(Bitwise, ChainedIntOperationsNeedNoExchange) {
    declare(kSymbols);
    ENode i = make(var(kStatic, kTyInt, "i")), j = make(var(kStatic, kTyInt, "j"));
    ENode k = make(var(kStatic, kTyInt, "c"));
    // Both calls share one run, and &i is the left of each: the swapped state the first leaves in
    // i is what makes the second start with offset 0.
    auto got = run([&] {
        cg_andor(kAnd, &i, &j);
        cg_andor(kOr, &i, &k);
    });
    EXPECT_EQ(got.records,
              (Lines{"movw/11(AX, i, 0)", "and/16(A, j, 1)", "xch/0(A, X)", "and/16(A, j, 0)",
                     "or/16(A, c, 0)", "xch/0(A, X)", "or/16(A, c, 1)"}));
    // The second operation swaps the bytes back, so a chain of two ends in normal order; after one
    // operation the state would be 1002.
    EXPECT_EQ(node_text(i), "state=1000 reg=AX ofs=0 kind=int");
}

// Which word changes depends on the operator: and leaves a word of 0FFFFH alone, or and xor a word
// of 0. In AXBC the low word is in AX and the high word in BC. For a long in memory whose high
// word changes, that word is combined in AX before it moves to BC, and the low word is loaded
// last. A change to the low word ends in normal byte order, unlike an int's: 1234H gives 52 after
// the first exchange and 18 after the second.
TEST_F(Bitwise, LongChangesOnlyTheWordAConstantTouches) {
    const char* axbc = "state=1000 reg=AXBC ofs=0 kind=long";
    // The high word has to go first, because it reaches BC through AX and would overwrite a low
    // word already loaded there.
    const Lines whole = {"movw/11(AX, l, 2)", "movw/30(BC, AX)", "movw/11(AX, l, 0)"};
    // Exchanges that stand side by side surround a step the peephole dropped. For 10000H the byte
    // for B is 0, so its or vanishes between two exchanges with B; for 0FFFF00FFH the low byte is
    // 0FFH, so the first and vanishes. The last fold is 0F0F0F0FH, or 252645135.
    run_rows(
        {
            {"& 0FFFFH: the high word alone, then the low word",
             {},
             "",
             kAnd,
             var(kStatic, kTyLong, "l"),
             con(kTyLong, 0xFFFF),
             {"movw/11(AX, l, 2)", "xch/0(A, X)", "and/2(A, 0)", "xch/0(A, X)", "and/2(A, 0)",
              "movw/30(BC, AX)", "movw/11(AX, l, 0)"},
             axbc},
            {"& 0FFFF0000H: loaded whole, the low word and-ed",
             {},
             "",
             kAnd,
             var(kStatic, kTyLong, "l"),
             con(kTyLong, 0xFFFF0000),
             cat_lines(whole, {"xch/0(A, X)", "and/2(A, 0)", "xch/0(A, X)", "and/2(A, 0)"}),
             axbc},
            {"| 10000H in BC:DE: the high word in C and B",
             {},
             "",
             kOr,
             reg(kTyLong, BCDE),
             con(kTyLong, 0x10000),
             {"xchw/29(AX, DE)", "xchw/29(AX, BC)", "xch/0(A, C)", "or/2(A, 1)", "xch/0(A, C)",
              "xch/0(A, B)", "xch/0(A, B)"},
             axbc},
            {"^ 1234H: the low word",
             {},
             "",
             kXor,
             var(kStatic, kTyLong, "l"),
             con(kTyLong, 0x1234),
             cat_lines(whole, {"xch/0(A, X)", "xor/2(A, 52)", "xch/0(A, X)", "xor/2(A, 18)"}),
             axbc},
            {"constant on the left",
             {},
             "",
             kAnd,
             con(kTyLong, 0xFFFF00FF),
             var(kStatic, kTyLong, "l"),
             cat_lines(whole, {"xch/0(A, X)", "xch/0(A, X)", "and/2(A, 0)"}),
             axbc},
            {"& 0",
             {},
             "",
             kAnd,
             var(kStatic, kTyLong, "l"),
             con(kTyLong, 0),
             {},
             "state=259 value=0 ofs=0 kind=long"},
            {"& -1",
             {},
             "",
             kAnd,
             var(kStatic, kTyLong, "l"),
             con(kTyLong, 0xFFFFFFFF),
             {},
             "state=2001 ofs=0 kind=long"},
            {"| -1",
             {},
             "",
             kOr,
             var(kStatic, kTyLong, "l"),
             con(kTyLong, 0xFFFFFFFF),
             {},
             "state=259 value=-1 ofs=0 kind=long"},
            {"0 ^ x",
             {},
             "",
             kXor,
             con(kTyUlong, 0),
             var(kStatic, kTyUlong, "ul"),
             {},
             "state=2001 ofs=0 kind=ulong"},
            {"fold",
             {},
             "",
             kXor,
             con(kTyUlong, 0xF0F0F0F0),
             con(kTyUlong, 0xFFFFFFFF),
             {},
             "state=259 value=252645135 ofs=0 kind=ulong"},
        },
        andor);
}

// One operand is moved into CY and the other applied to it. A value in a register is loaded first
// when the other is a variable, since loading it needs A. With two such values the one already in
// A goes first, because bringing the other into A would destroy it. Bit 0 at offset 1 is written
// 0100H. An operand that is itself in CY is refused: a check is reported, nothing is emitted and
// the left node stays as it was.
TEST_F(Bitwise, BitsCombineInTheCarry) {
    // The node already names A while the value still waits in CY; the rolc that would move it is
    // held back, so these rows do not list it.
    const char* bit_a = "state=1000 reg=A ofs=0 kind=bit";
    run_rows(
        {
            {"two bit variables",
             {},
             "",
             kAnd,
             bitvar("uc", 3),
             bitvar("c", 5),
             {"mov1/0(uc, 03H)", "and1/0(c, 05H)"},
             "state=1000 reg=A ofs=0 kind=bit"},
            {"or of a byte bit",
             {},
             "",
             kOr,
             bitvar("uc", 0),
             var(kShortDirect, kTyBit, "c", 1),
             {"mov1/0(uc, 00H)", "or1/0(c, 0100H)"},
             bit_a},
            {"value in A is loaded, the variable applied",
             {},
             "",
             kXor,
             bitvar("uc", 7),
             reg(kTyBit, A),
             {"rorc/4(A, 1)", "xor1/0(uc, 07H)"},
             "state=1000 reg=A ofs=0 kind=bit"},
            {"two values: the left in A goes into CY",
             {},
             "",
             kXor,
             reg(kTyBit, A),
             reg(kTyBit, C),
             {"rorc/4(A, 1)", "mov/0(A, C)", "xor1/2(0, 0)"},
             bit_a},
            {"a bit of an argument byte",
             {},
             "",
             kOr,
             bitvar("uc", 1),
             area_bit(),
             {"mov1/0(uc, 01H)", "or1/0(0, 08606H)"},
             bit_a},
            {"& 1 keeps the other",
             {},
             "",
             kAnd,
             con(kTyBit, 1),
             bitvar("uc", 2),
             {},
             "state=1008 bit=2 ofs=0 kind=bit"},
            {"| 1 gives 1",
             {},
             "",
             kOr,
             bitvar("uc", 2),
             con(kTyBit, 3),
             {},
             "state=259 value=3 ofs=0 kind=bit"},
            {"fold",
             {},
             "",
             kXor,
             con(kTyBit, 1),
             con(kTyBit, 1),
             {},
             "state=259 value=0 ofs=0 kind=bit"},
            {"a bit already in CY",
             {},
             "",
             kAnd,
             {kInCarry, kTyBit},
             bitvar("uc", 2),
             {},
             "state=1007 ofs=0 kind=bit",
             "cg_bandor: unknown bit node"},
        },
        andor);
}

// An automatic is reached as [hl+n] and [hl+n+1], so 254 is the last offset whose second byte
// still fits a displacement of one byte. At 300 the word is loaded through an adjusted HL, which
// is saved and restored around the load. It then counts as a register operand and is combined high
// byte first, ending swapped, where a near automatic would end normal.
TEST_F(Bitwise, FarAutomaticIsLoadedFirst) {
    run_rows({{"automatic 300 bytes from HL & constant",
               {},
               "",
               kAnd,
               var(kFrame, kTyInt, "i", 300),
               con(kTyInt, 0x0F0F),
               {"push/1(HL)", "xchw/29(AX, HL)", "addw/22(AX, 300, i)", "xchw/29(AX, HL)",
                "mov/8([hl], 0)", "xch/0(A, X)", "mov/8([hl+n], 1)", "pop/1(HL)", "and/2(A, 15)",
                "xch/0(A, X)", "and/2(A, 15)"},
               "state=1002 reg=AX ofs=0 kind=int"}},
             andor);
}

// A check reports its text and generation goes on, so what follows it is part of the expectation.
// In the last row neither byte of the right can be applied, yet the exchange between them is still
// emitted and the left is still marked swapped. In the other two rows the routine returns before
// it emits anything or changes the left node.
TEST_F(Bitwise, ImpossibleOperandStatesAreInternalChecks) {
    // CY holds a single bit, so an int in this state has no bytes to apply and belongs to none of
    // the classes that can drive an int operation.
    const Opd cy = {kInCarry, kTyInt};
    run_rows(
        {
            {"no operand drives",
             {},
             "",
             kAnd,
             cy,
             cy,
             {},
             "state=1007 ofs=0 kind=int",
             "iandor: illegal node id"},
            {"a static with a right it cannot take",
             {},
             "",
             kOr,
             var(kStatic, kTyInt, "i"),
             cy,
             {},
             "state=2001 ofs=0 kind=int",
             "cg_iandor: illegal node id "},
            {"a register with a right without bytes",
             {},
             "",
             kXor,
             reg(kTyInt, AX),
             cy,
             {"xch/0(A, X)"},
             "state=1002 reg=AX ofs=0 kind=int",
             "reg_iandor: illegal node id"},
        },
        andor);
}

// The rolc that brings CY into A is decided by the next record: it is written before that record
// if the result is still in use, and dropped if the node has been freed.
TEST_F(Bitwise, BitResultIsHeldBackUntilUsed) {
    for (bool used : {true, false}) {
        SCOPED_TRACE(used);
        // Each pass needs a fresh fixture, or registers and records of the first would carry into
        // the second. The framework has already called SetUp and will call TearDown at the end, so
        // this order keeps the calls paired.
        TearDown();
        SetUp();
        declare(kSymbols);
        ENode l = make(bitvar("uc", 3)), r = make(bitvar("c", 5));
        auto got = run([&] {
            cg_andor(kAnd, &l, &r);
            // The node must be freed before the next record is emitted, as that record settles
            // whether the rolc is written.
            if (!used) freenode(&l);
            cemit2(142, 0); // the next record written
        });
        // The two lists differ only in the rolc, which has to come after the and1 that sets CY and
        // before the nop.
        const Lines want =
            used ? Lines{"mov1/0(uc, 03H)", "and1/0(c, 05H)", "rolc/4(A, 1)", "nop/0()"}
                 : Lines{"mov1/0(uc, 03H)", "and1/0(c, 05H)", "nop/0()"};
        EXPECT_EQ(got.records, want);
    }
}

// A kind without a bitwise form is reported with the operator and both kinds as numbers, and the
// left node is left alone.
TEST_F(Bitwise, WrongKindsAndOperators) {
    run_rows({{"float",
               {},
               "",
               kAnd,
               var(kStatic, kTyFloat, "l"),
               con(kTyFloat, 0),
               {},
               "state=2001 ofs=0 kind=float",
               "cg_andor opr=307 ltype=9 rtype=9"}},
             andor);
    // One kind for each of the four routines: bytes, ints, longs and bits. Each looks up its
    // operator before it touches an operand, so the plain A and C codes serve for the int and long
    // too. 309 is not in the operator table, so the lookup aborts instead of returning an entry.
    for (std::uint32_t kind : {kTyChar, kTyInt, kTyLong, kTyBit}) {
        SCOPED_TRACE(kind);
        ENode l = make(reg(kind, A)), r = make(reg(kind, C));
        bool aborted = false;
        const std::string out = printed([&] { cg_andor(309, &l, &r); }, &aborted);
        EXPECT_TRUE(aborted);
        EXPECT_NE(out.find("Illegal operand."), std::string::npos) << out;
    }
}

} // namespace
} // namespace q3v::cg
