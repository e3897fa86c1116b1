#include "panel/compilers/cc/panelcc_args.h"

#include "panel/compilers/cc/profile_entry.h"
#include "platform/profile.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace q3v::panel::cc {
namespace {

using Args = std::vector<std::string>;

struct Fixture {
    platform::testing::ScratchDir d;
    std::string loc = d.write("x.loc", "INPUT\r\n");
    std::string dir = d.path();
    Fixture() { std::filesystem::create_directory(d / "d.loc"); }
    Args full() const { return {loc, "-o", dir, "-w", dir, "-t", dir, "-x", "16", "-y", "40", "-c", "2"}; }
};

TEST(ParseArguments, SevenArgumentsInAnyFormAndOrder) {
    Fixture f;
    const struct {
        Args args;
        ArgOutcome outcome;
    } cases[] = {
        {{}, ArgOutcome::Incomplete},
        {{f.loc, "-o", f.dir, "-w", f.dir, "-t", f.dir, "-x", "16", "-y", "40"}, ArgOutcome::Incomplete},
        {{f.loc, "-o", f.dir, "-w", f.dir, "-t", f.dir, "-x", "16", "-y", "40", "-c"}, ArgOutcome::Incomplete},
        {f.full(), ArgOutcome::Ready},
        {{"-c3", "-y40", "-x16", "-t" + f.dir, "-w" + f.dir, "-o" + f.dir, f.loc}, ArgOutcome::Ready},
        // A switch given twice counts once: six different ones are still missing the clock.
        {{f.loc, "-o", f.dir, "-o", f.dir, "-w", f.dir, "-t", f.dir, "-x", "16", "-y", "40"}, ArgOutcome::Incomplete},
        // The language switches count for nothing.
        {{f.loc, "-eng", "-o", f.dir, "-w", f.dir, "-t", f.dir, "-x", "16", "-y", "-jpn"}, ArgOutcome::Refused},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseArguments(c.args).outcome, c.outcome) << c.args.size();
}

TEST(ParseArguments, RefusedValuesAndTheirMessages) {
    Fixture f;
    const char* folder = "The specified folder doesn't exist.";
    const char* size = "A specified size of the panel exceeds the range.";
    const char* clock = "The error is found in the specification of the clock.";
    const struct {
        std::size_t at;
        std::string value;
        const char* message;
    } cases[] = {
        {0, f.dir, folder},        // the location file is a folder
        {0, "-z", folder},         // no switch: a location file that does not exist
        {2, f.loc, folder},        // the output folder is a file
        {2, f.dir + "/none", folder},
        {8, "0", size},
        {8, "101", size},
        {8, "abc", size},
        {10, "-5", size},
        {12, "0", clock},
        {12, "4", clock},
    };
    for (const auto& c : cases) {
        Args a = f.full();
        a[c.at] = c.value;
        const ParsedArgs r = ParseArguments(a);
        EXPECT_EQ(r.outcome, ArgOutcome::Refused) << c.value;
        EXPECT_EQ(r.message, c.message) << c.value;
    }
}

TEST(ParseArguments, ValuesLanguageAndLastValueWins) {
    Fixture f;
    Args a = f.full();
    a.insert(a.end(), {"-x", " +100z", "-c1", "-english", "-jpnx", "-eng"});
    const ParsedArgs r = ParseArguments(a);
    ASSERT_EQ(r.outcome, ArgOutcome::Ready);
    EXPECT_EQ(r.args.columns, 100);
    EXPECT_EQ(r.args.rows, 40);
    EXPECT_EQ(r.args.clock, 0);
    EXPECT_EQ(r.japanese, false);
    EXPECT_EQ(r.args.location_name, "x");
    EXPECT_EQ(ParseArguments({f.loc, "-jpn"}).japanese, true);
}

// The tools' parameter files cannot carry '#', ';' or '"' (no escapes) and no file of lines a
// line end: such a name is refused, never cut. A '$' or a '%' is carried.
TEST(ParseArguments, NamesTheProjectFilesCannotCarryAreRefused) {
    Fixture f;
    const char* uncarried =
        "The name of the location file holds a character the project files cannot carry (#, ;, \" or a line end).";
    const struct {
        const char* file;
        bool refused;
    } cases[] = {
        {"a#b.loc", true}, {"a;b.loc", true}, {"a\"b.loc", true}, {"a\nb.loc", true}, {"a\rb.loc", true},
        {"a$b.loc", false}, {"a%b.loc", false}, {"a b.loc", false},
    };
    for (const auto& c : cases) {
        Args a = f.full();
        a[0] = f.d.write(c.file, "INPUT\r\n");
        const ParsedArgs r = ParseArguments(a);
        EXPECT_EQ(r.outcome, c.refused ? ArgOutcome::Refused : ArgOutcome::Ready) << c.file;
        EXPECT_EQ(r.message, c.refused ? uncarried : "") << c.file;
    }
    // A folder holding such a character is no name of the project's files; the output folder
    // is an entry of the project file, which cannot carry a line end.
    std::filesystem::create_directory(f.d / "w#x");
    Args a = f.full();
    a[0] = f.d.write("w#x/plain.loc", "INPUT\r\n");
    EXPECT_EQ(ParseArguments(a).outcome, ArgOutcome::Ready);
    std::filesystem::create_directory(f.d / "o\nut");
    a[2] = f.d / "o\nut";
    EXPECT_EQ(ParseArguments(a).message,
              "The name of the output folder holds a line end, which the project file cannot carry.");
}

TEST(LocationName, CutAtTheLastLocAfterTheFolder) {
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"x.loc", "x"}, {"/d/x.LOC", "x"}, {"d.loc/x.loc", "x"}, {"a.loc.loc", "a.loc"}, {"/d/x", ""}, {"x.lo", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LocationName(c.path), c.name) << c.path;
}

TEST(WriteProfileEntry, SetsAndAnEmptyValueDeletes) {
    platform::testing::ScratchDir d;
    const std::string file = d / "a.prj";
    EXPECT_TRUE(WriteProfileEntry("Project", "Name", "a", file));
    EXPECT_TRUE(WriteProfileEntry("Project", "Chip", "q3v0e60", file));
    EXPECT_TRUE(WriteProfileEntry("Other", "Key", "1", file));
    EXPECT_TRUE(WriteProfileEntry("Project", "Name", "", file));
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "[Project]\r\nChip=q3v0e60\r\n[Other]\r\nKey=1\r\n");
    EXPECT_EQ(platform::profile_get_string(file, "project", "chip", ""), "q3v0e60");
}

} // namespace
} // namespace q3v::panel::cc
