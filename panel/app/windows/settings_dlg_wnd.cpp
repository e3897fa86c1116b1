/*
 * Shows the settings dialogs as modal windows. Run joins a dialog model to its template and tells
 * whether the user accepted it, while ShowUsedPorts fills a list from finished rows and has no
 * result.
 */
#include "panel/app/windows/settings_dlg_wnd.h"

#include "panel/app/windows/res/settings_templates.h"
#include "panel/model/windows/panel_dialog_wnd.h"
#include "ui/qt/report_list.h"

#include <QHeaderView>

namespace q3v::panel::app {

CUsedPortDlg::CUsedPortDlg(std::vector<UsedPortRow> rows, bool japanese, QWidget* parent)
    : ui::Dialog(SettingsDialogTemplate(kDlgUsedPorts, japanese), parent), m_rows(std::move(rows)),
      m_bJapanese(japanese) {}

bool CUsedPortDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    auto* list = ItemAs<ui::ReportList>(1043);
    if (!list) return true;
    list->setHeaderHidden(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    const std::vector<UsedPortColumn> columns = UsedPortColumns(m_bJapanese);
    for (size_t i = 0; i < columns.size(); ++i)
        list->InsertColumn(static_cast<int>(i), columns[i].title, columns[i].width);
    for (size_t i = 0; i < m_rows.size(); ++i) {
        // The port itself is column 0 of the new item; the other two texts go to the row
        // InsertItem reports.
        const int row = list->InsertItem(static_cast<int>(i), m_rows[i].port);
        list->SetItemText(row, 1, m_rows[i].panels);
        list->SetItemText(row, 2, m_rows[i].location);
    }
    return true;
}

bool CSettingsDialogWindows::Run(CPropertyDialogModel& dialog) {
    const ui::DialogTemplate& tmpl = SettingsDialogTemplate(dialog.TemplateId(), m_bJapanese);
    // A model without a template gives the same answer as a cancelled dialog.
    if (tmpl.id == 0) return false;
    CPanelDialogWnd window(tmpl, dialog, m_parent);
    // Closing with OK is not enough: the model must have ended with result 1 too.
    return window.DoModal() == ui::kIdOk && dialog.result() == 1;
}

void CSettingsDialogWindows::ShowUsedPorts(const std::vector<UsedPortRow>& rows) {
    CUsedPortDlg dlg(rows, m_bJapanese, m_parent);
    dlg.DoModal();
}

} // namespace q3v::panel::app
