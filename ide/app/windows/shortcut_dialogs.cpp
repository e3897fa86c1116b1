/*
 * Fills and runs three small dialogs: a list of commands with their shortcut keys, and two
 * one-line command entries. The list's rows are built in the constructor and put into the control
 * in OnInitDialog. The entries move their text through DoDataExchange, and the editing one also
 * keeps OK in step with each change.
 */
#include "ide/app/windows/shortcut_dialogs.h"

#include "ui/qt/report_list.h"

#include <QLineEdit>

namespace q3v::ide::app {

CShortcutKeyListDlg::CShortcutKeyListDlg(std::span<const macro::RegisteredMacro> macros,
                                         const macro::ShortcutTable& keys, QWidget* parent)
    : CQlwDialog(kShortcutListTemplate, parent), rows_(BuildShortcutRows(macros, keys)) {}

bool CShortcutKeyListDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    CenterDialog(false);
    if (auto* list = ItemAs<ui::ReportList>(kIdcShortcutList)) {
        // The columns come first, because FillList writes the keys into column 1.
        list->InsertColumn(0, "ﾒﾆｭｰ名", 150);
        list->InsertColumn(1, "ｼｮｰﾄｶｯﾄ･ｷｰ", 150);
    }
    FillList();
    return true;
}

void CShortcutKeyListDlg::FillList() {
    auto* list = ItemAs<ui::ReportList>(kIdcShortcutList);
    if (!list)
        return;
    list->clear();
    // Every row is listed: a registered macro without a command does not end the list.
    for (const SHORTCUTROW& row : rows_) {
        const int at = list->InsertItem(list->ItemCount(), row.name);
        list->SetItemText(at, 1, row.keys);
    }
}

CAddCommandDlg::CAddCommandDlg(QWidget* parent) : CQlwDialog(kAddCommandTemplate, parent) {}

bool CAddCommandDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    if (auto* edit = ItemAs<QLineEdit>(kIdcCommandLine))
        edit->setMaxLength(kMaxCommandLine);
    set_help_context(kAddCommandHelp);
    return true;
}

void CAddCommandDlg::DoDataExchange(ui::DataExchange& dx) {
    CQlwDialog::DoDataExchange(dx);
    // The field takes no more than 127 characters, so a longer line never reaches here.
    ui::DdxText(dx, kIdcCommandLine, m_command);
}

CEditCommandDlg::CEditCommandDlg(QWidget* parent) : CQlwDialog(kEditCommandTemplate, parent) {
    // Each change copies the text into m_strCommand at once, and OK, item 1, is enabled or
    // disabled to match.
    OnNotify(kIdcCommandLine, ui::kEnChange, [this] {
        m_strCommand = ItemText(kIdcCommandLine);
        EnableItem(1, !m_strCommand.empty());
    });
}

bool CEditCommandDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    if (auto* edit = ItemAs<QLineEdit>(kIdcCommandLine))
        edit->setMaxLength(kMaxCommandLine);
    set_help_context(kEditCommandHelp);
    // Sets OK for the text the caller put in before opening; an empty one starts with OK disabled.
    EnableItem(1, !m_strCommand.empty());
    return true;
}

void CEditCommandDlg::DoDataExchange(ui::DataExchange& dx) {
    CQlwDialog::DoDataExchange(dx);
    ui::DdxText(dx, kIdcCommandLine, m_strCommand);
}

} // namespace q3v::ide::app
