// What the keyboard page shows and resolves, without its controls: the command rows of a
// menu choice, the command behind a row, the text of a conflict, and the edits of Remove
// and OK on the page's working table.
#pragma once

#include "ide/macro/macro_containers.h"
#include "ide/macro/shortcut_table.h"

#include <span>
#include <string>
#include <vector>

namespace q3v::ide::macro {

// A registered macro as the recorder lists it.
struct RegisteredMacro {
    std::string title;
    uint32_t command = 0; // 30506 to 30537
};

inline constexpr int kUserMenuChoice = 10; // the menu combo's last item
inline constexpr int kFirstMacroRow = 13;  // the Tool menu's catalogue rows come first

// The recorder's registered macros as the pages and menus list them.
std::vector<RegisteredMacro> RegisteredMacrosOf(const MacroRegList& list);

// The menu combo's items: the ten catalogue menus, then the user menus.
std::vector<std::string> MenuChoices();
// The command list's rows for a menu choice.
std::vector<std::string> CommandRows(int choice, std::span<const RegisteredMacro> macros);
// The command id of a row (0 when it names none).
uint32_t ResolveCommand(int choice, int row, const std::string& text, std::span<const RegisteredMacro> macros);
// The name shown for a command: user menus, macros, else the catalogue's.
std::string CommandDisplayName(uint32_t command, std::span<const RegisteredMacro> macros);
// The assignment text for a conflict index (empty with none).
std::string ConflictText(const ShortcutTable& table, int conflict, std::span<const RegisteredMacro> macros);

// Removes entry `index`; false when there is none.
bool RemoveShortcut(ShortcutTable& table, size_t index);
// The table OK installs: used entries only, sorted.
ShortcutTable ConfirmedTable(ShortcutTable table);

} // namespace q3v::ide::macro
