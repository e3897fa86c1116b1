// Every test runs in an environment of its own (cmake/test_launcher.sh).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(TestLauncher, FreshFoldersAndLocale) {
    const char* run = std::getenv("XDG_RUNTIME_DIR");
    ASSERT_TRUE(run);
    struct stat st;
    ASSERT_EQ(::stat(run, &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::getuid());
    for (const char* name : {"Q3V_REGISTRY", "Q3V_WINDIR"}) {
        const char* v = std::getenv(name);
        ASSERT_TRUE(v) << name;
        // Both lie in the same per-test folder as the runtime folder.
        EXPECT_EQ(std::string(v).substr(0, std::string(v).rfind('/')),
                  std::string(run).substr(0, std::string(run).rfind('/')))
            << name;
    }
    EXPECT_STREQ(std::getenv("LANG"), "C.UTF-8");
}

} // namespace
