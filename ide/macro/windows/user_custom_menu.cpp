/*
 * Edits the drop-down menu layouts in layouts_, while rows_ holds the rows of the menu on display.
 * FillCommands loads rows from the copy, and MenuChanging and OnOK store them back. The host sees
 * the result only in OnOK, which passes all layouts together.
 */
#include "ide/macro/windows/user_custom_menu.h"

namespace q3v::ide::macro {

CUserCustomMenu::CUserCustomMenu(MenuPageHost& host)
    : CCustomListPage(kMenuPageTemplate, false), host_(host) {}

CUserCustomMenu::~CUserCustomMenu() = default;

void CUserCustomMenu::SetDefaultLayout(int menu) {
    // The qualified name is needed because this member hides the namespace function that builds
    // the layout. A menu index out of range is ignored.
    if (menu >= 0 && menu < kMenuTableCount)
        macro::SetDefaultLayout(menu, layouts_[static_cast<size_t>(menu)]);
}

uint32_t CUserCustomMenu::Item(int menu, int slot) const {
    // An index out of range reads as 0, like an empty slot.
    if (menu < 0 || menu >= kMenuTableCount || slot < 0 || slot >= kMenuTableSize) return 0;
    return layouts_[static_cast<size_t>(menu)][static_cast<size_t>(slot)];
}

bool CUserCustomMenu::OnInitDialog() {
    // Filled before the base class opens the page, since FillCommands reads layouts_. A layout
    // whose first slot is 0 counts as empty and gets the built-in one.
    for (int m = 0; m < kMenuTableCount; ++m) {
        const MenuLayout layout = host_.MenuLayoutOf(m);
        if (layout[0] != 0)
            layouts_[static_cast<size_t>(m)] = layout;
        else
            SetDefaultLayout(m);
    }
    CCustomListPage::OnInitDialog();
    UpdateButtons();
    return true;
}

void CUserCustomMenu::FillCommands(int menu) {
    std::vector<CustomRow> rows;
    for (std::string& text : LayoutCommandRows(menu))
        rows.push_back({std::move(text)});
    SetCommands(rows);
    ShowRows(LayoutRows(layouts_[static_cast<size_t>(menu)]));
}

bool CUserCustomMenu::MenuChanging(int /*menu*/) {
    // Saves into the layout of menu_, not of the argument, before other rows replace these.
    StoreLayoutRows(rows_, layouts_[static_cast<size_t>(menu_)]);
    return true;
}

void CUserCustomMenu::OnAdd() {
    AddCommandOnce();
}

void CUserCustomMenu::OnAddSeparator() {
    // Needs a selected row, unlike the separator on the user-menu page.
    if (rows_.selected() < 0 || !rows_.Insert({kMenuSeparatorText})) return;
    AfterInsert();
}

void CUserCustomMenu::OnReset() {
    // Resets the current menu only and discards its edited rows; the others keep their edits.
    SetDefaultLayout(menu_);
    ShowRows(LayoutRows(layouts_[static_cast<size_t>(menu_)]));
    UpdateButtons();
    FocusItem(kIdcCommandRows);
}

void CUserCustomMenu::OnOK() {
    // Rows edited since the last menu change are still only in rows_.
    StoreLayoutRows(rows_, layouts_[static_cast<size_t>(menu_)]);
    host_.InstallMenuLayouts(layouts_);
}

} // namespace q3v::ide::macro
