// Finding a plug-in by its description, an extension or a program, and the menu entries
// that mark the OS plug-in and the link-directive generator.
#include "ide/build/testing/tool_fixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace q3v::ide {
namespace {

struct QueryTest : ::testing::Test, testing::ToolFixture {
    void SetUp() override {
        dir.write("bin/ccq3v0", "");
        LoadAll({{"cc", "desc 1 0 1 0 520 c s\nexe " + dir / "bin/ccq3v0" + "\n"},
                 {"as", "desc 1 0 2 0 500 asm\n"},
                 {"lk", "desc 1 1 1 1 301 obj\n"},
                 {"os", "desc 1 2 2 0 500 cfg\nmenu 3 4 OSの設定(&O)\n"},
                 {"dir", "desc 0 2 0 0 500 dir lnk\nmenu 3 5 ﾘﾝｸﾃﾞｨﾚｸﾃｨﾌﾞｼﾞｪﾈﾚｰﾀの起動(&K)\n"}});
    }
};

TEST_F(QueryTest, FindToolByDescriptionAndExtension) {
    struct Case {
        int start;
        const char* ext;
        int build, stage, group, goal;
        int found;
    } cases[] = {
        {0, "C", 1, 0, 1, 0, 0},     // extensions compare in lower case
        {0, ".c", 1, 0, 1, 0, 0},    // a leading dot is dropped
        {0, "cc", 1, 0, 1, 0, -1},   // a whole word only
        {0, "s", -1, -1, -1, -1, 0},
        {1, "c", -1, -1, -1, -1, -1}, // the search starts at its index
        {0, "asm", 1, 0, 1, -1, -1},  // asm is of group 2
        {0, "", 1, -1, 1, 1, 2},
        {0, "", -1, 2, -1, -1, 3},
        {4, "", -1, 2, -1, -1, 4},
        {0, "DIR", 0, -1, 0, -1, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tools.FindTool(c.start, c.ext, c.build, c.stage, c.group, c.goal), c.found)
            << c.ext << " from " << c.start;
}

TEST_F(QueryTest, FindToolByProgramComparesFilesNotTexts) {
    symlink((dir / "bin/ccq3v0").c_str(), (dir / "p/link").c_str());
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (dir / "bin:" + path).c_str(), 1);
    int stage = -1;
    // The fake's console flag is 1: a console program.
    EXPECT_EQ(tools.FindToolByProgram(dir / "bin/ccq3v0", &stage), 2);
    EXPECT_EQ(stage, 0);
    stage = -1;
    EXPECT_EQ(tools.FindToolByProgram(dir / "p/link", &stage), 2);
    EXPECT_EQ(tools.FindToolByProgram("ccq3v0.EXE", &stage), 2);
    EXPECT_EQ(tools.FindToolByProgram(dir / "bin/../bin/ccq3v0", &stage), 2);
    EXPECT_EQ(tools.FindToolByProgram("lkq3v0", &stage), 0);
    EXPECT_EQ(stage, 2);
    setenv("PATH", path.c_str(), 1);
}

TEST_F(QueryTest, KindsOfPlugins) {
    struct Case {
        int i;
        bool build, source, make, v5;
    } cases[] = {
        {0, true, true, true, true},   {1, true, true, true, true},
        {2, true, false, true, false}, {3, true, false, true, true},
        {4, false, false, false, false}, {9, false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tools.IsBuildTool(c.i), c.build) << c.i;
        EXPECT_EQ(tools.IsSourceTool(c.i), c.source) << c.i;
        EXPECT_EQ(tools.IsMakeTool(c.i), c.make) << c.i;
        EXPECT_EQ(tools.IsV5BuildTool(c.i), c.v5) << c.i;
    }
    EXPECT_TRUE(tools.HasV5MakeTool());
    EXPECT_EQ(tools.GetInputExtensions(4), "dir lnk");
}

// Both entries are looked for in the project's Tool-menu list, copies of code 3's entries
// (the plug-in's block is freed at once).
TEST_F(QueryTest, OsSettingAndLinkDirectiveEntries) {
    std::vector<ToolMenuItem> toolMenu;
    for (int i = 0; i < tools.GetToolCount(); ++i)
        for (const QvMenuEntry& e : tools.GetMenuEntries(i, &ctx))
            if (e.type == 3)
                toolMenu.push_back({e, i});
    ASSERT_EQ(toolMenu.size(), 2u);
    EXPECT_FALSE(tools.HasOsSettingMenu(0, toolMenu));
    EXPECT_TRUE(tools.HasOsSettingMenu(3, toolMenu));
    EXPECT_FALSE(tools.HasOsSettingMenu(3, {}));
    EXPECT_TRUE(tools.HasV5OsTool(toolMenu));
    EXPECT_TRUE(tools.HasLinkDirectiveMenu(4, toolMenu));
    EXPECT_FALSE(tools.HasLinkDirectiveMenu(4, {}));
    EXPECT_FALSE(tools.HasLinkDirectiveMenu(3, toolMenu));
    // The bare text counts for the OS entry too; an entry of another plug-in does not.
    std::snprintf(toolMenu[0].entry.text, sizeof toolMenu[0].entry.text, "OSの設定");
    EXPECT_TRUE(tools.HasOsSettingMenu(3, toolMenu));
    toolMenu[0].tool = 2;
    EXPECT_FALSE(tools.HasOsSettingMenu(3, toolMenu));
}

} // namespace
} // namespace q3v::ide
