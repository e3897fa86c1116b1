// The link rule and its parameter file on a real folder: the user's output word replaced on
// its line, names the makefile or the parameter file cannot carry as they stand, and files
// that cannot be written.
#include "plugins/linker/lk_rule.h"
#include "plugins/linker/lk_test_support.h"

#include "platform/scratch_dir_for_tests.h"

#include "plugins/framework/project_text.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace q3v::lkq3v0p {
namespace {

using testing::LinkModule;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Fixture {
    platform::testing::ScratchDir dir;
    LinkModule m;
    CLinkOptionSet set = m.Set();
    LinkInput in;
    Fixture() {
        m.module.project_dir = dir.path();
        in.set = &set;
        in.project_dir = dir.path();
        in.device_path = "/dev folder/dq3v0a12.q3v";
    }
    int Rule(const std::string& objects, std::string& rule, std::string& failed) {
        const std::string base = FirstObjectBase(objects);
        const auto path = LoadModulePath(in, base, failed);
        if (!path)
            return -1;
        return ComposeLinkRule(in, objects, *path, rule, failed);
    }
};

TEST(LinkRule, UserOutputWordReplacedWhereTheScannerEndedIt) {
    struct Case {
        const char* line;
        const char* target;   // as the linker gets it
        const char* rule;     // as the rule names it
        const char* map;      // named after the load module, not the start-up object
        const char* plk_line; // the line as the linker gets it
    };
    const Case cases[] = {
        {"-kp -o\"q.lmf\" -w0", "q.lmf", "q.lmf", "q.map", "-kp\r\n-oq.lmf -w0\r\n"},
        {"-o\"out dir/q.lmf\" -w2", "\"out dir/q.lmf\"", "out\\ dir/q.lmf", "\"out dir/q.map\"",
         "-o\"out dir/q.lmf\" -w2\r\n"},
        {"-oplain -j", "plain.lmf", "plain.lmf", "plain.map", "-oplain.lmf -j\r\n"},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.dir.write("user.plk", std::string(c.line) + "\n");
        f.set.SetString(kParameterfileList, "user.plk");
        f.in.c_source = true;
        f.in.startup = f.dir.path() + "/s0l.rel";
        std::string rule, failed;
        ASSERT_EQ(f.Rule("main.rel", rule, failed), 0) << c.line;
        EXPECT_EQ(rule, std::string(c.rule) + " : $(OBJS)\r\n\t$(LK) -fmain.plk") << c.line;
        const std::string plk = ReadAll(f.dir.path() + "/main.plk");
        EXPECT_EQ(plk, "-y\"/dev folder/\"\r\n-o" + std::string(c.target) + "\r\n-p" + c.map +
                           "\r\ns0l.rel\r\n-s\r\n" + c.plk_line + "main.rel\r\n")
            << c.line;
    }
}

// The linker names a map nobody named after its first input; with the start-up object first
// the map is named after the load module, unless the options name the map or turn it off.
TEST(LinkRule, MapNamedAfterTheLoadModule) {
    const auto startup_fixture = [](Fixture& f) {
        f.in.c_source = true;
        f.in.startup = f.dir.path() + "/s0l.rel";
    };
    {
        Fixture f;
        startup_fixture(f);
        std::string rule, failed;
        ASSERT_EQ(f.Rule("main.rel sub.rel", rule, failed), 0);
        EXPECT_EQ(ReadAll(f.dir.path() + "/main.plk"),
                  "-y\"/dev folder/\"\r\n-omain.lmf\r\n-pmain.map\r\ns0l.rel\r\n-s\r\nmain.rel\r\n"
                  "sub.rel\r\n");
        f.in.parameter_file = false;
        ASSERT_EQ(f.Rule("main.rel sub.rel", rule, failed), 0);
        EXPECT_EQ(rule, "main.lmf : $(OBJS)\r\n\t$(LK) -y\"/dev folder/\" -omain.lmf -pmain.map s0l.rel -s "
                        "main.rel sub.rel ");
    }
    {
        // The load module's folder and name, its extension replaced; a name without one.
        const char* const outputs[][2] = {{"out/prog.lmf", "out/prog.map"},
                                          {"my out/prog", "\"my out/prog.map\""},
                                          {"v1.2/prog.", "v1.2/prog.map"},
                                          {"v1.2/", "v1.2/main.map"}};
        for (const auto& o : outputs) {
            Fixture f;
            startup_fixture(f);
            std::filesystem::create_directory(f.dir.path() + "/v1.2");
            f.set.SetString(kOList, o[0]);
            f.in.parameter_file = false;
            std::string rule, failed;
            ASSERT_EQ(f.Rule("main.rel", rule, failed), 0) << o[0];
            EXPECT_NE(rule.find(" -p" + std::string(o[1]) + " s0l.rel "), std::string::npos) << rule;
        }
    }
    {
        // A map the options name, a map turned off, and no start-up object: no word of the
        // plug-in's own.
        for (int variant = 0; variant < 3; ++variant) {
            Fixture f;
            if (variant != 2)
                startup_fixture(f);
            if (variant == 0)
                f.set.SetString(kPList, "link.map");
            if (variant == 1)
                f.set.SetValue(kP, 0);
            f.in.parameter_file = false;
            std::string rule, failed;
            ASSERT_EQ(f.Rule("main.rel", rule, failed), 0);
            EXPECT_EQ(rule.find("-pmain.map"), std::string::npos) << rule;
            if (variant == 0) {
                EXPECT_NE(rule.find(" -plink.map "), std::string::npos) << rule;
            }
            if (variant == 1) {
                EXPECT_NE(rule.find(" -np "), std::string::npos) << rule;
            }
        }
    }
}

TEST(LinkRule, NamesAndFilesThatCannotBeCarried) {
    {
        // A '$' reaches the linker through the makefile doubled.
        Fixture f;
        f.set.SetString(kOList, "a$b.lmf");
        std::string rule, failed;
        ASSERT_EQ(f.Rule("main.rel", rule, failed), 0);
        EXPECT_EQ(rule, "a$$b.lmf : $(OBJS)\r\n\t$(LK) -fmain.plk");
        f.m.module.switch_value = 0;
        f.in.parameter_file = false;
        ASSERT_EQ(f.Rule("main.rel x$.rel", rule, failed), 0);
        EXPECT_EQ(rule, "a$$b.lmf : $(OBJS)\r\n\t$(LK) -y\"/dev folder/\" -oa$$b.lmf main.rel x$$.rel ");
        // The command-line form leaves no parameter file behind.
        EXPECT_FALSE(std::filesystem::exists(f.dir.path() + "/main.plk"));
    }
    {
        // ';' and '#' begin a comment in a parameter file.
        Fixture f;
        std::string rule, failed;
        EXPECT_EQ(f.Rule("main.rel obj#2.rel", rule, failed), kMsgNameInFile);
        EXPECT_EQ(failed, "obj#2.rel");
        EXPECT_TRUE(rule.empty());
    }
    {
        Fixture f;
        std::filesystem::create_directory(f.dir.path() + "/main.plk");
        std::string rule, failed;
        EXPECT_EQ(f.Rule("main.rel", rule, failed), kMsgCannotWrite);
        EXPECT_EQ(failed, f.dir.path() + "/main.plk");
    }
    {
        Fixture f;
        f.set.SetString(kParameterfileList, "gone.plk");
        std::string rule, failed;
        EXPECT_EQ(f.Rule("main.rel", rule, failed), -1);
        EXPECT_EQ(failed, f.dir.path() + "/gone.plk");
    }
}

// Any stored section and any user's file: the set reads and saves, and a rule is refused or
// has its two lines.
TEST(LinkRule, RandomSectionsAndUserFiles) {
    std::mt19937 rng(106);
    const std::string alphabet = "-oO fF\"\r\n;#=.,/$bBgGiIzZ0123456789AEHPSW";
    const auto random_text = [&](size_t n) {
        std::string t;
        for (size_t i = 0; i < n; ++i)
            t += alphabet[rng() % alphabet.size()];
        return t;
    };
    const char* keys[] = {"Version=", "O0=", "GO=", "GOSizeValue=", "GI=", "GIValue=", "B0=",
                          "I0=", "Parameterfile0=", "Etcetera0=", "ZB=", "CommandFile=", "LL="};
    for (int round = 0; round < 300; ++round) {
        Fixture f;
        f.m.module.facts = kFactOnChipDebug | kFactSecurityId | kFactFlashStart;
        std::string section = "[Options.LKQ3V0 0]\r\nVersion=" + std::to_string(rng() % 300) + "\r\n";
        for (int k = 0; k < 6; ++k)
            section += std::string(keys[rng() % std::size(keys)]) + random_text(rng() % 12) + "\r\n";
        plugin::ProjectText file;
        file.SetText(section);
        f.set.Load(file);
        f.dir.write("user.plk", random_text(rng() % 60));
        if (round % 2)
            f.set.SetHistoryEntry(kParameterfileList, 0, "user.plk");
        f.in.parameter_file = round % 3 != 0;
        f.in.c_source = round % 4 == 0;
        f.in.startup = "s0l.rel";
        std::string rule, failed;
        const std::string objects = round % 5 ? "main.rel \"b c.rel\"" : random_text(20);
        if (f.Rule(objects, rule, failed) == 0) {
            EXPECT_NE(rule.find(" : $(OBJS)\r\n\t$(LK) "), std::string::npos) << rule;
        }
        plugin::ProjectText out;
        f.set.Save(out);
    }
}

TEST(LinkRule, CommandWords) {
    EXPECT_EQ(SplitCommandWords("  a \"b c\"\td\n\"e\" "),
              (plugin::StringList{"a", "\"b c\"", "d", "\"e\""}));
    EXPECT_EQ(FirstObjectBase("\"my dir/first one.rel\" b.rel"), "first one");
    EXPECT_EQ(FirstObjectBase(" "), "");
}

} // namespace
} // namespace q3v::lkq3v0p
