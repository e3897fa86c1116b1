// The list converter's rules on a real project folder: which sources give an absolute list,
// where the list and the object come from, both forms of the options, and the failures.
#include "plugins/listconv/lc_rule.h"
#include "plugins/listconv/lc_test_support.h"

#include "platform/scratch_dir_for_tests.h"
#include "plugins/framework/project_text.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace q3v::lcnvq3v0p {
namespace {

using testing::ListModule;

std::string Fill(std::string text, const std::string& dir) {
    for (size_t at = text.find("@W@"); at != std::string::npos; at = text.find("@W@", at))
        text.replace(at, 3, dir);
    return text;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Fixture {
    platform::testing::ScratchDir dir;
    ListModule m;
    plugin::COptionSet set = m.Set();
    plugin::ProjectText file;
    Fixture() {
        set.SetValue(kRun, 1);
        set.SetItem(kOList, 0, "lst/");
    }
    int Rules(const std::string& sections, std::string& rules, RuleFault& fault,
              bool command_file = false) {
        // The linker's section with its load module, unless the case gives its own.
        const std::string linker = sections.find("[Options.LKQ3V0 0]") == std::string::npos
                                       ? "[Options.LKQ3V0 0]\nVersion=200\nOFILE=@W@/out.lmf\n"
                                       : "";
        file.SetText(Fill(linker + sections, dir.path()));
        ListRuleInput in;
        in.file = &file;
        in.project_dir = dir.path();
        in.series_word = "Q3V0";
        in.options = &set;
        in.output = set.Current(kOList);
        in.command_file = command_file;
        return ComposeListRules(in, rules, fault);
    }
};

constexpr const char* kTail = "\r\n\r\n";

TEST(ListRule, SourcesListsAndObjectsAsTheToolsLeaveThem) {
    struct Case {
        const char* what;
        const char* sections;
        const char* rules; // "|" for the rule's line ends
    };
    const Case cases[] = {
        {"assembler's own list", "[SrcFile]\nSource1=a.asm\n",
         "lst/a.p : a.prn $(OBJS) out.lmf\r\n\t$(LCNV) -ra.rel -lout.lmf -olst/ a.prn|"},
        {"list folder and object folder of the assembler's set",
         "[SrcFile]\nSource1=a.asm\n[Options.RAQ3V0 0]\nVersion=200\nP=1\nP0=plist/\nO0=obj/\n",
         "lst/a.p : plist/a.prn $(OBJS) out.lmf\r\n\t$(LCNV) -robj/a.rel -lout.lmf -olst/ "
         "plist/a.prn|"},
        {"-np on the page", "[SrcFile]\nSource1=a.asm\n[Options.RAQ3V0 0]\nVersion=200\nP=0\n",
         ""},
        {"-np of the parameter file after -p on the page",
         "[SrcFile]\nSource1=a.asm\n[Options.RAQ3V0 0]\nVersion=200\nP=1\nParameterfile0=ra.txt\n",
         ""},
        {"-p of the parameter file after -np on the page",
         "[SrcFile]\nSource1=a.asm\n[Options.RAQ3V0 0]\nVersion=200\nP=0\nParameterfile0=rap.txt\n",
         "lst/a.p : l/a.prn $(OBJS) out.lmf\r\n\t$(LCNV) -ra.rel -lout.lmf -olst/ l/a.prn|"},
        {"a compiler's parameter file that cannot be read",
         "[SrcFile]\nSource1=main.c\n[Options.CCQ3V0 0]\nVersion=200\nParameterfile0=gone.txt\n",
         nullptr},
        {"C source without assembler output, header, unknown kind",
         "[SrcFile]\nSource1=main.c\nSource2=defs.h\nSource3=notes.txt\n", ""},
        {"C source with assembler output",
         "[SrcFile]\nSource1=defs.h\nSource2=main.C\n[Options.CCQ3V0 0]\nVersion=200\n"
         "Outasmsrcchk=1\nOutasmsrc=1157\n",
         "lst/main.p : main.prn $(OBJS) out.lmf\r\n\t$(LCNV) -rmain.rel -lout.lmf -olst/ "
         "main.prn|"},
        {"C source whose parameter file turns the output off",
         "[SrcFile]\nSource1=main.c\n[Options.CCQ3V0 0]\nVersion=200\nOutasmsrcchk=1\n"
         "Parameterfile0=cc.txt\n",
         ""},
        // A set that stored no Outasmoptall takes the assembler's options, as the structured
        // assembler's own rule does.
        {"structured-assembler sources, with the project's -np",
         "[SrcFile]\nSource1=calc.s\nSource2=more.S\n[Options.STQ3V0 0]\nVersion=200\n"
         "Outasmoptall=0\n[Options.STQ3V0 0 @W@/more.S]\nVersion=200\n"
         "[Options.RAQ3V0 0]\nVersion=200\nP=0\n",
         "lst/calc.p : calc.prn $(OBJS) out.lmf\r\n\t$(LCNV) -rcalc.rel -lout.lmf -olst/ "
         "calc.prn|"},
        {"the step options of the structured assembler name the list",
         "[SrcFile]\nSource1=calc.s\n[Options.STQ3V0 0]\nVersion=200\nOutasmopt0=-pst/ -o\"ob j/\"\n",
         "lst/calc.p : st/calc.prn $(OBJS) out.lmf\r\n\t$(LCNV) -r\"ob j/calc.rel\" -lout.lmf "
         "-olst/ st/calc.prn|"},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.dir.write("ra.txt", "-o obj ; a comment\r\n-np\r\n");
        f.dir.write("rap.txt", "-pl/\n");
        f.dir.write("cc.txt", "-nsa\n");
        std::string rules;
        RuleFault fault;
        const int answer = f.Rules(c.sections, rules, fault);
        if (!c.rules) {
            EXPECT_EQ(answer, 0) << c.what;
            EXPECT_EQ(rules, "") << c.what;
            continue;
        }
        std::string want = c.rules;
        for (size_t at = want.find('|'); at != std::string::npos; at = want.find('|', at))
            want.replace(at, 1, kTail);
        EXPECT_EQ(answer, 0) << c.what;
        EXPECT_EQ(rules, want) << c.what;
    }
}

TEST(ListRule, ParameterFileFormWritesCrLfLinesAndTakesTheUsersFileIn) {
    Fixture f;
    f.dir.write("user.lc", "-e\n; the user's comment\n-ouser/\n");
    f.set.SetItem(kParameterfileList, 0, "user.lc");
    f.set.SetItem(kEtceteraList, 0, "-x$");
    std::string rules;
    RuleFault fault;
    ASSERT_EQ(f.Rules("[SrcFile]\nSource1=a.asm\nSource2=b dir/a.asm\n", rules, fault, true), 0);
    // The user's "-o" decides the folder; the second "a" takes a name of its own.
    EXPECT_EQ(rules, "user/a.p : a.prn $(OBJS) out.lmf\r\n\t$(LCNV) -fa.plc\r\n\r\n"
                     "user/a.p : a.prn $(OBJS) out.lmf\r\n\t$(LCNV) -fa_1.plc\r\n\r\n");
    EXPECT_EQ(ReadAll(f.dir / "a.plc"),
              "-ra.rel\r\n-lout.lmf\r\n-olst/\r\n-e\r\n; the user's comment\r\n-ouser/\r\n-x$\r\n"
              "a.prn\r\n");
    EXPECT_TRUE(std::filesystem::exists(f.dir / "a_1.plc"));

    // The command-line form: comments cut, '$' doubled, the file left before deleted.
    rules.clear();
    ASSERT_EQ(f.Rules("[SrcFile]\nSource1=a.asm\n", rules, fault, false), 0);
    EXPECT_EQ(rules, "user/a.p : a.prn $(OBJS) out.lmf\r\n\t$(LCNV) -ra.rel -lout.lmf -olst/ -e "
                     "-ouser/ -x$$ a.prn\r\n\r\n");
    EXPECT_FALSE(std::filesystem::exists(f.dir / "a.plc"));
}

TEST(ListRule, FailuresAnswerMinusOneAndKeepTheRulesBefore) {
    struct Case {
        const char* what;
        const char* sections;
        bool command_file;
        const char* user_file; // the "-f" value
        int message;
        bool rules_before;
    };
    const Case cases[] = {
        {"no load module", "[SrcFile]\nSource1=a.asm\n[Options.LKQ3V0 0]\nOFILE=\n", false,
         nullptr, 0, false},
        {"the list converter's -f file missing", "[SrcFile]\nSource1=a.asm\n", false,
         "gone.lc", 0, false},
        {"the assembler's file for the object missing",
         "[SrcFile]\nSource1=a.asm\nSource2=b.asm\n[Options.RAQ3V0 0 @W@/b.asm]\nVersion=200\n"
         "Parameterfile0=gone.txt\n",
         false, nullptr, 0, true},
        {"a name the parameter file cannot carry", "[SrcFile]\nSource1=a.asm\nSource2=x;y.asm\n",
         true, nullptr, kMsgNameInFile, true},
        {"a parameter file that cannot be written", "[SrcFile]\nSource1=a.asm\nSource2=w.asm\n",
         true, nullptr, kMsgCannotWrite, true},
    };
    for (const Case& c : cases) {
        Fixture f;
        std::filesystem::create_directory(f.dir / "w.plc");
        if (c.user_file)
            f.set.SetItem(kParameterfileList, 0, c.user_file);
        std::string rules;
        RuleFault fault;
        EXPECT_EQ(f.Rules(c.sections, rules, fault, c.command_file), -1) << c.what;
        EXPECT_EQ(fault.message, c.message) << c.what;
        EXPECT_EQ(rules.rfind("lst/a.p : a.prn", 0) == 0, c.rules_before) << c.what;
    }
}

TEST(ListRule, TheAnswerLimitStopsBeforeTheRuleThatWouldPassIt) {
    Fixture f;
    std::string sections = "[SrcFile]\n";
    for (int i = 1; i <= 400; ++i)
        sections += "Source" + std::to_string(i) + "=source_number_" + std::to_string(i) + ".asm\n";
    std::string rules;
    RuleFault fault;
    EXPECT_EQ(f.Rules(sections, rules, fault), -1);
    EXPECT_EQ(fault.message, kMsgTooManyFiles);
    EXPECT_LT(rules.size(), 10240u);
    EXPECT_GT(rules.size(), 10240u - 200);
    EXPECT_EQ(rules.substr(rules.size() - 4), "\r\n\r\n");
}

} // namespace
} // namespace q3v::lcnvq3v0p
