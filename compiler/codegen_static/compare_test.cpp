// The static model's relations as tables: the word compare's operand order by kinds, the
// signed forms, zero tests and truth jumps by operand kind, bit relations folded by a
// constant, constant relations by type, && / || operand jumps, and every internal check.
#include "compiler/codegen_static/compare.h"
#include "compiler/codegen_static/operand_test_env.h"

#include "compiler/codegen/shared/opcodes.h"
#include "compiler/codegen/shared/statements.h"

namespace q3v::cgs {
namespace {

using namespace q3v::core;
using namespace q3v::cg::op;
using testing::Lines;

// The names in this list are the ones that byte() and bit() look up through named(), and the
// expected instruction lines print them, so renaming one means changing the rows as well. g, w and
// v have no storage value and appear as statics; 0x20 marks the short-direct symbols and 0x40 the
// SFRs.
constexpr const char* kSymbols = "sym g type=char size=1\n"
                                 "sym w type=int size=2\n"
                                 "sym v type=int size=2\n"
                                 "sym sd type=char size=1 storage=0x20\n"
                                 "sym sw type=int size=2 storage=0x20\n"
                                 "sym bv type=bit size=1 storage=0x20\n"
                                 "sym P0 type=uchar size=1 storage=0x40\n"
                                 "sym PW type=int size=2 storage=0x40\n";

// A row's call receives the fixture, builds its operands through it, runs one emitter and returns
// the descriptor to show, or null when a jump leaves nothing to show. An empty expected text also
// stands beside calls that do return a node, so it doesn't mean the result is null.
class StaticCompare : public testing::RowTest<StaticCompare> {
  public:
    using Call = std::function<ENode*(StaticCompare&)>;
    // A byte descriptor: "A" "X" (1000), "g" (2001), "sd" (1005), "P0" (1006 at FF00H),
    // "P30" (1006 at FF30H), "FE40" (2004), "[HL]", "[DE]", "#n".
    ENode* byte(const std::string& s, std::uint32_t tkind = kTyUchar) {
        // The result of reg_number is dereferenced unchecked, so a register name added to this
        // test must be one that reg_number knows.
        if (s == "A" || s == "X" || s == "C") return node(kDInReg, tkind, *cg::reg_number(s));
        if (s == "g") return node(kDStatic, tkind, named("g"));
        if (s == "sd") return node(kDSaddr, tkind, named("sd"));
        if (s == "P0") return node(kDSfr, tkind, named("P0"), 0xFF00);
        // Same symbol as P0, with only the offset changed. The low address byte decides the form:
        // 0x00 is below 0x20, so a compare with a constant works in place, while 0x30 goes through
        // A.
        if (s == "P30") return node(kDSfr, tkind, named("P0"), 0xFF30);
        // A numeric address has no symbol, so the symbol field is 0 and the offset carries the
        // whole address.
        if (s == "FE40") return node(kDAbsSaddr, tkind, 0, 0xFE40);
        if (s == "[HL]") return node(kDIndirect, tkind, kHL);
        if (s == "[DE]") return node(kDIndirect, tkind, kDE);
        // std::stoi takes a sign, so "#-128" becomes 0xFFFFFF80 after the cast. The high bits stay
        // in the node, and the code under test has to reduce the value to the operand's width.
        if (s[0] == '#')
            return node(kDIcon, tkind, static_cast<std::uint32_t>(std::stoi(s.substr(1))));
        // ADD_FAILURE records the error without leaving the function, so a constant 0 is still
        // returned and the caller gets a usable node instead of null.
        ADD_FAILURE() << "unknown byte " << s;
        return node(kDIcon, tkind, 0);
    }
    ENode* bit(const std::string& s) {
        if (s == "bv") return node(kDBitVar, kTyBit, named("bv"));
        if (s == "A") return node(kDInReg, kTyBit, kA);
        if (s == "CY") return node(kDCarry, kTyBit);
        // A static of bit type has a valid type but a kind that the bit instructions can't
        // address. The internal check rows use it to reach the "unknown bit node" messages.
        if (s == "g") return node(kDStatic, kTyBit, named("g"));
        // One digit is read, which is enough for the constants 0 and 1 of a bit.
        if (s[0] == '#') return node(kDIcon, kTyBit, static_cast<std::uint32_t>(s[1] - '0'));
        ADD_FAILURE() << "unknown bit " << s;
        return node(kDIcon, kTyBit, 0);
    }
    // What a compare emitter returned, as a constant to show.
    ENode* returned(int v) { return node(kDIcon, kTyInt, static_cast<std::uint32_t>(v)); }
    void rows(const std::vector<Row>& r) { run_rows(kSymbols, r); }
};

// The emitter's return value wrapped as an int constant: 0 means a was compared against b, so the
// caller keeps its relation.
constexpr const char* kOrdered = "kind=259 value=0 ofs=0 type=int";
// 1 means b was compared against a, so the caller must take the mirrored relation: 5 < w compared
// as w against 5 becomes w > 5.
constexpr const char* kReversed = "kind=259 value=1 ofs=0 type=int";

// Calls the word emitter directly, below the step that swaps operands for > and <=, so the rows
// show the order table alone. The operands are unsigned and no branch follows the compare. The
// relation passed in matters just for the orders that treat equality apart.
StaticCompare::Call genicmp(std::uint32_t op, const char* a, const char* b) {
    return [=](StaticCompare& t) {
        ENode* x = t.word(a, kTyUint);
        ENode* y = t.word(b, kTyUint);
        return t.returned(cg_genicmp(op, x, y));
    };
}

TEST_F(StaticCompare, WordOperandOrderByKinds) {
    // Byte by byte, the high bytes go first and bnz skips the low ones when they differ, so the
    // flags at the label come from the deciding pair. For 0x0102 against 0x0201, 1 - 2 borrows and
    // CY already says "below"; comparing the low bytes, 2 against 1, would overwrite that. With HL
    // busy the second pointer stays in DE, which only mov can read, so its bytes are loaded into A
    // and the result is reported reversed. DE is stepped up for the high byte and back for the low
    // one.
    rows({
        {"pair against a pointer through HL: the pair first",
         "",
         genicmp(kOpLt, "BC", "[HL]"),
         {"movw/29(AX, BC)", "cmp/8([hl+n], 1)", "bnz/5(L0001)", "xch/0(A, X)", "cmp/8([hl+n], 0)",
          "label/5(L0001, 0, 1)"},
         kOrdered},
        {"pair against AX: high bytes, then low bytes",
         "",
         genicmp(kOpLt, "BC", "AX"),
         {"cmp/18(B, A)", "bnz/5(L0001)", "xch/0(A, X)", "cmp/18(C, A)", "label/5(L0001, 0, 1)"},
         kOrdered},
        {"pointer against a constant: loaded, cmpw",
         "",
         genicmp(kOpEq, "[HL]", "#5"),
         {"mov/8([hl+n], 0)", "xch/0(A, X)", "mov/8([hl+n], 1)", "cmpw/1(AX, 5)"},
         kOrdered},
        {"constant against a static: the static into AX, reported reversed",
         "",
         genicmp(kOpLt, "#5", "w"),
         {"movw/11(AX, w, 0)", "cmpw/1(AX, 5)"},
         kReversed},
        {"short-direct against AX: AX compared with it, reversed",
         "",
         genicmp(kOpLt, "sw", "AX"),
         {"cmp/5(A, sw, 1)", "bnz/5(L0001)", "xch/0(A, X)", "cmp/5(A, sw, 0)",
          "label/5(L0001, 0, 1)"},
         kReversed},
        {"two pointers, the second through DE: byte by byte from DE",
         "HL=busy",
         genicmp(kOpLt, "[HL]", "[DE]"),
         {"incw/1(DE)", "mov/8([de], 0)", "cmp/8([hl+n], 1)", "bnz/5(L0001)", "decw/1(DE)",
          "mov/8([de], 0)", "cmp/8([hl+n], 0)", "label/5(L0001, 0, 1)"},
         kReversed},
        {"SFR word loaded first",
         "",
         genicmp(kOpLt, "PW", "#7"),
         {"movw/5(AX, PW, 00H)", "cmpw/1(AX, 7)"},
         kOrdered},
        {"short-direct against a pointer through DE: byte by byte, reversed",
         "",
         genicmp(kOpLt, "sw", "[DE]"),
         {"incw/1(DE)", "mov/8([de], 0)", "cmp/5(A, sw, 1)", "bnz/5(L0001)", "decw/1(DE)",
          "mov/8([de], 0)", "cmp/5(A, sw, 0)", "label/5(L0001, 0, 1)"},
         kReversed},
        {"pointer through HL against short-direct, equality: the short-direct into AX",
         "",
         genicmp(kOpEq, "[HL]", "sw"),
         {"movw/4(AX, sw, 0)", "cmp/8([hl+n], 1)", "bnz/5(L0001)", "xch/0(A, X)",
          "cmp/8([hl+n], 0)", "label/5(L0001, 0, 1)"},
         kReversed},
        {"pointer through HL against short-direct, ordered: byte by byte",
         "",
         genicmp(kOpLt, "[HL]", "sw"),
         {"mov/8([hl+n], 1)", "cmp/5(A, sw, 1)", "bnz/5(L0001)", "mov/8([hl+n], 0)",
          "cmp/5(A, sw, 0)", "label/5(L0001, 0, 1)"},
         kOrdered},
    });
}

// The compare jump of two descriptors made by `make` to label 9.
StaticCompare::Call jump(std::uint32_t op, std::function<ENode*(StaticCompare&)> l,
                         std::function<ENode*(StaticCompare&)> r) {
    // The operands are built in separate statements because C++ leaves the order of evaluating
    // call arguments open, and the left one must exist first. Both builders are captured by copy,
    // so they outlive the temporaries passed in. Label 9 shows as L0009 and stays apart from the
    // labels the emitters draw themselves, which start at L0001 in these rows.
    return [=](StaticCompare& t) {
        ENode* a = l(t);
        ENode* b = r(t);
        cg_ccjump(op, 9, a, b);
        return nullptr;
    };
}
// Defers building the word until the row runs, when the fixture exists. The type defaults to int,
// so a relation takes the signed path unless the row passes another type.
std::function<ENode*(StaticCompare&)> w(const char* s, std::uint32_t tkind = kTyInt) {
    return [=](StaticCompare& t) { return t.word(s, tkind); };
}
// Defaults to signed char, unlike byte(), whose own default is unsigned char. Rows about unsigned
// compares therefore pass kTyUchar explicitly.
std::function<ENode*(StaticCompare&)> b8(const char* s, std::uint32_t tkind = kTyChar) {
    return [=](StaticCompare& t) { return t.byte(s, tkind); };
}

TEST_F(StaticCompare, SignedForms) {
    // For a constant without the sign bit, the compare is unsigned and or1 then adds the sign of A
    // to CY: with x = -1 against 100, 0xFFFF - 100 doesn't borrow, but the sign sets CY, so bh is
    // not taken. For a negative constant, both sides have the sign bit inverted: -5 is 0xFFFB and
    // becomes 0x7FFB, which is 32763; x = -6 becomes 0x7FFA and falls below it, x = 3 becomes
    // 0x8003 and lies above.
    rows({
        {"int below 0: cmpw, or1 cy,a.7",
         "",
         jump(kOpLt, w("w"), w("#0")),
         {"movw/11(AX, w, 0)", "cmpw/1(AX, 0)", "or1/2(17, 7)", "bc/5(L0009)"},
         ""},
        {"int above 100",
         "",
         jump(kOpGt, w("w"), w("#100")),
         {"movw/11(AX, w, 0)", "cmpw/1(AX, 100)", "or1/2(17, 7)", "bh/5(L0009)"},
         ""},
        {"int at least -5: both sign bits inverted",
         "",
         jump(kOpGe, w("w"), w("#-5")),
         {"movw/11(AX, w, 0)", "xor/2(A, 128)", "cmpw/1(AX, 32763)", "bnc/5(L0009)"},
         ""},
        {"-32768 below the int: the mirrored branch",
         "",
         jump(kOpLt, w("#-32768"), w("w")),
         {"movw/11(AX, w, 0)", "xor/2(A, 128)", "cmpw/1(AX, 0)", "bh/5(L0009)"},
         ""},
        {"enumeration as signed",
         "",
         jump(kOpLt, w("w", kTyEnum), w("#1", kTyEnum)),
         {"movw/11(AX, w, 0)", "cmpw/1(AX, 1)", "or1/2(17, 7)", "bc/5(L0009)"},
         ""},
        {"unsigned at the sign bit: no sign handling",
         "",
         jump(kOpLt, w("w", kTyUint), w("#-32768", kTyUint)),
         {"movw/11(AX, w, 0)", "cmpw/1(AX, -32768)", "bc/5(L0009)"},
         ""},
        {"char against 127",
         "",
         jump(kOpLe, b8("g"), b8("#127")),
         {"mov/16(A, g, 0)", "cmp/2(A, 127)", "or1/2(17, 7)", "bnh/5(L0009)"},
         ""},
        {"char against -128",
         "",
         jump(kOpGt, b8("g"), b8("#-128")),
         {"mov/16(A, g, 0)", "xor/2(A, 128)", "cmp/2(A, 0)", "bh/5(L0009)"},
         ""},
        {"two ints through iscmp: > passes the right operand first",
         "",
         jump(kOpGt, w("w"), w("v")),
         {"movw/11(AX, v, 0)", "movw/30(BC, AX)", "movw/11(AX, w, 0)", "rtcall/0(iscmp)",
          "bc/5(L0009)"},
         ""},
        {"two chars through cscmp",
         "",
         jump(kOpGe, b8("g"), b8("sd")),
         {"mov/16(A, g, 0)", "mov/18(C, A)", "mov/5(A, sd, 0)", "rtcall/0(cscmp)", "bnc/5(L0009)"},
         ""},
    });
}

TEST_F(StaticCompare, InlineSignedForms) {
    // Inverting the sign bits maps signed order onto unsigned order: -1 becomes 0x7FFF and 1
    // becomes 0x8001. For w > v the code computes v against w, so the final bc is taken when v is
    // below w; with v = -1 and w = 1 the high bytes 0x7F and 0x80 already borrow.
    rows({
        {"two ints: sign bits inverted, the pair compare; > takes v first",
         "",
         [](StaticCompare& t) {
             // Bit 0 of the code options selects the inline form. It has to be set before the jump
             // runs; without it the same operands go through iscmp, as in the signed rows above.
             t.options(0x01);
             return jump(kOpGt, w("w"), w("v"))(t);
         },
         {"movw/11(AX, w, 0)", "xor/2(A, 128)", "movw/30(BC, AX)", "movw/11(AX, v, 0)",
          "xor/2(A, 128)", "cmp/0(A, B)", "bnz/5(L0001)", "xch/0(A, X)", "cmp/0(A, C)",
          "label/5(L0001, 0, 1)", "bc/5(L0009)"},
         ""},
        {"the first operand already in AX is compared from its new pair",
         "",
         [](StaticCompare& t) {
             t.options(0x01);
             // The left operand already occupies AX, so its sign is inverted there first. Loading
             // v then pushes it out to BC, and the compare runs from B and C against A, which
             // keeps the order "first against second" and with it the same bc.
             return jump(kOpLt, w("AX"), w("v"))(t);
         },
         {"xor/2(A, 128)", "movw/30(BC, AX)", "movw/11(AX, v, 0)", "xor/2(A, 128)", "cmp/18(B, A)",
          "bnz/5(L0001)", "xch/0(A, X)", "cmp/18(C, A)", "label/5(L0001, 0, 1)", "bc/5(L0009)"},
         ""},
        {"two chars",
         "",
         [](StaticCompare& t) {
             t.options(0x01);
             // The second operand is loaded first and moves to X when g needs A. That leaves the
             // first operand in A, as cmp a,x requires for the unchanged relation.
             return jump(kOpLt, b8("g"), b8("sd"))(t);
         },
         {"mov/5(A, sd, 0)", "xor/2(A, 128)", "mov/18(X, A)", "mov/16(A, g, 0)", "xor/2(A, 128)",
          "cmp/0(A, X)", "bc/5(L0009)"},
         ""},
    });
}

TEST_F(StaticCompare, BytesInPlaceAndMixedSigns) {
    // Swapping is free for == and !=, so a constant or an SFR is moved to the side where a short
    // form exists. For an ordered relation a swap also changes the branch: g < A is compared as A
    // against g and ends in bh. In the mixed case a char of -1 would look like 255 and pass for
    // larger than 200, so its sign bit goes to CY first and the jump skips the compare. Z is
    // cleared before that, so that an equality test at the label doesn't see a stale result.
    rows({
        {"short-direct against a constant in place",
         "",
         jump(kOpEq, b8("sd", kTyUchar), b8("#3", kTyUchar)),
         {"cmp/3(sd, 0, 3)", "bz/5(L0009)"},
         ""},
        {"constant first for ==: put second",
         "",
         jump(kOpNe, b8("#3", kTyUchar), b8("sd", kTyUchar)),
         {"cmp/3(sd, 0, 3)", "bnz/5(L0009)"},
         ""},
        {"low SFR in place",
         "",
         jump(kOpEq, b8("P0", kTyUchar), b8("#7", kTyUchar)),
         {"cmp/4(P0, 0FF00H, 7)", "bz/5(L0009)"},
         ""},
        {"SFR from FF20H through A",
         "",
         jump(kOpEq, b8("P30", kTyUchar), b8("#7", kTyUchar)),
         {"mov/6(A, P0, 0FF30H)", "cmp/2(A, 7)", "bz/5(L0009)"},
         ""},
        {"numeric short-direct in place",
         "",
         jump(kOpEq, b8("FE40", kTyUchar), b8("#7", kTyUchar)),
         {"cmp/23(0FE40H, 7)", "bz/5(L0009)"},
         ""},
        {"an SFR compared from A",
         "",
         jump(kOpEq, b8("P0", kTyUchar), b8("g", kTyUchar)),
         {"mov/6(A, P0, 0FF00H)", "cmp/16(A, g, 0)", "bz/5(L0009)"},
         ""},
        {"an SFR second for == comes first",
         "",
         jump(kOpEq, b8("g", kTyUchar), b8("P0", kTyUchar)),
         {"mov/6(A, P0, 0FF00H)", "cmp/16(A, g, 0)", "bz/5(L0009)"},
         ""},
        {"unsigned > as the right operand against the left",
         "",
         jump(kOpGt, b8("g", kTyUchar), b8("sd", kTyUchar)),
         {"mov/5(A, sd, 0)", "cmp/16(A, g, 0)", "bc/5(L0009)"},
         ""},
        {"operand in A keeps its place",
         "",
         jump(kOpLt, b8("g", kTyUchar), b8("A", kTyUchar)),
         {"cmp/16(A, g, 0)", "bh/5(L0009)"},
         ""},
        {"char against unsigned char: a negative char is below",
         "",
         jump(kOpLt, b8("g"), b8("sd", kTyUchar)),
         {"mov/16(A, g, 0)", "clr1/15()", "mov1/2(17, 7)", "bc/5(L0001)", "cmp/5(A, sd, 0)",
          "label/5(L0001, 0, 1)", "bc/5(L0009)"},
         ""},
        {"unsigned char against char: mirrored",
         "",
         jump(kOpLt, b8("sd", kTyUchar), b8("g")),
         {"mov/16(A, g, 0)", "clr1/15()", "mov1/2(17, 7)", "bc/5(L0001)", "cmp/5(A, sd, 0)",
          "label/5(L0001, 0, 1)", "bh/5(L0009)"},
         ""},
    });
}

TEST_F(StaticCompare, ZeroTestsAndTruthJumps) {
    // Wraps an operand builder and a sense into a row call. The operand is created when the row
    // runs, and the jump goes to label 9.
    const auto tst = [](std::function<ENode*(StaticCompare&)> x, int sense) {
        return [=](StaticCompare& t) {
            cg_tstjmp(x(t), sense, 9);
            return nullptr;
        };
    };
    // Or-ing the two halves gives Z only when both are 0, but it overwrites A. A bit in A is
    // rotated into CY, so sense 0 becomes bnc. Constants are decided without a test, by the width
    // of their type: 256 as a word is true and gives a br, while as a byte it is 256 mod 256 = 0
    // and gives no code.
    rows({
        {"word == 0: or a,x",
         "",
         jump(kOpEq, w("w"), w("#0")),
         {"movw/11(AX, w, 0)", "or/0(A, X)", "bz/5(L0009)"},
         ""},
        {"0 != word",
         "",
         jump(kOpNe, w("#0"), w("w")),
         {"movw/11(AX, w, 0)", "or/0(A, X)", "bnz/5(L0009)"},
         ""},
        {"word through HL: its two bytes or-ed",
         "",
         tst(w("[HL]"), 1),
         {"mov/8([hl+n], 0)", "or/8([hl+n], 1)", "bnz/5(L0009)"},
         ""},
        {"case test keeps AX: cmpw ax,#0 fixed",
         "",
         [](StaticCompare& t) {
             // gencasef is a global that makes the word test use cmpw, which leaves AX intact for
             // the tests that follow, where or would destroy it. It goes back to 0 so that later
             // rows get the normal form.
             cg::gencasef = 1;
             cg_tstjmp(t.word("w"), 0, 9);
             cg::gencasef = 0;
             return nullptr;
         },
         {"movw/11(AX, w, 0)", "cmpw/1(AX, 0) 0x00000800", "bz/5(L0009)"},
         ""},
        {"short-direct byte in place",
         "",
         tst(b8("sd"), 0),
         {"cmp/3(sd, 0, 0)", "bz/5(L0009)"},
         ""},
        {"low SFR byte in place",
         "",
         tst(b8("P0"), 1),
         {"cmp/4(P0, 0FF00H, 0)", "bnz/5(L0009)"},
         ""},
        {"high SFR byte through A",
         "",
         tst(b8("P30"), 1),
         {"mov/6(A, P0, 0FF30H)", "cmp/2(A, 0)", "bnz/5(L0009)"},
         ""},
        {"numeric short-direct byte",
         "",
         tst(b8("FE40"), 0),
         {"cmp/23(0FE40H, 0)", "bz/5(L0009)"},
         ""},
        {"static byte through A",
         "",
         tst(b8("g"), 0),
         {"mov/16(A, g, 0)", "cmp/2(A, 0)", "bz/5(L0009)"},
         ""},
        {"bit in place",
         "",
         tst([](StaticCompare& t) { return t.bit("bv"); }, 1),
         {"bt/0(bv, 00H, L0009)"},
         ""},
        {"bit in a register through CY",
         "",
         tst([](StaticCompare& t) { return t.bit("A"); }, 0),
         {"rorc/4(A, 1)", "bnc/5(L0009)"},
         ""},
        {"constant true with sense 1: br", "", tst(w("#256"), 1), {"br/5(L0009)"}, ""},
        {"constant byte 256 is 0", "", tst(b8("#256"), 1), {}, ""},
    });
}

TEST_F(StaticCompare, NotAndValues) {
    // Bit 0x08 of the code options selects byte arithmetic, and a row that names no value sets 0
    // explicitly. cg_not rewrites the descriptor it is given, so the same node is returned to show
    // where the result landed.
    const auto not_of = [](std::function<ENode*(StaticCompare&)> x, std::uint32_t code = 0) {
        return [=](StaticCompare& t) {
            t.options(code);
            ENode* n = x(t);
            cg_not(n);
            return n;
        };
    };
    // Loads placed between the test and the branch work because mov and movw leave the flags
    // alone. For a word of 0, Z is set, bnz falls through and inc makes X, the low half of AX, 1.
    // The form without a branch computes 0 - g: g = 5 borrows, CY is inverted to 0 and rotated
    // into the zeroed A, giving 0; g = 0 doesn't borrow and gives 1.
    rows({
        {"!word",
         "",
         not_of(w("w")),
         {"movw/11(AX, w, 0)", "or/0(A, X)", "movw/1(AX, 0)", "bnz/5(L0001)", "inc/4(X)",
          "label/5(L0001, 0, 1)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"!char with byte arithmetic: no branch",
         "",
         not_of(b8("g"), 0x08),
         {"mov/2(A, 0)", "cmp/16(A, g, 0)", "not1/4(15)", "rolc/4(A, 1)"},
         "kind=1000 reg=A ofs=0 type=char"},
        {"!char without: an int in AX",
         "",
         not_of(b8("g")),
         {"movw/1(AX, 0)", "cmp/16(A, g, 0)", "bnz/5(L0001)", "inc/4(X)", "label/5(L0001, 0, 1)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"!char in A",
         "",
         not_of(b8("A")),
         {"cmp/2(A, 0)", "movw/1(AX, 0)", "bnz/5(L0001)", "inc/4(X)", "label/5(L0001, 0, 1)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"!bit",
         "",
         not_of([](StaticCompare& t) { return t.bit("bv"); }),
         {"mov/2(A, 0)", "bt/0(bv, 00H, L0001)", "inc/4(A)", "label/5(L0001, 0, 1)"},
         "kind=1000 reg=A ofs=0 type=char"},
        {"!constant", "", not_of(w("#0")), {}, "kind=259 value=1 ofs=0 type=int"},
        {"int relation value in AX",
         "",
         [](StaticCompare& t) {
             ENode* l = t.word("w", kTyUint);
             // The result replaces l, so l is what the row returns. The relation <= is compared as
             // v against w: with w = 3 and v = 7 there is no borrow, bnc skips the dec and AX
             // keeps its 1; otherwise dec makes it 0.
             cg_compare(kOpLe, l, t.word("v", kTyUint));
             return l;
         },
         {"movw/11(AX, v, 0)", "cmp/16(A, w, 1)", "bnz/5(L0001)", "xch/0(A, X)", "cmp/16(A, w, 0)",
          "label/5(L0001, 0, 1)", "movw/1(AX, 1)", "bnc/5(L0002)", "dec/4(X)",
          "label/5(L0002, 0, 1)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"char relation value in A with byte arithmetic",
         "",
         [](StaticCompare& t) {
             // With byte arithmetic on, the value of a char relation stays a char in A instead of
             // being widened to an int in AX.
             t.options(0x08);
             ENode* l = t.byte("g", kTyUchar);
             cg_compare(kOpEq, l, t.byte("#5", kTyUchar));
             return l;
         },
         {"mov/16(A, g, 0)", "cmp/2(A, 5)", "mov/2(A, 1)", "bz/5(L0001)", "dec/4(A)",
          "label/5(L0001, 0, 1)"},
         "kind=1000 reg=A ofs=0 type=char"},
    });
}

TEST_F(StaticCompare, BitRelations) {
    // The left bit is built first and receives the result, as in the other value rows.
    const auto cmp = [](std::uint32_t op, const char* l, const char* r) {
        return [=](StaticCompare& t) {
            ENode* a = t.bit(l);
            cg_compare(op, a, t.bit(r));
            return a;
        };
    };
    // A bit is 0 or 1, so some relations with a constant are settled outright: b <= 1 holds for
    // both values and 1 < b for neither. Others reduce to b or its negation. For two variable
    // bits, equality tests CY after an xor, where 0 means equal. Order packs them as 2 * first +
    // second: with the bit in A first, b < bit holds just for bit = 1 and b = 0, which is 2, and
    // the and with 3 drops whatever else A held.
    rows({
        {"b <= 1 is 1", "", cmp(kOpLe, "bv", "#1"), {}, "kind=259 value=1 ofs=0 type=int"},
        {"1 < b is 0", "", cmp(kOpLt, "#1", "bv"), {}, "kind=259 value=0 ofs=0 type=int"},
        {"b >= 0 is 1", "", cmp(kOpGe, "bv", "#0"), {}, "kind=259 value=1 ofs=0 type=int"},
        {"0 > b is 0", "", cmp(kOpGt, "#0", "bv"), {}, "kind=259 value=0 ofs=0 type=int"},
        {"b == 0: !b",
         "",
         cmp(kOpEq, "bv", "#0"),
         {"mov/2(A, 0)", "bt/0(bv, 00H, L0001)", "inc/4(A)", "label/5(L0001, 0, 1)"},
         ""},
        {"1 != b: !b",
         "",
         cmp(kOpNe, "#1", "bv"),
         {"mov/2(A, 0)", "bt/0(bv, 00H, L0001)", "inc/4(A)", "label/5(L0001, 0, 1)"},
         ""},
        {"b >= 1: b",
         "",
         cmp(kOpGe, "bv", "#1"),
         {"mov/2(A, 0)", "bf/0(bv, 00H, L0001)", "inc/4(A)", "label/5(L0001, 0, 1)"},
         ""},
        {"b == bit in A: xor1 in CY",
         "",
         cmp(kOpEq, "bv", "A"),
         {"rorc/4(A, 1)", "xor1/0(bv, 00H)", "mov/2(A, 1)", "bnc/5(L0001)", "dec/4(A)",
          "label/5(L0001, 0, 1)"},
         "kind=1000 reg=A ofs=0 type=char"},
        {"b < bit in A: the register bit first, mirrored",
         "",
         cmp(kOpLt, "bv", "A"),
         {"mov1/0(bv, 00H)", "rolc/4(A, 1)", "and/2(A, 3)", "cmp/2(A, 2)", "mov/2(A, 1)",
          "bz/5(L0001)", "dec/4(A)", "label/5(L0001, 0, 1)"},
         "kind=1000 reg=A ofs=0 type=char"},
    });
}

TEST_F(StaticCompare, ConstantRelationsByType) {
    // lt and lv are the type and value of the left constant, rt and rv those of the right one. A
    // label of 0 asks for the value, which replaces l; another label asks for a br.
    const auto opt = [](std::uint32_t op, std::uint32_t lt, std::uint32_t lv, std::uint32_t rt,
                        std::uint32_t rv, std::uint32_t label) {
        return [=](StaticCompare& t) {
            ENode* l = t.node(kDIcon, lt, lv);
            exp_opt(op, label, l, t.node(kDIcon, rt, rv));
            return l;
        };
    };
    // The same bits give different answers by type: 0x8000 < 1 is false for unsigned int, which
    // reads 32768, and true for int, which reads -32768. Widths matter too: 0x1FF against an
    // unsigned char is cut to 0xFF, so the two are equal. The folded result is an int whatever the
    // operand types were.
    rows({
        {"unsigned char modulo 256",
         "",
         opt(kOpEq, kTyUchar, 0xFF, kTyInt, 0x1FF, 0),
         {},
         "kind=259 value=1 ofs=0 type=int"},
        {"pointer modulo 65536",
         "",
         opt(kOpEq, kTyPointer, 0xFFFF, kTyInt, 0xFFFFFFFF, 0),
         {},
         "kind=259 value=1 ofs=0 type=int"},
        {"unsigned int compares unsigned",
         "",
         opt(kOpLt, kTyUint, 0x8000, kTyUint, 1, 0),
         {},
         "kind=259 value=0 ofs=0 type=int"},
        {"int compares signed",
         "",
         opt(kOpLt, kTyInt, 0x8000, kTyInt, 1, 0),
         {},
         "kind=259 value=1 ofs=0 type=int"},
        {"char compares signed",
         "",
         opt(kOpLt, kTyChar, 0xFF, kTyChar, 0, 0),
         {},
         "kind=259 value=1 ofs=0 type=int"},
        {"enumeration compares signed",
         "",
         opt(kOpGt, kTyEnum, 0xFFFF, kTyEnum, 1, 0),
         {},
         "kind=259 value=0 ofs=0 type=int"},
        {"with a label: br when it holds",
         "",
         opt(kOpNe, kTyInt, 1, kTyInt, 2, 9),
         {"br/5(L0009)"},
         ""},
        {"with a label: nothing when not", "", opt(kOpEq, kTyInt, 1, kTyInt, 2, 9), {}, ""},
    });
}

TEST_F(StaticCompare, AndOrOperandJumps) {
    // landor marks the operand as used up by changing its kind, so the node is returned to show
    // that; the first row checks it as kind 4294967295, which is -1 unsigned.
    const auto lo = [](std::uint32_t op, std::function<ENode*(StaticCompare&)> x) {
        return [=](StaticCompare& t) {
            ENode* n = x(t);
            landor(op, n, 9, 1);
            return n;
        };
    };
    // AX must hold the final value wherever the jump is taken. For && on a word nothing needs
    // loading, since bz is taken just when AX is 0 already. A byte in A needs only X cleared,
    // because A is 0 on that path. For || the 1 is loaded between test and branch, which keeps the
    // flags. For a byte in memory, the movw of 0 also supplies the zero in A that g is compared
    // with.
    rows({
        {"&& word",
         "",
         lo(kOpAndAnd, w("w")),
         {"movw/11(AX, w, 0)", "or/0(A, X) 0x00000800", "bz/5(L0009)"},
         "kind=4294967295 ofs=0 type=int"},
        {"|| word: AX = 1 at the label",
         "",
         lo(kOpOrOr, w("w")),
         {"movw/11(AX, w, 0)", "or/0(A, X) 0x00000800", "movw/1(AX, 1)", "bnz/5(L0009)"},
         ""},
        {"&& byte in memory",
         "",
         lo(kOpAndAnd, b8("g")),
         {"movw/1(AX, 0)", "cmp/16(A, g, 0)", "bz/5(L0009)"},
         ""},
        {"&& byte in A",
         "",
         lo(kOpAndAnd, b8("A")),
         {"cmp/2(A, 0)", "mov/2(X, 0)", "bz/5(L0009)"},
         ""},
        {"|| byte in A",
         "",
         lo(kOpOrOr, b8("A")),
         {"cmp/2(A, 0)", "movw/1(AX, 1)", "bnz/5(L0009)"},
         ""},
        {"&& bit in place",
         "",
         lo(kOpAndAnd, [](StaticCompare& t) { return t.bit("bv"); }),
         {"movw/1(AX, 0)", "bf/0(bv, 00H, L0009)"},
         ""},
        {"&& bit in CY: movw fixed",
         "",
         lo(kOpAndAnd, [](StaticCompare& t) { return t.bit("CY"); }),
         {"movw/1(AX, 0) 0x00000800", "bnc/5(L0009)"},
         ""},
        {"|| bit in CY",
         "",
         lo(kOpOrOr, [](StaticCompare& t) { return t.bit("CY"); }),
         {"movw/1(AX, 1)", "bc/5(L0009)"},
         ""},
    });
}

TEST_F(StaticCompare, InternalChecks) {
    // A structure fits none of the classes the dispatches know, so it drops through to their final
    // check. It borrows w's symbol and its size of 2.
    const auto strct = [](StaticCompare& t) {
        return t.node(kDStatic, kTyStruct, t.named("w"), 0, 2);
    };
    // The last field of these rows is the message expected from the check. No instruction may be
    // emitted before it, and the call still returns normally, unlike the compare jump tested
    // further down.
    rows({
        {"cg_not of a structure",
         "",
         [=](StaticCompare& t) {
             cg_not(strct(t));
             return nullptr;
         },
         {},
         "",
         "cg_not: unknown type"},
        {"cg_compare of structures",
         "",
         [=](StaticCompare& t) {
             cg_compare(kOpLt, strct(t), strct(t));
             return nullptr;
         },
         {},
         "",
         "cg_compare opr=317 ltype=16 rtype=16"},
        {"cg_tstjmp of a structure",
         "",
         [=](StaticCompare& t) {
             cg_tstjmp(strct(t), 1, 9);
             return nullptr;
         },
         {},
         "",
         "cg_tstjmp: unknown type"},
        {"landor of a structure",
         "",
         [=](StaticCompare& t) {
             landor(kOpAndAnd, strct(t), 9, 1);
             return nullptr;
         },
         {},
         "",
         "landor: unknown type"},
        {"bitop on a static",
         "",
         [](StaticCompare& t) {
             bitop(kXor1, t.bit("g"));
             return nullptr;
         },
         {},
         "",
         "bitop: unknown bit node"},
        {"cg_genbcmp with a bit in CY",
         "",
         [](StaticCompare& t) {
             // The left bit sits in CY, where cg_genbcmp builds its own result, and that is not a
             // place its xor can start from.
             cg_genbcmp(t.bit("CY"), t.bit("bv"));
             return nullptr;
         },
         {},
         "",
         "cg_genbcmp: unknown bit node"},
        {"cg_btstjmp on a static",
         "",
         [](StaticCompare& t) {
             cg_btstjmp(t.bit("g"), 1, 9);
             return nullptr;
         },
         {},
         "",
         "cg_btstjmp: unknown bit node"},
    });
}

// The checks of the compare jump end the compilation.
TEST_F(StaticCompare, JumpChecksEndTheCompilation) {
    struct Case {
        const char* text;
        std::function<void(StaticCompare&)> call;
    };
    // The checks stop the compilation by throwing, so these cases can't be ordinary rows. kOpAdd
    // is not a relation, and it draws a different message for words than for bits because the two
    // are dispatched separately.
    const Case cases[] = {
        {"cg_ccjump: unknown type",
         [](StaticCompare& t) {
             cg_ccjump(kOpLt, 9, t.node(kDStatic, kTyStruct, t.named("w"), 0, 2),
                       t.node(kDStatic, kTyStruct, t.named("v"), 0, 2));
         }},
        {"Illegal operand.",
         [](StaticCompare& t) { cg_ccjump(kOpAdd, 9, t.word("w"), t.word("v")); }},
        {"Illegal bit operation",
         [](StaticCompare& t) { cg_ccjump(kOpAdd, 9, t.bit("bv"), t.bit("A")); }},
    };
    for (const Case& c : cases) {
        // GoogleTest calls SetUp once per test, but an aborted compilation leaves its state
        // behind, so the fixture is rebuilt by hand for each case. TearDown comes first because
        // the framework has already set up once, and its own final TearDown matches the last SetUp
        // here.
        TearDown();
        SetUp();
        // rows() is not used here, so the symbols have to be declared again after the fresh SetUp,
        // before a case looks them up by name.
        declare(kSymbols);
        // The exception is caught by EXPECT_THROW inside the lambda, so printed() finishes
        // normally and returns the text written before the throw.
        std::string out = printed([&] { EXPECT_THROW(c.call(*this), core::PassAbort) << c.text; });
        // A substring search is used, so the message may be surrounded by other output.
        EXPECT_NE(out.find(c.text), std::string::npos) << out;
    }
}

} // namespace
} // namespace q3v::cgs
