/*
 * Checks, record by record, what the addressing routines emit for an operand of a given state,
 * type, register and offset. The table tests build a node from each row, run one routine inside
 * run(), then compare the emitted records and the printed text, and mostly also the text of a node
 * afterwards. That node text matters because the routines rewrite operands as they go: a pointer
 * may change register, an offset may become 0, a source may be left with its bytes exchanged.
 * Later tests chain a load and a store to cover the state shared through t_flag and aryoptflag,
 * and feed in impossible operands.
 */
#include "compiler/codegen/operand_test_env.h"

namespace q3v::cg {
namespace {

using Lines = std::vector<std::string>;
using core::kTyChar;
using core::kTyInt;
using core::kTyLong;

// Adds nothing to its base; it gives the isindex and emit_regi tables a suite name of their own.
class Addressing : public testing::OperandTest {};

// isindex for pointers in each pair at the offsets that sit at the limits of [hl+n].
TEST_F(Addressing, IsindexByPairOffsetAndSize) {
    // Rows sit on both sides of the limit ofs <= 255 - s, where s is the type's size less one,
    // because the last byte of the object must still be reachable as [hl+n]. With int, s is 1, so
    // 254 is kept and 255 is folded into HL. With long, s is 3, so 252 is kept and 253 is folded.
    // A char has s = 0 and keeps even 255.
    struct Case {
        const char* name;
        // Pair states that steer the choice of target. With DE and HL both busy, isindex settles
        // on DE: the row at offset 5 adds 5 in AX first, then DE's old content moves to BC, and
        // the pointer enters DE last. A DE marked as a register variable is copied to HL, so that
        // the variable itself is not moved on.
        const char* regs;
        // The kind matters even at offset 0: a char in BC goes to a free DE because ofs + s is 0,
        // while an int has s = 1 and goes to HL, where its second byte can be reached by
        // displacement.
        std::uint32_t reg, offset, kind;
        // Exact records in order, so another sequence with the same effect fails too. An empty
        // list means that HL already reaches the whole object. For BC at 255 with AX busy, the two
        // exchanges around the addition give AX its old value back; BC ends up holding the sum,
        // which does no harm as it is freed.
        Lines want;
        // The offset shown is the one still to be applied: 0 once it has been added to the
        // pointer, unchanged when it stays as a displacement, as with the long in AX at 252, which
        // becomes HL with ofs=252.
        const char* after;
    } cases[] = {
        {"char via BC, DE free",
         "",
         BC,
         0,
         kTyChar,
         {"push/1(BC)", "pop/1(DE)"},
         "state=1001 reg=DE ofs=0 kind=char"},
        {"int via BC, DE free, HL free",
         "",
         BC,
         0,
         kTyInt,
         {"push/1(BC)", "pop/1(HL)"},
         "state=1001 reg=HL ofs=0 kind=int"},
        {"int via BC at 255, AX busy",
         "AX=busy",
         BC,
         255,
         kTyInt,
         {"xchw/29(AX, BC)", "addw/1(AX, 255)", "movw/30(HL, AX)", "xchw/29(AX, BC)"},
         "state=1001 reg=HL ofs=0 kind=int"},
        {"int via BC at 255, AX free",
         "",
         BC,
         255,
         kTyInt,
         {"movw/29(AX, BC)", "addw/1(AX, 255)", "movw/30(HL, AX)"},
         "state=1001 reg=HL ofs=0 kind=int"},
        {"long via AX at 254",
         "",
         AX,
         254,
         kTyLong,
         {"addw/1(AX, 254)", "movw/30(HL, AX)"},
         "state=1001 reg=HL ofs=0 kind=long"},
        {"long via AX at 252 fits",
         "",
         AX,
         252,
         kTyLong,
         {"movw/30(HL, AX)"},
         "state=1001 reg=HL ofs=252 kind=long"},
        {"char via AX, HL busy, DE busy, offset 5",
         "HL=busy DE=busy",
         AX,
         5,
         kTyChar,
         {"addw/1(AX, 5)", "push/1(DE)", "pop/1(BC)", "movw/30(DE, AX)"},
         "state=1001 reg=DE ofs=0 kind=char"},
        {"DE offset 1", "", DE, 1, kTyChar, {"incw/1(DE)"}, "state=1001 reg=DE ofs=0 kind=char"},
        {"DE offset 4",
         "",
         DE,
         4,
         kTyInt,
         {"incw/1(DE)", "incw/1(DE)", "incw/1(DE)", "incw/1(DE)"},
         "state=1001 reg=DE ofs=0 kind=int"},
        {"DE offset 5",
         "",
         DE,
         5,
         kTyInt,
         {"xchw/29(AX, DE)", "addw/1(AX, 5)", "xchw/29(AX, DE)"},
         "state=1001 reg=DE ofs=0 kind=int"},
        {"DE register variable copied to HL",
         "DE=regvar",
         DE,
         4,
         kTyInt,
         {"push/1(DE)", "pop/1(HL)"},
         "state=1001 reg=HL ofs=4 kind=int"},
        {"HL int at 254 kept", "", HL, 254, kTyInt, {}, "state=1001 reg=HL ofs=254 kind=int"},
        {"HL int at 255 folded",
         "",
         HL,
         255,
         kTyInt,
         {"xchw/29(AX, HL)", "addw/1(AX, 255)", "xchw/29(AX, HL)"},
         "state=1001 reg=HL ofs=0 kind=int"},
        {"HL char at 254 kept", "", HL, 254, kTyChar, {}, "state=1001 reg=HL ofs=254 kind=char"},
        {"HL char at 255 kept", "", HL, 255, kTyChar, {}, "state=1001 reg=HL ofs=255 kind=char"},
        {"HL long at 252 kept", "", HL, 252, kTyLong, {}, "state=1001 reg=HL ofs=252 kind=long"},
        {"HL long at 253 folded",
         "",
         HL,
         253,
         kTyLong,
         {"xchw/29(AX, HL)", "addw/1(AX, 253)", "xchw/29(AX, HL)"},
         "state=1001 reg=HL ofs=0 kind=long"},
        {"HL int at 0", "", HL, 0, kTyInt, {}, "state=1001 reg=HL ofs=0 kind=int"},
    };
    for (const Case& c : cases) {
        // googletest runs SetUp and TearDown once around the whole test body, so each row renews
        // the fixture by hand. Tearing down first pairs with the SetUp already done, and the SetUp
        // of the last row is matched by the framework's own TearDown.
        TearDown();
        SetUp();
        // isindex picks its target from these states, so they have to be in place before it runs.
        tracker(c.regs);
        ENode n = node(kIndirect, c.kind, c.reg, c.offset);
        owns(n);
        auto got = run([&] { isindex(&n); });
        EXPECT_EQ(got.records, c.want) << c.name;
        // Callers read the register and offset back from the node after isindex; op_regi, for one,
        // uses the offset as its displacement. Right records with a stale offset would still
        // address the wrong byte.
        EXPECT_EQ(node_text(n), c.after) << c.name;
        // An operand that fell through to one of the internal checks would print a message, so
        // empty output shows that a regular path was taken.
        EXPECT_EQ(got.printed, "") << c.name;
    }
}

// A char through BC with DE free reads through DE; through BC with DE and HL busy it
// borrows HL.
TEST_F(Addressing, ByteAndWordAccessThroughEachPair) {
    // The displacement is the node's offset plus `extra`. HL takes it as [hl+n], but [de] has
    // none, so DE itself is moved. BC cannot address memory in these records and is either moved
    // by isindex or read through a borrowed HL.
    struct Case {
        const char* name;
        const char* regs;
        std::uint32_t reg, offset, kind;
        // The value 1 is a word move, which emit_regi splits into two byte moves. The others go
        // into the record as given and print here as mov (10), add (12) and sub (14).
        std::uint8_t op;
        // Byte within the object. Through DE, up to four bytes are stepped with incw, so 2 gives
        // two of them; 7 goes through AX with an addition between two exchanges, which leaves AX
        // as it was.
        std::uint32_t extra;
        // For a word the low byte is read into A, exchanged into X, and the high byte then read
        // into A. With BC at offset 2 the bytes are 2 and 3, and HL is restored last, which does
        // not disturb the result in AX.
        Lines want;
    } cases[] = {
        {"char via BC, DE free",
         "",
         BC,
         0,
         kTyChar,
         10,
         0,
         {"push/1(BC)", "pop/1(DE)", "mov/8([de], 0)"}},
        {"char via BC, DE and HL busy",
         "DE=busy HL=busy",
         BC,
         3,
         kTyChar,
         10,
         0,
         {"push/1(HL)", "push/1(BC)", "pop/1(HL)", "mov/8([hl+n], 3)", "pop/1(HL)"}},
        {"word via BC, DE and HL busy",
         "DE=busy HL=busy",
         BC,
         2,
         kTyInt,
         1,
         0,
         {"push/1(HL)", "push/1(BC)", "pop/1(HL)", "mov/8([hl+n], 2)", "xch/0(A, X)",
          "mov/8([hl+n], 3)", "pop/1(HL)"}},
        {"add via DE with extra 2",
         "",
         DE,
         0,
         kTyInt,
         12,
         2,
         {"incw/1(DE)", "incw/1(DE)", "add/8([de], 0)"}},
        {"sub via DE with extra 7",
         "",
         DE,
         0,
         kTyLong,
         14,
         7,
         {"xchw/29(AX, DE)", "addw/1(AX, 7)", "xchw/29(AX, DE)", "sub/8([de], 0)"}},
        {"word via DE",
         "",
         DE,
         0,
         kTyInt,
         1,
         0,
         {"mov/8([de], 0)", "xch/0(A, X)", "incw/1(DE)", "mov/8([de], 0)"}},
        {"word via HL at 6",
         "",
         HL,
         6,
         kTyInt,
         1,
         0,
         {"mov/8([hl+n], 6)", "xch/0(A, X)", "mov/8([hl+n], 7)"}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        tracker(c.regs);
        ENode n = node(kIndirect, c.kind, c.reg, c.offset);
        owns(n);
        // emit_regi calls isindex itself, which is where the push and pop into DE of the first row
        // come from. That call is skipped when the pointer is in BC and both DE and HL are taken,
        // so nothing is evicted.
        auto got = run([&] { emit_regi(c.op, &n, c.extra); });
        EXPECT_EQ(got.records, c.want) << c.name;
        EXPECT_EQ(got.printed, "") << c.name;
    }
}

} // namespace
} // namespace q3v::cg

namespace q3v::cg {
namespace {

using Lines = std::vector<std::string>;

// One load or store of every state of the tables, bytes (mov) and words (movw).
class LoadStore : public testing::OperandTest {
  public:
    // One row shape serves loads and stores: the state decides the record mode, and the operand's
    // own node is the thing read or written.
    struct Row {
        const char* name;
        bool store;
        // Also chooses the data register in run_rows: AX for a word move (1), A for anything else.
        std::uint8_t op;
        std::uint32_t state, kind;
        // Name of one of the symbols declared in run_rows, or nullptr for operands addressed by
        // register, argument area or plain number.
        const char* sym;
        // The address accessed is offset + extra, yet the node keeps its offset in direct
        // accesses: offset FF10H with extra 1 gives the record 0FF11H while the node still shows
        // 65296, which is FF10H.
        std::uint32_t reg, offset, extra;
        Lines want;
        const char* after; // the source of a store, the operand of a load
    };
    // Takes each row through the same steps: renew the fixture, declare the symbols, build the
    // operand and a source in A or AX, run one load or store, and compare. The source is built for
    // loads as well but is not passed to them.
    void run_rows(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            TearDown();
            SetUp();
            // Declared after SetUp in every row and before named() looks a symbol up.
            declare("sym s type=char size=1\nsym x type=int size=2\nsym P0 type=uchar "
                    "size=1\nsym y type=int size=2 storage=3\n");
            // The third argument carries either the symbol or the register, so for a symbol row
            // the register field is filled in separately on the next line.
            ENode n = node(r.state, r.kind, r.sym ? named(r.sym) : r.reg, r.offset);
            if (r.sym != nullptr) n_reg(&n) = r.reg;
            ENode src = node(kInReg, r.kind, r.op == 1 ? AX : A);
            auto got = run([&] {
                if (r.store)
                    emit_store(r.op, &src, &n, r.extra);
                else
                    emit_load(r.op, r.op == 1 ? AX : A, &n, r.extra);
            });
            EXPECT_EQ(got.records, r.want) << r.name;
            // A store is judged by its source, because some word stores leave the bytes of AX
            // exchanged and must say so in the node: state 1002 instead of 1000. A load is judged
            // by its operand, which these rows expect to keep its state, register and offset.
            EXPECT_EQ(node_text(r.store ? src : n), r.after) << r.name;
            EXPECT_EQ(got.printed, "") << r.name;
        }
    }
};

// The constants in addressing.cpp have internal linkage, so their values are repeated here and
// must agree with them. run_rows compares the operation with a plain 1, which kMovw has to match
// as well.
constexpr std::uint8_t kMov = 10, kMovw = 1, kAdd = 12;
using core::kTyChar;
using core::kTyInt;

// The rows with kAdd show that a load can carry an arithmetic operation: the mode follows from the
// operand's state, and the operation passes through unchanged.
TEST_F(LoadStore, ByteLoads) {
    // An SFR address is compared with FF20H after `extra` is added: FF11H keeps the symbol and
    // mode 6, while FF20H itself already takes the absolute form, mode 19, without a symbol. The
    // frame row at 104H (260) is out of reach of a one-byte displacement, so HL is saved, moved by
    // 260 plus the symbol, read through and restored. In the argument area, code 130 with extra 3
    // gives _@RTARG3.
    run_rows({
        {"SFR below FF20H",
         false,
         kMov,
         kSfr,
         kTyChar,
         "P0",
         0,
         0xFF10,
         1,
         {"mov/6(A, P0, 0FF11H)"},
         "state=1006 ofs=65296 kind=char"},
        {"SFR from FF20H",
         false,
         kAdd,
         kSfr,
         kTyChar,
         "P0",
         0,
         0xFF20,
         0,
         {"add/19(A, 0FF20H)"},
         "state=1006 ofs=65312 kind=char"},
        {"through HL",
         false,
         kMov,
         kIndirect,
         kTyChar,
         nullptr,
         HL,
         4,
         1,
         {"mov/8([hl+n], 5)"},
         "state=1001 reg=HL ofs=4 kind=char"},
        {"register variable",
         false,
         kMov,
         kRegVarOp,
         kTyChar,
         nullptr,
         C,
         0,
         0,
         {"mov/0(A, C)"},
         "state=1004 reg=C ofs=0 kind=char"},
        {"short direct",
         false,
         kMov,
         kShortDirect,
         kTyChar,
         "s",
         0,
         1,
         1,
         {"mov/5(A, s, 2)"},
         "state=1005 ofs=1 kind=char"},
        {"short-direct register variable",
         false,
         kAdd,
         kSregVar,
         kTyChar,
         "s",
         0,
         0,
         0,
         {"add/5(A, s, 0)"},
         "state=1003 ofs=0 kind=char"},
        {"frame near",
         false,
         kMov,
         kFrame,
         kTyChar,
         "x",
         0,
         2,
         1,
         {"mov/10(A, x, 3)"},
         "state=1010 ofs=2 kind=char"},
        {"frame beyond 255",
         false,
         kMov,
         kFrame,
         kTyChar,
         "x",
         0,
         0x104,
         0,
         {"push/1(HL)", "xchw/29(AX, HL)", "addw/22(AX, 260, x)", "xchw/29(AX, HL)",
          "mov/8([hl], 0)", "pop/1(HL)"},
         "state=1010 ofs=260 kind=char"},
        {"argument area",
         false,
         kMov,
         kRtArea,
         kTyChar,
         nullptr,
         130,
         0,
         3,
         {"mov/5(A, 0, _@RTARG3)"},
         "state=1013 reg=_@RTARG0 ofs=0 kind=char"},
        {"static",
         false,
         kMov,
         kStatic,
         kTyChar,
         "s",
         0,
         2,
         0,
         {"mov/16(A, s, 2)"},
         "state=2001 ofs=2 kind=char"},
        {"absolute",
         false,
         kMov,
         kAbsolute,
         kTyChar,
         nullptr,
         0,
         0xF100,
         1,
         {"mov/19(A, 0F101H)"},
         "state=2002 ofs=61696 kind=char"},
    });
}

TEST_F(LoadStore, WordLoads) {
    // Operands behind HL, including frame variables, need two byte reads, low byte first; the
    // other states take a single movw. For the upper word of an argument long, rt_word computes
    // (RTL1 - RTL0) * 2 + 2 / 2 + RTW0, three words above RTW0, which prints as _@RTARGW6 because
    // the names count bytes.
    run_rows({
        {"SFR pair below FF20H",
         false,
         kMovw,
         kSfr,
         kTyInt,
         "P0",
         0,
         0xFF10,
         0,
         {"movw/5(AX, P0, 0FF10H)"},
         "state=1006 ofs=65296 kind=int"},
        {"SFR pair from FF20H",
         false,
         kMovw,
         kSfr,
         kTyInt,
         "P0",
         0,
         0xFF30,
         0,
         {"movw/34(AX, 0FF30H)"},
         "state=1006 ofs=65328 kind=int"},
        {"through HL",
         false,
         kMovw,
         kIndirect,
         kTyInt,
         nullptr,
         HL,
         2,
         0,
         {"mov/8([hl+n], 2)", "xch/0(A, X)", "mov/8([hl+n], 3)"},
         "state=1001 reg=HL ofs=2 kind=int"},
        {"register variable",
         false,
         kMovw,
         kRegVarOp,
         kTyInt,
         nullptr,
         BC,
         0,
         0,
         {"movw/29(AX, BC)"},
         "state=1004 reg=BC ofs=0 kind=int"},
        {"short direct",
         false,
         kMovw,
         kShortDirect,
         kTyInt,
         "x",
         0,
         0,
         2,
         {"movw/4(AX, x, 2)"},
         "state=1005 ofs=0 kind=int"},
        {"frame near",
         false,
         kMovw,
         kFrame,
         kTyInt,
         "x",
         0,
         4,
         0,
         {"mov/10(A, x, 4)", "xch/0(A, X)", "mov/10(A, x, 5)"},
         "state=1010 ofs=4 kind=int"},
        {"frame beyond 255",
         false,
         kMovw,
         kFrame,
         kTyInt,
         "x",
         0,
         0x110,
         0,
         {"push/1(HL)", "xchw/29(AX, HL)", "addw/22(AX, 272, x)", "xchw/29(AX, HL)",
          "mov/8([hl], 0)", "xch/0(A, X)", "mov/8([hl+n], 1)", "pop/1(HL)"},
         "state=1010 ofs=272 kind=int"},
        {"argument word",
         false,
         kMovw,
         kRtArea,
         kTyInt,
         nullptr,
         RTW2,
         0,
         0,
         {"movw/4(AX, 0, _@RTARGW4)"},
         "state=1013 reg=_@RTARGW4 ofs=0 kind=int"},
        {"upper word of an argument long",
         false,
         kMovw,
         kRtArea,
         kTyInt,
         nullptr,
         RTL1,
         0,
         2,
         {"movw/4(AX, 0, _@RTARGW6)"},
         "state=1013 reg=_@RTARGL4 ofs=0 kind=int"},
        {"static",
         false,
         kMovw,
         kStatic,
         kTyInt,
         "x",
         0,
         2,
         0,
         {"movw/11(AX, x, 2)"},
         "state=2001 ofs=2 kind=int"},
        {"absolute",
         false,
         kMovw,
         kAbsolute,
         kTyInt,
         nullptr,
         0,
         0xF100,
         2,
         {"movw/34(AX, 0F102H)"},
         "state=2002 ofs=61696 kind=int"},
    });
}

TEST_F(LoadStore, ByteStores) {
    // Direction shows in the mode alone, since A stays the named register: mov/6 reads an SFR and
    // mov/13 writes it. Through DE at offset 3, isindex makes the three increments before the
    // store, so no displacement is left. A byte store does not exchange A and X, so the source
    // stays in state 1000 throughout.
    run_rows({
        {"SFR below FF20H",
         true,
         kMov,
         kSfr,
         kTyChar,
         "P0",
         0,
         0xFF10,
         0,
         {"mov/13(A, P0, 0FF10H)"},
         "state=1000 reg=A ofs=0 kind=char"},
        {"SFR from FF20H",
         true,
         kMov,
         kSfr,
         kTyChar,
         "P0",
         0,
         0xFF21,
         0,
         {"mov/20(A, 0FF21H)"},
         "state=1000 reg=A ofs=0 kind=char"},
        {"through HL",
         true,
         kMov,
         kIndirect,
         kTyChar,
         nullptr,
         HL,
         9,
         0,
         {"mov/9([hl+n], 9)"},
         "state=1000 reg=A ofs=0 kind=char"},
        {"through DE at 3",
         true,
         kMov,
         kIndirect,
         kTyChar,
         nullptr,
         DE,
         3,
         0,
         {"incw/1(DE)", "incw/1(DE)", "incw/1(DE)", "mov/9([de], 0)"},
         "state=1000 reg=A ofs=0 kind=char"},
        {"register variable",
         true,
         kMov,
         kRegVarOp,
         kTyChar,
         nullptr,
         B,
         0,
         0,
         {"mov/18(B, A)"},
         "state=1000 reg=A ofs=0 kind=char"},
        {"short direct",
         true,
         kMov,
         kShortDirect,
         kTyChar,
         "s",
         0,
         0,
         1,
         {"mov/12(A, s, 1)"},
         "state=1000 reg=A ofs=0 kind=char"},
        {"frame near",
         true,
         kMov,
         kFrame,
         kTyChar,
         "x",
         0,
         6,
         0,
         {"mov/11(A, x, 6)"},
         "state=1000 reg=A ofs=0 kind=char"},
        {"argument area",
         true,
         kMov,
         kRtArea,
         kTyChar,
         nullptr,
         134,
         0,
         1,
         {"mov/12(A, 0, _@RTARG5)"},
         "state=1000 reg=A ofs=0 kind=char"},
        {"static",
         true,
         kMov,
         kStatic,
         kTyChar,
         "s",
         0,
         0,
         0,
         {"mov/17(A, s, 0)"},
         "state=1000 reg=A ofs=0 kind=char"},
        {"absolute",
         true,
         kMov,
         kAbsolute,
         kTyChar,
         nullptr,
         0,
         0xF200,
         0,
         {"mov/20(A, 0F200H)"},
         "state=1000 reg=A ofs=0 kind=char"},
    });
}

TEST_F(LoadStore, WordStores) {
    // A holds the high byte, so through HL it is written first at n + 1, then one exchange brings
    // up the low byte for n. This saves the exchange back and leaves the source in state 1002;
    // emit_store undoes that state before it stores the same source again. Through DE with t_flag
    // clear, the low byte must go first because the pointer moves upwards, so two exchanges are
    // needed and AX ends in its normal order.
    run_rows({
        {"SFR pair below FF20H",
         true,
         kMovw,
         kSfr,
         kTyInt,
         "P0",
         0,
         0xFF10,
         0,
         {"movw/10(AX, P0, 0FF10H)"},
         "state=1000 reg=AX ofs=0 kind=int"},
        {"SFR pair from FF20H",
         true,
         kMovw,
         kSfr,
         kTyInt,
         "P0",
         0,
         0xFF30,
         0,
         {"movw/35(AX, 0FF30H)"},
         "state=1000 reg=AX ofs=0 kind=int"},
        {"through HL leaves AX exchanged",
         true,
         kMovw,
         kIndirect,
         kTyInt,
         nullptr,
         HL,
         2,
         0,
         {"mov/9([hl+n], 3)", "xch/0(A, X)", "mov/9([hl+n], 2)"},
         "state=1002 reg=AX ofs=0 kind=int"},
        {"through DE upwards",
         true,
         kMovw,
         kIndirect,
         kTyInt,
         nullptr,
         DE,
         0,
         0,
         {"xch/0(A, X)", "mov/9([de], 0)", "xch/0(A, X)", "incw/1(DE)", "mov/9([de], 0)"},
         "state=1000 reg=AX ofs=0 kind=int"},
        {"register variable",
         true,
         kMovw,
         kRegVarOp,
         kTyInt,
         nullptr,
         DE,
         0,
         0,
         {"movw/30(DE, AX)"},
         "state=1000 reg=AX ofs=0 kind=int"},
        {"short direct",
         true,
         kMovw,
         kShortDirect,
         kTyInt,
         "x",
         0,
         0,
         0,
         {"movw/9(AX, x, 0)"},
         "state=1000 reg=AX ofs=0 kind=int"},
        {"frame near leaves AX exchanged",
         true,
         kMovw,
         kFrame,
         kTyInt,
         "x",
         0,
         2,
         0,
         {"mov/11(A, x, 3)", "xch/0(A, X)", "mov/11(A, x, 2)"},
         "state=1002 reg=AX ofs=0 kind=int"},
        {"argument long's upper word",
         true,
         kMovw,
         kRtArea,
         kTyInt,
         nullptr,
         RTL0,
         0,
         2,
         {"movw/9(AX, 0, _@RTARGW2)"},
         "state=1000 reg=AX ofs=0 kind=int"},
        {"static",
         true,
         kMovw,
         kStatic,
         kTyInt,
         "x",
         0,
         4,
         0,
         {"movw/12(AX, x, 4)"},
         "state=1000 reg=AX ofs=0 kind=int"},
        {"absolute",
         true,
         kMovw,
         kAbsolute,
         kTyInt,
         nullptr,
         0,
         0xF200,
         0,
         {"movw/35(AX, 0F200H)"},
         "state=1000 reg=AX ofs=0 kind=int"},
    });
}

// After a word load through DE, DE points at the last byte: the store runs downwards and
// the source is left exchanged.
TEST_F(LoadStore, StoreAfterALoadThroughDeRunsDownwards) {
    // The load leaves the word in AX, and v describes that same AX as the source of the store, as
    // when an object is read and written back through one pointer.
    ENode p = node(kIndirect, core::kTyInt, DE);
    owns(p);
    ENode v = node(kInReg, core::kTyInt, AX);
    // Both calls share one run because the store depends on what the load left behind: DE advanced
    // by one, offset 0 in p, and t_flag set. With the offset at 0, the isindex call inside the
    // store does not move DE.
    auto got = run([&] {
        emit_load(kMovw, AX, &p, 0);
        emit_store(kMovw, &v, &p, 0);
    });
    // With the object at address a, the load reads a, then a + 1, and leaves DE at a + 1. The
    // store writes the high byte there, exchanges, steps DE back and writes the low byte at a, so
    // the pointer needs no separate reset.
    EXPECT_EQ(got.records,
              (Lines{"mov/8([de], 0)", "xch/0(A, X)", "incw/1(DE)", "mov/8([de], 0)",
                     "mov/9([de], 0)", "xch/0(A, X)", "decw/1(DE)", "mov/9([de], 0)"}));
    EXPECT_EQ(node_text(v), "state=1002 reg=AX ofs=0 kind=int");
    // DE is back at the first byte, so the flag must be clear; if it stayed set, the next word
    // store would start there with the high byte and run below the object.
    EXPECT_EQ(t_flag, 0u);
}

// The word read byte by byte marks its records; the others keep flag 0x1000 of a clear
// aryoptflag.
TEST_F(LoadStore, ByteWiseWordAccessIsFlagged) {
    // A word behind HL gives three records, for bytes 2 and 3 and the exchange between them,
    // whereas the static operand below gives one movw.
    ENode p = node(kIndirect, core::kTyInt, HL, 2);
    owns(p);
    ENode s = node(kStatic, core::kTyInt, 0, 0);
    run([&] {
        emit_load(kMovw, AX, &p, 0);
        emit_load(kMovw, AX, &s, 0);
    });
    const std::vector<std::uint32_t> f = flags();
    // Three records of the split read plus one of the static read. ASSERT stops the test here on a
    // different count, so the indexing below stays in range.
    ASSERT_EQ(f.size(), 4u);
    // The exchange between the two byte reads is marked as well, since the flag covers the whole
    // sequence.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f[i] & 0x1000u, 0u) << i;
    EXPECT_NE(f[3] & 0x1000u, 0u);
    // emit_regi saves aryoptflag and puts it back, so the mark does not spread to the records of
    // later accesses.
    EXPECT_EQ(aryoptflag, 0u);
}

// Each internal check of the addressing layer, from an impossible state or register; the
// node is marked loaded where the routine loads.
TEST_F(LoadStore, ImpossibleOperandsGiveTheirChecks) {
    struct Case {
        // Takes both the operand and a source, so that loads, stores and isindex fit one
        // signature; calls without a source ignore the second.
        std::function<void(ENode&, ENode&)> call;
        // SP with kIndirect passes the state test of isindex and fails at its register test. The
        // other rows use states that the routine called has no case for.
        std::uint32_t state, reg;
        const char* text;
    } cases[] = {
        {[](ENode& n, ENode&) { isindex(&n); }, kFrame, 0, "isindex: illegal node id"},
        {[](ENode& n, ENode&) { isindex(&n); }, kIndirect, SP, "isindex: illegal register"},
        {[](ENode& n, ENode&) { op_regi(12, &n); }, kIndirect, SP, "op_regi: illegal register"},
        {[](ENode& n, ENode&) { op_sregi(&n); }, kIndirect, SP, "op_sregi: illegal register"},
        {[](ENode& n, ENode&) { emit_regi(10, &n, 0); }, kIndirect, SP,
         "emit_regi: illegal register"},
        {[](ENode& n, ENode& s) { emit_sregi(10, &s, &n, 0); }, kIndirect, SP,
         "emit_sregi: illegal register"},
        {[](ENode& n, ENode&) { emit_load(10, A, &n, 0); }, kInCarry, 0,
         "emit_load: illegal node id"},
        {[](ENode& n, ENode&) { emit_load(1, AX, &n, 0); }, kAddrConst, 0,
         "emit_load: illegal node id"},
        {[](ENode& n, ENode& s) { emit_store(10, &s, &n, 0); }, kOpIcon, 0,
         "emit_store: illegal node id"},
        {[](ENode& n, ENode& s) { emit_store(1, &s, &n, 0); }, kInCarry, 0,
         "emit_store: illegal node id"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        ENode n = node(c.state, core::kTyInt, c.reg);
        ENode src = node(kInReg, core::kTyInt, AX);
        auto got = run([&] { c.call(n, src); });
        // Searched for rather than compared whole, because more than one check can fire: with SP,
        // isindex reports first and returns without changing the register, and then the calling
        // routine reports its own text.
        EXPECT_NE(got.printed.find(std::string("[ cg_exp<7> ") + c.text + "] "), std::string::npos)
            << got.printed;
        EXPECT_NE(got.printed.find("E0101"), std::string::npos) << got.printed;
        const std::string t = c.text;
        // Selects the four emit_load and emit_store rows. The texts of emit_regi and emit_sregi
        // also begin with emit_ but speak of a register, and those routines return without marking
        // the node.
        if (t.find("emit_") == 0 && t.find("node id") != std::string::npos) {
            // After the message both routines set the operand to kInReg, a store its destination
            // too, so the node does not keep the state that was refused.
            EXPECT_EQ(n.w[0], kInReg) << t;
        }
    }
}

} // namespace
} // namespace q3v::cg
