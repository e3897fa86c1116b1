/*
 * Checks the command catalogue against the command rows and the string table: menu sizes, names,
 * pictures, lookups and the strings of both languages. The tests construct catalogue objects on
 * the stack, which share one set of lists, so the lists built by the first test to need them serve
 * the later ones too. The string language is shared as well, and the test that changes it puts
 * Japanese back before it ends. The expected numbers are tied to the table, so a command added,
 * moved or given another picture can need changes here.
 */
#include "ide/macro/command_catalog.h"
#include "ide/macro/command_table.h"

#include "ui/core/string_table.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace q3v::ide::macro {
namespace {

TEST(CommandCatalog, MenusHoldTheirCommandsAndNoIdTwice) {
    CCommandCatalog catalogue;
    CCommandCatalog second; // a second object must not build the lists again
    // In menu order, and adding up to the 176 checked below.
    const std::vector<int> counts = {23, 27, 34, 17, 12, 14, 17, 13, 8, 11};
    ASSERT_EQ(catalogue.GetMenuCount(), 10);
    for (int m = 0; m < 10; ++m)
        EXPECT_EQ(catalogue.GetCommandCountOfMenu(m), counts[static_cast<size_t>(m)]) << m;
    EXPECT_EQ(catalogue.GetTotalCommandCount(), 176);
    EXPECT_EQ(second.GetTotalCommandCount(), 176);
    EXPECT_EQ(catalogue.GetFileCommandCount(), 23);

    // insert reports false for an id already present, so a command listed in two menus fails here.
    std::set<uint32_t> seen;
    for (int m = 0; m < 10; ++m)
        for (int i = 0; i < catalogue.GetCommandCountOfMenu(m); ++i)
            EXPECT_TRUE(seen.insert(catalogue.GetCommandId(m, i)).second) << catalogue.GetCommandId(m, i);
}

TEST(CommandCatalog, NamesLoseOnlyTheFirstMarker) {
    CCommandCatalog catalogue;
    struct Case {
        uint32_t command;
        const char* name;
        uint32_t bitmap;
    };
    const Case cases[] = {
        {57600, "新規作成(N)", 179},
        {57616, "ﾌｧｲﾙの履歴", 441}, // no marker: kept as it stands
        {57607, "印刷(P)...", 187},
        {57608, "ﾀﾞｲﾚｸﾄ印刷(P)", 187}, // two commands share a picture
        {33011, "ﾀﾞｲﾚｸﾄ検索(D)", 1},
        {57664, "Orvex のﾊﾞｰｼﾞｮﾝ情報(A)...", 0},
    };
    for (const Case& c : cases) {
        std::string name;
        // A starting value no case expects, so a 0 in the last case proves the lookup wrote it.
        uint32_t bitmap = 99;
        ASSERT_TRUE(catalogue.FindCommand(c.command, name, bitmap)) << c.command;
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(bitmap, c.bitmap);
        EXPECT_EQ(catalogue.FindCommandByName(c.name), c.command);
    }
    // Stored names have lost their marker, so the marked text matches nothing.
    EXPECT_EQ(catalogue.FindCommandByName("新規作成(&N)"), 0u);
    EXPECT_EQ(catalogue.GetCommandText(0, 0, true), "新規作成(&N)");
    EXPECT_EQ(catalogue.GetCommandText(0, 0, false), "新規作成(N)");
    EXPECT_EQ(catalogue.GetCommandText(9, 10, false), "Orvex のﾊﾞｰｼﾞｮﾝ情報(A)...");
}

TEST(CommandCatalog, NamesComeFromTheLastLineOfTheString) {
    COMMANDENTRY entry;
    // Two line feeds and two "&": only the text after the last line feed may remain, and only the
    // first "&" may go.
    static const ui::StringEntry kText[] = {{31999, "prompt\ntip\n実行(&R) &Now"}};
    ui::RegisterStrings(kText);
    CCommandCatalog::GetCommandName(31999, entry, false);
    EXPECT_EQ(entry.Name, "実行(R) &Now");
    CCommandCatalog::GetCommandName(31999, entry, true);
    EXPECT_EQ(entry.Name, "実行(&R) &Now");
    EXPECT_EQ(MenuTextOf("no line feed"), "no line feed");
}

TEST(CommandCatalog, TextsFollowTheStringLanguage) {
    CCommandCatalog catalogue;
    // The catalogue is already built, so these texts show that GetCommandText reads the table
    // again and not the stored names.
    ui::SetStringLanguage(ui::StringLanguage::english);
    EXPECT_EQ(catalogue.GetCommandText(0, 0, false), "New");
    EXPECT_EQ(catalogue.GetCommandText(6, 0, true), "Build -> Debug (&A)");
    // Every command has an English text of its own.
    for (int m = 0; m < catalogue.GetMenuCount(); ++m)
        for (int i = 0; i < catalogue.GetCommandCountOfMenu(m); ++i)
            EXPECT_TRUE(ui::LoadString(static_cast<int>(catalogue.GetCommandId(m, i)) + ui::kEnglishStringOffset))
                << catalogue.GetCommandId(m, i);
    // The checks above are EXPECT, which does not end the test on failure, so this line is reached
    // and later tests see Japanese names.
    ui::SetStringLanguage(ui::StringLanguage::japanese);
    EXPECT_EQ(catalogue.GetCommandText(0, 0, false), "新規作成(N)");
}

TEST(CommandCatalog, IndexesOutOfRangeFindNothing) {
    CCommandCatalog catalogue;
    std::string name = "unchanged";
    uint32_t bitmap = 7;
    // {10, 0}, {0, 23} and {9, 11} sit one past the end: ten menus, 23 commands in menu 0 and 11
    // in menu 9.
    const std::pair<int, int> bad[] = {{-1, 0}, {0, -1}, {10, 0}, {0, 23}, {9, 11}, {-5, -5}};
    for (auto [menu, index] : bad) {
        EXPECT_EQ(catalogue.GetCommandId(menu, index), 0u) << menu << "," << index;
        EXPECT_FALSE(catalogue.GetCommandText(menu, index, false).has_value());
        EXPECT_FALSE(catalogue.GetNthPictureCommand(menu, index, name, bitmap));
    }
    EXPECT_EQ(catalogue.GetCommandCountOfMenu(-1), 0);
    EXPECT_EQ(catalogue.GetCommandCountOfMenu(10), 0);
    EXPECT_FALSE(catalogue.IsToolMenu(-1));
    EXPECT_EQ(name, "unchanged");
    EXPECT_EQ(bitmap, 7u);
    // One past the last registered macro id, 30537, and no catalogue command.
    EXPECT_FALSE(catalogue.FindCommand(30538, name, bitmap));
    EXPECT_FALSE(catalogue.GetButtonBitmap(30538, bitmap));
}

TEST(CommandCatalog, MenusAndPictures) {
    CCommandCatalog catalogue;
    EXPECT_EQ(catalogue.FindMenuIndex("階層(&L)"), 3);
    EXPECT_EQ(catalogue.FindMenuIndex("ﾂｰﾙ(&T)"), 7);
    // The marker is part of a menu's catalogue name, unlike a command's.
    EXPECT_EQ(catalogue.FindMenuIndex("ﾂｰﾙ"), -1);
    for (int m = 0; m < 10; ++m)
        EXPECT_EQ(catalogue.IsToolMenu(m), m == 7) << m;

    std::string name;
    uint32_t bitmap = 0;
    ASSERT_TRUE(catalogue.GetNthPictureCommand(3, 2, name, bitmap)); // 30202 has no picture
    EXPECT_EQ(catalogue.FindCommandByName(name), 30207u);
    EXPECT_EQ(bitmap, 154u);
    // Menu 8: all eight have pictures, so n = 8 runs past the end.
    EXPECT_TRUE(catalogue.GetNthPictureCommand(8, 7, name, bitmap));
    EXPECT_EQ(bitmap, 369u);
    EXPECT_FALSE(catalogue.GetNthPictureCommand(8, 8, name, bitmap));
    EXPECT_TRUE(catalogue.GetButtonBitmap(33091, bitmap));
    EXPECT_EQ(bitmap, 1u);
}

TEST(CommandCatalog, KnownCommands) {
    CCommandCatalog catalogue;
    const uint32_t known[] = {0xFFFFFFFFu, 0xEEEEEEEEu, 0xEEEEEEEFu, 30506, 30537, 32994,
                              32996, 33004, 33005, 32995, 57600, 57664};
    // The sums come to 31505 and 31995; 30538, 32993 and 0xEEEEEEF0 each lie one step outside a
    // known id or range.
    const uint32_t unknown[] = {0, 30538, 30505 + 1000, 32993, 32997 - 1002, 0xEEEEEEF0u};
    for (uint32_t id : known)
        EXPECT_TRUE(catalogue.IsKnownCommand(id)) << id;
    for (uint32_t id : unknown)
        EXPECT_FALSE(catalogue.IsKnownCommand(id)) << id;
}

} // namespace
} // namespace q3v::ide::macro

