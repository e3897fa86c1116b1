/*
 * Checks relocation requests and their resolution against a small RelocEnv. The fake answers
 * symbol queries from maps and fixed offsets, and passes work-area, run-time routine and
 * code-label requests to a real SymbolTable, so the tests can look at the symbols that resolution
 * creates. One test compares raw entries before writereloc runs; the others run both steps and
 * inspect targets, shared symbols or the collected error texts.
 */
#include "compiler/output/reloc.h"
#include "compiler/output/symtab.h"

#include <gtest/gtest.h>

#include <map>

namespace q3v::lo {
namespace {

// Symbols by position with their storage class; symbol-table indexes handed out on demand.
class Env : public RelocEnv {
  public:
    SymbolTable table;
    std::map<std::uint32_t, std::uint8_t> cls;
    std::map<std::uint32_t, std::uint32_t> index;  // symbol written: its index
    std::map<std::uint32_t, std::uint32_t> labels; // callt/callf labels made: the address
    std::vector<std::string> errors;

    // at() throws for a symbol without a listed class, so a test has to fill cls for each symbol
    // it requests through action 0.
    std::uint8_t storage_class(std::uint32_t s) const override { return cls.at(s); }
    std::uint32_t sym_value(std::uint32_t s) const override { return s == 9 ? 44 : 0; }
    std::uint32_t symindex(std::uint32_t s) override {
        auto it = index.find(s);
        // Asking again returns the first index, so one symbol gets one table entry however many
        // relocations name it.
        if (it != index.end()) return it->second;
        const std::uint32_t i = table.put_symentry(formats::SymbolEntry::symbol("s", 0, 0, 0, 2));
        index[s] = i;
        return i;
    }
    std::uint32_t symbol_index_as_is(std::uint32_t s) override {
        return index.count(s) ? index[s] : 0xFFFF;
    }
    std::uint32_t table_label(std::uint32_t s, bool, std::uint32_t address) override {
        // emplace keeps the address of the first request when a symbol is asked for twice.
        labels.emplace(s, address);
        return s;
    }
    // The offsets 1000 here and 2000 below keep the two kinds of node index apart from each other
    // and from the small indexes of the table.
    std::uint32_t node_symbol(std::uint32_t node) override { return 1000 + node; }
    std::uint32_t callt_node_symbol(std::uint32_t s) override { return 2000 + s; }
    std::uint32_t gen_saddrsym(std::uint32_t code) override { return table.gen_saddrsym(code); }
    std::uint32_t gen_rtlib(std::uint32_t i) override { return table.gen_rtlib(i, 0); }
    std::uint32_t gen_calllab(std::uint32_t label, std::uint32_t address) override {
        return table.gen_calllab(label, address);
    }
    void internal_error(const char*, int, const char* text) override { errors.push_back(text); }
};

// Each case uses base 0x100 and position 2, hence address 0x102 throughout. The entries are
// compared before writereloc, so target still holds the raw reference and kind tells how to
// resolve it. In the last case symbol 9 has the value 44, so d = 46 leaves addend 2.
TEST(Reloc, ActionsMakeTheirEntries) {
    struct Case {
        const char* name;
        int action;
        std::uint32_t c, d;
        std::vector<RelEntry> want; // before resolution
    } cases[] = {
        {"static symbol", 0, 5, 3, {{0x12, kRefSymbol, 0x102, 5, 3}}},
        {"nrarg1+1", 0, 0, 67, {{0x12, kRefSaddr, 0x102, 66, 1}}},
        {"rtarg word", 0, 0, 139, {{0x12, kRefSaddr, 0x102, 132, 0}}},
        {"rtarg long", 0, 0, 142, {{0x12, kRefSaddr, 0x102, 130, 0}}},
        {"fixed symbol", 2, 7, 0x40, {{0x12, kRefIndex, 0x102, 7, 0x40}}},
        {"constant label", 3, 4, 0, {{0x12, kRefConst, 0x102, 4, 0}}},
        {"run-time routine", 4, 13 | 0x8000, 0, {{0x12, kRefRtlib, 0x102, 13 | 0x8000, 0}}},
        {"callt",
         5,
         5,
         0,
         {{0x12, kRefCallt, 0x102, 5, 0}, {0x11, 0, 0x102, formats::kNoSymbol, 0xC1}}},
        {"callf",
         6,
         5,
         0,
         {{0x12, kRefCallf, 0x102, 5, 0}, {0x12, 0, 0x102, formats::kNoSymbol, 0x0C}}},
        {"code label", 7, 12, 0, {{0x12, kRefCodeLab, 0x102, 12, 0}}},
        {"absolute", 8, 0, 0, {{0x12, 0, 0x102, formats::kNoSymbol, 0}}},
        {"run-time callt",
         9,
         121,
         0,
         {{0x12, kRefRtlib, 0x102, 121, 0}, {0x11, 0, 0x102, formats::kNoSymbol, 0xC1}}},
        {"register variable", 10, 44, 2, {{0x12, kRefSaddr, 0x102, 44, 2}}},
        {"split register variable", 11, 9, 46, {{0x12, kRefSaddr, 0x102, 44, 2}}},
    };
    for (const Case& c : cases) {
        // A fresh environment for each case keeps symbols and errors of one case out of the next.
        Env env;
        env.cls = {{5, 1}, {6, 2}, {9, 2}};
        RelList16 list;
        gen_reloc(env, list, 0x100, c.action, 2, c.c, c.d, 0x12);
        EXPECT_EQ(list.entries, c.want) << c.name;
        EXPECT_TRUE(env.errors.empty()) << c.name;
    }
}

// Symbol 6 has class 2, so its table entry is made during gen_reloc, ahead of the three that
// writereloc adds. Code 139 maps to 130 + 2 * 1 = 132, the code of the request before it, so both
// entries must end at the same symbol.
TEST(Reloc, ResolutionSharesWorkAreaAndRoutineSymbols) {
    Env env;
    env.cls = {{5, 1}, {6, 2}};
    RelList16 list;
    gen_reloc(env, list, 0, 0, 1, 0, 67, 0xB1);  // _@NRARG1+1
    gen_reloc(env, list, 0, 0, 3, 0, 132, 0xB1); // _@RTARG2
    gen_reloc(env, list, 0, 0, 5, 0, 139, 0xC1); // the RTARG word starting at it
    gen_reloc(env, list, 0, 4, 7, 5, 0, 0x42);   // cumul
    gen_reloc(env, list, 0, 4, 9, 5, 0, 0x42);   // cumul again: the cached symbol
    gen_reloc(env, list, 0, 0, 11, 6, 0, 0x42);  // an automatic: its index at request
    writereloc(env, list);
    const auto& e = list.entries;
    const auto& s = env.table.entries();
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(s[e[0].target].name, "_@NRARG1");
    EXPECT_EQ(s[e[0].target].value, 0x1012u);
    EXPECT_EQ(e[0].addend, 1u);
    EXPECT_EQ(e[1].target, e[2].target);
    EXPECT_EQ(s[e[1].target].value, 0x104Eu);
    EXPECT_EQ(e[3].target, e[4].target);
    EXPECT_EQ(s[e[3].target].name, "@@cumul");
    EXPECT_EQ(s.size(), 4u); // three symbols made on demand and the automatic's
    for (const RelEntry& r : e)
        EXPECT_EQ(r.kind, 0);
}

// The entry left by action 12 has no target, so writereloc passes over it silently; the second
// error comes from the entry added by hand, whose kind 9 is no RefKind. That entry keeps target 77
// but has its kind cleared.
TEST(Reloc, BadActionsAndKindsRaiseInternalErrors) {
    Env env;
    env.cls = {{5, 1}};
    RelList16 list;
    gen_reloc(env, list, 0, 12, 0, 5, 0, 0x12);
    ASSERT_EQ(env.errors.size(), 1u);
    EXPECT_EQ(env.errors[0], "gen_reloc:illegal action");
    list.entries.push_back({0x12, 9, 0, 77, 0});
    writereloc(env, list);
    ASSERT_EQ(env.errors.size(), 2u);
    EXPECT_EQ(env.errors[1], "writereloc: error of sym type");
    EXPECT_EQ(list.entries.back().target, 77u);
    EXPECT_EQ(list.entries.back().kind, 0);
}

// The address is 0x20 + 1 = 0x21, and the symbol's value lies 4 beyond it. The label number 0x8005
// reaches gen_calllab whole, yet the name shows only 0005, without bit 15.
TEST(Reloc, CodeLabelsGetTheirLocalSymbol) {
    Env env;
    RelList16 list;
    gen_reloc(env, list, 0x20, 7, 1, 0x8005, 0, 0x42);
    writereloc(env, list);
    const formats::SymbolEntry& s = env.table.entries()[list.entries[0].target];
    EXPECT_EQ(s.name, "L0005");
    EXPECT_EQ(s.value, 0x21u + 4);
    EXPECT_EQ(s.section, sn_code);
    EXPECT_EQ(s.storage_class, 3);
}

} // namespace
} // namespace q3v::lo
