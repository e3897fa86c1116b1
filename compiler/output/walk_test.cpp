#include "compiler/output/lo_test_env.h"
#include "compiler/output/walk.h"

#include <gtest/gtest.h>

namespace q3v::lo::test {
namespace {

// An encoder environment whose labels are the table's and whose rewrites go to the records.
class WalkEnv : public FakeEnv {
  public:
    LabelTable* table = nullptr;
    std::vector<cg::OpRec>* records = nullptr;
    std::size_t cpos = 0;
    LabelView label(std::uint32_t n) const override {
        const LabelEntry* l = table->at(n);
        return l ? LabelView{std::uint16_t(l->offset), l->section, l->node} : LabelView{};
    }
    void rewrite(const cg::OpRec& r) override { (*records)[cpos] = r; }
};

struct Function {
    std::vector<cg::OpRec> recs;
    WalkEnv env;
    WalkState walk;
    LabelTable labels;
    Encoder enc{env, walk};
    int rounds = 0;
    int size() {
        labels.reset(1);
        env.table = &labels;
        env.records = &recs;
        rounds = fix_labels(recs, 0, enc, walk, labels, &env.cpos);
        std::uint32_t at = 0;
        for (std::size_t i = 0; i < recs.size(); ++i) {
            env.cpos = i;
            walk.ladrs = at;
            if (recs[i].op == kOpCodeData) at += code_data_size(recs[i]);
            if (recs[i].op == kOpLabel || recs[i].op >= 201) continue;
            enc.gen_op(recs[i], 1);
            at += std::uint32_t(enc.oplen());
        }
        return int(at);
    }
};

cg::OpRec fill(int n) {
    return {212, 0, std::uint32_t(n)};
}

TEST(Walk, BranchesSettleOverRounds) {
    // The first round sizes every branch by its long estimate; a bz whose target lies within
    // reach even then ends short, one beyond it keeps the long form it took.
    Function f;
    f.recs = {{73, 0, 1}, fill(118), {74, 0, 2}, {207, 0, 1}, fill(2), {207, 0, 2}, {203}};
    const int size = f.size();
    EXPECT_EQ(size, 2 + 118 + 2 + 2);
    EXPECT_EQ(f.recs[0].op1, 1u); // both short after the rounds
    EXPECT_EQ(f.recs[2].op1, 2u);
    EXPECT_LE(f.rounds, 4);
    // One byte more: the first goes long, bit 15 set in the record.
    Function g;
    g.recs = {{73, 0, 1}, fill(126), {74, 0, 2}, {207, 0, 1}, fill(2), {207, 0, 2}, {203}};
    EXPECT_EQ(g.size(), 5 + 126 + 2 + 2);
    EXPECT_EQ(g.recs[0].op1, 0x8001u);
    EXPECT_EQ(g.recs[2].op1, 2u);
}

TEST(Walk, BranchToNextIsDeletedForLaterRounds) {
    Function f;
    f.recs = {{70, 2, 1}, {207, 0, 1}, {140}, {203}};
    EXPECT_EQ(f.size(), 1);
    EXPECT_EQ(f.recs[0].op, 0);
}

TEST(Walk, CodeDataSizes) {
    struct Case {
        cg::OpRec r;
        std::uint32_t size;
    } cases[] = {{{212, 0, 7}, 7},
                 {{212, 1}, 1},
                 {{212, 9}, 1},
                 {{212, 2}, 2},
                 {{212, 6}, 2},
                 {{212, 7}, 2},
                 {{212, 12}, 2},
                 {{212, 3}, 4},
                 {{212, 4}, 4},
                 {{212, 5}, 8},
                 {{212, 8, 0, 0, 11}, 11},
                 {{212, 10}, 0},
                 {{212, 13}, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(code_data_size(c.r), c.size) << int(c.r.mode);
}

} // namespace
} // namespace q3v::lo::test
