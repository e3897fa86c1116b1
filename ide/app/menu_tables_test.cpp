// The menu tables' rules and their store, against the registry store of the test's folder.
#include "ide/app/menu_tables.h"

#include "ide/util/registry_keys.h"
#include "platform/registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace q3v::ide::app {
namespace {

using platform::RootKey;
using V = std::vector<uint32_t>;
constexpr uint32_t S = macro::kSeparatorId;
const std::string kKey = "SOFTWARE\\KAV Tools\\Orvex\\CustomMenu";

V Used(const MenuTables& t, int table) {
    V out;
    for (int i = 0; i < macro::kMenuTableSize && t.GetMenuEntry(table, i) != 0; ++i)
        out.push_back(t.GetMenuEntry(table, i));
    return out;
}

struct MenuStore : ::testing::Test {
    CRegistry reg{"Orvex"};
    void SetUp() override { platform::registry_delete_key(RootKey::current_user, "SOFTWARE"); }
    void Store(const std::string& name, uint32_t value) {
        platform::registry_set_dword(RootKey::current_user, kKey, name, value);
    }
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (const auto& v : platform::registry_values(RootKey::current_user, kKey).value_or(
                 std::vector<platform::RegistryValue>{}))
            out.push_back(v.name + "=" + std::to_string(platform::dword_value(v.data)));
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST(MenuTables, AddKeepsOneOfEachCommandAndAnySeparators) {
    MenuTables t;
    for (uint32_t c : {57600u, S, S, 57600u, 57601u, S})
        t.AddMenuEntry(c, 0);
    EXPECT_EQ(Used(t, 0), (V{57600, S, S, 57601, S}));
    t.AddMenuEntry(32920, 2); // retired in the Search menu only
    t.AddMenuEntry(32920, 1);
    EXPECT_EQ(Used(t, 2), V{});
    EXPECT_EQ(Used(t, 1), V{32920});
    t.AddMenuEntry(57600, 10);
    t.AddMenuEntry(57600, -1);
    EXPECT_EQ(t.GetMenuEntry(10, 0), 0u);
    EXPECT_EQ(t.GetMenuEntry(0, 64), 0u);
}

TEST(MenuTables, TheWindowListGivenToTheDisplayMenuGoesToTheWindowMenu) {
    MenuTables t;
    t.AddMenuEntry(57650, kWindowTable);
    t.AddMenuEntry(kIdWindowListDlg, kDisplayTable);
    t.InsertMenuEntry(0, kIdWindowListDlg, kDisplayTable, false);
    EXPECT_EQ(Used(t, kDisplayTable), V{});
    EXPECT_EQ(Used(t, kWindowTable), (V{57650, kIdWindowListDlg}));
}

TEST(MenuTables, FullTableRefusesAndInsertPlacesByAnchor) {
    MenuTables t;
    for (uint32_t c : {10u, 20u, 30u, 20u})
        t.AddMenuEntry(c, 3);
    t.InsertMenuEntry(20, 25, 3, false);
    t.InsertMenuEntry(10, 5, 3, true);
    t.InsertMenuEntry(99, 40, 3, false);  // no anchor: at the end
    t.InsertMenuEntry(30, 25, 3, false);  // already there
    t.InsertMenuEntry(0, 25, 3, false);   // anchor 0 skips the duplicate test
    t.InsertMenuEntry(30, S, 3, true);
    t.InsertMenuEntry(30, S, 3, true);
    EXPECT_EQ(Used(t, 3), (V{5, 10, 20, 25, S, S, 30, 40, 25}));

    for (uint32_t c = 1000; Used(t, 3).size() < 64; ++c)
        t.AddMenuEntry(c, 3);
    t.AddMenuEntry(S, 3);
    t.InsertMenuEntry(10, 7, 3, true);
    t.InsertMenuEntry(0, 7, 3, true);
    EXPECT_EQ(Used(t, 3).size(), 64u);
    EXPECT_EQ(Used(t, 3).front(), 5u);
    EXPECT_EQ(Used(t, 3).back(), 1054u);
}

TEST(MenuTables, DefaultsAreTheBuiltInLayouts) {
    MenuTables t;
    t.LoadDefaultMenus();
    const std::vector<size_t> sizes = {24, 22, 22, 14, 15, 16, 19, 20, 8, 14};
    for (int m = 0; m < 10; ++m)
        EXPECT_EQ(Used(t, m).size(), sizes[static_cast<size_t>(m)]) << m;
    EXPECT_EQ(Used(t, kWindowTable).back(), kIdWindowListDlg);
    EXPECT_EQ(Used(t, 7)[3], macro::kToolSubmenuId);
    EXPECT_EQ(Used(t, 7).back(), macro::kMacroSubmenuId);
    EXPECT_EQ(MenuTables::MenuIndexFromTitle("ｳｨﾝﾄﾞｳ(&W)"), 8);
    EXPECT_EQ(MenuTables::MenuIndexFromTitle("ｳｨﾝﾄﾞｳ"), -1);
}

TEST_F(MenuStore, GapsCloseUpAndSaveDeletesWhatIsFree) {
    Store("File0", 57600);
    Store("File5", 57601);
    Store("File7", 0xDEAD); // unknown: dropped
    Store("File9", kStoredWorkspaceHistory);
    Store("Edit0", 57643);
    Store("Edit63", 57644);
    Store("Edit64", 57635); // beyond the table
    MenuTables t;
    t.LoadCustomMenus(reg, false);
    EXPECT_EQ(Used(t, 0), (V{57600, 57601, kIdWorkspaceHistoryFirst}));
    EXPECT_EQ(Used(t, 1), (V{57643, 57644}));
    EXPECT_EQ(Used(t, 2), V{}); // a stored File menu: no built-in layout
    t.SaveCustomMenus(reg);
    // Edit64 lies beyond the tables: neither read nor written.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Edit0=57643", "Edit1=57644", "Edit64=57635", "File0=57600",
                                                 "File1=57601", "File2=32961"}));
}

