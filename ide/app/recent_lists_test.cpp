/*
 * Checks the recent lists and the window-state table through their public functions, with expected
 * values written out by hand. Lists are filled by position and compared as their non-empty
 * entries, so a case names only the paths it cares about. The store tests write values through
 * CRegistry and read them back with another list or a table. The state tests run texts through the
 * parser and formatter, then check that records move with their paths and that loading copes with
 * a damaged value.
 */
#include "ide/app/recent_lists.h"

#include "ide/util/registry_keys.h"
#include "platform/registry.h"

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

// Uses Set rather than Add, so the names land in the order given and unchanged; names past
// kRecentCount are ignored.
RecentFileList ListOf(const std::vector<std::string>& names) {
    RecentFileList list("Recent File List", "File%d", kRecentCount, 30);
    for (size_t i = 0; i < names.size(); ++i) list.Set(int(i), names[i]);
    return list;
}

// Leaves out blanks, so the result shows the order of the entries but not a gap between them.
std::vector<std::string> Entries(const RecentFileList& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.GetSize(); ++i)
        if (!list[i].empty()) out.push_back(list[i]);
    return out;
}

TEST(RecentLists, AddRecentNameKeepsTheFixedEntries) {
    const std::vector<std::string> abcd = {"/w/A", "/w/B", "/w/C", "/w/D"};
    const std::vector<std::string> ten = {"/w/0", "/w/1", "/w/2", "/w/3", "/w/4",
                                          "/w/5", "/w/6", "/w/7", "/w/8", "/w/9"};
    const struct {
        const char* what;
        std::vector<std::string> list;
        int fixed;
        const char* name;
        std::vector<std::string> after;
    } cases[] = {
        {"a new name below two fixed", abcd, 2, "/w/X", {"/w/A", "/w/B", "/w/X", "/w/C", "/w/D"}},
        {"a fixed name stays", abcd, 2, "/w/B", abcd},
        {"a name below the fixed moves up to them", {"/w/A", "/w/B", "/w/X", "/w/C", "/w/D"}, 2,
         "/w/C", {"/w/A", "/w/B", "/w/C", "/w/X", "/w/D"}},
        {"nothing fixed", abcd, 0, "/w/X", {"/w/X", "/w/A", "/w/B", "/w/C", "/w/D"}},
        {"a full list drops its last", ten, 2, "/w/N",
         {"/w/0", "/w/1", "/w/N", "/w/2", "/w/3", "/w/4", "/w/5", "/w/6", "/w/7", "/w/8"}},
        {"more fixed than entries", {"/w/A"}, 5, "/w/X", {"/w/A", "/w/X"}},
        {"an empty list", {}, 2, "/w/X", {"/w/X"}},
        {"the name is made a normal full path", {}, 0, "/w/sub/../y.c", {"/w/y.c"}},
    };
    for (const auto& c : cases) {
        // Each case gets its own list, since AddRecentName changes it in place.
        RecentFileList list = ListOf(c.list);
        AddRecentName(c.fixed, c.name, &list);
        EXPECT_EQ(Entries(list), c.after) << c.what;
    }
    // An empty name must leave the list alone, and a null list must simply be accepted; the
    // comparison below covers the first call.
    RecentFileList list = ListOf(abcd);
    AddRecentName(2, "", &list);
    AddRecentName(2, "/w/X", nullptr);
    EXPECT_EQ(Entries(list), abcd);
}

TEST(RecentLists, TheListsGoToTheStoreAndBack) {
    CRegistry reg("Orvex");
    RecentFileList out = ListOf({"/w/a.c", "/w/b.c"});
    ASSERT_TRUE(out.WriteList(reg));
    EXPECT_EQ(reg.GetString("Recent File List", "File1", ""), "/w/a.c");
    EXPECT_EQ(reg.GetString("Recent File List", "File2", ""), "/w/b.c");
    // b.c moves from position 1 to 0 and position 1 becomes blank, so the second write has to
    // replace File1 and delete File2.
    out.Remove(0);
    ASSERT_TRUE(out.WriteList(reg));
    EXPECT_EQ(reg.GetString("Recent File List", "File1", ""), "/w/b.c");
    // Asks the store directly, because GetString with "" as its default could not tell a missing
    // value from an empty one.
    EXPECT_FALSE(platform::registry_get(platform::RootKey::current_user,
                                        reg.base_path() + "Recent File List", "File2"));
    // A separate list, so the entries compared can only have come from the store.
    RecentFileList in("Recent File List", "File%d", kRecentCount, 30);
    in.ReadList(reg);
    EXPECT_EQ(Entries(in), std::vector<std::string>{"/w/b.c"});
}

