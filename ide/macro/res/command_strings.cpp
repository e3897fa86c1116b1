// The command strings, made from the catalogue's rows: the string of a command
// id is "prompt\ntip\nmenu text" (the status bar shows the part before the first "\n",
// menus and the catalogue the part after the last).
#include "ide/macro/command_table.h"
#include "ui/core/string_table.h"

#include <deque>
#include <vector>

namespace q3v::ide::macro {

std::string TipOfMenuText(std::string_view text) {
    std::string tip(text);
    if (tip.size() >= 3 && tip.compare(tip.size() - 3, 3, "...") == 0)
        tip.erase(tip.size() - 3);
    // "(&X)" at the end, else a plain "&" before the mnemonic.
    if (tip.size() >= 4 && tip[tip.size() - 4] == '(' && tip[tip.size() - 3] == '&' && tip.back() == ')')
        tip.erase(tip.size() - 4);
    else if (size_t amp = tip.find('&'); amp != std::string::npos)
        tip.erase(amp, 1);
    while (!tip.empty() && tip.back() == ' ')
        tip.pop_back();
    return tip;
}

void RegisterCommandStrings() {
    // The string table keeps views into the texts, so they live as long as the process.
    static std::deque<std::string> texts;
    static const std::vector<ui::StringEntry> entries = [] {
        std::vector<ui::StringEntry> out;
        for (const CommandRow& row : kCatalogueCommands) {
            const auto add = [&](int id, std::string_view prompt, std::string_view menu) {
                texts.push_back(std::string(prompt) + "\n" + TipOfMenuText(menu) + "\n" + std::string(menu));
                out.push_back({id, texts.back()});
            };
            add(static_cast<int>(row.command), row.prompt, row.text);
            add(static_cast<int>(row.command) + ui::kEnglishStringOffset, row.prompt_english, row.english);
        }
        return out;
    }();
    ui::RegisterStrings(entries);
}

} // namespace q3v::ide::macro
