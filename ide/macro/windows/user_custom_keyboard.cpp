/*
 * Runs the keyboard page as a chain of refreshes over a private copy of the shortcut table. A menu
 * choice refills the command list, the selected row resolves to a command id, and that id selects
 * the keys listed. Typing in the capture field looks up a conflict, which the assign step then
 * uses. Row indexes and the conflict refer to the working table as it stood when they were
 * computed, so they must be renewed after the table changes. The host receives a table only on OK.
 */
#include "ide/macro/windows/user_custom_keyboard.h"

#include "ide/macro/command_catalog.h"
#include "ide/util/windows/qlw_hot_key_edit.h"

#include <QComboBox>
#include <QListWidget>

namespace q3v::ide::macro {

CUserCustomKeyBoard::CUserCustomKeyBoard(KeyboardPageHost& host)
    : ui::PropertyPage(kKeyboardPageTemplate), host_(host) {}

CUserCustomKeyBoard::~CUserCustomKeyBoard() = default;

bool CUserCustomKeyBoard::OnInitDialog() {
    ui::PropertyPage::OnInitDialog();
    capture_ = new CQlwHotKeyEdit(this);
    SubclassItem(kIdcKeyCapture, capture_);
    EnableItem(kIdcAssign, false);
    EnableItem(kIdcRemove, false);
    // The application always holds a table from its start; an empty one is the user's own
    // choice, kept as it is (Reset brings the defaults).
    working_ = host_.Keys();
    // Read once, so command rows, resolved ids and conflict texts all rest on the same macro list
    // while the page is open.
    macros_ = host_.Macros();

    auto* combo = ItemAs<QComboBox>(kIdcMenuCombo);
    for (const std::string& choice : MenuChoices())
        combo->addItem(QString::fromStdString(choice));
    OnNotify(kIdcMenuCombo, ui::kCbnSelChange, [this] { OnMenuChange(); });
    OnNotify(kIdcCommandList, ui::kLbnSelChange, [this] { OnCommandChange(); });
    OnNotify(kIdcKeyList, ui::kLbnSelChange, [this] { OnKeyListChange(); });
    OnNotify(kIdcKeyCapture, ui::kEnChange, [this] { OnKeyCaptureChange(); });
    OnNotify(kIdcAssign, ui::kBnClicked, [this] { OnAssign(); });
    OnNotify(kIdcRemove, ui::kBnClicked, [this] { OnRemove(); });
    OnNotify(kIdcReset, ui::kBnClicked, [this] { OnReset(); });
    combo->setCurrentIndex(0);
    // The combo may already stand at 0 after filling, so no change would be notified; the direct
    // call does the first fill. A repeated notification is stopped by the menu_choice_ test.
    OnMenuChange();
    return true;
}

void CUserCustomKeyBoard::OnMenuChange() {
    const int choice = ItemAs<QComboBox>(kIdcMenuCombo)->currentIndex();
    if (choice < 0 || choice == menu_choice_)
        return;
    menu_choice_ = choice;
    auto* list = ItemAs<QListWidget>(kIdcCommandList);
    // Keeps clearing and refilling from sending selection changes for a half-filled list; the one
    // refresh needed is called at the end.
    const QSignalBlocker quiet(list);
    list->clear();
    for (const std::string& row : CommandRows(choice, macros_))
        list->addItem(QString::fromStdString(row));
    list->setCurrentRow(0);
    // Forces a new lookup: row 0 of the new menu could otherwise match the old row and text and be
    // skipped.
    command_row_ = -1;
    OnCommandChange();
}

void CUserCustomKeyBoard::OnCommandChange() {
    auto* list = ItemAs<QListWidget>(kIdcCommandList);
    const int row = list->currentRow();
    const std::string text = row >= 0 ? list->item(row)->text().toStdString() : std::string();
    if (row == command_row_ && text == command_text_)
        return;
    command_row_ = row;
    command_text_ = text;
    // An id of 0 stands for no command, and OnAssign refuses it.
    current_ = row >= 0 ? ResolveCommand(menu_choice_, row, text, macros_) : 0;
    FillKeyList();
}

void CUserCustomKeyBoard::FillKeyList() {
    auto* keys = ItemAs<QListWidget>(kIdcKeyList);
    const QSignalBlocker quiet(keys);
    keys->clear();
    // Each list row keeps its index in working_, which is how OnRemove finds the entry behind a
    // row.
    row_entries_ = KeysOfCommand(working_, current_);
    for (unsigned entry : row_entries_)
        keys->addItem(QString::fromStdString(GetShortcutText(working_[entry])));
    if (!row_entries_.empty())
        keys->setCurrentRow(0);
    // Signals are blocked here, so OnKeyListChange does not run and the button must be set
    // directly.
    EnableItem(kIdcRemove, !row_entries_.empty());
}

void CUserCustomKeyBoard::OnKeyListChange() {
    EnableItem(kIdcRemove, ItemAs<QListWidget>(kIdcKeyList)->currentRow() >= 0);
}

SHORTCUTREC CUserCustomKeyBoard::Captured() const {
    SHORTCUTREC key;
    key.command = current_;
    key.key1 = capture_->stroke_count() >= 1 ? capture_->first_key() : 0;
    key.key2 = capture_->stroke_count() >= 2 ? capture_->second_key() : 0;
    key.flags = capture_->modifier_bits();
    // The upper four bits hold the second stroke's modifiers. With Ctrl held, a lone K must give
    // Ctrl in the low bits only, or it would not equal a stored one-stroke key.
    if (key.key2 == 0)
        key.flags &= 0x0F;
    return key;
}

void CUserCustomKeyBoard::OnKeyCaptureChange() {
    const SHORTCUTREC key = Captured();
    EnableItem(kIdcAssign, key.key1 != 0);
    conflict_ = key.key1 != 0 ? FindConflict(working_, key) : kNoConflict;
    SetItemText(kIdcAssignment, ConflictText(working_, conflict_, macros_));
}

void CUserCustomKeyBoard::OnAssign() {
    const SHORTCUTREC key = Captured();
    if (key.key1 == 0 || current_ == 0)
        return;
    // On refusal the captured key and the lists stay as they are.
    if (!AssignShortcut(working_, key, conflict_))
        return;
    FillKeyList();
    capture_->Clear();
    OnKeyCaptureChange();
    FocusCommandList();
}

void CUserCustomKeyBoard::OnRemove() {
    auto* keys = ItemAs<QListWidget>(kIdcKeyList);
    const int row = keys->currentRow();
    if (row < 0 || static_cast<size_t>(row) >= row_entries_.size())
        return;
    RemoveShortcut(working_, row_entries_[static_cast<size_t>(row)]);
    FillKeyList();
    // The removed entry may have been the one the captured key collided with, so conflict and text
    // are worked out again.
    OnKeyCaptureChange();
    if (row_entries_.empty()) {
        FocusCommandList();
        return;
    }
    // Keeps the selection near the removed row: removing row 1 of two leaves one key, and min(1,
    // 0) selects row 0.
    keys->setCurrentRow(std::min(row, static_cast<int>(row_entries_.size()) - 1));
}

void CUserCustomKeyBoard::OnReset() {
    working_ = DefaultShortcuts();
    // The keys shown are those of the catalogue command named by the selected row.
    const uint32_t shown = current_;
    // FillKeyList reads its command from current_, so the catalogue id is put there for that one
    // call and the resolved id is restored afterwards.
    current_ = CCommandCatalog().FindCommandByName(command_text_);
    FillKeyList();
    current_ = shown;
    capture_->Clear();
    FocusCommandList();
}

void CUserCustomKeyBoard::FocusCommandList() {
    if (QWidget* list = Item(kIdcCommandList))
        list->setFocus();
}

void CUserCustomKeyBoard::OnOK() {
    host_.InstallKeys(ConfirmedTable(working_));
}

} // namespace q3v::ide::macro
