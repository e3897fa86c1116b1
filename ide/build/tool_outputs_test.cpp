// The output names of the plug-ins, the goal files, and deleting outputs.
#include "ide/build/build_messages.h"
#include "ide/build/testing/tool_fixture.h"

#include "platform/output_record.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::ide {
namespace {

struct OutputsTest : ::testing::Test, testing::ToolFixture {
    std::vector<std::string> sourceNames;
    std::vector<const char*> sources;

    void SetUp() override {
        LoadAll({{"cc", "desc 1 0 1 0 520 c\ntext 9 %B.obj\nlist 11 " + dir / "p/own.c" +
                            "\nlist 12 cc.lst\n"},
                 {"as", "desc 1 0 1 0 520 s\ntext 9 obj/%B.o\n"},
                 {"lk", "desc 1 1 1 1 520 obj\ntext 9 a.lmf\nlist 12 a.map\nlist 12 a.sym\n"},
                 {"hx", "desc 1 2 1 1 520 lmf\ntext 9 a.hex\n"}});
        sourceNames = {dir / "p/main.c", dir / "p/own.c", dir / "p/start.s"};
        for (const auto& s : sourceNames)
            sources.push_back(s.c_str());
        ctx.sources = sources.data();
        ctx.sourceCount = static_cast<int32_t>(sources.size());
    }
    bool Exists(const std::string& name) { return std::filesystem::exists(dir / ("p/" + name)); }
    void Touch(std::initializer_list<const char*> names) {
        std::filesystem::create_directories(dir / "p/obj");
        for (const char* n : names)
            dir.write(std::string("p/") + n, "x");
    }
    // The files as a build of the project writes them: noted before, recorded after.
    void Built(std::initializer_list<const char*> names) {
        std::vector<std::string> paths;
        for (const char* n : names)
            paths.push_back(dir / ("p/" + std::string(n)));
        record.begin(paths);
        Touch(names);
        ASSERT_TRUE(record.end());
        tools.SetOutputRecord(&record);
    }
    platform::OutputRecord record{dir / "p/p.prj"};
};

TEST_F(OutputsTest, OutputAndGoalNames) {
    std::string out;
    ASSERT_TRUE(tools.GetOutputFileName(&ctx, dir / "p/main.c", out));
    EXPECT_EQ(out, dir / "p/main.obj");
    ASSERT_TRUE(tools.GetOutputFileName(&ctx, dir / "p/start.s", out));
    EXPECT_EQ(out, dir / "p/obj/start.o");
    EXPECT_FALSE(tools.GetOutputFileName(&ctx, dir / "p/x.obj", out)); // no source tool
    ctx.projectFile[0] = '\0';
    EXPECT_FALSE(tools.GetOutputFileName(&ctx, dir / "p/main.c", out));
    EXPECT_EQ(out, "");
    Put(ctx.projectFile, dir / "p/p.prj");

    // The goal is the last goal tool's; a name that does not fit is refused.
    ASSERT_TRUE(tools.GetGoalFileName(&ctx, out, 260));
    EXPECT_EQ(out, "a.hex");
    EXPECT_FALSE(tools.GetGoalFileName(&ctx, out, 5));
    std::vector<std::string> goals;
    ASSERT_TRUE(tools.CollectGoalFiles(&ctx, goals));
    EXPECT_EQ(goals, (std::vector<std::string>{"a.lmf", "a.map", "a.sym", "a.hex"}));
    ASSERT_TRUE(tools.GetGoalOutputName(&ctx, out));
    EXPECT_EQ(out, "a.lmf");
    EXPECT_STREQ(ctx.goalBase, "a");
}

TEST_F(OutputsTest, GoalFilesNeedInterfaceVersion301) {
    CToolDLL old;
    old.Load(Plugin("old", "desc 1 1 1 1 300 obj\ntext 9 a.lmf\n"), &ctx);
    std::vector<std::string> goals;
    EXPECT_FALSE(old.CollectGoalFiles(&ctx, goals));
}

TEST_F(OutputsTest, InvalidationDeletesOneSourceWithOwnOptionsOrAll) {
    Built({"main.obj", "own.obj", "cc.lst", "obj/start.o", "a.lmf", "a.map"});
    // A current source with options of its own: only its outputs.
    Put(ctx.currentSource, dir / "p/own.c");
    tools.InvalidateOutputs(0, &ctx);
    EXPECT_FALSE(Exists("own.obj"));
    EXPECT_FALSE(Exists("cc.lst"));
    EXPECT_TRUE(Exists("main.obj"));
    EXPECT_STREQ(ctx.currentSource, (dir / "p/own.c").c_str()); // restored
    // Without own options: every source of the plug-in's extensions.
    Put(ctx.currentSource, dir / "p/main.c");
    tools.InvalidateOutputs(0, &ctx);
    EXPECT_FALSE(Exists("main.obj"));
    EXPECT_TRUE(Exists("obj/start.o"));
    // Another build tool: its code-9 file only.
    tools.InvalidateOutputs(2, &ctx);
    EXPECT_FALSE(Exists("a.lmf"));
    EXPECT_TRUE(Exists("a.map"));
}

TEST_F(OutputsTest, CleaningDeletesEveryOutputAndListsWhatStays) {
    Built({"main.obj", "cc.lst", "obj/start.o", "a.lmf", "a.map", "a.sym", "p.plg", "obj/boot.o"});
    tools.CleanOutputs(host, &ctx, dir / "p/boot.s");
    for (const char* n : {"main.obj", "cc.lst", "obj/start.o", "a.lmf", "a.map", "a.sym",
                          "p.plg", "obj/boot.o"})
        EXPECT_FALSE(Exists(n)) << n;
    EXPECT_TRUE(host.shown.empty());
    // A recorded output that cannot be deleted is listed with F0131 (a folder that the user
    // may not write keeps it; the superuser may write any).
    Built({"a.hex"});
    if (::geteuid() != 0) {
        ::chmod((dir / "p").c_str(), 0555);
        tools.CleanOutputs(host, &ctx, "");
        ::chmod((dir / "p").c_str(), 0755);
        ASSERT_EQ(host.shown.size(), 1u);
        EXPECT_EQ(host.shown[0].id, msg::kF0131);
        ASSERT_EQ(host.output.size(), 3u);
        EXPECT_EQ(host.output[0], "<shown>");
        EXPECT_EQ(host.output[2], "\t" + dir / "p/a.hex");
        // Without a main window nothing is shown.
        host.shown.clear();
        host.mainWindow = false;
        ::chmod((dir / "p").c_str(), 0555);
        tools.CleanOutputs(host, &ctx, "");
        ::chmod((dir / "p").c_str(), 0755);
        EXPECT_TRUE(host.shown.empty());
    }
}

// Only what a build of the project wrote is deleted: a file at an output's name that the
// build did not write, or one changed since, stays; without a record nothing is deleted.
TEST_F(OutputsTest, CleaningLeavesWhatNoBuildWrote) {
    Touch({"main.obj", "a.lmf"});
    tools.CleanOutputs(host, &ctx, "");
    EXPECT_TRUE(Exists("main.obj"));
    EXPECT_TRUE(Exists("a.lmf"));
    Built({"a.map", "a.sym"});
    dir.write("p/a.sym", "edited by hand");
    tools.CleanOutputs(host, &ctx, "");
    EXPECT_TRUE(Exists("main.obj"));
    EXPECT_TRUE(Exists("a.lmf"));
    EXPECT_FALSE(Exists("a.map"));
    EXPECT_TRUE(Exists("a.sym"));
    tools.InvalidateOutputs(2, &ctx);
    EXPECT_TRUE(Exists("a.lmf"));
}

TEST_F(OutputsTest, BroadcastsPassTheOsPluginOverForCode25) {
    CToolDLL set;
    set.Load(Plugin("x", "desc 1 0 1 0 520 c\n"), &ctx);
    set.Load(Plugin("os", "desc 1 2 2 0 520 cfg\nmenu 3 1 OSの設定(&O)\n"), &ctx);
    std::vector<ToolMenuItem> toolMenu;
    for (const QvMenuEntry& e : set.GetMenuEntries(1, &ctx))
        toolMenu.push_back({e, 1});
    ClearLog("x");
    ClearLog("os");
    set.BroadcastCode24(&ctx, "tk.h");
    set.BroadcastCode25(&ctx, "tk.h", toolMenu);
    EXPECT_EQ(Log("x"), "24 0 |tk.h|-1\n25 0 |tk.h|-1\n");
    EXPECT_EQ(Log("os"), "24 0 |tk.h|-1\n");
}

} // namespace
} // namespace q3v::ide
