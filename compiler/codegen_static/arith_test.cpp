// The static model's ALU forms, run-time call sequences and operator dispatch as tables: each
// row a tracker state, one call on descriptors, the records written and the result after.
#include "compiler/codegen_static/arith.h"
#include "compiler/codegen_static/operand_test_env.h"

#include "compiler/codegen/shared/const_fold.h"
#include "compiler/codegen/shared/expr_nodes.h"
#include "compiler/codegen/shared/opcodes.h"
#include "compiler/codegen/shared/rt_numbers.h"

namespace q3v::cgs {
namespace {

using namespace q3v::core;
using namespace q3v::cg::op;
using testing::Lines;

// Declared anew for every row. The storage bits decide the addressing mode a row expects: w is
// reached by symbol (mode 16 in byte operations), sw with storage 0x20 as a short direct word
// (mode 5), and PW with storage 0x40 as an SFR (mode 6).
constexpr const char* kSymbols = "sym g type=char size=1\n"
                                 "sym w type=int size=2\n"
                                 "sym v type=int size=2\n"
                                 "sym sd type=char size=1 storage=0x20\n"
                                 "sym sw type=int size=2 storage=0x20\n"
                                 "sym P0 type=uchar size=1 storage=0x40\n"
                                 "sym PW type=int size=2 storage=0x40\n";

// Lets one test body hold many independent rows. Each row starts from a new environment, so rows
// can be added, removed or reordered without changing what the others expect.
class StaticArith : public testing::StaticOperandTest {
  public:
    struct Row {
        const char* name;
        const char* regs;
        // Must create its descriptors when called, not while the table is built, because the
        // symbols and the tracker state exist only once run_rows has prepared the row.
        std::function<ENode*(StaticArith&)> call; // returns the descriptor to show
        Lines want;
        // An empty text leaves the resulting descriptor unchecked; the records are compared all
        // the same.
        const char* after = "";
        const char* check = ""; // internal-check or message text, "" for none
    };
    void run_rows(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            // The framework has already called SetUp before the test body and will call TearDown
            // after it, so tearing down first keeps the calls paired. Label numbering starts again
            // too, which is why several rows of one table can each expect L0001.
            TearDown();
            SetUp();
            declare(kSymbols);
            tracker(r.regs);
            ENode* shown = nullptr;
            // Only work done inside this lambda is recorded. The descriptor is read after the
            // lambda has ended, so a row must return one that the fixture owns and not a local.
            auto got = run([&] { shown = r.call(*this); });
            EXPECT_EQ(got.records, r.want) << r.name;
            if (shown != nullptr && *r.after != 0) {
                EXPECT_EQ(text(shown), r.after) << r.name;
            }
            // No expected message means that nothing at all may be printed, so an unexpected
            // diagnostic fails the row even when its records match. An expected message is only
            // searched for, so a row can give just its number, such as E0533.
            if (*r.check == 0) {
                EXPECT_EQ(got.printed, "") << r.name;
            } else {
                EXPECT_NE(got.printed.find(r.check), std::string::npos)
                    << r.name << ": " << got.printed;
            }
        }
    }
};

// One word operation on two named descriptors.
auto alui(std::uint8_t op, const char* l, const char* r, std::uint32_t tkind = kTyInt) {
    // The left descriptor is returned even for rows that swap the operands, since op_alui leaves
    // the result there in either case. The names are captured as pointers, so they must be string
    // literals or live as long as the row.
    return [=](StaticArith& t) {
        ENode* a = t.word(l, tkind);
        ENode* b = t.word(r, tkind);
        op_alui(op, a, b);
        return a;
    };
}

// Here byte picks the half of a word operand, 0 for the low and 1 for the high one. With 0x1234,
// byte 1 gives 0x12, written as 18, and byte 0 gives 0x34, written as 52. In a register pair the
// high half is the first register, so byte 1 of BC is B.
TEST_F(StaticArith, EmitAlucByOperandKind) {
    // The operand comes as a factory rather than a node, because the node has to be made after the
    // row's own SetUp and declarations.
    const auto aluc = [](std::uint8_t op, std::function<ENode*(StaticArith&)> make,
                         std::uint32_t byte, int how) {
        return [=](StaticArith& t) {
            ENode* n = make(t);
            emit_aluc(op, n, byte, how);
            return n;
        };
    };
    const auto konst = [](std::uint32_t v) {
        return [=](StaticArith& t) { return t.node(kDIcon, kTyInt, v); };
    };
    // The byte number is added to the address: HL at offset 3 gives [hl+n] with 4, and 9000H gives
    // 9001H. DE has no offset form here, so offset 1 plus byte 1 becomes two incw, which change DE
    // itself. The numeric addresses sit on both sides of the short direct range: FE40H and FF10H
    // take mode 21, while 9000H and FF30H take mode 19. The suffix 0x00000800 belongs to the
    // expected text, so a record that gains or loses it fails the row.
    run_rows({
        {"add #0 is kept (mode 30)", "", aluc(kAdd, konst(0), 0, 0), {"add/30(A, 0)"}},
        {"sub #1 fixed", "", aluc(kSub, konst(1), 0, 0), {"sub/2(A, 1) 0x00000800"}},
        {"add #FFH fixed", "", aluc(kAdd, konst(0xFF), 0, 0), {"add/2(A, 255) 0x00000800"}},
        {"and #0 plain", "", aluc(kAnd, konst(0), 0, 0), {"and/2(A, 0)"}},
        {"high byte of a word constant", "", aluc(kAdd, konst(0x1234), 1, 1), {"add/2(A, 18)"}},
        {"low byte of a word constant", "", aluc(kOr, konst(0x1234), 0, 1), {"or/2(A, 52)"}},
        {"word in BC: its high register",
         "",
         aluc(
             kAdd, [](StaticArith& t) { return t.word("BC"); }, 1, 1),
         {"add/0(A, B)"}},
        {"byte register variable E",
         "",
         aluc(
             kXor, [](StaticArith& t) { return t.node(kDRegVar, kTyChar, kE); }, 0, 0),
         {"xor/0(A, E)"}},
        {"through HL at offset 3 plus the byte",
         "",
         aluc(
             kCmp, [](StaticArith& t) { return t.node(kDIndirect, kTyInt, kHL, 3); }, 1, 1),
         {"cmp/8([hl+n], 4)"}},
        {"through DE: DE advanced",
         "",
         aluc(
             kAdd, [](StaticArith& t) { return t.node(kDIndirect, kTyInt, kDE, 1); }, 1, 1),
         {"incw/1(DE)", "incw/1(DE)", "add/8([de], 0)"}},
        {"short direct byte",
         "",
         aluc(
             kSub, [](StaticArith& t) { return t.word("sw"); }, 1, 1),
         {"sub/5(A, sw, 1)"}},
        {"SFR",
         "",
         aluc(
             kAnd, [](StaticArith& t) { return t.word("PW"); }, 0, 1),
         {"and/6(A, PW, 00H)"}},
        {"static by symbol",
         "",
         aluc(
             kOr, [](StaticArith& t) { return t.word("w"); }, 1, 1),
         {"or/16(A, w, 1)"}},
        {"numeric address below FE20H",
         "",
         aluc(
             kAdd, [](StaticArith& t) { return t.word("9000"); }, 1, 1),
         {"add/19(A, 09001H)"}},
        {"numeric short-direct address",
         "",
         aluc(
             kAdd, [](StaticArith& t) { return t.word("FE40"); }, 0, 1),
         {"add/21(A, 0FE40H)"}},
        {"FF10H: short form, fixed",
         "",
         aluc(
             kAdd, [](StaticArith& t) { return t.word("FF10"); }, 0, 1),
         {"add/21(A, 0FF10H) 0x00000800"}},
        {"FF30H: 16-bit form, fixed",
         "",
         aluc(
             kAdd, [](StaticArith& t) { return t.node(kDAbsSfr, kTyChar, 0, 0xFF30); }, 0, 0),
         {"add/19(A, 0FF30H) 0x00000800"}},
        {"[HL+C]",
         "",
         aluc(
             kAdd, [](StaticArith& t) { return t.indexed(kHL, kC); }, 0, 2),
         {"add/25(AX)"},
         "kind=3000 reg=HL ofs=0 type=uchar"},
        {"an address constant has no byte form",
         "",
         aluc(
             kAdd, [](StaticArith& t) { return t.word("&v"); }, 0, 1),
         {},
         "",
         "emit_aluc: illegal node id"},
    });
}

// Sums and differences must treat the low byte first, because addc and subc take up its carry. AX
// has the high byte in A, so the usual sequence is xch, low byte, xch, high byte; xch leaves the
// carry alone. Bitwise operations have no carry, so they may start with the high byte and save one
// exchange. The halves then end up the wrong way round, low in A and high in X, and the result has
// kind 1002 instead of 1000.
TEST_F(StaticArith, OpAluiChoosesTheOperandInAx) {
    // A commutative operation may load either operand into AX, but a difference may not be turned
    // round. BC + AX is therefore added in AX, while BC - AX is formed in BC with the
    // register-destination form, sub C,A and then subc B,A. For the same reason "constant +
    // static" loads the static and adds 5, and "constant - static" loads 5 and subtracts. In the
    // byte by byte rows through DE, incw stands before the low operation, so only xch and mov lie
    // between it and the one that uses its carry.
    run_rows({
        {"AX + short word: AX<-l",
         "",
         alui(kAdd, "AX", "sw"),
         {"xch/0(A, X)", "add/5(A, sw, 0)", "xch/0(A, X)", "addc/5(A, sw, 1)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"BC & static: l moved into AX",
         "",
         alui(kAnd, "BC", "w"),
         {"movw/29(AX, BC)", "and/16(A, w, 1)", "xch/0(A, X)", "and/16(A, w, 0)"},
         "kind=1002 reg=AX ofs=0 type=int"},
        {"register variable + constant",
         "DE=regvar",
         alui(kAdd, "DE", "#300"),
         {"movw/29(AX, DE)", "addw/1(AX, 300)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"AX - [HL]",
         "HL=busy",
         alui(kSub, "AX", "[HL]"),
         {"xch/0(A, X)", "sub/8([hl+n], 0)", "xch/0(A, X)", "subc/8([hl+n], 1)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"AX - [DE]: [DE] loaded first",
         "DE=busy",
         alui(kSub, "AX", "[DE]"),
         {"movw/30(BC, AX)", "mov/8([de], 0)", "xch/0(A, X)", "incw/1(DE)", "mov/8([de], 0)",
          "xch/0(A, X)", "sub/18(C, A)", "xch/0(A, X)", "subc/18(B, A)"},
         "kind=1000 reg=BC ofs=0 type=int"},
        {"BC | &v: r into AX and swapped",
         "",
         alui(kOr, "BC", "&v"),
         {"movw/16(AX, v, 0)", "or/0(A, B)", "xch/0(A, X)", "or/0(A, C)"},
         "kind=1002 reg=AX ofs=0 type=int"},
        {"AX + &v: addw with the symbol",
         "",
         alui(kAdd, "AX", "&v"),
         {"addw/16(AX, v, 0)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"BC - AX: the difference formed in BC",
         "",
         alui(kSub, "BC", "AX"),
         {"xch/0(A, X)", "sub/18(C, A)", "xch/0(A, X)", "subc/18(B, A)"},
         "kind=1000 reg=BC ofs=0 type=int"},
        {"BC + AX: added in AX, swapped",
         "",
         alui(kAdd, "BC", "AX"),
         {"xch/0(A, X)", "add/0(A, C)", "xch/0(A, X)", "addc/0(A, B)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"AX + SFR word: loaded first",
         "",
         alui(kAdd, "AX", "PW"),
         {"movw/30(BC, AX)", "movw/5(AX, PW, 00H)", "xch/0(A, X)", "add/0(A, C)", "xch/0(A, X)",
          "addc/0(A, B)"},
         ""},
        {"[HL] + static: r into AX, swapped",
         "HL=busy",
         alui(kAdd, "[HL]", "w"),
         {"movw/11(AX, w, 0)", "xch/0(A, X)", "add/8([hl+n], 0)", "xch/0(A, X)",
          "addc/8([hl+n], 1)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"[DE] - static: byte by byte",
         "DE=busy",
         alui(kSub, "[DE]", "w"),
         {"mov/8([de], 0)", "incw/1(DE)", "sub/16(A, w, 0)", "xch/0(A, X)", "mov/8([de], 0)",
          "subc/16(A, w, 1)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"[HL] + constant: AX<-l",
         "HL=busy",
         alui(kAdd, "[HL]", "#7"),
         {"mov/8([hl+n], 0)", "xch/0(A, X)", "mov/8([hl+n], 1)", "addw/1(AX, 7)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"[HL] ^ [DE]: byte by byte, r through DE first",
         "HL=busy DE=busy",
         alui(kXor, "[HL]", "[DE]"),
         {"mov/8([de], 0)", "incw/1(DE)", "xor/8([hl+n], 0)", "xch/0(A, X)", "mov/8([de], 0)",
          "xor/8([hl+n], 1)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"constant + static: AX<-r, swapped",
         "",
         alui(kAdd, "#5", "w"),
         {"movw/11(AX, w, 0)", "addw/1(AX, 5)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"constant - static: AX<-l",
         "",
         alui(kSub, "#5", "w"),
         {"movw/1(AX, 5)", "xch/0(A, X)", "sub/16(A, w, 0)", "xch/0(A, X)", "subc/16(A, w, 1)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"constant & static: operands exchanged",
         "",
         alui(kAnd, "#15", "w"),
         {"movw/11(AX, w, 0)", "and/2(A, 0)", "xch/0(A, X)", "and/2(A, 15)"},
         "kind=1002 reg=AX ofs=0 type=int"},
        {"short word + static: AX<-r, swapped",
         "",
         alui(kAdd, "sw", "w"),
         {"movw/11(AX, w, 0)", "xch/0(A, X)", "add/5(A, sw, 0)", "xch/0(A, X)", "addc/5(A, sw, 1)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"static - short word: AX<-l",
         "",
         alui(kSub, "w", "sw"),
         {"movw/11(AX, w, 0)", "xch/0(A, X)", "sub/5(A, sw, 0)", "xch/0(A, X)", "subc/5(A, sw, 1)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"static + [DE]: the operands exchanged",
         "DE=busy",
         alui(kAdd, "w", "[DE]"),
         {"mov/8([de], 0)", "incw/1(DE)", "add/16(A, w, 0)", "xch/0(A, X)", "mov/8([de], 0)",
          "addc/16(A, w, 1)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"static - AX: l into AX, r moves",
         "",
         alui(kSub, "w", "AX"),
         {"movw/30(BC, AX)", "movw/11(AX, w, 0)", "xch/0(A, X)", "sub/0(A, C)", "xch/0(A, X)",
          "subc/0(A, B)"},
         ""},
        {"SFR word - constant: AX<-l",
         "",
         alui(kSub, "PW", "#1"),
         {"movw/5(AX, PW, 00H)", "decw/1(AX)"},
         "kind=1000 reg=AX ofs=0 type=int"},
    });
}

// The check names both descriptor kinds in hexadecimal, and no record may have been written before
// it. A register pair on the left is acceptable elsewhere, so the bit kind 1008 on the right is
// what has no case.
TEST_F(StaticArith, OpAluiUnlistedCombinationIsAnInternalCheck) {
    run_rows({
        {"a bit descriptor on the right",
         "",
         [](StaticArith& t) {
             ENode* a = t.word("AX");
             ENode* b = t.node(kDBitVar, kTyBit, t.named("g"));
             op_alui(kAdd, a, b);
             return a;
         },
         {},
         "",
         "op_alui: lkind=1000 rkind=1008"},
    });
}

// Arithmetic runs from the low byte up for the carry, but a comparison starts with the high byte.
// If the high bytes differ, bnz skips the low ones and the flags at the label are those of the
// deciding comparison: for 0x0102 against 0x0201 the high bytes 1 and 2 already settle it. Through
// HL the offset selects the byte; through DE the pointer is stepped up to the high byte and back
// down to the low one.
TEST_F(StaticArith, OpAluisubThroughDeAndHl) {
    const auto sub = [](std::uint8_t op, const char* l, const char* r) {
        return [=](StaticArith& t) {
            ENode* a = t.word(l);
            ENode* b = t.word(r);
            op_aluisub(op, a, b);
            return a;
        };
    };
    run_rows({
        {"add through HL",
         "HL=busy",
         sub(kAdd, "[HL]", "w"),
         {"mov/8([hl+n], 0)", "add/16(A, w, 0)", "xch/0(A, X)", "mov/8([hl+n], 1)",
          "addc/16(A, w, 1)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"sub through DE",
         "DE=busy",
         sub(kSub, "[DE]", "sw"),
         {"mov/8([de], 0)", "incw/1(DE)", "sub/5(A, sw, 0)", "xch/0(A, X)", "mov/8([de], 0)",
          "subc/5(A, sw, 1)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"compare through HL: high bytes first",
         "HL=busy",
         sub(kCmp, "[HL]", "w"),
         {"mov/8([hl+n], 1)", "cmp/16(A, w, 1)", "bnz/5(L0001)", "mov/8([hl+n], 0)",
          "cmp/16(A, w, 0)", "label/5(L0001, 0, 1)"}},
        {"compare through DE",
         "DE=busy",
         sub(kCmp, "[DE]", "w"),
         {"incw/1(DE)", "mov/8([de], 0)", "cmp/16(A, w, 1)", "bnz/5(L0001)", "decw/1(DE)",
          "mov/8([de], 0)", "cmp/16(A, w, 0)", "label/5(L0001, 0, 1)"}},
    });
}

// The char's high byte is known to be zero, so each operator treats the word's high byte in its
// own way. And makes it 0 without reading it, or leaves it as it is, and sums add only the carry.
// In BC that is a conditional inc or dec of B: 0x01FF + 1 leaves 0 in C with a carry, and B goes
// from 1 to 2, giving 0x0200. In AX it is addc or subc with 0. And and or finish with the low byte
// in A, hence kind 1002.
TEST_F(StaticArith, IntWithUnsignedChar) {
    const auto iuc = [](std::uint32_t opr, std::function<ENode*(StaticArith&)> w,
                        std::function<ENode*(StaticArith&)> c) {
        return [=](StaticArith& t) {
            ENode* a = w(t);
            ENode* b = c(t);
            cg_iucalu(opr, a, b);
            return a;
        };
    };
    // The descriptor is typed unsigned char although kSymbols declares g as char; the type in the
    // descriptor is what the handler sees.
    const auto g = [](StaticArith& t) { return t.node(kDStatic, kTyUchar, t.named("g")); };
    const auto w = [](StaticArith& t) { return t.word("w"); };
    run_rows({
        {"& with a static word: its high byte never read",
         "",
         iuc(kOpAnd, w, g),
         {"mov/16(A, g, 0)", "and/16(A, w, 0)", "mov/2(X, 0)"},
         "kind=1002 reg=AX ofs=0 type=int"},
        {"& with a word in AX: its low byte",
         "",
         iuc(
             kOpAnd, [](StaticArith& t) { return t.word("AX"); }, g),
         {"mov/0(A, X)", "and/16(A, g, 0)", "mov/2(X, 0)"},
         "kind=1002 reg=AX ofs=0 type=int"},
        {"+ with a word in BC: carry into B",
         "",
         iuc(
             kOpAdd, [](StaticArith& t) { return t.word("BC"); }, g),
         {"mov/16(A, g, 0)", "add/18(C, A)", "bnc/5(L0001)", "inc/4(B)", "label/5(L0001, 0, 1)"},
         "kind=1000 reg=BC ofs=0 type=int"},
        {"- with a word in BC: borrow from B",
         "",
         iuc(
             kOpSub, [](StaticArith& t) { return t.word("BC"); }, g),
         {"mov/16(A, g, 0)", "sub/18(C, A)", "bnc/5(L0001)", "dec/4(B)", "label/5(L0001, 0, 1)"},
         "kind=1000 reg=BC ofs=0 type=int"},
        {"+ with a word through HL",
         "HL=busy",
         iuc(
             kOpAdd, [](StaticArith& t) { return t.word("[HL]"); }, g),
         {"mov/8([hl+n], 0)", "add/16(A, g, 0)", "xch/0(A, X)", "mov/8([hl+n], 1)", "addc/2(A, 0)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"- with a static word",
         "",
         iuc(kOpSub, w, g),
         {"movw/11(AX, w, 0)", "xch/0(A, X)", "sub/16(A, g, 0)", "xch/0(A, X)", "subc/2(A, 0)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"| with a static word: high byte as it is",
         "",
         iuc(kOpOr, w, g),
         {"movw/11(AX, w, 0)", "xch/0(A, X)", "or/16(A, g, 0)"},
         "kind=1002 reg=AX ofs=0 type=int"},
    });
}

// The routines take their operands in fixed places. Division and remainder want the left operand
// in C or BC and the right one in A or AX; the multiplication rows with a constant use the
// opposite places, which commutes and saves a move. The result comes back in A or AX. The rows
// cover the cases where an operand already occupies the place that the other one needs.
TEST_F(StaticArith, RunTimeCallPlacement) {
    // The same routine number is passed for both number parameters, so these rows check the
    // placement of operands and not the choice between two routines.
    const auto binary = [](bool word, std::uint32_t n, std::function<ENode*(StaticArith&)> l,
                           std::function<ENode*(StaticArith&)> r) {
        return [=](StaticArith& t) {
            ENode* a = l(t);
            ENode* b = r(t);
            if (word)
                intbinary(a, b, n, n);
            else
                charbinary(a, b, n, n);
            return a;
        };
    };
    // The value is used only for the other kinds; a static operand is always g.
    const auto byte = [](std::uint32_t kind, std::uint32_t v) {
        return [=](StaticArith& t) {
            return kind == kDStatic ? t.node(kDStatic, kTyUchar, t.named("g"))
                                    : t.node(kind, kTyUchar, v);
        };
    };
    const auto wd = [](const char* s) { return [=](StaticArith& t) { return t.word(s); }; };
    // With l in A and r in B, the first three records copy r to C and put A and B back, and the
    // last xch leaves r in A and l in C. A register variable in E can travel with its pair, since
    // push DE and pop BC put E into C. That fails for D, which would land in B, and it is not
    // allowed when B is busy, because the pop overwrites it. Those rows go through A instead, and
    // the second xch gives the register variable its value back.
    run_rows({
        {"bytes from memory: l into C, r into A",
         "",
         binary(false, cg::rt::kCudiv, byte(kDStatic, 0), byte(kDIcon, 3)),
         {"mov/16(A, g, 0)", "mov/18(C, A)", "mov/2(A, 3)", "rtcall/0(cudiv)"},
         "kind=1000 reg=A ofs=0 type=uchar"},
        {"cumul with a constant: l into A, r into C",
         "",
         binary(false, cg::rt::kCumul, byte(kDStatic, 0), byte(kDIcon, 3)),
         {"mov/16(A, g, 0)", "mov/2(C, 3)", "rtcall/0(cumul)"},
         "kind=1000 reg=A ofs=0 type=uchar"},
        {"r in a register, l in A: r into C, exchanged",
         "",
         binary(false, cg::rt::kCurem, byte(kDInReg, kA), byte(kDInReg, kB)),
         {"xch/0(A, B)", "mov/18(C, A)", "xch/0(A, B)", "xch/0(A, C)", "rtcall/0(curem)"},
         "kind=1000 reg=A ofs=0 type=uchar"},
        {"r in a register, l in X with BC free: movw BC,AX",
         "",
         binary(false, cg::rt::kCudiv, byte(kDInReg, kX), byte(kDInReg, kE)),
         {"mov/0(A, E)", "movw/30(BC, AX)", "rtcall/0(cudiv)"},
         "kind=1000 reg=A ofs=0 type=uchar"},
        {"r in a register, l a register variable in E with BC free: with its pair",
         "E=regvar",
         binary(false, cg::rt::kCudiv, byte(kDRegVar, kE), byte(kDInReg, kX)),
         {"mov/0(A, X)", "push/1(DE)", "pop/1(BC)", "rtcall/0(cudiv)"},
         "kind=1000 reg=A ofs=0 type=uchar"},
        {"r in a register, l a register variable in D: through A",
         "D=regvar",
         binary(false, cg::rt::kCudiv, byte(kDRegVar, kD), byte(kDInReg, kX)),
         {"mov/0(A, X)", "xch/0(A, D)", "mov/18(C, A)", "xch/0(A, D)", "rtcall/0(cudiv)"},
         "kind=1000 reg=A ofs=0 type=uchar"},
        {"r in a register, l a register variable in E with B busy: through A",
         "E=regvar B=busy",
         binary(false, cg::rt::kCudiv, byte(kDRegVar, kE), byte(kDInReg, kX)),
         {"mov/0(A, X)", "xch/0(A, E)", "mov/18(C, A)", "xch/0(A, E)", "rtcall/0(cudiv)"},
         "kind=1000 reg=A ofs=0 type=uchar"},
        {"words from memory: l into BC, r into AX",
         "",
         binary(true, cg::rt::kIudiv, wd("w"), wd("v")),
         {"movw/11(AX, w, 0)", "movw/30(BC, AX)", "movw/11(AX, v, 0)", "rtcall/0(iudiv)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"iumul by a constant: l into AX, r into BC",
         "",
         binary(true, cg::rt::kIumul, wd("w"), wd("#10")),
         {"movw/11(AX, w, 0)", "movw/1(BC, 10)", "rtcall/0(iumul)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"r in AX, l static: r into BC, l into AX, exchanged",
         "",
         binary(true, cg::rt::kIsdiv, wd("w"), wd("AX")),
         {"movw/30(BC, AX)", "movw/11(AX, w, 0)", "xchw/29(AX, BC)", "rtcall/0(isdiv)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"r in AX, l a register variable: l into BC",
         "DE=regvar",
         binary(true, cg::rt::kIsrem, wd("DE"), wd("AX")),
         {"push/1(DE)", "pop/1(BC)", "rtcall/0(isrem)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"r in BC, l in AX: exchanged",
         "",
         binary(true, cg::rt::kIudiv, wd("AX"), wd("BC")),
         {"xchw/29(AX, BC)", "rtcall/0(iudiv)"},
         "kind=1000 reg=AX ofs=0 type=int"},
    });
}

// Every entry has to refuse a struct before it writes a record. Division and remainder share
// cg_div, so the operator decides which of the two names appears in the text. The numbers are the
// internal codes: 16 for the struct, 5 for int, 324 for the or operator.
TEST_F(StaticArith, TypeErrorsAndIllegalOperators) {
    // Takes a plain function pointer. Entries that need an operator, or only one operand, are
    // wrapped in lambdas without captures, which convert to that pointer type.
    const auto with_struct = [](void (*f)(ENode*, ENode*)) {
        return [=](StaticArith& t) {
            ENode* a = t.node(kDStatic, kTyStruct, t.named("w"));
            ENode* b = t.word("#1");
            f(a, b);
            return a;
        };
    };
    run_rows({
        {"cg_add", "", with_struct(cg_add), {}, "", "cg_add ltype=16 rtype=5"},
        {"cg_sub", "", with_struct(cg_sub), {}, "", "cg_sub ltype=16 rtype=5"},
        {"cg_mul", "", with_struct(cg_mul), {}, "", "cg_mul ltype=16 rtype=5"},
        {"cg_div",
         "",
         with_struct([](ENode* a, ENode* b) { cg_div(kOpDiv, a, b); }),
         {},
         "",
         "cg_div ltype=16 rtype=5"},
        {"cg_mod",
         "",
         with_struct([](ENode* a, ENode* b) { cg_div(kOpMod, a, b); }),
         {},
         "",
         "cg_mod ltype=16 rtype=5"},
        {"cg_andor",
         "",
         with_struct([](ENode* a, ENode* b) { cg_andor(kOpOr, a, b); }),
         {},
         "",
         "cg_andor opr=324 ltype=16 rtype=5"},
        {"cg_shift",
         "",
         with_struct([](ENode* a, ENode* b) { cg_shift(kOpShl, a, b); }),
         {},
         "",
         "cg_shift opr=315 ltype=16 rtype=5"},
        {"cg_min", "", with_struct([](ENode* a, ENode*) { cg_min(a); }), {}, "", "cg_min ptype=16"},
        {"cg_compl",
         "",
         with_struct([](ENode* a, ENode*) { cg_compl(a); }),
         {},
         "",
         "cg_compl ptype=16"},
        {"cg_incdec",
         "",
         with_struct([](ENode* a, ENode*) { cg_incdec(kOpPreInc, a); }),
         {},
         "",
         "cg_incdec opr=305 ptype=16"},
    });
}

// The entries' table by the left operand's type kind: the cells without a handler give the
// entry's check with the kind; enumerations take the signed int column.
TEST_F(StaticArith, DispatchByTypeKind) {
    // The symbols are int words whatever kind is asked for; only the kind put into the descriptor
    // steers the dispatch.
    const auto binary = [](void (*f)(ENode*, ENode*), std::uint32_t lk, std::uint32_t rk) {
        return [=](StaticArith& t) {
            ENode* a = t.node(kDStatic, lk, t.named("w"));
            ENode* b = t.node(kDStatic, rk, t.named("v"));
            f(a, b);
            return a;
        };
    };
    const auto unary = [](void (*f)(ENode*), std::uint32_t k) {
        return [=](StaticArith& t) {
            ENode* a = t.node(kDStatic, k, t.named("w"));
            f(a);
            return a;
        };
    };
    const auto div = [](ENode* a, ENode* b) { cg_div(kOpDiv, a, b); };
    const auto mod = [](ENode* a, ENode* b) { cg_div(kOpMod, a, b); };
    const auto band = [](ENode* a, ENode* b) { cg_andor(kOpAnd, a, b); };
    const auto shr = [](ENode* a, ENode* b) { cg_shift(kOpShr, a, b); };
    const auto inc = [](ENode* a) { cg_incdec(kOpPreInc, a); };
    // The enum rows run the signed routines, yet the result keeps the type enum, so the handler
    // may not retype the left descriptor as int. The unsigned row differs from them only in the
    // routine it calls.
    run_rows({
        {"* of a pointer",
         "",
         binary(cg_mul, kTyPointer, kTyInt),
         {},
         "",
         "cg_mul ltype=21 rtype=5"},
        {"* of a bit", "", binary(cg_mul, kTyBit, kTyInt), {}, "", "cg_mul ltype=14 rtype=5"},
        {"/ of a bit", "", binary(div, kTyBit, kTyInt), {}, "", "cg_div ltype=14 rtype=5"},
        {"% of a pointer", "", binary(mod, kTyPointer, kTyInt), {}, "", "cg_mod ltype=21 rtype=5"},
        {"& of a pointer",
         "",
         binary(band, kTyPointer, kTyInt),
         {},
         "",
         "cg_andor opr=307 ltype=21 rtype=5"},
        {">> of a pointer",
         "",
         [=](StaticArith& t) {
             // Built by hand because the shift count is a constant, while the binary helper makes
             // both operands static.
             ENode* a = t.node(kDStatic, kTyPointer, t.named("w"));
             shr(a, t.word("#3"));
             return a;
         },
         {},
         "",
         "cg_shift opr=316 ltype=21 rtype=5"},
        {"~ of a pointer", "", unary(cg_compl, kTyPointer), {}, "", "cg_compl ptype=21"},
        {"enum / int through isdiv",
         "",
         binary(div, kTyEnum, kTyInt),
         {"movw/11(AX, w, 0)", "movw/30(BC, AX)", "movw/11(AX, v, 0)", "rtcall/0(isdiv)"},
         "kind=1000 reg=AX ofs=0 type=enum"},
        {"enum % int through isrem",
         "",
         binary(mod, kTyEnum, kTyInt),
         {"movw/11(AX, w, 0)", "movw/30(BC, AX)", "movw/11(AX, v, 0)", "rtcall/0(isrem)"},
         "kind=1000 reg=AX ofs=0 type=enum"},
        {"unsigned / unsigned through iudiv",
         "",
         binary(div, kTyUint, kTyUint),
         {"movw/11(AX, w, 0)", "movw/30(BC, AX)", "movw/11(AX, v, 0)", "rtcall/0(iudiv)"},
         "kind=1000 reg=AX ofs=0 type=uint"},
        {"++ of a pointer by its element size",
         "",
         [](StaticArith& t) {
             ENode* a = t.node(kDStatic, kTyPointer, t.named("w"));
             // The step is the size of the type pointed to, so the descriptor needs a complete
             // pointer type and not just the pointer kind. With int as the element, ++ adds 2.
             a->w[5] = cg::pointer_type(t.typ(kTyInt));
             cg_incdec(kOpPreInc, a);
             return a;
         },
         // addw AX,#2 written as two incw by the record writer.
         {"movw/11(AX, w, 0)", "incw/1(AX)", "incw/1(AX)", "movw/12(AX, w, 0)"},
         "kind=1000 reg=AX ofs=0 type=pointer"},
        {"++ of an int in memory",
         "",
         unary(inc, kTyInt),
         {"movw/11(AX, w, 0)", "incw/1(AX)", "movw/12(AX, w, 0)"},
         "kind=1000 reg=AX ofs=0 type=int"},
    });
}

// An operator code the increment or bitwise handlers do not know ends the compilation.
TEST_F(StaticArith, UnknownOperatorsEndTheCompilation) {
    // These cases do not fit run_rows: the call ends in an exception, so there is no descriptor to
    // show and no record list to compare.
    struct Case {
        const char* name;
        std::function<void(StaticArith&)> call;
    };
    const Case cases[] = {
        {"++ with +", [](StaticArith& t) { cg_incdec(kOpAdd, t.word("w")); }},
        {"& of ints with +", [](StaticArith& t) { cg_andor(kOpAdd, t.word("w"), t.word("v")); }},
        {"& of chars with +",
         [](StaticArith& t) {
             cg_andor(kOpAdd, t.node(kDStatic, kTyChar, t.named("g")),
                      t.node(kDStatic, kTyChar, t.named("g")));
         }},
        {"& of bits with +",
         [](StaticArith& t) {
             cg_andor(kOpAdd, t.node(kDBitVar, kTyBit, t.named("sd")),
                      t.node(kDBitVar, kTyBit, t.named("sd")));
         }},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        declare(kSymbols);
        // The exception is caught inside the lambda that printed runs, so the capture ends
        // normally and the message written before the abort can still be examined.
        const std::string out =
            printed([&] { EXPECT_THROW(c.call(*this), core::PassAbort) << c.name; });
        EXPECT_NE(out.find("Illegal operand."), std::string::npos) << c.name << ": " << out;
    }
}

// Two outcomes are covered. Errors 306 and the 533 for a function pointer stop the operation
// before any record is written. The 533 for a zero-size element only reports, and code is still
// generated.
TEST_F(StaticArith, OperandsThatCannotBeSteppedOrScaled) {
    run_rows({
        {"++ on a value in a register: 306",
         "",
         [](StaticArith& t) {
             ENode* a = t.word("BC");
             cg_incdec(kOpPreInc, a);
             return a;
         },
         {},
         "",
         "E0306"},
        {"-- on a char in a register: 306",
         "",
         [](StaticArith& t) {
             ENode* a = t.node(kDInReg, kTyChar, kC);
             cg_incdec(kOpPostDec, a);
             return a;
         },
         {},
         "",
         "E0306"},
        {"a pointer to a function stepped: 533 with the operator, nothing generated",
         "",
         [](StaticArith& t) {
             const std::uint32_t fn = t.typ(kTyFunc);
             ENode* a = t.node(kDStatic, kTyPointer, t.named("w"));
             a->w[5] = cg::pointer_type(fn);
             cg_incdec(kOpPostInc, a);
             return a;
         },
         {},
         "",
         "E0533"},
        {"a pointer to a zero-size type plus a constant: 533, continued with size 0",
         "",
         [](StaticArith& t) {
             ENode* a = t.node(kDStatic, kTyPointer, t.named("w"));
             // void gives an element size of 0, so the constant contributes 3 * 0 = 0. What
             // remains is the load of w, with no addition after it, and the result is still a
             // pointer.
             a->w[5] = cg::pointer_type(t.typ(kTyVoid));
             ENode* b = t.word("#3");
             cg_add(a, b);
             return a;
         },
         {"movw/11(AX, w, 0)"},
         "kind=1000 reg=AX ofs=0 type=pointer",
         "E0533"},
    });
}

// Two bits are combined in the carry flag: mov1 loads the first bit and xor1 or and1 applies the
// second. The result is then a bit value in A. A constant on the right needs no code, since x & 1
// is x itself and x | 1 is the constant 1, which takes the type bit.
TEST_F(StaticArith, BitsCombineInTheCarry) {
    const auto bits = [](std::uint32_t opr, bool const_right, std::uint32_t v) {
        return [=](StaticArith& t) {
            ENode* a = t.node(kDBitVar, kTyBit, t.named("sd"));
            // Word 9 is the bit number within the byte. Bits 3 and 5 differ so that the records,
            // which show 03H and 05H, prove which operand came first.
            a->w[9] = 3;
            ENode* b =
                const_right ? t.node(kDIcon, kTyInt, v) : t.node(kDBitVar, kTyBit, t.named("sd"));
            if (!const_right) b->w[9] = 5;
            cg_andor(opr, a, b);
            return a;
        };
    };
    run_rows({
        {"& 1 keeps the bit", "", bits(kOpAnd, true, 1), {}, "kind=1008 ofs=0 bit=3 type=bit"},
        {"| 1 is the constant", "", bits(kOpOr, true, 1), {}, "kind=259 value=1 ofs=0 type=bit"},
        // The result's rolc A,1 is queued until the next record.
        {"^ of two bits",
         "",
         bits(kOpXor, false, 0),
         {"mov1/0(sd, 03H)", "xor1/0(sd, 05H)"},
         "kind=1000 reg=A ofs=0 type=bit"},
        {"& of two bits",
         "",
         bits(kOpAnd, false, 0),
         {"mov1/0(sd, 03H)", "and1/0(sd, 05H)"},
         "kind=1000 reg=A ofs=0 type=bit"},
    });
}

// The sum of two unsigned chars is an int, so a carry or borrow must not be lost. For 200 + 100
// the byte addition leaves 44 in A and sets the carry. X is then cleared, xch puts 44 into X and 0
// into A, and rolc shifts the carry into A, giving 0x012C, which is 300. This works because
// neither mov nor xch changes the carry. When one operand is 0 no carry can arise, so clearing the
// high byte is enough.
TEST_F(StaticArith, UnsignedCharSumsWithoutByteArithmetic) {
    const auto uc = [](std::uint32_t opr, std::function<ENode*(StaticArith&)> a,
                       std::function<ENode*(StaticArith&)> b) {
        return [=](StaticArith& t) {
            ENode* l = a(t);
            ENode* r = b(t);
            cg_binary(opr, l, r);
            return l;
        };
    };
    const auto k = [](std::uint32_t v) {
        return [=](StaticArith& t) { return t.node(kDIcon, kTyUchar, v); };
    };
    const auto g = [](StaticArith& t) { return t.node(kDStatic, kTyUchar, t.named("g")); };
    run_rows({
        {"200 + 100 folds to the int 300",
         "",
         uc(kOpAdd, k(200), k(100)),
         {},
         "kind=259 value=300 ofs=0 type=int"},
        {"5 - 10 folds to the borrow-extended -5",
         "",
         uc(kOpSub, k(5), k(10)),
         {},
         "kind=259 value=-5 ofs=0 type=int"},
        {"0 + x widens by zero extension, no carry read",
         "",
         uc(kOpAdd, k(0), g),
         {"mov/16(A, g, 0)", "mov/2(X, 0)"},
         "kind=1002 reg=AX ofs=0 type=int"},
        {"x - 0 widens by zero extension",
         "",
         uc(kOpSub, g, k(0)),
         {"mov/16(A, g, 0)", "mov/2(X, 0)"},
         "kind=1002 reg=AX ofs=0 type=int"},
        {"x + y: the carry is the high byte",
         "",
         uc(kOpAdd, g, g),
         {"mov/16(A, g, 0)", "add/16(A, g, 0)", "mov/2(X, 0) 0x00000800", "xch/0(A, X) 0x00000800",
          "rolc/4(A, 1) 0x00000800"},
         "kind=1000 reg=AX ofs=0 type=int"},
    });
}

// Loading w needs both halves of AX. If the byte in A were moved only to X, the following movw
// would overwrite it, so it has to go to a register outside the pair, here C.
TEST_F(StaticArith, ClaimingAPairMovesItsHalvesOutsideIt) {
    run_rows({
        {"a byte in A leaves AX, not for X",
         "A=busy",
         [](StaticArith& t) {
             ENode* w = t.word("w");
             cgs::cg_iregload(kAX, w);
             // Shows the descriptor that stands for the busy A rather than the loaded word: it
             // must now name C, or its owner would go on reading A.
             return t.holders_.back().get();
         },
         {"mov/18(C, A)", "movw/11(AX, w, 0)"},
         "kind=1000 reg=C ofs=0 type=0"},
    });
}

// Values are 16 bits wide but kept in 32: int results are sign-extended and unsigned ones
// zero-extended. So 0x7FFF + 1 gives 0x8000, stored as 0xFFFF8000, while 0xFFFF + 1 unsigned gives
// 0. An unsigned operand is cut to 16 bits before dividing: 0xFFFFFFFF counts as 65535, and 65535
// / 65535 is 1. For -32768 / -1 the quotient 32768 does not fit and wraps back to -32768.
TEST_F(StaticArith, ConstantFoldsKeepTheTargetWidths) {
    struct Case {
        const char* name;
        std::uint32_t opr, lkind, l, r, want;
    };
    const Case cases[] = {
        {"unsigned / -1 divides by 65535", kOpDiv, kTyUint, 0xFFFF, 0xFFFFFFFF, 1},
        {"-32768 / -1 wraps", kOpDiv, kTyInt, 0xFFFF8000, 0xFFFFFFFF, 0xFFFF8000},
        {"-7 / 2 truncates", kOpDiv, kTyInt, static_cast<std::uint32_t>(-7), 2,
         static_cast<std::uint32_t>(-3)},
        {"-7 % 2 keeps the dividend's sign", kOpMod, kTyInt, static_cast<std::uint32_t>(-7), 2,
         static_cast<std::uint32_t>(-1)},
        {"enum -7 / 2 as signed int", kOpDiv, kTyEnum, static_cast<std::uint32_t>(-7), 2,
         static_cast<std::uint32_t>(-3)},
        {"65535u % 256", kOpMod, kTyUint, 0xFFFF, 256, 0xFF},
        {"0x7FFF * 2 as int", kOpMul, kTyInt, 0x7FFF, 2, static_cast<std::uint32_t>(-2)},
        {"0xFFFF + 1 unsigned", kOpAdd, kTyUint, 0xFFFF, 1, 0},
        {"0x7FFF + 1 int", kOpAdd, kTyInt, 0x7FFF, 1, 0xFFFF8000},
        {"-32768 >> 15", kOpShr, kTyInt, 0xFFFF8000, 15, 0xFFFFFFFF},
        {"0x8000u >> 15", kOpShr, kTyUint, 0x8000, 15, 1},
        {"1 << 15 int", kOpShl, kTyInt, 1, 15, 0xFFFF8000},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        declare(kSymbols);
        // Both operands get the left kind, so no row here mixes signed and unsigned.
        ENode* a = node(kDIcon, c.lkind, c.l);
        ENode* b = node(kDIcon, c.lkind, c.r);
        auto got = run([&] { cg_binary(c.opr, a, b); });
        EXPECT_TRUE(got.records.empty()) << c.name;
        EXPECT_EQ(a->w[0], kDIcon) << c.name;
        // The raw 32-bit word is compared, not its printed form, so a wrong extension of the upper
        // half fails the case.
        EXPECT_EQ(a->w[6], c.want) << c.name;
    }
}

// Two constants would normally be folded, as -7 / 2 is, but a zero divisor has no value to fold
// to. The call is generated with the operands in the usual places, the dividend in BC and the zero
// in AX. The signed and unsigned types still choose between isdiv and iurem.
TEST_F(StaticArith, DivisionByAConstantZeroIsLeftToTheRunTime) {
    run_rows({
        {"int 7 / 0 calls isdiv",
         "",
         [](StaticArith& t) {
             ENode* a = t.word("#7");
             ENode* b = t.word("#0");
             cg_div(kOpDiv, a, b);
             return a;
         },
         {"movw/1(BC, 7)", "movw/1(AX, 0)", "rtcall/0(isdiv)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"unsigned w % 0 calls iurem",
         "",
         [](StaticArith& t) {
             ENode* a = t.word("w", kTyUint);
             ENode* b = t.word("#0", kTyUint);
             cg_div(kOpMod, a, b);
             return a;
         },
         {"movw/11(AX, w, 0)", "movw/30(BC, AX)", "movw/1(AX, 0)", "rtcall/0(iurem)"},
         "kind=1000 reg=AX ofs=0 type=uint"},
    });
}

// The four rows block more registers each time and so show the order of the search: C, then B,
// then E. When nothing is free, BC is pushed and C is used.
TEST_F(StaticArith, ShiftLoopCounters) {
    const auto shl3 = [](StaticArith& t) {
        ENode* a = t.word("w");
        // The count is a local node, valid only until the lambda returns, so only the left
        // descriptor may be handed back.
        ENode count = count_node(3);
        cg_ishift(kOpShl, a, &count);
        return a;
    };
    // One pass shifts AX left by one bit. The low byte is doubled with add A,A, and rolc brings
    // its carry into the high byte: 0x0180 becomes 0x00 with a carry, then 0x03, so 0x0300. These
    // records are the 5 bytes that dbnz jumps back over.
    const Lines body = {"xch/0(A, X) 0x00000800", "add/0(A, A) 0x00000800",
                        "xch/0(A, X) 0x00000800", "rolc/4(A, 1) 0x00000800"};
    // The head is taken by value and extended, so the shared body stays unchanged for the next
    // row.
    const auto with = [&](Lines head, Lines tail) {
        head.insert(head.end(), body.begin(), body.end());
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    // Only C and B have the dbnz ending; E needs a label before the body and dec with bnz after
    // it. In the last row the push must come before the count is written to C, and the pop after
    // the loop has finished, or the saved BC would be lost.
    run_rows({
        {"C free: dbnz", "", shl3,
         with({"movw/11(AX, w, 0)", "mov/2(C, 3) 0x00000800"}, {"dbnz/4(C, 1, -5) 0x00000800"})},
        {"C busy: B with dbnz", "C=busy", shl3,
         with({"movw/11(AX, w, 0)", "mov/2(B, 3) 0x00000800"}, {"dbnz/4(B, 1, -5) 0x00000800"})},
        {"BC busy: E with a label", "BC=busy", shl3,
         with({"movw/11(AX, w, 0)", "mov/2(E, 3) 0x00000800", "label/5(L0001, 0, 1)"},
              {"dec/4(E) 0x00000800", "bnz/5(L0001) 0x00000800"})},
        {"all busy: BC pushed", "BC=busy DE=busy HL=busy", shl3,
         with({"movw/11(AX, w, 0)", "push/1(BC)", "mov/2(C, 3) 0x00000800"},
              {"dbnz/4(C, 1, -5) 0x00000800", "pop/1(BC)"})},
    });
}

} // namespace
} // namespace q3v::cgs
