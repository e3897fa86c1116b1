// The shortcut-key list's rows from the catalogue, the registered macros and a key table.
#include "ide/app/shortcut_list.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace q3v::ide::app {
namespace {

// Modifier argument for the table entries below, where each entry reads command, key, second key,
// modifiers.
constexpr uint8_t C = macro::kKeyCtrl;

// Keeps the order of the full list, so a command's named row comes before its further-key rows. An
// unknown command gives an empty vector, so callers that index the result rely on the row being
// there.
std::vector<SHORTCUTROW> RowsOf(const std::vector<SHORTCUTROW>& rows, uint32_t command) {
    std::vector<SHORTCUTROW> out;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(out),
                 [&](const SHORTCUTROW& r) { return r.command == command; });
    return out;
}

TEST(ShortcutList, KeysFollowTheirCommands) {
    // A non-zero second key makes a two-stroke shortcut: 'V' then 'A' under Ctrl is shown as
    // "Ctrl+V, A".
    const macro::ShortcutTable table = {
        {30106, 'D', 0, C}, {30106, 'E', 0, C}, {31000, 'H', 0, C}, {57600, 'N', 0, C}, {57664, 'V', 'A', C},
        {57664, 'V', 'B', C},
    };
    const std::vector<SHORTCUTROW> rows = BuildShortcutRows({}, table);
    // Of the six keys, three need a row of their own: Ctrl+D and Ctrl+E, since "Del" already fills
    // the row of 30106, and the second two-stroke key of 57664. Ctrl+N and "Ctrl+V, A" fit in
    // their commands' own rows, and Ctrl+H adds none.
    ASSERT_EQ(rows.size(), 176u + 3u);
    for (size_t i = 0; i < rows.size(); ++i)
        ASSERT_EQ(rows[i].index, i);
    EXPECT_EQ(rows.front(), (SHORTCUTROW{0, 57600, "新規作成(N)", "Ctrl+N"}));
    EXPECT_EQ(RowsOf(rows, 57601).front().keys, ""); // no key: an empty column
    EXPECT_EQ(RowsOf(rows, 30106), (std::vector<SHORTCUTROW>{{RowsOf(rows, 30106)[0].index, 30106, "削除(D)", "Del"},
                                                           {RowsOf(rows, 30106)[0].index + 1, 30106, "", "Ctrl+D"},
                                                           {RowsOf(rows, 30106)[0].index + 2, 30106, "", "Ctrl+E"}}));
    // These commands show a fixed key: the table gives 31000 Ctrl+H, yet its single row still
    // reads "Shift+F1".
    const char* fixed[] = {"Shift+F1", "Ctrl+F1", "Ctrl+Shift+F1"};
    for (uint32_t i = 0; i < 3; ++i) {
        ASSERT_EQ(RowsOf(rows, 31000 + i).size(), 1u);
        EXPECT_EQ(RowsOf(rows, 31000 + i)[0].keys, fixed[i]);
    }
    // The very last command's further key.
    EXPECT_EQ(rows[rows.size() - 2].keys, "Ctrl+V, A");
    EXPECT_EQ(rows.back(), (SHORTCUTROW{static_cast<uint32_t>(rows.size() - 1), 57664, "", "Ctrl+V, B"}));
}

TEST(ShortcutList, MacrosFollowTheMacroRegistration) {
    std::vector<macro::RegisteredMacro> macros;
    // Commands repeat after 32 macros: n = 32 gives 30506 again under the name "m32". The rows
    // must still show the first registration, and the eight repeats must add none.
    for (uint32_t n = 0; n < 40; ++n)
        macros.push_back({n == 0 ? "" : "m" + std::to_string(n), 30506 + (n % 32)});
    const std::vector<SHORTCUTROW> rows = BuildShortcutRows(macros, {{30506, 'M', 0, C}});
    const auto at = std::find_if(rows.begin(), rows.end(), [](const SHORTCUTROW& r) { return r.command == 30505; });
    ASSERT_NE(at, rows.end());
    EXPECT_EQ(at[1].name, "Macro0(NoEntry)");
    EXPECT_EQ(at[1].keys, "Ctrl+M");
    EXPECT_EQ(at[2].name, "Macro1(m1)");
    EXPECT_EQ(at[32].name, "Macro31(m31)");
    EXPECT_EQ(at[33].name.rfind("Macro", 0), std::string::npos); // the next catalogue command
    EXPECT_EQ(rows.size(), 176u + 32u);

    const std::vector<SHORTCUTROW> none = BuildShortcutRows({}, {});
    const auto reg = std::find_if(none.begin(), none.end(), [](const SHORTCUTROW& r) { return r.command == 30505; });
    EXPECT_EQ(reg[1].name.rfind("Macro", 0), std::string::npos);
}

} // namespace
} // namespace q3v::ide::app
