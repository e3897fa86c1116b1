#include "platform/temp_files.h"

#include "platform/cleanup.h"
#include "platform/open_file.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace q3v::platform {
namespace {

using testing::ScratchDir;

TEST(TempName, KeepsPrefixAndReplacesXs) {
    const std::string a = temp_name_candidate("RAXXXXXX", 7, 0);
    ASSERT_EQ(a.size(), 8u);
    EXPECT_EQ(a.substr(0, 2), "RA");
    EXPECT_EQ(a.find('X'), std::string::npos);
    EXPECT_NE(temp_name_candidate("RAXXXXXX", 7, 1), a);
    EXPECT_EQ(temp_name_candidate("RAXXXXXX", 7, 0), a); // deterministic for one seed
}

TEST(TempFiles, ReservationRetriesOnCollision) {
    ScratchDir d;
    const uint64_t seed = 12345;
    // The first two names are taken by someone else.
    const std::string first = d.write(temp_name_candidate("LKXXXXXX", seed, 0), "theirs");
    const std::string second = d.write(temp_name_candidate("LKXXXXXX", seed, 1), "theirs");
    {
        TempFiles t;
        ASSERT_TRUE(t.create(d.path(), "LKXXXXXX", seed));
        EXPECT_EQ(t.base(), d / temp_name_candidate("LKXXXXXX", seed, 2));
        EXPECT_TRUE(is_file(t.base()));
        EXPECT_EQ(t.work_name(3), t.base() + ".$$3");

        FILE* w1 = t.open_work(1);
        ASSERT_NE(w1, nullptr);
        fputs("data", w1);
        fclose(w1);
        EXPECT_TRUE(is_file(t.base() + ".$$1"));
        // A work file is created exclusively: a second create of the same number fails.
        EXPECT_EQ(t.open_work(1), nullptr);
        t.remove_work(1);
        EXPECT_FALSE(exists(t.base() + ".$$1"));
        FILE* w2 = t.open_work(2);
        ASSERT_NE(w2, nullptr);
        fclose(w2);
    }
    // Ours are gone, theirs are untouched.
    std::vector<std::string> theirs = {temp_name_candidate("LKXXXXXX", seed, 0),
                                       temp_name_candidate("LKXXXXXX", seed, 1)};
    std::sort(theirs.begin(), theirs.end());
    EXPECT_EQ(d.listing(), theirs[0] + "\n" + theirs[1] + "\n");
    EXPECT_TRUE(exists(first) && exists(second));
}

TEST(TempFiles, FailsInMissingFolder) {
    ScratchDir d;
    TempFiles t;
    EXPECT_FALSE(t.create(d / "none", "RAXXXXXX"));
    EXPECT_FALSE(t.created());
    EXPECT_EQ(t.open_work(1), nullptr);
}

TEST(Cleanup, RunRemovesRegisteredOnlyOnce) {
    ScratchDir d;
    const std::string a = d.write("a", "");
    const std::string b = d.write("b", "");
    const std::string keep = d.write("keep", "");
    cleanup_register(a);
    cleanup_register(b);
    const int k = cleanup_register(keep);
    cleanup_unregister(k);
    run_cleanup();
    EXPECT_EQ(d.listing(), "keep\n");
    // A second run finds nothing to do; a file made again under a removed name survives it.
    d.write("a", "");
    run_cleanup();
    EXPECT_EQ(d.listing(), "a\nkeep\n");
    EXPECT_EQ(cleanup_register(std::string(5000, 'x')), -1);
    cleanup_unregister(-1);
}

TEST(Cleanup, RunsAtExitButNotInAForkedChild) {
    ScratchDir d;
    const std::string parent_file = d.write("parent", "");
    const int slot = cleanup_register(parent_file);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The child's own registration is removed by its exit; the parent's is not.
        cleanup_register(d.write("child", ""));
        exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(d.listing(), "parent\n");
    cleanup_unregister(slot);
}

} // namespace
} // namespace q3v::platform
