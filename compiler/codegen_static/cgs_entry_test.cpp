// Both pass libraries in one process, as the driver binds them: each exports its own entry
// only, and each runs a unit on the driver's block.
#include "compiler/core/core_test_env.h"
#include "compiler/core/record_file.h"

#include <dlfcn.h>

#include <algorithm>

namespace q3v::cgs {
namespace {

class BothModels : public core::testing::CoreTest {
  protected:
    using Entry = int (*)(core::CommData*);
    // An empty unit through `entry`: $11 kept, $12 deleted, no record files left.
    void run_empty(Entry entry) {
        core::vclose(core::vcreate("$11", 1), 1);
        const int nodes = core::vcreate("$12", 1);
        const std::uint32_t root = 0;
        core::vwrite(nodes, &root, sizeof root);
        core::vclose(nodes, 1);
        block_.tmp_flags = 0x0006;
        block_.error_count = 0;
        EXPECT_EQ(entry(&block_), 0);
        EXPECT_EQ(block_.tmp_flags, 0x0002);
        EXPECT_EQ(block_.tmp_flags2, 0);
        const auto files = temp_files();
        for (const char* gone : {"CC000001.$12", "CC000001.$30", "CC000001.$31"})
            EXPECT_TRUE(std::find(files.begin(), files.end(), gone) == files.end()) << gone;
        const int kept = core::vopen("$11");
        EXPECT_GE(kept, 0);
        core::vclose(kept, 0);
    }
};

TEST_F(BothModels, EachLibraryExportsItsEntryAndRuns) {
    void* sm = ::dlopen(Q3V_CGQ3V0SM_LIB, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(sm, nullptr) << ::dlerror();
    void* nm = ::dlopen(Q3V_CGQ3V0_LIB, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(nm, nullptr) << ::dlerror();
    auto cgs = reinterpret_cast<Entry>(::dlsym(sm, "cgs"));
    auto cg = reinterpret_cast<Entry>(::dlsym(nm, "cg"));
    ASSERT_NE(cgs, nullptr);
    ASSERT_NE(cg, nullptr);
    // Neither entry is reached through the other library, nor any shared helper.
    for (void* h : {sm, nm})
        for (const char* hidden : {"cemit5", "typesize", "cgmain"})
            EXPECT_EQ(::dlsym(h, hidden), nullptr) << hidden;
    EXPECT_EQ(reinterpret_cast<Entry>(::dlsym(sm, "cg")), nullptr);
    EXPECT_EQ(reinterpret_cast<Entry>(::dlsym(nm, "cgs")), nullptr);
    block_.mem_model = 2;
    run_empty(cgs);
    block_.mem_model = 1;
    run_empty(cg);
    block_.mem_model = 2;
    run_empty(cgs);
    ::dlclose(nm);
    ::dlclose(sm);
}

} // namespace
} // namespace q3v::cgs
