// The shared conflict check: an output that is a file the run reads, however it is named.
#include "cmdline/conflict_check.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace q3v::cmdline {
namespace {

using platform::testing::ScratchDir;

TEST(ConflictCheck, AnOutputNamingAnInputByAnyNameIsCaughtWhicheverComesSecond) {
    ScratchDir d;
    const std::string in = d.write("a.h", "#define A 1\n");
    ASSERT_EQ(::symlink(in.c_str(), (d / "sym.h").c_str()), 0);
    ASSERT_EQ(::link(in.c_str(), (d / "hard.h").c_str()), 0);
    for (const std::string& out : {in, d / "sym.h", d / "hard.h", d / "./a.h"}) {
        // The input first, as an include file opened after the outputs were named...
        start_run_files();
        EXPECT_FALSE(check_output(out));
        auto c = check_input(in);
        ASSERT_TRUE(c) << out;
        EXPECT_EQ(c->output, out);
        EXPECT_EQ(c->input, in);
        EXPECT_EQ(c->text(), out + "' and '" + in);
        // ...and the other way round, as the source against the outputs.
        start_run_files();
        EXPECT_FALSE(check_input(in));
        c = check_output(out);
        ASSERT_TRUE(c) << out;
        EXPECT_EQ(c->output, out);
        EXPECT_EQ(c->input, in);
    }
}

TEST(ConflictCheck, AnOpenFileIsComparedByItsIdentity) {
    ScratchDir d;
    const std::string in = d.write("b.h", "");
    start_run_files();
    EXPECT_FALSE(check_output(d / "b.h"));
    const int fd = ::open(in.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    auto c = check_input(fd, "b.h");
    ::close(fd);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->text(), d / "b.h" + "' and 'b.h");
}

TEST(ConflictCheck, NewNamesDevicesAndOtherFilesNeverClash) {
    ScratchDir d;
    const std::string in = d.write("c.c", "int c;\n");
    d.write("c.rel", "old");
    start_run_files();
    EXPECT_FALSE(check_input(in));
    EXPECT_FALSE(check_output(d / "c.rel"));
    EXPECT_FALSE(check_output(d / "new.asm"));
    EXPECT_FALSE(check_output("NUL"));
    EXPECT_FALSE(check_output("con"));
    // A new run forgets the files of the last one.
    start_run_files();
    EXPECT_FALSE(check_output(in));
}

} // namespace
} // namespace q3v::cmdline
