// The history lists of the option pages' combo boxes and the checks of the comma lists, on
// an assembler set.
#include "plugins/framework/history_list.h"
#include "plugins/framework/list_checks.h"
#include "plugins/framework/raq3v0p/assembler_schema.h"
#include "plugins/framework/raq3v0p/res/strings.h"

#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace q3v::plugin;

namespace {

// No project folder is set: the histories are compared as plain text, and CheckFolderList gets its
// folder as an argument.
struct Fixture {
    Fixture() {
        module.schema = &q3v::raq3v0p::AssemblerSchema();
        module.text = &text;
    }
    PluginText text{"raq3v0p", q3v::raq3v0p::Strings()};
    OptionModule module;
};

// Gives an item's history with the newest entry first, in the order of the box, so that the two
// can be compared directly.
StringList History(const COptionSet& set, int item) {
    StringList out;
    set.CopyItems(item, out);
    return out;
}

TEST(HistoryList, TheConfirmedTextGoesToTheTop) {
    // The box keeps at most five entries: a new "f" pushes out "e", while "d", already present,
    // only moves up. Blank entries are dropped when a text is confirmed. A confirmed blank goes to
    // the top itself, except in an empty box, which stays empty.
    struct Case {
        StringList box;
        const char* text;
        StringList after;
    } cases[] = {
        {{}, "", {}},
        {{}, "a", {"a"}},
        {{"a", "b"}, "b", {"b", "a"}},
        {{"a", "", "b"}, "c", {"c", "a", "b"}},
        {{"a", "b", "c", "d", "e"}, "f", {"f", "a", "b", "c", "d"}},
        {{"a", "b", "c", "d", "e"}, "d", {"d", "a", "b", "c", "e"}},
        {{"a", "b"}, "", {"", "a", "b"}},
        {{"", "a"}, "", {"", "a"}},
    };
    Fixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        COptionSet set(&f.module, "S 0", 1);
        // Five old entries fill the history first, so any that survive the update show up in the
        // comparison.
        for (size_t j = 0; j < 5; ++j)
            set.SetItem(201, static_cast<int>(j), "old" + std::to_string(j));
        StringList box = c.box;
        // Changes both the box and the set's history for item 201.
        UpdateHistoryList(box, c.text, set, 201);
        EXPECT_EQ(box, c.after);
        // The history follows the box and is cut to its count (an empty box leaves it).
        EXPECT_EQ(History(set, 201), c.after.empty() ? History(COptionSet(set), 201) : c.after);
    }
}

TEST(HistoryList, TheParameterFileForm) {
    // Repeated entries collapse too: with "p.pra" at both ends of the box and confirmed again, it
    // remains once, at the top.
    struct Case {
        StringList box;
        const char* text;
        StringList after;
    } cases[] = {
        {{}, "p.pra", {"p.pra"}},
        {{"", "a.pra"}, "p.pra", {"p.pra", "a.pra"}},
        {{"p.pra", "a.pra", "p.pra"}, "p.pra", {"p.pra", "a.pra"}},
        {{"a", "b", "c", "d", "e"}, "f", {"f", "a", "b", "c", "d"}},
        {{"a.pra"}, "", {"", "a.pra"}},
    };
    Fixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        COptionSet set(&f.module, "S 0", 1);
        StringList box = c.box;
        UpdateFileHistoryList(box, c.text, set, 208);
        EXPECT_EQ(box, c.after);
        // Every case leaves something in the box, so the history can be compared with it without
        // the exception for an empty one.
        EXPECT_EQ(History(set, 208), c.after);
    }
}

TEST(ListChecks, FoldersAndSymbols) {
    q3v::platform::testing::ScratchDir dir;
    // The relative names in the table are looked up in this scratch folder: two real folders, a
    // link to one of them and a plain file, which does not pass as a folder.
    std::filesystem::create_directories(dir / "inc");
    std::filesystem::create_directories(dir / "lib");
    std::filesystem::create_directory_symlink(dir / "inc", dir / "link");
    dir.write("file", "");
    std::string many;
    // One more than the limit of 64. All entries are the same folder, yet 815 is expected and not
    // the duplicate's 813, so the count is checked first.
    for (int i = 0; i < 65; ++i)
        many += (i ? ",inc" : "inc");
    const std::string longest(260, 'x');
    // A refusal holds the message number and the entry at fault as typed, or no entry when the
    // count is the problem. For a duplicate it names the first of the pair: "link,inc" reports
    // "link". With exist false a missing folder is accepted.
    struct Case {
        const char* what;
        std::string text;
        bool exist;
        std::optional<ListRefusal> refusal;
    } folders[] = {
        {"empty", "", true, std::nullopt},
        {"two folders", "inc," + dir / "lib", true, std::nullopt},
        {"missing", "inc,nowhere", true, ListRefusal{601, "nowhere"}},
        {"a file", "file", true, ListRefusal{601, "file"}},
        {"missing, not asked", "nowhere,elsewhere", false, std::nullopt},
        {"final separator", "inc,inc/", true, ListRefusal{813, "inc"}},
        {"absolute and relative", dir / "inc" + ",inc", true, ListRefusal{813, dir / "inc"}},
        {"symbolic link", "link,inc", true, ListRefusal{813, "link"}},
        {"another case", "inc,INC", false, std::nullopt},
        {"too many", many, false, ListRefusal{815, std::nullopt}},
        {"too long", "inc," + longest, false, ListRefusal{814, longest}},
    };
    for (const Case& c : folders)
        EXPECT_EQ(CheckFolderList(c.text, dir.path(), c.exist), c.refusal) << c.what;
    std::string thirty_one;
    // S0 to S30 are 31 symbols, one over the limit of 30.
    for (int i = 0; i < 31; ++i)
        thirty_one += (i ? ",S" : "S") + std::to_string(i);
    // A name of 32 characters is refused, and the message gets the part before "=". The length of
    // a value does not count, as the 40 characters in the last case show.
    const std::string name32(32, 'N');
    // Duplicates are found by name alone, so A=1 and A=2 clash, while a and A are two symbols. A
    // value with a blank is refused with the whole entry, "C=x y".
    struct Symbols {
        const char* what;
        std::string text;
        std::optional<ListRefusal> refusal;
    } symbols[] = {
        {"empty", "", std::nullopt},
        {"names and values", "A=1,B,C=x y", ListRefusal{819, "C=x y"}},
        {"same name, other value", "A=1,B,A=2", ListRefusal{816, "A"}},
        {"other case", "a=1,A=2", std::nullopt},
        {"too many", thirty_one, ListRefusal{818, std::nullopt}},
        {"name too long", "A," + name32 + "=1", ListRefusal{817, name32}},
        {"a long value is fine", "A=" + std::string(40, 'v'), std::nullopt},
    };
    for (const Symbols& c : symbols)
        EXPECT_EQ(CheckSymbolList(c.text), c.refusal) << c.what;
}

} // namespace
