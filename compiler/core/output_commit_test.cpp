// Outputs staged beside their final names and put in place together, or removed together.
#include "compiler/core/helpers.h"
#include "compiler/core/output_commit.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::core {
namespace {

using platform::testing::ScratchDir;

// A file that cannot be opened reads as an empty string, so existence is checked separately where
// it matters.
std::string read(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Gives each test its own "out" and "tmp" folders and switches deferring on. The staging table and
// the switch are global to the process, so TearDown has to reset both or one test would leak into
// the next.
class OutputCommit : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directory(d_ / "out");
        std::filesystem::create_directory(d_ / "tmp");
        defer_output_moves(true);
    }
    void TearDown() override {
        // Removes what a test left staged, also when a failed ASSERT ended it before its commit.
        discard_outputs();
        defer_output_moves(false);
    }
    // A finished temporary file of a pass.
    std::string temp(const std::string& name, const std::string& text) {
        return d_.write("tmp/" + name, text);
    }
    ScratchDir d_;
};

// Covers both cases of a target: u.rel exists and must be replaced, u.asm does not exist and must
// appear only with the commit.
TEST_F(OutputCommit, FilemvStagesAndTheCommitPutsEveryOutputInPlace) {
    const std::string rel = d_.write("out/u.rel", "old object"), asm_ = d_ / "out/u.asm";
    ASSERT_EQ(filemv(temp("CC1.$02", "new object").c_str(), rel.c_str(), "wb", 0), 0);
    ASSERT_EQ(filemv(temp("CC1.$01", "new source").c_str(), asm_.c_str(), "w", 0), 0);
    // Nothing in place yet: the old object and no source, two staged files beside them.
    EXPECT_EQ(read(rel), "old object");
    EXPECT_FALSE(std::filesystem::exists(asm_));
    int staged = 0;
    // rfind with position 0 matches just at the start of the name, so this counts names that begin
    // with ".q3v".
    for (const auto& e : std::filesystem::directory_iterator(d_ / "out"))
        staged += e.path().filename().string().rfind(".q3v", 0) == 0 ? 1 : 0;
    EXPECT_EQ(staged, 2);
    // The passes' temporaries were moved, not merely copied.
    EXPECT_TRUE(std::filesystem::is_empty(d_ / "tmp"));

    EXPECT_EQ(commit_outputs(), nullptr);
    EXPECT_EQ(read(rel), "new object");
    EXPECT_EQ(read(asm_), "new source");
    std::ostringstream names;
    for (const auto& e : std::filesystem::directory_iterator(d_ / "out"))
        names << e.path().filename().string() << ' ';
    // Two entries in all: the outputs themselves, with no staged name left over.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d_ / "out"),
                            std::filesystem::directory_iterator{}),
              2)
        << names.str();
}

// The discard stands for an aborted run: the old object keeps its text, and the folder holds
// nothing besides it.
TEST_F(OutputCommit, DiscardLeavesTheEarlierOutputsAsTheyWere) {
    const std::string rel = d_.write("out/u.rel", "old object");
    ASSERT_EQ(filemv(temp("CC1.$02", "new object").c_str(), rel.c_str(), "wb", 0), 0);
    discard_outputs();
    EXPECT_EQ(read(rel), "old object");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d_ / "out"),
                            std::filesystem::directory_iterator{}),
              1);
    EXPECT_EQ(commit_outputs(), nullptr); // nothing left to commit
    EXPECT_EQ(read(rel), "old object");
}

// Through a symbolic link the file it points to is replaced and the link stays.
TEST_F(OutputCommit, ALinkedOutputReplacesTheFileItNames) {
    // The link and its file lie in different folders, so staging has to use the folder of the real
    // file.
    const std::string real = d_.write("out/real.rel", "old");
    const std::string link = d_ / "link.rel";
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    ASSERT_EQ(filemv(temp("CC1.$02", "new").c_str(), link.c_str(), "wb", 0), 0);
    EXPECT_EQ(commit_outputs(), nullptr);
    struct stat st;
    // lstat again, because stat would describe the target and hide a replaced link.
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(read(real), "new");
}

// A folder that cannot take the staged file: the move fails at once, nothing is changed and
// the temporary stays for the driver's clean-up.
TEST_F(OutputCommit, AFolderThatCannotBeWrittenFailsTheMove) {
    // Permission bits do not stop root, so the failure could not be provoked.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
    const std::string rel = d_.write("out/u.rel", "old");
    // Without write permission the reserved file cannot be created, so stage_output gives up
    // before it touches the table. The mode is put back before the checks.
    ASSERT_EQ(::chmod((d_ / "out").c_str(), 0555), 0);
    const std::string t = temp("CC1.$02", "new");
    EXPECT_EQ(filemv(t.c_str(), rel.c_str(), "wb", 0), -1);
    ::chmod((d_ / "out").c_str(), 0755);
    EXPECT_EQ(read(rel), "old");
    // The source is still there because filling had not begun.
    EXPECT_TRUE(std::filesystem::exists(t));
    // An empty table commits successfully, so the failed move left no entry behind.
    EXPECT_EQ(commit_outputs(), nullptr);
    EXPECT_EQ(read(rel), "old");
}

// The old file gets a time far in the past, so a freshly written file could not match it by
// chance.
TEST_F(OutputCommit, KeepTimeGivesTheNewFileTheOldTimes) {
    const std::string fin = d_.write("out/u.fin", "same");
    struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, fin.c_str(), old, 0), 0);
    // The last argument, 1 here and 0 in the other tests, asks for the old times to be kept.
    ASSERT_EQ(filemv(temp("CC1.$08", "same").c_str(), fin.c_str(), "", 1), 0);
    EXPECT_EQ(commit_outputs(), nullptr);
    struct stat st;
    ASSERT_EQ(::stat(fin.c_str(), &st), 0);
    // The times were set on the staged file, and the rename carries them to the final name.
    EXPECT_EQ(st.st_mtim.tv_sec, 1000000000);
}

// Switches off what SetUp switched on; the output must then be in place without a commit.
TEST_F(OutputCommit, WithoutDeferringFilemvMovesAtOnce) {
    defer_output_moves(false);
    const std::string rel = d_ / "out/u.rel";
    ASSERT_EQ(filemv(temp("CC1.$02", "new").c_str(), rel.c_str(), "wb", 0), 0);
    EXPECT_EQ(read(rel), "new");
}

} // namespace
} // namespace q3v::core
