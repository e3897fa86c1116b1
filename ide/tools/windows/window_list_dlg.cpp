#include "ide/tools/windows/window_list_dlg.h"

#include "ui/qt/list_box.h"

#include <QListWidget>

namespace q3v::ide::tools {

using ui::ControlKind;

namespace {

const ui::DialogTemplate kWindowListTemplate = {
    .id = kIddWindowList,
    .caption = "ｳｨﾝﾄﾞｳ一覧",
    .cx = 240,
    .cy = 130,
    .controls = {
        {-1, ControlKind::Static, "ｳｨﾝﾄﾞｳの選択(&W) :", {7, 7, 120, 8}},
        {kIdcWindowList, ControlKind::ListBox, "", {7, 18, 160, 105}, ui::kMultiSel | ui::kHScroll},
        {1, ControlKind::DefButton, "開く(&O)", {174, 18, 60, 14}, ui::kGroup},
        {2, ControlKind::Button, "ｷｬﾝｾﾙ", {174, 36, 60, 14}},
        {kIdcCloseWindows, ControlKind::Button, "ｳｨﾝﾄﾞｳを閉じる(&C)", {174, 54, 60, 14}},
        {9, ControlKind::Button, "ﾍﾙﾌﾟ(&H)", {174, 72, 60, 14}},
    }};

} // namespace

CWindowListDlg::CWindowListDlg(WindowListHost& host, QWidget* owner)
    : CQlwDialog(kWindowListTemplate, owner), m_host(host) {
    set_help_context(kWindowListHelpTopic);
    OnNotify(kIdcWindowList, ui::kLbnSelChange, [this] { OnSelChange(); });
    OnNotify(kIdcWindowList, ui::kLbnDblClk, [this] { OnOpen(); });
    OnNotify(kIdcCloseWindows, ui::kBnClicked, [this] { OnCloseWindows(); });
}

bool CWindowListDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    Fill();
    return true;
}

void CWindowListDlg::Fill() {
    auto* list = ItemAs<QListWidget>(kIdcWindowList);
    if (!list) return;
    list->clear();
    m_entries = m_host.Entries();
    const void* active = m_host.ActiveWindow();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        list->addItem(QString::fromStdString(m_entries[i].name));
        if (m_entries[i].window == active) {
            list->setCurrentRow(int(i));
            list->item(int(i))->setSelected(true);
        }
    }
    OnSelChange();
}

std::vector<int> CWindowListDlg::Selected() const {
    std::vector<int> rows;
    if (auto* list = ItemAs<QListWidget>(kIdcWindowList))
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isSelected()) rows.push_back(i);
    return rows;
}

void CWindowListDlg::OnSelChange() {
    const size_t n = Selected().size();
    EnableItem(1, n == 1);
    EnableItem(kIdcCloseWindows, !m_entries.empty());
}

void CWindowListDlg::OnOpen() {
    auto* list = ItemAs<QListWidget>(kIdcWindowList);
    const int row = list ? list->currentRow() : -1;
    // The item's own window: names can end alike ("a.c" and "data.c").
    if (row >= 0 && size_t(row) < m_entries.size()) m_host.Activate(m_entries[size_t(row)].window);
    EndDialog(ui::kIdOk);
}

void CWindowListDlg::OnCloseWindows() {
    std::vector<int> rows = Selected();
    if (rows.size() > size_t(kWindowListCloseLimit)) rows.resize(size_t(kWindowListCloseLimit));
    if (rows.empty()) return;
    std::vector<const void*> windows;
    for (int r : rows) windows.push_back(m_entries[size_t(r)].window);
    for (const void* w : windows) m_host.Close(w);
    const int last = rows.back();
    Fill();
    auto* list = ItemAs<QListWidget>(kIdcWindowList);
    if (m_entries.empty()) {
        focusNextPrevChild(false);
        EnableItem(1, false);
        EnableItem(kIdcCloseWindows, false);
        return;
    }
    list->clearSelection();
    const int at = std::min(last, int(m_entries.size()) - 1);
    list->setCurrentRow(at);
    list->item(at)->setSelected(true);
    EnableItem(1, true);
    EnableItem(kIdcCloseWindows, true);
    raise();
}

} // namespace q3v::ide::tools
