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

std::vector<cg::OpRec> function(std::uint32_t sym, std::uint32_t autos, int prologue_records,
                                std::uint8_t begin = kOpFuncBegin) {
    std::vector<cg::OpRec> v{{begin, 0, sym, autos, 0, 0}, {kOpEntryLabel, 0, 1, 0, 0, 0}};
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

Printed print(std::vector<cg::OpRec> recs, const CodeSections& sections = {}) {
    Env env;
    AsmSettings set;
    AsmText text(env, set);
    AsmFrame frame;
    frame.env = &env;
    frame.sections = sections;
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
    EXPECT_EQ(p.code, "\n@@CODE\tCSEG\n_f:\n\tdi\n\tret\n"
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
        EXPECT_EQ(p.code, "\n@@CODE\tCSEG\n_f:\n\tdi\n\tret\n") << records;
    }
    std::vector<cg::OpRec> cut = function(1, 0, kPrologueRecords);
    cut.resize(5);
    EXPECT_EQ(print(cut).internal, "function header: prologue information missing");
}

// A section line stands before a function only when its code section differs from the one
// of the function before it: code, callf code (FIXED unless -ZF), bank n, the unit's bank.
TEST(AsmFrame, FunctionsNameTheirCodeSectionWhenItChanges) {
    std::vector<cg::OpRec> recs;
    const std::uint8_t begins[] = {
        kOpFuncBegin,         kOpFuncBegin,     kOpFuncBeginCallf,
        kOpFuncBeginCallf,    kOpFuncBegin,     kOpFuncBeginBankFirst + 2,
        kOpFuncBeginBankLast, kOpFuncBeginBank, kOpFuncBeginBank};
    for (std::uint8_t op : begins) {
        const std::vector<cg::OpRec> f = function(2, 0, kPrologueRecords, op);
        recs.insert(recs.end(), f.begin(), f.end());
    }
    CodeSections c;
    c.unit_bank = 3;
    const std::string g = "_g:\n\tdi\n\tret\n";
    EXPECT_EQ(print(recs, c).code, "\n@@CODE\tCSEG\n" + g + g + "\n@@CALF\tCSEG\tFIXED\n" + g + g +
                                       "\n@@CODE\tCSEG\n" + g + "\n@@BANK3\tCSEG\n" + g +
                                       "\n@@BANK15\tCSEG\n" + g + "\n@@BANK3\tCSEG\tBANK3\n" + g +
                                       g);
    // -ZF: no FIXED; a renamed code section at a fixed address; the common bank name.
    c.e_mode = true;
    c.code = "MYCODE";
    c.code_absolute = true;
    c.code_address = 0xA000;
    c.unit_bank = 16;
    recs.clear();
    for (std::uint8_t op : {kOpFuncBeginCallf, kOpFuncBegin, kOpFuncBeginBank}) {
        const std::vector<cg::OpRec> f = function(2, 0, kPrologueRecords, op);
        recs.insert(recs.end(), f.begin(), f.end());
    }
    EXPECT_EQ(print(recs, c).code, "\n@@CALF\tCSEG\n" + g + "\nMYCODE\tCSEG\tAT 0A000H\n" + g +
                                       "\n@@BANK\tCSEG\tBANK\n" + g);
}

} // namespace
} // namespace q3v::lo
