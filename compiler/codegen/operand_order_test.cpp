// The evaluation-order helpers of the binary operators, on unevaluated trees.
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/gen_test_env.h"
#include "compiler/codegen/tracker.h"

namespace q3v::cg {
namespace {

using namespace q3v::core;

// Builds small expression trees by hand and checks what the operand-order helpers say about them.
// The builders return node positions, which serve directly as operands of further nodes; at()
// turns a position into the pointer the helpers take. The short builders make int nodes, so a test
// that needs a long result calls enode itself.
class Order : public testing::GenTest {
  public:
    // Symbol 0 is enough where the helpers go by the operator word alone; samelval loads the
    // symbol, so SameObject builds identifiers on declared ones.
    std::uint32_t ident() { return enode(kOpIdent, 0, 0, 0, int_); }
    std::uint32_t icon(std::uint32_t v) { return enode(kOpInt, 0, 0, v, int_); }
    std::uint32_t deref(std::uint32_t addr) { return enode(kOpDeref, addr, 0, 0, int_); }
    std::uint32_t bin(std::uint32_t op, std::uint32_t l, std::uint32_t r) {
        return enode(op, l, r, 0, int_);
    }
    ENode* at(std::uint32_t pos) { return expr_node(pos); }
};

// The classes run: 0 a leaf or a constant address, 1 a direct memory access, 2 a computation with
// a memory read inside, 3 a unary operator, 4 a computation without one.
TEST_F(Order, ClassesOfOperands) {
    expr_nodes_reset();
    const std::uint32_t leaf = ident();
    const std::uint32_t neg = enode(kOpNeg, ident(), 0, 0, int_);
    const std::uint32_t through_pointer = deref(ident());
    // A cast keeps its operand in the second slot, so the first stays 0; strip follows that slot
    // down to the constant.
    const std::uint32_t at_constant = deref(enode(kOpCast, 0, icon(0x100), 0, int_));
    const std::uint32_t sum = bin(kOpAdd, ident(), icon(1));
    const std::uint32_t sum_reading = bin(kOpAdd, ident(), deref(ident()));
    const std::uint32_t member = enode(kOpArrow, ident(), ident(), 0, int_);
    EXPECT_EQ(exprclass(at(leaf)), 0u);
    EXPECT_EQ(exprclass(at(neg)), 3u);
    EXPECT_EQ(exprclass(at(through_pointer)), 1u);
    EXPECT_EQ(exprclass(at(at_constant)), 0u);
    EXPECT_EQ(exprclass(at(sum)), 4u);
    EXPECT_EQ(exprclass(at(sum_reading)), 2u);
    EXPECT_EQ(exprclass(at(member)), 1u);
    EXPECT_EQ(memrefop(at(through_pointer)), kOpDeref);
    EXPECT_EQ(memrefop(at(at_constant)), 0u);
    EXPECT_EQ(memrefop(at(enode(kOpCast, 0, member, 0, int_))), kOpArrow);
    // memrefop looks only at the top node under the casts, while hasmemref below also searches the
    // operands.
    EXPECT_EQ(memrefop(at(sum_reading)), 0u);
    EXPECT_TRUE(hasmemref(at(sum_reading)));
    EXPECT_FALSE(hasmemref(at(sum)));
    expr_nodes_reset();
}

// Only under -QW (code bit 800000H): a member access before a computation that reads memory,
// non-long shifts, a unary left of a long +, &, | or ^, a computation before a member access
// with HL free.
TEST_F(Order, RightFirstRules) {
    expr_nodes_reset();
    const std::uint32_t member = enode(kOpArrow, ident(), ident(), 0, int_);
    const std::uint32_t reading = bin(kOpAdd, ident(), deref(ident()));
    const std::uint32_t plain = bin(kOpAdd, ident(), icon(2));
    const std::uint32_t unary = enode(kOpNeg, ident(), 0, 0, int_);
    const std::uint32_t long_t = typ(kTyLong);
    // Classes 1 and 2, which is enough whatever the operator or result type.
    const std::uint32_t node = bin(kOpSub, member, reading);
    const std::uint32_t shift = bin(kOpShl, ident(), ident());
    const std::uint32_t long_sum = enode(kOpAdd, unary, plain, 0, long_t);
    // Same operands as the long sum, classes 3 and 4, but subtraction is not among the operators
    // of that rule.
    const std::uint32_t long_sub = enode(kOpSub, unary, plain, 0, long_t);
    const std::uint32_t comp_member = bin(kOpAdd, plain, member);
    auto first = [&](std::uint32_t n) {
        ENode* e = at(n);
        return rightfirst(e->w[0], e, at(e->w[3]), at(e->w[4]));
    };
    block_.code_bits = 0;
    EXPECT_FALSE(first(node));
    EXPECT_FALSE(first(shift));
    block_.code_bits = 0x800000;
    EXPECT_TRUE(first(node));
    EXPECT_TRUE(first(shift));
    EXPECT_TRUE(first(long_sum));
    EXPECT_FALSE(first(long_sub));
    // Only the last rule consults the tracker: classes 4 and 1 swap only while HL is free.
    hl_regreset();
    EXPECT_TRUE(first(comp_member));
    EXPECT_FALSE(first(bin(kOpAdd, plain, plain)));
    expr_nodes_reset();
}

TEST_F(Order, SameObject) {
    expr_nodes_reset();
    const std::uint32_t x = sym("x", int_), y = sym("y", int_);
    auto id = [&](std::uint32_t s) { return enode(kOpIdent, 0, 0, s, int_); };
    EXPECT_TRUE(samelval(at(id(x)), at(id(x)), false));
    EXPECT_FALSE(samelval(at(id(x)), at(id(y)), false));
    EXPECT_TRUE(samelval(at(icon(3)), at(icon(3)), false));
    EXPECT_FALSE(samelval(at(icon(3)), at(icon(4)), false));
    // Two separately built trees, so the match comes from comparing structure: both addresses must
    // be additions, then x is compared with x and 1 with 1.
    EXPECT_TRUE(samelval(at(deref(bin(kOpAdd, id(x), icon(1)))),
                         at(deref(bin(kOpAdd, id(x), icon(1)))), false));
    EXPECT_FALSE(samelval(at(deref(bin(kOpAdd, id(x), icon(1)))),
                          at(deref(bin(kOpAdd, id(x), icon(2)))), false));
    // With the bit flag only a short-direct symbol counts.
    EXPECT_FALSE(samelval(at(id(x)), at(id(x)), true));
    expr_nodes_reset();
}

} // namespace
} // namespace q3v::cg
