/*
 * Exercises NoFollowFolder and read_regular_file on real files, links, folders and a FIFO. Each
 * test builds its own ScratchDir, opens it or a folder in it, and checks both the return value and
 * what is left on disk. errno is compared directly after the call concerned, since a later call
 * may change it. The test with a run input also uses the process-wide list behind note_input, and
 * clears it before and after.
 */
#include "platform/nofollow_folder.h"

#include "platform/run_files.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::platform {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDir;

std::string contents(const std::string& path) {
    auto d = read_regular_file(path);
    return d ? *d : std::string("<none>");
}

// Every way a link at a name could be followed: the write, the read and the folder are
// refused with ELOOP, removal leaves it, and the file it names keeps its bytes.
TEST(NoFollowFolder, RefusesLinksAtEveryName) {
    ScratchDir d;
    fs::create_directories(d / "out");
    fs::create_directories(d / "elsewhere");
    const std::string victim = d.write("elsewhere/main.c", "victim");
    fs::create_symlink(victim, d / "out/main.c");
    fs::create_directory_symlink(d / "elsewhere", d / "out/src");

    NoFollowFolder out;
    ASSERT_TRUE(out.open(d / "out"));
    EXPECT_EQ(out.kind("main.c"), EntryKind::link);
    // Cleared so that an ELOOP left from an earlier call cannot satisfy the check.
    errno = 0;
    EXPECT_FALSE(out.write("main.c", "new"));
    EXPECT_EQ(errno, ELOOP);
    EXPECT_FALSE(out.read("main.c"));
    EXPECT_EQ(errno, ELOOP);
    // True although nothing is removed: remove_file reports failure only for a regular file it
    // could not delete.
    EXPECT_TRUE(out.remove_file("main.c"));
    EXPECT_EQ(out.kind("main.c"), EntryKind::link);

    NoFollowFolder src;
    // With `create` set, mkdirat meets the link first and gives EEXIST; the openat after it must
    // still refuse.
    for (bool create : {false, true}) {
        errno = 0;
        EXPECT_FALSE(src.open_in(out, "src", create));
        EXPECT_EQ(errno, ELOOP);
    }
    EXPECT_EQ(contents(victim), "victim");
    EXPECT_EQ(d.listing(), "elsewhere\nout\n");
    EXPECT_EQ(link_in_the_way(out.path_of("src")),
              "A symbolic link is in the way: " + d / "out/src");
}

TEST(NoFollowFolder, WritesWholeFilesAndMakesFolders) {
    ScratchDir d;
    NoFollowFolder out, src;
    // The added slash checks that open() trims it, as the next line compares path() with the plain
    // form.
    ASSERT_TRUE(out.open(d.path() + "/"));
    EXPECT_EQ(out.path(), d.path());
    EXPECT_FALSE(src.open_in(out, "src", false));
    EXPECT_EQ(errno, ENOENT);
    ASSERT_TRUE(src.open_in(out, "src", true));
    EXPECT_EQ(src.path(), d / "src");
    ASSERT_TRUE(src.write("panel.c", "old"));
    // The second write replaces an existing file; the names() check below then shows that no
    // temporary stayed beside it.
    ASSERT_TRUE(src.write("panel.c", "new text"));
    EXPECT_EQ(*src.read("panel.c"), "new text");
    EXPECT_EQ(out.kind("src"), EntryKind::folder);
    EXPECT_EQ(src.names(), (std::vector<std::string>{"panel.c"}));

    // A folder at the name is no file to replace.
    fs::create_directory(d / "src/sub");
    EXPECT_FALSE(src.write("sub", "x"));
    EXPECT_EQ(errno, EISDIR);
    EXPECT_FALSE(src.read("sub"));
    EXPECT_TRUE(src.remove_file("sub"));
    EXPECT_TRUE(fs::is_directory(d / "src/sub"));
    EXPECT_TRUE(src.remove_file("panel.c"));
    EXPECT_EQ(src.kind("panel.c"), EntryKind::none);
    // Names that would leave the folder are no names of it.
    EXPECT_FALSE(out.write("src/panel.c", "x"));
    EXPECT_FALSE(out.write("..", "x"));
    // The name is refused before mkdirat, so `create` makes nothing outside the scratch folder.
    EXPECT_FALSE(src.open_in(out, "../x", true));
    // panel.c is already gone, yet the answer is `other` and not `none`: the shape of the name is
    // judged before the disk is asked.
    EXPECT_EQ(out.kind("src/panel.c"), EntryKind::other);
}

