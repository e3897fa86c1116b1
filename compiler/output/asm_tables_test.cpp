/*
 * Feeds hand-made records to the vector and function-table writers and compares the text buffers
 * with the exact assembler lines expected. A small environment supplies the functions by symbol
 * number, and each run uses a new fixture, so no text or declarations carry over from one to the
 * next.
 */
#include "compiler/output/asm_tables.h"

#include "compiler/core/pass_records.h"

#include <gtest/gtest.h>

#include <map>

namespace q3v::lo::test {
namespace {

// One object serves both interfaces. Only var gives real data; it throws on a symbol missing from
// the map, so a wrong number fails the test.
class Env : public AsmEnv, public AsmDataEnv {
  public:
    std::map<std::uint32_t, AsmVar> vars;
    AsmSymbol symbol(std::uint32_t) const override { return {}; }
    void print(const std::string&) override {}
    void internal_error(const char*, int, const char*) override {}
    void abort() override {}
    AsmVar var(std::uint32_t sym) const override { return vars.at(sym); }
    std::string bytes(std::uint32_t, std::uint32_t) const override { return {}; }
    void message(int, std::uint32_t, std::uint32_t, const std::vector<std::string>&) override {}
    void internal_error(const char*) override {}
};

AsmVar function(const char* name, std::uint16_t storage = 0, std::uint8_t bank = 0) {
    AsmVar v;
    v.name = name;
    v.cls = core::kClsFunction;
    v.storage = storage;
    v.bank = bank;
    return v;
}

struct Fixture {
    Env env;
    AsmSettings aset;
    // Built from env and aset, so it must stay declared after them: members are constructed in
    // order of declaration.
    AsmText text{env, aset};
    Fixture() {
        // Symbol 10 is an ordinary function, 11 an external one and 12 one in bank 3, which take
        // different paths in the writers.
        env.vars[10] = function("h");
        env.vars[11] = function("x", core::kStExtern);
        env.vars[12] = function("far", 0, 3);
    }
};

TEST(AsmTables, VectorsGroupIntoSectionsAtTheirAddresses) {
    // The records are out of order and name address 8 twice. The output is sorted with one entry
    // for 8; addresses 0 and 2 share a section, and 8 opens another.
    const std::vector<cg::OpRec> recs = {
        {213, 0, 11, 8, 0, 0}, {213, 0, 10, 0, 0, 0}, {213, 0, 10, 2, 0, 0}, {213, 0, 11, 8, 0, 0}};
    Fixture f;
    put_vect(f.text, f.env, recs, {false, 0, false});
    EXPECT_EQ(f.text.buf[kBufCode],
              "\n@@VECT00\tCSEG\tAT    0000H\n_@vect00:\n\tDW\t_h\n_@vect02:\n"
              "\tDW\t_h\n\n@@VECT08\tCSEG\tAT    0008H\n_@vect08:\n\tDW\t_x\n");
    EXPECT_EQ(f.text.buf[kBufPublic],
              "\tPUBLIC\t_@vect00\n\tPUBLIC\t_@vect02\n\tPUBLIC\t_@vect08\n");
    EXPECT_EQ(f.text.buf[kBufExtrn], "\tEXTRN\t_x\n");

    Fixture e;
    // Address 4 becomes 4 * 3 / 2 = 6 past the base. This form writes no label and so no PUBLIC
    // line.
    put_vect(e.text, e.env, {{213, 0, 10, 4, 0, 0}}, {true, 0x1000, false});
    EXPECT_EQ(e.text.buf[kBufCode], "\n@EVECT04\tCSEG\tAT    01006H\n\tbr\t!_h\n");
}

TEST(AsmTables, FunctionTableEntriesWithAndWithoutBanks) {
    // Slots 0 and 1 adjoin and share a section, while slot 5 starts its own. Without banks, the
    // bank of symbol 12 has no effect.
    const std::vector<cg::OpRec> recs = {
        {235, 0, 10, 0, 0, 0}, {235, 0, 12, 1, 0, 0}, {235, 0, 12, 5, 0, 0}};
    Fixture f;
    put_functbl(f.text, f.env, recs, {false, 0, false});
    EXPECT_EQ(f.text.buf[kBufCode], "\n@EXT00\tCSEG\tAT    00060H\n\tbr\t!_h\n\tbr\t!_far\n"
                                    "\n@EXT05\tCSEG\tAT    0006FH\n\tbr\t!_far\n");
    Fixture b;
    put_functbl(b.text, b.env, recs, {false, 0, true});
    EXPECT_EQ(b.text.buf[kBufCode],
              "\n@EXT00\tCSEG\tAT    00060H\n\tbr\t!_h\n\tDB\t(5)\n"
              "\tmovw\thl,#_far\n\tmov\te,#BANKNUM _far\n\tbr\t!@@bcalle\n"
              "\n@EXT05\tCSEG\tAT    00088H\n\tmovw\thl,#_far\n\tmov\te,#BANKNUM _far\n"
              "\tbr\t!@@bcalle\n");
    // Two entries use the bank-call routine, yet it is declared once.
    EXPECT_EQ(b.text.buf[kBufExtrn], "\tEXTRN\t@@bcalle\n");
}

} // namespace
} // namespace q3v::lo::test