namespace q3v::ide::macro {
namespace {

TEST(CommandStrings, PromptTipAndMenuTextInBothLanguages) {
    // Its constructor makes sure the command strings are registered before LoadString is asked.
    CCommandCatalog catalogue;
    for (const CommandRow& row : kCatalogueCommands)
        for (int id : {static_cast<int>(row.command), static_cast<int>(row.command) + ui::kEnglishStringOffset}) {
            const std::string s(ui::LoadString(id).value_or(""));
            const size_t first = s.find('\n'), last = s.rfind('\n');
            ASSERT_NE(first, std::string::npos) << id;
            // Different first and last positions prove at least two line feeds, so prompt, tip and
            // menu text are separate parts.
            ASSERT_NE(first, last) << id;
            EXPECT_GT(first, 0u) << id << ": a prompt of its own";
            EXPECT_EQ(s.substr(last + 1), id == static_cast<int>(row.command) ? row.text : row.english) << id;
        }
    const struct {
        const char* menu;
        const char* tip;
    } tips[] = {{"開く(&O)...", "開く"}, {"&Open...", "Open"}, {"Save A&ll", "Save All"},
                {"ﾌｧｲﾙの履歴", "ﾌｧｲﾙの履歴"}, {"Rebuild -> Debug (&U)", "Rebuild -> Debug"}};
    for (const auto& t : tips)
        EXPECT_EQ(TipOfMenuText(t.menu), t.tip) << t.menu;
}

} // namespace
} // namespace q3v::ide::macro