TEST(RecentLists, WindowStateTexts) {
    const struct {
        const char* text;
        bool ok;
        // Filled in member order, which puts path between bottom and caretColumn: the sixth value
        // is "" because the text carries no path.
        RecentFileState want;
    } cases[] = {
        {"1,10,20,300,400,5,120,100,IPAGothic", true,
         {1, 10, 20, 300, 400, "", 5, 120, 100, "IPAGothic"}},
        {"0,-5,-8,300,400,0,1,90,Mono", true, {0, -5, -8, 300, 400, "", 0, 1, 90, "Mono"}},
        // Repeated and leading commas count as one separator.
        {",1,,2,,,3,4,5,6,7,8,,F", true, {1, 2, 3, 4, 5, "", 6, 7, 8, "F"}},
        // The font name runs to the next comma.
        {"0,0,0,0,0,0,1,100,A B,rest", true, {0, 0, 0, 0, 0, "", 0, 1, 100, "A B"}},
        // Eight numbers without a font: false, the numbers kept.
        {"1,2,3,4,5,6,7,8", false, {1, 2, 3, 4, 5, "", 6, 7, 8, ""}},
        {"1,2,3", false, {1, 2, 3, 0, 0, "", 0, 0, 0, ""}},
        // A number field over 11 characters ends the parse.
        {"1,2,123456789012,4,5,6,7,8,F", false, {1, 2, 0, 0, 0, "", 0, 0, 0, ""}},
        // At most nine digits are read.
        {"0,12345678901,0,0,0,0,1,100,F", true, {0, 123456789, 0, 0, 0, "", 0, 1, 100, "F"}},
        {"x,y,z,0,0,0,1,100,F", true, {0, 0, 0, 0, 0, "", 0, 1, 100, "F"}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        // A new state for each case, so fields the parser did not reach show their defaults. In
        // "1,2,3" the last five numbers stay 0 after the false result.
        RecentFileState s;
        EXPECT_EQ(ParseRecentFileState(c.text, s), c.ok) << c.text;
        EXPECT_EQ(s.maximised, c.want.maximised) << c.text;
        EXPECT_EQ(s.left, c.want.left) << c.text;
        EXPECT_EQ(s.top, c.want.top) << c.text;
        EXPECT_EQ(s.right, c.want.right) << c.text;
        EXPECT_EQ(s.bottom, c.want.bottom) << c.text;
        EXPECT_EQ(s.caretColumn, c.want.caretColumn) << c.text;
        EXPECT_EQ(s.caretLine, c.want.caretLine) << c.text;
        EXPECT_EQ(s.fontSize, c.want.fontSize) << c.text;
        EXPECT_EQ(s.fontName, c.want.fontName) << c.text;
    }
}

TEST(RecentLists, LongFontNamesAreCutAtACharacterBoundary) {
    // 12 three-byte characters: 36 bytes, cut to 11 characters (33 bytes) not 35.
    const std::string jp = "ＭＳゴシックＭＳゴシックＭＳ";
    RecentFileState s;
    ASSERT_TRUE(ParseRecentFileState("0,0,0,0,0,0,1,100," + jp, s));
    // The limit is 35 bytes, and byte 35 is the third byte of the twelfth character; the cut goes
    // back two bytes to 33, where that character starts.
    EXPECT_EQ(s.fontName.size(), 33u);
    EXPECT_EQ(s.fontName, jp.substr(0, 33));
    const std::string ascii(50, 'f');
    ASSERT_TRUE(ParseRecentFileState("0,0,0,0,0,0,1,100," + ascii, s));
    // Each ASCII byte is a whole character, so all 35 bytes are used.
    EXPECT_EQ(s.fontName, std::string(35, 'f'));
    // "aé" is three bytes, 61 C3 A9. Index 2 is a continuation byte, so the cut moves back to 1
    // and the é goes completely.
    EXPECT_EQ(CutAtCharBoundary("aé", 2), "a");
    EXPECT_EQ(CutAtCharBoundary("ab", 5), "ab");
}

TEST(RecentLists, AStateReadsBackAsWritten) {
    // The negative left and top stand for a window beyond the upper left of the client area; they
    // check that the sign survives. The path is empty because the text would lose it.
    const RecentFileState s{1, -1200, -3, 640, 480, "", 17, 4242, 120, "IPAGothic"};
    RecentFileState back;
    ASSERT_TRUE(ParseRecentFileState(FormatRecentFileState(s), back));
    // Comparing the two texts covers the eight numbers and the font name at once; the next line
    // pins the field order, which a round trip alone would not.
    EXPECT_EQ(FormatRecentFileState(back), FormatRecentFileState(s));
    EXPECT_EQ(FormatRecentFileState(s), "1,-1200,-3,640,480,17,4242,120,IPAGothic");
}

TEST(RecentLists, TheTableFollowsTheListPositions) {
    RecentFileStates table;
    RecentFileList list = ListOf({"/w/a.c", "/w/b.c"});
    const NewWindowState fresh{5, 6, 405, 306, 100, "IPAGothic"};
    table.Update(list, fresh);
    // Values that a new record would not have, so that finding them later proves the record was
    // moved and not made afresh.
    table.Records()[1].caretLine = 77; // b.c's window closed at line 77
    table.Records()[1].maximised = 1;

    AddRecentName(0, "/w/c.c", &list); // c, a, b
    // The same fresh state is passed again, but only c.c may take it: a.c and b.c are found in the
    // old table and keep their records at positions 1 and 2.
    table.Update(list, fresh);
    const auto& r = table.Records();
    EXPECT_EQ(r[0].path, "/w/c.c");
    EXPECT_EQ(r[0].caretLine, 1u);
    EXPECT_EQ(r[0].caretColumn, 0u);
    EXPECT_EQ(r[0].left, 5);
    EXPECT_EQ(r[0].bottom, 306);
    EXPECT_EQ(r[0].fontName, "IPAGothic");
    EXPECT_EQ(r[1].path, "/w/a.c");
    EXPECT_EQ(r[2].path, "/w/b.c");
    EXPECT_EQ(r[2].caretLine, 77u);
    EXPECT_EQ(r[2].maximised, 1u);
    EXPECT_TRUE(r[3].path.empty());
    // Compares addresses: Find must return the record in the table itself, so that a caller can
    // change it.
    EXPECT_EQ(table.Find("/w/b.c"), &table.Records()[2]);
    EXPECT_EQ(table.Find("/w/none.c"), nullptr);
}

TEST(RecentLists, LoadingStopsAtTheFirstDamagedState) {
    CRegistry reg("Orvex");
    for (int i = 0; i < 4; ++i)
        reg.WriteString("Recent File List", ("File" + std::to_string(i + 1)).c_str(),
                        ("/w/f" + std::to_string(i) + ".c").c_str());
    reg.WriteString("Recent File List", "Size0", "0,1,2,3,4,0,9,100,F");
    reg.WriteString("Recent File List", "Size1", "0,1,2"); // damaged
    reg.WriteString("Recent File List", "Size2", "0,1,2,3,4,0,33,100,F");
    // 300 bytes is more than a record's path holds; the load must cut it to kStatePathBytes - 1,
    // which is 263.
    reg.WriteString("Recent File List", "File5", std::string(300, 'p').c_str());
    RecentFileStates table;
    table.Load(reg);
    const auto& r = table.Records();
    EXPECT_EQ(r[0].caretLine, 9u);
    // The damaged text "0,1,2" still sets the fields before the break: maximised 0, left 1, top 2.
    EXPECT_EQ(r[1].top, 2);
    EXPECT_EQ(r[2].path, "/w/f2.c");
    // Size2 is well formed, but it comes after the damaged one and is not parsed, so its 33 does
    // not appear; the path above is loaded all the same.
    EXPECT_EQ(r[2].caretLine, 0u);
    EXPECT_EQ(r[4].path.size(), 263u);

    ASSERT_TRUE(table.Save(reg));
    EXPECT_EQ(reg.GetString("Recent File List", "Size0", ""), "0,1,2,3,4,0,9,100,F");
    // Save writes each record, so the default state of position 2 replaces the stored text. The
    // font name is empty, which leaves the last comma at the end.
    EXPECT_EQ(reg.GetString("Recent File List", "Size2", ""), "0,0,0,0,0,0,0,0,");
}

} // namespace
} // namespace q3v::ide::app
