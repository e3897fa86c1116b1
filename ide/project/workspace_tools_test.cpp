// The project's plug-ins against copies of the fake plug-in, found through the device
// registration of the project's series.
#include "ide/project/workspace.h"
#include "ide/project/testing/files.h"
#include "ide/project/testing/recording_host.h"
#include "platform/scratch_dir_for_tests.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace q3v::ide {
namespace {

using testing::Slurp;

struct ToolsTest : ::testing::Test {
    platform::testing::ScratchDir dir;
    testing::RecordingHost host;
    CWorkSpace ws{host};

    void Plugin(const std::string& name, const std::string& table) {
        std::filesystem::create_directories(dir / "lib");
        std::filesystem::copy_file(FAKEPLUGIN_PATH, dir / ("lib/" + name + ".so"));
        dir.write("lib/" + name + ".tbl", table);
    }
    std::string Log(const std::string& name) { return Slurp(dir / ("lib/" + name + ".log")); }

    void SetUp() override {
        host.programDir = dir / "bin";
        host.registry["S\\Name"] = "Series S";
        host.registry["S\\Dev"] = "DevS";
        host.registry["S\\Tool1"] = "cc.dll"; // a Windows registration: read as cc.so
        host.registry["S\\Tool2"] = dir / "lib/lk.so";
        host.registry["DevS\\Dir"] = dir / "dev";
        host.registry["DevS\\D1"] = "d1.dvf";
        std::filesystem::create_directories(dir / "dev");
        dir.write("dev/d1.dvf", "");
        Plugin("cc", "desc 1 0 1 0 520 c\nexe " + dir / "bin/ccq3v0" + "\nmenu 3 7 &Compiler Options...\n"
                     "menu 0 8 Export\nmenu 9 9 dropped\ntext 9 %B.obj\nresult 8 0\n");
        Plugin("lk", "desc 1 2 2 1 500 obj\nexe " + dir / "bin/lkq3v0" + "\nmenu 2 5 &Link Options...\n"
                     "result 8 1\n");
        std::filesystem::create_directories(dir / "p");
        std::filesystem::create_directories(dir / "bin");
        dir.write("bin/lkq3v0", "");
        dir.write("bin/ccq3v0", "");
        ASSERT_TRUE(ws.CreateProject(dir / "w.prw", dir / "p/", "G", dir / "p/p.prj", "P", "S",
                                     "D1"));
    }
};

TEST_F(ToolsTest, TheCurrentProjectsPluginsAreLoadedWithTheirMenusAndReleasedOnSwitch) {
    CPrjEntry* e = ws.GetCurrentProject();
    ASSERT_NE(e, nullptr);
    // Created: the set-up loaded and released both; mode 4 entered with menus (enter 3).
    EXPECT_EQ(e->tools.GetToolNameCount(), 2);
    EXPECT_EQ(e->tools.GetToolName(0), "cc.dll");
    ASSERT_EQ(e->tools.GetToolCount(), 2);
    EXPECT_EQ(e->toolMenus[3].size(), 1u);
    EXPECT_STREQ(e->toolMenus[3][0].entry.text, "&Compiler Options...");
    EXPECT_EQ(e->toolMenus[0].size(), 1u);
    EXPECT_EQ(e->toolMenus[2].size(), 1u);
    EXPECT_EQ(e->toolMenus[2][0].tool, 1);
    EXPECT_EQ(e->data.GetBuildModeCount(), 2); // no plug-in modes: the two built-in ones
    // cc: set-up (0, 2, 3, the build modes 20 and 21, its related files 16, 1), then the
    // load of mode 4 (0, 2, 3, and 16 as the project still has no related files).
    std::string log = Log("cc");
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 11) << log;
    EXPECT_EQ(log.substr(0, 2), "0 ");

