// The include scan of assembler sources: control lines, comments over lines, quotes, the
// order of the folders searched and the variables that add folders.
#include "plugins/framework/raq3v0p/asm_include_scan.h"

#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace q3v::raq3v0p;
using q3v::plugin::StringList;

namespace {

TEST(AsmIncludeScan, ControlLines) {
    struct {
        const char* line;
        const char* name; // nullptr: no include line
    } cases[] = {
        {"$INCLUDE(a.inc)", "a.inc"},
        {"$include(a.inc)", "a.inc"},
        {"  $  InClUdE  (  my file.inc  )  ; why", "my file.inc"},
        {"$IC(b.inc)", "b.inc"},
        {"\t$ic\t(b.inc)", "b.inc"},
        {"$INCLUDEX(a.inc)", nullptr},  // further letters: another control
        {"$ICE(a.inc)", nullptr},
        {"$INCLUDE a.inc", nullptr},    // no parenthesis
        {"$INCLUDE(a.inc", nullptr},    // not closed
        {"$INCLUDE()", nullptr},
        {"\tMOV A,#1 $IC(a.inc)", nullptr},
        {"$PROCESSOR(q3v0a12)", nullptr},
    };
    for (const auto& c : cases) {
        const auto got = IncludeControlName(c.line);
        if (c.name)
            EXPECT_EQ(got.value_or("<none>"), c.name) << c.line;
        else
            EXPECT_FALSE(got) << c.line;
    }
}

struct ScanCase {
    const char* name;
    const char* text;
    StringList found;
};

TEST(AsmIncludeScan, SourcesTable) {
    q3v::platform::testing::ScratchDir d;
    for (const char* f : {"a.inc", "b.inc", "c.inc", "my file.inc", "src/a.inc", "inc/d.inc"}) {
        std::filesystem::create_directories(std::filesystem::path(d.path() + "/" + f).parent_path());
        d.write(f, "; included\r\n");
    }
    const ScanCase cases[] = {
        {"plain and short forms, any case", "$INCLUDE(b.inc)\n$ic(c.inc)\n", {"b.inc", "c.inc"}},
        {"blanks and a name with a blank", "$ Include ( my file.inc )\n", {"\"my file.inc\""}},
        // What follows the comment's end on its line is read.
        {"block comment over lines",
         "/* start\n$INCLUDE(b.inc)\n end */ $IC(c.inc)\n", {"c.inc"}},
        {"after a block comment closes", "/* x\n */\n$INCLUDE(b.inc)\n", {"b.inc"}},
        {"line comment", "// $INCLUDE(b.inc)\n$INCLUDE(c.inc)\n", {"c.inc"}},
        {"line comment going on after a backslash",
         "// note \\\n$INCLUDE(b.inc)\n$INCLUDE(c.inc)\n", {"c.inc"}},
        {"quotes keep a comment opener as text",
         "\tDB '/*'\n$INCLUDE(b.inc)\n", {"b.inc"}},
        {"duplicates once", "$INCLUDE(b.inc)\n$IC(b.inc)\n$include(./b.inc)\n",
         {"b.inc"}},
        {"the source's folder first", "$INCLUDE(a.inc)\n", {"src/a.inc"}},
        {"the -i folder before the project folder", "$INCLUDE(d.inc)\n", {"inc/d.inc"}},
        {"missing files left out", "$INCLUDE(none.inc)\n$IC(c.inc)\n", {"c.inc"}},
        // As the assembler opens it: another case of the name, in the first folder with it.
        {"name in another case", "$INCLUDE(B.INC)\n$IC(D.Inc)\n", {"b.inc", "inc/d.inc"}},
        {"CR LF lines", "$INCLUDE(b.inc)\r\n$IC(c.inc)\r\n", {"b.inc", "c.inc"}},
    };
    unsetenv("INCQ3V");
    unsetenv("INCQ3V0");
    const StringList folders = AsmIncludeFolders("src/x.asm", "inc", d.path(), "INCQ3V0");
    for (const ScanCase& c : cases) {
        const auto got = ScanAsmIncludes(c.text, folders, d.path());
        ASSERT_TRUE(got) << c.name;
        EXPECT_EQ(*got, c.found) << c.name;
    }
    const std::string absolute = "$INCLUDE(" + d.path() + "/c.inc)\n";
    EXPECT_EQ(ScanAsmIncludes(absolute, folders, d.path()).value_or(StringList{"?"}),
              StringList{"c.inc"});
    // A text with a NUL byte is no source.
    EXPECT_FALSE(ScanAsmIncludes(std::string_view("$IC(b.inc)\n\0", 12), folders, d.path()));
}

TEST(AsmIncludeScan, FolderOrder) {
    q3v::platform::testing::ScratchDir d;
    const std::string p = d.path();
    struct {
        const char* incq3v;    // nullptr: unset
        const char* per_series; // nullptr: unset
        StringList folders;
    } cases[] = {
        {nullptr, nullptr, {p + "/src/", p + "/inc dir/", p + "/b/", p + "/"}},
        {"/e1:/e2", "/s1", {p + "/src/", p + "/inc dir/", p + "/b/", "/e1/", "/e2/", p + "/"}},
        // An empty INCQ3V gives way to the series' variable.
        {"", "/s1:rel", {p + "/src/", p + "/inc dir/", p + "/b/", "/s1/", p + "/rel/", p + "/"}},
        // Folders named twice are listed once.
        {nullptr, "src:./b/", {p + "/src/", p + "/inc dir/", p + "/b/", p + "/"}},
    };
    for (const auto& c : cases) {
        c.incq3v ? setenv("INCQ3V", c.incq3v, 1) : unsetenv("INCQ3V");
        c.per_series ? setenv("INCQ3V0", c.per_series, 1) : unsetenv("INCQ3V0");
        StringList got = AsmIncludeFolders("src/x.asm", "\"inc dir\",b,,src", p, "INCQ3V0");
        for (std::string& f : got)
            if (f.back() != '/')
                f += '/';
        EXPECT_EQ(got, c.folders) << (c.incq3v ? c.incq3v : "-") << " "
                                  << (c.per_series ? c.per_series : "-");
    }
    unsetenv("INCQ3V");
    unsetenv("INCQ3V0");
    // A source without a folder searches the project folder first.
    EXPECT_EQ(AsmIncludeFolders("x.asm", "", p, "INCQ3V0").front().rfind(p, 0), 0u);
}

} // namespace
