// The bars rebuilt from menu tables, as golden dumps of the menu model, and the rules that a
// dump would hide (separators, the window list, submenus, key texts).
#include "ide/app/menu_rebuild.h"

#include "ide/app/testing/golden.h"

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

using macro::RegisteredMacro;
using macro::SHORTCUTREC;
constexpr uint32_t S = macro::kSeparatorId;
constexpr uint8_t C = macro::kKeyCtrl, Sh = macro::kKeyShift;

const RegisteredMacro kMacros[] = {{"Indent", 30506}, {"", 0}, {"A&B", 30508}};
const ExternalToolItem kTools[] = {{32994, "grep & sed"}, {32996, "make"}};

// The shortcut table of the dumps: a command with two keys, the Delete key, a Help key.
const macro::ShortcutTable kKeys = {
    {57600, 'N', 0, C},       {57601, 'O', 0, C},  {57601, 'K', 'O', C | (C << 4)},
    {30106, 'D', 0, C | Sh},  {31000, 'H', 0, C},  {32994, 'T', 0, C | Sh},
};

// Kind 1's bar from the built-in layout, with a window and its list below the commands.
struct Bars : ::testing::Test {
    MenuTables tables;
    ui::MenuModel bar{1};
    void SetUp() override {
        tables.LoadDefaultMenus();
        MakeTableMenuBar(bar);
        bar.SetWindowList({{"a.c", true}, {"b.h", false}});
    }
    SubmenuSources Sources(std::span<const RegisteredMacro> macros = kMacros) {
        return {macros, kTools};
    }
};

TEST_F(Bars, EditorBarFromTheBuiltInTablesWithKeyTexts) {
    RebuildMenuBar(bar, tables, Sources());
    ApplyMenuShortcutTexts(bar, kKeys);
    const std::string once = bar.Dump();
    ApplyMenuShortcutTexts(bar, kKeys);
    EXPECT_EQ(bar.Dump(), once); // the renewal strips what it appended before
    RebuildMenuBar(bar, tables, Sources());
    ApplyMenuShortcutTexts(bar, kKeys);
    EXPECT_EQ(bar.Dump(), once); // and so does a second rebuild
    testing::ExpectGolden("menu_kind1.txt", once);
}

TEST_F(Bars, CustomTablesCollapseSeparatorsAndSkipCommandsOfSubmenus) {
    MenuTables custom;
    for (uint32_t c : {S, S, 57600u, S, S, 57601u, S, S})
        custom.AddMenuEntry(c, 0);
    for (uint32_t c : {33064u, S, macro::kToolSubmenuId, 32994u, 32996u, 32995u, S, macro::kMacroSubmenuId, S})
        custom.AddMenuEntry(c, 7);
    for (uint32_t c : {57650u, S, 30402u, macro::kMacroSubmenuId})
        custom.AddMenuEntry(c, 8);
    custom.AddMenuEntry(32920, 1); // retired: never shown
    custom.AddMenuEntry(57643, 1);
    ui::MenuModel project{3};
    MakeTableMenuBar(project);
    project.SetWindowList({{"a.c", true}});
    RebuildMenuBar(project, custom, Sources({}));
    ApplyMenuShortcutTexts(project, kKeys);
    testing::ExpectGolden("menu_kind3.txt", project.Dump());
}

TEST_F(Bars, TheFixedBarOnlyGetsItsSubmenusRefilled) {
    ui::MenuModel fixed{0};
    ui::Menu& tool = fixed.root().AddPopup("ﾂｰﾙ(&T)");
    tool.AddItem(30804, "ｶｽﾀﾏｲｽﾞ(&C)...");
    tool.AddPopup(kMacroSubmenuText).AddItem(1, "stale");
    tool.AddPopup(kToolSubmenuText);
    fixed.root().AddPopup("ﾍﾙﾌﾟ(&H)").AddItem(31000, "外部ﾍﾙﾌﾟ1");
    RefreshMacroAndToolMenus(fixed, Sources());
    ApplyMenuShortcutTexts(fixed, kKeys);
    testing::ExpectGolden("menu_kind0.txt", fixed.Dump());
}

TEST(MenuSubmenus, MacroAcceleratorsFollowPositions) {
    std::vector<RegisteredMacro> macros;
    for (uint32_t n = 0; n < 40; ++n)
        macros.push_back({"m" + std::to_string(n), n == 4 ? 0 : 30506 + n});
    ui::MenuModel m;
    ui::Menu& popup = m.root().AddPopup("x");
    ASSERT_TRUE(AppendMacroMenuItems(popup, macros));
    ASSERT_EQ(popup.size(), 31u); // 32 places, one without a command
    EXPECT_EQ(popup.items()[0].text, "(&1) m0");
    EXPECT_EQ(popup.items()[4].text, "(&6) m5"); // position 4 had no command
    EXPECT_EQ(popup.items()[8].text, "(&a) m9");
    EXPECT_EQ(popup.items()[30].text, "(&w) m31");
    EXPECT_FALSE(AppendMacroMenuItems(popup, {}));
    EXPECT_EQ(popup.size(), 0u);
    EXPECT_EQ(GetMacroAccelerator(32), "");
    EXPECT_EQ(GetMacroAccelerator(-1), "");
    EXPECT_EQ(ExternalToolCommand(0), 32994u);
    EXPECT_EQ(ExternalToolCommand(1), 32996u);
    EXPECT_EQ(ExternalToolCommand(9), 33004u);
}

} // namespace
} // namespace q3v::ide::app
