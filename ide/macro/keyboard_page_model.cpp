// The keyboard page's lists and texts over the catalogue and the registered macros.
#include "ide/macro/keyboard_page_model.h"

#include "ide/macro/command_catalog.h"
#include "ide/util/command_ids.h"

namespace q3v::ide::macro {
namespace {

// The position in this array is the `choice` passed to CommandRows and ResolveCommand, and 0 to 9
// are also handed to the catalogue as its menu number. The last item has index 10, which must stay
// equal to kUserMenuChoice.
constexpr const char* kMenuChoices[] = {"ﾌｧｲﾙ", "編集",         "検索", "階層",     "表示",      "ﾌﾟﾛｼﾞｪｸﾄ",
                                        "ﾋﾞﾙﾄﾞ", "ﾂｰﾙ",          "ｳｨﾝﾄﾞｳ", "ﾍﾙﾌﾟ", "ﾕｰｻﾞｰ･ﾒﾆｭｰ"};
constexpr const char* kRightButtonMenu = "右ﾎﾞﾀﾝ･ﾒﾆｭｰ";
constexpr const char* kUserMenu = "ﾕｰｻﾞｰ･ｶｽﾀﾑ･ﾒﾆｭｰ";
constexpr const char* kAssigned = "現在の割り当て :\n";
constexpr const char* kPrefixKey = "[ﾌﾟﾘﾌｨｯｸｽ･ｷｰ]";
constexpr const char* kExternalHelp = "外部ﾍﾙﾌﾟ";   // bound through the help settings instead

// The count is clamped because `first` on a span is undefined when asked for more than the span
// holds.
std::span<const RegisteredMacro> FirstMacros(std::span<const RegisteredMacro> macros) {
    return macros.first(std::min<size_t>(macros.size(), kMaxRegisteredMacros));
}

} // namespace

// Keeps the list's order and filters nothing, so an entry whose id is 0 is copied too.
std::vector<RegisteredMacro> RegisteredMacrosOf(const MacroRegList& list) {
    std::vector<RegisteredMacro> out;
    for (const CMacroRegEntry& e : list)
        out.push_back({e.Title, e.CommandId});
    return out;
}

std::vector<std::string> MenuChoices() {
    return {std::begin(kMenuChoices), std::end(kMenuChoices)};
}

std::vector<std::string> CommandRows(int choice, std::span<const RegisteredMacro> macros) {
    std::vector<std::string> rows;
    if (choice == kUserMenuChoice) {
        rows.emplace_back(kRightButtonMenu);
        for (int i = 1; i <= 10; ++i)
            rows.push_back(kUserMenu + std::to_string(i));
        return rows;
    }
    CCommandCatalog catalogue;
    for (int i = 0; i < catalogue.GetCommandCountOfMenu(choice); ++i) {
        // A missing or empty name ends the menu's list, even if the catalogue's count is higher.
        const std::string name = catalogue.GetCommandText(choice, i, false).value_or("");
        if (name.empty())
            break;
        // The recent files are a list of files, not a command to bind.
        if (catalogue.GetCommandId(choice, i) == kIdFirstRecentFile || name.find(kExternalHelp) != std::string::npos)
            continue;
        rows.push_back(name);
    }
    // These rows must begin at kFirstMacroRow, because ResolveCommand subtracts that constant to
    // turn a row back into a macro index.
    if (catalogue.IsToolMenu(choice))
        for (const RegisteredMacro& m : FirstMacros(macros))
            rows.push_back(m.title);
    return rows;
}

// The row decides for the user menus and is tried first for macros; for catalogue commands only
// the text counts, since CommandRows skips some entries and row numbers then differ from catalogue
// positions.
uint32_t ResolveCommand(int choice, int row, const std::string& text, std::span<const RegisteredMacro> macros) {
    if (choice == kUserMenuChoice) {
        if (row == 0)
            return kRightButtonMenuCommand;
        return row >= 1 && row <= 10 ? kFirstUserMenuCommand + static_cast<uint32_t>(row - 1) : 0;
    }
    CCommandCatalog catalogue;
    if (catalogue.IsToolMenu(choice) && row >= kFirstMacroRow) {
        const size_t at = static_cast<size_t>(row - kFirstMacroRow);
        // Comparing the title as well as the index tells macros of the same name apart. With
        // titles A, B, A, row 15 gives index 2 and the third macro, while row 14 with text A meets
        // B and falls back to the first A.
        if (at < macros.size() && macros[at].title == text)
            return macros[at].command;
        for (const RegisteredMacro& m : FirstMacros(macros))
            if (m.title == text)
                return m.command;
        return 0;
    }
    return catalogue.FindCommandByName(text);
}

std::string CommandDisplayName(uint32_t command, std::span<const RegisteredMacro> macros) {
    if (command == kRightButtonMenuCommand)
        return kRightButtonMenu;
    if (command >= kFirstUserMenuCommand && command < kFirstUserMenuCommand + 10)
        return kUserMenu + std::to_string(command - kFirstUserMenuCommand + 1);
    // An id in this range is never looked up in the catalogue: when no macro carries it, the name
    // is empty.
    if (command >= kIdFirstRegisteredCommand && command < kIdFirstRegisteredCommand + kMaxRegisteredMacros) {
        for (const RegisteredMacro& m : FirstMacros(macros))
            if (m.command == command)
                return m.title;
        return {};
    }
    std::string name;
    uint32_t bitmap = 0;
    CCommandCatalog().FindCommand(command, name, bitmap);
    return name;
}

std::string ConflictText(const ShortcutTable& table, int conflict, std::span<const RegisteredMacro> macros) {
    // This value is tested first; a remaining negative index stands for the prefix key and is not
    // a table position.
    if (conflict == kNoConflict)
        return {};
    if (conflict < 0)
        return std::string(kAssigned) + kPrefixKey;
    if (static_cast<size_t>(conflict) >= table.size())
        return {};
    return std::string(kAssigned) + "\n" + CommandDisplayName(table[static_cast<size_t>(conflict)].command, macros);
}

// Later entries move down by one, so indexes taken before the call no longer fit.
bool RemoveShortcut(ShortcutTable& table, size_t index) {
    if (index >= table.size())
        return false;
    table.erase(table.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

// Works on its own copy, so the caller's table keeps its unused entries and order.
ShortcutTable ConfirmedTable(ShortcutTable table) {
    CompactShortcuts(table);
    SortShortcuts(table);
    return table;
}

} // namespace q3v::ide::macro
