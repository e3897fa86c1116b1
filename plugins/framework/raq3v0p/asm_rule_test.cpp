// Rules of assembler sources without the assembler: the user's parameter files that give no
// rule, names the rule cannot carry, and what the parameter file holds.
#include "plugins/framework/raq3v0p/asm_rule.h"

#include "plugins/framework/raq3v0p/assembler_options.h"
#include "plugins/framework/raq3v0p/assembler_schema.h"
#include "plugins/framework/raq3v0p/res/strings.h"

#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace q3v::raq3v0p;
using q3v::plugin::COptionSet;

namespace {

// The module keeps pointers to `text` and the schema, and the sets built in the tests point to the
// module, so a Project has to outlive its sets and should not be copied.
struct Project {
    Project() {
        module.schema = &AssemblerSchema();
        module.text = &text;
        module.project_dir = dir.path();
    }
    // The set is passed by address and marked as the source's own. The device file lies in "dev"
    // below the project, which is where "-cq3v0a12" and "-ydev/" in the expected texts come from.
    AsmRuleInput Input(const COptionSet& set, std::string source, bool parameter_file) const {
        return {std::move(source), dir.path(), dir.path() + "/dev/dq3v0a12.q3v", &set, true,
                parameter_file, dir.path() + "/x.pra"};
    }
    // Binary mode keeps the CR LF pairs as written. A missing file reads as an empty string.
    std::string Read(const std::string& name) const {
        std::ifstream f(dir.path() + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    q3v::platform::testing::ScratchDir dir;
    q3v::plugin::PluginText text{"raq3v0p", Strings()};
    q3v::plugin::OptionModule module;
};

TEST(AsmRule, UsersParameterFilesThatGiveNoRule) {
    Project p;
    // The length 8 is given because the literal holds a NUL; without it the string would end after
    // "-ks" and the file would be plain text.
    p.dir.write("binary.txt", std::string("-ks\0-kx\n", 8));
    std::filesystem::create_directories(p.dir.path() + "/folder.txt");
    for (const char* file : {"missing.txt", "binary.txt", "folder.txt", "\"\""}) {
        COptionSet set(&p.module, "Options.RAQ3V0 0 " + p.dir.path() + "/x.asm", 1);
        set.SetItem(kItemParameterFile, 0, file);
        // The user's file is read before the switch is looked at, so both settings must give the
        // same fault, and AsmObjectPath must refuse as well.
        for (bool parameter_file : {true, false}) {
            const AsmRule r = MakeAsmRule(p.Input(set, "x.asm", parameter_file), "$(D)");
            EXPECT_EQ(r.fault, RuleFault::unreadable_file) << file;
            EXPECT_TRUE(r.text.empty()) << file;
            std::string failed;
            EXPECT_FALSE(AsmObjectPath(p.Input(set, "x.asm", parameter_file), failed)) << file;
        }
    }
    // The fault comes before anything is written, even with the switch on.
    EXPECT_FALSE(std::filesystem::exists(p.dir.path() + "/x.pra"));
}

// A '$' is carried by doubling it, while '#' and line breaks are refused in either mode. A ';' is
// refused just for the parameter file, whose reader would take it as a comment, so "a;b.asm"
// appears twice with different results.
TEST(AsmRule, NamesTheRuleCannotCarry) {
    struct {
        const char* source;
        bool parameter_file;
        RuleFault fault;
        const char* rule; // the first line when there is one
    } cases[] = {
        {"cost$.asm", true, RuleFault::none, "cost$$.rel : cost$$.asm $(D)"},
        {"cost$.asm", false, RuleFault::none, "cost$$.rel : cost$$.asm $(D)"},
        {"a#b.asm", false, RuleFault::bad_name, nullptr},
        {"a\nb.asm", false, RuleFault::bad_name, nullptr},
        {"a\rb.asm", true, RuleFault::bad_name, nullptr},
        {"a;b.asm", true, RuleFault::bad_name, nullptr},
        {"a;b.asm", false, RuleFault::none, "a;b.rel : a;b.asm $(D)"},
    };
    for (const auto& c : cases) {
        // A fresh folder per case, so an "x.pra" left by an accepted case cannot spoil the check
        // of a refused one.
        Project p;
        COptionSet set(&p.module, "Options.RAQ3V0 0", 1);
        const AsmRule r = MakeAsmRule(p.Input(set, c.source, c.parameter_file), "$(D)");
        EXPECT_EQ(r.fault, c.fault) << c.source;
        if (c.rule)
            EXPECT_EQ(r.text.substr(0, r.text.find('\r')), c.rule) << c.source;
        else
            EXPECT_FALSE(std::filesystem::exists(p.dir.path() + "/x.pra")) << c.source;
    }
}

TEST(AsmRule, ParameterFileHoldsTheUsersLinesBetweenTheOwnWords) {
    Project p;
    // Mixed line ends on purpose: the parameter file must come out with CR LF throughout.
    p.dir.write("user.txt", "-ks ; symbols\r\n# a comment line\n-ouser.rel\n");
    COptionSet set(&p.module, "Options.RAQ3V0 0 " + p.dir.path() + "/x.asm", 0);
    set.SetItem(kItemParameterFile, 0, "user.txt");
    set.SetItem(kItemEtcetera, 0, "-kx -lf");
    const AsmRule on = MakeAsmRule(p.Input(set, "x.asm", true), "");
    ASSERT_EQ(on.fault, RuleFault::none);
    // The object follows the "-o" of the user's file, not the source's name.
    EXPECT_EQ(on.object, p.dir.path() + "/user.rel");
    // No "-ox.rel" appears among the words before the user's lines, because the file names the
    // object itself. The further options keep their shared line, and the source closes the file.
    EXPECT_EQ(p.Read("x.pra"), "-cq3v0a12\r\n-ydev/\r\n-ng\r\n-nga\r\n-ks ; symbols\r\n"
                               "# a comment line\r\n-ouser.rel\r\n-kx -lf\r\nx.asm\r\n");
    // Without the parameter file the comments are cut and the stale file goes.
    const AsmRule off = MakeAsmRule(p.Input(set, "x.asm", false), "");
    // The first line ends in a blank because `deps` is empty, and nothing follows the command.
    EXPECT_EQ(off.text, "user.rel : x.asm \r\n\t$(RA) -cq3v0a12 -ydev/ -ng -nga -ks -ouser.rel "
                        "-kx -lf x.asm");
    EXPECT_FALSE(std::filesystem::exists(p.dir.path() + "/x.pra"));
    // A rule longer than the environment's answer is still whole: the caller refuses it.
    set.SetItem(kItemEtcetera, 0, std::string(12000, 'k'));
    EXPECT_GT(MakeAsmRule(p.Input(set, "x.asm", false), "").text.size(), 12000u);
}

} // namespace