    // The program that runs a command is the linker's file (its stage 2), however named; 2:
    // the fake's tools run as console programs.
    int stage = -1;
    EXPECT_EQ(ws.FindCurPrjTool((dir / "bin/lkq3v0").c_str(), &stage), 2);
    EXPECT_EQ(stage, 2);
    EXPECT_EQ(ws.FindCurPrjTool((dir / "bin/../bin/lkq3v0.exe").c_str(), nullptr), 2);
    EXPECT_EQ(ws.FindCurPrjTool((dir / "bin/nothing").c_str(), &stage), 0);
    EXPECT_EQ(stage, 2);
    EXPECT_EQ(ws.FindCurPrjTool(nullptr, &stage), 0);

    // The source's output, made absolute against the project file.
    std::string out;
    ASSERT_TRUE(ws.GetSourceOutputFile(nullptr, dir / "p/main.c", out));
    EXPECT_EQ(out, dir / "p/main.obj");
    EXPECT_FALSE(ws.GetSourceOutputFile(nullptr, dir / "p/main.asm", out));

    // Closing releases: code 1 to each, menus emptied.
    ASSERT_TRUE(ws.Close());
    EXPECT_NE(Log("lk").find("\n1 "), std::string::npos);
}

TEST_F(ToolsTest, OptionSavesStopAtTheFirstFailureAndAReadOnlyProjectIsRefused) {
    host.shown.clear();
    host.notices.clear();
    EXPECT_FALSE(ws.SaveAllToolOptions()); // lk answers 1 to code 8
    EXPECT_EQ(host.ShownIds(), std::vector<int>{2179});
    EXPECT_EQ(host.notices, std::vector<std::string>{"REPPRJ MODIFIED"}); // cc's save
    host.shown.clear();
    ::chmod((dir / "p/p.prj").c_str(), 0444);
    EXPECT_FALSE(ws.SaveToolOptions(0, nullptr));
    EXPECT_EQ(host.ShownIds(), std::vector<int>{2178});
}

TEST_F(ToolsTest, APluginThatDoesNotLoadIsShownAndTheProjectHasNoTools) {
    std::filesystem::remove(dir / "lib/lk.so"); // a new file: the old one is mapped
    dir.write("lib/lk.so", "not a library");
    host.shown.clear();
    ws.CloseCurProject();
    CPrjEntry* e = ws.GetCurrentProject();
    EXPECT_EQ(host.ShownIds(), std::vector<int>{2220}); // F0129
    ASSERT_EQ(host.shown[0].args, std::vector<std::string>{dir / "lib/lk.so"});
    EXPECT_EQ(e->tools.GetToolCount(), 0);
    for (auto& list : e->toolMenus)
        EXPECT_TRUE(list.empty());
}

TEST_F(ToolsTest, AMissingPluginFileIsShownAndPassedOver) {
    std::filesystem::remove(dir / "lib/lk.so");
    host.shown.clear();
    ws.CloseCurProject();
    CPrjEntry* e = ws.GetCurrentProject();
    EXPECT_EQ(host.ShownIds(), std::vector<int>{2183}); // F0114, when the names are read
    EXPECT_EQ(host.shown[0].args, std::vector<std::string>{dir / "lib/lk.so"});
    EXPECT_EQ(e->tools.GetToolNameCount(), 1);
    EXPECT_EQ(e->tools.GetToolCount(), 1);
    EXPECT_EQ(e->toolMenus[3].size(), 1u);
}

TEST_F(ToolsTest, ADeviceThatIsNotInstalledLoadsNoPlugin) {
    std::filesystem::remove(dir / "dev/d1.dvf");
    ws.CloseCurProject();
    EXPECT_EQ(ws.GetCurrentProject()->tools.GetToolCount(), 0);
    std::string out;
    EXPECT_FALSE(ws.GetSourceOutputFile(nullptr, dir / "p/main.c", out));
    EXPECT_FALSE(ws.SaveAllToolOptions());
}

} // namespace
} // namespace q3v::ide
