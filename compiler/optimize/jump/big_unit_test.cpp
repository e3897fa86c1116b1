// A unit whose instruction records pass 65,530 words: the function behind the long one is
// optimised as it is when it comes first.
#include "compiler/optimize/jump/jo_test_env.h"
#include "compiler/optimize/jump/jomain.h"
#include "compiler/optimize/opcodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace q3v::jo {
namespace {

// Branches over branches, dead code, labels merged and deleted, and a short retarget.
const char* kTail = "sym t class=67 storage=0x0 type=int size=2\n"
                    "func/0(t, 0, 0)\nentry/0(L0100, 0, 0)\n"
                    "label/5(L0101, 0, 0)\n"
                    "bz/5(L0102)\n"
                    "br/5(L0103)\n"
                    "label/5(L0102, 0, 0)\n"
                    "inc/4(A)\n"
                    "bnz/5(L0104)\n"
                    "br/5(L0101)\n"
                    "dec/4(A)\n"
                    "label/5(L0104, 0, 0)\n"
                    "line/0(0, 12)\n"
                    "label/5(L0105, 0, 0)\n"
                    "bc/5(L0106)\n"
                    "label/5(L0103, 0, 0)\n"
                    "br/5(L0101)\n"
                    "label/5(L0106, 0, 0)\n"
                    "ret/0()\n"
                    "funcend/0(L0100, 0, 0)\n";

std::string long_function(int records) {
    std::string s = "sym big class=67 storage=0x0 type=int size=2\n"
                    "func/0(big, 0, 0)\nentry/0(L0001, 0, 0)\nlabel/5(L0002, 0, 0)\n";
    for (int i = 0; i < records; ++i)
        s += i % 500 == 499 ? "bnz/5(L0002)\n" : "inc/4(A)\n";
    return s + "funcend/0(L0001, 0, 0)\n";
}

class JoBigUnit : public test::JoTest {
  protected:
    // The records of function t after the pass, from its begin record to its end record.
    std::vector<cg::OpRec> optimised_tail(const std::string& text) {
        open(text);
        core::vclose(po::vmasm, 1);
        core::vclose(po::vmsym, 1);
        block_.code_bits = kCodeJumpOpt;
        jomain(block_);
        po::vmasm = core::vopen("$30");
        std::vector<cg::OpRec> all = records(), out;
        bool in = false;
        for (const cg::OpRec& r : all) {
            if (r.op == po::kOpEntry) in = r.op1 == 100;
            if (in) out.push_back(r);
            if (r.op == po::kOpFuncEnd) in = false;
        }
        tail_start_ = first_tail_position(all);
        return out;
    }
    static std::uint32_t first_tail_position(const std::vector<cg::OpRec>& all) {
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].op == po::kOpEntry && all[i].op1 == 100) return std::uint32_t(1 + 5 * i);
        return 0;
    }
    std::uint32_t tail_start_ = 0;
};

TEST_F(JoBigUnit, TheFunctionBehindFourteenThousandRecordsIsOptimisedAsWhenFirst) {
    const std::vector<cg::OpRec> first = optimised_tail(std::string(kTail) + long_function(100));
    ASSERT_EQ(tail_start_, 6u);
    TearDown();
    SetUp();
    const std::vector<cg::OpRec> behind = optimised_tail(long_function(14000) + kTail);
    ASSERT_GT(tail_start_, 0x10000u);
    EXPECT_EQ(behind, first);
    // What the pass made of it: each conditional branch over a br inverted (bz L0102 to
    // bnz L0103, which a br to L0101 follows: bnz L0101; bnz L0104 to bz L0101; bc L0106 to
    // bnc L0101), the dead dec, the br behind L0103 and the labels left without branches gone.
    std::string text;
    for (const cg::OpRec& r : first)
        text += std::to_string(r.op) + "/" + std::to_string(r.mode) + "(" + std::to_string(r.op1) +
                ") ";
    EXPECT_EQ(text, "211/0(100) 207/5(101) 74/5(101) 0/0(0) 0/0(0) 20/4(17) 73/5(101) 0/0(0) "
                    "0/0(0) 0/0(0) 208/0(0) 0/0(0) 72/5(101) 0/0(0) 0/0(0) 0/0(0) 140/0(0) "
                    "203/0(100) ");
}

} // namespace
} // namespace q3v::jo
