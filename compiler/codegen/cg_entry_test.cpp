// The pass library as the driver binds it: its one export runs the pass on a block.
#include "compiler/core/core_test_env.h"
#include "compiler/core/record_file.h"

#include <dlfcn.h>

#include <algorithm>

namespace q3v::cg {
namespace {

class PassEntry : public core::testing::CoreTest {};

// An empty unit: $11 is kept, $12 deleted, and neither $30 nor $31 is made.
TEST_F(PassEntry, RunsOnTheDriversBlock) {
    void* h = ::dlopen(Q3V_CGQ3V0_LIB, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << ::dlerror();
    using Entry = int (*)(core::CommData*);
    auto cg = reinterpret_cast<Entry>(::dlsym(h, "cg"));
    ASSERT_NE(cg, nullptr);
    EXPECT_EQ(::dlsym(h, "cemit5"), nullptr);
    core::vclose(core::vcreate("$11", 1), 1);
    const int nodes = core::vcreate("$12", 1);
    const std::uint32_t root = 0;
    core::vwrite(nodes, &root, sizeof root);
    core::vclose(nodes, 1);
    block_.tmp_flags = 0x0006;
    ::setenv("CGQ3OPTF", "n", 1);
    block_.error_count = 0;
    EXPECT_EQ(cg(&block_), 0);
    EXPECT_EQ(block_.stamp, core::kCommStamp);
    EXPECT_EQ(block_.tmp_flags, 0x0002);
    EXPECT_EQ(block_.tmp_flags2, 0);
    const int kept = core::vopen("$11");
    EXPECT_GE(kept, 0);
    core::vclose(kept, 1);
    const auto files = temp_files();
    for (const char* gone : {"CC000001.$12", "CC000001.$30", "CC000001.$31"})
        EXPECT_TRUE(std::find(files.begin(), files.end(), gone) == files.end()) << gone;
    ::unsetenv("CGQ3OPTF");
    ::dlclose(h);
}

} // namespace
} // namespace q3v::cg
