// Rewriting a settings file whole: new bytes replace the old ones (the mode kept); the same
// bytes again leave the file untouched, its time and its inode with it.
#include "platform/locked_rewrite.h"

#include "platform/open_file.h"
#include "platform/scratch_dir_for_tests.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace q3v::platform {
namespace {

struct stat StatOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st;
}

TEST(ReplaceFileLocked, TheSameBytesLeaveTheFileAndItsTimeAlone) {
    testing::ScratchDir dir;
    const std::string path = dir / "demo.prj";
    ASSERT_TRUE(replace_file_locked(path, "[A]\r\nx=1\r\n"));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    // An old time, so that a rewrite could not keep it by chance.
    const timespec old[2] = {{1700000000, 0}, {1700000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), old, 0), 0);
    const struct stat before = StatOf(path);

    ASSERT_TRUE(replace_file_locked(path, "[A]\r\nx=1\r\n"));
    const struct stat same = StatOf(path);
    EXPECT_EQ(same.st_ino, before.st_ino);
    EXPECT_EQ(same.st_mtim.tv_sec, 1700000000);

    ASSERT_TRUE(replace_file_locked(path, "[A]\r\nx=2\r\n"));
    std::string text;
    ASSERT_TRUE(read_file_into(path, text));
    EXPECT_EQ(text, "[A]\r\nx=2\r\n");
    const struct stat changed = StatOf(path);
    EXPECT_NE(changed.st_mtim.tv_sec, 1700000000);
    EXPECT_EQ(changed.st_mode & 0777, 0640u);
    // A shorter text of the same start is a change too.
    ASSERT_TRUE(replace_file_locked(path, "[A]\r\n"));
    ASSERT_TRUE(read_file_into(path, text));
    EXPECT_EQ(text, "[A]\r\n");
}

} // namespace
} // namespace q3v::platform
