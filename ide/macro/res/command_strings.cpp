// The command strings, made from the catalogue's rows: the string of a command id ends with
// its menu text (the text after the last "\n" is what menus and the catalogue show).
#include "ide/macro/command_table.h"
#include "ui/core/string_table.h"

#include <vector>

void q3v::ide::macro::RegisterCommandStrings() {
    // The string table keeps views into the entries, so they live as long as the process.
    static const std::vector<ui::StringEntry> entries = [] {
        std::vector<ui::StringEntry> out;
        for (const CommandRow& row : kCatalogueCommands) {
            out.push_back({static_cast<int>(row.command), row.text});
            out.push_back({static_cast<int>(row.command) + ui::kEnglishStringOffset, row.english});
        }
        return out;
    }();
    ui::RegisterStrings(entries);
}
