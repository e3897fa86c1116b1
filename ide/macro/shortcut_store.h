// The shortcut table's store: section "ShortCutKey" of the environment's registry base,
// four DWORDs per entry ("Command<i>", "Key1<i>", "Key2<i>", "SysKey<i>", i from 1) and
// "KeyCount"; and the import of the older text form ("Key<n>" = "modifiers/key/command").
#pragma once

#include "ide/macro/shortcut_table.h"
#include "ide/util/registry_keys.h"

#include <optional>

namespace q3v::ide::macro {

inline constexpr const char* kShortcutSection = "ShortCutKey";

// Writes the table and removes what a longer one left behind; with a main window also the
// values of a much older store ("Menu<n>", "OxID<n>", "QlwID<n>"). False with no table.
bool SaveShortcuts(CRegistry& reg, const ShortcutTable* table, bool has_main_window);
// The stored table, else the older form imported (and saved in the new form); nullopt
// when neither holds anything, so the caller turns to the key files. A stored count of 0
// is an empty table that the user confirmed.
std::optional<ShortcutTable> LoadShortcuts(CRegistry& reg, bool has_main_window);
// Reads and removes the older text form.
ShortcutTable ImportOlderShortcuts(CRegistry& reg);

} // namespace q3v::ide::macro
