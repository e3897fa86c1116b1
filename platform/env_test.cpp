/*
 * Checks the environment lookups against variables the tests set themselves, so that the expected
 * values do not depend on the caller's environment.
 */
#include "platform/env.h"

#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

namespace q3v::platform {
namespace {

using testing::ScopedEnv;
using V = std::vector<std::string>;

TEST(Env, GetSetAndUnset) {
    ScopedEnv a("Q3V_TEST_VAR", "x y");
    EXPECT_EQ(get_env("Q3V_TEST_VAR"), "x y");
    ScopedEnv b("Q3V_TEST_EMPTY", "");
    EXPECT_EQ(get_env("Q3V_TEST_EMPTY"), "");
    ScopedEnv c("Q3V_TEST_UNSET", nullptr);
    EXPECT_EQ(get_env("Q3V_TEST_UNSET"), std::nullopt);
}

TEST(Env, SplitListDropsEmptyElements) {
    EXPECT_EQ(split_env_list(""), V{});
    EXPECT_EQ(split_env_list(":::"), V{});
    EXPECT_EQ(split_env_list("/a"), V{"/a"});
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(split_env_list(":/a::/b c:"), (V{"/a", "/b c"}));
}

TEST(Env, TempDirOrder) {
    ScopedEnv tmp("TMP", "/t1");
    ScopedEnv tmpdir("TMPDIR", "/t2");
    EXPECT_EQ(temp_dir("/opt"), "/opt");
    // An empty option counts as none, so TMP decides.
    EXPECT_EQ(temp_dir(""), "/t1");
    EXPECT_EQ(temp_dir(), "/t1");
    {
        // TMP is set but empty here, so the lookup must pass on to TMPDIR.
        ScopedEnv e("TMP", "");
        EXPECT_EQ(temp_dir(), "/t2");
    }
    {
        ScopedEnv e("TMP", nullptr);
        ScopedEnv f("TMPDIR", nullptr);
        EXPECT_EQ(temp_dir(), "/tmp");
    }
}

} // namespace
} // namespace q3v::platform
