// What the user customised, as the application holds it while it runs: the shortcut-key
// table, the menu tables, the popup menus' command lists and the customisation sheet's
// last page.
#pragma once

#include "ide/app/key_takeover.h"
#include "ide/app/menu_tables.h"
#include "ide/macro/shortcut_table.h"

namespace q3v::ide::app {

struct Customisation {
    macro::ShortcutTable keys; // used entries only; empty: no key assigned
    MenuTables menus;
    ContextMenuLists lists;
    int sheet_page = 0;
};

} // namespace q3v::ide::app
