// Key texts, defaults, order and the page's edits on a shortcut table.
#include "ide/macro/shortcut_table.h"
#include "ide/util/ascii_case.h"

#include "ide/macro/command_catalog.h"
#include "ide/macro/command_table.h"
#include "ide/util/hot_key_capture.h"

#include <algorithm>
#include <cctype>

namespace q3v::ide::macro {

// Takes one stroke's modifiers in the low four bits; the caller shifts the second stroke's down
// first.
std::string StrokeText(uint32_t key, uint8_t bits) {
    std::string text;
    if (bits & kKeyCtrl)
        text += "Ctrl+";
    if (bits & kKeyShift)
        text += "Shift+";
    if (bits & kKeyAlt)
        text += "Alt+";
    unsigned vk = key; // the naming may change its code; the entry keeps its own
    std::string name;
    util::HotKeyCapture::GetKeyName(vk, name);
    return text + name;
}

// Allows two shortcuts per catalogue command on average. The store uses the same number as the
// highest entry it reads or clears.
int ShortcutCapacity() {
    return 2 * CCommandCatalog().GetTotalCommandCount();
}

std::string GetShortcutText(const SHORTCUTREC& entry) {
    // Flags of 0x21 give Ctrl to the first stroke and Shift to the second.
    std::string text = StrokeText(entry.key1, entry.flags & 0x0F);
    if (entry.key2 != 0)
        text += ", " + StrokeText(entry.key2, static_cast<uint8_t>(entry.flags >> 4));
    return text;
}

// Ignores the second stroke, so Ctrl+K and the pair Ctrl+K, B count as the same here.
bool SameFirstStroke(const SHORTCUTREC& a, const SHORTCUTREC& b) {
    return a.key1 == b.key1 && (a.flags & 0x0F) == (b.flags & 0x0F);
}

ShortcutTable DefaultShortcuts() {
    std::vector<const CommandRow*> keyed;
    for (const CommandRow& row : kCatalogueCommands)
        if (row.key.key != 0)
            keyed.push_back(&row);
    // The default order follows the rank of each row's key, not the order of the catalogue.
    std::sort(keyed.begin(), keyed.end(),
              [](const CommandRow* a, const CommandRow* b) { return a->key.rank < b->key.rank; });
    ShortcutTable table;
    for (const CommandRow* row : keyed)
        table.push_back({row->command, row->key.key, 0, row->key.flags});
    return table;
}

void SortShortcuts(ShortcutTable& table) {
    // Only the part before the first entry without a key is sorted; the rest stays where it is.
    auto used_end = std::find_if(table.begin(), table.end(), [](const SHORTCUTREC& e) { return e.key1 == 0; });
    std::stable_sort(table.begin(), used_end, [](const SHORTCUTREC& a, const SHORTCUTREC& b) {
        if (a.command != b.command)
            return a.command < b.command;
        // Shortcuts of one command are ordered by their displayed text, regardless of ASCII case.
        return LowerAscii(GetShortcutText(a)) < LowerAscii(GetShortcutText(b));
    });
}

void CompactShortcuts(ShortcutTable& table) {
    std::erase_if(table, [](const SHORTCUTREC& e) { return e.key1 == 0; });
}

// The result carries both the row and the kind of conflict. A row number of 0 or more means the
// captured key would replace that entry. A negative number means it is a single stroke that begins
// a two-stroke entry: row 3 comes back as -4, and adding 1 keeps row 0 distinct as -1.
// AssignShortcut expects this result for the same, unchanged table.
int FindConflict(const ShortcutTable& table, const SHORTCUTREC& captured) {
    for (size_t i = 0; i < table.size(); ++i) {
        const SHORTCUTREC& e = table[i];
        if (!SameFirstStroke(e, captured))
            continue;
        const int index = static_cast<int>(i);
        // An existing single stroke already takes this first stroke, whether the captured key has
        // one stroke or two.
        if (e.key2 == 0)
            return index;
        if (captured.key2 == 0)
            return -(index + 1);
        // Here both keys have two strokes. The full flags are compared, so different modifiers on
        // the second stroke make a different shortcut.
        if (e.key2 == captured.key2 && e.flags == captured.flags)
            return index;
    }
    return kNoConflict;
}

bool AssignShortcut(ShortcutTable& table, const SHORTCUTREC& key, int conflict) {
    if (std::find(table.begin(), table.end(), key) != table.end() ||
        static_cast<int>(table.size()) >= ShortcutCapacity())
        return false;
    if (conflict == kNoConflict) {
        table.push_back(key);
        return true;
    }
    if (conflict >= 0) {
        if (conflict >= static_cast<int>(table.size()))
            return false;
        table[static_cast<size_t>(conflict)] = key;
        return true;
    }
    // Undoes the encoding of FindConflict: -4 gives row 3 again.
    const size_t i = static_cast<size_t>(-(conflict + 1));
    if (i >= table.size())
        return false;
    // FindConflict reports the first match, so other entries with this stroke can only lie behind
    // row i. If Ctrl+K replaces Ctrl+K, B, a later Ctrl+K, C is erased. Walking backwards keeps
    // the indexes still to be visited valid.
    table[i] = key;
    // The two-stroke keys behind the new one-stroke key could no longer be reached.
    for (size_t j = table.size(); j-- > i + 1;)
        if (SameFirstStroke(table[j], key))
            table.erase(table.begin() + static_cast<std::ptrdiff_t>(j));
    return true;
}

// Returns row numbers in ascending order, which hold only until the table is sorted or edited.
std::vector<unsigned> KeysOfCommand(const ShortcutTable& table, uint32_t command) {
    std::vector<unsigned> rows;
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].command == command)
            rows.push_back(static_cast<unsigned>(i));
    return rows;
}

} // namespace q3v::ide::macro
