/*
 * Runs single branch records through the encoder and checks the length, the bytes, the label
 * operand written back and the relocations requested. Labels and walk state are set on the bench
 * first; go() then sizes with emit 0 or emits by default. The fake environment records rewrites
 * and relocations for the checks that follow.
 */
#include "compiler/output/encoder.h"
#include "compiler/output/lo_test_env.h"

#include <gtest/gtest.h>

namespace q3v::lo::test {
namespace {

// The encoder is built from env and walk, so they are declared ahead of it.
struct Bench {
    FakeEnv env;
    WalkState walk;
    Encoder enc{env, walk};
    std::string go(const cg::OpRec& r, int emit = 1) {
        enc.gen_op(r, emit);
        return hex(enc.bytes());
    }
};

TEST(Branches, UnplacedLabelsGetTheLongestLength) {
    struct Case {
        const char* name;
        cg::OpRec rec;
        int len;
    } cases[] = {
        {"bh", {83, 0, 1}, 7},
        {"bnh", {84, 0, 1}, 7},
        {"br", {70, 2, 1}, 3},
        {"bc", {71, 0, 1}, 5},
        {"bt saddr", {107, 0, 0, 3, 1}, 7},
        {"bf saddr", {108, 0, 0, 3, 1}, 7},
        {"bt sfr", {107, 1, 0, 3, 1}, 7},
        {"bt A", {107, 2, 17, 3, 1}, 6},
        {"dbnz B", {90, 4, 19, 0, 1}, 7},
        {"dbnz saddr", {90, 5, 0, 0, 1}, 8},
    };
    for (const Case& c : cases) {
        Bench r;
        r.go(c.rec, 0);
        EXPECT_EQ(r.enc.oplen(), c.len) << c.name;
        // No form is chosen while the label has no place, so bit 15 must not be touched.
        EXPECT_TRUE(r.env.rewrites.empty()) << c.name;
    }
}

TEST(Branches, FormChoiceIsWrittenBackAsBit15) {
    Bench r;
    r.env.labels[5] = {300, 0, 0};
    // From address 0 the distance is 300 - 2 = 298, beyond 127.
    r.go({73, 0, 5}, 0);
    ASSERT_EQ(r.env.rewrites.size(), 1u);
    EXPECT_EQ(r.env.rewrites[0].op1, 0x8005u);
    // Already long: nothing to rewrite; the label is found with bit 15 ignored.
    r.env.clear();
    r.go({73, 0, 0x8005}, 0);
    EXPECT_TRUE(r.env.rewrites.empty());
    EXPECT_EQ(r.enc.oplen(), 5);
    // The label came close: back to the short form, bit 15 cleared.
    r.env.labels[5] = {40, 0, 0};
    r.go({73, 0, 0x8005}, 0);
    ASSERT_EQ(r.env.rewrites.size(), 1u);
    EXPECT_EQ(r.env.rewrites[0].op1, 5u);
    // 40 - 2 = 38, which is 26H.
    EXPECT_EQ(hex(r.enc.bytes()), "AD 26");
    // Bit branches carry the label in op3.
    r.env.clear();
    r.env.labels[5] = {300, 0, 0};
    r.go({107, 2, 17, 1, 5}, 0);
    ASSERT_EQ(r.env.rewrites.size(), 1u);
    EXPECT_EQ(r.env.rewrites[0].op3, 0x8005u);
    // The whole record is written back, so the bit operand must survive the change to op3.
    EXPECT_EQ(r.env.rewrites[0].op2, 1u);
}

TEST(Branches, BranchToTheNextInstructionIsDeleted) {
    Bench r;
    r.walk.ladrs = 20;
    r.env.labels[2] = {22, 0, 0};
    // The 2-byte br at 20 ends at 22, exactly where the label stands.
    EXPECT_EQ(r.go({70, 2, 2, 0, 0, 0x40}), "");
    ASSERT_EQ(r.env.rewrites.size(), 1u);
    EXPECT_EQ(r.env.rewrites[0].op, 0);
    EXPECT_EQ(r.env.rewrites[0].flags, 0x40u); // the other fields stay
    // A bit branch to the next instruction stays, with displacement 0.
    r.env.clear();
    r.env.labels[2] = {23, 0, 0};
    // bt A takes 3 bytes, so 23 is the next instruction. Bit 1 appears as the 1 in 1EH.
    EXPECT_EQ(r.go({107, 2, 17, 1, 2}), "31 1E 00");
    EXPECT_TRUE(r.env.rewrites.empty());
}

TEST(Branches, BackwardSpans) {
    struct Case {
        std::uint16_t target;
        const char* bytes;
    } cases[] = {{200 - 125, "AD 81"}, {200 - 126, "BD 03 9B 00 00"}};
    // From 200 the short form ends at 202: target 75 is -127, or 81H, while 74 is -128 and needs
    // the opposite branch over a br.
    for (const Case& c : cases) {
        Bench r;
        r.walk.ladrs = 200;
        r.env.labels[1] = {c.target, 0, 0};
        EXPECT_EQ(r.go({73, 0, 1}), c.bytes) << c.target;
    }
}

TEST(Branches, LongTargetsNameTheCurrentCodeSection) {
    struct Case {
        bool calf, bank;
        // The section symbol is sx_code plus 0, 1 or 2; with both flags set the bank section is
        // named.
        std::uint32_t sym;
    } cases[] = {{false, false, 7}, {true, false, 8}, {false, true, 9}, {true, true, 9}};
    for (const Case& c : cases) {
        Bench r;
        r.walk.sx_code = 7;
        r.walk.calfseg = c.calf;
        r.walk.bankseg = c.bank;
        r.walk.ftopadrs = 0x100;
        r.env.labels[1] = {300, 0, 0};
        r.go({70, 2, 1});
        ASSERT_EQ(r.env.relocs.size(), 1u);
        // The br opcode is one byte, so the address word is at position 1.
        EXPECT_EQ(r.env.relocs[0], (Req{2, 1, c.sym, 300 + 0x100, 0x12}));
    }
}

// A branch may flip between its forms while the labels around it move; from the fifth
// sizing round a branch in its long form keeps it, so lengths only grow and the loop ends.
TEST(Branches, LongFormsStayLongFromTheFifthRound) {
    struct Case {
        int round;
        cg::OpRec rec;
        int len;
    } cases[] = {
        {3, {73, 0, 0x8001}, 2},
        {4, {73, 0, 0x8001}, 5},
        {4, {73, 0, 1}, 2},
        {9, {84, 0, 0x8001}, 7},
        {3, {107, 2, 17, 1, 0x8001}, 3},
        {4, {107, 2, 17, 1, 0x8001}, 6},
        {5, {90, 4, 19, 0, 0x8001}, 7},
        {2, {90, 4, 19, 0, 0x8001}, 2},
    };
    for (const Case& c : cases) {
        Bench r;
        r.walk.round = c.round;
        // A label at 20 is within reach in every row, so a long length can come only from the
        // round together with bit 15. Round 4 with bit 15 clear still gives 2.
        r.env.labels[1] = {20, 0, 0};
        r.go(c.rec, 0);
        EXPECT_EQ(r.enc.oplen(), c.len) << c.round << " " << int(c.rec.op);
    }
}

TEST(Branches, LongDbnzOnAShortDirectByte) {
    Bench r;
    r.env.syms[3] = {0x01, 0, 5, "_n"};
    r.env.labels[1] = {400, 0, 0};
    EXPECT_EQ(r.go({90, 5, 3, 0x0100, 1}), "04 00 02 FA 03 9B 00 00");
    ASSERT_EQ(r.env.relocs.size(), 2u);
    // The byte offset 1 comes from the upper part of op2, 0100H.
    EXPECT_EQ(r.env.relocs[0], (Req{0, 1, 3, 1, 0xB1}));
    // The absolute address follows 04 00 02 FA 03 9B, at byte 6.
    EXPECT_EQ(r.env.relocs[1], (Req{2, 6, 0, 400, 0x42}));
}

} // namespace
} // namespace q3v::lo::test
