// The makefile pieces: macro line, output path, names in the rule.
#include "plugins/framework/rule_text.h"

#include "platform/scratch_dir_for_tests.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace q3v::plugin;

namespace {

TEST(RuleText, ToolMacroLine) {
    struct {
        const char* tools;
        const char* found;
        const char* line;
    } cases[] = {
        {"/opt/q3v0/bin", "/opt/q3v0/bin", "RA = $(TOOLDIR)/raq3v0"},
        {"/opt/q3v0/bin/", "/opt/q3v0/bin/sub", "RA = $(TOOLDIR)/sub/raq3v0"},
        {"/opt/q3v0/bin", "/opt/q3v0/bin2", "RA = /opt/q3v0/bin2/raq3v0"},
        {"", "/usr/bin", "RA = /usr/bin/raq3v0"},
        {"/OPT/q3v0/bin", "/opt/q3v0/bin", "RA = /opt/q3v0/bin/raq3v0"},
        // A blank in the tool's path: the command's first word stays whole.
        {"/opt/my tools/bin", "/opt/my tools/bin", "RA = \"$(TOOLDIR)/raq3v0\""},
        {"/opt/my tools/bin", "/opt/my tools/bin/ツール", "RA = \"$(TOOLDIR)/ツール/raq3v0\""},
        {"/opt/q3v0/bin", "/home/a b/bin", "RA = \"/home/a b/bin/raq3v0\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToolMacroLine("RA", c.tools, c.found, "raq3v0"), c.line) << c.found;
}

TEST(RuleText, OutputPath) {
    q3v::platform::testing::ScratchDir d;
    std::filesystem::create_directory(d / "obj");
    const std::string f = d.path();
    struct {
        const char* spec;
        bool own;
        std::string path;
    } cases[] = {
        {"", false, f + "/main.rel"},
        {"", true, f + "/main.rel"},
        {"obj", false, f + "/obj/main.rel"},
        {"obj", true, f + "/obj/main.rel"},          // an existing folder
        {"out", false, f + "/out/main.rel"},         // the project's set: always a folder
        {"out", true, f + "/out.rel"},               // a source's set: the file
        {"out/", true, f + "/out/main.rel"},
        {"out/m.obj", true, f + "/out/m.obj"},
        {"out.", true, f + "/out."},
        {"/abs/x", true, "/abs/x.rel"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OutputPath(c.spec, f, "main", ".rel", c.own), c.path) << c.spec << c.own;
    EXPECT_EQ(ParameterFileName(f, "main", ".pra"), f + "/main.pra");
}

TEST(RuleText, ParameterFilesOfSourcesWithOneBaseName) {
    const StringList sources = {"/p/a/x.asm", "/p/b/x.asm", "/p/x.c", "/p/x.h", "/p/x_1.S",
                                "/p/c/x.C",   "/p/y.c",     "/p/main.s"};
    EXPECT_EQ(ParameterFileWriters(sources, ".pcc"), (StringList{"/p/x.c", "/p/c/x.C", "/p/y.c"}));
    const StringList pra = ParameterFileWriters(sources, ".pra");
    EXPECT_EQ(pra, (StringList{"/p/a/x.asm", "/p/b/x.asm", "/p/x.c", "/p/x_1.S", "/p/c/x.C",
                               "/p/y.c", "/p/main.s"}));
    EXPECT_EQ(ParameterFileWriters(sources, ".pst"), (StringList{"/p/x_1.S", "/p/main.s"}));
    EXPECT_EQ(ParameterFileWriters(sources, ".plk"), StringList{});
    struct {
        const char* source;
        const char* pra;
    } cases[] = {
        {"/p/a/x.asm", "/p/x.pra"},   // the first keeps the name
        {"/p/b/x.asm", "/p/x_1.pra"}, // later ones in list order get the first free n
        {"/p/x.c", "/p/x_2.pra"},
        {"/p/x_1.S", "/p/x_1_1.pra"}, // x_1 was taken by the second
        {"/p/c/x.C", "/p/x_3.pra"},
        {"/p/y.c", "/p/y.pra"},
        {"/p/q/x.c", "/p/x_4.pra"}, // not in the list: after every writer
        {"c/x.C", "/p/x_3.pra"},    // named relative to the project folder
    };
    for (const auto& c : cases)
        EXPECT_EQ(UniqueParameterFileName("/p", pra, c.source, ".pra"), c.pra) << c.source;
    // All at once: the same names.
    const StringList all = ParameterFileNames("/p", pra, ".pra");
    ASSERT_EQ(all.size(), pra.size());
    for (size_t i = 0; i < pra.size(); ++i)
        EXPECT_EQ(all[i], UniqueParameterFileName("/p", pra, pra[i], ".pra")) << pra[i];
    const StringList pcc = ParameterFileWriters(sources, ".pcc");
    EXPECT_EQ(UniqueParameterFileName("/p", pcc, "/p/x.c", ".pcc"), "/p/x.pcc");
    EXPECT_EQ(UniqueParameterFileName("/p", pcc, "/p/c/x.C", ".pcc"), "/p/x_1.pcc");
}

// A set's option words around the user's parameter file: the last "-f" counts (case
// ignored), its quotes go, empty lines drop out.
TEST(RuleText, SplitsTheWordsAtTheParameterFile) {
    using Lines = std::vector<std::string>;
    struct {
        const char* words;
        Lines before;
        bool named;
        const char* file;
        Lines after;
    } cases[] = {
        {"-c1\n-w2\n", {"-c1", "-w2"}, false, "", {}},
        {"-c1\n-f\"my opts.txt\"\n-w2\n", {"-c1"}, true, "my opts.txt", {"-w2"}},
        {"-fa.txt\n-c1\n-Fb.txt\n-w2", {"-fa.txt", "-c1"}, true, "b.txt", {"-w2"}},
        {"\n\n-c1\n\n-fp.txt\n\n", {"-c1"}, true, "p.txt", {}},
        {"", {}, false, "", {}},
    };
    for (const auto& c : cases) {
        const ParameterFileSplit s = SplitAtParameterFile(c.words);
        EXPECT_EQ(s.before, c.before) << c.words;
        EXPECT_EQ(s.named, c.named) << c.words;
        EXPECT_EQ(s.file, c.file) << c.words;
        EXPECT_EQ(s.after, c.after) << c.words;
    }
}

TEST(RuleText, NamesInTheRule) {
    EXPECT_EQ(RuleName("/p/obj/main.rel", "/p"), "obj/main.rel");
    EXPECT_EQ(RuleName("/p/my obj/main.rel", "/p"), "\"my obj/main.rel\"");
    EXPECT_EQ(RuleName("/q/main.rel", "/p"), "../q/main.rel");
    EXPECT_EQ(RuleName("/q/main.rel", "rel"), "");
    EXPECT_EQ(ChipOption("/dev/dq3v0a12.q3v"), "-cq3v0a12");
    EXPECT_EQ(DeviceFolder("/my dev/dq3v0a12.q3v"), "\"/my dev/\"");
    EXPECT_EQ(RuleText("main.rel", "main.asm", "$(DEP_main)", "$(RA) -fmain.pra"),
              "main.rel : main.asm $(DEP_main)\r\n\t$(RA) -fmain.pra");
    // In a rule's target and prerequisites: the name make reads as one word.
    EXPECT_EQ(MakeRuleName(RuleName("/p/my obj/main.rel", "/p")), "my\\ obj/main.rel");
    EXPECT_EQ(MakeRuleName(RuleNameOrPath("/q r/表 計算.s", "rel")), "/q\\ r/表\\ 計算.s");
    EXPECT_EQ(MakeRuleName("obj/$x.rel"), "obj/$$x.rel");
    EXPECT_EQ(MakeRuleName("main.rel"), "main.rel");
}

} // namespace
