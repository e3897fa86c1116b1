// The assembler plug-in's own commands on a loaded project: the sheet's preparation (the
// working copy the sheet edits and its caption) and the object names of code 9.
#include "plugins/framework/raq3v0p/assembler_plugin.h"

#include "plugins/framework/raq3v0p/assembler_options.h"
#include "plugins/framework/raq3v0p/plugin_values.h"

#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>
#include <memory>

using namespace q3v::raq3v0p;
using q3v::platform::testing::ScratchDir;

namespace {

class Plugin : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("raq3v0", "");
        dir.write("p.prj", "[VorazorOvazeri]\r\nVersion=5.00\r\n"
                           "[Options.RAQ3V0 0]\r\nVersion=200\r\nO0=obj\r\nKS=1\r\n"
                           "[Options.RAQ3V0 0 " + dir.path() + "/own.asm]\r\nVersion=200\r\n"
                           "O0=out/own.o\r\nKX=1\r\n");
        std::snprintf(ctx->projectDir, sizeof ctx->projectDir, "%s", dir.path().c_str());
        std::snprintf(ctx->projectFile, sizeof ctx->projectFile, "p.prj");
        std::snprintf(ctx->series, sizeof ctx->series, "Q3V0.OX");
        std::snprintf(ctx->toolDir, sizeof ctx->toolDir, "%s", dir.path().c_str());
        ctx->languageId = 9;
        ctx->debugMode = 1;
        ctx->sources = sources;
        ctx->sourceCount = 3;
        ASSERT_EQ(plugin.Init(ctx.get(), nullptr, nullptr), 0);
    }
    ScratchDir dir;
    const char* sources[3] = {"a.asm", "sub/b.asm", "own.asm"};
    std::unique_ptr<QvToolContext> ctx = std::make_unique<QvToolContext>();
    AssemblerPlugin plugin{AssemblerValues()};
};

TEST_F(Plugin, TheSheetEditsACopyUnderTheSetsName) {
    struct {
        int scope;
        const char* source;
        std::string caption;
        std::string working;
        const char* words; // the copy's option words
    } cases[] = {
        // A source without a set of its own starts from the mode's.
        {1, "a.asm", "Assembler Options(a.asm)", "Options.RAQ3V0 0 " + dir.path() + "/a.asm",
         "-oobj -ks "},
        {1, "own.asm", "Assembler Options(own.asm)",
         "Options.RAQ3V0 0 " + dir.path() + "/own.asm", "-oout/own.o -kx "},
        {0, "own.asm", "Assembler Options", "Options.RAQ3V0 0", "-oobj -ks "},
        {1, "a.c", "Assembler Options", "Options.RAQ3V0 0", "-oobj -ks "},
        {1, "", "Assembler Options", "Options.RAQ3V0 0", "-oobj -ks "},
    };
    for (const auto& c : cases) {
        ctx->scope = c.scope;
        std::snprintf(ctx->currentSource, sizeof ctx->currentSource, "%s", c.source);
        // Without the window layer's sheet the command answers -1 once it is prepared.
        EXPECT_EQ(plugin.RunOptionDialog(ctx.get(), nullptr, nullptr), -1) << c.source;
        EXPECT_EQ(plugin.caption(), c.caption) << c.source;
        ASSERT_TRUE(plugin.working()) << c.source;
        EXPECT_EQ(plugin.working()->name(), c.working) << c.source;
        std::string words;
        BuildOptionText(*plugin.working(), words, " ");
        EXPECT_EQ(words, c.words) << c.source;
    }
    // The copy is not stored: a source without a set still has none.
    EXPECT_FALSE(plugin.sets().Find("Options.RAQ3V0 0 " + dir.path() + "/a.asm"));
}

TEST_F(Plugin, ObjectNamesOfTheModesAndTheSourcesSets) {
    struct {
        const char* source;
        std::string object;
    } cases[] = {
        {"a.asm", dir.path() + "/obj/a.rel"},
        {"sub/b.asm", dir.path() + "/obj/b.rel"},
        {"own.asm", dir.path() + "/out/own.o"},
    };
    for (const auto& c : cases) {
        std::snprintf(ctx->currentSource, sizeof ctx->currentSource, "%s", c.source);
        char out[QV_PATH] = {};
        EXPECT_EQ(plugin.GetOutputName(ctx.get(), nullptr, out), 0) << c.source;
        EXPECT_EQ(std::string(out), c.object) << c.source;
    }
}

} // namespace
