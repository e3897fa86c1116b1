#include "platform/output_file.h"

#include "platform/cleanup.h"
#include "platform/open_file.h"
#include "platform/paths.h"
#include "platform/run_files.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace q3v::platform {
namespace {

using testing::ScratchDir;

std::string contents(const std::string& path) {
    auto d = read_file(path);
    return d ? std::string(d->begin(), d->end()) : std::string("<none>");
}

TEST(OutputFile, CommitReplacesAtOnce) {
    ScratchDir d;
    const std::string out = d.write("a.rel", "old");
    OutputFile f;
    ASSERT_TRUE(f.open(out));
    EXPECT_NE(f.temp_path(), out);
    EXPECT_EQ(split_path(f.temp_path()).folder, split_path(out).folder);
    fputs("new data", f.stream());
    fflush(f.stream());
    // Until the commit the old file stays as it was.
    EXPECT_EQ(contents(out), "old");
    ASSERT_TRUE(f.commit());
    EXPECT_FALSE(f.is_open());
    EXPECT_EQ(contents(out), "new data");
    EXPECT_EQ(d.listing(), "a.rel\n");
}

// Replacing behaves as a rename: another name of the old file keeps the old contents, the
// new file has its own mode, and nothing is left beside it; a new name is simply created.
TEST(OutputFile, CommitOverAFileWithAnotherNameLeavesThatNameTheOldFile) {
    ScratchDir d;
    const std::string out = d.write("a.rel", "old");
    ASSERT_EQ(::link(out.c_str(), (d / "b.rel").c_str()), 0);
    for (const std::string& name : {out, d / "c.rel"}) {
        OutputFile f;
        ASSERT_TRUE(f.open(name));
        fputs("new", f.stream());
        ASSERT_TRUE(f.commit());
        EXPECT_EQ(contents(name), "new");
    }
    EXPECT_EQ(contents(d / "b.rel"), "old");
    struct stat a, b;
    ASSERT_EQ(stat(out.c_str(), &a), 0);
    ASSERT_EQ(stat((d / "b.rel").c_str(), &b), 0);
    EXPECT_NE(a.st_ino, b.st_ino);
    EXPECT_EQ(a.st_nlink, 1u);
    EXPECT_EQ(d.listing(), "a.rel\nb.rel\nc.rel\n");
}

TEST(OutputFile, AbandonAndDestroyLeaveNoPartialFile) {
    ScratchDir d;
    const std::string kept = d.write("kept.lst", "previous");
    {
        OutputFile f;
        ASSERT_TRUE(f.open(d / "new.rel"));
        fputs("partial", f.stream());
    }
    {
        OutputFile f;
        ASSERT_TRUE(f.open(kept));
        fputs("partial", f.stream());
        f.abandon();
        f.abandon();
    }
    EXPECT_EQ(d.listing(), "kept.lst\n");
    EXPECT_EQ(contents(kept), "previous");
}

TEST(OutputFile, CleanupRemovesOpenTemporary) {
    ScratchDir d;
    OutputFile f;
    ASSERT_TRUE(f.open(d / "x.hex"));
    const std::string temp = f.temp_path();
    EXPECT_TRUE(exists(temp));
    run_cleanup(); // what an interrupt does
    EXPECT_FALSE(exists(temp));
    EXPECT_FALSE(f.commit()); // the temporary is gone: the commit fails and says so
    EXPECT_EQ(d.listing(), "");
}

TEST(OutputFile, MoveKeepsOwnership) {
    ScratchDir d;
    OutputFile a;
    ASSERT_TRUE(a.open(d / "m"));
    OutputFile b(std::move(a));
    EXPECT_FALSE(a.is_open());
    fputs("m", b.stream());
    ASSERT_TRUE(b.commit());
    EXPECT_EQ(contents(d / "m"), "m");
}

TEST(OutputFile, Failures) {
    ScratchDir d;
    OutputFile f;
    EXPECT_FALSE(f.open(d / "nodir/x"));
    EXPECT_FALSE(f.open(d.path())); // a folder
    EXPECT_FALSE(f.open(""));
    EXPECT_FALSE(f.commit());
    EXPECT_EQ(d.listing(), "");
}

TEST(OutputFile, ThroughSymlinkReplacesTarget) {
    ScratchDir d;
    d.write("real", "old");
    ASSERT_EQ(symlink("real", (d / "link").c_str()), 0);
    OutputFile f;
    ASSERT_TRUE(f.open(d / "link"));
    fputs("new", f.stream());
    ASSERT_TRUE(f.commit());
    struct stat st;
    ASSERT_EQ(lstat((d / "link").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(contents(d / "real"), "new");
}

TEST(OutputFile, NulDevice) {
    ScratchDir d;
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(d.path().c_str()), 0);
    OutputFile f;
    ASSERT_TRUE(f.open("nul"));
    fputs("discarded", f.stream());
    EXPECT_TRUE(f.commit());
    EXPECT_EQ(d.listing(), "");
    ASSERT_EQ(chdir(old), 0);
}

// A noted input is refused at the open and, when noted after the open, at the commit; the
// input keeps its bytes either way.
TEST(OutputFile, NeverReplacesANotedInput) {
    ScratchDir d;
    const std::string in = d.write("in.asm", "source");
    ASSERT_EQ(symlink(in.c_str(), (d / "link").c_str()), 0);
    forget_run_files();
    note_input(in);
    OutputFile f;
    EXPECT_FALSE(f.open(d / "link"));
    EXPECT_EQ(errno, EEXIST);
    forget_run_files();
    ASSERT_TRUE(f.open(d / "link"));
    fputs("overwritten", f.stream());
    note_input(in);
    EXPECT_FALSE(f.commit());
    EXPECT_EQ(errno, EEXIST);
    forget_run_files();
    EXPECT_EQ(contents(in), "source");
    EXPECT_EQ(d.listing(), "in.asm\nlink\n");
}

} // namespace
} // namespace q3v::platform
