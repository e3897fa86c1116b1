// The pass library as the driver binds it: its one export runs the pass on a block.
#include "compiler/core/core_test_env.h"

#include <dlfcn.h>

namespace q3v::cg {
namespace {

class PassEntry : public core::testing::CoreTest {};

TEST_F(PassEntry, RunsOnTheDriversBlock) {
    void* h = ::dlopen(Q3V_CGQ3V0_LIB, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << ::dlerror();
    using Entry = int (*)(core::CommData*);
    auto cg = reinterpret_cast<Entry>(::dlsym(h, "cg"));
    ASSERT_NE(cg, nullptr);
    EXPECT_EQ(::dlsym(h, "cemit5"), nullptr);
    ::setenv("CGQ3OPTF", "n", 1);
    block_.error_count = 0;
    EXPECT_EQ(cg(&block_), 0);
    EXPECT_EQ(block_.stamp, core::kCommStamp);
    ::unsetenv("CGQ3OPTF");
    ::dlclose(h);
}

} // namespace
} // namespace q3v::cg