TEST_F(MenuStore, AStoredWindowListOfTheDisplayMenuJoinsTheWindowMenu) {
    Store("File0", 57600);
    Store("Display0", kIdWindowListDlg);
    Store("Display1", 30400);
    Store("Window0", 57650);
    MenuTables t;
    t.LoadCustomMenus(reg, false);
    EXPECT_EQ(Used(t, kDisplayTable), V{30400});
    EXPECT_EQ(Used(t, kWindowTable), (V{57650, kIdWindowListDlg}));
}

TEST_F(MenuStore, UpgradeAddsTheBatchBuildCommands) {
    struct Case {
        V stored;
        bool newer;
        V expected;
    } cases[] = {
        {{32965, 32968, 32992}, true, {32965, 32968, 32990, 33101, 32992, 33102}},
        {{32965, 32968, 32990, 33101, 32992, 33102}, true, {32965, 32968, 32990, 33101, 32992, 33102}},
        {{32965, 32967}, true, {32965, 32967, 32990, 33101, 33102}},
        {{}, true, {}},
        {{32965, 32968, 32992}, false, {32965, 32968, 32992}},
    };
    for (const Case& c : cases) {
        SetUp();
        Store("File0", 57600);
        for (size_t i = 0; i < c.stored.size(); ++i)
            Store("Build" + std::to_string(i), c.stored[i]);
        MenuTables t;
        t.LoadCustomMenus(reg, c.newer);
        EXPECT_EQ(Used(t, kBuildTable), c.expected) << c.stored.size() << " " << c.newer;
    }
}

TEST_F(MenuStore, AnEmptyFileMenuMergesTheBuiltInLayout) {
    Store("Edit0", 32861);
    Store("Edit1", S);
    Store("Edit2", 57643);
    MenuTables t;
    t.LoadCustomMenus(reg, false);
    EXPECT_EQ(Used(t, 0).size(), 24u);
    const V edit = Used(t, 1);
    ASSERT_GE(edit.size(), 4u);
    EXPECT_EQ((V{edit[0], edit[1], edit[2]}), (V{32861, S, 57643}));
    EXPECT_EQ(edit[3], 57644u); // the first built-in entry it lacked
    EXPECT_EQ(edit.size(), 3u + 22u - 2u); // every built-in entry but the two it had
}

} // namespace
} // namespace q3v::ide::app
