/*
 * Feeds makefile text to the build engine and checks what it keeps, expands or refuses, without
 * starting a process. Most tests go through Prepare, which runs PrepareText on the fixture's
 * engine and collects the lines that survive. The static helpers for command prefixes, the program
 * word, closing messages and the log name are called directly. The out-of-date check reads real
 * files whose times are set to the nanosecond. The tables share one engine across their rows, so a
 * row passes only if nothing from the row before shows through.
 */
#include "ide/build/make_engine.h"
#include "ide/build/testing/engine_fakes.h"
#include "platform/make_text.h"
#include "platform/scratch_dir_for_tests.h"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace q3v::ide {
namespace {

using testing::FakeWorkspace;
using testing::RecordingFrame;

// What one preparation produced. The lines are collected even when ok is false, so compare them
// only for accepted text.
struct Prepared {
    bool ok;
    // In the tables below, 1 is a macro definition, 2 a dependency line and 3 a command with its
    // leading tab.
    std::vector<std::pair<int, std::string>> lines; // kind 1-3 lines only
};

class Interpreter : public ::testing::Test {
  protected:
    // Runs the text through the shared engine and copies out each line whose kind is not 0. The
    // copies belong to the result, so it stays usable after the next call has replaced the
    // engine's lines.
    Prepared Prepare(std::string_view text) {
        Prepared p;
        p.ok = engine.PrepareText(text);
        for (const MakeLine& l : engine.Lines())
            if (l.kind != 0)
                p.lines.emplace_back(l.kind, l.text);
        return p;
    }
    // The engine is built from ws and frame, so both have to be declared before it: members are
    // constructed in this order and destroyed in reverse.
    FakeWorkspace ws;
    RecordingFrame frame;
    CMakeEngine engine{ws, frame};
};

struct Case {
    const char* name;
    const char* text;
    bool ok;
    // Left empty for refused texts, where it is not compared.
    std::vector<std::pair<int, std::string>> lines;
};

// The language's cases: what preparation keeps (kind and text) or that it refuses.
TEST_F(Interpreter, CaseTable) {
    // Definitions are kept as written, while dependency lines and commands are kept expanded. In
    // the first row X is defined, so the !IFNDEF block is inactive and "Z = c" is not listed, yet
    // $(Z) still gives c in "u.o : c.c". Continuation is decided after expansion: "C = y\$(E)"
    // with E undefined ends the dependency line in a backslash, which joins " b.c" to give "t.o :
    // a y b.c". An undefined name is an error in an !IF comparison but simply vanishes in a
    // dependency line.
    const Case cases[] = {
        {"definition in an inactive block still defines",
         "X = a\n!IFDEF X\nY = b\nt.o : $(Y).c\n!ENDIF\n!IFNDEF X\nZ = c\n!ENDIF\nu.o : $(Z).c\n",
         true,
         {{1, "X = a"}, {1, "Y = b"}, {2, "t.o : b.c"}, {2, "u.o : c.c"}}},
        {"!IF comparison true", "MODE = debug\n!IF \"$(MODE)\" == \"debug\"\na.o : a.c\n!ENDIF\n",
         true, {{1, "MODE = debug"}, {2, "a.o : a.c"}}},
        {"!IF comparison false, ELSE taken",
         "MODE = release\n!IF \"$(MODE)\" == \"debug\"\na.o : a.c\n!ELSE\nb.o : b.c\n!ENDIF\n",
         true, {{1, "MODE = release"}, {2, "b.o : b.c"}}},
        {"!IF with undefined operand", "!IF \"$(MODE)\" == \"debug\"\n!ENDIF\n", false, {}},
        {"!IF comparison without quotes", "MODE = d\n!IF $(MODE) == d\n!ENDIF\n", false, {}},
        {"!IF with != operator", "M = a\n!IF \"$(M)\" != \"b\"\nx.o : x.c\n!ENDIF\n", true,
         {{1, "M = a"}, {2, "x.o : x.c"}}},
        {"!IF with another operator", "M = a\n!IF \"$(M)\" <= \"b\"\n!ENDIF\n", false, {}},
        {"dependency line with an equals sign", "a.o b=c : x\n", false, {}},
        {"DEFINED sees a later definition", "!IF DEFINED(X)\na.o : a.c\n!ENDIF\nX = 1\n", true,
         {{2, "a.o : a.c"}, {1, "X = 1"}}},
        {"DEFINED must be in capitals", "X = 1\n!IF defined(X)\n!ENDIF\n", false, {}},
        {"text after DEFINED()", "X = 1\n!IF DEFINED(X) y\n!ENDIF\n", false, {}},
        {"nested !IF", "X = 1\n!IF DEFINED(X)\n!IF DEFINED(X)\n!ENDIF\n!ENDIF\n", false, {}},
        {"!ELSE with text", "X = 1\n!IFDEF X\n!ELSE foo\n!ENDIF\n", false, {}},
        {"!ENDIF with text", "X = 1\n!IFDEF X\n!ENDIF foo\na.o : a.c\n", true,
         {{1, "X = 1"}, {2, "a.o : a.c"}}},
        {"!ELSEIF after a taken branch", "X = 1\n!IFDEF X\na.o : a.c\n!ELSEIF DEFINED(X)\nb.o : b.c\n!ENDIF\n",
         true, {{1, "X = 1"}, {2, "a.o : a.c"}}},
        {"!ELSEIF decides", "X = 1\n!IFDEF Y\na.o : a.c\n!ELSEIF DEFINED(X)\nb.o : b.c\n!ENDIF\n",
         true, {{1, "X = 1"}, {2, "b.o : b.c"}}},
        {"!ELSE without !IF", "!ELSE\n", false, {}},
        {"!ENDIF without !IF", "!ENDIF\n", false, {}},
        {"unknown directive", "!INCLUDE x\n", false, {}},
        {"a longer word is cut and matches nothing", "!ENDIFX\n", false, {}},
        {"directive words without regard to case, blanks after !",
         "X = 1\n! ifdef X\na.o : a.c\n!endif\n", true, {{1, "X = 1"}, {2, "a.o : a.c"}}},
        {"IFDEF with two names", "!IFDEF X Y\n!ENDIF\n", false, {}},
        {"IFDEF with an equals sign", "!IFDEF X=1\n!ENDIF\n", false, {}},
        {"conditional open at the end", "X = 1\n!IFDEF X\na.o : a.c\n", true,
         {{1, "X = 1"}, {2, "a.o : a.c"}}},
        {"values expand when used", "A = $(B)\nB = 1\nt.o : $(A).c\n", true,
         {{1, "A = $(B)"}, {1, "B = 1"}, {2, "t.o : 1.c"}}},
        {"undefined reference disappears", "t.o : a$(NONE).c\n", true, {{2, "t.o : a.c"}}},
        {"$$ and ^$ give one $", "t.o : a.c\n\techo $$x ^$y $$(Q)\n", true,
         {{2, "t.o : a.c"}, {3, "\techo $x $y $(Q)"}}},
        {"blank in parentheses", "t.o : $(A B)\n", false, {}},
        {"lone $ before a blank", "t.o : a $ b\n", false, {}},
        {"$ at the end of a line", "t.o : a$\n", false, {}},
        {"unclosed reference", "t.o : $(A\n", false, {}},
        {"nested reference", "t.o : $(A$(B))\n", false, {}},
        {"one-letter macro", "A = x\nt.o : $A.c\n", true, {{1, "A = x"}, {2, "t.o : x.c"}}},
        {"command before any dependency", "\techo x\n", false, {}},
        {"command right after a definition", "t.o : a.c\nX = 1\n\n\techo x\n", false, {}},
        {"one-character target before colon-blank", "a: b.c\n", false, {}},
        {"one-character target with a blank before the colon", "a : b.c\n", true,
         {{2, "a : b.c"}}},
        {"drive letter target taken whole", "C:\\obj\\a.rel : a.c\n", true,
         {{2, "C:\\obj\\a.rel : a.c"}}},
        {"no colon at all", "target\n", false, {}},
        {"two trailing backslashes: no continuation", "t.o : a\\\\\nb.o : c\n", true,
         {{2, "t.o : a\\\\"}, {2, "b.o : c"}}},
        {"three trailing backslashes continue, two kept", "t.o : a\\\\\\\n b\n", true,
         {{2, "t.o : a\\\\ b"}}},
        {"continuation on the last line", "t.o : a\\", true, {{2, "t.o : a"}}},
        {"continuation from a macro value", "C = y\\$(E)\nt.o : a $(C)\n b.c\n", true,
         {{1, "C = y\\$(E)"}, {2, "t.o : a y b.c"}}},
        {"macro name with a blank", "A B = 1\n", false, {}},
        {"empty macro name", " = 1\n", false, {}},
        {"macro name built from a reference", "N = FOO\n$(N) = 2\nt.o : $(FOO).c\n", true,
         {{1, "N = FOO"}, {1, "$(N) = 2"}, {2, "t.o : 2.c"}}},
        {"value with an unclosed reference", "A = $(B\n", false, {}},
        {"value reference with a blank", "A = $(B C)\n", false, {}},
        {"redefinition takes the new value", "A = 1\nA = 2\nt.o : $(A)\n", true,
         {{1, "A = 1"}, {1, "A = 2"}, {2, "t.o : 2"}}},
        {"comments cut, kept in commands", "# head\nt.o : a.c # dep\n\techo '#' x\n\t# gone\n",
         true, {{2, "t.o : a.c "}, {3, "\techo '#' x"}}},
        {"trailing CR dropped", "t.o : a.c\r\n\techo x\r\n", true,
         {{2, "t.o : a.c"}, {3, "\techo x"}}},
        {"self reference stops", "A = $(A)x\nt.o : $(A)\n", false, {}},
        {"mutual reference stops", "A = $(B)\nB = $(A)\nt.o : $(A)\n", false, {}},
        {"command prefix syntax checked before anything runs",
         "t.o : a.c\n\techo ok\n\t-2cc x\n", false, {}},
        {"multi-byte characters pass through", "T = ﾀｲﾄﾙ#\nt.o : $(T).c\n", true,
         {{1, "T = ﾀｲﾄﾙ"}, {2, "t.o : ﾀｲﾄﾙ.c"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prepared p = Prepare(c.text);
        EXPECT_EQ(p.ok, c.ok);
        // For a refused text only the refusal counts; which lines were collected before the error
        // is left open.
        if (c.ok) {
            EXPECT_EQ(p.lines, c.lines);
        }
    }
}

TEST_F(Interpreter, LongPhysicalLineStaysWhole) {
    std::string longDep = "t.o : " + std::string(12000, 'x') + ".c\n";
    Prepared p = Prepare(longDep);
    // ASSERT rather than EXPECT here and on the count, because lines[0] is read next.
    ASSERT_TRUE(p.ok);
    ASSERT_EQ(p.lines.size(), 1u);
    // The line has 6 + 12000 + 2 = 12008 characters; the 1 taken off is the line feed, which is
    // not kept.
    EXPECT_EQ(p.lines[0].second.size(), longDep.size() - 1);
    EXPECT_GE(engine.LongestLine(), 12000);
}

TEST_F(Interpreter, ExpansionDepthLimit) {
    // A chain of 64 macros expands; one more level is refused.
    auto chain = [](int n) {
        // chain(n) defines n + 1 macros, M0 to Mn. chain(2) gives M0 = $(M1), M1 = $(M2), M2 =
        // end, and the target line that starts the expansion at M0.
        std::string t;
        for (int i = 0; i < n; ++i)
            t += "M" + std::to_string(i) + " = $(M" + std::to_string(i + 1) + ")\n";
        t += "M" + std::to_string(n) + " = end\nt.o : $(M0)\n";
        return t;
    };
    // chain(63) is M0 to M63, the 64 macros that still expand; chain(64) adds the one that is too
    // many. The two calls pin the limit from both sides.
    EXPECT_TRUE(Prepare(chain(63)).ok);
    EXPECT_FALSE(Prepare(chain(64)).ok);
}

// One command line and what ParsePrefixes should hand back. The last three fields mean something
// only when ok is true.
struct PrefixCase {
    const char* text;
    bool ok;
    // -1 when there is no minus prefix, 0 for a minus without a number, otherwise the number after
    // it. "cc" and "- cc" therefore differ, and the build treats them differently when a command
    // dies by a signal.
    long long limit;
    bool at;
    const char* command;
};

TEST(CommandPrefixes, Table) {
    // The minus and the @ may come in either order, each at most once. Digits must touch the minus
    // and be followed by a blank, so "-2 @cc" passes while "-2cc", "-2@ cc" and "- 3 cc" are
    // refused. Nine digits are accepted and ten are not. A prefix with nothing after it is
    // accepted and yields an empty command.
    const PrefixCase cases[] = {
        {"cc a.c", true, -1, false, "cc a.c"},
        {"-2 cc a.c", true, 2, false, "cc a.c"},
        {"- cc a.c", true, 0, false, "cc a.c"},
        {"-cc a.c", true, 0, false, "cc a.c"},
        {"@ -2 cc", true, 2, true, "cc"},
        {"-2 @cc", true, 2, true, "cc"},
        {"@-3 cc", true, 3, true, "cc"},
        {"-123456789 cc", true, 123456789, false, "cc"},
        {"-1234567890 cc", false, 0, false, ""},
        {"-2cc", false, 0, false, ""},
        {"-2@ cc", false, 0, false, ""},
        {"- 3 cc", false, 0, false, ""},
        {"-2 3 cc", false, 0, false, ""},
        {"- - cc", false, 0, false, ""},
        {"@ @ cc", false, 0, false, ""},
        {"-", true, 0, false, ""},
        {"@", true, -1, true, ""},
    };
    for (const PrefixCase& c : cases) {
        SCOPED_TRACE(c.text);
        // No row expects 99, so an accepted line that leaves the limit unset shows up as a
        // mismatch.
        long long limit = 99;
        bool at = false;
        std::string_view command;
        bool ok = CMakeEngine::ParsePrefixes(c.text, &limit, &at, &command);
        EXPECT_EQ(ok, c.ok);
        if (ok) {
            EXPECT_EQ(limit, c.limit);
            EXPECT_EQ(at, c.at);
            EXPECT_EQ(command, c.command);
        }
    }
}

TEST(CommandPrefixes, ProgramWord) {
    EXPECT_EQ(CMakeEngine::ProgramWord("\"/a b/cc\" x"), "/a b/cc");
    // Quotes delimit the word only if they close and hold something. An empty pair, or a quote
    // that is never closed as in the next check, returns the whole line unchanged.
    EXPECT_EQ(CMakeEngine::ProgramWord("\"\" x"), "\"\" x");
    EXPECT_EQ(CMakeEngine::ProgramWord("\"/a b/cc"), "\"/a b/cc");
    EXPECT_EQ(CMakeEngine::ProgramWord("cc a.c"), "cc");
    EXPECT_EQ(CMakeEngine::ProgramWord("cc\ta.c"), "cc");
    EXPECT_EQ(CMakeEngine::ProgramWord("cc"), "cc");
}

// Adds real files with chosen times to the interpreter fixture, since the out-of-date check looks
// at the file system.
class OutOfDate : public Interpreter {
  protected:
    void SetUp() override {
        ws.dir = scratch.path();
    }
    void Touch(const std::string& name, long sec, long nsec) {
        std::string p = scratch.path() + "/" + name;
        // The temporary stream is closed at the end of this statement. The time has to be set
        // after that, or the write would replace it with the current time.
        std::ofstream(p) << "x";
        // The first entry is the access time, the second the modification time; both get the same
        // value.
        timespec t[2] = {{sec, nsec}, {sec, nsec}};
        utimensat(AT_FDCWD, p.c_str(), t, 0);
    }
    platform::testing::ScratchDir scratch;
};

TEST_F(OutOfDate, Table) {
    // The reference point for most rows. A source must be strictly newer to matter: equal.c, with
    // the same 500 ns, leaves the target up to date, and newer.c at 501 ns does not.
    Touch("obj.rel", 1000, 500);
    Touch("older.c", 1000, 100);
    Touch("equal.c", 1000, 500);
    Touch("newer.c", 1000, 501); // the same second, later within it
    Touch("a b.h", 2000, 0);
    Touch("ソース 一.rel", 3000, 0);
    // The folder as a makefile names it (it may hold a blank itself).
    const std::string d = *platform::make_escape(scratch.path() + "/");
    // The same folder unescaped, for the row that puts the name in quotes, where blanks need no
    // backslash.
    const std::string q = scratch.path() + "/";
    struct {
        std::string line;
        // A missing target is out of date, but a missing source is not a reason to build:
        // missing.c gives false. The bare word Makefile gives true although older.c alone would
        // not. With several sources one newer is enough, and no sources at all gives false.
        bool out;
    } cases[] = {
        {"noext : older.c", true},
        {d + "obj.rel : " + d + "older.c", false},
        {d + "obj.rel : " + d + "equal.c", false},
        {d + "obj.rel : " + d + "newer.c", true},
        {d + "obj.rel : " + d + "missing.c", false},
        {d + "obj.rel : " + d + "older.c Makefile", true},
        {d + "missing.rel : " + d + "older.c", true},
        {d + "obj.rel : \"" + q + "a b.h\"", true},
        // Names with blanks escaped as make writes them, the target's too.
        {d + "obj.rel : " + d + "a\\ b.h", true},
        {d + "ソース\\ 一.rel : " + d + "a\\ b.h " + d + "older.c", false},
        {d + "ソース\\ 一.rel : " + d + "newer.c " + d + "a\\ b.h", false},
        {d + "ソース\\ 一.rel: " + d + "ソース\\ 一.rel", false},
        {d + "obj.rel: " + d + "older.c", false},
        {d + "obj.rel :", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(engine.IsTargetOutOfDate(c.line), c.out);
    }
}

TEST_F(Interpreter, CountMessagesTable) {
    // Case is ignored, and the F0003 form needs its colon: "f0003: anything" counts one error,
    // "F0003" alone none. A line that gives only errors leaves warnings at 0. The build's own
    // "Build Total" line counts nothing, though "x total error(s) : 1" does.
    struct {
        const char* line;
        int errors, warnings;
    } cases[] = {
        {"Compilation complete,    3 error(s) and    2 warning(s) found.", 3, 2},
        {"LINK COMPLETE, 3 ERROR(S) AND 2 WARNING(S) FOUND.", 3, 2},
        {"x total error(s) : 1  total warning(s) : 4", 1, 4},
        {"PROGRAM ABORTED by signal", 1, 0},
        {"F0003: ｺﾏﾝﾄﾞの実行に失敗しました。", 1, 0},
        {"f0003: anything", 1, 0},
        {"F0003", 0, 0},
        {"\xBA", 0, 0}, // contained in the F0003 text, but no line of its own
        {"", 0, 0},
        {"Build Total error(s) : 5  Total warning(s) : 1 ", 0, 0},
        {"Conversion complete, 7 error(s) found.", 7, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Lines without counts must leave these at zero, so they are set afresh for each row.
        int e = 0, w = 0;
        CMakeEngine::CountMessages(c.line, &e, &w);
        EXPECT_EQ(e, c.errors);
        EXPECT_EQ(w, c.warnings);
    }
}

TEST(BuildLog, PathIsTheMakefileWithPlg) {
    EXPECT_EQ(CMakeEngine::LogPathFor("/p/demo.mak"), "/p/demo.plg");
    // The makefile of a single-file compile carries this suffix. It is dropped together with the
    // extension, so such a compile logs to the same demo.plg as a full build.
    EXPECT_EQ(CMakeEngine::LogPathFor("/p/demo.mak_OxCmpile"), "/p/demo.plg");
    // Only a dot in the file name starts an extension; the one in the folder p.d stays.
    EXPECT_EQ(CMakeEngine::LogPathFor("/p.d/demo"), "/p.d/demo.plg");
}

} // namespace
} // namespace q3v::ide
