// The lists carried from one iteration to the next give the records a new build at every
// iteration gives: generated functions of both kinds (random code and branches to a dozen
// labels; chains of statements as the code generator writes them for if, if-else and
// loops, where each iteration retargets branches a short range further), run both ways.
#include "compiler/optimize/jump/jo_test_env.h"
#include "compiler/optimize/jump/jomain.h"
#include "compiler/optimize/jump/tracking.h"
#include "compiler/optimize/opcodes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace q3v::jo {
namespace {

std::string label(int n) {
    char t[16];
    std::snprintf(t, sizeof t, "L%04d", n);
    return t;
}

// n records of code, branches of every kind and labels; a label may be placed twice in
// name only (never), once, and be referenced or not.
std::string scattered(std::mt19937& rng, int n, int labels) {
    auto pick = [&](int k) { return int(rng() % unsigned(k)); };
    auto any = [&] { return label(10 + pick(labels + 2)); };
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i) {
        switch (pick(11)) {
        case 0:
        case 1:
            lines.push_back("br/5(" + any() + ")");
            break;
        case 2:
            lines.push_back("bz/5(" + any() + ")");
            break;
        case 3:
            lines.push_back("bnc/5(" + any() + ")");
            break;
        case 4:
            lines.push_back("dbnz/4(C, 0, " + any() + ")");
            break;
        case 5:
            lines.push_back("bt/2(0, 3, " + any() + ")");
            break;
        case 6:
            lines.push_back("line/0(0, " + std::to_string(i) + ")");
            break;
        case 7:
            lines.push_back("data/0(" + std::to_string(pick(4) * 40) + ")");
            break;
        default:
            lines.push_back("inc/4(A)");
            break;
        }
    }
    for (int l = 10; l < 10 + labels; ++l)
        lines.insert(lines.begin() + pick(int(lines.size()) + 1), "label/5(" + label(l) + ", 0, 0)");
    std::string s;
    for (const std::string& line : lines)
        s += line + "\n";
    return s + "ret/0()\n";
}

// Statements in a row: if (0) x; (a br over the code to two labels), if (c) x; (a
// conditional branch over the code), if-else (a br over the else part), a loop (a branch
// back), some with code of several sizes between.
std::string chained(std::mt19937& rng, int statements) {
    auto pick = [&](int k) { return int(rng() % unsigned(k)); };
    std::string s;
    int next = 10;
    for (int i = 0; i < statements; ++i) {
        const int a = next, b = next + 1;
        next += 2;
        const std::string code = pick(4) == 0 ? "data/0(" + std::to_string(20 * pick(6)) + ")\n"
                                              : "inc/4(A)\n";
        s += "line/0(0, " + std::to_string(i) + ")\n";
        switch (pick(4)) {
        case 0:
            s += "br/5(" + label(a) + ")\n" + code + "br/5(" + label(b) + ")\nlabel/5(" +
                 label(a) + ", 0, 0)\nlabel/5(" + label(b) + ", 0, 0)\n";
            break;
        case 1:
            s += "bz/5(" + label(a) + ")\n" + code + "br/5(" + label(b) + ")\nlabel/5(" +
                 label(a) + ", 0, 0)\nlabel/5(" + label(b) + ", 0, 0)\n";
            break;
        case 2:
            s += "bnz/5(" + label(a) + ")\n" + code + "br/5(" + label(b) + ")\nlabel/5(" +
                 label(a) + ", 0, 0)\n" + code + "label/5(" + label(b) + ", 0, 0)\n";
            break;
        default:
            s += "label/5(" + label(a) + ", 0, 0)\n" + code + "bc/5(" + label(b) + ")\nbr/5(" +
                 label(a) + ")\nlabel/5(" + label(b) + ", 0, 0)\n";
            break;
        }
    }
    return s + "ret/0()\n";
}

class JoCarried : public test::JoTest {
  protected:
    void TearDown() override {
        g_carry_lists = true;
        JoTest::TearDown();
    }
    // The records after the pass and its error count, the lists carried or built anew.
    std::pair<std::vector<cg::OpRec>, std::uint32_t> optimised(const std::string& body, bool carry) {
        TearDown();
        SetUp();
        g_carry_lists = carry;
        open(function(body));
        // A dec of the body becomes a record the size table does not know.
        const std::vector<cg::OpRec> recs = records();
        for (std::size_t i = 0; i < recs.size(); ++i)
            if (recs[i].op == 21) {
                cg::OpRec r = recs[i];
                r.mode = 9;
                cg::put_op(po::vmasm, std::uint32_t(1 + i * cg::kRecWords), r);
            }
        core::vclose(po::vmasm, 1);
        core::vclose(po::vmsym, 1);
        block_.code_bits = kCodeJumpOpt;
        jomain(block_);
        po::vmasm = core::vopen("$30");
        return {records(), block_.error_count};
    }
    void agree(const std::string& body) {
        const auto rebuilt = optimised(body, false);
        const auto carried = optimised(body, true);
        ASSERT_EQ(carried.first.size(), rebuilt.first.size()) << body;
        for (std::size_t i = 0; i < rebuilt.first.size(); ++i) {
            const cg::OpRec &a = rebuilt.first[i], &b = carried.first[i];
            ASSERT_TRUE(a.op == b.op && a.mode == b.mode && a.op1 == b.op1 && a.op2 == b.op2 &&
                        a.op3 == b.op3 && a.flags == b.flags)
                << "record " << i << " differs\n"
                << body;
        }
        EXPECT_EQ(carried.second, rebuilt.second) << body;
    }
};

TEST_F(JoCarried, ScatteredBranchesEndAsWhenTheListsAreBuiltEachTime) {
    std::mt19937 rng(7);
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(round);
        agree(scattered(rng, 8 + round % 120, 4 + round % 14));
    }
}

TEST_F(JoCarried, StatementChainsEndAsWhenTheListsAreBuiltEachTime) {
    std::mt19937 rng(11);
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        agree(chained(rng, 2 + round * 6));
    }
}

// Records the size table does not know raise their message at every iteration's build.
TEST_F(JoCarried, UnknownRecordsRaiseTheirMessageAsOften) {
    agree("br/5(L0010)\ninc/4(A)\nlabel/5(L0010, 0, 0)\ndec/4(A)\nbr/5(L0011)\n"
          "inc/4(A)\nlabel/5(L0011, 0, 0)\nbz/5(L0012)\nbr/5(L0013)\nlabel/5(L0012, 0, 0)\n"
          "label/5(L0013, 0, 0)\n");
}

} // namespace
} // namespace q3v::jo
