// The menu bars built from the user's menu tables: the rebuild of a bar's ten menus, the two
// submenus (registered macros, external tools), and the shortcut-key texts after the tab.
// Everything works on ui::MenuModel; the frame owns one model per menu kind.
#pragma once

#include "ide/app/menu_tables.h"
#include "ide/macro/keyboard_page_model.h"
#include "ide/macro/shortcut_table.h"
#include "ui/core/menu_model.h"

#include <span>
#include <string>

namespace q3v::ide::app {

// Kinds of the active child window: 0 none, 1 editor view, 2 any other view, 3 project view;
// 4 exists only as a bit.
inline constexpr int kMenuKindCount = 5;
inline constexpr uint32_t kAllMenuKinds = 0x1F;
constexpr uint32_t MenuKindBit(int kind) { return 1u << kind; }

inline constexpr char kMacroSubmenuText[] = "登録ﾏｸﾛの実行(&M)";
inline constexpr char kToolSubmenuText[] = "外部ﾂｰﾙの起動(&T)";
inline constexpr char kWindowMenuTitle[] = "ｳｨﾝﾄﾞｳ(&W)";

struct ExternalToolItem {
    uint32_t command = 0;
    std::string menu_text;
};
// The command of external tool i (0 to 9).
uint32_t ExternalToolCommand(int index);

// What the two submenus list.
struct SubmenuSources {
    std::span<const macro::RegisteredMacro> macros;
    std::span<const ExternalToolItem> tools;
};

// "1" to "9" for positions 0 to 8, "a" to "w" for 9 to 31, "" otherwise.
std::string GetMacroAccelerator(int position);
// Refills `popup`; true when an item was added.
bool AppendMacroMenuItems(ui::Menu& popup, std::span<const macro::RegisteredMacro> macros);
bool FillExToolMenu(ui::Menu& popup, std::span<const ExternalToolItem> tools);
// Refills every macro and tool submenu of the bar as it stands (greyed when empty).
void RefreshMacroAndToolMenus(ui::MenuModel& bar, const SubmenuSources& sources);

// Empties and refills each of the bar's top menus whose title names a table. The Window menu
// keeps its window list below its last separator.
void RebuildMenuBar(ui::MenuModel& bar, const MenuTables& tables, const SubmenuSources& sources);

void StripMenuShortcutTexts(ui::Menu& popup);
// Renews the key texts of every command of the bar; the Help menu's fixed keys and the Edit
// menu's Delete key come after the user's.
void ApplyMenuShortcutTexts(ui::MenuModel& bar, const macro::ShortcutTable& table);

// A bar for the kinds rebuilt from the tables: the ten titles, the Window menu with its list.
void MakeTableMenuBar(ui::MenuModel& bar);

} // namespace q3v::ide::app
