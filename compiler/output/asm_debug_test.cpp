#include "compiler/output/asm_debug.h"

#include <gtest/gtest.h>

namespace q3v::lo::test {
namespace {

using formats::SymbolEntry;

class Env : public AsmEnv {
  public:
    AsmSymbol symbol(std::uint32_t) const override { return {}; }
    void print(const std::string&) override {}
    void internal_error(const char*, int, const char*) override {}
    void abort() override {}
};

SymbolEntry aux(std::uint32_t w0 = 0, std::uint32_t w1 = 0, std::uint32_t w3 = 0) {
    SymbolEntry a = SymbolEntry::aux_entry();
    a.set_aux_word(0, w0);
    a.set_aux_word(1, w1);
    a.set_aux_word(3, w3);
    return a;
}

std::vector<SymbolEntry> table() {
    return {
        SymbolEntry::symbol("_abc", 0, 1, 4, 32),
        SymbolEntry::symbol("_abcdef", 0, 1, 4, 32),
        SymbolEntry::symbol("_f", 0, 10, 0x8001, 32, 1, 2),
        aux(0, 12, 9),
        SymbolEntry::symbol(".bb", 4, 10, 0, 100, 1),
        aux(0, 1),
        SymbolEntry::symbol(".eb", 8, 10, 0, 100, 1),
        aux(0, 3),
        SymbolEntry::symbol("_s", 0, 4, 4, 3),
        SymbolEntry::symbol("_main", 0, 10, 0x8001, 32, 1, 2),
        aux(0, 7, 14),
    };
}

TEST(AsmDebug, SymbolBlockNamesBlocksAndFunctionsAndFindsTheirIndexes) {
    Env env;
    AsmSettings aset;
    aset.debug = true;
    AsmText text{env, aset};
    AsmDebug dbg(text, {});
    const std::string dgs = dbg.dgs(table(), {{8, 6}});
    EXPECT_EQ(dgs, "$DGS\tGLV_SYM, _abc,\t\tU,\tU,\t04H,\t020H,\t00H,\t00H\n"
                   "$DGS\tGLV_SYM, _abcdef,\tU,\tU,\t04H,\t020H,\t00H,\t00H\n"
                   "$DGS\tGLV_SYM, _f,\t\tU,\tU,\t08001H,\t020H,\t01H,\t02H\n"
                   "$DGS\tAUX_FUN, 00H,\t\tU,\tU,\t09H,\t00H\n"
                   "$DGS\tBEG_BLK, ??bb00_f,\tU,\tU,\t00H,\t064H,\t01H,\t00H\n"
                   "$DGS\tAUX_BEG, 01H,\t\t00H,\t00H\n"
                   "$DGS\tEND_BLK, ??eb00_f,\tU,\tU,\t00H,\t064H,\t01H,\t00H\n"
                   "$DGS\tAUX_END, 03H\n"
                   "$DGS\tSTA_SYM, _s,\t\t?L0006,\tU,\t04H,\t03H,\t00H,\t00H\n"
                   "$DGS\tGLV_SYM, _main,\t\tU,\tU,\t08001H,\t020H,\t01H,\t02H\n"
                   "$DGS\tAUX_FUN, 00H,\t\tU,\tU,\t0EH,\t00H\n");
    // In the code: the function's index, its line relative to the first block, the labels
    // of its inner blocks (the outermost one opens first and gets none).
    const std::vector<cg::OpRec> recs = {{206, 0, 5, 0, 0, 0}, {204, 0, 20, 0, 0, 0}};
    dbg.dglsym("_main", recs, 0);
    dbg.line_no = 23;
    dbg.dglline(0, 0);
    dbg.blockbeg();
    dbg.blockbeg();
    dbg.blockend();
    dbg.blockend();
    dbg.funcsize();
    EXPECT_EQ(text.buf[kBufCode], "$DGL\t1,9\n$DGL\t0,3\n??bb00_main:\n??eb00_main:\n??ee_main:\n");
}

TEST(AsmDebug, WithBit1OfTheDebugByteNothingIsWritten) {
    Env env;
    AsmSettings aset;
    AsmText text{env, aset};
    AsmDebug dbg(text, {false, false, 0});
    EXPECT_EQ(dbg.dgs(table(), {}), "");
    dbg.dglsym("_f", {}, 0);
    dbg.funcbeg();
    EXPECT_EQ(text.buf[kBufCode], "");
    std::vector<SymbolEntry> odd = {SymbolEntry::symbol("x", 0, 0, 0, 77)};
    dbg.dgs(odd, {});
    EXPECT_EQ(dbg.error, "asm_dbg: unknown storage class 77");
}

} // namespace
} // namespace q3v::lo::test
