/*
 * Checks the code emitted when operands are loaded, made indirect, pushed or exchanged. Most tests
 * are tables: a row describes a node and the registers already in use, names the call to make, and
 * gives the expected instruction records, the node's final state and any diagnostic. Records read
 * as opcode/mode(operands), so a change of addressing mode fails a row even when the opcode stays
 * the same. Cases that need a return value, type attributes or a child node build their nodes by
 * hand instead.
 */
#include "compiler/codegen/conversions.h"
#include "compiler/codegen/operand_test_env.h"

#include <cstring>

namespace q3v::cg {
namespace {

using Lines = std::vector<std::string>;
using namespace core;

// A short-direct char, statics, an automatic and a parameter (their addresses come from the
// frame pointer), a pointer and an array.
constexpr const char* kSymbols = "sym s type=char size=1\n"
                                 "sym w type=int size=2\n"
                                 "sym g type=long size=4\n"
                                 "sym a type=int size=2 storage=2\n"
                                 "sym q type=int size=2 storage=4\n"
                                 "sym p type=pointer size=2\n"
                                 "sym arr type=array elem=int size=8\n";

// Splits the double's bit pattern into two 32-bit words, low word first, and returns what putfval
// gives for them. For 0.5, whose bits are 0x3FE0000000000000, the low word is 0 and the high word
// 0x3FE00000.
std::uint32_t double_const(double d) {
    std::uint64_t bits = 0;
    // Copying the bytes reads the representation without the undefined behaviour of a pointer
    // cast.
    std::memcpy(&bits, &d, 8);
    return putfval(static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32));
}

// Ties the shared row runner to this file's symbols, so a row can name s, w, g, a, q, p or arr
// without declaring it.
class OperandLoads : public testing::OperandRows {
  public:
    using Row = testing::OperandRow;
    // This hides the inherited run_rows; the qualified call is what reaches the base version with
    // its extra symbols argument.
    void run_rows(const std::vector<Row>& rows) { OperandRows::run_rows(kSymbols, rows); }
};

// The pair is captured by value because the returned callable is used after this call has ended.
auto iregload = [](std::uint32_t pair) { return [pair](ENode& n) { cg_iregload(pair, &n); }; };

// Static memory is read through AX, so a static int bound for BC takes two moves, while constants
// and static addresses go straight into the pair. A frame address has to be computed: HL is copied
// to AX, the offset and the symbol are added, and the sum moves to DE. Copying BC to HL uses the
// stack and leaves the register variable in place.
TEST_F(OperandLoads, IntoAGivenPair) {
    // A string literal first writes its data under a new label, then loads that label; with AX
    // busy, cg_iload settles on BC. The carry row shows the failure path: a message is printed and
    // no code emitted, yet the node still ends as a register value, in AX and not in the requested
    // DE.
    run_rows({
        {"constant into DE",
         {},
         "",
         kOpIcon,
         kTyInt,
         nullptr,
         0x1234,
         0,
         iregload(DE),
         {"movw/1(DE, 4660)"},
         "state=1000 reg=DE ofs=0 kind=int",
         ""},
        {"static int into BC through AX",
         {},
         "",
         kStatic,
         kTyInt,
         "w",
         0,
         0,
         iregload(BC),
         {"movw/11(AX, w, 0)", "movw/30(BC, AX)"},
         "state=1000 reg=BC ofs=0 kind=int",
         ""},
        {"value in AX into DE",
         {},
         "",
         kInReg,
         kTyInt,
         nullptr,
         AX,
         0,
         iregload(DE),
         {"movw/30(DE, AX)"},
         "state=1000 reg=DE ofs=0 kind=int",
         ""},
        {"exchanged AX restored first",
         {},
         "",
         kRegSwapped,
         kTyInt,
         nullptr,
         AX,
         0,
         iregload(AX),
         {"xch/0(A, X)"},
         "state=1000 reg=AX ofs=0 kind=int",
         ""},
        {"register variable in BC copied to HL",
         {},
         "BC=regvar",
         kRegVarOp,
         kTyInt,
         nullptr,
         BC,
         0,
         iregload(HL),
         {"push/1(BC)", "pop/1(HL)"},
         "state=1000 reg=HL ofs=0 kind=int",
         ""},
        {"static array's address straight into DE",
         {},
         "",
         kAddrConst,
         kTyArray,
         "arr",
         0,
         4,
         iregload(DE),
         {"movw/16(DE, arr, 4)"},
         "state=1000 reg=DE ofs=0 kind=array",
         ""},
        {"automatic's address through AX into DE",
         {},
         "",
         kAddrConst,
         kTyPointer,
         "a",
         0,
         1,
         iregload(DE),
         {"movw/29(AX, HL)", "addw/22(AX, 1, a)", "movw/30(DE, AX)"},
         "state=1000 reg=DE ofs=0 kind=pointer",
         ""},
        {"string literal into HL",
         {},
         "",
         kOpStr,
         kTyArray,
         nullptr,
         4,
         0,
         iregload(HL),
         {"const/10(L0001, 0, 4)", "movw/23(HL, 0, L0001)"},
         "state=1000 reg=HL ofs=0 kind=array",
         ""},
        {"string literal into a free pair",
         {},
         "AX=busy",
         kOpStr,
         kTyArray,
         nullptr,
         4,
         0,
         [](ENode& n) { cg_iload(&n); },
         {"const/10(L0001, 0, 4)", "movw/23(BC, 0, L0001)"},
         "state=1000 reg=BC ofs=0 kind=array",
         ""},
        {"a bit in the carry is no int",
         {},
         "",
         kInCarry,
         kTyInt,
         nullptr,
         0,
         0,
         iregload(DE),
         {},
         "state=1000 reg=AX ofs=0 kind=int",
         "[ cg_exp<7> cg_iregload: unknown node id] "},
    });
}

// The pair given here receives the address; it does not hold the operand beforehand.
auto imload = [](std::uint32_t pair) { return [pair](ENode& n) { cg_imload(pair, &n); }; };
auto indirect = [](ENode& n) { cg_indirect(&n); };

// State 1001 means the value is reached through the pair in reg plus ofs. When the address is
// loaded afresh the offset is folded into it, so g at offset 2 ends with ofs=0. An operand that is
// already indirect only changes its pair, so its offset 3 stays in the node.
TEST_F(OperandLoads, MadeIndirect) {
    // The two rows with a pointer in AX and offset 2 differ only in HL. While HL is busy the
    // offset is added at once by two incw and ofs becomes 0; while it is free nothing is emitted
    // and the offset stays pending. A non-pointer raises error 306, but the node is still made
    // indirect so that generation can go on.
    run_rows({
        {"static symbol through DE",
         {},
         "",
         kStatic,
         kTyLong,
         "g",
         0,
         2,
         imload(DE),
         {"movw/16(DE, g, 2)"},
         "state=1001 reg=DE ofs=0 kind=long",
         ""},
        {"frame variable through HL",
         {},
         "",
         kFrame,
         kTyInt,
         "a",
         0,
         0,
         imload(HL),
         {"movw/29(AX, HL)", "addw/22(AX, 0, a)", "movw/30(HL, AX)"},
         "state=1001 reg=HL ofs=0 kind=int",
         ""},
        {"constant address through HL",
         {},
         "",
         kOpIcon,
         kTyInt,
         nullptr,
         0xFE20,
         0,
         imload(HL),
         {"movw/1(HL, 65056)"},
         "state=1001 reg=HL ofs=0 kind=int",
         ""},
        {"value in BC: 306, moved",
         {},
         "",
         kInReg,
         kTyInt,
         nullptr,
         BC,
         0,
         imload(DE),
         {"push/1(BC)", "pop/1(DE)"},
         "state=1001 reg=DE ofs=0 kind=int",
         "E0306"},
        {"indirect through HL moved to DE, offset kept",
         {},
         "",
         kIndirect,
         kTyInt,
         nullptr,
         HL,
         3,
         imload(DE),
         {"push/1(HL)", "pop/1(DE)"},
         "state=1001 reg=DE ofs=3 kind=int",
         ""},
        {"pointer in AX with HL busy: offset added",
         {},
         "HL=busy",
         kInReg,
         kTyPointer,
         nullptr,
         AX,
         2,
         indirect,
         {"incw/1(AX)", "incw/1(AX)"},
         "state=1001 reg=AX ofs=0 kind=pointer",
         ""},
        {"pointer in AX with HL free keeps its offset",
         {},
         "",
         kInReg,
         kTyPointer,
         nullptr,
         AX,
         2,
         indirect,
         {},
         "state=1001 reg=AX ofs=2 kind=pointer",
         ""},
        {"register variable pointer",
         {},
         "HL=regvar",
         kRegVarOp,
         kTyPointer,
         nullptr,
         HL,
         0,
         indirect,
         {},
         "state=1001 reg=HL ofs=0 kind=pointer",
         ""},
        {"static pointer loaded",
         {},
         "",
         kStatic,
         kTyPointer,
         "p",
         0,
         0,
         indirect,
         {"movw/11(AX, p, 0)"},
         "state=1001 reg=AX ofs=0 kind=pointer",
         ""},
        {"constant address",
         {},
         "",
         kOpIcon,
         kTyPointer,
         nullptr,
         0x100,
         0,
         indirect,
         {"movw/1(AX, 256)"},
         "state=1001 reg=AX ofs=0 kind=pointer",
         ""},
        {"an int is no pointer",
         {},
         "",
         kInReg,
         kTyInt,
         nullptr,
         AX,
         0,
         indirect,
         {},
         "state=1001 reg=AX ofs=0 kind=int",
         "E0306"},
    });
}

// The automatic a and the parameter q lie in the frame, so their addresses are computed into AX
// and the result is 1. The static w must give 0, with no code and the node unchanged.
TEST_F(OperandLoads, FrameAddresses) {
    struct Case {
        const char* sym;
        // The expected return value, which also decides the node state checked at the end.
        int loaded;
        Lines want;
    } cases[] = {
        {"a", 1, {"movw/29(AX, HL)", "addw/22(AX, 2, a)"}},
        {"q", 1, {"movw/29(AX, HL)", "addw/22(AX, 2, q)"}},
        {"w", 0, {}},
    };
    for (const Case& c : cases) {
        // All cases share one test body, so the fixture is torn down and set up by hand to start
        // each from a fresh environment. The framework's own SetUp and TearDown keep the calls
        // paired.
        TearDown();
        SetUp();
        declare(kSymbols);
        ENode n = node(kAddrConst, kTyPointer, named(c.sym), 2);
        // Neither expected result is -1, so a call that never stored its answer fails the check.
        int got = -1;
        auto out = run([&] { got = symi_load(&n); });
        EXPECT_EQ(got, c.loaded) << c.sym;
        EXPECT_EQ(out.records, c.want) << c.sym;
        EXPECT_EQ(n.w[0], c.loaded ? kInReg : kAddrConst) << c.sym;
    }
}

// A row cannot carry a double, so the wrapped call turns the node into a float constant just
// before loading it. The constant is thus entered when the row runs, not while the table is being
// built.
auto with_float = [](double d, void (*load)(ENode*)) {
    return [d, load](ENode& n) {
        n.w[0] = kOpFloat;
        n_sym(&n) = double_const(d);
        load(&n);
    };
};
void lload_fn(ENode* n) {
    cg_lload(n);
}
// with_float accepts only a plain function taking a node, so the register code is fixed here;
// push_fn does the same for the prototype flag.
void lreg10_fn(ENode* n) {
    cg_lregload(BCDE, n);
}
void push_fn(ENode* n) {
    cg_push(n, 1);
}
auto push = [](ENode& n) { cg_push(&n, 1); };
auto bload = [](ENode& n) { cg_bload_node(&n); };

// A float is loaded as the two words of its single-precision form. 0.5 is 0x3F000000, giving low
// word 0 and high word 0x3F00 = 16128; -1.5 is 0xBFC00000, giving 0 and 0xBFC0 = 49088. Pushes
// send the high word first, which leaves the low word on top of the stack. The pushed constant
// keeps its state 258, whereas the static float becomes a register value.
TEST_F(OperandLoads, FloatsAndBits) {
    // To push a bit as an int, AX is cleared, the bit goes into the carry, rolc brings it into A,
    // and the exchange puts it in the low byte X, so the word is 0 or 1. Clearing must come first,
    // or old bits of A would be rotated in with it. The other bit rows stop in the carry, state
    // 1007, where the node has no register.
    run_rows({
        {"float 0.5 into AX:BC by its halves",
         {},
         "",
         kOpFloat,
         kTyFloat,
         nullptr,
         0,
         0,
         with_float(0.5, lload_fn),
         {"movw/1(AX, 0)", "movw/1(BC, 16128)"},
         "state=1000 reg=AXBC ofs=0 kind=float",
         ""},
        {"float -1.5 into BC:DE",
         {},
         "",
         kOpFloat,
         kTyFloat,
         nullptr,
         0,
         0,
         with_float(-1.5, lreg10_fn),
         {"movw/1(BC, 0)", "movw/1(DE, 49088)"},
         "state=1000 reg=BCDE ofs=0 kind=float",
         ""},
        {"float constant pushed high word first",
         {},
         "",
         kOpFloat,
         kTyFloat,
         nullptr,
         0,
         0,
         with_float(-1.5, push_fn),
         {"movw/1(AX, 49088)", "push/1(AX)", "movw/1(AX, 0)", "push/1(AX)"},
         "state=258 float=bfc00000 ofs=0 kind=float",
         ""},
        {"static float pushed",
         {},
         "",
         kStatic,
         kTyFloat,
         "g",
         0,
         0,
         push,
         {"movw/11(AX, g, 2)", "movw/30(BC, AX)", "movw/11(AX, g, 0)", "push/1(BC)", "push/1(AX)"},
         "state=1000 reg=AXBC ofs=0 kind=float",
         ""},
        {"bit variable pushed as an int",
         {},
         "",
         kBitVar,
         kTyBit,
         "s",
         0,
         0,
         push,
         {"movw/1(AX, 0)", "mov1/0(s, 00H)", "rolc/4(A, 1)", "xch/0(A, X)", "push/1(AX)"},
         "state=1000 reg=AX ofs=0 kind=int",
         ""},
        {"bit of an argument byte",
         {},
         "",
         kRtArea,
         kTyBit,
         nullptr,
         RTARG0 + 1,
         0,
         bload,
         {"mov1/0(0, 08300H)"},
         "state=1007 ofs=0 kind=bit",
         ""},
        {"bit of an SFR",
         {},
         "",
         kSfr,
         kTyBit,
         "s",
         0,
         0,
         [](ENode& n) {
             // The row has no column for the bit number, so the call sets it before loading.
             n_bit(&n) = 5;
             cg_bload_node(&n);
         },
         {"mov1/1(s, 05H)"},
         "state=1007 ofs=0 kind=bit",
         ""},
        {"short-direct bit at byte 1",
         {},
         "",
         kBitVar,
         kTyBit,
         "s",
         0,
         1,
         [](ENode& n) {
             // The record packs the byte offset above the bit number: byte 1 and bit 6 give 0106H.
             n_bit(&n) = 6;
             cg_bload_node(&n);
         },
         {"mov1/0(s, 0106H)"},
         "state=1007 ofs=0 kind=bit",
         ""},
    });
}

// Goes through cg_xchg and not xchg_long directly, so the hand-over for registers 10 and 11 is
// tested as well.
auto xchg = [](ENode& n) { cg_xchg(&n); };

// The exchange of a long in registers through cg_xchg: exchanged states restored, a plain one
// exchanged by words.
TEST_F(OperandLoads, LongExchanges) {
    // With A, X, B, C holding 1, 2, 3, 4, the first row leaves 4, 3, 2, 1: the words change places
    // and so do the bytes in each. In the second, B, C, D, E holding 1, 2, 3, 4 become 3, 4, 2, 1,
    // and A, used as the carrier, gets its own value back. For a long, state 1002 means exchanged
    // words, not exchanged bytes as in a single pair.
    run_rows({
        {"bytes of both words exchanged in AX:BC",
         {},
         "",
         kLongSwapBoth,
         kTyLong,
         nullptr,
         AXBC,
         0,
         xchg,
         {"xch/0(A, X)", "xchw/29(AX, BC)", "xch/0(A, X)"},
         "state=1000 reg=AXBC ofs=0 kind=long",
         ""},
        {"low word's bytes exchanged in BC:DE",
         {},
         "",
         kLongSwapLow,
         kTyLong,
         nullptr,
         BCDE,
         0,
         xchg,
         {"xch/0(A, B)", "xch/0(A, E)", "xch/0(A, C)", "xch/0(A, D)", "xch/0(A, B)"},
         "state=1000 reg=BCDE ofs=0 kind=long",
         ""},
        {"plain AX:BC exchanged by words",
         {},
         "",
         kInReg,
         kTyLong,
         nullptr,
         AXBC,
         0,
         xchg,
         {"xchw/29(AX, BC)"},
         "state=1002 reg=AXBC ofs=0 kind=long",
         ""},
    });
}

// A function's address as a banked pointer: its address and its bank (the call kind in the
// bank word's high byte), or through the flash table the table entry and the call kind alone.
TEST_F(OperandLoads, BankedFunctionAddresses) {
    // The narrowing case still expects both words to be loaded, although only the low byte is
    // wanted. In the flash table case the second word is 512 = 0x0200, which is call kind 2 in the
    // high byte and nothing in the bank byte.
    struct Case {
        const char* name;
        std::uint32_t attr;
        std::function<void(ENode&)> call;
        Lines want;
    } cases[] = {
        {"into AX:BC",
         kFnBanked,
         [](ENode& n) { cg_lload(&n); },
         {"movw/16(AX, fn, 0)", "movw/20(BC, fn, 1)"}},
        {"into BC:DE",
         kFnBanked,
         [](ENode& n) { cg_lregload(BCDE, &n); },
         {"movw/16(BC, fn, 0)", "movw/20(DE, fn, 1)"}},
        {"through the flash table",
         kFnExtTable,
         [](ENode& n) { cg_lload(&n); },
         {"movw/39(AX, fn, 1144)", "movw/1(BC, 512)"}},
        {"narrowed to char: loaded first, its low byte",
         kFnBanked,
         [](ENode& n) { conv2char(&n); },
         {"movw/16(AX, fn, 0)", "movw/20(BC, fn, 1)"}},
        {"pushed: the bank word first",
         kFnBanked,
         [](ENode& n) { cg_push(&n, 1); },
         {"movw/20(AX, fn, 1)", "push/1(AX)", "movw/16(AX, fn, 0)", "push/1(AX)"}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // These settings follow SetUp and precede the declaration, and are made anew for each
        // case.
        block_.bank_count = 4;
        block_.vector_base = 0x400;
        declare("sym fn type=function size=4\n");
        const std::uint32_t sym = named("fn");
        SymRec r = sym_load(sym);
        // The attribute belongs to the function's type, not its symbol. The record is edited as a
        // local value, so it takes effect only through typ_store, which has to come before the
        // call under test.
        TypRec t = typ_load(r.type());
        t.set_attr(c.attr);
        t.set_extno(3);
        typ_store(r.type(), t);
        ENode n = node(kAddrConst, kTyFunc, sym);
        // node() was given only a kind; the declared type replaces it so that the load can find
        // the attribute stored above.
        n_type(&n) = r.type();
        auto got = run([&] { c.call(n); });
        EXPECT_EQ(got.records, c.want) << c.name;
    }
}

// v.n: the variable evaluated by the walk, then its bit n into CY; a long in an impossible
// register pushed.
TEST_F(OperandLoads, BitOfAVariableAndBadPushes) {
    declare("sym sv type=uchar size=1 storage=0x21\n");
    const std::uint32_t ident = enode(kOpIdent, 0, 0, named("sv"), kind_type(kTyUchar));
    // The bit operator's node keeps the variable as a node number in its left word and the bit
    // number, here 3, in the symbol word. After the load the same 3 must appear in n_bit.
    ENode n = node(kOpBitOf, kTyBit);
    n_left(&n) = ident;
    n_sym(&n) = 3;
    auto got = run([&] { cg_bload_node(&n); });
    EXPECT_EQ(got.records, Lines{"mov1/0(sv, 03H)"});
    EXPECT_EQ(node_text(n), "state=1007 ofs=0 kind=bit");
    EXPECT_EQ(n_bit(&n), 3u);

    // HL is a single pair and cannot hold a long, which needs AX:BC or BC:DE.
    ENode l = node(kInReg, kTyLong, HL);
    owns(l);
    got = run([&] { cg_push(&l, 1); });
    // Looks for the message within the printed text, so other output around it does not fail the
    // test.
    EXPECT_NE(got.printed.find("[ cg_exp<7> cg_push: unknown long register] "), std::string::npos)
        << got.printed;
}

} // namespace
} // namespace q3v::cg
