// Runs of panelcc in the process that check what it must not touch: files outside the
// output and work folders, and the board's own files.
#include "panel/compilers/cc/panelcc_app.h"

#include "panel/compilers/cc/files_for_tests.h"
#include "panel/compilers/cc/stand_in_tools_for_tests.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace q3v::panel::cc {
namespace {

namespace fs = std::filesystem;

struct Scene {
    platform::testing::ScratchDir d;
    platform::testing::ScopedEnv registry{"Q3V_REGISTRY", (d / "registry").c_str()};
    platform::testing::ScopedEnv path{"PATH", (d / "bin:/usr/bin:/bin").c_str()};
    platform::testing::ScopedEnv calls{"CALLS", (d / "calls").c_str()};
    platform::testing::ScopedEnv fail{"FAIL", ""};
    Scene() {
        WriteStandInTools(d / "bin");
        fs::copy(Q3V_PANEL_CC_BOARD, d / "brd", fs::copy_options::recursive);
        fs::copy_file(std::string(Q3V_PANEL_CC_TESTDATA) + "/chain.loc", d / "chain.loc");
        fs::create_directory(d / "out");
    }
    int compile(const std::string& out, const std::string& board) {
        return CompilePanel({"panelcc", d / "chain.loc", "-o", out, "-w", d.path(), "-t", board, "-x", "3", "-y", "4",
                             "-c", "1", "-eng"});
    }
};

TEST(CompilePanel, NeverWritesThroughALinkInTheOutputFolder) {
    Scene r;
    const std::string outside = r.d.write("outside.c", "KEEP\n");
    fs::create_directory(r.d / "out/src");
    fs::create_symlink(outside, r.d / "out/src/panel.c");
    fs::create_symlink(outside, r.d / "out/chain.loc");
    fs::create_symlink(outside, r.d / "chain.err");
    fs::create_symlink(outside, r.d / "out/chain.hex");
    fs::create_symlink(outside, r.d / "out/chain.plk");
    EXPECT_EQ(r.compile(r.d / "out", r.d / "brd"), 0);
    EXPECT_EQ(slurp(outside), "KEEP\n");
    EXPECT_FALSE(fs::is_symlink(r.d / "out/src/panel.c"));
    EXPECT_NE(slurp(r.d / "out/src/panel.c").find("void panel(void)"), std::string::npos);
    EXPECT_FALSE(fs::is_symlink(r.d / "chain.err"));
    EXPECT_FALSE(fs::is_symlink(r.d / "out/chain.plk"));
    EXPECT_TRUE(fs::is_regular_file(r.d / "out/chain.hex")); // the link went before the build
    const std::string log = slurp(r.d / "chain.err");
    EXPECT_TRUE(log.ends_with("]  0000:The compilation ended normally.\r\n")) << log;
}

TEST(CompilePanel, RefusesTheBoardFolderAsItsOwnOutput) {
    Scene r;
    const std::string head = slurp(r.d / "brd/src/panel.c");
    EXPECT_EQ(r.compile(r.d / "brd", r.d / "brd"), 3);
    EXPECT_EQ(slurp(r.d / "brd/src/panel.c"), head);
    const std::string log = slurp(r.d / "chain.err");
    EXPECT_NE(log.find("  (SrcDir is the target)\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("5203:The error occurred while executing it.\r\n"), std::string::npos) << log;
}

} // namespace
} // namespace q3v::panel::cc
