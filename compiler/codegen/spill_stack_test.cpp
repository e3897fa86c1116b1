#include "compiler/codegen/cg_test_env.h"
#include "compiler/codegen/operand.h"
#include "compiler/core/messages.h"

namespace q3v::cg {
namespace {

using Lines = std::vector<std::string>;

class Spill : public testing::CgTest {
  public:
    ENode m, n, k, q;
    // Afresh (HL reserved as at a function's start when asked): m spilled from r at a new
    // mark level, then k taking the pair `at`.
    void spilled_for(std::uint32_t r, std::uint32_t type, std::uint32_t at, bool reset = false) {
        TearDown();
        SetUp();
        if (reset) regreset();
        m = reg_node(r);
        k = reg_node(at);
        reg_mark(nullptr, nullptr, nullptr);
        assreg(r, &m, type);
        push_reg(r);
        freereg(r);
        assreg(at, &k, kWord);
    }
};

TEST_F(Spill, MarksStopAtTheirDepth) {
    for (int i = 0; i < 200; ++i)
        reg_mark(nullptr, nullptr, nullptr);
    EXPECT_EQ(marksp, 200u);
    std::uint32_t errors = core::current_block()->error_count;
    printed([] { reg_mark(nullptr, nullptr, nullptr); });
    EXPECT_EQ(marksp, 200u);
    printed([] { reg_mark_again(); });
    EXPECT_EQ(marksp, 200u);
    EXPECT_EQ(core::current_block()->error_count, errors + 2); // 502 twice
    reg_release();
    EXPECT_EQ(marksp, 199u);
    reg_mark_again();
    EXPECT_EQ(mark_entry(200).rsp, mark_entry(199).rsp);
}

TEST_F(Spill, SavesAroundCalls) {
    assreg(AX, &m, kWord);
    assreg(BC, &n, kWord);
    assreg(DE, &k, kWord);
    EXPECT_EQ(savereg(0), 6u);
    EXPECT_EQ(isreg(BC), kFree);
    EXPECT_EQ(isreg(AX), kBusy);
    restreg(6);
    EXPECT_EQ(regtbl[BC].lnode, &n);
    EXPECT_EQ(regtbl[DE].lnode, &k);
    EXPECT_EQ(rstop, 0u);
    EXPECT_EQ(records(), (Lines{"push/1(BC) 0x0000003F", "push/1(DE) 0x00000033",
                                "pop/1(DE) 0x00000003", "pop/1(BC) 0x00000033"}));

    TearDown();
    SetUp();
    assreg(RTW0, &m, kWord);
    assreg(RTW3, &n, kWord);
    EXPECT_EQ(rtargsave(RTL1), 1u);
    EXPECT_EQ(isreg(RTW0), kFree);
    EXPECT_EQ(rtargsave(0), 8u);
    restrtarg(8);
    restrtarg(1);
    EXPECT_EQ(regtbl[4].lnode, &m);
    EXPECT_EQ(regtbl[7].lnode, &n);
    EXPECT_EQ(rstop, 0u);
}

TEST_F(Spill, ArgumentWordsGoThroughAX) {
    // AX holds half of a 32-bit value: DE carries it while word 138 is pushed.
    assreg(AXBC, &m, kHalf);
    push_reg(RTW0);
    EXPECT_EQ(records(), (Lines{"movw/30(DE, AX) 0x0000000F", "movw/4(AX, 0, _@RTARGW0) 0x0000000F",
                                "push/1(AX) 0x0000000F", "movw/29(AX, DE) 0x0000000F"}));
    EXPECT_EQ(rstop, 1u);
    EXPECT_EQ(spill_entry(0).reg, RTW0);

    // AX holds a 16-bit value: it is moved away first.
    TearDown();
    SetUp();
    m = reg_node(AX);
    assreg(AX, &m, kWord);
    reg_push(RTW1);
    EXPECT_EQ(m.reg(), BC);
    EXPECT_EQ(records(), (Lines{"movw/30(BC, AX) 0x0000000F", "movw/4(AX, 0, _@RTARGW2) 0x0000000F",
                                "push/1(AX) 0x0000000F"}));
    EXPECT_EQ(isreg(AX), kFree);
    EXPECT_EQ(rstop, 0u);

    TearDown();
    SetUp();
    pop_reg(RTL1);
    EXPECT_EQ(records(), (Lines{"pop/1(AX) 0x00000003", "movw/9(AX, 0, _@RTARGW6) 0x00000003",
                                "pop/1(AX) 0x00000003", "movw/9(AX, 0, _@RTARGW4) 0x00000003"}));
}

// A claim holds the free byte beside one it moves out; a spill made on the way keeps the
// moved byte's value, not the hold, which would come back busy for no node.
TEST_F(Spill, HoldsAreNotSpilled) {
    reg_mark(nullptr, nullptr, nullptr);
    assreg(RTARG0 + 2, &m, kByte);
    regtbl[5].hstat = kBusy;
    push_reg(RTW1);
    freereg(RTW1);
    EXPECT_EQ(spill_entry(0).rec.lnode, &m);
    EXPECT_EQ(spill_entry(0).rec.hstat, kFree);
    reg_release();
    EXPECT_EQ(regtbl[5].lnode, &m);
    EXPECT_EQ(isreg(RTARG0 + 3), kFree);

    // A hold alone leaves nothing to bring back busy.
    TearDown();
    SetUp();
    assreg(RTARG0 + 4, &m, kByte);
    freereg(RTARG0 + 4);
    regtbl[6].pstat = kSplit;
    regtbl[6].lstat = kBusy;
    push_reg(RTW2);
    EXPECT_EQ(spill_entry(0).rec, RegRec{});
}

TEST_F(Spill, TheStackGrowsPastFortyEntries) {
    for (int i = 0; i < 45; ++i)
        push_reg(BC);
    EXPECT_EQ(rstop, 45u);
    EXPECT_EQ(spill_entry(44).reg, BC);
    regreset();
    EXPECT_EQ(rstop, 0u);
}

TEST_F(Spill, ReleaseBringsSpilledValuesBack) {
    // Only the depth falls when nothing was spilled at this level.
    reg_mark(nullptr, nullptr, nullptr);
    reg_release();
    EXPECT_EQ(marksp, 0u);
    EXPECT_TRUE(records().empty());

    // AX was spilled for k: k moves away and m comes back into AX.
    spilled_for(AX, kWord, AX);
    reg_release();
    EXPECT_EQ(k.reg(), BC);
    EXPECT_EQ(regtbl[AX].lnode, &m);
    EXPECT_EQ(rstop, 0u);
    EXPECT_EQ(records(), (Lines{"push/1(AX) 0x00000003", "movw/30(BC, AX) 0x0000000F",
                                "pop/1(AX) 0x0000000F"}));

    // No pair can be had while releasing: the entry stays for the next outer level.
    spilled_for(AX, kWord, AX, true);
    assreg(BC, &n, kWord);
    assreg(DE, &q, kWord);
    reg_release();
    EXPECT_EQ(rstop, 1u);
    EXPECT_EQ(marksp, 0u);
    EXPECT_EQ(releasing, 0u);
    EXPECT_EQ(k.reg(), AX);

    // A single pair saved with half of a 32-bit value comes back as that pair.
    TearDown();
    SetUp();
    reg_mark(nullptr, nullptr, nullptr);
    assreg(DE, &m, kHalf);
    push_reg(DE);
    freereg(DE);
    ::testing::internal::CaptureStdout();
    reg_release();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(regtbl[DE].lnode, &m);
    EXPECT_EQ(records().back(), "pop/1(DE) 0x00000030");

    // AX:BC holds a 32-bit value: a spilled AX comes back in DE and its node says so.
    TearDown();
    SetUp();
    m = reg_node(AX);
    reg_mark(nullptr, nullptr, nullptr);
    assreg(AX, &m, kWord);
    push_reg(AX);
    assreg(AXBC, &k, kHalf);
    reg_release();
    EXPECT_EQ(m.reg(), DE);
    EXPECT_EQ(regtbl[DE].lnode, &m);
    EXPECT_EQ(records().back(), "pop/1(DE) 0x0000000F");
}

// A release that cannot bring a value back spills nothing and leaves nothing claimed.
TEST_F(Spill, RefusedReleaseLeavesTheTableAsItWas) {
    // A spilled argument word while the other words are taken: each spill made on the way
    // back would be one more entry to bring back, without end.
    ENode w1, w2, w3;
    spilled_for(RTW0, kWord, RTW0);
    assreg(RTW1, &w1, kWord);
    assreg(RTW2, &w2, kWord);
    assreg(RTW3, &w3, kWord);
    reg_release();
    EXPECT_EQ(rstop, 1u);
    EXPECT_EQ(regtbl[4].lnode, &k);

    // A long m spilled from AX:BC; then k takes `at` and DE and HL are taken too.
    auto long_spilled_then = [this](std::uint32_t at) {
        spilled_for(AXBC, kHalf, at);
        assreg(DE, &q, kWord);
        assreg(HL, &q, kWord);
    };

    // AX taken and no pair free for its occupant, the areas taken as well: BC, held for the
    // long on the way, is free again.
    long_spilled_then(AX);
    for (std::uint32_t w = RTW0; w <= RTW3; ++w)
        assreg(w, &n, kWord);
    reg_release();
    EXPECT_EQ(rstop, 1u);
    EXPECT_EQ(isreg(BC), kFree);
    EXPECT_EQ(regtbl[AX].lnode, &k);

    // With the upper argument area free (and AX, through which its words are popped) the
    // long comes back there, and its node says so.
    long_spilled_then(BC);
    reg_release();
    EXPECT_EQ(rstop, 0u);
    EXPECT_EQ(m.w[0], 1013u); // in the argument area
    EXPECT_EQ(m.reg(), RTL1);
    EXPECT_EQ(regtbl[6].lnode, &m);
    EXPECT_EQ(regtbl[BC].lnode, &k);
    EXPECT_EQ(isreg(AX), kFree);

    // AX busy as well: BC keeps AX's value while the words are popped through AX.
    long_spilled_then(AX);
    reg_release();
    EXPECT_EQ(rstop, 0u);
    EXPECT_EQ(m.reg(), RTL1);
    EXPECT_EQ(regtbl[AX].lnode, &k);
    EXPECT_EQ(isreg(BC), kFree);
    const Lines got = records();
    EXPECT_EQ(Lines(got.end() - 6, got.end()),
              (Lines{"movw/30(BC, AX) 0x000000F3", "pop/1(AX) 0x000000F3",
                     "movw/9(AX, 0, _@RTARGW6) 0x000000F3", "pop/1(AX) 0x000000F3",
                     "movw/9(AX, 0, _@RTARGW4) 0x000000F3", "movw/29(AX, BC) 0x000000F3"}));
}

// What lies above a save on the stack comes back before the save is popped; a long operand
// whose own place is taken comes back into another free long place, its node updated.
TEST_F(Spill, ReclaimsWhatLiesAboveASave) {
    reg_mark(nullptr, nullptr, nullptr);
    assreg(RTW2, &n, kWord);
    const std::uint32_t saved = rtargsave(RTL0);
    const std::uint32_t depth = rstop;
    m = reg_node(AXBC);
    assreg(AXBC, &m, kHalf);
    push_reg(AXBC);
    freereg(AXBC);
    reclaim_above(depth);
    EXPECT_EQ(rstop, depth);
    EXPECT_EQ(regtbl[AX].lnode, &m);
    EXPECT_EQ(regtbl[BC].lnode, &m);
    restrtarg(saved);
    EXPECT_EQ(rstop, 0u);
    EXPECT_EQ(regtbl[6].lnode, &n);

    spilled_for(BCDE, kHalf, DE);
    reclaim_operands(&m, nullptr);
    EXPECT_EQ(rstop, 0u);
    EXPECT_EQ(m.reg(), AXBC);
    EXPECT_EQ(regtbl[AX].lnode, &m);
    EXPECT_EQ(regtbl[DE].lnode, &k);
}

// A char in A pushed with AX (X free) is named by the high byte of the entry: it comes back
// for its operator as a value named by the low byte does.
TEST_F(Spill, ReclaimsABytePushedAsAHighByte) {
    reg_mark(nullptr, nullptr, nullptr);
    m = reg_node(A, 1000);
    assreg(A, &m, kByte);
    push_reg(AX);
    freereg(AX);
    EXPECT_EQ(spill_entry(0).rec.lnode, nullptr);
    reclaim_operands(&n, &m);
    EXPECT_EQ(rstop, 0u);
    EXPECT_EQ(isreg(A), kBusy);
    EXPECT_EQ(isreg(X), kFree);
    EXPECT_EQ(regtbl[AX].hnode, &m);
    EXPECT_EQ(records(), (Lines{"push/1(AX) 0x00000002", "pop/1(AX)"}));
}

// A long operand whose registers another value took while it was spilled, with no other
// long place free, comes back once that value has moved to a free pair (no spill); with no
// pair free nothing moves and the entry stays.
TEST_F(Spill, ReclaimMakesRoomInItsOwnRegisters) {
    for (bool de_free : {true, false}) {
        spilled_for(AXBC, kHalf, BC, true);
        assreg(RTL0, &q, kHalf);
        assreg(RTL1, &q, kHalf);
        if (!de_free) assreg(DE, &n, kWord);
        const std::size_t before = records().size();
        reclaim_operands(&m, nullptr);
        const Lines all = records(), added(all.begin() + before, all.end());
        if (de_free) {
            EXPECT_EQ(rstop, 0u);
            EXPECT_EQ(k.reg(), DE);
            EXPECT_EQ(regtbl[DE].lnode, &k);
            EXPECT_EQ(regtbl[AX].lnode, &m);
            EXPECT_EQ(regtbl[BC].lnode, &m);
            EXPECT_EQ(added, (Lines{"push/1(BC) 0x000002FF", "pop/1(DE) 0x000002FF",
                                    "pop/1(BC) 0x000002F0", "pop/1(AX) 0x000002F0"}));
        } else {
            EXPECT_EQ(rstop, 1u);
            EXPECT_EQ(k.reg(), BC);
            EXPECT_TRUE(added.empty());
        }
    }
}

// A word spilled from its pair comes back into it when it is free; asked to, into another
// free pair (DE first, a pointer's pair), DE then standing on the pointer's first byte.
TEST_F(Spill, ReclaimTopElsewhere) {
    spilled_for(AX, kWord, AX);
    t_flag = 1;
    EXPECT_FALSE(reclaim_top(&m));
    EXPECT_EQ(rstop, 1u);
    EXPECT_TRUE(reclaim_top(&m, true));
    EXPECT_EQ(rstop, 0u);
    EXPECT_EQ(m.reg(), DE);
    EXPECT_EQ(regtbl[DE].lnode, &m);
    EXPECT_EQ(regtbl[AX].lnode, &k);
    EXPECT_EQ(t_flag, 0u);
}

TEST_F(Spill, NodeRegisterAroundAnArgumentPush) {
    n = reg_node(BC);
    assreg(BC, &n, kWord);
    reg_mark(nullptr, &n, nullptr);
    nodereg_push();
    EXPECT_EQ(noderegsave, 1);
    EXPECT_EQ(isreg(BC), kFree);
    assreg(BC, &k, kWord);
    nodereg_pop();
    EXPECT_EQ(n.reg(), AX);
    EXPECT_EQ(regtbl[AX].lnode, &n);
    EXPECT_EQ(rstop, 0u);
    EXPECT_EQ(records(), (Lines{"push/1(BC) 0x0000000C", "pop/1(AX) 0x0000000C"}));
    nodereg_pop(); // nothing saved any more
    EXPECT_EQ(records().size(), 2u);
}

TEST_F(Spill, ConditionalArmsMeetInOneRegister) {
    // The sibling of a one-operand parent is taken from the level above it.
    ENode top, neg, leaf, sib = reg_node(DE);
    neg.w[0] = 402;
    reg_mark(&top, &neg, &sib);        // level 1: top = neg op sib
    reg_mark(&neg, &leaf, nullptr);    // level 2: neg of leaf
    reg_mark(&leaf, nullptr, nullptr); // level 3
    reg_mark_check(1);
    EXPECT_EQ(mark_entry(2).savnode, &sib);
    EXPECT_EQ(mark_entry(2).savcopy.w[8], DE);

    // The arm left the sibling in BC: it goes back to DE.
    assreg(BC, &sib, kWord);
    sib.reg() = BC;
    reg_mark_check(0);
    EXPECT_EQ(sib.reg(), DE);
    EXPECT_EQ(regtbl[DE].lnode, &sib);
    EXPECT_EQ(isreg(BC), kFree);
    EXPECT_EQ(records(), (Lines{"push/1(BC) 0x0000003C", "pop/1(DE) 0x0000003C"}));
}

} // namespace
} // namespace q3v::cg
