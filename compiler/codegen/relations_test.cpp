/*
 * Feeds hand-made operand nodes to the relation, zero-test, constant-folding, nesting and return
 * code, and compares the emitted instruction records with expected lists. Table tests describe
 * operands as Opd values, which make turns into nodes once the symbols are declared. run captures
 * both the records and the printed messages, so an unexpected internal check also fails a row. The
 * tables that generate code rebuild the environment for each row.
 */
#include "compiler/codegen/gen.h"
#include "compiler/codegen/operand_test_env.h"
#include "compiler/codegen/operators.h"
#include "compiler/codegen/relations.h"
#include "compiler/codegen/shared/statements.h"

namespace q3v::cg {
namespace {

using Lines = std::vector<std::string>;
using namespace core;

// Operands of every storage the compares meet: statics, a frame variable, a short-direct
// char, SFRs below and above FF20H.
constexpr const char* kSymbols = "sym a type=uint size=2\n"
                                 "sym b type=uint size=2\n"
                                 "sym i type=int size=2\n"
                                 "sym f type=int size=2 storage=0x2 offset=4\n"
                                 "sym c type=char size=1\n"
                                 "sym uc type=uchar size=1\n"
                                 "sym sd type=uchar size=1 storage=0x100\n"
                                 "sym P0 type=uchar size=1 storage=0x2000 address=0xFF00\n"
                                 "sym PM type=uchar size=1 storage=0x2000 address=0xFF21\n";

// One operand: its state, type kind, symbol (or register / constant value) and offset.
struct Opd {
    std::uint32_t state, kind;
    const char* sym;
    std::uint32_t value = 0, offset = 0;
};

class Relations : public testing::OperandTest {
  public:
    ENode make(const Opd& o) {
        ENode n = node(o.state, o.kind, o.sym ? named(o.sym) : o.value, o.offset);
        // Without a symbol the value belongs in the symbol slot, where the code reads a constant's
        // number. Register states are left out because their value names a register, as in
        // {kInReg, kTyLong, nullptr, BCDE}.
        if (o.sym == nullptr && !holds_reg(o.state) && o.state != kRegVarOp) n_sym(&n) = o.value;
        // The register has to be marked as in use, because the code under test releases its
        // operands' registers and picks scratch registers from the free ones.
        if (holds_reg(o.state) && o.state != kRtArea) owns(n);
        return n;
    }
    struct Row {
        const char* name;
        std::uint32_t code_bits;
        std::uint32_t op;
        Opd left, right;
        Lines want;
    };
    // cg_ccjump to label 9 (or cg_compare when `value`), the records compared.
    void run_rows(const std::vector<Row>& rows, bool value) {
        for (const Row& r : rows) {
            TearDown();
            SetUp();
            context({r.code_bits});
            declare(kSymbols);
            ENode l = make(r.left), rr = make(r.right);
            // The first new label is then L0008, distinct from the jump target L0009. The rows
            // here need at most one new label; a second would run into the target's number.
            labelno = 8;
            auto got = run([&] {
                if (value)
                    cg_compare(r.op, &l, &rr);
                else
                    cg_ccjump(r.op, 9, &l, &rr);
            });
            EXPECT_EQ(got.records, r.want) << r.name;
            EXPECT_EQ(got.printed, "") << r.name;
        }
    }
};

// The compares work unsigned, so signed rows remap their operands. Flipping the top bit of both
// sides keeps the order: -1 becomes 0xFFFF ^ 0x8000 = 32767 and i = -2 becomes 32766, so CY is set
// and bc jumps. The xor on A is enough because A is the high byte of AX. For the constant 5, which
// is not negative, or1 adds bit 7 of A to CY instead: i = -1 compares as 65535, leaving CY clear,
// but its sign bit then sets it.
TEST_F(Relations, JumpsOnRelations) {
    // Wider values in memory compare the high part first, and the bnz skips the low part when that
    // has decided. The low part compares unsigned, so the long 0xFFFFFFFE gives 32767 with the
    // sign flipped, then plain 65534. A signed char against an unsigned one is settled by its sign
    // bit: for c = -1 the mov1 sets CY and the compare is skipped. For a > b in memory the
    // operands are exchanged and bc serves, while a constant stays on the right and needs bh.
    run_rows(
        {
            {"signed int below -1 flips the sign bits",
             0,
             kOpLt,
             {kStatic, kTyInt, "i"},
             {kOpIcon, kTyInt, nullptr, 0xFFFF},
             {"movw/11(AX, i, 0)", "xor/2(A, 128)", "cmpw/1(AX, 32767)", "bc/5(L0009)"}},
            {"signed int against 5 folds the sign into CY",
             0,
             kOpLt,
             {kStatic, kTyInt, "i"},
             {kOpIcon, kTyInt, nullptr, 5},
             {"movw/11(AX, i, 0)", "cmpw/1(AX, 5)", "or1/2(0, 7)", "bc/5(L0009)"}},
            {"unsigned a > b in memory as b < a",
             0,
             kOpGt,
             {kStatic, kTyUint, "a"},
             {kStatic, kTyUint, "b"},
             {"movw/11(AX, b, 0)", "cmp/16(A, a, 1)", "bnz/5(L0008)", "xch/0(A, X)",
              "cmp/16(A, a, 0)", "label/5(L0008, 0, 0)", "bc/5(L0009)"}},
            {"unsigned a > 3 keeps bh",
             0,
             kOpGt,
             {kStatic, kTyUint, "a"},
             {kOpIcon, kTyUint, nullptr, 3},
             {"movw/11(AX, a, 0)", "cmpw/1(AX, 3)", "bh/5(L0009)"}},
            {"x == 0 is the zero test",
             0,
             kOpEq,
             {kFrame, kTyInt, "f"},
             {kOpIcon, kTyInt, nullptr, 0},
             {"mov/10(A, f, 0)", "or/10(A, f, 1)", "bz/5(L0009)"}},
            {"signed char against unsigned char",
             0,
             kOpLt,
             {kStatic, kTyChar, "c"},
             {kStatic, kTyUchar, "uc"},
             {"mov/16(A, c, 0)", "clr1/15()", "mov1/2(0, 7)", "bc/5(L0008)", "cmp/16(A, uc, 0)",
              "label/5(L0008, 0, 0)", "bc/5(L0009)"}},
            {"short-direct byte against a constant",
             0,
             kOpEq,
             {kShortDirect, kTyUchar, "sd"},
             {kOpIcon, kTyUchar, nullptr, 7},
             {"cmp/3(sd, 0, 7)", "bz/5(L0009)"}},
            {"SFR above FF20H through A",
             0,
             kOpEq,
             {kSfr, kTyUchar, "PM", 0, 0xFF21},
             {kOpIcon, kTyUchar, nullptr, 7},
             {"mov/19(A, 0FF21H)", "cmp/2(A, 7)", "bz/5(L0009)"}},
            {"SFR below FF20H compared directly",
             0,
             kOpNe,
             {kSfr, kTyUchar, "P0", 0, 0xFF00},
             {kOpIcon, kTyUchar, nullptr, 7},
             {"cmp/4(P0, 0FF00H, 7)", "bnz/5(L0009)"}},
            {"signed char against a constant",
             0,
             kOpGe,
             {kStatic, kTyChar, "c"},
             {kOpIcon, kTyChar, nullptr, 0xF0},
             {"mov/16(A, c, 0)", "xor/2(A, 128)", "cmp/2(A, 112)", "bnc/5(L0009)"}},
            {"two signed ints flipped inline",
             0x01,
             kOpLt,
             {kStatic, kTyInt, "i"},
             {kFrame, kTyInt, "f"},
             {"movw/11(AX, i, 0)", "xor/2(A, 128)", "movw/30(BC, AX)", "mov/10(A, f, 0)",
              "xch/0(A, X)", "mov/10(A, f, 1)", "xor/2(A, 128)", "cmp/18(B, A)", "bnz/5(L0008)",
              "xch/0(A, X)", "cmp/18(C, A)", "label/5(L0008, 0, 0)", "bc/5(L0009)"}},
            {"bit < bit with the left in CY",
             0,
             kOpLt,
             {kInCarry, kTyBit, nullptr, 0},
             {kBitVar, kTyBit, "sd"},
             {"mov/2(A, 0)", "rolc/4(A, 1)", "mov1/0(sd, 00H)", "rolc/4(A, 1)", "dec/4(A)",
              "bz/5(L0009)"}},
            {"bit == bit",
             0,
             kOpEq,
             {kBitVar, kTyBit, "sd"},
             {kBitVar, kTyBit, "uc"},
             {"mov1/0(sd, 00H)", "xor1/0(uc, 00H)", "bnc/5(L0009)"}},
            {"bit >= 1 is the bit itself",
             0,
             kOpGe,
             {kBitVar, kTyBit, "sd"},
             {kOpIcon, kTyBit, nullptr, 1},
             {"bt/0(sd, 00H, L0009)"}},
            {"bit <= 1 always holds",
             0,
             kOpLe,
             {kBitVar, kTyBit, "sd"},
             {kOpIcon, kTyBit, nullptr, 1},
             {"br/5(L0009)"}},
            {"long in memory against a negative constant",
             0,
             kOpLt,
             {kStatic, kTyLong, "a"},
             {kOpIcon, kTyLong, nullptr, 0xFFFFFFFE},
             {"movw/11(AX, a, 2)", "xor/2(A, 128)", "cmpw/1(AX, 32767)", "bnz/5(L0008)",
              "movw/11(AX, a, 0)", "cmpw/1(AX, 65534)", "label/5(L0008, 0, 0)", "bc/5(L0009)"}},
            {"unsigned long equal to a constant",
             0,
             kOpEq,
             {kStatic, kTyUlong, "a"},
             {kOpIcon, kTyUlong, nullptr, 0x12345678},
             {"movw/11(AX, a, 2)", "cmpw/1(AX, 4660)", "bnz/5(L0008)", "movw/11(AX, a, 0)",
              "cmpw/1(AX, 22136)", "label/5(L0008, 0, 0)", "bz/5(L0009)"}},
        },
        false);
}

// The 1 is loaded between the compare and its branch, which works because mov and movw leave the
// flags alone; when the branch is not taken, dec turns the 1 into 0. The !c row has no branch: 0 -
// C borrows unless c is 0, so c = 5 sets CY, not1 clears it and rolc moves 0 into A, while c = 0
// ends with 1.
TEST_F(Relations, ValuesOfRelations) {
    run_rows(
        {
            {"int value",
             0,
             kOpLt,
             {kStatic, kTyInt, "i"},
             {kOpIcon, kTyInt, nullptr, 5},
             {"movw/11(AX, i, 0)", "cmpw/1(AX, 5)", "or1/2(0, 7)", "movw/1(AX, 1)", "bc/5(L0008)",
              "dec/4(X)", "label/5(L0008, 0, 0)"}},
            {"char value with char arithmetic",
             0x08,
             kOpEq,
             {kStatic, kTyUchar, "uc"},
             {kOpIcon, kTyUchar, nullptr, 9},
             {"mov/16(A, uc, 0)", "cmp/2(A, 9)", "mov/2(A, 1)", "bz/5(L0008)", "dec/4(A)",
              "label/5(L0008, 0, 0)"}},
            {"!c with char arithmetic",
             0x08,
             kOpEq,
             {kInReg, kTyChar, nullptr, C},
             {kOpIcon, kTyChar, nullptr, 0},
             {"mov/2(A, 0)", "cmp/0(A, C)", "not1/4()", "rolc/4(A, 1)"}},
            {"bit < bit: 1 only for (0, 1)",
             0,
             kOpLt,
             {kBitVar, kTyBit, "sd"},
             {kBitVar, kTyBit, "uc"},
             {"mov/2(A, 0)", "mov1/0(sd, 00H)", "rolc/4(A, 1)", "mov1/0(uc, 00H)", "rolc/4(A, 1)",
              "dec/4(A)", "mov/2(A, 1)", "bz/5(L0008)", "dec/4(A)", "label/5(L0008, 0, 0)"}},
            {"bit == bit",
             0,
             kOpEq,
             {kBitVar, kTyBit, "sd"},
             {kBitVar, kTyBit, "uc"},
             {"mov1/0(sd, 00H)", "xor1/0(uc, 00H)", "mov/2(A, 1)", "bnc/5(L0008)", "dec/4(A)",
              "label/5(L0008, 0, 0)"}},
        },
        true);
}

TEST_F(Relations, ZeroTestsByType) {
    struct Z {
        const char* name;
        Opd operand;
        // 1 jumps when the operand is non-zero, 0 when it is zero.
        int sense;
        Lines want;
    };
    // Wider operands are or-ed into one byte, so Z is set only when all their bytes are 0. BC:DE
    // has to load C into A first, while AX:BC already has a byte there and needs one instruction
    // less. The int through HL at offset 2 combines bytes 2 and 3. Constants are decided without a
    // test: 0 with sense 0 gives a plain br, with sense 1 no code.
    const std::vector<Z> rows = {
        {"long in BC:DE",
         {kInReg, kTyLong, nullptr, BCDE},
         1,
         {"mov/0(A, C)", "or/0(A, B)", "or/0(A, E)", "or/0(A, D)", "bnz/5(L0009)"}},
        {"long in AX:BC",
         {kInReg, kTyLong, nullptr, AXBC},
         0,
         {"or/0(A, X)", "or/0(A, C)", "or/0(A, B)", "bz/5(L0009)"}},
        {"int through HL",
         {kIndirect, kTyInt, nullptr, HL, 2},
         1,
         {"mov/8([hl+n], 2)", "or/8([hl+n], 3)", "bnz/5(L0009)"}},
        {"char in the short direct area",
         {kShortDirect, kTyUchar, "sd"},
         0,
         {"cmp/3(sd, 0, 0)", "bz/5(L0009)"}},
        {"SFR byte",
         {kSfr, kTyUchar, "P0", 0, 0xFF00},
         1,
         {"cmp/4(P0, 0FF00H, 0)", "bnz/5(L0009)"}},
        {"short-direct bit", {kBitVar, kTyBit, "sd"}, 1, {"bt/0(sd, 00H, L0009)"}},
        {"bit in CY, jump when clear", {kInCarry, kTyBit, nullptr, 0}, 0, {"bnc/5(L0009)"}},
        {"constant 0 with sense 0 jumps", {kOpIcon, kTyInt, nullptr, 0}, 0, {"br/5(L0009)"}},
        {"constant 0 with sense 1 is nothing", {kOpIcon, kTyInt, nullptr, 0}, 1, {}},
    };
    for (const Z& z : rows) {
        TearDown();
        SetUp();
        declare(kSymbols);
        ENode n = make(z.operand);
        auto got = run([&] { cg_tstjmp(&n, z.sense, 9); });
        EXPECT_EQ(got.records, z.want) << z.name;
        EXPECT_EQ(got.printed, "") << z.name;
    }
}

TEST_F(Relations, SwitchValuesAndMiddleOfCaseChain) {
    // A case value as the switch type keeps it.
    EXPECT_EQ(truncate_case(300, kTyUchar), 44u);
    // The value is cut to the type's width and then extended by its sign: 0x18000 keeps 0x8000,
    // which an int extends to 0xFFFF8000 and an unsigned int leaves as 0x8000. A long keeps all
    // its bits.
    EXPECT_EQ(truncate_case(0xFF, kTyChar), 0xFFFFFFFFu);
    EXPECT_EQ(truncate_case(0x18000, kTyInt), 0xFFFF8000u);
    EXPECT_EQ(truncate_case(0x18000, kTyUint), 0x8000u);
    EXPECT_EQ(truncate_case(0x18000, kTyLong), 0x18000u);
    // The int zero test of a case compare keeps A: cmpw ax,#0.
    declare(kSymbols);
    ENode n = make({kInReg, kTyInt, nullptr, AX});
    // Or-ing X into A would also test for zero but would destroy the high byte that later cases
    // still compare. The flag is global, so it goes back to 0 right after the run.
    gencasef = 1;
    auto got = run([&] { cg_tstjmp(&n, 0, 9); });
    gencasef = 0;
    EXPECT_EQ(got.records, (Lines{"cmpw/1(AX, 0)", "bz/5(L0009)"}));
}

// As unsigned char, 0x100 is 0 and 0x1FF is 0xFF, so one equals 0 and the other exceeds 0xFE.
// 0x80000000 is large as an unsigned long, so <= 1 fails, and negative as a long, so >= 1 fails. A
// pointer counts 16 bits here, which makes 0x10000 equal to 0.
TEST_F(Relations, ConstantRelations) {
    struct C {
        std::uint32_t op, kind, a, b;
        std::uint32_t want;
    };
    // Unsigned kinds compare modulo their width, signed ones as signed values.
    const std::vector<C> rows = {
        {kOpGt, kTyUint, 0xFFFF, 1, 1},      {kOpLt, kTyInt, 0xFFFFFFFF, 1, 1},
        {kOpEq, kTyUchar, 0x100, 0, 1},      {kOpGt, kTyUchar, 0x1FF, 0xFE, 1},
        {kOpLe, kTyUlong, 0x80000000, 1, 0}, {kOpGe, kTyLong, 0x80000000, 1, 0},
        {kOpNe, kTyPointer, 0x10000, 0, 0},
    };
    for (const C& c : rows) {
        ENode l = node(kOpIcon, c.kind), r = node(kOpIcon, c.kind), out;
        n_sym(&l) = c.a;
        n_sym(&r) = c.b;
        exp_opt(&out, c.op, 0, &l, &r);
        EXPECT_EQ(out.w[0], kOpIcon);
        EXPECT_EQ(n_sym(&out), c.want) << c.op << " kind " << c.kind << " " << c.a;
    }
    // With a label the relation jumps or writes nothing.
    ENode l = node(kOpIcon, kTyInt), r = node(kOpIcon, kTyInt), out;
    n_sym(&l) = 2;
    n_sym(&r) = 3;
    // 2 < 3 holds, so the branch needs no condition; 2 > 3 fails and control just falls through.
    EXPECT_EQ(run([&] { exp_opt(&out, kOpLt, 9, &l, &r); }).records, (Lines{"br/5(L0009)"}));
    EXPECT_EQ(run([&] { exp_opt(&out, kOpGt, 9, &l, &r); }).records, Lines{});
}

TEST_F(Relations, ImpossibleStatesAreInternalChecks) {
    declare(kSymbols);
    ENode l = make({kStatic, kTyStruct, "a"}), r = make({kOpIcon, kTyInt, nullptr, 1});
    auto got = run([&] { cg_compare(kOpLt, &l, &r); });
    EXPECT_NE(got.printed.find("cg_compare opr=317 ltype=16 rtype=5"), std::string::npos)
        << got.printed;
    ENode t = make({kStatic, kTyStruct, "a"});
    got = run([&] { cg_tstjmp(&t, 1, 9); });
    EXPECT_NE(got.printed.find("cg_tstjmp: unknown type"), std::string::npos) << got.printed;
    ENode nt = make({kStatic, kTyVoid, "a"});
    got = run([&] { cg_not(&nt); });
    EXPECT_NE(got.printed.find("cg_not: unknown type"), std::string::npos) << got.printed;
    // These two stop the pass through its abort point.
    for (std::uint32_t kind : {kTyStruct, kTyBit}) {
        ENode a = make({kStatic, kind, "a"}), b = make({kStatic, kind, "b"});
        bool aborted = false;
        // aborted tells whether the pass's abort point was reached. The bit kind is a known one,
        // so it is refused for its operand and not for its type, hence the different text.
        const std::string out = printed([&] { cg_ccjump(kOpComma, 9, &a, &b); }, &aborted);
        EXPECT_TRUE(aborted) << out;
        EXPECT_NE(out.find(kind == kTyBit ? "Illegal operand." : "cg_ccjump: unknown type"),
                  std::string::npos)
            << out;
    }
}

TEST_F(Relations, LoopAndSwitchNestingLimits) {
    statements_reset();
    std::string out = printed([] {
        for (std::uint32_t i = 0; i < kJumpDepth; ++i)
            EXPECT_TRUE(pushbreak(100 + i));
        // One past the limit is refused and must not be stored: the genbreak below still goes to
        // the last accepted label, not to 999.
        EXPECT_FALSE(pushbreak(999));
    });
    EXPECT_NE(out.find("0610"), std::string::npos) << out;
    // The innermost target is the last one pushed.
    EXPECT_EQ(run([] { genbreak(); }).records, (Lines{"br/5(L0144)"}));
    statements_reset();
    // With both stacks empty, popping reports an overrun and a break has no target, so message
    // 0620 appears.
    out = printed([] {
        popcontinue();
        genbreak();
    });
    EXPECT_NE(out.find("Continue stack overrun."), std::string::npos) << out;
    EXPECT_NE(out.find("0620"), std::string::npos) << out;
    // A switch nested past the case lists is refused like a loop.
    out = printed([] {
        for (std::uint32_t i = 0; i < kCaseLevels; ++i)
            EXPECT_TRUE(open_switch());
        EXPECT_FALSE(open_switch());
    });
    EXPECT_NE(out.find("0610"), std::string::npos) << out;
    statements_reset();
}

// A result goes to BC, and a long adds DE for its high half: 0x12345678 puts 22136 in BC and 4660
// in DE. A char uses only C unless the char-as-word flag widens it to BC. The mask in the deleted
// record follows the registers used, from 0x1004 for C to 0x100C for BC and 0x103C with DE. An int
// in memory passes through AX on its way to BC.
TEST_F(Relations, ReturnValuesByKind) {
    struct R {
        const char* name;
        bool char_as_word;
        std::uint32_t ret_kind;
        Opd value;
        Lines want;
    };
    const std::vector<R> rows = {
        {"'a' with the char-as-word flag",
         true,
         kTyChar,
         {kOpIcon, kTyChar, nullptr, 97},
         {"movw/1(BC, 97)", "deleted 0x0000100C"}},
        {"'a' without it",
         false,
         kTyChar,
         {kOpIcon, kTyChar, nullptr, 97},
         {"mov/2(C, 97)", "deleted 0x00001004"}},
        {"int from memory",
         false,
         kTyInt,
         {kStatic, kTyInt, "i"},
         {"movw/11(AX, i, 0)", "movw/30(BC, AX)", "deleted 0x0000100C"}},
        {"long constant",
         false,
         kTyLong,
         {kOpIcon, kTyLong, nullptr, 0x12345678},
         {"movw/1(BC, 22136)", "movw/1(DE, 4660)", "deleted 0x0000103C"}},
        {"a value in a void function keeps its own type",
         false,
         kTyVoid,
         {kStatic, kTyInt, "i"},
         {"movw/11(AX, i, 0)", "movw/30(BC, AX)", "deleted 0x0000100C"}},
    };
    for (const R& r : rows) {
        TearDown();
        SetUp();
        context({0, 0, r.char_as_word});
        declare(kSymbols);
        // cg_ret takes the return kind from the current function's type, so that type is built for
        // each row before the call.
        fs.func_typ = testing::LiveBinder::type(kTyFunc, 0, 0, kind_type(r.ret_kind));
        ENode n = make(r.value);
        auto got = run([&] { cg_ret(&n); });
        EXPECT_EQ(got.records, r.want) << r.name;
        // A value returned from a void function is reported with 0621, yet code for it is still
        // generated from the value's own kind.
        if (r.ret_kind == kTyVoid)
            EXPECT_NE(got.printed.find("0621"), std::string::npos) << got.printed;
        else
            EXPECT_EQ(got.printed, "") << r.name;
    }
}

} // namespace
} // namespace q3v::cg
