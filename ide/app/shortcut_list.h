// The rows of the shortcut-key list: every catalogue command by menu, the registered macros
// after the macro registration, and each command's keys, a further key on a row of its own.
#pragma once

#include "ide/macro/keyboard_page_model.h"
#include "ide/macro/shortcut_table.h"

#include <span>
#include <string>
#include <vector>

namespace q3v::ide::app {

struct SHORTCUTROW {
    uint32_t index = 0;
    uint32_t command = 0;
    std::string name; // empty on a row with a further key of the command above
    std::string keys;
    bool operator==(const SHORTCUTROW&) const = default;
};

std::vector<SHORTCUTROW> BuildShortcutRows(std::span<const macro::RegisteredMacro> macros,
                                           const macro::ShortcutTable& table);

} // namespace q3v::ide::app
