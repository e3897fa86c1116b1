#include "compiler/codegen/record/optable.h"
#include "compiler/optimize/jump/jo_test_env.h"
#include "compiler/optimize/jump/jomain.h"
#include "compiler/optimize/jump/records.h"
#include "compiler/optimize/jump/rules.h"
#include "compiler/optimize/jump/sizes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace q3v::jo {
namespace {

using test::JoTest;

std::vector<Pos> branch_positions() {
    std::vector<Pos> out;
    for (int b = js.br_head; b >= 0; b = js.br[b].next)
        out.push_back(js.br[b].pos);
    return out;
}

std::vector<std::uint32_t> label_order() {
    std::vector<std::uint32_t> out;
    for (int l = js.lb_head; l >= 0; l = js.lb[l].next)
        out.push_back(js.lb[l].no);
    return out;
}

// Positions: func 1, entry 6, then 11, 16, ...
TEST_F(JoTest, ListsByRecordWithAddressesAndTheSortedLabels) {
    lists_of(function("bz/5(L0091)\n"          // 11, 5 bytes
                      "bnz/5(L0099)\n"         // 16, 5 bytes: never defined
                      "dbnz/4(C, 1, -2)\n"     // 21, 6 bytes: a displacement, no branch
                      "dbnz/4(C, 0, L0005!)\n" // 26: bit 15 set, no branch
                      "data/0(200)\n"          // 31, 200 bytes
                      "label/5(L0090, 0, 0)\n" // 36
                      "line/0(0, 7)\n"
                      "label/5(L0091, 0, 0)\n" // 46
                      "dbnz/4(C, 0, L0090)\n"  // 51, 6 bytes
                      "bt/2(0, 3, L0091)\n"    // 56, 6 bytes
                      "ret/0()\n"));
    EXPECT_EQ(branch_positions(), (std::vector<Pos>{11, 16, 51, 56}));
    // Created in the order 91, 99, 90; sorted by position with the never-placed one last.
    EXPECT_EQ(label_order(), (std::vector<std::uint32_t>{90, 91, 99}));
    const LbEnt& l91 = js.lb[srchlbno(91)];
    EXPECT_EQ(l91.pos, 46u);
    EXPECT_EQ(l91.addr, 5 + 5 + 6 + 6 + 200);
    EXPECT_EQ(l91.refs(), 2u);
    EXPECT_EQ(js.br[srchbr(11)].tgtpos, 46u);
    EXPECT_EQ(js.br[srchbr(56)].tgtpos, 46u);
    EXPECT_EQ(js.br[srchbr(56)].kind, kKindOp3);
    EXPECT_EQ(js.br[srchbr(11)].addr, 5);
    EXPECT_EQ(js.br[srchbr(16)].tgtpos, kPosUnknown);
    EXPECT_EQ(js.lb[srchlbno(99)].addr, kAddrUnknown);
    // The line record between the labels is not significant.
    EXPECT_EQ(nextpos(36), 46u);
    EXPECT_EQ(nlbpos(js.br[srchbr(16)]), 36u);
    EXPECT_EQ(nlbpos(js.br[srchbr(56)]), kPosNone);
    EXPECT_EQ(nextpos(56), 61u);
    EXPECT_EQ(nextpos(61), kPosEnd);
    // 200 bytes of data lie between the first branch and the labels.
    EXPECT_FALSE(bytechk(js.br[srchbr(11)], js.lb[srchlbno(90)]));
    EXPECT_TRUE(bytechk(js.br[srchbr(51)], js.lb[srchlbno(90)]));
}

// The labels whose nearest branch before them goes take the branch before that one.
TEST_F(JoTest, NearestBranchBeforeALabelFollowsDeletions) {
    lists_of(function("bz/5(L0010)\nlabel/5(L0009, 0, 0)\nbr/5(L0010)\nlabel/5(L0010, 0, 0)\n"
                      "ret/0()\n"));
    EXPECT_EQ(js.lb[srchlbno(9)].prevbr, 11u);
    EXPECT_EQ(js.lb[srchlbno(10)].prevbr, 21u);
    const int b = srchbr(21);
    rmlblst(b);
    rmbrlst(b);
    EXPECT_EQ(js.lb[srchlbno(10)].prevbr, 11u);
    const int a = srchbr(11);
    rmlblst(a);
    rmbrlst(a);
    EXPECT_EQ(js.lb[srchlbno(9)].prevbr, kPosNoBranch);
    EXPECT_EQ(js.lb[srchlbno(10)].prevbr, kPosNoBranch);
    EXPECT_EQ(js.br_head, -1);
}

// Unknown opcodes and modes: the internal-error line and message 101, no bytes, the record
// as it was.
TEST_F(JoTest, BadRecordsRaiseTheInternalErrorAndCountNothing) {
    lists_of(function("inc/4(A)\nret/0()\n"));
    const struct {
        cg::OpRec rec;
        const char* line;
    } rows[] = {
        {{1, 255}, "opc = 1 opt = 255] "},
        {{218, 0}, "opc = 218 opt = 0] "},
        {{20, 9}, "opc = 20 opt = 9] "},
    };
    for (const auto& row : rows) {
        const std::uint32_t before = block_.error_count;
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(byte_tbl(row.rec), 0u);
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(row.line), std::string::npos) << out;
        EXPECT_NE(out.find("C0101"), std::string::npos) << out;
        EXPECT_EQ(block_.error_count, before + 1);
    }
    // A rewriter given a record that is no branch: the inc at 11 stays.
    BrEnt fake;
    fake.pos = 11;
    ::testing::internal::CaptureStdout();
    chcgjplab(fake, 7);
    cndcgfile(fake, 7);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("opc = 20 opt = 4] "), std::string::npos) << out;
    EXPECT_NE(out.find("opc = 20] "), std::string::npos) << out;
    cg::OpRec r;
    ASSERT_TRUE(record_at(11, r));
    EXPECT_EQ(r, (cg::OpRec{20, 4, 17, 0, 0, 0}));
}

