// Line records, labels and the removal of a leading DI and a trailing EI call.
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/gen_test_env.h"

namespace q3v::cg {
namespace {

using namespace q3v::core;
using Lines = std::vector<std::string>;

class Walk : public testing::GenTest {
  public:
    std::uint32_t stmt(std::uint32_t kind, std::uint32_t a = 0, std::uint32_t next = 0) {
        SnodeRec s;
        s.set_kind(kind);
        s.set_a(a);
        s.set_next(next);
        const std::uint32_t pos = snodeget();
        snode_store(pos, s);
        return pos;
    }
    std::uint32_t call_of(std::uint32_t fn) { return enode(kOpCall, enode(kOpIdent, 0, 0, fn)); }
    std::vector<std::uint32_t> body_list(std::uint32_t block) {
        std::vector<std::uint32_t> out;
        for (std::uint32_t s = snode_load(block).b(); s != 0; s = snode_load(s).next())
            out.push_back(s);
        return out;
    }
};

TEST_F(Walk, LineRecordsOnlyMoveForward) {
    const std::uint32_t inc = vmstrdup("h.h");
    cg_fileidx = 0;
    cg_lineno = 0;
    putlineno(file_, 0);
    putlineno(0, 5);
    putlineno(file_, 12);
    putlineno(file_, 12);
    putlineno(file_, 11);
    cemit5(204, 0, 12, 0, 0);
    putlineno(inc, 40);
    cemit5(204, 0, 40, 0, 0);
    putlineno(file_, 13);
    const std::string f = std::to_string(file_), h = std::to_string(inc);
    EXPECT_EQ(records(), (Lines{"line/0(" + f + ", 12)", "block/0(12)", "line/0(" + h + ", 40)",
                                "block/0(40)", "line/0(" + f + ", 13)"}));
}

TEST_F(Walk, LabelsMarkTheirSymbol) {
    initlabel();
    EXPECT_EQ(getlabel(), 1u);
    EXPECT_EQ(getlabel(), 2u);
    const std::uint32_t s = sym("s", int_);
    SymRec r = sym_load(s);
    r.set_done2(9);
    sym_store(s, r);
    genlabel(5, s);
    genlabelo(6, 0);
    EXPECT_EQ(records(), (Lines{"label/5(L0005, s, 0)", "label/5(L0006, 0, 1)"}));
    EXPECT_EQ(sym_load(s).done(), kDoneMark);
    EXPECT_EQ(sym_load(s).done2(), 0u);
}

TEST_F(Walk, DiFirstAndEiLastAreRemoved) {
    const std::uint32_t fdi = typ(kTyFunc, typ(kTyVoid), 0, kFnDiEi);
    const std::uint32_t di = sym("DI", fdi, kStStatic, 0, kClsFunction);
    const std::uint32_t ei = sym("__EI", fdi, kStStatic, 0, kClsFunction);
    const std::uint32_t other = sym("EIX", fdi, kStStatic, 0, kClsFunction);
    // { DI(); EI(); }: both go, the body is empty.
    std::uint32_t s2 = stmt(kSnExpr, call_of(ei));
    std::uint32_t s1 = stmt(kSnExpr, call_of(di), s2);
    std::uint32_t block = stmt(kSnCompound);
    SnodeRec b = snode_load(block);
    b.set_b(s1);
    snode_store(block, b);
    DiEiFlags f = modifyDIEIcall(block);
    EXPECT_TRUE(f.di);
    EXPECT_TRUE(f.ei);
    EXPECT_TRUE(body_list(block).empty());
    // { ; DI(); EIX(); }: a later DI and another name stay.
    const std::uint32_t t3 = stmt(kSnExpr, call_of(other));
    const std::uint32_t t2 = stmt(kSnExpr, call_of(di), t3);
    const std::uint32_t t1 = stmt(kSnExpr, 0, t2);
    block = stmt(kSnCompound);
    b = snode_load(block);
    b.set_b(t1);
    snode_store(block, b);
    f = modifyDIEIcall(block);
    EXPECT_FALSE(f.di);
    EXPECT_FALSE(f.ei);
    EXPECT_EQ(body_list(block), (std::vector<std::uint32_t>{t1, t2, t3}));
    // { ; EI(); }: the last one goes, its predecessor ends the list.
    const std::uint32_t u2 = stmt(kSnExpr, call_of(ei));
    const std::uint32_t u1 = stmt(kSnExpr, 0, u2);
    b.set_b(u1);
    snode_store(block, b);
    f = modifyDIEIcall(block);
    EXPECT_TRUE(f.ei);
    EXPECT_EQ(body_list(block), (std::vector<std::uint32_t>{u1}));
    // Not a block: the internal check, and the walk goes on.
    const std::string out = printed([&] { modifyDIEIcall(u1); });
    EXPECT_NE(out.find("illegal 1st node id"), std::string::npos) << out;
}

// A subtree compiled more than once (the further arguments of a table jump) is read afresh:
// the nodes loaded after the mark come again from $12, untouched by the first compile, while
// the earlier ones stay what the walk made of them.
TEST_F(Walk, NodesLoadedAfterAMarkComeFreshAgain) {
    const std::uint32_t first = int_const(7), later = int_const(9);
    expr_nodes_reset();
    ENode* f = expr_node(first);
    f->w[0] = kInReg;
    const std::size_t mark = expr_nodes_mark();
    ENode* l = expr_node(later);
    l->w[0] = kInReg;
    expr_nodes_forget_since(mark);
    EXPECT_EQ(expr_node(first), f);
    EXPECT_EQ(f->w[0], kInReg);
    ENode* again = expr_node(later);
    EXPECT_NE(again, l);
    EXPECT_EQ(again->w[0], kOpInt);
    EXPECT_EQ(l->w[0], kInReg); // the old copy stays in storage for whoever still names it
    expr_nodes_reset();
}

} // namespace
} // namespace q3v::cg
