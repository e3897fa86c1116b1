#include "compiler/codegen/cg_test_env.h"
#include "compiler/core/record_access.h"

#include <functional>

namespace q3v::cg {
namespace {

class Predicates : public testing::CgTest {};

TEST_F(Predicates, RegisterFlags) {
    ENode n;
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::uint32_t want;
    } cases[] = {
        {"free", [] {}, 0},
        {"HL reserved", [] { regreset(); }, 0x02C0},
        {"A busy", [&] { assreg(A, &n, kByte); }, 0x0002},
        {"AX busy", [&] { assreg(AX, &n, kWord); }, 0x0003},
        {"E register variable",
         [] {
             regtbl[DE].pstat = kSplit;
             regtbl[DE].lstat = kRegVar;
             regtbl[DE].hstat = kReserved;
         },
         0x0130},
        {"HL register variable", [] { regtbl[HL].pstat = kRegVar; }, 0x02C0},
        {"RTARG6 register variable",
         [] {
             regtbl[7].pstat = kSplit;
             regtbl[7].lstat = kRegVar;
         },
         0x0400},
        {"sequence and question flags clear", [] { aryoptflag = t_questflag = 0; }, 0x3000},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        c.setup();
        EXPECT_EQ(regflags(), c.want) << c.name;
    }
}

TEST_F(Predicates, OddWords) {
    struct Case {
        SymbolDecl sym;
        std::uint32_t offset;
        int want;
    } cases[] = {
        {{.name = "f", .storage = 0x200, .address = 0xFE30}, 1, 1},
        {{.name = "f", .storage = 0x200, .address = 0xFE31}, 1, 0},
        {{.name = "f", .storage = 0x200, .address = 0xFE31}, 0, 1},
        {{.name = "sa", .storage = 0x22, .size = 1}, 1, 0},
        {{.name = "sp", .storage = 0x24}, 3, 0},
        {{.name = "sg", .storage = 0x20}, 3, 1},
        {{.name = "c", .type_kind = 2, .size = 1}, 0, 1},
        {{.name = "ca", .type_kind = 20, .elem_kind = 1, .size = 8}, 2, 1},
        {{.name = "ia", .type_kind = 20, .elem_kind = 5, .size = 8}, 2, 0},
        {{.name = "ia", .type_kind = 20, .elem_kind = 5, .size = 8}, 3, 1},
        {{.name = "i"}, 0, 0},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        EXPECT_EQ(isoddword(sym(c.sym), c.offset), c.want) << c.sym.name << "+" << c.offset;
    }
    EXPECT_EQ(isoddword(0, 1), 0);
}

TEST_F(Predicates, TypeClasses) {
    struct Case {
        std::uint8_t kind;
        std::uint32_t size;
        std::uint32_t want;
    } cases[] = {{16, 4, 16}, {17, 2, 17}, {24, 0, 24}, {0, 0, 0},   {7, 4, 7},   {8, 4, 8},
                 {9, 4, 9},   {10, 4, 10}, {11, 4, 11}, {20, 4, 21}, {21, 2, 21}, {22, 2, 21},
                 {1, 1, 1},   {2, 1, 1},   {5, 2, 5},   {18, 1, 1},  {18, 2, 5},  {14, 1, 1}};
    for (const auto& c : cases) {
        std::uint32_t s = sym({.name = "t" + std::to_string(c.kind) + "_" + std::to_string(c.size),
                               .type_kind = c.kind,
                               .size = c.size});
        EXPECT_EQ(typeclass(MemorySymbols::type_position(s)), c.want) << int(c.kind);
    }
}

TEST_F(Predicates, CallsInTrees) {
    int slot = core::vcreate("$12", 8);
    core::setvmnode(slot);
    auto node = [](std::uint32_t kind, std::uint32_t left, std::uint32_t right) {
        std::uint32_t w[kNodeWords] = {kind, 0, 0, left, right};
        std::uint32_t pos = core::enodeget();
        core::enodeput(pos, w);
        return pos;
    };
    std::uint32_t call = node(412, 0, 0), leaf = node(1010, 0, 0);
    struct Case {
        const char* name;
        std::uint32_t root;
        int want;
    } cases[] = {
        {"call", call, 1},
        {"leaf", leaf, 0},
        {"sum with a call on the right", node(309, leaf, call), 1},
        {"negation follows its left", node(402, call, 0), 1},
        {"negation has no right", node(402, leaf, call), 0},
        {"cast follows its right", node(407, leaf, call), 1},
        {"cast has no left", node(407, call, leaf), 0},
        {"deep", node(310, leaf, node(313, node(305, call, 0), leaf)), 1},
        {"other kinds end the walk", node(328, call, call), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hascall(c.root), c.want) << c.name;
    core::setvmnode(-1);
}

TEST_F(Predicates, PushPopPairs) {
    struct Case {
        const char* name;
        std::uint32_t pair;
        OpRec between;
        int want;
        PushPopRules rules = kNormalPushPop;
    } cases[] = {
        {"word load of DE", DE, {1, 1, DE, 5, 0, 0}, 1},
        {"word load of BC", DE, {1, 1, BC, 5, 0, 0}, 0},
        {"movw de,ax", DE, {1, 30, DE, AX, 0, 0}, 1},
        {"movw ax,de", DE, {1, 29, AX, DE, 0, 0}, 0},
        {"xchw ax,de", DE, {2, 29, AX, DE, 0, 0}, 1},
        {"mov e,#", DE, {10, 2, E, 1, 0, 0}, 1},
        {"add d,#high", DE, {12, 29, D, 0, 0, 0}, 1},
        {"mov c,#", DE, {10, 2, C, 1, 0, 0}, 0},
        {"xch a,d", DE, {11, 0, A, D, 0, 0}, 1},
        {"inc e", DE, {20, 4, E, 0, 0, 0}, 1},
        {"incw de", DE, {22, 1, DE, 0, 0, 0}, 1},
        {"divuw", BC, {41, 4, C, 0, 0, 0}, 1},
        {"divuw keeps DE", DE, {41, 4, C, 0, 0, 0}, 0},
        {"pop de", DE, {61, 1, DE, 0, 0, 0}, 1},
        {"dbnz c", BC, {90, 4, C, 1, 0xFFFFFFFE, 0}, 1},
        {"call", HL, {50, 0, 1, 0, 0, 0}, 1},
        {"callt", HL, {161, 0, 1, 0, 0, 0}, 1},
        {"ret", HL, {140, 0, 0, 0, 0, 0}, 1},
        {"run-time call", DE, {200, 0, 41, 0, 0, 0}, 1},
        {"inline data", DE, {167, 1, 0xFA, 0, 0, 0}, 1},
        {"br ax", DE, {70, 1, AX, 0, 0, 0}, 1},
        {"br label", DE, {70, 5, 3, 0, 0, 0}, 0},
        {"asm block", DE, {209, 0, 9, 0, 0, 0}, 1},
        {"outer label", DE, {207, 5, 3, 0, 0, 0}, 1},
        {"inner label", DE, {207, 5, 3, 0, 1, 0}, 0},
        {"deleted record", DE, {0, 0, 0, 0, 0, 0}, 0},
        {"release record", DE, {168, 0, 0, 0, 0, 0}, 0},
        // The static model: of the run-time calls only routine 159 (callt) changes pairs,
        // BC and HL; the frame-release record ends the sequence; AX gets no mark.
        {"static run-time call", DE, {200, 0, 41, 0, 0, 0}, 0, kStaticPushPop},
        {"static 159 and BC", BC, {200, 1, 159, 0, 0, 0}, 1, kStaticPushPop},
        {"static 159 and HL", HL, {200, 1, 159, 0, 0, 0}, 1, kStaticPushPop},
        {"static 159 and DE", DE, {200, 1, 159, 0, 0, 0}, 0, kStaticPushPop},
        {"static 159 called", BC, {200, 0, 159, 0, 0, 0}, 0, kStaticPushPop},
        {"static release record", DE, {168, 0, 0, 0, 0, 0}, 1, kStaticPushPop},
        {"static call", HL, {50, 0, 1, 0, 0, 0}, 1, kStaticPushPop},
        {"static AX untouched", AX, {10, 2, C, 1, 0, 0}, 0, kStaticPushPop},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        std::uint32_t push = append_op(oprfile, {60, 1, c.pair, 0, 0, 0});
        std::uint32_t mid = append_op(oprfile, c.between);
        std::uint32_t pop = append_op(oprfile, {61, 1, c.pair, 0, 0, 0});
        EXPECT_EQ(pair_untouched(c.pair, push, pop, c.rules), c.want) << c.name;
        std::uint32_t bit = c.pair == BC ? 0x4000 : c.pair == DE ? 0x0100 : 0x0200;
        if (c.pair == AX && !c.rules.mark_ax) bit = 0;
        EXPECT_EQ(get_op(oprfile, mid).flags, c.want ? 0 : bit) << c.name;
    }
    // Not a push and pop of the pair.
    TearDown();
    SetUp();
    std::uint32_t push = append_op(oprfile, {60, 1, DE, 0, 0, 0});
    std::uint32_t pop = append_op(oprfile, {61, 1, BC, 0, 0, 0});
    EXPECT_EQ(chkpushpop(DE, push, pop), 1);
    EXPECT_EQ(chkpushpop(DE, 0, pop), 1);
}

} // namespace
} // namespace q3v::cg
