// Generated functions of labels, branches of every kind and code between them: the pass
// ends, every branch it leaves targets a label record that is still there, and the
// function does what it did (run on a small model of the machine: the same increments of A
// in the same order, ending the same way).
#include "compiler/optimize/jump/jo_test_env.h"
#include "compiler/optimize/jump/jomain.h"
#include "compiler/optimize/opcodes.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace q3v::jo {
namespace {

// n records of code and branches to twelve labels, each label placed once at a random point.
std::string random_function(std::mt19937& rng, int n) {
    auto pick = [&](int k) { return int(rng() % unsigned(k)); };
    auto label = [&] { return "L00" + std::to_string(10 + pick(12)); };
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i) {
        switch (pick(9)) {
        case 0:
            lines.push_back("br/5(" + label() + ")");
            break;
        case 1:
            lines.push_back("bz/5(" + label() + ")");
            break;
        case 2:
            lines.push_back("bnc/5(" + label() + ")");
            break;
        case 3:
            lines.push_back("dbnz/4(C, 0, " + label() + ")");
            break;
        case 4:
            lines.push_back("bt/2(0, 3, " + label() + ")");
            break;
        case 5:
            lines.push_back("line/0(0, " + std::to_string(i) + ")");
            break;
        case 6:
            lines.push_back("data/0(" + std::to_string(pick(3) * 60) + ")");
            break;
        default:
            lines.push_back("inc/4(A)");
            break;
        }
    }
    for (int l = 10; l < 22; ++l)
        lines.insert(lines.begin() + pick(int(lines.size()) + 1),
                     "label/5(L00" + std::to_string(l) + ", 0, 0)");
    std::string s;
    for (const std::string& line : lines)
        s += line + "\n";
    return s + "ret/0()\n";
}

// What a function does on the model: A and C at every increment of A (at most 300), then
// how it ended: "ret", or "runs on" when a million instructions ran first (then only the first 20
// increments count: the optimised function, running fewer branches, gets further).
std::string run_model(const std::vector<cg::OpRec>& recs) {
    std::map<std::uint32_t, std::size_t> at;
    for (std::size_t i = 0; i < recs.size(); ++i)
        if (recs[i].op == po::kOpLabel) at[recs[i].op1] = i;
    std::uint8_t a = 0, c = 3;
    std::string trace;
    int incs = 0;
    for (std::size_t i = 0, steps = 0; i < recs.size() && steps < 1000000;) {
        const cg::OpRec& r = recs[i++];
        // Deleted and pseudo records take no time.
        if (r.op != 0 && r.op < 200) ++steps;
        const bool z = a % 3 == 0, cy = a % 5 < 2, bit3 = (a & 8) != 0;
        bool taken = false;
        std::uint32_t to = r.op1;
        switch (r.op) {
        case 20:
            ++a;
            trace += std::to_string(a) + "/" + std::to_string(c) + " ";
            if (++incs == 300) return trace + "...";
            break;
        case 70:
            taken = true;
            break;
        case 71:
            taken = cy;
            break;
        case 72:
            taken = !cy;
            break;
        case 73:
            taken = z;
            break;
        case 74:
            taken = !z;
            break;
        case 90:
            taken = --c != 0;
            to = r.op3;
            break;
        case 107:
            taken = bit3;
            to = r.op3;
            break;
        case 108:
            taken = !bit3;
            to = r.op3;
            break;
        case 140:
            return trace + "ret";
        default:
            break;
        }
        if (taken) {
            auto it = at.find(to);
            if (it == at.end()) return trace + "lost L" + std::to_string(to);
            i = it->second;
        }
    }
    std::size_t cut = 0;
    for (int n = 0; n < 20 && cut != std::string::npos; ++n)
        cut = trace.find(' ', cut + (n != 0));
    return (cut == std::string::npos ? std::string() : trace.substr(0, cut + 1)) + "runs on";
}

class JoRandom : public test::JoTest {};

TEST_F(JoRandom, BranchesKeepTheirLabelsAndTheFunctionItsBehaviour) {
    std::mt19937 rng(12345);
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(round);
        TearDown();
        SetUp();
        const std::string body = random_function(rng, 10 + round % 160);
        open(function(body));
        const std::string before = run_model(records());
        core::vclose(po::vmasm, 1);
        core::vclose(po::vmsym, 1);
        block_.code_bits = kCodeJumpOpt;
        jomain(block_);
        po::vmasm = core::vopen("$30");
        std::set<std::uint32_t> labels;
        std::map<std::uint32_t, int> uses;
        for (const cg::OpRec& r : records()) {
            if (r.op == po::kOpLabel) labels.insert(r.op1);
            if ((r.op >= 70 && r.op <= 74) || r.op == 83 || r.op == 84) ++uses[r.op1];
            if (r.op == 90 || r.op == 107 || r.op == 108) ++uses[r.op3];
        }
        for (const auto& [no, n] : uses)
            EXPECT_TRUE(labels.count(no)) << "L" << no << " lost\n" << body;
        EXPECT_EQ(block_.error_count, 0u) << body;
        EXPECT_EQ(run_model(records()), before) << body;
    }
}

} // namespace
} // namespace q3v::jo
