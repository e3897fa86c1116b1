// The shortcut-key table: one- and two-stroke keys bound to commands, its key texts, the
// built-in defaults, its order, and the edits the keyboard page makes on its working copy.
// A table holds only used entries (key1 != 0), in order.
#pragma once

#include "ide/util/command_ids.h" // kIdFirstRegisteredCommand: registered macros 1 to 32

#include <cstdint>
#include <string>
#include <vector>

namespace q3v::ide::macro {

// Modifier bits: with the first stroke, and (shifted by 4) with the second.
inline constexpr uint8_t kKeyCtrl = 0x01;
inline constexpr uint8_t kKeyShift = 0x02;
inline constexpr uint8_t kKeyAlt = 0x04;

struct SHORTCUTREC {
    uint32_t command = 0; // 0 marks a free slot
    uint32_t key1 = 0;    // virtual-key code of the first stroke
    uint32_t key2 = 0;    // of the second stroke; 0 for a one-stroke key
    uint8_t flags = 0;
    bool operator==(const SHORTCUTREC&) const = default;
};

using ShortcutTable = std::vector<SHORTCUTREC>;

// Ids with a fixed meaning besides the catalogue's commands.
inline constexpr uint32_t kRightButtonMenuCommand = 32907;
inline constexpr uint32_t kFirstUserMenuCommand = 32908; // to 32917, user menus 1 to 10

// The most entries a table may hold: twice the catalogue's commands.
int ShortcutCapacity();

// "Ctrl+Shift+K": the modifiers (low bits of `bits`) and the key's name.
std::string StrokeText(uint32_t key, uint8_t bits);
// "Ctrl+K, Ctrl+B": the modifiers and key name of each stroke.
std::string GetShortcutText(const SHORTCUTREC& entry);
bool SameFirstStroke(const SHORTCUTREC& a, const SHORTCUTREC& b);

// The 48 built-in assignments.
ShortcutTable DefaultShortcuts();
// By command id; one command's keys by their texts, ignoring case.
void SortShortcuts(ShortcutTable& table);
// Drops the entries with no first stroke, keeping the order of the others.
void CompactShortcuts(ShortcutTable& table);

// What a captured key collides with.
inline constexpr int kNoConflict = 0x7FFFFFFF;
// kNoConflict; i when the key equals entry i or starts with its one-stroke key; -(i+1) when
// a one-stroke key is the first stroke of entry i's two-stroke key.
int FindConflict(const ShortcutTable& table, const SHORTCUTREC& captured);
// Binds `key` (its command set) as the page's Assign does; false when nothing changed
// (the same binding exists or the table is full).
bool AssignShortcut(ShortcutTable& table, const SHORTCUTREC& key, int conflict);
// The entry indexes of one command's keys, in table order (the key list's rows).
std::vector<unsigned> KeysOfCommand(const ShortcutTable& table, uint32_t command);

} // namespace q3v::ide::macro
