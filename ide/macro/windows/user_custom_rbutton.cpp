/*
 * Edits the popup menu lists in lists_, with rows_ holding the rows of the list named by target_.
 * OnTargetChange stores the rows under the old target before it shows the new one. OnOK stores the
 * last rows and hands all lists to the host.
 */
#include "ide/macro/windows/user_custom_rbutton.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

namespace q3v::ide::macro {

CUserCustomRButton::CUserCustomRButton(PopupPageHost& host)
    : CCustomListPage(kRButtonPageTemplate, false), host_(host) {}

CUserCustomRButton::~CUserCustomRButton() = default;

bool CUserCustomRButton::OnInitDialog() {
    // The page edits its own copy: nothing reaches the application before OK.
    lists_ = host_.PopupMenus();
    CCustomListPage::OnInitDialog();
    auto* targets = ItemAs<QComboBox>(kIdcTargetCombo);
    {
        // Keeps the preset selection from sending a change signal.
        const QSignalBlocker quiet(targets);
        targets->setCurrentIndex(0);
    }
    OnNotify(kIdcTargetCombo, ui::kCbnSelChange, [this] { OnTargetChange(); });
    target_ = 0;
    ShowRows(PopupRows(lists_[0]));
    UpdateButtons();
    return true;
}

// Fills the command list only: the rows belong to the chosen target, not to the command menu.
void CUserCustomRButton::FillCommands(int menu) {
    std::vector<CustomRow> rows;
    for (std::string& text : PopupCommandRows(menu))
        rows.push_back({std::move(text)});
    SetCommands(rows);
}

void CUserCustomRButton::OnTargetChange() {
    const int chosen = ItemAs<QComboBox>(kIdcTargetCombo)->currentIndex();
    if (chosen < 0 || chosen >= kPopupMenuCount) return;
    // Must run while target_ still names the list on display, or the rows would land in the wrong
    // one.
    lists_[static_cast<size_t>(target_)] = PopupIds(rows_);
    if (chosen == target_) return;
    target_ = chosen;
    ShowRows(PopupRows(lists_[static_cast<size_t>(chosen)]));
    UpdateButtons();
}

void CUserCustomRButton::OnAdd() {
    AddCommandOnce();
}

void CUserCustomRButton::OnAddSeparator() {
    if (!rows_.Insert({kMenuSeparatorText})) return;
    AfterInsert();
}

void CUserCustomRButton::OnReset() {
    // Only target 0 has built-in entries; the other menus are reset to an empty list. lists_ takes
    // this over at the next target change or OK.
    ShowRows(target_ == 0 ? PopupRows(host_.BuiltInRightButtonMenu()) : CustomRowList());
    UpdateButtons();
}

void CUserCustomRButton::OnOK() {
    // The list on display may have edits that no target change has stored yet.
    lists_[static_cast<size_t>(target_)] = PopupIds(rows_);
    host_.InstallPopupMenus(lists_);
}

} // namespace q3v::ide::macro
