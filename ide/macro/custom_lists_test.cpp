// The lists the menu, tool-bar and user-menu pages edit: moves, limits, the rows of layouts,
// button lists and popup lists, the way back to ids, and the "RMenu" store.
#include "ide/macro/custom_lists.h"

#include "ide/macro/testing/golden.h"
#include "ide/util/registry_keys.h"
#include "platform/registry.h"

#include <gtest/gtest.h>

namespace q3v::ide::macro {
namespace {

CustomRowList Rows(std::initializer_list<const char*> texts, int selected) {
    std::vector<CustomRow> rows;
    for (const char* t : texts)
        rows.push_back({t});
    CustomRowList list(std::move(rows));
    list.Select(selected);
    return list;
}

TEST(CustomRowList, MovesWrapAroundAndRemoveSelectsTheSuccessor) {
    struct Case {
        const char* name;
        int selected;
        bool (CustomRowList::*op)();
        std::vector<std::string> texts;
        int now_selected;
    } cases[] = {
        {"up from the top goes to the end", 0, &CustomRowList::MoveUp, {"b", "c", "a"}, 2},
        {"up in the middle", 1, &CustomRowList::MoveUp, {"b", "a", "c"}, 0},
        {"down from the end goes to the top", 2, &CustomRowList::MoveDown, {"c", "a", "b"}, 0},
        {"down in the middle", 1, &CustomRowList::MoveDown, {"a", "c", "b"}, 2},
        {"remove selects the row that took its place", 1, &CustomRowList::Remove, {"a", "c"}, 1},
        {"remove of the last row selects the new last", 2, &CustomRowList::Remove, {"a", "b"}, 1},
    };
    for (const Case& c : cases) {
        CustomRowList list = Rows({"a", "b", "c"}, c.selected);
        EXPECT_TRUE((list.*c.op)()) << c.name;
        EXPECT_EQ(list.Texts(), c.texts) << c.name;
        EXPECT_EQ(list.selected(), c.now_selected) << c.name;
    }
    CustomRowList none = Rows({"a", "b"}, -1);
    EXPECT_FALSE(none.MoveUp());
    EXPECT_FALSE(none.Remove());
    CustomRowList one = Rows({"a"}, 0);
    EXPECT_FALSE(one.MoveDown());
    EXPECT_FALSE(one.CanReorder());
}

TEST(CustomRowList, InsertGoesBeforeTheSelectionAndStopsAt64) {
    CustomRowList list = Rows({"a", "b"}, 1);
    ASSERT_TRUE(list.Insert({"x", 5}));
    EXPECT_EQ(list.Texts(), (std::vector<std::string>{"a", "x", "b"}));
    EXPECT_EQ(list.selected(), 1);
    list.Select(-1);
    ASSERT_TRUE(list.Insert({"y"}));
    EXPECT_EQ(list.Texts().back(), "y");
    EXPECT_EQ(list.selected(), 3);
    while (list.CanGrow())
        ASSERT_TRUE(list.Insert({"z"}));
    EXPECT_EQ(list.size(), kMaxCustomRows);
    EXPECT_FALSE(list.Insert({"too many"}));
    EXPECT_EQ(list.size(), kMaxCustomRows);
}

TEST(MenuLayoutRows, MarkersShowTheirTextsAndNamelessEntriesAreCleared) {
    MenuLayout layout{};
    const uint32_t entries[] = {
        57600, 0, kSeparatorId, 12345, kIdFirstRecentFile, kMacroSubmenuId, kToolSubmenuId, 30800};
    std::copy(std::begin(entries), std::end(entries), layout.begin());
    const CustomRowList rows = LayoutRows(layout);
    EXPECT_EQ(rows.Texts(),
              (std::vector<std::string>{"新規作成(N)", kMenuSeparatorText, "ﾌｧｲﾙの履歴",
                                        "登録ﾏｸﾛの実行(M)", "外部ﾂｰﾙの起動(T)", "環境設定(S)..."}));
    EXPECT_EQ(layout[3], 0u); // 12345 names nothing any more
    EXPECT_EQ(rows.selected(), 0);

    MenuLayout stored;
    stored.fill(77);
    StoreLayoutRows(rows, stored);
    const MenuLayout expected = {57600,           kSeparatorId,   kIdFirstRecentFile,
                                 kMacroSubmenuId, kToolSubmenuId, 30800};
    EXPECT_EQ(stored, expected);
}

TEST(MenuLayoutRows, EveryBuiltInLayoutComesBackUnchanged) {
    for (int m = 0; m < kMenuTableCount; ++m) {
        MenuLayout layout{};
        SetDefaultLayout(m, layout);
        const MenuLayout before = layout;
        MenuLayout again{};
        StoreLayoutRows(LayoutRows(layout), again);
        EXPECT_EQ(layout, before) << m;
        EXPECT_EQ(again, before) << m;
    }
}

TEST(MenuLayoutRows, TheToolMenuOffersBothSubmenus) {
    const std::vector<std::string> rows = LayoutCommandRows(7);
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[0], "ﾃﾞｨﾊﾞｯｶﾞの設定(D)...");
    EXPECT_EQ(rows[2], "外部ﾂｰﾙの起動(T)");
    EXPECT_EQ(rows.back(), "登録ﾏｸﾛの実行(M)");
    EXPECT_EQ(rows.size(), 15u); // 13 commands and the two submenus
    // Other menus offer their catalogue commands only, the recent files included.
    const std::vector<std::string> file = LayoutCommandRows(0);
    EXPECT_NE(std::find(file.begin(), file.end(), "ﾌｧｲﾙの履歴"), file.end());
    EXPECT_EQ(std::find(file.begin(), file.end(), "外部ﾂｰﾙの起動(T)"), file.end());
}

TEST(ButtonRows, SeparatorsUnknownIdsAndTheWayBack) {
    const uint32_t ids[] = {57600, 0, 99999, 33011, 57601};
    const CustomRowList rows = ButtonRows(ids);
    const std::vector<CustomRow> expected = {
        {"新規作成(N)", 179}, {kButtonSeparatorText, 0}, {"ﾀﾞｲﾚｸﾄ検索(D)", 1}, {"開く(O)...", 182}};
    EXPECT_EQ(rows.rows(), expected);
    EXPECT_EQ(ButtonIds(rows), (std::vector<uint32_t>{57600, 0, 33011, 57601}));
    // A text that names no command becomes a separator.
    EXPECT_EQ(ButtonIds(CustomRowList({{"no such command", 3}})), (std::vector<uint32_t>{0}));
}

TEST(ButtonRows, BarsWithoutACommandButton) {
    struct Case {
        std::vector<uint32_t> ids;
        bool refused;
    } cases[] = {
        {{}, true},          {{0, 0}, true}, {{33011, 0, 33012}, true}, {{33011, 57600}, false},
        {{0, 32967}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HasNoCommandButton(c.ids), c.refused) << c.ids.size();
}

TEST(PopupRows, NamesSeparatorsAndDroppedRows) {
    const uint32_t ids[] = {57635, kPopupSeparator, 30108};
    const CustomRowList rows = PopupRows(ids);
    EXPECT_EQ(rows.Texts(),
              (std::vector<std::string>{"切り取り(T)", kMenuSeparatorText, "文字列の検索(F)..."}));
    CustomRowList edited = rows;
    edited.Select(1);
    edited.Insert({"no such command"});
    EXPECT_EQ(PopupIds(edited), (std::vector<uint32_t>{57635, kPopupSeparator, 30108}));
    const std::vector<std::string> file = PopupCommandRows(0);
    EXPECT_EQ(std::find(file.begin(), file.end(), "ﾌｧｲﾙの履歴"), file.end());
    EXPECT_EQ(file.front(), "新規作成(N)");
}

TEST(PopupStore, ValuesInOrderWithZerosBeyondEachMenu) {
    platform::registry_delete_key(platform::RootKey::current_user, "SOFTWARE");
    CRegistry reg("Orvex");
    PopupMenuLists lists;
    lists[0] = {57635, kPopupSeparator, 57637};
    lists[1] = {30108};
    lists[10] = {57600, 57601, kPopupSeparator,
                 57602, 57603, 57604}; // user menu 10: UmenuList105 is 57604
    SavePopupMenus(reg, lists);
    // Values in the order they were written; user menu 3 stays empty: count and list 0.
    std::string dump;
    for (const platform::RegistryValue& v :
         platform::registry_values(platform::RootKey::current_user,
                                   "SOFTWARE\\KAV Tools\\Orvex\\RMenu")
             .value_or(std::vector<platform::RegistryValue>{}))
        dump += v.name + "=" + std::to_string(platform::dword_value(v.data)) + "\n";
    testing::ExpectGolden(dump, Q3V_MACRO_TESTDATA "/rmenu_values.txt");
    EXPECT_EQ(reg.GetDword(kPopupMenuSection, "UmenuList105", 0), 57604u);
    EXPECT_EQ(reg.GetDword(kPopupMenuSection, "UmenuCnt3", 9), 0u);
    EXPECT_EQ(reg.GetDword(kPopupMenuSection, "RmenuList2", 0), 57637u);
    platform::registry_delete_key(platform::RootKey::current_user, "SOFTWARE");
}

} // namespace
} // namespace q3v::ide::macro
