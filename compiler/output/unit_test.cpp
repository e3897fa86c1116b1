#include "compiler/output/lo_test_env.h"
#include "compiler/output/unit.h"

#include <gtest/gtest.h>

namespace q3v::lo::test {
namespace {

ObjectConfig a12() {
    ObjectConfig c;
    c.chip_code = 0x2A12;
    c.time_stamp = 0x12345678;
    c.device_file = "dq3v0a12.q3v";
    c.device_version = 0x0100;
    return c;
}

// Code records through the encoder, their relocations resolved to the symbols they need,
// into an object that q3vdump prints and lkq3v0 links.
TEST(Unit, CodeRelocationsResolveAndLink) {
    const ObjectConfig cfg = a12();
    UnitWriter w(cfg);
    SectionTable tab(false);
    w.symbols.gen_filename(cfg, tab, {"unit.c", "UNIT", true}, {}, {});
    w.walk.sx_code = w.symbols.sx_code();
    constexpr std::uint32_t F = 20, G = 21, MEMCPY = 22;
    w.syms[F] = {{0x03, 0, 0, "_f"}};
    w.syms[G] = {{0x03, 0, 0, "_g"}};
    w.syms[MEMCPY] = {{0x03, 0, 0, "memcpy"}};
    w.labels.reset(1);
    std::vector<cg::OpRec> recs = {
        {161, 0, F},        // callt [?f]: 71H and 11H C1H
        {160, 0, G},        // callf !_g: 62H and 12H 0CH
        {10, 5, 17, 0, 67}, // mov a,_@NRARG1+1
        {1, 4, 0, 0, 132},  // movw ax,_@RTARG2
        {1, 4, 0, 0, 139},  // movw ax, the RTARG word at the same place
        {50, 0, MEMCPY, 0}, // call !_memcpy
        {200, 0, 5},        // call !@@cumul
        {200, 0, 5},        // the same routine again
        {140},              // ret
    };
    w.records = &recs;
    Encoder enc(w, w.walk);
    for (std::size_t i = 0; i < recs.size(); ++i) {
        w.cpos = i;
        w.emit(enc, recs[i]);
    }
    w.write_chain_symbols();
    w.finish_relocations();
    w.parts.symbols = w.symbols.entries();
    ObjectMessages msgs{[](int) {}, [] { return std::make_pair(false, false); }};
    const formats::ObjectModule m = build_object(cfg, tab, w.parts, msgs);
    EXPECT_TRUE(w.internal.empty());

    TempDir dir;
    std::vector<std::uint8_t> bytes;
    ASSERT_FALSE(formats::write_object(m, bytes, {false}));
    std::ofstream(dir.file("unit.rel"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    std::string dump;
    ASSERT_EQ(run_tool("q3vdump", {"unit.rel"}, dump, dir.path), 0) << dump;
    const std::string golden = std::string(Q3V_OUTPUT_TESTDATA) + "/unit_code.dump";
    if (std::getenv("Q3V_UPDATE_GOLDEN")) {
        std::ofstream(golden) << dump;
    } else {
        std::ifstream f(golden);
        EXPECT_EQ(dump, std::string(std::istreambuf_iterator<char>(f), {}));
    }

    // The externals: a callt table entry, a callf function, the run-time routines and the
    // work areas, all from an assembler module.
    std::ofstream(dir.file("defs.asm")) << "$PROCESSOR(q3v0a12)\n\tNAME\tDEFS\n"
                                           "\tPUBLIC\t?f, _g, _memcpy, @@cumul\n"
                                           "\tPUBLIC\t_@NRARG1, _@RTARG2\n"
                                           "CT\tCSEG\tCALLT0\n?f:\tDW\t_f\n"
                                           "CF\tCSEG\tFIXED\n_g:\tRET\n"
                                           "\tCSEG\n_f:\n_memcpy:\n@@cumul:\tRET\n"
                                           "\tDSEG\tSADDR\n_@NRARG1:\tDS\t2\n_@RTARG2:\tDS\t2\n"
                                           "\tEND\n";
    std::string log;
    ASSERT_EQ(run_tool("raq3v0", {"defs.asm", "-np", "-c____a"}, log, dir.path), 0) << log;
    EXPECT_EQ(
        run_tool("lkq3v0", {"unit.rel", "defs.rel", "-ounit.lmf", "-punit.map"}, log, dir.path), 0)
        << log;
}

// A block's variables that the generator placed in a register or a short-direct slot keep
// their automatic entries (class 4, no section) whether or not their storage still names the
// automatic class; a global of the same storage word stays a definition.
TEST(Unit, PlacedBlockVariablesAreRegisterEntries) {
    const ObjectConfig cfg = a12();
    UnitWriter w(cfg);
    w.file_group = {"unit.c", "UNIT", true};
    const struct {
        std::uint8_t storage, block;
        std::uint32_t code;
        std::uint32_t value;
        std::int16_t section;
        std::uint8_t cls;
        std::uint16_t type;
    } cases[] = {
        {0x10, 1, 3, 3 + 256, formats::kSectionAbsolute, 4, 0x104},     // HL
        {0x10, 2, 17, 1, formats::kSectionAbsolute, 4, 0x104},          // A
        {0x12, 1, 2, 2 + 256, formats::kSectionAbsolute, 4, 0x104},     // DE, class kept
        {0x20, 1, 80, 80 + 0xFD0, formats::kSectionAbsolute, 4, 0x304}, // _@NRAT00
        {0x30, 1, 34, 34 + 0xFE0, formats::kSectionAbsolute, 4, 0x304}, // _@KREG02
        {0x00, 0, 0, 0, sn_data, 0x20, 0x004},                          // a global
    };
    std::uint32_t sym = 20;
    for (const auto& c : cases) {
        w.syms[sym] = {{c.storage, c.code, core::kTyInt, "_v" + std::to_string(sym)},
                       {.block = c.block}};
        const std::uint32_t at = w.gen_symbol(sym);
        ASSERT_NE(at, kNoIndex);
        const formats::SymbolEntry& e = w.symbols.entries()[at];
        SCOPED_TRACE(int(c.storage));
        EXPECT_EQ(e.value, c.value);
        EXPECT_EQ(e.section, c.section);
        EXPECT_EQ(e.storage_class, c.cls);
        EXPECT_EQ(e.type & 0xFF00, c.type & 0xFF00);
        ++sym;
    }
}

// The chain's symbols in their walks: statics, then functions whose address is taken, then
// global definitions and vectors, then externals and the external-memory ports; the ".file"
// entry counts up to the first global one.
TEST(Unit, ChainSymbolsInTheirWalks) {
    const ObjectConfig cfg = a12();
    UnitWriter w(cfg);
    SectionTable tab(false);
    w.parts.vectors = {{0x04, 0}, {0x06, 0}, {0x0A, 0}};
    w.file_group = {"unit.c", "UNIT", true};
    constexpr std::uint32_t S = 20, G = 21, X = 22, P = 23, Q = 24, T = 25;
    w.syms[S] = {{0x01, 5, 5, "_s"}}; // storage, value, type kind, name
    w.syms[G] = {{0x00, 5, 5, "_g"}};
    w.syms[X] = {{0x03, 5, 5, "_x"}};
    w.syms[P] = {{0x03, 0, 22, "_p"}, {.type_attr = 0x04, .type_extno = 7}}; // once per 7
    w.syms[Q] = {{0x03, 0, 22, "_q"}};                                       // every time
    w.syms[T] = {{0x21, 5, 5, "_t"}, {.initialised = true}};                 // short-direct static
    w.extmemalloc[0] = w.extmemalloc[0x1FF] = 1;
    LabelChain& c = w.chain;
    c.new_label(kNodeCallt, X, sn_calt, 0);
    c.new_label(kNodeSymbol, G);
    c.new_label(kNodeFuncRef, P);
    c.new_label(kNodeCallt, S, sn_calt, 2);
    c.new_label(kNodeSymbol, S);
    c.new_label(kNodeFuncRef, P);
    c.new_label(kNodeFuncRef, Q);
    c.new_label(kNodeFuncRef, Q);
    c.new_label(kNodeCallt, G, sn_calt, 4);
    c.new_label(kNodeSymbol8, X);
    c.new_label(kNodeFirstWalk9, T);
    c.new_label(7, S); // no such node type
    c.new_label(kNodeString, 12, sn_cnst, 6, 3);
    testing::internal::CaptureStdout();
    w.write_chain_symbols();
    const std::string out = testing::internal::GetCapturedStdout();
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = out.find("illegal global/label chain\n", at)) != out.npos; ++at)
        ++lines;
    EXPECT_EQ(lines, 4u) << out; // once in every walk
    EXPECT_EQ(w.internal.size(), 4u);

    struct Want {
        const char* name;
        std::uint32_t value;
        std::int16_t section;
        std::uint8_t cls;
    };
    const std::vector<Want> want = {
        {"?s", 2, sn_calt, 3},     {"_s", 5, sn_data, 3},     {"_t", 5, sn_inis, 3},
        {"L0012", 6, sn_cnst, 3},  {"@p", 7, 0, 0x7D},        {"@q", 0, 0, 0x7D},
        {"@q", 0, 0, 0x7D},        {"_g", 5, sn_data, 0x20},  {"?g", 4, sn_calt, 0x20},
        {"_@vect04", 0, 12, 0x20}, {"_@vect06", 2, 12, 0x20}, {"_@vect0a", 0, 13, 0x20},
        {"?x", 0, 0, 2},           {"_x", 0, 0, 2},           {"__mmfd00", 0, 0, 2},
        {"__mmfeff", 0, 0, 2},
    };
    const std::vector<formats::SymbolEntry>& e = w.symbols.entries();
    const std::size_t head = 2 + 1 + 11 + 2; // .file and its aux, module, sections, vectors
    ASSERT_EQ(e.size(), head + want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i].name);
        const formats::SymbolEntry& s = e[head + i];
        EXPECT_EQ(s.name, want[i].name);
        EXPECT_EQ(s.value, want[i].value);
        EXPECT_EQ(s.section, want[i].section);
        EXPECT_EQ(s.storage_class, want[i].cls);
    }
    EXPECT_EQ(e[0].value, head + 7); // "_g", the first global entry
    EXPECT_EQ(e[head + 3].type, 0x5002);
    EXPECT_EQ(e[head + 3].attribute, 3);
    // The callt nodes now name their table symbols; each was written once.
    EXPECT_EQ(c.get_labelptr(1).subject, head + 12);
    EXPECT_EQ(c.get_labelptr(9).subject, head + 8);
    EXPECT_EQ(w.symindex(G), head + 7);
    EXPECT_EQ(w.gen_symbol(G), kNoIndex);
}

} // namespace
} // namespace q3v::lo::test
