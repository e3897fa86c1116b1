#include "compiler/codegen/record/oprec.h"
#include "compiler/core/core_test_env.h"
#include "compiler/core/fin_file.h"
#include "compiler/core/record_file.h"
#include "compiler/output/lomain.h"

#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace q3v::lo {
namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t kRet = 140;

class LoMain : public core::testing::CoreTest {
  protected:
    // The records the earlier passes would leave: one function of `rets` RET instructions
    // after its header and block begin.
    void write_records(std::size_t rets, std::size_t prologue_records = 11, std::uint32_t sym = 0,
                       std::uint32_t autos = 0) {
        const int asm_slot = core::vcreate("$30", 120);
        std::vector<cg::OpRec> recs = {{201, 0, sym, autos}, {211, 0, 1}};
        recs.resize(recs.size() + prologue_records, cg::OpRec{219});
        recs.push_back({236, 0, 2});
        recs.push_back({204, 0, 1});
        recs.resize(recs.size() + rets, cg::OpRec{kRet});
        recs.push_back({205, 0, 2});
        recs.push_back({203, 0, 1});
        for (const cg::OpRec& r : recs) {
            std::uint8_t b[cg::kRecWords * 4] = {};
            cg::encode(r, b);
            core::vwrite(asm_slot, b, sizeof b);
        }
        core::vclose(asm_slot, 1);
        core::vclose(core::vcreate("$31", 20), 1);
        block_.tmp_flags2 = kTmpInstrFile | kTmpInfoFile;
    }
    // The code-size message needs its own row: the shared test texts have none.
    void message_110() {
        std::fstream f(dir_ + "/home/ccq3v0.msg", std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(110 * 128);
        f << "E0110: Code too large\n";
    }
    std::string object() const { return dir_ + "/unit.rel"; }
};

// Without #pragma NAME the module is named after the source, as the assembler names the
// module of the printed source; the pragma's name is kept as given.
TEST_F(LoMain, ModuleNameFromTheSourceUnlessNamed) {
    const struct {
        const char* source;
        const char* pragma;
        const char* want;
    } cases[] = {{"src/unit.c", "", "unit"},
                 {"prog.test.c", "", "prog.test"},
                 {"longmodulename.c", "", "longmodulename"},
                 {"src/unit.c", "OTHER", "OTHER"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(core::set_field(block_.source_name, c.source));
        ASSERT_TRUE(core::set_field(block_.module_name, c.pragma));
        EXPECT_EQ(unit_module_name(block_), c.want) << c.source << " / " << c.pragma;
    }
}

// The object is moved to the -O name only when no error was counted; errors of earlier
// passes keep the record files unopened and write nothing.
TEST_F(LoMain, ObjectMovedIntoPlaceOnlyWithoutErrors) {
    const struct {
        const char* what;
        std::size_t rets;
        std::uint32_t errors_before;
        std::uint32_t errors_after;
        bool object, temporary;
        std::uint16_t flags2_after;
    } cases[] = {
        {"small function", 10, 0, 0, true, false, 0},
        {"code over FFFFH gives 110", 0x10000, 0, 1, false, true, 0},
        {"earlier errors", 10, 1, 1, false, false, kTmpInstrFile | kTmpInfoFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        message_110();
        write_records(c.rets);
        block_.error_count = c.errors_before;
        block_.obj_kind = core::kOutFile;
        ASSERT_TRUE(core::set_field(block_.obj_name, object()));
        block_.chip_code = 0x2A12;
        volatile std::uint32_t file_flag = 0;
        testing::internal::CaptureStdout();
        lomain(block_, nullptr, file_flag);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(block_.error_count, c.errors_after) << out;
        EXPECT_EQ(fs::exists(object()), c.object);
        EXPECT_EQ(fs::exists(temp("$02")), c.temporary);
        EXPECT_EQ((block_.obj_kind & core::kOutTempExists) != 0, c.temporary);
        EXPECT_EQ(block_.tmp_flags2, c.flags2_after);
        EXPECT_EQ(file_flag, 0);
        EXPECT_EQ(out.find("E0110") != std::string::npos, c.errors_after > c.errors_before);
        EXPECT_EQ(c.object && fs::file_size(object()) > 0, c.object);
    }
}

// With -MF the pass merges the unit into the function-information file that the front end
// read, then gives up $20 as the last pass using it; the rewritten file names the unit.
TEST_F(LoMain, FunctionInformationMergedAndItsDataGivenUp) {
    const std::string fin = dir_ + "/prog.fin";
    ASSERT_TRUE(core::set_field(block_.fin_name, fin));
    ASSERT_TRUE(core::set_field(block_.source_name, "src/unit.c"));
    block_.fin_kind = 1;
    // The front end's side: the symbol file with the function, and the file read into $20,
    // both kept.
    const int sym_slot = core::vcreate("$11", 16);
    const char name[8] = "count";
    const std::uint32_t name_pos = core::vwrite(sym_slot, name, sizeof name);
    core::SymRec s;
    s.set_name(name_pos);
    s.set_cls(core::kClsFunction);
    const std::uint32_t sym = core::vwrite(sym_slot, s.data(), core::SymRec::kSize);
    core::vclose(sym_slot, 1);
    // Three RET instructions after a frame of 8 bytes: push hl, four push ax, movw ax,sp,
    // movw hl,ax (8 bytes); four pop ax, pop hl, ret (6 bytes); 17 in all.
    write_records(3, 11, sym, 8);
    const int f = core::vcreate("$20", 16);
    core::setvmsym(core::vopen("$11"));
    core::open_func_file(block_.fin_name, core::kFinParse, f);
    core::close_func_file(1);
    core::vclose(f, 1);
    block_.tmp_flags = kTmpSymbolFile | kTmpFuncFile;
    volatile std::uint32_t file_flag = 0;
    testing::internal::CaptureStdout();
    lomain(block_, nullptr, file_flag);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(block_.error_count, 0u) << out;
    EXPECT_EQ(block_.tmp_flags, 0);
    EXPECT_EQ(block_.tmp_flags2, 0);
    EXPECT_FALSE(fs::exists(temp("$20")));
    std::ifstream in(fin);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    // The unit with its function; the unit's size is its one function's.
    EXPECT_NE(text.find("count"), std::string::npos) << text;
    EXPECT_NE(text.find("unit.c := C (17)"), std::string::npos) << text;
}

// The pass library as the driver binds it: a normal run gives 0, a record file that cannot
// be opened leaves through the abort point with 1; the block comes back either way.
TEST_F(LoMain, EntryReturnsZeroOrOneOnAbort) {
    void* h = ::dlopen(Q3V_LOQ3V0_LIB, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << ::dlerror();
    using Entry = int (*)(core::CommData*);
    auto lo = reinterpret_cast<Entry>(::dlsym(h, "lo"));
    ASSERT_NE(lo, nullptr);
    ASSERT_NE(::dlsym(h, "lofclose"), nullptr);
    ASSERT_NE(::dlsym(h, "lofileflag"), nullptr);
    const struct {
        const char* what;
        std::uint32_t errors;
        int result;
    } cases[] = {
        {"errors counted: nothing is opened", 1, 0},
        {"$30 is missing: the pass aborts", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        block_.error_count = c.errors;
        block_.tmp_flags2 = kTmpInstrFile | kTmpInfoFile;
        testing::internal::CaptureStdout();
        EXPECT_EQ(lo(&block_), c.result);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(block_.stamp, core::kCommStamp);
    }
    ::dlclose(h);
}

} // namespace
} // namespace q3v::lo
