/*
 * Checks the path of a command line from raw arguments to the files handed over. A table of
 * argument lists is parsed and compared with the expected names, lines and version-control flag.
 * The Expand tests then resolve names against a scratch folder, first with files on disk and then
 * through FilesToHandOver, which takes the parsed command line and that folder.
 */
#include "ide/app/command_line.h"
#include "ide/app/handover.h"

#include "ide/document/test_files.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

struct Entry {
    std::string name;
    uint32_t line;
    bool operator==(const Entry&) const = default;
};

// Reads the entries back through the indexed getters, so those are tested along with the parser.
std::vector<Entry> Parsed(const CQuilloCommandLineInfo& cmd) {
    std::vector<Entry> out;
    for (int i = 0; i < cmd.FileCount(); ++i)
        out.push_back({cmd.GetFileName(i), cmd.GetLineNumber(i)});
    return out;
}

TEST(CommandLine, FilesAndTheirLineSwitches) {
    const struct {
        std::vector<std::string> args;
        std::vector<Entry> files;
        bool vss;
    } cases[] = {
        {{"main.c", "-L120", "util.c"}, {{"main.c", 120}, {"util.c", 0}}, false},
        {{"main.c", "-l5", "-L9"}, {{"main.c", 5}}, false},
        {{"-L7", "main.c"}, {{"main.c", 0}}, false},
        {{"main.c", "-L0", "-L4"}, {{"main.c", 4}}, false}, // 0 is no line yet
        {{"main.c", "-L", "b.c"}, {{"main.c", 0}, {"b.c", 0}}, false},
        {{"main.c", "-L12x"}, {{"main.c", 12}}, false},
        {{"main.c", "-L12345678901"}, {{"main.c", 123456789}}, false},
        {{"-VSS", "a.c"}, {{"a.c", 0}}, true},
        // Case-sensitive: "-vss" is another switch and stays as an entry.
        {{"-vss", "a.c"}, {{"vss", 0}, {"a.c", 0}}, false},
        // Only '-' starts a switch.
        {{"a.c", "/l5"}, {{"a.c", 0}, {"/l5", 0}}, false},
        {{"-x", "-"}, {{"x", 0}, {"-", 0}}, false},
        {{}, {}, false},
    };
    for (const auto& c : cases) {
        // Parsing appends to the stored files and never clears them or the flag, so each case
        // needs its own object.
        CQuilloCommandLineInfo cmd;
        cmd.ParseCommandLine(c.args);
        std::string what;
        for (const auto& a : c.args) what += a + " ";
        EXPECT_EQ(Parsed(cmd), c.files) << what;
        EXPECT_EQ(cmd.StartedFromVersionControl(), c.vss) << what;
    }
    CQuilloCommandLineInfo cmd;
    // With nothing parsed, indexes past the end and below zero must give the defaults instead of
    // reaching into the vector.
    EXPECT_EQ(cmd.GetFileName(3), "");
    EXPECT_EQ(cmd.GetLineNumber(-1), 0u);
}

struct Expand : ::testing::Test {
    ide::testing::ScratchDir dir;
};

TEST_F(Expand, AgainstTheEnvironmentsFolderWithTheStoredSpelling) {
    ide::testing::WriteFile(dir / "Main.c", "x");
    std::filesystem::create_directory(dir / "sub");
    ide::testing::WriteFile(dir / "sub/util.c", "x");
    const std::string d = dir.path();
    const struct {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"Main.c", d + "/Main.c"},
        {"main.c", d + "/Main.c"},   // only a case-insensitive match exists
        {"./sub/../sub/util.c", d + "/sub/util.c"},
        {"missing.c", d + "/missing.c"},
        {d + "/MAIN.C", d + "/Main.c"},
        {"/no/such/x.c", "/no/such/x.c"},
    };
    for (const auto& c : cases) EXPECT_EQ(ExpandCommandLinePath(c.in, d), c.out) << c.in;
    // The exact name wins over a case-insensitive one.
    ide::testing::WriteFile(dir / "main.c", "y");
    // Both spellings are now in the folder, which needs a file system that tells case apart. The
    // same input gave "Main.c" in the table above, when that was the sole match.
    EXPECT_EQ(ExpandCommandLinePath("main.c", d), d + "/main.c");
}

TEST_F(Expand, OnlyTheFirstWorkspaceOrProjectIsHandedOver) {
    CQuilloCommandLineInfo cmd;
    // Five files are parsed, since "-L120" belongs to "a.c". "b.prw" is the first workspace or
    // project, so "c.prj" and "E.PRW" are dropped while the plain files on both sides of it stay,
    // in order: three results.
    cmd.ParseCommandLine({"a.c", "-L120", "b.prw", "c.prj", "d.h", "E.PRW"});
    const auto files = FilesToHandOver(cmd, dir.path());
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].path, dir / "a.c");
    EXPECT_EQ(files[0].line, 120u);
    EXPECT_EQ(files[1].path, dir / "b.prw");
    EXPECT_EQ(files[2].path, dir / "d.h");

    // Position decides, not the kind: a project given first displaces a later workspace, and its
    // upper-case extension still counts.
    CQuilloCommandLineInfo projectFirst;
    projectFirst.ParseCommandLine({"x.PRJ", "y.prw"});
    const auto p = FilesToHandOver(projectFirst, dir.path());
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].path, dir / "x.PRJ");
}

} // namespace
} // namespace q3v::ide::app