TEST(NoFollowFolder, NeverReplacesOrRemovesAnInputOfTheRun) {
    ScratchDir d;
    const std::string input = d.write("design.loc", "design");
    // The input list outlives a single test, so entries from earlier tests are dropped first.
    forget_run_files();
    note_input(input);
    NoFollowFolder out;
    ASSERT_TRUE(out.open(d.path()));
    EXPECT_FALSE(out.write("design.loc", "copy"));
    EXPECT_EQ(errno, EEXIST);
    // An input is left alone and this counts as success; the contents check below proves the file
    // is still there.
    EXPECT_TRUE(out.remove_file("design.loc"));
    EXPECT_EQ(contents(input), "design");
    forget_run_files();
    EXPECT_EQ(d.listing(), "design.loc\n");
}

// Only this helper's own temporaries go, and only when they are old: a younger one may be
// another run's file being written.
TEST(NoFollowFolder, RemovesOnlyItsOwnStaleTemporaries) {
    ScratchDir d;
    const char* old_ones[] = {".q3vnfab12cd.tmp", ".q3vnf000000.tmp"};
    // Each name breaks one condition: too young, upper case, five characters in place of six, no
    // leading dot, the shorter prefix that OutputFile uses, and an unrelated name.
    const char* kept[] = {".q3vnfyoung1.tmp", ".q3vnfAB12CD.tmp", ".q3vnfab12c.tmp",
                          "q3vnfab12cd.tmp",  ".q3vab12cd.tmp",   "x.tmp"};
    const auto age = [&](const char* name) {
        // One hour back is well past the default limit of 600 seconds.
        const struct timespec times[2] = {{std::time(nullptr) - 3600, 0},
                                          {std::time(nullptr) - 3600, 0}};
        utimensat(AT_FDCWD, (d / name).c_str(), times, 0);
    };
    for (const char* n : old_ones)
        d.write(n, "stale"), age(n);
    for (const char* n : kept)
        d.write(n, "keep");
    for (const char* n : kept)
        if (std::string_view(n) != ".q3vnfyoung1.tmp") age(n);
    // The name has the right shape and is aged below, so only its type keeps the folder.
    fs::create_directory(d / ".q3vnfdir000.tmp");
    fs::create_symlink(d / "x.tmp", d / ".q3vnflink00.tmp");
    age(".q3vnfdir000.tmp");

    NoFollowFolder out;
    ASSERT_TRUE(out.open(d.path()));
    out.remove_stale_temporaries();
    for (const char* n : old_ones)
        EXPECT_FALSE(fs::exists(d / n)) << n;
    for (const char* n : kept)
        EXPECT_TRUE(fs::exists(d / n)) << n;
    EXPECT_TRUE(fs::is_directory(d / ".q3vnfdir000.tmp"));
    EXPECT_TRUE(fs::is_symlink(d / ".q3vnflink00.tmp"));
    // A write leaves no temporary of its own.
    ASSERT_TRUE(out.write("a.txt", "a"));
    // An age of 0 puts the limit at the present moment, so youth no longer protects a file; a.txt
    // stays because of its name.
    out.remove_stale_temporaries(std::chrono::seconds(0));
    EXPECT_EQ(contents(d / "a.txt"), "a");
}

TEST(NoFollowFolder, ReadsNoFifoOrDevice) {
    ScratchDir d;
    // Nobody opens the other end, so a blocking open for reading would hang the test here.
    ASSERT_EQ(mkfifo((d / "pipe").c_str(), 0600), 0);
    errno = 0;
    EXPECT_FALSE(read_regular_file(d / "pipe"));
    EXPECT_EQ(errno, EINVAL);
    NoFollowFolder out;
    ASSERT_TRUE(out.open(d.path()));
    EXPECT_FALSE(out.read("pipe"));
    EXPECT_EQ(out.kind("pipe"), EntryKind::other);
    EXPECT_EQ(*read_regular_file(d.write("f", "bytes")), "bytes");
}

} // namespace
} // namespace q3v::platform
