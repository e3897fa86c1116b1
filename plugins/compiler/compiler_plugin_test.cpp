// The compiler plug-in's own commands on a loaded project: the sheet's preparation, its
// help topics and the objects code 12 names.
#include "plugins/compiler/compiler_plugin.h"

#include "plugins/compiler/plugin_values.h"

#include "platform/registry.h"
#include "platform/scratch_dir_for_tests.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace q3v::ccq3v0p;
using q3v::platform::testing::ScopedEnv;
using q3v::platform::testing::ScratchDir;

namespace {

// Each test gets a fresh scratch project folder, a zeroed context and its own plugin, initialised
// before the test body runs. The context must be complete before Init, so a test that changes the
// language or the project's options calls Init again.
class Plugin : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("ccq3v0", "");
        // HelpTopicsByPage expects topics that start with "dir/help.chm": the part from ">" on
        // does not appear in them.
        ASSERT_TRUE(q3v::platform::registry_set(q3v::platform::RootKey::local_machine,
                                                "SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.CC", "HELP1",
                                                "dir/help.chm>win"));
        std::snprintf(ctx->projectDir, sizeof ctx->projectDir, "%s", dir.path().c_str());
        std::snprintf(ctx->projectFile, sizeof ctx->projectFile, "p.prj");
        std::snprintf(ctx->series, sizeof ctx->series, "Q3V0.OX");
        std::snprintf(ctx->toolDir, sizeof ctx->toolDir, "%s", dir.path().c_str());
        ctx->languageId = 9;
        ctx->debugMode = 1;
        ASSERT_EQ(plugin.Init(ctx.get(), nullptr, nullptr), 0);
    }
    ScratchDir dir;
    std::unique_ptr<QvToolContext> ctx = std::make_unique<QvToolContext>();
    CompilerPlugin plugin{CompilerValues()};
};

// A source's own set is chosen only when scope is 1 and the current source is a C file. The
// caption then carries the path as given, while the set's name carries it under the project
// folder. Scope 0, an assembler source or an empty name all fall back to the mode's set,
// "Options.CCQ3V0 0".
TEST_F(Plugin, TheSheetEditsTheModesSetUnderTheSourcesName) {
    struct {
        int scope;
        const char* source;
        std::string caption;
        std::string working;
    } cases[] = {
        {1, "a.c", "Compiler Options(a.c)", "Options.CCQ3V0 0 " + dir.path() + "/a.c"},
        {1, "sub/B.C", "Compiler Options(sub/B.C)", "Options.CCQ3V0 0 " + dir.path() + "/sub/B.C"},
        {0, "a.c", "Compiler Options", "Options.CCQ3V0 0"},
        {1, "a.asm", "Compiler Options", "Options.CCQ3V0 0"},
        {1, "", "Compiler Options", "Options.CCQ3V0 0"},
    };
    // One plugin serves all rows, so a row that falls back also shows that the caption and working
    // set of the row before were replaced.
    for (const auto& c : cases) {
        ctx->scope = c.scope;
        std::snprintf(ctx->currentSource, sizeof ctx->currentSource, "%s", c.source);
        // The sheet itself is not there yet: the command answers -1 once it is prepared.
        EXPECT_EQ(plugin.RunOptionDialog(ctx.get(), nullptr, nullptr), -1) << c.source;
        EXPECT_EQ(plugin.caption(), c.caption) << c.source;
        // This has to stop the test on failure, because the next line dereferences the working
        // set.
        ASSERT_TRUE(plugin.working()) << c.source;
        EXPECT_EQ(plugin.working()->name(), c.working) << c.source;
    }
    // Language 17 expects the Japanese caption where 9 gave the English one. Init runs again so
    // that the new language is in effect before the caption is prepared.
    ctx->languageId = 17;
    ASSERT_EQ(plugin.Init(ctx.get(), nullptr, nullptr), 0);
    ctx->scope = 0;
    plugin.RunOptionDialog(ctx.get(), nullptr, nullptr);
    EXPECT_EQ(plugin.caption(), "コンパイラオプションの設定");
}