// A branch to a br whose target label has no entry: message 101, and the pass leaves
// through its abort (the driver's exit code 2), not through the end of the process.
TEST_F(JoTest, RetargetWithoutTheFinalLabelAbortsThePass) {
    lists_of(function("bz/5(L0010)\ninc/4(A)\nlabel/5(L0010, 0, 0)\nbr/5(L0011)\n"
                      "label/5(L0011, 0, 0)\nret/0()\n"));
    js.lb_no.erase(11);
    ::testing::internal::CaptureStdout();
    EXPECT_THROW(br2br(), core::PassAbort);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("unitbr: no target label] "), std::string::npos) << out;
}

// Conditional branches invert in pairs; dbnz, bt and bf are written back unchanged.
TEST_F(JoTest, ConditionInversion) {
    const struct {
        std::uint8_t op, inverse;
    } rows[] = {{71, 72}, {72, 71}, {73, 74}, {74, 73}, {83, 84}, {84, 83}};
    std::string body;
    for (const auto& row : rows)
        body += std::string(cg::op_info(row.op)->mnemonic) + "/5(L0010)\n";
    lists_of(function(body + "bt/2(0, 3, L0010)\nlabel/5(L0010, 0, 0)\nret/0()\n"));
    Pos p = 11;
    for (const auto& row : rows) {
        cndcgfile(js.br[srchbr(p)], 12);
        cg::OpRec r;
        record_at(p, r);
        EXPECT_EQ(r.op, row.inverse);
        EXPECT_EQ(r.op1, 12u);
        p += cg::kRecWords;
    }
    cndcgfile(js.br[srchbr(p)], 12);
    cg::OpRec r;
    record_at(p, r);
    EXPECT_EQ(r, (cg::OpRec{107, 2, 0, 3, 10, 0}));
}

} // namespace
} // namespace q3v::jo
