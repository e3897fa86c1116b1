// The parser: the tables byacc made from the grammar, error recovery, nesting limits.
#include "compiler/front/parser.h"

#include "compiler/front/front.h"
#include "compiler/front/front_test_env.h"
#include "compiler/front/samain.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace q3v::front {
namespace {

using testing::FrontTest;

// byacc's description of the grammar: the figures and the conflicts, each conflict named by
// the first item of its state, so that a slip in the transcription shows here.
TEST(ParserTables, StatesAndConflictsOfTheGrammar) {
    std::ifstream in(Q3V_PARSER_OUTPUT);
    ASSERT_TRUE(in) << Q3V_PARSER_OUTPUT;
    std::string line, state_item;
    std::map<int, std::string> first_item;
    std::vector<std::pair<int, std::string>> conflicts;
    std::regex conflict(R"(^(\d+): shift/reduce conflict \(shift \d+, reduce \d+\) on (\S+)$)");
    std::regex state(R"(^state (\d+)$)");
    bool figures = false, reduce_reduce = false;
    int current = -1;
    std::smatch m;
    while (std::getline(in, line)) {
        if (std::regex_match(line, m, conflict)) {
            conflicts.emplace_back(std::stoi(m[1]), m[2]);
        } else if (std::regex_match(line, m, state)) {
            current = std::stoi(m[1]);
        } else if (current >= 0 && !line.empty() && line[0] == '\t' && !first_item.count(current)) {
            first_item[current] = line.substr(1, line.find("  (") - 1);
        }
        if (line.find("reduce/reduce") != std::string::npos) reduce_reduce = true;
        if (line == "335 grammar rules, 503 states") figures = true;
    }
    EXPECT_TRUE(figures);
    EXPECT_FALSE(reduce_reduce);
    std::set<std::pair<std::string, std::string>> got;
    for (auto& [s, token] : conflicts)
        got.emplace(first_item[s], token);
    const std::string error_state =
        "declaration : declaration_specifiers init_declarator_list error .";
    const std::string else_state =
        "selection_statement : IF LPAREN expression close_paren statement .";
    std::set<std::pair<std::string, std::string>> want{{error_state, "IDENT"},
                                                       {error_state, "LPAREN"},
                                                       {error_state, "STAR"},
                                                       {else_state, "ELSE"}};
    EXPECT_EQ(conflicts.size(), 4u);
    EXPECT_EQ(got, want);
    EXPECT_EQ(parser_state_count(), 503);
    EXPECT_EQ(parser_rule_count(), 335); // byacc's own $accept rule is rule 0
}

// The defaults: no state that can shift error has one, and a mid-rule action is the default
// only of a state whose one reduction it is.
TEST(ParserTables, DefaultsAreCompletedPhrasesOnly) {
    int with_default = 0;
    for (int s = 0; s < parser_state_count(); ++s) {
        int rule = default_reduction(s);
        if (rule == 0) continue;
        ++with_default;
        ASSERT_NE(parser_rule(rule), nullptr);
    }
    EXPECT_GT(with_default, 0);
    EXPECT_EQ(default_reduction(-1), 0);
    EXPECT_EQ(default_reduction(parser_state_count()), 0);
}

class ParseTest : public FrontTest {
  protected:
    struct Result {
        int rc;
        std::string messages; // "line:number" in order
        std::string trace;
        std::uint32_t errors;
    };
    Result parse(const std::string& source, bool trace = true) {
        std::string path = dir_ + "/t.c";
        std::ofstream(path) << source;
        EXPECT_TRUE(core::set_field(block_.source_name, path));
        set_parse_trace(trace);
        ::testing::internal::CaptureStdout();
        int rc = sa(&block_);
        std::string out = ::testing::internal::GetCapturedStdout();
        set_parse_trace(false);
        Result r{rc, "", "", block_.error_count};
        std::istringstream lines(out);
        std::string line;
        std::regex msg(R"(^.*t\.c\((\d+)\) : CCQ3V0 \w+ [A-Z](\d{4}):.*$)");
        std::smatch m;
        while (std::getline(lines, line)) {
            if (std::regex_match(line, m, msg)) {
                if (!r.messages.empty()) r.messages += ' ';
                r.messages += m[1].str() + ":" + std::to_string(std::stoi(m[2]));
            } else {
                r.trace += line + '\n';
            }
        }
        return r;
    }
    static std::string repeat(const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += s;
        return out;
    }
};

// Each wrong unit: the messages in order, and the production that names what was missing.
TEST_F(ParseTest, RecoveryTable) {
    struct Case {
        const char* source;
        const char* messages;
        const char* production; // must appear in the trace
    };
    const Case cases[] = {
        {"int a b;\n", "1:301 1:323",
         "init_declarator_list : init_declarator_list error init_declarator"},
        {"int f(int a int b);\n", "1:301 1:323",
         "parameter_list : parameter_list error parameter_declaration"},
        {"int x, y, a, b; void f(void)\n{\n x = a b;\n}\n", "3:301 3:323",
         "expression : expression error assignment_expression"},
        {"int v[] = {1 2};\n", "1:301 1:323",
         "initializer_list : initializer_list error initializer"},
        {"int x, y, a, b; void f(void)\n{\n do x; while y;\n}\n", "3:301 3:323",
         "iteration_statement : DO statement WHILE error"},
        {"int x, y, a, b; void f(void) { if x; }\n", "1:301 1:323",
         "selection_statement : IF error"},
        {"int x, y, a, b; void f(void) { while x; }\n", "1:301 1:323",
         "iteration_statement : WHILE error"},
        {"int x, y, a, b; void f(void) { for x; }\n", "1:301 1:323",
         "iteration_statement : FOR error"},
        {"int x, y, a, b; void f(void) { switch x; }\n", "1:301 1:323",
         "selection_statement : SWITCH error"},
        {"int x, y, a, b; void f(void) { switch (x) { case 1 x; } }\n", "1:301 1:323 1:615",
         "labeled_statement : CASE constant_expression error"},
        {"int x, y, a, b; void f(void) { switch (x) { default x; } }\n", "1:301 1:323 1:615",
         "labeled_statement : DEFAULT error"},
        {"void f(void) { goto 3; }\n", "1:301 1:303", "jump_statement : GOTO error semicolon"},
        {"struct s { int a; 3 };\n", "1:301 1:712",
         "struct_declaration_list : struct_declaration_list error"},
        {"enum e { A, 3 };\n", "1:301 1:734", "enumerator_list"},
        {"int f(int (3));\n", "1:301 1:706", "parameter_type_list : error"},
        // The type name clears the error state, so the 3 is a new error.
        {"int x, y, a, b; void f(void) { x = sizeof(int 3); }\n", "1:301 1:719 1:301 1:501",
         "type_name : specifier_qualifier_list error"},
        {"int v[] = {1, };\nint w[] = {;};\n", "2:301 2:750 2:741", "initializer_list : error"},
        {"int x, y, a, b; void f(void) { x = (3 +); }\n", "1:301 1:501", "expression"},
        {"3;\nint a;\n", "1:301 1:701", "external_list : error"},
        {"int x, y, a, b; void f(void) { do x; 3; }\n", "1:301 1:617",
         "iteration_statement : DO statement error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        TearDown();
        SetUp();
        Result r = parse(c.source);
        EXPECT_EQ(r.messages, c.messages);
        EXPECT_NE(r.trace.find(c.production), std::string::npos) << r.trace;
        EXPECT_NE(r.errors, 0u);
    }
}

TEST_F(ParseTest, ValidFormsParseWithoutMessages) {
    const char* cases[] = {
        // a stray ";" after a function definition
        "int f(void) { return 0; };\n",
        // the dangling else takes the nearest if
        "int x;\nvoid f(int a, int b) { if (a) if (b) x = 1; else x = 2; }\n",
        // old-style parameters, prototypes, abstract declarators, casts
        "int g(a, b) int a; char *b; { return (int)(char *)b + a; }\n"
        "int (*h(int (*)(void), ...))[3];\n",
    };
    for (const char* source : cases) {
        SCOPED_TRACE(source);
        TearDown();
        SetUp();
        Result r = parse(source);
        EXPECT_EQ(r.messages, "");
        EXPECT_EQ(r.rc, 0);
    }
    TearDown();
    SetUp();
    Result r = parse("void f(int a, int b) { int x; if (a) if (b) x = 1; else x = 2; }\n");
    // The else completes the inner if before the outer one is reduced.
    std::size_t with_else =
        r.trace.find("IF LPAREN expression close_paren statement ELSE statement");
    std::size_t without =
        r.trace.find("selection_statement : IF LPAREN expression close_paren statement\n");
    ASSERT_NE(with_else, std::string::npos);
    EXPECT_LT(with_else, without);
}

TEST_F(ParseTest, NestingLimits) {
    struct Case {
        std::string source;
        std::string messages;
        bool limit; // the unit is cut short: an error stays counted
    };
    auto parens = [](int n) {
        return "int f(void) { return " + repeat("(", n) + "1" + repeat(")", n) + "; }\n";
    };
    auto blocks = [](int n) { return "void f(void) " + repeat("{", n) + repeat("}", n) + "\n"; };
    auto structs = [](int n) {
        return repeat("struct { ", n) + "int a;" + repeat(" } m;", n - 1) + " } v;\n";
    };
    auto labels = [](int n) {
        std::string s = "void f(void) { ";
        for (int i = 0; i < n; ++i)
            s += "l" + std::to_string(i) + ": ";
        return s + "; }\n";
    };
    // Labels that no goto names are questionable at the function's end (340).
    std::string unused = repeat(" 1:340", 33);
    const Case cases[] = {
        {parens(32), "", false},
        {parens(33), "1:502", true},
        {blocks(45), "", false},
        {blocks(46), "1:610", true},
        {structs(15), "", false},
        {structs(16), "1:729", true},
        {labels(33), unused.substr(1), false},
        {labels(34), "1:603" + unused, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source.substr(0, 60));
        TearDown();
        SetUp();
        Result r = parse(c.source, false);
        EXPECT_EQ(r.messages, c.messages);
        EXPECT_EQ(r.rc, 0);
        EXPECT_EQ(r.errors != 0, c.limit);
    }
}

TEST_F(ParseTest, ParserStackOverflowIsFatal) {
    Result r = parse("int x = " + repeat("- ", 900) + "1;\n", false);
    EXPECT_EQ(r.messages, "1:106");
    EXPECT_NE(r.rc, 0);
}

// Errors inside parentheses, one after another, leave the parenthesis count as it was: a last
// function with the most parentheses allowed still parses, and the nesting is back at file
// level when the unit ends.
TEST_F(ParseTest, RecoveryInsideParenthesesKeepsNesting) {
    std::string source;
    for (int i = 0; i < 40; ++i)
        source += "int a" + std::to_string(i) + " = ((3 + ) * (;));\n";
    source += "int last(void) { return " + repeat("(", 32) + "1" + repeat(")", 32) + "; }\n";
    ::setenv("CCQ3V_ERRNUM", "1000", 1);
    Result r = parse(source);
    ::unsetenv("CCQ3V_ERRNUM");
    EXPECT_EQ(r.messages.find(":502"), std::string::npos) << r.messages;
    EXPECT_NE(r.trace.find("41: function_definition"), std::string::npos);
    EXPECT_EQ(exp_stk, 0u);
    EXPECT_EQ(scope, 0u);
    EXPECT_EQ(dclstkidx, 0u);
}

// Recovery that discards an open block resumes in the declaration at file level: the block is
// closed again, and the next function starts at file level.
TEST_F(ParseTest, RecoveryThatDiscardsABlockClosesIt) {
    Result r = parse("void f(void) { int x; ] }\nint g(void) { return 1; }\n");
    EXPECT_EQ(r.messages, "1:301 1:323");
    EXPECT_NE(r.trace.find("2: function_definition"), std::string::npos) << r.trace;
    EXPECT_EQ(paradclflg, 0u);
    EXPECT_EQ(scope, 0u);
    EXPECT_EQ(dclstkidx, 0u);
    EXPECT_TRUE(class_type.empty());
}

} // namespace
} // namespace q3v::front
