#include "compiler/codegen/record/oprec.h"
#include "compiler/core/pass_entry.h"
#include "compiler/driver/pass_sequence.h"
#include "compiler/optimize/optmain.h"
#include "compiler/optimize/po_test_env.h"

#include <dlfcn.h>
#include <filesystem>
#include <iterator>

namespace q3v::po {
namespace {

namespace fs = std::filesystem;
using cg::OpRec;
using Entry = int (*)(core::CommData*);

class PoMain : public test::PoTest {
  protected:
    std::string run() {
        ::testing::internal::CaptureStdout();
        pomain(block_);
        return ::testing::internal::GetCapturedStdout();
    }
    static Entry entry(void*& handle, const char* lib, const char* name) {
        handle = ::dlopen(lib, RTLD_NOW | RTLD_LOCAL);
        return handle != nullptr ? reinterpret_cast<Entry>(::dlsym(handle, name)) : nullptr;
    }
};

TEST_F(PoMain, OptionLettersOfPoq3optf) {
    const struct {
        const char* value; // null: unset
        std::uint32_t bits;
    } cases[] = {
        {nullptr, 0}, {"", 0},       {"n", 0x7F},   {"N", 0x7F},   {"ApB", 0x07},
        {"xyz", 0},   {"r c", 0x28}, {"V-a", 0x41}, {"aaa", 0x01},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        TearDown();
        SetUp();
        ASSERT_TRUE(build(two_kinds()));
        if (c.value != nullptr) ::setenv("POQ3OPTF", c.value, 1);
        run();
        EXPECT_EQ(optflag, c.bits);
        EXPECT_EQ(optflag_from(c.value), c.bits);
    }
    ::unsetenv("POQ3OPTF");
}

// The phase line with any verbose value, the function names only with 1.
TEST_F(PoMain, PhaseLineAndFunctionNames) {
    const struct {
        std::uint8_t verbose;
        const char* out;
    } cases[] = {
        {0, ""},
        {1, "Phase:peephole optimizer\nmain():\nisr():\nisr2():\n"},
        {2, "Phase:peephole optimizer\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.verbose));
        TearDown();
        SetUp();
        ASSERT_TRUE(build(two_kinds()));
        block_.verbose = c.verbose;
        EXPECT_EQ(run(), c.out);
    }
}

// Both record files are kept for the later passes: the rewritten $30 is on disk when it came
// from there, and a later open sees the change.
TEST_F(PoMain, RecordFilesAreKeptForTheNextPass) {
    ASSERT_TRUE(build(two_kinds()));
    run();
    EXPECT_EQ(vmasm, -1);
    EXPECT_TRUE(fs::exists(temp("$30")));
    EXPECT_TRUE(fs::exists(temp("$11")));
    vmasm = core::vopen("$30");
    const std::vector<OpRec> recs = records();
    EXPECT_EQ(recs[13].op, 201);
    EXPECT_EQ(recs[13].op3, 0x001u);
    core::vclose(vmasm, 1);
    vmasm = -1;
}

// The pass library as the driver binds it: 0 after a run; an abort inside the pass (no $30
// to open) gives 1 with the block copied back, and no file is left behind by the pass.
TEST_F(PoMain, EntryReturnsZeroOrOneOnAbort) {
    void* h = nullptr;
    Entry po = entry(h, Q3V_POQ3V0_LIB, "po");
    ASSERT_NE(po, nullptr) << ::dlerror();
    ASSERT_TRUE(build(two_kinds()));
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(po(&block_), 0);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(+block_.error_count, 0u);

    fs::remove(temp("$30"));
    core::vinit();
    tmpfile_cleanup(block_);
    const std::vector<std::string> before = temp_files();
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(po(&block_), 1);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("F0904"), std::string::npos) << out;
    EXPECT_EQ(+block_.stamp, core::kCommStamp);
    EXPECT_EQ(+block_.error_count, 1u); // counted in the pass's copy, copied back
    EXPECT_EQ(temp_files(), before);
    ::dlclose(h);
}

// The pass where the driver calls it: a stand-in code generator leaves the fixture's records
// resident as the real one does, po rewrites $30 in memory, a stand-in jump optimiser (run by
// its option bit) sees the result, and the real output pass writes the object from it.
std::string g_fixture_base;
std::vector<OpRec> g_seen;

std::vector<std::uint8_t> file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

int stand_in_sa(core::CommData* b) {
    static core::CommData own;
    static core::CommData* comw;
    return core::run_pass(b, own, comw, [] { own.chip_known = 1; });
}

int stand_in_cg(core::CommData* b) {
    static core::CommData own;
    static core::CommData* comw;
    return core::run_pass(b, own, comw, [] {
        for (const char* name : {"$11", "$30", "$31"}) {
            const int slot = core::vcreate(name, 120);
            const std::vector<std::uint8_t> bytes = file_bytes(g_fixture_base + "." + name);
            if (!bytes.empty()) core::vwrite(slot, bytes.data(), std::uint32_t(bytes.size()));
            core::vclose(slot, 1);
        }
        own.tmp_flags |= 0x0002;
        own.tmp_flags2 |= 0x0006;
    });
}

int stand_in_jo(core::CommData* b) {
    static core::CommData own;
    static core::CommData* comw;
    return core::run_pass(b, own, comw, [] {
        const int slot = core::vopen("$30");
        g_seen.clear();
        for (std::uint32_t p = 1; p + cg::kRecWords <= core::vgetpos(slot); p += cg::kRecWords)
            g_seen.push_back(cg::get_op(slot, p));
        core::vclose(slot, 1);
    });
}

// The two kinds of function with the header the output pass reads before a body: the entry
// label, eleven prologue-information records and the argument release.
std::string chain_unit() {
    std::string header;
    for (int i = 0; i < 11; ++i)
        header += "prologue/0(0, 0, 0)\n";
    header += "pascal/0(0, 0)\n";
    return "sym main class=67 storage=0x0 type=int size=2\n"
           "sym isr class=67 storage=0x0 type=int size=2\n"
           "sym isr2 class=67 storage=0x0 type=int size=2\n"
           "func/0(main, 4, 2)\nentry/0(L0001, 8, 0)\n" +
           header +
           "block/0(3)\nmovw/1(AX, 5) 0x2000\nmov/0(A, X) 0x2003\n"
           "line/0(1, 3) 0x2000\nblockend/0(3) 0x2000\nfuncend/0(L0001, 8, 0)\n"
           "func/4(isr, 0, 0)\nentry/0(L0002, 0, 0)\n" +
           header +
           "block/0(5)\ninc/4(A)\nblockend/0(5)\nfuncend/0(L0002, 0, 0)\n"
           "func/8(isr2, 0, 0)\nentry/0(L0003, 0, 0)\n" +
           header + "block/0(7)\nblockend/0(7)\nfuncend/0(L0003, 0, 0)\n";
}

TEST_F(PoMain, RunsInsideThePassSequence) {
    ASSERT_TRUE(build(chain_unit(), "FIX"));
    g_fixture_base = dir_ + "/tmp/FIX";
    void *hpo = nullptr, *hlo = nullptr;
    driver::DriverState d;
    d.passes.sa = stand_in_sa;
    d.passes.cg = stand_in_cg;
    d.passes.po = entry(hpo, Q3V_POQ3V0_LIB, "po");
    d.passes.jo = stand_in_jo;
    d.passes.lo = entry(hlo, Q3V_LOQ3V0_LIB, "lo");
    ASSERT_NE(d.passes.po, nullptr);
    ASSERT_NE(d.passes.lo, nullptr);
    d.block = block_;
    d.block.mem_model = 1;
    d.block.code_bits = 0x40 | 0x200;
    d.block.chip_code = 0x2A12;
    d.block.obj_kind = core::kOutFile;
    ASSERT_TRUE(core::set_field(d.block.obj_name, dir_ + "/unit.rel"));
    ::testing::internal::CaptureStdout();
    const int rc = driver::run_pass_sequence(d);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, 0) << out;
    EXPECT_EQ(+d.block.error_count, 0u) << out;

    // Only the interrupt functions' begin records changed, to the registers they use.
    const std::vector<std::uint8_t> bytes = file_bytes(g_fixture_base + ".$30");
    std::vector<OpRec> want;
    for (std::size_t off = 0; off + cg::kOpRecSize <= bytes.size(); off += 20)
        want.push_back(cg::decode_op(bytes.data() + off));
    // The begin records of isr and isr2: the second and third function.
    std::vector<std::size_t> begins;
    for (std::size_t i = 0; i < want.size(); ++i)
        if (want[i].op >= 201 && want[i].op <= 202) begins.push_back(i);
    ASSERT_EQ(begins.size(), 3u);
    want[begins[1]].op3 = 0x001;
    want[begins[2]].op3 = 0;
    EXPECT_EQ(g_seen, want);
    EXPECT_GT(fs::file_size(dir_ + "/unit.rel"), 0u);
    ::dlclose(hpo);
    ::dlclose(hlo);
}

} // namespace
} // namespace q3v::po
