// The static model's stores as tables: each row a tracker state, one store on descriptors,
// the records written and the descriptor after; then every internal check of the stores
// and the abort of an operator without an opcode.
#include "compiler/codegen_static/operand_test_env.h"
#include "compiler/codegen_static/stores.h"

#include "compiler/core/messages.h"

namespace q3v::cgs {
namespace {

using namespace q3v::core;
using testing::Lines;

// Rows use these names both in the makers and in the expected records. The three symbols with
// storage=0x20 serve the short-direct and bit rows, g and w the static ones.
constexpr const char* kSymbols = "sym g type=char size=1\n"
                                 "sym w type=int size=2\n"
                                 "sym sd type=char size=1 storage=0x20\n"
                                 "sym sw type=int size=2 storage=0x20\n"
                                 "sym bv type=bit size=1 storage=0x20\n";

// Runs every table against the one symbol set and supplies the node makers that the rows share.
class StaticStores : public testing::RowTest<StaticStores> {
  public:
    using Row = testing::RowTest<StaticStores>::Row;
    void run_rows(const std::vector<Row>& rows) { RowTest::run_rows(kSymbols, rows); }
    ENode* con(std::uint32_t v, std::uint32_t tkind = kTyInt) {
        ENode* n = node(kDIcon, tkind, v);
        return n;
    }
    // w[5] takes a field type built from position and width, so (2, 3) covers bits 2 to 4.
    ENode* field(std::uint32_t kind, std::uint32_t reg_or_sym, std::uint32_t pos,
                 std::uint32_t width) {
        ENode* n = node(kind, kTyChar, reg_or_sym);
        n->w[5] = field_type(pos, width);
        return n;
    }
};

// dst = src for descriptors made by the two makers; the destination is shown.
template <class D, class S> auto assign(D dst, S src) {
    // The makers are captured by value because they are parameters of assign, while the returned
    // closure runs later. They are called only inside it, where there is a fixture to build nodes
    // with. Returning the destination lets the row check what the store left in it.
    return [=](StaticStores& t) {
        ENode* d = dst(t);
        ENode* s = src(t);
        cg_assign(d, s);
        return d;
    };
}
template <class D, class S> auto compound(std::uint32_t op, D dst, S src) {
    // Goes through cg_exmove, so the shortcuts for special constants are exercised as well as the
    // code that operates and stores.
    return [=](StaticStores& t) {
        ENode* d = dst(t);
        ENode* s = src(t);
        cg_exmove(op, d, s);
        return d;
    };
}

// The symbol name is looked up when the row runs, not when the table is built.
auto at(std::uint32_t kind, std::uint32_t tkind, const char* sym, std::uint32_t ofs = 0) {
    return [=](StaticStores& t) { return t.node(kind, tkind, t.named(sym), ofs); };
}
// The third node argument is a register code here. The offset is a displacement for a pointer (HL,
// 4) but an addend for a value in a register (BC, 3).
auto reg(std::uint32_t kind, std::uint32_t tkind, std::uint32_t r, std::uint32_t ofs = 0) {
    return [=](StaticStores& t) { return t.node(kind, tkind, r, ofs); };
}
// An absolute operand has no symbol: 0 fills that place and the address travels as the offset.
auto abs_at(std::uint32_t kind, std::uint32_t tkind, std::uint32_t a) {
    return [=](StaticStores& t) { return t.node(kind, tkind, 0, a); };
}
auto icon(std::uint32_t v, std::uint32_t tkind = kTyInt) {
    return [=](StaticStores& t) { return t.con(v, tkind); };
}

// The destination ends up describing the value of the assignment: a constant put in memory stays a
// constant, a value that passed through A or AX is found there, and a register variable remains
// itself. In the copy from DE to HL, xch parks the low byte in X before the high byte is read into
// A, so AX holds the whole int at the end. For 1234H at FE31H, 18 is 12H and goes to FE32H, and 52
// is 34H and goes to FE31H.
TEST_F(StaticStores, BytesAndWordsByDestination) {
    // For an int 0, a single xor clears A for both bytes. Through DE the second byte needs incw,
    // because mov has no offset form with DE; through HL the offsets 4 and 5 reach both bytes and
    // HL is unchanged.
    run_rows({
        {"char constant into a short-direct byte",
         "",
         assign(at(kDSaddr, kTyChar, "sd"), icon(5, kTyChar)),
         {"mov/3(sd, 0, 5)"},
         "kind=259 value=5 ofs=0 type=char"},
        {"char in A into a static byte",
         "",
         assign(at(kDStatic, kTyChar, "g"), reg(kDInReg, kTyChar, kA)),
         {"mov/17(A, g, 0)"},
         "kind=1000 reg=A ofs=0 type=char"},
        {"char constant into the register variable E",
         "DE=regvar",
         assign(reg(kDRegVar, kTyChar, kE), icon(7, kTyChar)),
         {"mov/2(E, 7)"},
         "kind=1004 reg=E ofs=0 type=char"},
        {"int 0 through DE: xor and two byte stores",
         "",
         assign(reg(kDIndirect, kTyInt, kDE), icon(0)),
         {"xor/0(A, A)", "mov/9([de], 0)", "incw/1(DE)", "mov/9([de], 0)"},
         "kind=259 value=0 ofs=0 type=int"},
        {"int 0 through HL at offset 4",
         "",
         assign(reg(kDIndirect, kTyInt, kHL, 4), icon(0)),
         {"xor/0(A, A)", "mov/9([hl+n], 4)", "mov/9([hl+n], 5)"},
         "kind=259 value=0 ofs=0 type=int"},
        {"int through HL from an int through DE",
         "",
         assign(reg(kDIndirect, kTyInt, kHL, 2), reg(kDIndirect, kTyInt, kDE)),
         {"mov/8([de], 0)", "mov/9([hl+n], 2)", "xch/0(A, X)", "incw/1(DE)", "mov/8([de], 0)",
          "mov/9([hl+n], 3)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"int constant into a short-direct word",
         "",
         assign(at(kDSaddr, kTyInt, "sw"), icon(0x1234)),
         {"movw/2(sw, 0, 4660)"},
         "kind=259 value=4660 ofs=0 type=int"},
        {"int constant at the odd short-direct address FE31H: two bytes, high first",
         "",
         assign(abs_at(kDAbsSaddr, kTyInt, 0xFE31), icon(0x1234)),
         {"mov/23(0FE32H, 18)", "mov/23(0FE31H, 52)"},
         "kind=259 value=4660 ofs=0 type=int"},
        {"int constant at the even short-direct address FE30H",
         "",
         assign(abs_at(kDAbsSaddr, kTyInt, 0xFE30), icon(0x1234)),
         {"movw/38(0FE30H, 4660)"},
         "kind=259 value=4660 ofs=0 type=int"},
        {"int register value with an offset into a static word",
         "",
         assign(at(kDStatic, kTyInt, "w"), reg(kDInReg, kTyInt, kBC, 3)),
         {"movw/29(AX, BC)", "addw/1(AX, 3)", "movw/12(AX, w, 0)"},
         "kind=1000 reg=AX ofs=0 type=int"},
    });
}

// The word rows split the constant into bytes and drop a byte that changes nothing. Adding 100H
// leaves the low byte as it is, so one inc of the high byte is enough; &= 0FF00H keeps the high
// byte, so only the low one is written; 512 is 2 * 256, hence two inc of D. Adding 2 needs both
// bytes because the low add can carry: 00FFH + 2 is 0101H.
TEST_F(StaticStores, ConstantRulesAndDirectForms) {
    // A bit holds 0 or 1, so shifting it right by 2 leaves 0, and so does a remainder by a bit
    // that is 1. That is why these rows expect a lone clr1 without reading the bit.
    run_rows({
        {"*= 1 generates nothing",
         "",
         compound(kOpMulAssign, at(kDSaddr, kTyInt, "sw"), icon(1)),
         {},
         "kind=1005 ofs=0 type=int"},
        {"&= 0FFFFH generates nothing",
         "",
         compound(kOpAndAssign, at(kDSaddr, kTyInt, "sw"), icon(0xFFFF)),
         {},
         "kind=1005 ofs=0 type=int"},
        {"|= 0FFFFH stores the constant",
         "",
         compound(kOpOrAssign, at(kDSaddr, kTyInt, "sw"), icon(0xFFFF)),
         {"movw/2(sw, 0, 65535)"},
         ""},
        {"%= 1 stores 0",
         "",
         compound(kOpModAssign, at(kDSaddr, kTyInt, "sw"), icon(1)),
         {"movw/2(sw, 0, 0)"},
         ""},
        {"short-direct += 100H adds to the high byte only",
         "",
         compound(kOpAddAssign, at(kDSaddr, kTyInt, "sw"), icon(0x100)),
         {"inc/3(sw, 1)"},
         "kind=1005 ofs=0 type=int"},
        {"short-direct += 2: the fixed form and the carry",
         "",
         compound(kOpAddAssign, at(kDSaddr, kTyInt, "sw"), icon(2)),
         {"add/3(sw, 0, 2) 0x00000800", "addc/3(sw, 1, 0)"},
         "kind=1005 ofs=0 type=int"},
        {"short-direct &= 0FF00H: the low byte only",
         "",
         compound(kOpAndAssign, at(kDSaddr, kTyInt, "sw"), icon(0xFF00)),
         {"and/3(sw, 0, 0)"},
         ""},
        {"register pair += 512: two increments of D",
         "DE=regvar",
         compound(kOpAddAssign, reg(kDRegVar, kTyInt, kDE), icon(512)),
         {"inc/4(D)", "inc/4(D)"},
         ""},
        {"register pair -= 3: three decrements",
         "DE=regvar",
         compound(kOpSubAssign, reg(kDRegVar, kTyInt, kDE), icon(3)),
         {"decw/1(DE)", "decw/1(DE)", "decw/1(DE)"},
         ""},
        {"register pair ^= 00FFH: the low byte only",
         "DE=regvar",
         compound(kOpXorAssign, reg(kDRegVar, kTyInt, kDE), icon(0x00FF)),
         {"mov/2(A, 255)", "xor/18(E, A)"},
         ""},
        {"bit <<= 0 does nothing",
         "",
         compound(kOpShlAssign, at(kDBitVar, kTyBit, "bv"), icon(0)),
         {},
         ""},
        {"bit >>= 2 stores 0",
         "",
         compound(kOpShrAssign, at(kDBitVar, kTyBit, "bv"), icon(2)),
         {"clr1/0(bv, 00H)"},
         ""},
        {"bit %= a bit stores 0",
         "",
         compound(kOpModAssign, at(kDBitVar, kTyBit, "bv"), at(kDBitVar, kTyBit, "bv")),
         {"clr1/0(bv, 00H)"},
         ""},
        {"char += a constant through HL",
         "",
         compound(kOpAddAssign, reg(kDIndirect, kTyChar, kHL, 1), icon(0x10, kTyChar)),
         {"mov/8([hl+n], 1)", "add/2(A, 16)", "mov/9([hl+n], 1)"},
         "kind=1000 reg=A ofs=0 type=char"},
    });
}

// In the DE row, 5 at bit 2 is 20 and the field's mask is 28. The and value is 247 rather than 227
// because the or sets bits 2 and 4 anyway, so only bit 3, which is 0 in the constant, has to be
// cleared. The |= row needs no and: 5 at bit 4 is 80, and one or leaves the neighbouring bits
// alone. A field of width 8 at bit 8 is exactly byte 1, so 5AH (90) is a plain move.
TEST_F(StaticStores, BitsAndFields) {
    run_rows({
        {"one-bit short-direct field set by set1",
         "",
         [](StaticStores& t) {
             // Width 1 and value 1 ask for one bit to be set, so a single set1 replaces the load,
             // and, or and store.
             ENode* d = t.field(kDSaddr, t.named("sd"), 3, 1);
             cg_assign(d, t.con(1));
             return d;
         },
         {"set1/0(sd, 03H)"},
         ""},
        {"byte field from a constant through DE",
         "",
         [](StaticStores& t) {
             ENode* d = t.field(kDIndirect, kDE, 2, 3);
             cg_assign(d, t.con(5));
             return d;
         },
         {"mov/8([de], 0)", "and/2(A, 247)", "or/2(A, 20)", "mov/9([de], 0)"},
         ""},
        {"field of width 8 at bit 8 as a plain byte",
         "",
         [](StaticStores& t) {
             ENode* d = t.field(kDSaddr, t.named("sw"), 8, 8);
             cg_assign(d, t.con(0x5A));
             return d;
         },
         {"mov/3(sw, 1, 90)"},
         ""},
        {"short-direct field |= a constant in one record",
         "",
         [](StaticStores& t) {
             ENode* d = t.field(kDSaddr, t.named("sd"), 4, 3);
             cg_exmove(kOpOrAssign, d, t.con(5));
             return d;
         },
         {"or/3(sd, 0, 80)"},
         ""},
        {"bit from CY into a short-direct bit",
         "",
         [](StaticStores& t) {
             ENode* d = t.node(kDBitVar, kTyBit, t.named("bv"));
             // The source is already in CY, so one mov1 does the store and nothing is loaded
             // first.
             ENode* s = t.node(kDCarry, kTyBit, 0);
             cg_bstore(d, s);
             return d;
         },
         {"mov1/9(bv, 00H)"},
         "kind=1000 reg=A ofs=0 type=bit"},
        {"a structure of 300 bytes: 256, then 44",
         "",
         [](StaticStores& t) {
             // The size comes from this type, not from the symbols, which are declared with 1 and
             // 2 bytes. C is a byte counter: starting at 0 it makes dbnz loop 256 times, and the
             // second loop copies the remaining 300 - 256 = 44. HL and DE run on from one loop to
             // the next, so they are loaded once. DE is pushed before its use and popped after the
             // copy, which restores its old value.
             const std::uint32_t st =
                 t.aggregate(kTyStruct, {t.typ(kTyArray, 300, t.typ(kTyChar))});
             ENode* d = t.node(kDStatic, kTyChar, t.named("g"));
             ENode* r = t.node(kDStatic, kTyChar, t.named("w"));
             d->w[5] = r->w[5] = st;
             cg_mstore(d, r);
             return d;
         },
         {"movw/16(HL, w, 0)", "push/1(DE) 0x00000800", "movw/16(DE, g, 0)", "mov/2(C, 0)",
          "mov/8([hl], 0)", "mov/9([de], 0)", "incw/1(HL)", "incw/1(DE)", "dbnz/4(C, 1, -4)",
          "mov/2(C, 44)", "mov/8([hl], 0)", "mov/9([de], 0)", "incw/1(HL)", "incw/1(DE)",
          "dbnz/4(C, 1, -4)", "pop/1(DE) 0x00000800"},
         ""},
    });
}

// The last string of a row is the message expected from the check. Records listed with it are
// those emitted before the check was reached; an empty list means the store was refused before it
// wrote any code.
TEST_F(StaticStores, InternalChecks) {
    run_rows({
        {"a long destination",
         "",
         assign(at(kDStatic, kTyLong, "w"), icon(1)),
         {},
         "",
         "cg_assign ltype=7 rtype=5"},
        {"a byte register value with an offset",
         "",
         assign(at(kDStatic, kTyChar, "g"), reg(kDInReg, kTyChar, kC, 1)),
         {"mov/0(A, C)", "mov/17(A, g, 0)"},
         "",
         "cg_assign: Illegal offset"},
        {"a byte destination in a register",
         "",
         assign(reg(kDInReg, kTyChar, kC), icon(1, kTyChar)),
         {},
         "",
         "cg_exop: unknown node"},
        {"a word copied from DE to DE",
         "",
         [](StaticStores& t) {
             // Both descriptors point through DE, so one pair would have to address source and
             // destination at once.
             ENode* d = t.node(kDIndirect, kTyInt, kDE);
             ENode* s = t.node(kDIndirect, kTyInt, kDE);
             cg_exop(kOpAssign, d, s);
             return d;
         },
         {},
         "",
         "cg_exop: Illegal register"},
        {"a bit-field destination in a register",
         "",
         [](StaticStores& t) {
             ENode* d = t.field(kDInReg, kC, 0, 3);
             cg_bfstore(d, t.con(1));
             return d;
         },
         {},
         "",
         "cg_bfstore: unknown node"},
        {"a one-byte field constant into a register variable",
         "DE=regvar",
         [](StaticStores& t) {
             // The one-byte store is called directly, so the check under test is its own, as the
             // name in the message shows.
             ENode* d = t.field(kDRegVar, kDE, 1, 3);
             cg_bfstore_c(d, t.con(1));
             return d;
         },
         {},
         "",
         "cg_bfstore_c(rcon): unknown node"},
        {"a one-byte field value into a register variable",
         "DE=regvar",
         [](StaticStores& t) {
             // The value is aligned before the destination is looked at: a rotate by 1 brings it
             // to bit 1, and 14 (1110b) is the mask of three bits there. Those two records
             // therefore come before the check.
             ENode* d = t.field(kDRegVar, kDE, 1, 3);
             cg_bfstore_c(d, t.node(kDInReg, kTyUchar, kA));
             return d;
         },
         {"rol/4(A, 1)", "and/2(A, 14)"},
         "",
         "cg_bfstore_c(rsym): unknown node"},
        {"a two-byte field constant into a register variable",
         "DE=regvar",
         [](StaticStores& t) {
             // Bits 4 to 12 cross the byte boundary, so this field belongs to the two-byte store.
             ENode* d = t.field(kDRegVar, kDE, 4, 9);
             cg_bfstore_i(d, t.con(1));
             return d;
         },
         {},
         "",
         "cg_bfstore_i(rcon): unknown node"},
        {"a bit destination in a register",
         "",
         [](StaticStores& t) {
             ENode* d = t.node(kDInReg, kTyBit, kC);
             cg_bstore(d, t.con(1));
             return d;
         },
         {},
         "",
         "cg_bstore, unknown bit node"},
    });
}

// Multiplication has no row in the opcode table, so opcodes_of has no entry to return: it reports
// the check and then ends the compilation, which arrives here as PassAbort.
TEST_F(StaticStores, AnOperatorWithoutOpcodeEndsTheCompilation) {
    declare(kSymbols);
    ENode* d = node(kDSaddr, kTyChar, named("sd"));
    ENode* s = con(2, kTyChar);
    // The throw is caught inside the capture, so the text printed before the abort is still
    // returned.
    std::string out = printed([&] { EXPECT_THROW(cg_exop(kOpMulAssign, d, s), core::PassAbort); });
    EXPECT_NE(out.find("Illegal operand."), std::string::npos) << out;
}

} // namespace
} // namespace q3v::cgs
