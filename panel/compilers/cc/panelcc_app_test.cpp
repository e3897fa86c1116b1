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

// A symbolic link at any name the run writes in the output folder, or in the place of one of
// its folders, ends the run at that step with a line naming it; the file or folder it names
// keeps its bytes. The run's own error log in the work folder is replaced, not followed.
TEST(CompilePanel, RefusesEveryLinkInTheOutputFolder) {
    const struct {
        const char* name;
        bool folder;
        int exit_code;
        const char* result;
    } cases[] = {
        {"chain.loc", false, 3, "5202"},   {"PANEL.inc", false, 1, "1001"},   {"var.inc", false, 1, "1001"},
        {"chain.log", false, 1, "1001"},   {"src", true, 3, "5203"},          {"src/main.c", false, 3, "5203"},
        {"include", true, 3, "5204"},      {"obj", true, 3, "5205"}, {"chain.prj", false, 3, "5206"},
        {"lk.dr", false, 3, "5206"},       {"src/panel.c", false, 3, "5203"}, {"chain.plk", false, 3, "1002"},
        {"chain.map", false, 3, "1002"},   {"chain.hex", false, 3, "1002"},   {"obj/main.rel", false, 3, "1002"},
    };
    for (const auto& c : cases) {
        Scene r;
        const std::string outside = r.d.write("outside.c", "KEEP\n");
        fs::create_directory(r.d / "elsewhere");
        const std::string kept = r.d.write("elsewhere/main.c", "KEPT TOO\n");
        const std::string at = r.d / ("out/" + std::string(c.name));
        fs::create_directories(fs::path(at).parent_path());
        if (c.folder) fs::create_directory_symlink(r.d / "elsewhere", at);
        else fs::create_symlink(outside, at);
        fs::create_symlink(outside, r.d / "chain.err");
        EXPECT_EQ(r.compile(r.d / "out", r.d / "brd"), c.exit_code) << c.name;
        EXPECT_EQ(slurp(outside), "KEEP\n") << c.name;
        EXPECT_EQ(slurp(kept), "KEPT TOO\n") << c.name;
        EXPECT_TRUE(fs::is_symlink(at)) << c.name << ": the link stays";
        EXPECT_FALSE(fs::is_symlink(r.d / "chain.err"));
        const std::string log = slurp(r.d / "chain.err");
        EXPECT_NE(log.find("  (A symbolic link is in the way: " + at + ")\r\n"), std::string::npos) << log;
        EXPECT_NE(log.find(std::string("]  ") + c.result + ":"), std::string::npos) << log;
    }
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
