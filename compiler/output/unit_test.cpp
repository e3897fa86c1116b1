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
        {161, 0, F},        // callt [?_f]: 71H and 11H C1H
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
    w.write_table_symbols();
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
                                           "\tPUBLIC\t?_f, _g, _memcpy, @@cumul\n"
                                           "\tPUBLIC\t_@NRARG1, _@RTARG2\n"
                                           "CT\tCSEG\tCALLT0\n?_f:\tDW\t_f\n"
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

} // namespace
} // namespace q3v::lo::test
