/*
 * Checks adding, moving, deleting and title edits on a small list of three entries, built anew for
 * each test or table case. Order, commands and the current row are mostly compared as one string,
 * so an entry that moved without its command, or an index left behind, shows in the same
 * comparison.
 */
#include "ide/macro/macro_reg_model.h"

#include <gtest/gtest.h>

namespace q3v::ide::macro {
namespace {

// The rows as "title:command", the current one marked with '*'.
std::string Rows(const MacroRegModel& m) {
    std::string s;
    for (size_t i = 0; i < m.entries.size(); ++i)
        s += (s.empty() ? "" : " ") + std::string(int(i) == m.current ? "*" : "") + m.entries[i].Title + ":" +
             std::to_string(m.entries[i].CommandId);
    return s;
}

MacroRegModel Three() {
    MacroRegModel m;
    m.Load({{30506, "a", "/a.qmc"}, {0, "b", "/b.qmc"}, {30508, "c", "/c.qmc"}});
    return m;
}

TEST(MacroRegModel, AddingTakesTheLowestFreeSlot) {
    MacroRegModel m = Three();
    ASSERT_TRUE(m.Add("d", "/d.qmc"));
    // The entry b has command 0 and holds no slot. With 30506 and 30508 taken, d gets 30507 and
    // the next add has to go on to 30509.
    EXPECT_EQ(Rows(m), "a:30506 b:0 c:30508 *d:30507");
    ASSERT_TRUE(m.Add("e", "/e.qmc"));
    EXPECT_EQ(m.entries.back().CommandId, 30509u);
    while (m.CanAdd()) m.Add("x", "/x.qmc");
    EXPECT_EQ(m.entries.size(), 32u);
    EXPECT_FALSE(m.Add("33rd", "/y.qmc"));
    EXPECT_EQ(m.entries.size(), 32u);
}

TEST(MacroRegModel, MovesCarryTheWholeEntryAndStopAtTheEdges) {
    struct Case {
        int current;
        bool up;
        bool moved;
        const char* rows;
    } const cases[] = {
        {0, true, false, "*a:30506 b:0 c:30508"},
        {2, false, false, "a:30506 b:0 *c:30508"},
        {1, true, true, "*b:0 a:30506 c:30508"},
        {0, false, true, "b:0 *a:30506 c:30508"},
        {2, true, true, "a:30506 *c:30508 b:0"},
        {-1, true, false, "a:30506 b:0 c:30508"},
    };
    for (const Case& c : cases) {
        MacroRegModel m = Three();
        m.current = c.current;
        EXPECT_EQ(c.up ? m.MoveUp() : m.MoveDown(), c.moved) << c.rows;
        EXPECT_EQ(Rows(m), c.rows);
        // The path is built from the title, so b in row 0 must have brought "/b.qmc" with it.
        EXPECT_EQ(m.entries[0].File, "/" + m.entries[0].Title + ".qmc"); // files travel along
    }
}

TEST(MacroRegModel, DeletingMakesTheRowAboveCurrent) {
    MacroRegModel m = Three();
    m.current = 2;
    ASSERT_TRUE(m.Delete());
    EXPECT_EQ(Rows(m), "a:30506 *b:0");
    // With row 0 gone, b slides into its place, so the index stays 0.
    m.current = 0;
    ASSERT_TRUE(m.Delete());
    EXPECT_EQ(Rows(m), "*b:0");
    ASSERT_TRUE(m.Delete());
    EXPECT_EQ(m.current, -1);
    EXPECT_FALSE(m.Delete());
}

TEST(MacroRegModel, TitleEditsOfThirtyThreeBytesAreRefused) {
    const std::string kanji16 = "漢字漢字漢字漢字漢字漢字漢字漢字"; // 32 bytes in CP932
    struct Case {
        std::string text;
        TitleEdit result;
        std::string title;
    } const cases[] = {
        {std::string(32, 'x'), TitleEdit::accepted, std::string(32, 'x')},
        {std::string(33, 'x'), TitleEdit::tooLong, "b"},
        {kanji16, TitleEdit::accepted, kanji16},
        {kanji16 + "ｱ", TitleEdit::tooLong, "b"},
        {"", TitleEdit::refused, "b"},
    };
    // The sixteen kanji are 48 bytes in UTF-8 and pass only because the limit counts CP932 bytes.
    // One half-width katakana more makes 33. Row 1 starts as "b", so a refused edit must still
    // show "b".
    for (const Case& c : cases) {
        MacroRegModel m = Three();
        EXPECT_EQ(m.EditTitle(1, c.text), c.result) << c.text;
        EXPECT_EQ(m.entries[1].Title, c.title);
    }
}

} // namespace
} // namespace q3v::ide::macro
