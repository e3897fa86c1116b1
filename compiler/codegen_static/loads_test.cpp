// The static model's loads, stores, pointer preparation and conversions as tables: each row
// a tracker state, one call on a descriptor, the records written and the descriptor after.
#include "compiler/codegen_static/operand_test_env.h"

#include <deque>

namespace q3v::cgs {
namespace {

using namespace q3v::core;
using testing::Lines;

// The literals join into one text with a symbol per line, and the rows look symbols up by name
// with t.named. The storage values matter: sd and sf share 0x20 and serve as short-direct
// operands, P0 has 0x40 and serves as the SFR. arr and parr are both arrays, but parr carries
// storage 0x4, and the word loads below treat the two differently.
constexpr const char* kSymbols = "sym g type=char size=1\n"
                                 "sym w type=int size=2\n"
                                 "sym sd type=char size=1 storage=0x20\n"
                                 "sym sf type=struct size=2 storage=0x20\n"
                                 "sym P0 type=uchar size=1 storage=0x40\n"
                                 "sym arr type=array elem=int size=8\n"
                                 "sym parr type=array elem=char size=2 storage=0x4\n";

// The fixture passes itself to RowTest as a template argument, so each row's call receives a
// StaticLoads& and can build nodes, types and symbols through it before calling the generator.
class StaticLoads : public testing::RowTest<StaticLoads> {
  public:
    using Row = testing::RowTest<StaticLoads>::Row;
    // Hides the base function of the same name in order to bind kSymbols for every table here. The
    // RowTest:: qualifier is needed: an unqualified call would find this one-parameter version
    // instead of the base's.
    void run_rows(const std::vector<Row>& rows) { RowTest::run_rows(kSymbols, rows); }
};

// isindex on a pointer descriptor of the type kind at the offset.
auto index_at(std::uint32_t reg, std::uint32_t tkind, std::uint32_t ofs, std::uint32_t size = 0) {
    // Captured by value because the row runs its call after index_at has returned, when references
    // to the parameters would dangle.
    return [=](StaticLoads& t) {
        ENode* n = t.node(kDIndirect, tkind, reg, ofs, size);
        // isindex works on the node in place, so the node returned next is the one whose text the
        // row compares.
        cgs::isindex(n);
        return n;
    };
}

// A four-byte structure through AX at the offset.
auto struct_at(std::uint32_t ofs) {
    // The limit depends on the last byte of the object: at 252 a four-byte structure ends at 252 +
    // 3 = 255 and the offset can stay, at 253 it ends at 256 and the offset must be folded into
    // the pointer.
    return [=](StaticLoads& t) {
        ENode* n = t.node(kDIndirect, kTyChar, kAX, ofs);
        // The node is created as a char and its type word is then replaced by a structure of two
        // ints, 2 + 2 = 4 bytes. This must happen before isindex, whose choice between keeping and
        // folding the offset depends on the size.
        n->w[5] = t.aggregate(kTyStruct, {t.int_, t.int_});
        cgs::isindex(n);
        return n;
    };
}

// HL takes a displacement as long as the last byte stays within 255: a byte at 255 or a word at
// 254 is kept, a byte at 256 or a word at 255 is folded. DE has no displacement, so a nonzero
// offset is added to the pointer first, by up to four incw or by addw from 5 on. A register
// variable in DE must keep its value, so unless it can be used as it stands it is copied into HL
// by push and pop.
TEST_F(StaticLoads, PointerRegistersPreparedForIndirectAccess) {
    run_rows({
        {"AX to a free HL",
         "",
         index_at(kAX, kTyChar, 0),
         {"movw/30(HL, AX)"},
         "kind=1001 reg=HL ofs=0 type=char"},
        {"AX, byte at 255 stays",
         "",
         index_at(kAX, kTyChar, 255),
         {"movw/30(HL, AX)"},
         "kind=1001 reg=HL ofs=255 type=char"},
        {"AX, byte at 256 folds first",
         "",
         index_at(kAX, kTyChar, 256),
         {"addw/1(AX, 256)", "movw/30(HL, AX)"},
         "kind=1001 reg=HL ofs=0 type=char"},
        {"AX, word at 254 stays",
         "",
         index_at(kAX, kTyInt, 254),
         {"movw/30(HL, AX)"},
         "kind=1001 reg=HL ofs=254 type=int"},
        {"AX, word at 255 folds",
         "",
         index_at(kAX, kTyInt, 255),
         {"addw/1(AX, 255)", "movw/30(HL, AX)"},
         "kind=1001 reg=HL ofs=0 type=int"},
        {"structure of 4 at 252 stays",
         "",
         struct_at(252),
         {"movw/30(HL, AX)"},
         "kind=1001 reg=HL ofs=252 type=struct"},
        {"structure of 4 at 253 folds",
         "",
         struct_at(253),
         {"addw/1(AX, 253)", "movw/30(HL, AX)"},
         "kind=1001 reg=HL ofs=0 type=struct"},
        {"AX with HL busy goes to DE at 0",
         "HL=busy",
         index_at(kAX, kTyChar, 0),
         {"movw/30(DE, AX)"},
         "kind=1001 reg=DE ofs=0 type=char"},
        {"AX to DE with an offset folds",
         "HL=busy",
         index_at(kAX, kTyChar, 1),
         {"incw/1(AX)", "movw/30(DE, AX)"},
         "kind=1001 reg=DE ofs=0 type=char"},
        {"BC to HL",
         "",
         index_at(kBC, kTyChar, 4),
         {"push/1(BC)", "pop/1(HL)"},
         "kind=1001 reg=HL ofs=4 type=char"},
        {"BC, AX busy, folded through an exchange",
         "AX=busy HL=busy",
         index_at(kBC, kTyChar, 5),
         {"xchw/29(AX, BC)", "addw/1(AX, 5)", "movw/30(DE, AX)", "xchw/29(AX, BC)"},
         "kind=1001 reg=DE ofs=0 type=char"},
        {"BC, AX free, folded in AX",
         "HL=busy",
         index_at(kBC, kTyChar, 5),
         {"movw/29(AX, BC)", "addw/1(AX, 5)", "movw/30(DE, AX)"},
         "kind=1001 reg=DE ofs=0 type=char"},
        {"DE offset 4: four incw",
         "",
         index_at(kDE, kTyChar, 4),
         {"incw/1(DE)", "incw/1(DE)", "incw/1(DE)", "incw/1(DE)"},
         "kind=1001 reg=DE ofs=0 type=char"},
        {"DE offset 5: addw",
         "",
         index_at(kDE, kTyChar, 5),
         {"xchw/29(AX, DE)", "addw/1(AX, 5)", "xchw/29(AX, DE)"},
         "kind=1001 reg=DE ofs=0 type=char"},
        {"register DE, byte at 0: [DE] as it is",
         "DE=regvar",
         index_at(kDE, kTyChar, 0),
         {},
         "kind=1001 reg=DE ofs=0 type=char"},
        {"register DE, word: copied into HL",
         "DE=regvar",
         index_at(kDE, kTyInt, 0),
         {"push/1(DE) 0x00000800", "pop/1(HL) 0x00000800"},
         "kind=1001 reg=HL ofs=0 type=int"},
        {"register DE, byte at 1: copied into HL",
         "DE=regvar",
         index_at(kDE, kTyChar, 1),
         {"push/1(DE) 0x00000800", "pop/1(HL) 0x00000800"},
         "kind=1001 reg=HL ofs=1 type=char"},
        {"HL at 256 folds",
         "",
         index_at(kHL, kTyChar, 256),
         {"xchw/29(AX, HL)", "addw/1(AX, 256)", "xchw/29(AX, HL)"},
         "kind=1001 reg=HL ofs=0 type=char"},
        {"kind 3000: base and index moved",
         "",
         [](StaticLoads& t) {
             // Base and index both have to move. AX goes to HL first, while A still holds half of
             // the base; only then is A borrowed to carry C into B, and the second xch puts A and
             // C back.
             ENode* n = t.indexed(kAX, kC);
             cgs::isindex(n);
             return n;
         },
         {"movw/30(HL, AX)", "xch/0(A, C)", "mov/18(B, A)", "xch/0(A, C)"},
         "kind=3000 reg=HL ofs=0 type=uchar"},
        {"a constant is no pointer",
         "",
         [](StaticLoads& t) {
             // A constant is refused before anything is emitted: the record list is empty, the
             // descriptor keeps its value 5, and the last column holds the error text expected.
             ENode* n = t.node(kDIcon, kTyInt, 5);
             cgs::isindex(n);
             return n;
         },
         {},
         "kind=259 value=5 ofs=0 type=int",
         "isindex: illegal node id"},
        {"a pointer in a byte register",
         "",
         [](StaticLoads& t) {
             // C is only one byte wide and cannot hold an address. The kind is acceptable here, so
             // a different message from the constant's is expected, again with no record and an
             // untouched descriptor.
             ENode* n = t.node(kDIndirect, kTyChar, kC);
             cgs::isindex(n);
             return n;
         },
         {},
         "kind=1001 reg=C ofs=0 type=char",
         "isindex: illegal register"},
    });
}

// A word read and written at an absolute address of the kind its value gives.
std::uint32_t abs_kind(std::uint32_t a) {
    // The highest range is tested first, so each later test needs only its lower bound: FF00H
    // gives the SFR kind, FE20H to FEFFH the short-direct kind, FE1FH and below the low kind. Only
    // the starting address counts; a word at FEFFH is short-direct although its second byte lies
    // at FF00H.
    return a > 0xFEFF ? kDAbsSfr : a >= 0xFE20 ? kDAbsSaddr : kDAbsLow;
}
auto load_at(std::uint8_t op, std::uint32_t a) {
    // A load is judged by its records alone. The null result goes with the empty descriptor text
    // in the rows.
    return [=](StaticLoads& t) {
        // Operation 1 is the word form, with type int and register AX; the tables' other value,
        // 10, is the byte form, with type char and register A.
        ENode* n = t.node(abs_kind(a), op == 1 ? kTyInt : kTyChar, 0, a);
        cgs::emit_load(op, op == 1 ? kAX : kA, n, 0);
        return nullptr;
    };
}
auto store_at(std::uint8_t op, std::uint32_t a) {
    return [=](StaticLoads& t) {
        // The source must already sit in the register that fits the operation, AX for a word and A
        // for a byte, since the expected records contain no load of it.
        ENode* src = t.node(kDInReg, op == 1 ? kTyInt : kTyChar, op == 1 ? kAX : kA);
        ENode* n = t.node(abs_kind(a), op == 1 ? kTyInt : kTyChar, 0, a);
        cgs::emit_store(op, src, n, 0);
        // The source is returned rather than the destination, because a store done byte by byte
        // leaves the halves of AX exchanged. The descriptor then reads kind=1002 instead of
        // kind=1000, and later code must see that to find the low byte in A.
        return src;
    };
}

// Words at even addresses go in one movw, with a short form from FE20H to FF1EH. The odd addresses
// FE1FH, FEFFH and FF1FH are split into bytes. The form of both halves follows the start: a word
// at FF1FH uses the 16-bit form twice, although a single byte there has the short form. Loads take
// the low byte first and end with AX in order; split stores write the high byte first and end
// exchanged.
TEST_F(StaticLoads, AbsoluteAddressesByRange) {
    // This suffix is the flag text a record ends with, leading space included. It is expected as
    // soon as one byte accessed lies at FF00H or above: a word at FEFEH ends at FEFFH and has
    // none, while a word at FEFFH reaches FF00H and has it on all three of its records.
    constexpr const char* kNs = " 0x00000800";
    // Appends the flag text when ns is set. Rows whose records carry no flag write the plain
    // literal instead of calling this.
    const auto f = [&](const char* r, bool ns) { return std::string(r) + (ns ? kNs : ""); };
    run_rows({
        {"word FE1FH (odd, 16-bit form)",
         "",
         load_at(1, 0xFE1F),
         {"mov/19(A, 0FE1FH)", "xch/0(A, X)", "mov/19(A, 0FE20H)"},
         ""},
        {"word FE20H", "", load_at(1, 0xFE20), {"movw/36(AX, 0FE20H)"}, ""},
        {"word FEFEH: one movw, no flag", "", load_at(1, 0xFEFE), {"movw/36(AX, 0FEFEH)"}, ""},
        {"word FEFFH byte-wise with the flag",
         "",
         load_at(1, 0xFEFF),
         {f("mov/21(A, 0FEFFH)", true), f("xch/0(A, X)", true), f("mov/21(A, 0FF00H)", true)},
         ""},
        {"word FF00H", "", load_at(1, 0xFF00), {f("movw/36(AX, 0FF00H)", true)}, ""},
        {"word FF1EH", "", load_at(1, 0xFF1E), {f("movw/36(AX, 0FF1EH)", true)}, ""},
        {"word FF1FH: 16-bit form byte by byte",
         "",
         load_at(1, 0xFF1F),
         {f("mov/19(A, 0FF1FH)", true), f("xch/0(A, X)", true), f("mov/19(A, 0FF20H)", true)},
         ""},
        {"word FF20H", "", load_at(1, 0xFF20), {f("movw/34(AX, 0FF20H)", true)}, ""},
        {"word 8000H", "", load_at(1, 0x8000), {"movw/34(AX, 08000H)"}, ""},
        {"byte FE1FH", "", load_at(10, 0xFE1F), {"mov/19(A, 0FE1FH)"}, ""},
        {"byte FEFFH", "", load_at(10, 0xFEFF), {"mov/21(A, 0FEFFH)"}, ""},
        {"byte FF00H gets the flag", "", load_at(10, 0xFF00), {f("mov/21(A, 0FF00H)", true)}, ""},
        {"byte FF1FH short form with the flag",
         "",
         load_at(10, 0xFF1F),
         {f("mov/21(A, 0FF1FH)", true)},
         ""},
        {"byte FF20H 16-bit form", "", load_at(10, 0xFF20), {f("mov/19(A, 0FF20H)", true)}, ""},
        {"store word FE1FH: high byte first, left exchanged",
         "",
         store_at(1, 0xFE1F),
         {"mov/20(A, 0FE20H)", "xch/0(A, X)", "mov/20(A, 0FE1FH)"},
         "kind=1002 reg=AX ofs=0 type=int"},
        {"store word FEFEH",
         "",
         store_at(1, 0xFEFE),
         {"movw/37(AX, 0FEFEH)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"store word FEFFH",
         "",
         store_at(1, 0xFEFF),
         {f("mov/22(A, 0FF00H)", true), f("xch/0(A, X)", true), f("mov/22(A, 0FEFFH)", true)},
         "kind=1002 reg=AX ofs=0 type=int"},
        {"store word FF00H",
         "",
         store_at(1, 0xFF00),
         {f("movw/37(AX, 0FF00H)", true)},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"store word FF1FH",
         "",
         store_at(1, 0xFF1F),
         {f("mov/20(A, 0FF20H)", true), f("xch/0(A, X)", true), f("mov/20(A, 0FF1FH)", true)},
         "kind=1002 reg=AX ofs=0 type=int"},
        {"store word 8000H",
         "",
         store_at(1, 0x8000),
         {"movw/35(AX, 08000H)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"store byte FF1FH",
         "",
         store_at(10, 0xFF1F),
         {f("mov/22(A, 0FF1FH)", true)},
         "kind=1000 reg=A ofs=0 type=char"},
        {"store byte FF20H",
         "",
         store_at(10, 0xFF20),
         {f("mov/20(A, 0FF20H)", true)},
         "kind=1000 reg=A ofs=0 type=char"},
        {"load of a register value",
         "",
         [](StaticLoads& t) {
             // A value in a register has no address to load from, so this path must report an
             // error and emit nothing.
             cgs::emit_load(10, kA, t.node(kDInReg, kTyChar, kC), 0);
             return nullptr;
         },
         {},
         "",
         "emit_load: illegal node id"},
        {"store into a constant",
         "",
         [](StaticLoads& t) {
             // The source is fine here; it is the destination that is no memory operand. The error
             // text must name emit_store, and no record may be written.
             cgs::emit_store(10, t.node(kDInReg, kTyChar, kA), t.node(kDIcon, kTyChar, 1), 0);
             return nullptr;
         },
         {},
         "",
         "emit_store: illegal node id"},
    });
}

// HL can reach the second byte of a word by displacement, whereas DE itself has to be stepped.
// That difference decides the order of the bytes, whether AX ends up exchanged, and where the
// pointer is left.
TEST_F(StaticLoads, IndirectWordsAndStores) {
    run_rows({
        {"word read through HL",
         "",
         [](StaticLoads& t) {
             // The low byte at 2 is read into A and exchanged into X, which frees A for the high
             // byte at 2 + 1 = 3. Reading the high byte first would leave the halves the wrong way
             // round.
             ENode* n = t.node(kDIndirect, kTyInt, kHL, 2);
             cgs::emit_regi(1, n, 0);
             return n;
         },
         {"mov/8([hl+n], 2)", "xch/0(A, X)", "mov/8([hl+n], 3)"},
         "kind=1001 reg=HL ofs=2 type=int"},
        {"word read through DE: the second byte one step on",
         "HL=busy",
         [](StaticLoads& t) {
             // With no displacement on DE, incw moves the pointer between the two reads. No decw
             // follows, so the register is left on the second byte while the descriptor still
             // shows offset 0.
             ENode* n = t.node(kDIndirect, kTyInt, kDE, 0);
             cgs::emit_regi(1, n, 0);
             return n;
         },
         {"mov/8([de], 0)", "xch/0(A, X)", "incw/1(DE)", "mov/8([de], 0)"},
         "kind=1001 reg=DE ofs=0 type=int"},
        {"byte read through DE with extra 4: four incw",
         "HL=busy",
         [](StaticLoads& t) {
             ENode* n = t.node(kDIndirect, kTyChar, kDE, 0);
             // The third argument is an extra distance on top of the descriptor's own offset. A
             // distance of 4 is still covered by four incw on a read, after which DE stays
             // advanced.
             cgs::emit_regi(10, n, 4);
             return n;
         },
         {"incw/1(DE)", "incw/1(DE)", "incw/1(DE)", "incw/1(DE)", "mov/8([de], 0)"},
         "kind=1001 reg=DE ofs=0 type=char"},
        {"byte write through DE with extra 4: addw",
         "HL=busy",
         [](StaticLoads& t) {
             ENode* src = t.node(kDInReg, kTyChar, kA);
             ENode* n = t.node(kDIndirect, kTyChar, kDE, 0);
             // The same distance of 4 is added by addw in a store. The first xchw brings DE into
             // AX for the addition and parks the value to be stored in DE; the second puts both
             // back, so A holds its byte again when the mov writes it.
             cgs::emit_sregi(10, src, n, 4);
             return n;
         },
         {"xchw/29(AX, DE)", "addw/1(AX, 4)", "xchw/29(AX, DE)", "mov/9([de], 0)"},
         "kind=1001 reg=DE ofs=0 type=char"},
        {"word store through HL: high byte first",
         "",
         [](StaticLoads& t) {
             ENode* src = t.node(kDInReg, kTyInt, kAX);
             ENode* n = t.node(kDIndirect, kTyInt, kHL, 4);
             // The high byte is already in A, so it goes out first, to 4 + 1 = 5. One xch then
             // brings up the low byte for address 4. No second exchange is spent on undoing this;
             // the source descriptor records it as kind=1002.
             cgs::emit_sregi(1, src, n, 0);
             return src;
         },
         {"mov/9([hl+n], 5)", "xch/0(A, X)", "mov/9([hl+n], 4)"},
         "kind=1002 reg=AX ofs=0 type=int"},
        {"word store through DE",
         "HL=busy",
         [](StaticLoads& t) {
             ENode* src = t.node(kDInReg, kTyInt, kAX);
             ENode* n = t.node(kDIndirect, kTyInt, kDE, 0);
             // DE starts on the low byte and can only be stepped, so the low byte has to be
             // written first. That takes one xch before it and one after it; the two cancel out,
             // and the source keeps kind=1000.
             cgs::emit_sregi(1, src, n, 0);
             return src;
         },
         {"xch/0(A, X)", "mov/9([de], 0)", "xch/0(A, X)", "incw/1(DE)", "mov/9([de], 0)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"word store through DE advanced already (t_flag)",
         "HL=busy",
         [](StaticLoads& t) {
             ENode* src = t.node(kDInReg, kTyInt, kAX);
             ENode* n = t.node(kDIndirect, kTyInt, kDE, 0);
             // The flag tells the store that DE already stands on the second byte of the word. The
             // high byte in A can then be written at once, followed by xch, decw and the low byte,
             // which saves an exchange and leaves AX exchanged.
             t_flag = 1;
             cgs::emit_sregi(1, src, n, 0);
             // The store has to clear the flag itself. Left set, it would make a later store
             // through DE begin with the high byte at an address that belongs to the low one.
             EXPECT_EQ(t_flag, 0u);
             return src;
         },
         {"mov/9([de], 0)", "xch/0(A, X)", "decw/1(DE)", "mov/9([de], 0)"},
         "kind=1002 reg=AX ofs=0 type=int"},
        {"word store through a byte register: refused, not lost",
         "",
         [](StaticLoads& t) {
             ENode* src = t.node(kDInReg, kTyInt, kAX);
             ENode* n = t.node(kDIndirect, kTyInt, kC, 0);
             // A one-byte register cannot serve as pointer. The row insists on an error text along
             // with the empty record list, so that a store cannot vanish silently.
             cgs::emit_sregi(1, src, n, 0);
             return n;
         },
         {},
         "kind=1001 reg=C ofs=0 type=int",
         "emit_sregi: illegal register"},
        {"word store through BC with DE and HL busy: moved into HL first",
         "DE=busy HL=busy",
         [](StaticLoads& t) {
             ENode* src = t.node(kDIcon, kTyInt, 1);
             // The pointer has to leave BC, and with DE busy as well it goes to HL by push and
             // pop. The destination descriptor follows the move and reads reg=HL afterwards, which
             // is why this row returns n and not the source.
             ENode* n = t.node(kDIndirect, kTyInt, kBC, 0);
             cgs::emit_sregi(1, src, n, 0);
             return n;
         },
         {"movw/29(AX, HL)", "push/1(BC)", "pop/1(HL)", "mov/9([hl+n], 1)", "xch/0(A, X)",
          "mov/9([hl+n], 0)"},
         "kind=1001 reg=HL ofs=0 type=int"},
        {"byte store through a byte register",
         "",
         [](StaticLoads& t) {
             ENode* src = t.node(kDInReg, kTyChar, kA);
             ENode* n = t.node(kDIndirect, kTyChar, kC, 0);
             // The byte form has to refuse C just as the word form does, with the same text and
             // the descriptor unchanged.
             cgs::emit_sregi(10, src, n, 0);
             return n;
         },
         {},
         "kind=1001 reg=C ofs=0 type=char",
         "emit_sregi: illegal register"},
        {"word read through BC with DE and HL busy",
         "DE=busy HL=busy",
         [](StaticLoads& t) {
             // HL is only borrowed: its old value is pushed, BC is copied in through the stack,
             // the bytes at 1 and 1 + 1 = 2 are read, and the final pop restores HL. The
             // descriptor therefore still names BC with offset 1.
             ENode* n = t.node(kDIndirect, kTyInt, kBC, 1);
             cgs::emit_regi(1, n, 0);
             return n;
         },
         {"push/1(HL)", "push/1(BC)", "pop/1(HL)", "mov/8([hl+n], 1)", "xch/0(A, X)",
          "mov/8([hl+n], 2)", "pop/1(HL)"},
         "kind=1001 reg=BC ofs=1 type=int"},
    });
}

// A successful load rewrites the node to say where the value now is: kind=1000 with a register for
// bytes and words, kind=1007 for a bit held in CY, and an indirect kind after cg_indirect. Texts
// such as E0306 in the last column are numbered diagnostics; the longer ones name the function
// that met an operand it does not handle.
TEST_F(StaticLoads, TypedLoadsByKind) {
    run_rows({
        {"byte constant into A",
         "",
         [](StaticLoads& t) {
             // The node holds FFFFFFFFH, and the record must show only the low byte, 255.
             ENode* n = t.node(kDIcon, kTyChar, static_cast<std::uint32_t>(-1));
             cgs::cg_cload(n);
             return n;
         },
         {"mov/2(A, 255)"},
         "kind=1000 reg=A ofs=0 type=char"},
        {"static byte into A",
         "",
         [](StaticLoads& t) {
             // The offset 1 moves into the record and is gone from the descriptor, which
             // afterwards describes a plain value in A.
             ENode* n = t.node(kDStatic, kTyChar, t.named("g"), 1);
             cgs::cg_cload(n);
             return n;
         },
         {"mov/16(A, g, 1)"},
         "kind=1000 reg=A ofs=0 type=char"},
        {"short-direct byte with A busy: A's value moves first",
         "A=busy",
         [](StaticLoads& t) {
             // The result has to arrive in A, so the value A holds is first saved in X. With the
             // two records the other way round it would be overwritten.
             ENode* n = t.node(kDSaddr, kTyChar, t.named("sd"));
             cgs::cg_cload(n);
             return n;
         },
         {"mov/18(X, A)", "mov/5(A, sd, 0)"},
         "kind=1000 reg=A ofs=0 type=char"},
        {"[HL+B] with X, A, E and D busy: through the stack into C",
         "AX=busy DE=busy",
         [](StaticLoads& t) {
             // The read goes through A, yet the value there is still needed. Pushing AX, copying
             // the byte read into C and popping AX keeps both; A, X, D and E are busy, so the
             // result stays in C.
             ENode* n = t.indexed(kHL, kB);
             cgs::cg_cload(n);
             return n;
         },
         {"push/1(AX)", "mov/24(AX)", "mov/18(C, A)", "pop/1(AX)"},
         "kind=1000 reg=C ofs=0 type=uchar"},
        {"word static into AX",
         "",
         [](StaticLoads& t) {
             // An ordinary word variable is read by value. The two array rows that follow show
             // when the address is taken instead.
             ENode* n = t.node(kDStatic, kTyInt, t.named("w"));
             cgs::cg_iload(n);
             return n;
         },
         {"movw/11(AX, w, 0)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"an array's address is immediate",
         "",
         [](StaticLoads& t) {
             // The value of an array is its address, so arr plus the offset 2 is loaded as an
             // immediate into HL, and memory is not read.
             ENode* n = t.node(kDStatic, kTyArray, t.named("arr"), 2);
             cgs::cg_iload(n);
             return n;
         },
         {"movw/16(HL, arr, 2)"},
         "kind=1000 reg=HL ofs=0 type=array"},
        {"a parameter array holds its pointer",
         "",
         [](StaticLoads& t) {
             // The storage 0x4 of parr marks an array whose slot contains a pointer. It is read
             // like a word variable, into AX; an immediate load would give the address of the slot
             // instead.
             ENode* n = t.node(kDStatic, kTyArray, t.named("parr"));
             cgs::cg_iload(n);
             return n;
         },
         {"movw/11(AX, parr, 0)"},
         "kind=1000 reg=AX ofs=0 type=array"},
        {"address of a value: 306, moved into the pair",
         "",
         [](StaticLoads& t) {
             ENode* n = t.node(kDInReg, kTyInt, kAX);
             // A value held in a register has no address, hence diagnostic 306. The function
             // carries on all the same: it moves AX into the requested HL and turns the node into
             // an indirect operand.
             cgs::cg_imload(kHL, n);
             return n;
         },
         {"movw/30(HL, AX)"},
         "kind=1001 reg=HL ofs=0 type=int",
         "E0306"},
        {"indirection of a register-variable pair costs nothing",
         "DE=regvar",
         [](StaticLoads& t) {
             ENode* n = t.node(kDRegVar, kTyPointer, kDE);
             // DE already contains the pointer, so only the kind changes and no record is needed.
             // The type stays pointer.
             cgs::cg_indirect(n);
             return n;
         },
         {},
         "kind=1001 reg=DE ofs=0 type=pointer"},
        {"indirection of an array symbol: a pointer to its element",
         "",
         [](StaticLoads& t) {
             // The address has to be brought into a register before it can be read through, and HL
             // is taken. The descriptor keeps its array type here, unlike the static array further
             // down.
             ENode* n = t.node(kDAddrConst, kTyArray, t.named("arr"));
             cgs::cg_indirect(n);
             return n;
         },
         {"movw/16(HL, arr, 0)"},
         "kind=1001 reg=HL ofs=0 type=array"},
        {"indirection of an int: 306",
         "",
         [](StaticLoads& t) {
             ENode* n = t.node(kDInReg, kTyInt, kAX);
             // An int cannot be dereferenced, so 306 is reported. The node still becomes an
             // indirect operand through AX, without any record.
             cgs::cg_indirect(n);
             return n;
         },
         {},
         "kind=1001 reg=AX ofs=0 type=int",
         "E0306"},
        {"indirection of a static array: a pointer to its element",
         "",
         [](StaticLoads& t) {
             // This loads the same address as the address constant above, but the descriptor must
             // end with type pointer instead of array.
             ENode* n = t.node(kDStatic, kTyArray, t.named("arr"));
             cgs::cg_indirect(n);
             return n;
         },
         {"movw/16(HL, arr, 0)"},
         "kind=1001 reg=HL ofs=0 type=pointer"},
        {"indirection of a string literal",
         "",
         [](StaticLoads& t) {
             ENode* n = t.node(kDStr, kTyPointer, 3);
             // The text of the literal is attached through word 7 of the node. The literal gets
             // its label and its const record first, since the movw that follows refers to L0001.
             n->w[7] = t.binder_.text("ab");
             cgs::cg_indirect(n);
             return n;
         },
         {"const/10(L0001, \"ab\", 3)", "movw/23(HL, 0, L0001)"},
         "kind=1001 reg=HL ofs=0 type=pointer"},
        {"indirection of HL plus index",
         "",
         [](StaticLoads& t) {
             // Base and index are already in place, so the address becomes an indexed operand,
             // kind=3000, merely by a change of kind.
             ENode* n = t.node(kDIndexAddr, kTyPointer, kHL);
             cgs::cg_indirect(n);
             return n;
         },
         {},
         "kind=3000 reg=HL ofs=0 type=pointer"},
        {"bit constants 0 and 1",
         "",
         [](StaticLoads& t) {
             // Two loads share this row and both records are checked in order: 0 clears CY and 1
             // sets it. Only the second node is returned, so the descriptor of the first is not
             // compared.
             cgs::cg_bload(t.node(kDIcon, kTyBit, 0));
             ENode* n = t.node(kDIcon, kTyBit, 1);
             cgs::cg_bload(n);
             return n;
         },
         {"clr1/4(15)", "set1/4(15)"},
         "kind=1007 ofs=0 type=bit"},
        {"a short-direct bit variable",
         "",
         [](StaticLoads& t) {
             ENode* n = t.node(kDBitVar, kTyBit, t.named("sd"), 1);
             // Word 9 carries the bit number. The record packs offset and bit into one operand: 1
             // * 256 + 6 = 0106H.
             n->w[9] = 6;
             cgs::cg_bload(n);
             return n;
         },
         {"mov1/0(sd, 0106H)"},
         "kind=1007 ofs=1 bit=6 type=bit"},
        {"a one-bit field of a short-direct byte: its own position",
         "",
         [](StaticLoads& t) {
             // A field of width 1 at position 5 is a single bit, so it can be loaded straight into
             // CY with no byte load, shift or mask. The position comes from the type, not from
             // word 9, and shows up as 05H in the record.
             const std::uint32_t type = t.field_type(5, 1);
             ENode* n = t.node(kDSaddr, kTyChar, t.named("sd"));
             n->w[5] = type;
             cgs::cg_bload(n);
             return n;
         },
         {"mov1/0(sd, 05H)"},
         "kind=1007 ofs=0 type=bit"},
        {"a pointer read through a byte register",
         "",
         [](StaticLoads& t) {
             ENode* n = t.node(kDIndirect, kTyChar, kC);
             // The reading side must refuse a one-byte pointer register too, under its own
             // function name in the error text.
             cgs::emit_regi(10, n, 0);
             return n;
         },
         {},
         "kind=1001 reg=C ofs=0 type=char",
         "emit_regi: illegal register"},
        {"a bit constant 2 toggles CY",
         "",
         [](StaticLoads& t) {
             // A constant other than 0 and 1 fits neither the clearing nor the setting form; for 2
             // the record is a not1 on the same operand.
             ENode* n = t.node(kDIcon, kTyBit, 2);
             cgs::cg_bload(n);
             return n;
         },
         {"not1/4(15)"},
         "kind=1007 ofs=0 type=bit"},
        {"a bit in a register through rorc",
         "",
         [](StaticLoads& t) {
             // The byte is copied to A, where rotating right through carry pushes bit 0 into CY. C
             // itself is not changed.
             ENode* n = t.node(kDInReg, kTyBit, kC);
             cgs::cg_bload(n);
             return n;
         },
         {"mov/0(A, C)", "rorc/4(A, 1)"},
         "kind=1007 ofs=0 type=bit"},
        {"a bit of an SFR",
         "",
         [](StaticLoads& t) {
             ENode* n = t.node(kDSfr, kTyBit, t.named("P0"));
             // Bit 3 of an SFR appears as 03H, in mov1/1 rather than the mov1/0 of the
             // short-direct operands. The descriptor keeps bit=3 even after the load.
             n->w[9] = 3;
             cgs::cg_bload(n);
             return n;
         },
         {"mov1/1(P0, 03H)"},
         "kind=1007 ofs=0 bit=3 type=bit"},
        {"a bit load of an indirect operand",
         "",
         [](StaticLoads& t) {
             ENode* n = t.node(kDIndirect, kTyBit, kHL);
             // A bit behind a pointer is not handled here. The descriptor has to stay kind=1001,
             // so that it does not claim the bit is in CY.
             cgs::cg_bload(n);
             return n;
         },
         {},
         "kind=1001 reg=HL ofs=0 type=bit",
         "cg_bload, unknown bit node"},
        {"a load of a structure",
         "",
         [](StaticLoads& t) {
             // cg_load chooses a loader by type, and a structure has none. The node carries its
             // own type and size, so g being a char in the symbol table does not matter.
             ENode* n = t.node(kDStatic, kTyStruct, t.named("g"), 0, 3);
             cgs::cg_load(n);
             return n;
         },
         {},
         "kind=2001 ofs=0 type=struct",
         "cg_load: unknown type"},
        {"byte load of a carry bit",
         "",
         [](StaticLoads& t) {
             // CY is no source for a byte load. Besides the error, the row fixes that the
             // descriptor is nevertheless rewritten to kind=1000, with no record behind it.
             ENode* n = t.node(kDCarry, kTyChar);
             cgs::cg_cload(n);
             return n;
         },
         {},
         "kind=1000 reg=AX ofs=0 type=char",
         "cg_cload: unknown node id"},
        {"word load of a carry bit",
         "",
         [](StaticLoads& t) {
             // The word loader behaves the same way on a carry bit: an error, no record, and a
             // descriptor that already names AX.
             ENode* n = t.node(kDCarry, kTyInt);
             cgs::cg_iload(n);
             return n;
         },
         {},
         "kind=1000 reg=AX ofs=0 type=int",
         "cg_iload: unknown node id"},
        {"register load of a carry bit",
         "",
         [](StaticLoads& t) {
             ENode* n = t.node(kDCarry, kTyChar);
             // The caller names the register here, and the descriptor shows that register, C, even
             // though the load was refused.
             cgs::cg_cregload(kC, n);
             return n;
         },
         {},
         "kind=1000 reg=C ofs=0 type=char",
         "cg_cregload: unknown node id"},
        {"pair load of a carry bit",
         "",
         [](StaticLoads& t) {
             ENode* n = t.node(kDCarry, kTyInt);
             // The pair variant likewise reports the error and leaves BC in the descriptor without
             // having loaded it.
             cgs::cg_iregload(kBC, n);
             return n;
         },
         {},
         "kind=1000 reg=BC ofs=0 type=int",
         "cg_iregload: unknown node id"},
    });
}

// A field of the position and width in a short-direct structure of two bytes (or through HL).
auto field_load(std::uint32_t pos, std::uint32_t width, const char* regs_hint = nullptr) {
    (void)regs_hint;
    // Positions count from bit 0 of the first byte, so 8 to 15 lie in the second byte of sf.
    return [=](StaticLoads& t) {
        const std::uint32_t type = t.field_type(pos, width);
        ENode* n = t.node(kDSaddr, kTyChar, t.named("sf"));
        // The field type replaces the char type the node was created with; position and width
        // reach cg_bfload only through it.
        n->w[5] = type;
        cgs::cg_bfload(n);
        return n;
    };
}

// A narrow field is read as the single byte that contains it: position 9 is byte 9 / 8 = 1, bit 1.
// It is rotated whichever way is shorter, so position 5 takes three rol instead of five ror, and
// is then masked, width 3 giving 7. Wider fields are loaded as a word, shifted right by the
// position and masked in the high byte only: ten bits leave 10 - 8 = 2 there, mask 3.
TEST_F(StaticLoads, BitFields) {
    // One logical shift of AX to the right. CY is cleared so that a zero enters at the top, the
    // high byte passes its lowest bit through CY into the low byte, and the last xch restores the
    // order of the halves.
    const Lines step = {"clr1/4(15)", "rorc/4(A, 1)", "xch/0(A, X)", "rorc/4(A, 1)", "xch/0(A, X)"};
    // As the body of a counted loop, the same shift carries the flag on its first record only, so
    // it cannot share the lines of step.
    const Lines loop_step = {"clr1/4(15) 0x00000800", "rorc/4(A, 1)", "xch/0(A, X)", "rorc/4(A, 1)",
                             "xch/0(A, X)"};
    // Joins groups of lines in order, so that a row can list the shift once for each time it is
    // expected.
    const auto cat = [](std::initializer_list<Lines> parts) {
        Lines out;
        for (const Lines& p : parts)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    // One or two shifts are written out; from three on they are counted in a loop. The counter is
    // C, else B, else L, and if none is free BC is pushed and C used anyway. B and C count with
    // dbnz, L needs a label with dec and bnz. Sixteen bits at 0 need neither shift nor mask. A
    // wide field at position 9 reports an error, yet the load and the mask for 9 - 8 = 1 bit are
    // still emitted.
    run_rows({
        {"one bit at 0",
         "",
         field_load(0, 1),
         {"mov/5(A, sf, 0)", "and/2(A, 1)"},
         "kind=1000 reg=A ofs=0 type=uchar"},
        {"three bits at 5 by rol",
         "",
         field_load(5, 3),
         {"mov/5(A, sf, 0)", "rol/4(A, 1)", "rol/4(A, 1)", "rol/4(A, 1)", "and/2(A, 7)"},
         "kind=1000 reg=A ofs=0 type=uchar"},
        {"two bits at 9 from the second byte",
         "",
         field_load(9, 2),
         {"mov/5(A, sf, 1)", "ror/4(A, 1)", "and/2(A, 3)"},
         "kind=1000 reg=A ofs=0 type=uchar"},
        {"width 0", "", field_load(3, 0), {"mov/2(A, 0)"}, "kind=1000 reg=A ofs=0 type=uchar"},
        {"sixteen bits at 0: high mask only",
         "",
         field_load(0, 16),
         {"movw/4(AX, sf, 0)"},
         "kind=1000 reg=AX ofs=0 type=uint"},
        {"ten bits at 1: one step", "", field_load(1, 10),
         cat({{"movw/4(AX, sf, 0)"}, step, {"and/2(A, 3)"}}), "kind=1000 reg=AX ofs=0 type=uint"},
        {"ten bits at 2: two steps", "", field_load(2, 10),
         cat({{"movw/4(AX, sf, 0)"}, step, step, {"and/2(A, 3)"}}),
         "kind=1000 reg=AX ofs=0 type=uint"},
        {"ten bits at 3 counted in C", "", field_load(3, 10),
         cat({{"movw/4(AX, sf, 0)", "mov/2(C, 3)"},
              loop_step,
              {"dbnz/4(C, 1, -5)", "and/2(A, 3)"}}),
         "kind=1000 reg=AX ofs=0 type=uint"},
        {"counter B when C is busy", "C=busy", field_load(3, 10),
         cat({{"movw/4(AX, sf, 0)", "mov/2(B, 3)"},
              loop_step,
              {"dbnz/4(B, 1, -5)", "and/2(A, 3)"}}),
         "kind=1000 reg=AX ofs=0 type=uint"},
        {"counter L when BC is busy: a labelled loop", "BC=busy", field_load(7, 9),
         cat({{"movw/4(AX, sf, 0)", "mov/2(L, 7)", "label/5(L0001, 0, 1)"},
              loop_step,
              {"dec/4(L)", "bnz/5(L0001)", "and/2(A, 1)"}}),
         "kind=1000 reg=AX ofs=0 type=uint"},
        {"no counter free: BC pushed", "BC=busy HL=busy DE=busy", field_load(4, 9),
         cat({{"movw/4(AX, sf, 0)", "push/1(BC)", "mov/2(C, 4)"},
              loop_step,
              {"dbnz/4(C, 1, -5)", "pop/1(BC)", "and/2(A, 1)"}}),
         "kind=1000 reg=AX ofs=0 type=uint"},
        {"a wide field above bit 7",
         "",
         field_load(9, 9),
         {"movw/4(AX, sf, 0)", "and/2(A, 1)"},
         "kind=1000 reg=AX ofs=0 type=uint",
         "cg_bfload: illegal bitpos"},
        {"a field in a register",
         "",
         [](StaticLoads& t) {
             // The field has to be in memory. A field type on a register value is refused, and the
             // node stays as it was.
             ENode* n = t.node(kDInReg, kTyField, kC);
             cgs::cg_bfload(n);
             return n;
         },
         {},
         "kind=1000 reg=C ofs=0 type=bitfield",
         "cg_bfload: unknown node"},
    });
}

// Sign extension works through the carry: rolc moves the top bit of A into CY, then subc A, A
// yields 0 - CY. For 80H that is FFH, for 7FH it is 00H. Constants are converted without records,
// FFH becoming 65535 as char and 255 as uchar. Narrowing a pair usually just picks the low
// register: X for AX, C for BC, E for DE, but A when AX is exchanged.
TEST_F(StaticLoads, Conversions) {
    const auto conv = [](std::uint32_t kind, std::uint32_t tkind, std::uint32_t v,
                         void (*f)(ENode*)) {
        // Returns the call for a row whose operand is one plain node and whose conversion is one
        // function. Everything is captured by value, as the row runs it later.
        return [=](StaticLoads& t) {
            // What v means depends on the kind: the value of a constant, the register of a
            // register operand, or the symbol of a static one.
            ENode* n = t.node(kind, tkind, v);
            f(n);
            return n;
        };
    };
    run_rows({
        {"char -1 widened",
         "",
         conv(kDIcon, kTyChar, 0xFF, char2int),
         {},
         "kind=259 value=65535 ofs=0 type=int"},
        {"uchar FFH widened",
         "",
         conv(kDIcon, kTyUchar, 0xFF, uchar2int),
         {},
         "kind=259 value=255 ofs=0 type=int"},
        {"char in B widened inline",
         "",
         conv(kDInReg, kTyChar, kB, char2int),
         {"mov/0(A, B)", "mov/18(X, A) 0x00000800", "rolc/4(A, 1) 0x00000800",
          "subc/0(A, A) 0x00000800"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"char in B widened through ctoi with -QL2",
         "",
         [](StaticLoads& t) {
             // With this option word set, char2int emits a call to ctoi instead of the four inline
             // records. It must be set before the conversion. The byte still has to be in A first,
             // and the result is in AX either way.
             t.options(0x20);
             ENode* n = t.node(kDInReg, kTyChar, kB);
             cgs::char2int(n);
             return n;
         },
         {"mov/0(A, B)", "rtcall/1(ctoi)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"char at [HL+B] with AX and DE busy: widened into BC",
         "AX=busy DE=busy",
         [](StaticLoads& t) {
             // B is the index and also the high half of the result, so it may be overwritten only
             // after the byte has been read. C receives the low byte, the sign is worked out in A
             // and copied to B, and the pop then gives AX its busy value back.
             ENode* n = t.indexed(kHL, kB);
             cgs::char2int(n);
             return n;
         },
         {"push/1(AX)", "mov/24(AX)", "mov/18(C, A) 0x00000800", "rolc/4(A, 1) 0x00000800",
          "subc/0(A, A) 0x00000800", "mov/18(B, A) 0x00000800", "pop/1(AX)"},
         "kind=1000 reg=BC ofs=0 type=int"},
        {"uchar at [HL+C] with AX and DE busy: widened into BC",
         "AX=busy DE=busy",
         [](StaticLoads& t) {
             // The index sits in C, the low half of the result, so it is first copied to B through
             // A, with the two xch preserving A. After the read C takes the byte, and B, no longer
             // needed as index, becomes the zero high byte.
             ENode* n = t.indexed(kHL, kC);
             cgs::uchar2int(n);
             return n;
         },
         {"xch/0(A, C)", "mov/18(B, A)", "xch/0(A, C)", "push/1(AX)", "mov/24(AX)", "mov/18(C, A)",
          "mov/2(B, 0)", "pop/1(AX)"},
         "kind=1000 reg=BC ofs=0 type=int"},
        {"char at [HL+B] with DE free: through A",
         "",
         [](StaticLoads& t) {
             // With AX free nothing has to be saved: the byte is read straight into A and the
             // inline sign extension finishes in AX.
             ENode* n = t.indexed(kHL, kB);
             cgs::char2int(n);
             return n;
         },
         {"mov/24(AX)", "mov/18(X, A) 0x00000800", "rolc/4(A, 1) 0x00000800",
          "subc/0(A, A) 0x00000800"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"uchar in L: H cleared",
         "",
         conv(kDInReg, kTyUchar, kL, uchar2int),
         {"mov/2(H, 0)"},
         "kind=1000 reg=HL ofs=0 type=int"},
        {"uchar in D: through A, exchanged back",
         "",
         conv(kDInReg, kTyUchar, kD, uchar2int),
         {"mov/0(A, D)", "xch/0(A, X)", "mov/2(A, 0)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"char in X: exchanged into A",
         "",
         conv(kDInReg, kTyChar, kX, char2int),
         {"xch/0(A, X)", "mov/18(X, A) 0x00000800", "rolc/4(A, 1) 0x00000800",
          "subc/0(A, A) 0x00000800"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"int in BC narrowed: C",
         "",
         conv(kDInReg, kTyInt, kBC, int2char),
         {},
         "kind=1000 reg=C ofs=0 type=char"},
        {"a register-variable pair narrowed: its low register",
         "DE=regvar",
         conv(kDRegVar, kTyInt, kDE, int2char),
         {},
         "kind=1004 reg=E ofs=0 type=char"},
        {"an int in AX to bit: X",
         "",
         conv(kDInReg, kTyInt, kAX, int2bit),
         {},
         "kind=1000 reg=X ofs=0 type=bit"},
        {"a char in memory to bit: loaded",
         "",
         [](StaticLoads& t) {
             // The value has to be in a register to be typed as a bit, so the byte is loaded into
             // A. No mask is emitted here; only the type changes.
             ENode* n = t.node(kDStatic, kTyChar, t.named("g"));
             cgs::char2bit(n);
             return n;
         },
         {"mov/16(A, g, 0)"},
         "kind=1000 reg=A ofs=0 type=bit"},
        {"uchar in A: X cleared, AX exchanged",
         "",
         conv(kDInReg, kTyUchar, kA, uchar2int),
         {"mov/2(X, 0)"},
         "kind=1002 reg=AX ofs=0 type=int"},
        {"uchar in C: B cleared",
         "",
         conv(kDInReg, kTyUchar, kC, uchar2int),
         {"mov/2(B, 0)"},
         "kind=1000 reg=BC ofs=0 type=int"},
        {"uchar register variable E",
         "E=regvar",
         conv(kDRegVar, kTyUchar, kE, uchar2int),
         {"movw/29(AX, DE)", "mov/2(A, 0)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"uchar register variable D",
         "D=regvar",
         conv(kDRegVar, kTyUchar, kD, uchar2int),
         {"mov/0(A, D)", "mov/2(X, 0)"},
         "kind=1002 reg=AX ofs=0 type=int"},
        {"int in AX narrowed: X, nothing emitted",
         "",
         conv(kDInReg, kTyInt, kAX, int2char),
         {},
         "kind=1000 reg=X ofs=0 type=char"},
        {"exchanged AX narrowed: A",
         "",
         conv(kDSwapped, kTyInt, kAX, int2char),
         {},
         "kind=1000 reg=A ofs=0 type=char"},
        {"int in memory narrowed: its first byte",
         "",
         [](StaticLoads& t) {
             // The low byte of an int comes first in memory, so the same address serves for the
             // char. The type changes, the offset stays 0, and nothing is loaded.
             ENode* n = t.node(kDStatic, kTyInt, t.named("w"));
             cgs::int2char(n);
             return n;
         },
         {},
         "kind=2001 ofs=0 type=char"},
        {"300 to char outside a cast: 401, 2CH",
         "",
         conv(kDIcon, kTyInt, 300, int2char),
         {},
         "kind=259 value=44 ofs=0 type=char",
         "W0401"},
        {"300 to char in a cast: silent",
         "",
         [](StaticLoads& t) {
             // A CastCalc of 2 marks an explicit cast and keeps warning 401 quiet. The result is
             // the same as in the row before: 300 is 012CH, and its low byte 2CH is 44.
             CastCalc = 2;
             ENode* n = t.node(kDIcon, kTyInt, 300);
             cgs::int2char(n);
             return n;
         },
         {},
         "kind=259 value=44 ofs=0 type=char"},
        {"a two-bit short-direct field to bit: no record",
         "",
         [](StaticLoads& t) {
             // Only the lowest bit of the field is taken, with no test for nonzero: the node
             // becomes a reference to bit 3 of the byte. A field holding 2 would therefore give 0.
             const std::uint32_t type = t.field_type(3, 2);
             ENode* n = t.node(kDSaddr, kTyChar, t.named("sd"));
             n->w[5] = type;
             cgs::conv2bit(n);
             return n;
         },
         {},
         "kind=1005 ofs=0 bit=3 type=bit"},
        {"bit in CY to char",
         "",
         conv(kDCarry, kTyBit, 0, cg::bit2char),
         {"mov/2(A, 0)", "rolc/4(A, 1)"},
         "kind=1000 reg=A ofs=0 type=char"},
        {"bit in C to int",
         "",
         conv(kDInReg, kTyBit, kC, cg::bit2int),
         {"mov/0(A, C)", "and/2(A, 1)", "mov/2(X, 0)"},
         "kind=1002 reg=AX ofs=0 type=int"},
        {"a structure to char: 402",
         "",
         conv(kDStatic, kTyStruct, 0, conv2char),
         {},
         "kind=2001 ofs=0 type=struct",
         "E0402"},
        {"a cast to a floating type",
         "",
         [](StaticLoads& t) {
             ENode* n = t.node(kDInReg, kTyInt, kAX);
             // There is no conversion to a floating type here, so the error is reported and the
             // node keeps its type int.
             cgs::cg_cast(n, t.kind_type(kTyFloat));
             return n;
         },
         {},
         "kind=1000 reg=AX ofs=0 type=int",
         "cg_cast: Unknown type"},
        {"a byte with a pending offset",
         "",
         [](StaticLoads& t) {
             // A byte should not arrive with an offset still to be added. The error is reported,
             // but the widening goes ahead, and the offset 2 is dropped without an addition.
             ENode* n = t.node(kDInReg, kTyChar, kA, 2);
             cgs::cg_cast(n, t.kind_type(kTyInt));
             return n;
         },
         {"mov/18(X, A) 0x00000800", "rolc/4(A, 1) 0x00000800", "subc/0(A, A) 0x00000800"},
         "kind=1000 reg=AX ofs=0 type=int",
         "cg_cast: Illegal offset"},
        {"a pair with a negative offset",
         "",
         [](StaticLoads& t) {
             // A pair may carry an offset, and the cast has to settle it. The value -3 is stored
             // as a wrapped unsigned number and comes out as a subtraction of 3, done in AX, which
             // then holds the result in place of BC.
             ENode* n = t.node(kDInReg, kTyInt, kBC, static_cast<std::uint32_t>(-3));
             cgs::cg_cast(n, t.kind_type(kTyUint));
             return n;
         },
         {"movw/29(AX, BC)", "subw/1(AX, 3)"},
         "kind=1000 reg=AX ofs=0 type=uint"},
    });
}

// Every record of an argument load carries the argument-load flag.
TEST_F(StaticLoads, RegisterArguments) {
    // The rows accept BC, HL, C and B as targets. Constants go directly to the target, while
    // variables in memory pass through AX or A first. The flag must be on the intermediate records
    // as well, not just on the one that fills the argument register.
    run_rows({
        {"constant into BC",
         "",
         [](StaticLoads& t) {
             ENode* n = t.node(kDIcon, kTyInt, 7);
             cgs::loadarg(kBC, n);
             return n;
         },
         {"movw/1(BC, 7) 0x00200000"},
         "kind=1000 reg=BC ofs=0 type=int"},
        {"variable into HL through AX",
         "",
         [](StaticLoads& t) {
             ENode* n = t.node(kDStatic, kTyInt, t.named("w"));
             // The word is read into AX and then moved to HL. Both records belong to the argument
             // load, and the descriptor names only the final pair.
             cgs::loadarg(kHL, n);
             return n;
         },
         {"movw/11(AX, w, 0) 0x00200000", "movw/30(HL, AX) 0x00200000"},
         "kind=1000 reg=HL ofs=0 type=int"},
        {"byte into C through A",
         "",
         [](StaticLoads& t) {
             ENode* n = t.node(kDStatic, kTyChar, t.named("g"));
             // The byte form works the same way with A as the intermediate register and C as the
             // target.
             cgs::loadarg(kC, n);
             return n;
         },
         {"mov/16(A, g, 0) 0x00200000", "mov/18(C, A) 0x00200000"},
         "kind=1000 reg=C ofs=0 type=char"},
        {"register variable D into B by push and pop",
         "D=regvar",
         [](StaticLoads& t) {
             ENode* n = t.node(kDRegVar, kTyChar, kD);
             // Push and pop move whole pairs: D is the upper half of DE and lands in B, the upper
             // half of BC. A is not needed for this, but C is overwritten with E as a side effect.
             cgs::loadarg(kB, n);
             return n;
         },
         {"push/1(DE) 0x00200000", "pop/1(BC) 0x00200000"},
         "kind=1000 reg=B ofs=0 type=char"},
        {"no such argument register",
         "",
         [](StaticLoads& t) {
             ENode* n = t.node(kDIcon, kTyInt, 7);
             // DE is refused as an argument register even though the constant itself could be
             // loaded. The node must stay a constant with value 7, and no record may appear.
             cgs::loadarg(kDE, n);
             return n;
         },
         {},
         "kind=259 value=7 ofs=0 type=int",
         "loadarg: illegal register"},
    });
}

} // namespace
} // namespace q3v::cgs
