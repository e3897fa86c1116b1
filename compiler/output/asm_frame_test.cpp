#include "compiler/output/asm_frame.h"

#include "compiler/output/asm_source.h"
#include "compiler/output/walk.h"

#include <gtest/gtest.h>

namespace q3v::lo {
namespace {

class Env : public AsmEnv {
  public:
    AsmSymbol symbol(std::uint32_t s) const override {
        if (s == 1) return {0x00, 0, 0, 0, 0, 0, 0, 0, "f"};
        if (s == 2) return {0x01, 0, 0, 0, 0, 0, 0, 0, "g"};
        return {};
    }
    void print(const std::string& t) override { out += t; }
    void internal_error(const char*, int, const char* text) override { internal += text; }
    void abort() override { ADD_FAILURE() << "abort"; }
    std::string out, internal;
};

std::vector<cg::OpRec> function(std::uint32_t sym, std::uint32_t autos, int prologue_records) {
    std::vector<cg::OpRec> v{{201, 0, sym, autos, 0, 0}, {kOpEntryLabel, 0, 1, 0, 0, 0}};
    for (int i = 0; i < prologue_records; ++i)
        v.push_back({kOpPrologue, 0, 0, 0, 0, 0});
    v.push_back({kOpPascal, 0, 2, 0, 0, 0});
    v.push_back({153, 0, 0, 0, 0, 0}); // di as the body
    v.push_back({kOpFuncEnd, 0, 0, 0, 0, 0});
    return v;
}

struct Printed {
    std::string code, pub, internal;
};

Printed print(std::vector<cg::OpRec> recs) {
    Env env;
    AsmSettings set;
    AsmText text(env, set);
    AsmFrame frame{&env, nullptr, {}, false, {}, {}};
    print_records(text, frame, recs);
    return {text.buf[kBufCode], text.buf[kBufPublic], env.internal};
}

TEST(AsmFrame, FunctionsPrintTheirLabelsAndThePlan) {
    std::vector<cg::OpRec> recs = function(1, 0, kPrologueRecords);
    const std::vector<cg::OpRec> g = function(2, 12, kPrologueRecords);
    recs.insert(recs.end(), g.begin(), g.end());
    const Printed p = print(recs);
    EXPECT_EQ(p.internal, "");
    // Only the function with external linkage is PUBLIC.
    EXPECT_EQ(p.pub, "\tPUBLIC\t_f\n");
    EXPECT_EQ(p.code, "_f:\n\tdi\n\tret\n"
                      "_g:\n\tpush\thl\n\tmovw\tax,sp\n\tsubw\tax,#0CH\t; 12\n\tmovw\tsp,ax\n"
                      "\tmovw\thl,ax\n\tdi\n\tmovw\tax,hl\n\taddw\tax,#0CH\t; 12\n\tmovw\tsp,ax\n"
                      "\tpop\thl\n\tret\n");
}

// A header cut short or holding a record of another kind is an internal error; the function
// is passed over and the next one is printed.
TEST(AsmFrame, MalformedHeadersReportAndTheWalkGoesOn) {
    for (int records : {kPrologueRecords - 1, kPrologueRecords + 1}) {
        std::vector<cg::OpRec> recs = function(2, 0, records);
        const std::vector<cg::OpRec> f = function(1, 0, kPrologueRecords);
        recs.insert(recs.end(), f.begin(), f.end());
        const Printed p = print(recs);
        EXPECT_NE(p.internal, "") << records;
        EXPECT_EQ(p.code, "_f:\n\tdi\n\tret\n") << records;
    }
    std::vector<cg::OpRec> cut = function(1, 0, kPrologueRecords);
    cut.resize(5);
    EXPECT_EQ(print(cut).internal, "function header: prologue information missing");
}

} // namespace
} // namespace q3v::lo
