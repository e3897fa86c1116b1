/*
 * Checks the case fallback, the errno values of failed opens, and the file queries against real
 * files in a ScratchDir. The opening tests look at both the contents and the reported name, which
 * shows which of several candidates was taken. The first test needs a case-sensitive file system,
 * as it keeps two names that differ only in case.
 */
#include "platform/open_file.h"

#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

namespace q3v::platform {
namespace {

using testing::ScratchDir;

// Reads until fread returns 0 and leaves the stream open; the caller closes it.
std::string read_all(FILE* f) {
    std::string s;
    char buf[256];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        s.append(buf, n);
    return s;
}

TEST(OpenRead, AsWrittenFirstThenWithoutCase) {
    ScratchDir d;
    d.write("Main.rel", "mixed");
    d.write("MAIN.REL", "upper");
    std::string opened;

    // The exact name wins even when others match without case.
    FILE* f = open_read(d / "MAIN.REL", &opened);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(read_all(f), "upper");
    EXPECT_EQ(opened, d / "MAIN.REL");
    fclose(f);

    // No exact match: the first case-insensitive match in byte order.
    f = open_read(d / "main.rel", &opened);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(read_all(f), "upper");
    EXPECT_EQ(opened, d / "MAIN.REL");
    fclose(f);

    // The spelling matches neither file exactly, so read_file must reach the same first match as
    // open_read.
    EXPECT_EQ(read_file(d / "mAiN.ReL"), std::vector<uint8_t>({'u', 'p', 'p', 'e', 'r'}));
}

TEST(OpenRead, FolderPartIsNotFoldedAndMissingFails) {
    ScratchDir d;
    ASSERT_EQ(mkdir((d / "Inc").c_str(), 0755), 0);
    d.write("Inc/a.h", "x");
    EXPECT_NE(find_nocase(d / "Inc/A.H"), std::nullopt);
    // "Inc" exists but "inc" does not, and only the last component is matched without case.
    EXPECT_EQ(find_nocase(d / "inc/a.h"), std::nullopt);
    errno = 0;
    EXPECT_EQ(open_read(d / "none.c"), nullptr);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(read_file(d / "none.c"), std::nullopt);
    // A folder is not an input file.
    EXPECT_EQ(open_read(d / "Inc"), nullptr);
    EXPECT_EQ(errno, EISDIR);
}

TEST(OpenRead, RelativeNameInCurrentFolder) {
    ScratchDir d;
    d.write("Rel.TXT", "r");
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    // The working folder belongs to the whole process. The checks from here to the return are
    // EXPECTs, so a failed one still reaches the chdir back.
    ASSERT_EQ(chdir(d.path().c_str()), 0);
    std::string opened;
    const int fd = open_read_fd("rel.txt", &opened);
    EXPECT_GE(fd, 0);
    // A bare name is reported bare, without a "./" in front.
    EXPECT_EQ(opened, "Rel.TXT");
    if (fd >= 0) close(fd);
    ASSERT_EQ(chdir(old), 0);
}

TEST(FileKinds, ExistsIsDirIsFile) {
    ScratchDir d;
    // An empty file is still an existing regular file.
    const std::string f = d.write("f", "");
    EXPECT_TRUE(exists(f));
    EXPECT_TRUE(is_file(f));
    EXPECT_FALSE(is_dir(f));
    EXPECT_TRUE(is_dir(d.path()));
    EXPECT_FALSE(is_file(d.path()));
    EXPECT_FALSE(exists(d / "none"));
}

TEST(SameFile, HardLinkSymlinkAndOtherSpellings) {
    ScratchDir d;
    const std::string a = d.write("a", "same");
    const std::string b = d.write("b", "same");
    ASSERT_EQ(link(a.c_str(), (d / "hard").c_str()), 0);
    ASSERT_EQ(symlink(a.c_str(), (d / "soft").c_str()), 0);
    EXPECT_TRUE(same_file(a, d / "hard"));
    EXPECT_TRUE(same_file(d / "soft", a));
    // Another spelling of the path leads to the same device and inode.
    EXPECT_TRUE(same_file(a, d.path() + "/./a"));
    EXPECT_FALSE(same_file(a, b)); // equal contents are not the same file
    EXPECT_FALSE(same_file(a, d / "none"));
    // Identical names are not enough: the file must exist.
    EXPECT_FALSE(same_file(d / "none", d / "none"));
}

} // namespace
} // namespace q3v::platform
