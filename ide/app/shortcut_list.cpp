/*
 * Builds the shortcut list in two passes. The first gathers rows without keys, from the command
 * catalogue and the registered macros; the second moves them to the output and adds keys from the
 * fixed texts or the shortcut table. Indexes are assigned last, because rows for further keys
 * shift those that follow.
 */
#include "ide/app/shortcut_list.h"
#include "ide/util/command_ids.h"

#include "ide/macro/command_catalog.h"

namespace q3v::ide::app {
namespace {

constexpr size_t kMaxMacroRows = 32;

// Returns null for a command without fixed keys, which sends it on to the shortcut table.
const char* FixedKeys(uint32_t command) {
    switch (command) {
    case 31000: return "Shift+F1";
    case 31001: return "Ctrl+F1";
    case 31002: return "Ctrl+Shift+F1";
    default: return nullptr;
    }
}

} // namespace

std::vector<SHORTCUTROW> BuildShortcutRows(std::span<const macro::RegisteredMacro> macros,
                                           const macro::ShortcutTable& table) {
    const macro::CCommandCatalog catalogue;
    std::vector<SHORTCUTROW> rows;
    for (int m = 0; m < catalogue.GetMenuCount(); ++m)
        for (int j = 0; catalogue.GetCommandId(m, j) != 0; ++j) {
            const uint32_t id = catalogue.GetCommandId(m, j);
            rows.push_back({0, id, catalogue.GetCommandText(m, j, false).value_or(""), ""});
            if (id != kIdMacroRegister)
                continue;
            // Numbers count from 0, so an untitled third macro appears as "Macro2(NoEntry)".
            // Macros beyond the first 32 get no row.
            for (size_t n = 0; n < macros.size() && n < kMaxMacroRows; ++n)
                rows.push_back({0, macros[n].command,
                                "Macro" + std::to_string(n) + "(" +
                                    (macros[n].title.empty() ? std::string("NoEntry") : macros[n].title) + ")",
                                ""});
        }
    std::vector<SHORTCUTROW> out;
    for (SHORTCUTROW& row : rows) {
        const uint32_t command = row.command;
        // A command with fixed keys never reaches the table, so entries for it there are not
        // listed.
        if (const char* fixed = FixedKeys(command)) {
            row.keys = fixed;
            out.push_back(std::move(row));
            continue;
        }
        // Counts as the first key, so each key the table holds for this command gets a row of its
        // own.
        if (command == 30106)
            row.keys = "Del";
        out.push_back(std::move(row));
        for (const macro::SHORTCUTREC& e : table) {
            if (e.command != command)
                continue;
            // The command's own row takes its first key, a row of its own each further one.
            if (out.back().keys.empty())
                out.back().keys = macro::GetShortcutText(e);
            else
                out.push_back({0, command, "", macro::GetShortcutText(e)});
        }
    }
    for (size_t i = 0; i < out.size(); ++i)
        out[i].index = static_cast<uint32_t>(i);
    return out;
}

} // namespace q3v::ide::app
