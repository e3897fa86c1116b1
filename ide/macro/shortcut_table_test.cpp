/*
 * Checks the shortcut table on small hand-built tables: key texts, the built-in defaults, sorting,
 * conflict lookup and assignment. FindConflict's signed result is pinned on its own first. The
 * assignment tests then pass that result straight to AssignShortcut with the same table and key,
 * because the index in it refers to the table as it stands at that moment. Results are compared as
 * whole tables, so the order of the entries and each field count.
 */
#include "ide/macro/shortcut_table.h"

#include "ide/macro/command_catalog.h"

#include <gtest/gtest.h>

namespace q3v::ide::macro {
namespace {

// The second stroke's modifiers sit four bits higher: C | (A << 4) is 0x41, Ctrl with the first
// key and Alt with the second.
constexpr uint8_t C = kKeyCtrl, S = kKeyShift, A = kKeyAlt;

TEST(ShortcutText, StrokesModifiersAndNames) {
    struct Case {
        SHORTCUTREC key;
        const char* text;
    };
    // Keys are virtual-key codes, not characters: 114 reads as F3, although it is also the
    // character code of a small r.
    const Case cases[] = {
        {{1, 'N', 0, C}, "Ctrl+N"},
        {{1, 'K', 'B', C | (C << 4)}, "Ctrl+K, Ctrl+B"},
        {{1, 'K', 'X', C | (A << 4)}, "Ctrl+K, Alt+X"},
        {{1, 114, 0, S}, "Shift+F3"},
        {{1, 37, 0, C | S | A}, "Ctrl+Shift+Alt+Left Arrow"},
        {{1, 36, 0, 0}, "Home"},
        {{1, 107, 0, C}, "Ctrl++"},
        {{1, 'Q', 34, (S << 4)}, "Q, Shift+Page Down"},
    };
    for (const Case& c : cases) {
        SHORTCUTREC copy = c.key;
        EXPECT_EQ(GetShortcutText(c.key), c.text);
        EXPECT_EQ(copy, c.key); // naming leaves the entry alone
    }
}

TEST(ShortcutDefaults, FortyEightOneStrokeKeysOfCatalogueCommands) {
    const ShortcutTable table = DefaultShortcuts();
    // An ASSERT, because the fixed indexes up to 46 below would read past the end of a shorter
    // table.
    ASSERT_EQ(table.size(), 48u);
    CCommandCatalog catalogue;
    std::string name;
    uint32_t bitmap = 0;
    // With key2 zero throughout, the first stroke alone identifies a key, so the pair loop below
    // can use SameFirstStroke to find duplicates.
    for (const SHORTCUTREC& e : table) {
        EXPECT_EQ(e.key2, 0u);
        EXPECT_TRUE(catalogue.FindCommand(e.command, name, bitmap)) << e.command;
    }
    EXPECT_EQ(table.front(), (SHORTCUTREC{57600, 'N', 0, C}));
    EXPECT_EQ(GetShortcutText(table[12]), "Ctrl+Shift+Left Arrow");
    EXPECT_EQ(GetShortcutText(table[15]), "Ctrl+-");
    EXPECT_EQ(GetShortcutText(table[44]), "F5");
    EXPECT_EQ(GetShortcutText(table[46]), "Ctrl+F7");
    EXPECT_EQ(table.back(), (SHORTCUTREC{33011, 'F', 0, C | S}));
    // No key is given twice.
    for (size_t i = 0; i < table.size(); ++i)
        for (size_t j = i + 1; j < table.size(); ++j)
            EXPECT_FALSE(SameFirstStroke(table[i], table[j])) << i << " " << j;
}

TEST(ShortcutSort, ByCommandThenByTextIgnoringCase) {
    ShortcutTable table = {
        {30110, 114, 0, S}, {30109, 'A', 0, C}, {30110, 114, 0, 0}, {30110, 'K', 'B', C | (C << 4)},
    };
    // The command id decides first, so 30109 moves ahead of 30110; only the three keys of 30110
    // are then ordered by text.
    SortShortcuts(table);
    const ShortcutTable expected = {
        {30109, 'A', 0, C}, {30110, 'K', 'B', C | (C << 4)}, {30110, 114, 0, 0}, {30110, 114, 0, S},
    };
    EXPECT_EQ(table, expected); // "Ctrl+K, Ctrl+B" < "F3" < "Shift+F3"

    // The free entry at index 1 ends the sort, so command 1 stays behind command 3. Compacting
    // closes the gap but does not sort; a table with gaps has to be compacted before it is sorted.
    ShortcutTable gap = {{3, 'B', 0, 0}, {0, 0, 0, 0}, {1, 'A', 0, 0}};
    SortShortcuts(gap); // the used part ends at the first free entry
    EXPECT_EQ(gap[2].command, 1u);
    CompactShortcuts(gap);
    EXPECT_EQ(gap, (ShortcutTable{{3, 'B', 0, 0}, {1, 'A', 0, 0}}));
}

// Different command ids let a result table show which of the bindings survived.
const SHORTCUTREC kCtrlK = {100, 'K', 0, C};
const SHORTCUTREC kCtrlKB = {200, 'K', 'B', C | (C << 4)};
const SHORTCUTREC kCtrlKC = {300, 'K', 'C', C | (C << 4)};

TEST(ShortcutConflict, OneAndTwoStrokeCases) {
    struct Case {
        const char* what;
        ShortcutTable table;
        SHORTCUTREC typed;
        int conflict;
    };
    // The typed commands differ from those they collide with, so only the strokes decide. A
    // two-stroke hit at index 1 gives -(1+1) = -2; the extra one keeps index 0 apart, since -0
    // would equal a plain hit on entry 0.
    const Case cases[] = {
        {"free key", {kCtrlK}, {1, 'K', 0, S}, kNoConflict},
        {"same one-stroke key", {{1, 'A', 0, C}, kCtrlK}, {9, 'K', 0, C}, 1},
        {"prefix of a two-stroke key", {{1, 'A', 0, C}, kCtrlKB}, {9, 'K', 0, C}, -2},
        {"two strokes over a one-stroke key", {kCtrlK}, {9, 'K', 'B', C | (C << 4)}, 0},
        {"other second stroke", {kCtrlKB}, {9, 'K', 'C', C | (C << 4)}, kNoConflict},
        {"same two strokes", {kCtrlKC, kCtrlKB}, {9, 'K', 'B', C | (C << 4)}, 1},
        {"second-stroke modifiers differ", {kCtrlKB}, {9, 'K', 'B', C}, kNoConflict},
        {"first entry that matches wins", {kCtrlKB, kCtrlK}, {9, 'K', 0, C}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindConflict(c.table, c.typed), c.conflict) << c.what;
}

TEST(ShortcutAssign, AppendsReplacesAndDropsUnreachableKeys) {
    // Over a prefix: Ctrl+K alone removes every two-stroke key behind it.
    ShortcutTable table = {kCtrlKB, {1, 'A', 0, C}, kCtrlKC};
    SHORTCUTREC key = {400, 'K', 0, C};
    // The conflict is -1, naming entry 0 only. The key takes that slot, and Ctrl+K, Ctrl+C at
    // index 2 must go too, as its first stroke now completes a key.
    ASSERT_TRUE(AssignShortcut(table, key, FindConflict(table, key)));
    EXPECT_EQ(table, (ShortcutTable{key, {1, 'A', 0, C}}));

    // Two strokes over a one-stroke key of another command take its place.
    table = {{1, 'A', 0, C}, kCtrlK};
    key = {500, 'K', 'B', C | (C << 4)};
    // The conflict is 1, so the new key lands in slot 1 and the table keeps its length.
    ASSERT_TRUE(AssignShortcut(table, key, FindConflict(table, key)));
    EXPECT_EQ(table, (ShortcutTable{{1, 'A', 0, C}, key}));

    // A new second stroke is appended; the same binding twice stays one entry.
    table = {kCtrlKB};
    // Different second strokes do not collide, so this call appends. The next one finds entry 1
    // with the same command and changes nothing.
    ASSERT_TRUE(AssignShortcut(table, kCtrlKC, FindConflict(table, kCtrlKC)));
    EXPECT_FALSE(AssignShortcut(table, kCtrlKC, FindConflict(table, kCtrlKC)));
    EXPECT_EQ(table, (ShortcutTable{kCtrlKB, kCtrlKC}));
    EXPECT_EQ(KeysOfCommand(table, 300), (std::vector<unsigned>{1}));
}

TEST(ShortcutAssign, FullTableTakesNoKey) {
    ShortcutTable table;
    // Key codes from 1000 up keep clear of 'Z' (90), so only the full table can cause the first
    // refusal.
    for (int i = 0; i < ShortcutCapacity(); ++i)
        table.push_back({static_cast<uint32_t>(1 + i), static_cast<uint32_t>(1000 + i), 0, 0});
    EXPECT_EQ(table.size(), 352u);
    const SHORTCUTREC key = {7, 'Z', 0, C};
    EXPECT_FALSE(AssignShortcut(table, key, FindConflict(table, key)));
    EXPECT_EQ(table.size(), 352u);
    // A full table takes no replacement either.
    const SHORTCUTREC over = {7, 1000, 0, 0};
    // The conflict is 0 and a replacement would not lengthen the table, yet the size check comes
    // first.
    EXPECT_FALSE(AssignShortcut(table, over, FindConflict(table, over)));
    EXPECT_EQ(table[0].command, 1u);
    // With 351 entries the same call goes through and command 7 replaces command 1 in slot 0.
    table.pop_back();
    EXPECT_TRUE(AssignShortcut(table, over, FindConflict(table, over)));
    EXPECT_EQ(table[0].command, 7u);
}

} // namespace
} // namespace q3v::ide::macro
