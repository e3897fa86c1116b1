// Change sets of the assembler's sets: what an edit changed, and its merge into a source's
// own set with the list limits.
#include "plugins/framework/option_set.h"
#include "plugins/framework/raq3v0p/assembler_schema.h"
#include "plugins/framework/raq3v0p/res/strings.h"

#include <gtest/gtest.h>

using namespace q3v::plugin;

namespace {

// Each set points to the module and the module to the text, so the fixture has to outlive the sets
// made from it.
struct Fixture {
    Fixture() {
        module.schema = &q3v::raq3v0p::AssemblerSchema();
        module.text = &text;
        module.project_dir = "/p";
    }
    // An empty argument leaves the history without an entry instead of storing an empty one.
    COptionSet Set(const char* includes, const char* symbols = "") {
        COptionSet s(&module, "S 0", 1);
        if (*includes)
            s.SetItem(205, 0, includes);
        if (*symbols)
            s.SetItem(207, 0, symbols);
        return s;
    }
    PluginText text{"raq3v0p", q3v::raq3v0p::Strings()};
    OptionModule module;
};

// Folders(3, 5) gives "f5,f6,f7", and Folders(0) gives "".
std::string Folders(int n, int from = 0) {
    std::string out;
    for (int i = from; i < from + n; ++i)
        out += (out.empty() ? "" : ",") + std::string("f") + std::to_string(i);
    return out;
}

TEST(ChangeSet, ListsWhatWasAddedAndRemoved) {
    // A half with nothing to report holds the marker @NoAdd or @NoDel. A final separator does not
    // make another folder, so "x" against "x/" gives both markers.
    struct {
        const char* edited;
        const char* stored;
        const char* added;
        const char* removed;
    } includes[] = {
        {"A,B", "a,C", "A,B", "a,C"}, // case alone makes another folder
        {"inc,lib/", "inc/,old", "lib/", "old"},
        {"x", "", "x", "@NoDel"},
        {"", "x", "@NoAdd", "x"},
        {"x", "x/", "@NoAdd", "@NoDel"},
    };
    Fixture f;
    for (const auto& c : includes) {
        // The edited set makes the change and the stored one is the argument. Index 0 of the
        // list's history then holds the additions and index 1 the removals.
        const auto change = f.Set(c.edited).MakeChangeSet(f.Set(c.stored));
        std::string added, removed;
        change->GetItem(205, 0, added);
        change->GetItem(205, 1, removed);
        EXPECT_EQ(added, c.added) << c.edited << " / " << c.stored;
        EXPECT_EQ(removed, c.removed) << c.edited << " / " << c.stored;
    }
    // Symbols differ by case as well, so X in place of x is one addition and one removal.
    const auto symbols = f.Set("", "X").MakeChangeSet(f.Set("", "x"));
    std::string added, removed;
    symbols->GetItem(207, 0, added);
    symbols->GetItem(207, 1, removed);
    EXPECT_EQ(added + "|" + removed, "X|x");
    EXPECT_EQ(f.Set("").MakeChangeSet(f.Set(""))->HasChanges(), 0);
    // The two texts differ, but only markers result, and these do not count as a change.
    EXPECT_EQ(f.Set("x").MakeChangeSet(f.Set("x/"))->HasChanges(), 0);
    COptionSet cleared = f.Set("");
    COptionSet had = f.Set("");
    had.SetItem(206, 0, "tmp");
    // The stored set has the default 132, so LW differs. The change set then holds 1 as a flag,
    // not the new number 200.
    cleared.SetValue(9, 200);
    const auto change = cleared.MakeChangeSet(had);
    std::string t;
    change->GetItem(206, 0, t);
    EXPECT_EQ(t, "@Del");
    EXPECT_EQ(change->GetValue(9), 1);
    EXPECT_EQ(change->HasChanges(), 1);
}

TEST(ChangeSet, MergesWithinTheLimitsCountingWhatIsAdded) {
    // With 62 held and three added, n1 and n2 reach 64, n3 is dropped and the result is 1.
    struct {
        int held;            // folders the source holds
        const char* added;   // the change's added folders
        int after;           // folders it holds then
        int result;
    } cases[] = {
        {59, "n1,n2,n3", 62, 0}, {60, "n1,n2,n3", 63, 0}, {62, "n1,n2,n3", 64, 1},
        {64, "n1", 64, 1},       {63, "f0,n1", 64, 0}, // a duplicate is not counted
        {0, "n1,n1,n2", 2, 0},
    };
    Fixture f;
    for (const auto& c : cases) {
        COptionSet target = f.Set(Folders(c.held).c_str());
        COptionSet change(&f.module);
        change.SetItem(205, 0, c.added);
        change.SetItem(205, 1, "@NoDel");
        EXPECT_EQ(target.ApplyChangeSet(change, f.Set("")), c.result) << c.held << " " << c.added;
        const std::string now = target.Current(205);
        // Commas plus one is the number of folders, which holds because no list is empty at this
        // point.
        EXPECT_EQ(static_cast<int>(std::count(now.begin(), now.end(), ',')) + 1, c.after)
            << c.held << " " << c.added;
    }
}

TEST(ChangeSet, OneLimitDoesNotStopTheOtherList) {
    Fixture f;
    // The folder list is already full, so n1 is refused with result 1 although f3 leaves in the
    // same change. The symbols still become "B,C".
    COptionSet target = f.Set(Folders(64).c_str(), "A,B");
    COptionSet change(&f.module);
    change.SetItem(205, 0, "n1");
    change.SetItem(205, 1, "f3");
    change.SetItem(207, 0, "C");
    change.SetItem(207, 1, "A");
    change.SetItem(206, 0, "@Del");
    // A flag again: the value itself comes from working, whose 0 replaces the target's default 1.
    change.SetValue(1, 1);
    COptionSet working = f.Set("");
    working.SetValue(1, 0);
    target.SetItem(206, 0, "tmp");
    EXPECT_EQ(target.ApplyChangeSet(change, working), 1);
    EXPECT_EQ(target.Current(207), "B,C");
    EXPECT_EQ(target.Current(205).find("f3,"), std::string::npos);
    EXPECT_EQ(target.Current(206), "");
    std::string older;
    target.GetItem(206, 1, older);
    EXPECT_EQ(older, "tmp"); // the former value moves down its history
    EXPECT_EQ(target.GetValue(1), 0);

    // The symbols f100 to f129 fill the second list to its limit of 30, so each addition overflows
    // its own list and the bits add up to 3.
    COptionSet both = f.Set(Folders(64).c_str(), Folders(30, 100).c_str());
    COptionSet full(&f.module);
    full.SetItem(205, 0, "n1");
    full.SetItem(207, 0, "n2");
    EXPECT_EQ(both.ApplyChangeSet(full, working), 3);
}

} // namespace
