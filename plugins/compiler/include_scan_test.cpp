// The include scan: comment and literal blanking, the directive's forms, the search folders
// and the files found.
#include "plugins/compiler/include_scan.h"

#include "platform/scratch_dir_for_tests.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace q3v::ccq3v0p;
using q3v::platform::testing::ScopedEnv;
using q3v::platform::testing::ScratchDir;
using q3v::plugin::StringList;

namespace {

// Every line blanked in turn, the state carried: the lines after and the last state.
struct Blanked {
    std::vector<std::string> lines;
    CommentState state;
};
Blanked BlankLines(std::vector<std::string> lines, bool strings, bool nest) {
    CommentState st;
    for (auto& l : lines)
        st = BlankCommentsAndStrings(l, st, strings, nest);
    return {lines, st};
}

TEST(IncludeScan, BlanksCommentsAndLiterals) {
    struct {
        const char* what;
        std::vector<std::string> in;
        bool strings, nest;
        std::vector<std::string> out;
        int state;
    } cases[] = {
        {"tabs in code", {"a\tb"}, true, false, {"a b"}, 0},
        {"block comment closed", {"a/*x*/b"}, true, false, {"a     b"}, 0},
        {"block comment over lines", {"a/*x", "y*/b"}, true, false, {"a   ", "   b"}, 0},
        {"a star before the end", {"/*a**/b"}, true, false, {"      b"}, 0},
        {"a star at the line end", {"/*a*", "/b"}, true, false, {"    ", "  "}, 1},
        {"line comment", {"a//x", "b"}, true, false, {"a   ", "b"}, 0},
        {"line comment continued", {"a//x\\", "b"}, true, false, {"a    ", " "}, 0},
        {"literal blanked", {"a\"x/*y\"b"}, true, false, {"a\"    \"b"}, 0},
        {"literal kept", {"a\"x/*y\"b"}, false, false, {"a\"x/*y\"b"}, 0},
        {"escaped quote", {"\"a\\\"b\"c"}, true, false, {"\"    \"c"}, 0},
        {"character literal", {"'\"'/*c*/"}, true, false, {"' '     "}, 0},
        {"unclosed literal goes on", {"\"ab", "c\"d"}, true, false, {"\"  ", " \"d"}, 0},
        {"nested off: the first */ ends", {"/* /* */ x */"}, true, false, {"         x */"}, 0},
        {"nested on: the matching */ ends", {"/* /* */ x */y"}, true, true,
         {"             y"}, 0},
        {"nested over lines", {"/* /*", "*/ x", "*/y"}, true, true, {"     ", "    ", "  y"}, 0},
        // The second byte of a two-byte character is not a backslash: the literal closes
        // and the line comment does not go on.
        {"two-byte character in a literal", {"\"\x95\x5C\"/*c*/"}, true, false,
         {"\"  \"     "}, 0},
        {"two-byte character ends a line comment", {"//\x95\x5C", "x"}, true, false,
         {"    ", "x"}, 0},
    };
    for (const auto& c : cases) {
        const Blanked b = BlankLines(c.in, c.strings, c.nest);
        EXPECT_EQ(b.lines, c.out) << c.what;
        EXPECT_EQ(b.state.state, c.state) << c.what;
    }
}

// A row with a null name must give no directive; the others give the name without its delimiters.
// Blanks at the ends of an angle name are dropped and inner ones kept, so < my file.h > gives my
// file.h. A comment opened after the name leaves the directive valid.
TEST(IncludeScan, RecognisesTheDirective) {
    struct {
        const char* line;
        int start; // 1: the line begins inside a block comment
        bool nest;
        const char* name; // nullptr: none
        bool angle;
    } cases[] = {
        {"#include \"a.h\"", 0, false, "a.h", false},
        {"#include <a.h>", 0, false, "a.h", true},
        {"  #  include\t\"a.h\"", 0, false, "a.h", false},
        {"\t#\tinclude\t<a.h>", 0, false, "a.h", true},
        {"#INCLUDE \"a.h\"", 0, false, nullptr, false},
        {"#includex", 0, false, nullptr, false},
        {"#include a.h", 0, false, nullptr, false},
        {"#include \"a.h", 0, false, nullptr, false},
        {"/* c */ #include \"a.h\"", 0, false, "a.h", false},
        {"#include /* c */ \"a.h\"", 0, false, "a.h", false},
        {"// #include \"a.h\"", 0, false, nullptr, false},
        {"x = \"#include \\\"a.h\\\"\";", 0, false, nullptr, false},
        {"#include \"a.h\" /* opens a comment", 0, false, "a.h", false},
        {"#include \"my file.h\"", 0, false, "my file.h", false},
        {"#include < my file.h >", 0, false, "my file.h", true},
        {"end */ #include \"a.h\"", 1, false, "a.h", false},
        {"#include \"a.h\" still in the comment */", 1, false, nullptr, false},
    };
    for (const auto& c : cases) {
        CommentState start;
        if (c.start)
            start = {1, 1};
        const auto got = IncludeDirective(c.line, start, c.nest);
        if (!c.name) {
            EXPECT_FALSE(got) << c.line;
            continue;
        }
        // ASSERT ends the test here, since the two lines below read the optional and must not do
        // so when it is empty.
        ASSERT_TRUE(got) << c.line;
        EXPECT_EQ(got->name, c.name) << c.line;
        EXPECT_EQ(got->angle, c.angle) << c.line;
    }
    // Angle brackets do not protect blanks here: < c d > shrinks to <cd>, while " a b " is kept
    // whole. A name such as <my file.h> therefore cannot be recovered from the compacted line.
    EXPECT_EQ(RemoveBlanksOutsideQuotes(" # include \" a b \" < c d >"), "#include\" a b \"<cd>");
}

// A project folder with headers in its own folder, an include folder, two environment
// folders and a registered folder, and a folder with a blank.
class IncludeFiles : public ::testing::Test {
protected:
    // Runs before each test. The files are empty because the scan only has to find them; both.h
    // and sub/deep.h exist in two places so that the result shows which folder was searched first.
    void SetUp() override {
        for (const char* f : {"own.h", "both.h", "inc/both.h", "inc/inc.h", "env/env.h",
                              "env0/env0.h", "reg/reg.h", "my dir/sp ace.h", "sub/deep.h",
                              "inc/sub/deep.h"})
            Write(f);
        // Makes a single level, so it relies on the loop having made inc. A directory with a
        // header's name lets a test show that existing is not enough.
        std::filesystem::create_directory(dir / "inc/folder.h");
    }
    void Write(const std::string& name) {
        std::filesystem::create_directories(std::filesystem::path(dir / name).parent_path());
        dir.write(name, "");
    }
    StringList Folders(const char* source, const std::string& include, const char* incq3v,
                       const char* incq3v0, const char* reg) {
        // Named objects last until the return, so both settings hold while the folders are worked
        // out.
        ScopedEnv a("INCQ3V", incq3v), b("INCQ3V0", incq3v0);
        return IncludeSearchFolders(source, include, dir.path(), "INCQ3V0", reg);
    }
    StringList Scan(std::string_view text, const StringList& folders, bool nest = false) {
        StringList got = ScanIncludeText(text, folders, dir.path(), nest);
        // Swaps the scratch folder for @W@ so that the expected paths do not depend on where it
        // lies. The cut is by length alone, with no check that the path begins with that folder.
        for (auto& g : got)
            g = "@W@" + g.substr(dir.path().size());
        return got;
    }
    ScratchDir dir;
};

TEST_F(IncludeFiles, SearchFoldersInTheCompilersOrder) {
    const std::string w = dir.path();
    // inc is named twice and comes out once, made absolute against the project folder; the path
    // that is already absolute stays as it is.
    EXPECT_EQ(Folders("main.c", "inc,inc," + w + "/reg", nullptr, nullptr, ""),
              (StringList{".", w + "/inc", w + "/reg"}));
    const std::string env = "env:" + w + "/x";
    // The source's folder keeps its slash and env stays relative: only the Include entries are
    // joined to the project folder at this stage.
    EXPECT_EQ(Folders("src/main.c", "", env.c_str(), "env0", "reg;r2"),
              (StringList{"src/", "env", w + "/x", "reg", "r2"}));
    // INCQ3V empty counts as unset; set, it hides the series' variable.
    EXPECT_EQ(Folders("main.c", "", "", "env0", ""), (StringList{".", "env0"}));
    EXPECT_EQ(Folders("main.c", "", "env", "env0", ""), (StringList{".", "env"}));
}

TEST_F(IncludeFiles, FindsWhatTheCompilerWouldOpen) {
    const std::string w = dir.path();
    // The order is ., inc, my dir, env, reg. env0 is left out since INCQ3V is set, which the row
    // for env0.h relies on.
    const StringList folders = Folders("main.c", "inc,my dir", "env", "env0", "reg");
    struct {
        const char* what;
        // A std::string so that the binary row can give its length: 16 bytes of directive, a
        // newline, a NUL and one more byte make 19. Built from a plain literal, the text would
        // stop at the NUL and own.h would be found.
        std::string text;
        StringList want;
    } cases[] = {
        {"quoted: the own folder first", "#include \"both.h\"", {"@W@/both.h"}},
        {"angle: never the own folder", "#include <both.h>", {"@W@/inc/both.h"}},
        {"angle: not in the other folders", "#include <own.h>", {}},
        {"include, environment, registry", "#include <inc.h>\n#include \"env.h\"\n#include <reg.h>",
         {"@W@/inc/inc.h", "@W@/env/env.h", "@W@/reg/reg.h"}},
        {"a series variable hidden by INCQ3V", "#include <env0.h>", {}},
        {"a folder part", "#include \"sub/deep.h\"\n#include <sub/deep.h>",
         {"@W@/sub/deep.h", "@W@/inc/sub/deep.h"}},
        {"a backslash reads as a separator", "#include \"sub\\deep.h\"", {"@W@/sub/deep.h"}},
        {"absolute names as written", "#include \"" + w + "/env/../own.h\"\n#include <" + w +
                                          "/none.h>",
         {"@W@/own.h"}},
        {"blanks in the folder and the name", "#include \"sp ace.h\"", {"@W@/my dir/sp ace.h"}},
        {"each file once", "#include \"own.h\"\n#include \"./own.h\"\r\n#include <inc.h>\r\n"
                           "#include \"own.h\"",
         {"@W@/own.h", "@W@/inc/inc.h"}},
        {"a folder is no file", "#include <folder.h>", {}},
        {"commented out over lines", "/*\n#include \"own.h\"\n*/\n#include <inc.h>",
         {"@W@/inc/inc.h"}},
        {"an unclosed comment after the directive",
         "#include \"own.h\" /* open\n#include <inc.h>\n*/ #include <reg.h>",
         {"@W@/own.h", "@W@/reg/reg.h"}},
        {"nested comments off: the directive after the first */ counts",
         "/* /* */\n#include \"own.h\"\n*/", {"@W@/own.h"}},
        {"binary", std::string("#include \"own.h\"\n\0\x01", 19), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Scan(c.text, folders), c.want) << c.what;
    // With nesting on, the same text is one comment.
    EXPECT_EQ(Scan("/* /* */\n#include \"own.h\"\n*/", folders, true), StringList{});
}

TEST(IncludeScan, ListTextQuotesPathsWithBlanks) {
    // Only the path with a blank gets quotes, so a reader that splits at blanks outside quotes
    // gets back two paths.
    EXPECT_EQ(IncludeListText({"/p/a.h", "/p/my dir/b.h"}), "/p/a.h \"/p/my dir/b.h\"");
    EXPECT_EQ(IncludeListText({}), "");
}

} // namespace