// Pages 0 to 8 have anchors of their own. Page 9, past the last of them, and page -1, which stands
// in for index 10 of the loop, both lead to "Preprocessor".
TEST_F(Plugin, HelpTopicsByPage) {
    const char* anchors[] = {"Preprocessor", "MemoryModel", "DataAssign",     "Optimize",
                             "Debug",        "Output",      "Extend",         "Others",
                             "StartupRoutine", "Preprocessor", "Preprocessor"};
    for (int page = 0; page < 11; ++page)
        EXPECT_EQ(plugin.HelpTopic(page == 10 ? -1 : page),
                  std::string("dir/help.chm::/cc_ope_procedure_1.html#") + anchors[page])
            << page;
}

// The objects code 12 names, the chain's further blocks freed as the environment frees them.
std::vector<std::string> ExtraOutputs(CompilerPlugin& plugin, QvToolContext* ctx) {
    // Zeroed so that the chain ends at once when the command adds no further block.
    QvPathBlock first{};
    std::vector<std::string> names;
    if (plugin.GetExtraOutputFiles(ctx, nullptr, &first) < 0)
        return names;
    names.push_back(first.text);
    // The first block lives on this function's stack, so freeing starts at the second. The link is
    // read before its block is freed.
    for (QvPathBlock* b = first.next; b;) {
        names.push_back(b->text);
        QvPathBlock* next = b->next;
        std::free(b);
        b = next;
    }
    return names;
}

// The environment asks code 12 once per source, so the walk over the project's C sources is
// kept between calls; each row changes one thing it was derived from between two calls and
// the second answer must follow it.
TEST_F(Plugin, ExtraOutputsFollowEveryChangeOfWhatTheyComeFrom) {
    // The expected names follow from this list: b.asm gives no object, and sub/c.c gives c.rel
    // directly in the project folder, without "sub".
    const std::string sources = "[SrcFile]\r\nSource1=a.c\r\nSource2=b.asm\r\nSource3=sub/c.c\r\n";
    // The option section comes last in the project text, so a key appended to the end belongs to
    // it, while "Source4" has to go in before it to count as a source.
    const std::string sets = "[Options.CCQ3V0 0]\r\nVersion=370\r\n";
    const auto at = [&](const char* name) { return dir.path() + "/" + name; };
    struct Row {
        const char* name;
        std::string project;            // the project file before the first call
        std::function<void()> change;   // between the two calls
        std::vector<std::string> first, second;
    } rows[] = {
        {"nothing changes", sources + sets, [] {}, {at("a.rel"), at("c.rel")}, {at("a.rel"), at("c.rel")}},
        {"a C source is added",
         sources + sets,
         [&] { dir.write("p.prj", sources + "Source4=d.c\r\n" + sets); },
         {at("a.rel"), at("c.rel")},
         {at("a.rel"), at("c.rel"), at("d.rel")}},
        {"the project's last C source goes", sources + sets,
         [&] { dir.write("p.prj", "[SrcFile]\r\nSource1=a.c\r\n" + sets); },
         {at("a.rel"), at("c.rel")}, {at("a.rel")}},
        {"the user's parameter file names another object folder",
         sources + sets + "Parameterfile0=user.pcc\r\n",
         [&] { dir.write("user.pcc", "-otwo/\n"); },
         {at("one/a.rel"), at("one/c.rel")},
         {at("two/a.rel"), at("two/c.rel")}},
        {"the options are read again with an object folder", sources + sets,
         [&] {
             dir.write("p.prj", sources + sets + "Outobjectcmb0=obj/\r\n");
             ASSERT_EQ(plugin.Init(ctx.get(), nullptr, nullptr), 0);
         },
         {at("a.rel"), at("c.rel")},
         {at("obj/a.rel"), at("obj/c.rel")}},
    };
    // The calls go straight to the plugin and not through Gateway, so no gateway code drops the
    // walk between the two answers.
    for (Row& row : rows) {
        // Written anew for each row, because one row's change leaves "-otwo/" behind.
        dir.write("user.pcc", "-oone/\n");
        dir.write("p.prj", row.project);
        ASSERT_EQ(plugin.Init(ctx.get(), nullptr, nullptr), 0) << row.name;
        EXPECT_EQ(ExtraOutputs(plugin, ctx.get()), row.first) << row.name;
        row.change();
        EXPECT_EQ(ExtraOutputs(plugin, ctx.get()), row.second) << row.name;
    }
}

} // namespace
