// The constant rows the command catalogue is built from (command_table.cpp).
#pragma once

#include <cstdint>
#include <cstddef>
#include <string>
#include <string_view>

namespace q3v::ide::macro {

inline constexpr int kCatalogueMenuCount = 10;
inline constexpr int kCatalogueCommandCount = 176;

struct MenuTitle {
    std::string_view name;    // the catalogue's own menu name, with its "&" marker
    std::string_view english; // for readers of the table only
};

struct CommandRow {
    int menu;              // 0 (File) to 9 (Help)
    uint32_t command;      // the menu command id; its string has the same id
    uint32_t bitmap;       // 0 no picture, 1 a tool-bar box without a picture of its own
    std::string_view text;    // the Japanese menu text as the string table holds it
    std::string_view english; // the English one, at id + 10000
};

// A command's status-bar prompt (res/command_prompts.cpp).
struct CommandPrompt {
    uint32_t command;
    std::string_view text;
    std::string_view english;
};

extern const MenuTitle kCatalogueMenus[kCatalogueMenuCount];
// In catalogue order: menu by menu, each menu's commands in menu order.
extern const CommandRow kCatalogueCommands[kCatalogueCommandCount];

extern const CommandPrompt kCommandPrompts[];
extern const size_t kCommandPromptCount;

// The tool tip of a menu text: without its mnemonic ("(&X)" or "&") and its "...".
std::string TipOfMenuText(std::string_view menu_text);

// Adds the command strings ("prompt\ntip\nmenu text") to the environment's string table
// (once is enough).
void RegisterCommandStrings();

} // namespace q3v::ide::macro
