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
    // The store and the system folder lie in one per-test folder; the runtime folder, which
    // holds sockets, is a fresh folder of its own in /tmp (a socket's path has a limit).
    const char* store = std::getenv("Q3V_REGISTRY");
    const char* windir = std::getenv("Q3V_WINDIR");
    ASSERT_TRUE(store);
    ASSERT_TRUE(windir);
    const std::string base = std::string(store).substr(0, std::string(store).rfind('/'));
    EXPECT_EQ(std::string(windir).substr(0, std::string(windir).rfind('/')), base);
    EXPECT_NE(base.find("/q3v-test-"), std::string::npos) << base;
    EXPECT_EQ(std::string(run).rfind("/tmp/q3v-run-", 0), 0u) << run;
    EXPECT_STREQ(std::getenv("LANG"), "C.UTF-8");
}

} // namespace
