#include "compiler/codegen/cg_test_env.h"
#include "compiler/codegen/operand.h"
#include "compiler/core/messages.h"

#include <functional>

namespace q3v::cg {
namespace {

using Lines = std::vector<std::string>;

class Tracker : public testing::CgTest {
  public:
    ENode m, n, k, q;
};

TEST_F(Tracker, ResetStatesAndCounts) {
    regreset();
    EXPECT_EQ(isreg(HL), kReserved);
    EXPECT_EQ(isreg(L), kReserved);
    EXPECT_EQ(isreg(H), kReserved);
    EXPECT_EQ(chkfreereg(), 6);
    hl_regreset();
    EXPECT_EQ(isreg(HL), kFree);
    EXPECT_EQ(chkfreereg(), 8);
}

TEST_F(Tracker, ClaimsAndFrees) {
    // A byte of a free pair splits it; freeing the byte frees the pair.
    assreg(A, &n, kByte);
    EXPECT_EQ(regtbl[AX].pstat, kSplit);
    EXPECT_EQ(isreg(A), kBusy);
    EXPECT_EQ(isreg(X), kFree);
    freereg(A);
    EXPECT_EQ(regtbl[AX].pstat, kFree);

    // A byte of a pair held whole: the other byte keeps no stale value.
    assreg(BC, &m, kWord);
    assreg(C, &n, kByte);
    EXPECT_EQ(isreg(B), kFree);
    EXPECT_EQ(regtbl[BC].hnode, nullptr);
    EXPECT_EQ(chkfreereg(), 7);

    // A split pair freed whole names neither byte's node any more: the nodes of a statement
    // are gone once it ends.
    assreg(D, &m, kByte);
    assreg(E, &n, kByte);
    freereg(DE);
    EXPECT_EQ(regtbl[DE], RegRec{});

    struct Case {
        const char* name;
        std::function<void()> setup;
        std::uint32_t reg;
        std::vector<std::uint32_t> pstat_after; // AX, BC, DE, HL
    } cases[] = {
        {"11 frees AX and BC",
         [&] {
             assreg(AXBC, &m, kHalf);
             assreg(DE, &n, kWord);
         },
         AXBC,
         {0, 0, 2, 0}},
        {"10 frees BC and DE",
         [&] {
             assreg(BCDE, &m, kHalf);
             assreg(AX, &n, kWord);
         },
         BCDE,
         {2, 0, 0, 0}},
        {"E kept while DE is a register variable",
         [] { regtbl[DE].pstat = kRegVar; },
         E,
         {0, 0, 3, 0}},
        {"DE kept while E is a register variable",
         [&] { regtbl[DE] = {kSplit, kRegVar, 0, nullptr, kBusy, kByte, &n}; },
         DE,
         {0, 0, 5, 0}},
        {"a register variable pair stays", [] { regtbl[BC].pstat = kRegVar; }, BC, {0, 3, 0, 0}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        c.setup();
        freereg(c.reg);
        std::vector<std::uint32_t> got;
        for (int i = 0; i < 4; ++i)
            got.push_back(regtbl[i].pstat);
        EXPECT_EQ(got, c.pstat_after) << c.name;
    }
    TearDown();
    SetUp();
    freereg(L);
    EXPECT_EQ(hluseflag, 1u);
}

TEST_F(Tracker, UnknownRegistersGiveTheirCheck) {
    struct Case {
        std::function<void()> call;
        const char* text;
    } cases[] = {
        {[] { freereg(99); }, "[ cg_reg<7> freereg: Unknown register] "},
        {[&] {
             assreg(BC, &m, kWord);
             freereg(C);
         },
         "[ cg_reg<7> freereg: Illegal register] "},
        {[] { isreg(5); }, "[ cg_reg<7> isreg: illegal register] "},
        {[] { getregtype(138); }, "[ cg_reg<7> getregtype: Unknown register] "},
        {[&] {
             ENode s = reg_node(77);
             movnode(&m, &s);
         },
         "[ cg_reg<7> movnode: Unknown register] "},
        {[&] { use_reg(99, &n, kWord); }, "[ cg_reg<7> use_reg: Unknown register] "},
        {[&] { use_pair(3, &n, kHalf); }, "[ cg_reg<7> use_pair: Unknown register] "},
        {[&] { use_rtpair(11, &n, kHalf); }, "[ cg_reg<7> use_rtpair: Unknown register] "},
        {[] { move_pair(3, 10); }, "[ cg_reg<7> move_pair: Unknown register] "},
        {[] { reg_push(99); }, "[ cg_reg<7> reg_push: Unknown register] "},
        {[] { push_reg(99); }, "[ cg_reg<7> push_reg: Unknown register] "},
        {[] { pop_reg(99); }, "[ cg_reg<7> pop_reg: Unknown register] "},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        std::string out = printed(c.call);
        EXPECT_NE(out.find(c.text), std::string::npos) << out;
        EXPECT_NE(out.find("C0101"), std::string::npos) << out; // 104 reads as 101 here
        EXPECT_EQ(rstop, 0u);
    }
}

TEST_F(Tracker, MovnodeFollowsTheRegisters) {
    ENode src = reg_node(AXBC);
    src.w[5] = 55;
    assreg(AXBC, &src, kHalf);
    movnode(&src, &src);
    EXPECT_EQ(regtbl[AX].lnode, &src);
    movnode(&m, &src);
    EXPECT_EQ(regtbl[AX].lnode, &m);
    EXPECT_EQ(regtbl[BC].lnode, &m);
    EXPECT_EQ(m.w[5], 55u);

    ENode hb = reg_node(D);
    assreg(D, &hb, kByte);
    movnode(&n, &hb);
    EXPECT_EQ(regtbl[DE].hnode, &n);
    EXPECT_EQ(getregtype(D), kByte);
}

TEST_F(Tracker, ChoiceByTypeAndOccupancy) {
    struct Case {
        const char* name;
        std::function<void(Tracker&)> setup;
        std::uint32_t type;
        std::uint32_t want;
        Lines moves;
    } cases[] = {
        {"byte takes A", [](auto&) {}, kByte, A, {}},
        {"byte with A busy takes X", [](auto& t) { assreg(A, &t.m, kByte); }, kByte, X, {}},
        {"byte with AX whole takes C", [](auto& t) { assreg(AX, &t.m, kWord); }, kByte, C, {}},
        {"address takes HL", [](auto&) {}, kAddress, HL, {}},
        {"address with HL reserved takes DE", [](auto&) { regreset(); }, kAddress, DE, {}},
        {"word takes AX", [](auto&) {}, kWord, AX, {}},
        {"word with AX, BC, DE busy takes HL",
         [](auto& t) {
             assreg(AX, &t.m, kWord);
             assreg(BC, &t.n, kWord);
             assreg(DE, &t.k, kWord);
         },
         kWord,
         HL,
         {}},
        {"word with HL reserved spills AX",
         [](auto& t) {
             regreset();
             assreg(AX, &t.m, kWord);
             assreg(BC, &t.n, kWord);
             assreg(DE, &t.k, kWord);
         },
         kWord,
         AX,
         {"push/1(AX) 0x000002FF"}},
        {"long takes BC and DE first", [](auto&) {}, kHalf, BCDE, {}},
        {"long with DE busy takes AX and BC",
         [](auto& t) { assreg(DE, &t.m, kWord); },
         kHalf,
         AXBC,
         {}},
        {"long with AX and DE busy moves DE",
         [](auto& t) {
             assreg(AX, &t.m, kWord);
             assreg(DE, &t.n, kWord);
         },
         kHalf,
         BCDE,
         {"push/1(DE) 0x000000FF", "pop/1(HL) 0x000000FF"}},
        {"nothing to spill",
         [](auto&) {
             regreset();
             regtbl[AX].pstat = regtbl[BC].pstat = regtbl[DE].pstat = kBusy;
         },
         kWord,
         0,
         {}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        c.setup(*this);
        std::uint32_t got = 0;
        printed([&] { got = getreg(&q, c.type); });
        EXPECT_EQ(got, c.want) << c.name;
        EXPECT_EQ(records(), c.moves) << c.name;
    }
}

TEST_F(Tracker, SpillPrefersTheOutermostPendingOperand) {
    regreset();
    assreg(AX, &m, kWord);
    assreg(BC, &n, kWord);
    assreg(DE, &k, kWord);
    reg_mark(nullptr, &n, nullptr); // level 1: BC's value is needed last
    reg_mark(nullptr, &m, nullptr); // level 2, current: AX's value is protected
    EXPECT_EQ(getreg(&q, kWord), BC);
    EXPECT_EQ(records(), (Lines{"push/1(BC) 0x000002FF"}));
    EXPECT_EQ(rstop, 1u);
    EXPECT_EQ(spill_entry(0).rec.lnode, &n);
    EXPECT_EQ(regtbl[BC].lnode, &q);
}

TEST_F(Tracker, ClaimingMovesTheOccupant) {
    m = reg_node(AX);
    assreg(AX, &m, kWord);
    use_reg(AX, &n, kWord);
    EXPECT_EQ(m.reg(), BC);
    EXPECT_EQ(regtbl[BC].lnode, &m);
    EXPECT_EQ(regtbl[AX].lnode, &n);
    EXPECT_EQ(records(), (Lines{"movw/30(BC, AX) 0x0000000F"}));

    // A value whose bytes are exchanged is put right before it moves.
    TearDown();
    SetUp();
    m = reg_node(BC);
    m.w[0] = 1002;
    assreg(BC, &m, kWord);
    use_reg(BC, &n, kWord);
    EXPECT_EQ(m.kind(), 1000u);
    EXPECT_EQ(m.reg(), AX);
    EXPECT_EQ(records(), (Lines{"xchw/29(AX, BC) 0x0000000C", "xch/0(A, X) 0x0000000C",
                                "xchw/29(AX, BC) 0x0000000C", "movw/29(AX, BC) 0x0000000F"}));

    // A byte whose pair is held whole: the pair's value moves, then the byte is claimed.
    TearDown();
    SetUp();
    m = reg_node(DE);
    assreg(DE, &m, kWord);
    use_reg(E, &n, kByte);
    EXPECT_EQ(m.reg(), AX);
    EXPECT_EQ(isreg(E), kBusy);
    EXPECT_EQ(isreg(D), kFree);
    EXPECT_EQ(records(), (Lines{"movw/29(AX, DE) 0x00000033"}));

    // A byte held in a split pair moves to another byte.
    TearDown();
    SetUp();
    m = reg_node(C);
    assreg(A, &k, kByte);
    assreg(C, &m, kByte);
    use_reg(C, &n, kByte);
    EXPECT_EQ(m.reg(), X);
    EXPECT_EQ(records(), (Lines{"xch/0(A, C) 0x00000007", "mov/18(X, A) 0x00000007",
                                "xch/0(A, C) 0x00000007"}));
}

TEST_F(Tracker, PairsForLongValues) {
    // DE held whole: BC is taken for a moment, DE's value goes to the first free pair.
    m = reg_node(DE);
    assreg(DE, &m, kWord);
    use_pair(BCDE, &n, kHalf);
    EXPECT_EQ(m.reg(), AX);
    EXPECT_EQ(regtbl[DE].lnode, &n);
    EXPECT_EQ(regtbl[BC].lnode, &n);
    EXPECT_EQ(regtbl[BC].ltype, kHalf);
    EXPECT_EQ(records(), (Lines{"movw/29(AX, DE) 0x0000003F"}));

    // Only A is busy: its byte goes to a free byte register outside AX:BC.
    TearDown();
    SetUp();
    m = reg_node(A);
    assreg(A, &m, kByte);
    use_pair(AXBC, &n, kHalf);
    EXPECT_EQ(m.reg(), E);
    EXPECT_EQ(isreg(E), kBusy);
    EXPECT_EQ(regtbl[AX].lnode, &n);
    EXPECT_EQ(records(), (Lines{"mov/18(E, A) 0x0000001F"}));

    // Both pairs split with all four bytes busy: every byte moves, in mask order.
    TearDown();
    SetUp();
    ENode b1 = reg_node(E), b2 = reg_node(D), b3 = reg_node(C), b4 = reg_node(B);
    assreg(E, &b1, kByte);
    assreg(D, &b2, kByte);
    assreg(C, &b3, kByte);
    assreg(B, &b4, kByte);
    use_pair(BCDE, &n, kHalf);
    EXPECT_EQ(b1.reg(), A);
    EXPECT_EQ(b2.reg(), X);
    EXPECT_EQ(b3.reg(), L);
    EXPECT_EQ(b4.reg(), H);
    EXPECT_EQ(isreg(DE), kBusy);
    EXPECT_EQ(regtbl[DE].ltype, kHalf);

    // A pair of a 32-bit value: the chooser finds no other long without AX's node and
    // spills the value, which its mark's release brings back.
    TearDown();
    SetUp();
    m = reg_node(BCDE);
    assreg(BCDE, &m, kHalf);
    assreg(HL, &k, kWord);
    use_reg(DE, &n, kWord);
    EXPECT_EQ(records(), (Lines{"push/1(BC) 0x000000FC", "push/1(DE) 0x000000FC"}));
    EXPECT_EQ(rstop, 1u);
    EXPECT_EQ(spill_entry(0).reg, BCDE);
    EXPECT_EQ(regtbl[DE].lnode, &n);
    EXPECT_EQ(regtbl[DE].ltype, kWord);

    // AX:BC claimed while a word waits in AX and a 32-bit value in BC:DE: no long is left
    // for the value, which is spilled from its own place (its node still names it), and the
    // word moves to a pair outside the claim.
    TearDown();
    SetUp();
    m = reg_node(BCDE);
    k = reg_node(AX);
    assreg(BCDE, &m, kHalf);
    assreg(AX, &k, kWord);
    use_pair(AXBC, &n, kHalf);
    EXPECT_EQ(rstop, 1u);
    EXPECT_EQ(spill_entry(0).reg, BCDE);
    EXPECT_EQ(spill_entry(0).rec.lnode, &m);
    EXPECT_EQ(m.reg(), BCDE);
    EXPECT_EQ(k.reg(), DE);
    EXPECT_EQ(regtbl[DE].lnode, &k);
    EXPECT_EQ(regtbl[AX].lnode, &n);
    EXPECT_EQ(regtbl[BC].lnode, &n);
    EXPECT_EQ(records(), (Lines{"push/1(BC) 0x0000003F", "push/1(DE) 0x0000003F",
                                "movw/30(DE, AX) 0x0000003F"}));
}

TEST_F(Tracker, ArgumentAreaLongs) {
    func_type = 5;
    std::string out = printed([&] { use_rtpair(RTL0, &n, kHalf); });
    EXPECT_EQ(regtbl[4].pstat, kFree);
    EXPECT_TRUE(records().empty());

    TearDown();
    SetUp();
    rt67rvarf = 1;
    assreg(RTW0, &m, kWord);
    printed([&] { use_rtpair(RTL0, &n, kHalf); });
    EXPECT_EQ(regtbl[4].lnode, &m);

    TearDown();
    SetUp();
    use_pair(RTL1, &n, kHalf);
    EXPECT_EQ(regtbl[6].lnode, &n);
    EXPECT_EQ(regtbl[7].ltype, kHalf);
    EXPECT_EQ(getrtarg(&m, kHalf), RTL0);
    // Every argument word is taken: the first is spilled (through AX) for the byte.
    EXPECT_EQ(getrtarg(&k, kByte), 130u);
    EXPECT_EQ(rstop, 1u);
    EXPECT_EQ(records(), (Lines{"movw/4(AX, 0, _@RTARGW0) 0x00000003", "push/1(AX) 0x00000003"}));

    // A long in the low area waited for further out than the upper area's gives way to a
    // claim of the low area: it is pushed from where it is, the upper area's value (read
    // sooner) left in place.
    TearDown();
    SetUp();
    m = reg_node(RTL0);
    m.w[0] = kRtArea;
    k = reg_node(RTL1);
    k.w[0] = kRtArea;
    assreg(RTL0, &m, kHalf);
    assreg(RTL1, &k, kHalf);
    reg_mark(nullptr, &m, nullptr);      // level 1: an outer operator waits for m
    reg_mark(nullptr, &n, &k);           // level 2: the operator of n and k
    reg_mark(nullptr, nullptr, nullptr); // the type rules' own level
    use_rtpair(RTL0, &n, kHalf);
    EXPECT_EQ(rstop, 1u);
    EXPECT_EQ(spill_entry(0).reg, std::uint32_t{RTL0});
    EXPECT_EQ(spill_entry(0).rec.lnode, &m);
    EXPECT_EQ(regtbl[4].lnode, &n);
    EXPECT_EQ(regtbl[6].lnode, &k);
    EXPECT_EQ(k.reg(), std::uint32_t{RTL1});
}

TEST_F(Tracker, Exchanges) {
    m = reg_node(AX);
    n = reg_node(DE);
    assreg(AX, &m, kWord);
    assreg(DE, &n, kWord);
    xch_reg(AX, DE);
    EXPECT_EQ(m.reg(), DE);
    EXPECT_EQ(n.reg(), AX);
    xch_reg(BC, DE);
    EXPECT_EQ(m.reg(), BC);
    move_pair(BCDE, AXBC);
    move_pair(AXBC, AXBC);
    EXPECT_EQ(records(), (Lines{"xchw/29(AX, DE) 0x00000033", "xchw/29(AX, DE) 0x0000000F",
                                "xchw/29(AX, BC) 0x0000000F", "xchw/29(AX, DE) 0x0000000F",
                                "xchw/29(AX, BC) 0x0000000F", "xchw/29(AX, DE) 0x0000000F"}));
}

// A register long moved into the other long register by the two exchanges carries the word
// of the pair it takes into the pair it leaves: a word or bytes waiting there are found in
// that pair afterwards, and the long holds its new pairs.
TEST_F(Tracker, LongMoveCarriesTheOuterWord) {
    regreset();
    hl_regreset();
    m = reg_node(BCDE);
    n = reg_node(AX);
    assreg(BCDE, &m, kHalf);
    assreg(AX, &n, kWord);
    cg_lregload(AXBC, &m);
    EXPECT_EQ(m.reg(), AXBC);
    EXPECT_EQ(n.reg(), DE);
    EXPECT_EQ(regtbl[DE].lnode, &n);
    EXPECT_EQ(regtbl[DE].ltype, kWord);
    EXPECT_EQ(regtbl[AX].lnode, &m);
    EXPECT_EQ(regtbl[BC].lnode, &m);

    // The other way, two bytes split in DE land in A and X.
    regreset();
    hl_regreset();
    m = reg_node(AXBC);
    n = reg_node(E);
    k = reg_node(D);
    assreg(AXBC, &m, kHalf);
    assreg(E, &n, kByte);
    assreg(D, &k, kByte);
    cg_lregload(BCDE, &m);
    EXPECT_EQ(m.reg(), BCDE);
    EXPECT_EQ(n.reg(), X);
    EXPECT_EQ(k.reg(), A);
    EXPECT_EQ(isreg(X), kBusy);
    EXPECT_EQ(isreg(A), kBusy);
    EXPECT_EQ(regtbl[DE].lnode, &m);
}

// A byte claimed with no pair free takes a pair holding half of a long by spilling the whole
// long: the other half pushed with it, the long no longer names registers.
TEST_F(Tracker, ByteClaimSpillsAWholeLong) {
    regreset();
    m = reg_node(AXBC);
    assreg(AXBC, &m, kHalf);
    assreg(DE, &n, kWord);
    EXPECT_EQ(getreg(&k, kByte), X);
    EXPECT_EQ(rstop, 1u);
    EXPECT_EQ(spill_entry(0).reg, std::uint32_t{AXBC});
    EXPECT_EQ(isreg(BC), kFree);
    EXPECT_EQ(regtbl[AX].lnode, &k);
    EXPECT_EQ(regtbl[DE].lnode, &n);
}

// Claims with no pair free: HL is the frame pointer, BC holds a byte an outer operator waits
// for beside another, DE a pointer.
TEST_F(Tracker, WordClaimWithNoPairFree) {
    ENode c, d;
    // The byte in B is widened into AX, which holds the other operand: the int in AX gives
    // way, never B's own pair (B would be read after the push).
    regreset();
    assreg(AX, &m, kWord);
    assreg(C, &k, kByte);
    assreg(B, &n, kByte);
    assreg(DE, &d, kAddress);
    reg_mark(nullptr, &k, nullptr); // level 1: C's byte waits for an outer operator
    reg_mark(nullptr, &n, &m);      // level 2: the operator of n and m
    reg_mark(nullptr, nullptr, nullptr);
    use_reg(AX, &n, kWord);
    EXPECT_EQ(records(), (Lines{"push/1(AX) 0x000002FF"}));
    EXPECT_EQ(spill_entry(0).rec.lnode, &m);
    EXPECT_EQ(regtbl[AX].lnode, &n);
    EXPECT_EQ(isreg(B), kBusy);

    // While the operands of a word library operation are adjusted, the int waits in the
    // upper argument area instead (popped back it could only go to AX).
    TearDown();
    SetUp();
    regreset();
    m = reg_node(AX);
    assreg(AX, &m, kWord);
    assreg(C, &k, kByte);
    assreg(B, &n, kByte);
    assreg(DE, &d, kAddress);
    reg_mark(nullptr, &k, nullptr);
    {
        const AreaWait wait(&n, &m);
        use_reg(AX, &n, kWord);
    }
    EXPECT_EQ(records(), (Lines{"movw/9(AX, 0, _@RTARGW6) 0x000002FF"}));
    EXPECT_EQ(rstop, 0u);
    EXPECT_EQ(m.kind(), std::uint32_t{kRtArea});
    EXPECT_EQ(m.reg(), std::uint32_t{RTW2} + 1);
    EXPECT_EQ(regtbl[7].lnode, &m);
    EXPECT_EQ(regtbl[AX].lnode, &n);

    // A pair holding only a high byte (a shift count in B) is the last one a word claim
    // spills, when every other pair holds an operand of the current operator.
    TearDown();
    SetUp();
    regreset();
    assreg(AX, &m, kAddress);
    assreg(B, &k, kByte);
    assreg(DE, &c, kWord);
    reg_mark(nullptr, &k, nullptr); // level 1: the shift waits for its count
    reg_mark(nullptr, &c, &m);      // level 2, current: * of the value in DE and *pointer
    EXPECT_EQ(getreg(&q, kWord), BC);
    EXPECT_EQ(records(), (Lines{"push/1(BC) 0x000002FB"}));
    EXPECT_EQ(spill_entry(0).rec.hnode, &k);
    EXPECT_EQ(regtbl[BC].pstat, kBusy);
    EXPECT_EQ(regtbl[BC].lnode, &q);
}

// An argument word saved and brought back through AX while AX holds half of a long and
// neither DE nor HL can keep it: AX and the word are exchanged byte by byte.
TEST_F(Tracker, AreaWordThroughAxWithoutCarrier) {
    ENode w;
    regreset();
    assreg(AXBC, &m, kHalf);
    assreg(DE, &n, kWord);
    assreg(RTW0 + 1, &w, kWord);
    push_reg(RTW0 + 1);
    pop_reg(RTW0 + 1);
    EXPECT_EQ(records(), (Lines{"xch/5(A, 0, _@RTARG3) 0x000002FF", "xch/0(A, X) 0x000002FF",
                                "xch/5(A, 0, _@RTARG2) 0x000002FF", "xch/0(A, X) 0x000002FF",
                                "push/1(AX) 0x000002FF", "xch/5(A, 0, _@RTARG3) 0x000002FF",
                                "xch/0(A, X) 0x000002FF", "xch/5(A, 0, _@RTARG2) 0x000002FF",
                                "xch/0(A, X) 0x000002FF", "movw/9(AX, 0, _@RTARGW2) 0x000002FF",
                                "pop/1(AX) 0x000002FF", "xch/5(A, 0, _@RTARG3) 0x000002FF",
                                "xch/0(A, X) 0x000002FF", "xch/5(A, 0, _@RTARG2) 0x000002FF",
                                "xch/0(A, X) 0x000002FF"}));
}

} // namespace
} // namespace q3v::cg

namespace q3v::cg {
namespace {

// use_pair by the occupancy of the two pairs it needs.
TEST_F(Tracker, PairClaimsByMask) {
    ENode b = reg_node(E), w = reg_node(BC), h = reg_node(HL), a = reg_node(AX);
    struct Case {
        const char* name;
        std::function<void()> setup;
        std::uint32_t want_b, want_w; // where the occupants end up
        std::uint32_t spilled;
        Lines moves;
    } cases[] = {
        // Mask 13: E busy, D free, BC whole: E goes to a free byte, BC's value to a free pair.
        {"mask 13",
         [&] {
             assreg(E, &b, kByte);
             assreg(BC, &w, kWord);
         },
         A,
         HL,
         0,
         {"mov/0(A, E) 0x0000003E", "push/1(BC) 0x000000DE", "pop/1(HL) 0x000000DE"}},
        // Mask 7: DE whole, C busy, B free: C goes first, then DE's value.
        {"mask 7",
         [&] {
             b.reg() = C;
             w.reg() = DE;
             assreg(C, &b, kByte);
             assreg(DE, &w, kWord);
         },
         A,
         HL,
         0,
         {"mov/0(A, C) 0x0000003E", "push/1(DE) 0x000000F6", "pop/1(HL) 0x000000F6"}},
        // No byte register is free and E's node is protected: another pair is emptied for it.
        {"no free byte",
         [&] {
             assreg(E, &b, kByte);
             assreg(D, &w, kByte);
             assreg(HL, &h, kWord);
             assreg(AX, &a, kWord);
             assreg(BC, &q, kWord);
             reg_mark(nullptr, &b, &w);
         },
         X,
         H,
         3,
         {"push/1(AX) 0x000000FF", "xch/0(A, E) 0x000000FD", "mov/18(X, A) 0x000000FD",
          "xch/0(A, E) 0x000000FD", "push/1(HL) 0x000000FD", "xch/0(A, D) 0x000000BD",
          "mov/18(H, A) 0x000000BD", "xch/0(A, D) 0x000000BD", "push/1(BC) 0x000000BD"}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        b = reg_node(E);
        w = reg_node(BC);
        c.setup();
        printed([&] { use_pair(BCDE, &n, kHalf); });
        EXPECT_EQ(b.reg(), c.want_b) << c.name;
        EXPECT_EQ(w.reg(), c.want_w) << c.name;
        EXPECT_EQ(rstop, c.spilled) << c.name;
        EXPECT_EQ(records(), c.moves) << c.name;
        EXPECT_EQ(regtbl[DE].lnode, &n) << c.name;
        EXPECT_EQ(regtbl[BC].ltype, kHalf) << c.name;
    }
}

} // namespace
} // namespace q3v::cg
