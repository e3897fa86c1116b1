// The plug-ins' makefile fragments against a golden file: tool macro lines, dependency
// macros, the source and goal rules of the three groups with their ESC-split answers, and
// the object list macro.
#include "ide/build/testing/tool_fixture.h"
#include "platform/make_text.h"

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

void ExpectGolden(const std::string& text, const std::string& name) {
    const std::string path = std::string(Q3V_BUILD_TESTDATA) + "/" + name;
    if (std::getenv("Q3V_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream want;
    want << in.rdbuf();
    EXPECT_EQ(text, want.str()) << "Q3V_UPDATE_GOLDEN=1 rewrites " << path;
}

// The scratch folder's path (also as a makefile names it, blanks escaped) replaced by a
// fixed word, CR and ESC made visible.
std::string Shown(std::string text, const std::string& dir) {
    for (const std::string& d : {platform::make_escape(dir).value_or(dir), dir})
        for (size_t at; (at = text.find(d)) != std::string::npos;)
            text.replace(at, d.size(), "<DIR>");
    std::string out;
    for (char c : text)
        out += c == '\r' ? std::string("<CR>") : c == '\x1b' ? std::string("<ESC>") : std::string(1, c);
    return out;
}

struct MakefileTest : ::testing::Test, testing::ToolFixture {
    void SetUp() override {
        LoadAll({
            // Group 1 per source: a rule with an ESC-split macro part.
            {"cc", "desc 1 0 1 0 520 c\ntext 10 CC = ccq3v0\n"
                   "text 6 %B.obj : %S\r\t$(CC) %S%ECFLAGS_%B = -O\n"},
            // Group 1 per source, a target named by two sources.
            {"cm", "desc 1 0 1 0 520 c\ntext 6 common.obj\t: %S\n"},
            // Group 2 per source, no rule but a macro tail.
            {"as", "desc 1 0 2 0 520 asm\ntext 10 AS = asq3v0\r\n\ntext 6 %B.o : %S\n"},
            // Group 1 goal, group 2 goal with an ESC last, group 0 with an empty answer.
            {"lk", "desc 1 1 1 1 520 obj\ntext 10 LK = lkq3v0\ntext 6 a.lmf : $(OBJS)\r\tlk\n"},
            {"hx", "desc 1 2 2 1 520 lmf\ntext 6 a.hex : a.lmf%E\n"},
            {"cv", "desc 1 2 0 0 520 lmf\ntext 6 \n"},
            // Not a build tool: never asked.
            {"dg", "desc 0 0 1 0 520 c\ntext 10 NO = macro\ntext 6 never : here\n"},
            // A refused rule writes nothing.
            {"rf", "desc 1 0 1 0 520 c\n"},
        });
    }
};

TEST_F(MakefileTest, WriterFragments) {
    std::string macros, rules;
    ObjectList objects;
    macros += "== tool macros\n";
    tools.WriteToolMacros(&ctx, macros, false);
    macros += "== tool macros without stage 1\n";
    tools.WriteToolMacros(&ctx, macros, true);

    macros += "== dependency macros\n";
    std::vector<std::string> includes = {"inc/a b.h", dir / "p/inc/c.h", "../x.h", "//srv/h.h"};
    tools.WriteDepMacro(&ctx, macros, dir / "p/src/main-1.c", &includes);
    tools.WriteDepMacro(&ctx, macros, dir / "p/sub.c", nullptr);

    macros += "== source rules\n";
    for (const char* s : {"p/src/main-1.c", "p/sub.C", "p/boot.asm", "p/x.cc"}) {
        tools.WriteSourceRules2(&ctx, macros, rules, dir / s);
        tools.WriteSourceRules1(&ctx, macros, rules, dir / s, objects);
        tools.WriteSourceRules0(&ctx, macros, rules, dir / s);
    }
    macros += "== goal rules\n";
    tools.WriteGoalRules2(&ctx, macros, rules);
    std::string input = objects.JoinedWithBlanks();
    tools.WriteGoalRules1(&ctx, macros, rules, input.c_str());
    tools.WriteGoalRules0(&ctx, macros, rules, input.c_str());
    CToolDLL::WriteObjsMacro(macros, objects);
    ExpectGolden(Shown(macros + "== rule part\n" + rules, dir.path()), "writer_fragments.txt");
    EXPECT_EQ(ctx.currentSource[0], '\0'); // restored after each source
    EXPECT_EQ(ctx.scope, 0);
}

// An answer of two rules, the assembler source before the object: the object is the last
// rule's target.
struct TwoRuleTest : ::testing::Test, testing::ToolFixture {
    void SetUp() override {
        LoadAll({{"cc", "desc 1 0 1 0 520 c\ntext 6 obj/%B.asm : %S\r\tcc%n%nobj/%B.rel : "
                        "obj/%B.asm\r\tra\n"}});
    }
};

TEST_F(TwoRuleTest, TheObjectIsTheLastRulesTarget) {
    std::string macros, rules;
    ObjectList objects;
    tools.WriteSourceRules1(&ctx, macros, rules, dir / "p/main.c", objects);
    ASSERT_EQ(objects.GetCount(), 1) << rules;
    EXPECT_EQ(objects.GetItem(0).find("obj/main.rel"), 0u) << rules;
    EXPECT_EQ(objects.GetItem(0).find(".asm"), std::string::npos) << rules;
}

// A tool that answers no rule has nothing to make or refused; one that refused told the user
// why (a prompt of its own during the call), and the writers say so. A prompt beside a rule
// (a warning) refuses nothing. Each row is one plug-in asked as a source tool and as a goal
// tool; a second, answering plug-in of the same group still writes its rule after a refusal.
TEST(RefusedRule, ANoRuleWithAPromptIsARefusal) {
    struct Case {
        const char* what;
        const char* answer; // the table lines of code 6
        bool written;       // a rule in the rule part
        bool accepted;      // the writer's answer
    } cases[] = {
        {"a rule", "text 6 %B.rel : %S\r\tra\n", true, true},
        {"no rule, nothing said", "result 6 -1\n", false, true},
        {"no rule, the reason told", "result 6 -1\nprompt 6 1333\n", false, false},
        {"a rule and a warning", "text 6 %B.rel : %S\r\tra\nprompt 6 1334\n", true, true},
    };
    for (const Case& c : cases) {
        for (const char* desc : {"desc 1 0 1 0 520 asm\n", "desc 1 1 1 1 520 asm\n"}) {
            const bool goal = desc[7] == '1';
            SCOPED_TRACE(std::string(c.what) + (goal ? " (goal rule)" : " (source rule)"));
            testing::ToolFixture f;
            f.LoadAll({{"tl", std::string(desc) + c.answer},
                       {"ok", std::string(desc) + "text 6 other.rel : %S\r\tok\n"}});
            std::string macros, rules;
            ObjectList objects;
            const bool accepted =
                goal ? f.tools.WriteGoalRules1(&f.ctx, macros, rules, "a.rel")
                     : f.tools.WriteSourceRules1(&f.ctx, macros, rules, f.dir / "p/a.asm", objects);
            EXPECT_EQ(accepted, c.accepted) << rules;
            EXPECT_EQ(rules.find("\tra") != std::string::npos, c.written) << rules;
            EXPECT_NE(rules.find("\tok"), std::string::npos) << rules;
        }
    }
}

TEST(DepMacroName, RelativeToTheProjectFolder) {
    struct Case {
        const char* source;
        const char* name;
    } cases[] = {
        {"/w/p/src/main-1.c", "DEP_src_main_1_c"},
        {"/w/p/main.c", "DEP_main_c"},
        {"/w/lib/a.c", "DEP____lib_a_c"},
        {"/w/p/ソース.c", "DEP_ソース_c"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CToolDLL::MakeDepMacroName(c.source, "/w/p/p.prj"), c.name) << c.source;
}

TEST(ObjectList, NamesAreWholeLinesOnce) {
    ObjectList list;
    EXPECT_TRUE(list.Add("main.obj"));
    EXPECT_TRUE(list.Add("main.o")); // a prefix of a line is not the line
    EXPECT_FALSE(list.Add("main.obj"));
    EXPECT_TRUE(list.Add("\\sub\\x.obj"));
    EXPECT_FALSE(list.Add(""));
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetItem(2), "sub\\x.obj"); // the leading backslash dropped
    EXPECT_EQ(list.GetItem(3), "");
    EXPECT_EQ(list.JoinedWithBlanks(), "main.obj main.o \\sub\\x.obj");
    // A name with a blank stays one word for the goal plug-ins.
    EXPECT_TRUE(list.Add("obj/sum one.rel"));
    EXPECT_EQ(list.JoinedWithBlanks(), "main.obj main.o \\sub\\x.obj \"obj/sum one.rel\"");
    // Growing past its first block keeps every name.
    for (int i = 0; i < 2000; ++i)
        list.Add("object" + std::to_string(i) + ".obj");
    EXPECT_EQ(list.GetCount(), 2004);
    EXPECT_EQ(list.GetItem(2003), "object1999.obj");
}

} // namespace
} // namespace q3v::ide
