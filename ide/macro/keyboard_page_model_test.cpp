/*
 * Checks the keyboard page's model against the real command catalogue, with macro lists and
 * shortcut tables built by hand. The first two tests cover opposite directions, from a menu choice
 * to its rows and from a row and its text back to a command id. The last two cover the conflict
 * text and the edits of the working table. Expected names and ids are written out as literals, so
 * a change in the catalogue shows up here.
 */
#include "ide/macro/keyboard_page_model.h"

#include <gtest/gtest.h>

namespace q3v::ide::macro {
namespace {

constexpr uint8_t C = kKeyCtrl;

// Ids wrap after 32, so Macro32 has the same id as Macro0 while the titles stay distinct. This
// lets a test pass more macros than the page accepts without leaving the id range.
std::vector<RegisteredMacro> Macros(int count) {
    std::vector<RegisteredMacro> out;
    for (int i = 0; i < count; ++i)
        out.push_back({"Macro" + std::to_string(i), kIdFirstRegisteredCommand + static_cast<uint32_t>(i % 32)});
    return out;
}

TEST(KeyboardPageRows, MenusLeaveOutHistoryAndExternalHelp) {
    EXPECT_EQ(MenuChoices().size(), 11u);
    EXPECT_EQ(MenuChoices()[3], "階層");
    const std::vector<std::string> file = CommandRows(0, {});
    EXPECT_EQ(file.size(), 22u); // 23 less the file history
    EXPECT_EQ(file.front(), "新規作成(N)");
    EXPECT_EQ(file.back(), "Orvex の終了(X)");
    const std::vector<std::string> help = CommandRows(9, {});
    EXPECT_EQ(help.size(), 8u); // 11 less the three external helps
    EXPECT_EQ(help[3], "ｼｮｰﾄｶｯﾄ一覧(S)...");
    // Macros follow the Tool menu's 13 commands, at most 32 of them.
    const std::vector<RegisteredMacro> forty = Macros(40);
    const std::vector<std::string> tool = CommandRows(7, forty);
    ASSERT_EQ(tool.size(), 13u + 32u);
    EXPECT_EQ(tool[13], "Macro0");
    EXPECT_EQ(tool.back(), "Macro31");
    // Choice 6 gets the same forty macros but shows only its catalogue rows, as it is not the Tool
    // menu.
    EXPECT_EQ(CommandRows(6, forty).size(), 17u);
    const std::vector<std::string> user = CommandRows(kUserMenuChoice, {});
    ASSERT_EQ(user.size(), 11u);
    EXPECT_EQ(user[0], "右ﾎﾞﾀﾝ･ﾒﾆｭｰ");
    EXPECT_EQ(user[10], "ﾕｰｻﾞｰ･ｶｽﾀﾑ･ﾒﾆｭｰ10");
    // Choices on either side of the valid range give no rows.
    EXPECT_TRUE(CommandRows(11, {}).empty());
    EXPECT_TRUE(CommandRows(-1, {}).empty());
}

TEST(KeyboardPageRows, RowsResolveToCommands) {
    // The title A appears twice so that the cases can tell a match by row from a match by title.
    std::vector<RegisteredMacro> macros = {{"A", 30506}, {"B", 30507}, {"A", 30508}};
    struct Case {
        int choice, row;
        std::string text;
        uint32_t command;
    };
    const Case cases[] = {
        {kUserMenuChoice, 0, "右ﾎﾞﾀﾝ･ﾒﾆｭｰ", 32907},
        {kUserMenuChoice, 1, "ﾕｰｻﾞｰ･ｶｽﾀﾑ･ﾒﾆｭｰ1", 32908},
        {kUserMenuChoice, 10, "ﾕｰｻﾞｰ･ｶｽﾀﾑ･ﾒﾆｭｰ10", 32917},
        {kUserMenuChoice, 11, "", 0},
        {7, 13, "A", 30506},
        {7, 15, "A", 30508}, // the row's own macro when its title matches
        {7, 14, "A", 30506}, // else the first with that title
        {7, 16, "none", 0},
        {7, 6, "ｶｽﾀﾏｲｽﾞ(C)...", 30804},
        {0, 0, "新規作成(N)", 57600},
        {0, 1, "no such name", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveCommand(c.choice, c.row, c.text, macros), c.command) << c.choice << "/" << c.row;
}

TEST(KeyboardPageText, ConflictsNameTheOtherCommand) {
    const std::vector<RegisteredMacro> macros = {{"Indent", 30507}};
    // Command 30510 lies in the macro range but no macro has it, so its conflict text ends after
    // the heading. Command 32910 is two past the first user menu, 32908, and is therefore shown
    // with number 3.
    const ShortcutTable table = {{57600, 'N', 0, C}, {32907, 'R', 0, C}, {32910, 'U', 0, C},
                                 {30507, 'M', 0, C}, {30510, 'Q', 0, C}};
    EXPECT_EQ(ConflictText(table, kNoConflict, macros), "");
    EXPECT_EQ(ConflictText(table, 0, macros), "現在の割り当て :\n\n新規作成(N)");
    EXPECT_EQ(ConflictText(table, 1, macros), "現在の割り当て :\n\n右ﾎﾞﾀﾝ･ﾒﾆｭｰ");
    EXPECT_EQ(ConflictText(table, 2, macros), "現在の割り当て :\n\nﾕｰｻﾞｰ･ｶｽﾀﾑ･ﾒﾆｭｰ3");
    EXPECT_EQ(ConflictText(table, 3, macros), "現在の割り当て :\n\nIndent");
    EXPECT_EQ(ConflictText(table, 4, macros), "現在の割り当て :\n\n"); // no such macro
    EXPECT_EQ(ConflictText(table, -2, macros), "現在の割り当て :\n[ﾌﾟﾘﾌｨｯｸｽ･ｷｰ]");
}

TEST(KeyboardPageEdit, RemoveAndConfirm) {
    ShortcutTable table = {{30110, 114, 0, kKeyShift}, {0, 0, 0, 0}, {30110, 114, 0, 0}, {57600, 'N', 0, C}};
    // The table has four entries, so index 4 is the first one out of range.
    EXPECT_FALSE(RemoveShortcut(table, 4));
    ASSERT_TRUE(RemoveShortcut(table, 3));
    // The all-zero entry is dropped, and of the two entries that differ only in modifiers the one
    // without Shift sorts first.
    EXPECT_EQ(ConfirmedTable(table), (ShortcutTable{{30110, 114, 0, 0}, {30110, 114, 0, kKeyShift}}));
    EXPECT_TRUE(ConfirmedTable({}).empty());
}

} // namespace
} // namespace q3v::ide::macro
