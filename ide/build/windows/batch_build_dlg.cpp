/*
 * Lets the user order and tick the entries of a batch build while working on a private copy,
 * items_. Row i of the list box stands for items_[i], and Move changes both in step to keep that
 * true. Ticks live in the list box until Move or OnOK copies them back, and the caller's list is
 * replaced only in OnOK.
 */
#include "ide/build/windows/build_dialogs.h"

#include "ide/util/windows/check_list_box_ex.h"

#include <algorithm>

namespace q3v::ide::build {

std::string BatchItemText(const BatchItem& item) {
    return item.title + " - " + item.group + " (" + item.mode + ")";
}

CBatchBuildDlg::CBatchBuildDlg(std::vector<BatchItem>& list, std::vector<BatchItem> offered, QWidget* parent)
    : CQlwDialog(kBatchBuildTemplate, parent), list_(list),
      items_(list.empty() ? std::move(offered) : list) {
    OnNotify(kIdcUp, ui::kBnClicked, [this] { Move(true); });
    OnNotify(kIdcDown, ui::kBnClicked, [this] { Move(false); });
    OnNotify(kIdcBatchList, ui::kLbnSelChange, [this] { UpdateButtons(); });
}

bool CBatchBuildDlg::OnInitDialog() {
    CQlwDialog::OnInitDialog();
    set_help_context(kBatchBuildHelp);
    list_box_ = new CCheckListBoxEx(this);
    list_box_->SubclassDlgItem(kIdcBatchList, this);
    list_box_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const BatchItem& item : items_) {
        const int at = list_box_->AddString(BatchItemText(item));
        list_box_->SetCheck(at, item.checked ? 1 : 0);
    }
    list_box_->UpdateHorizontalExtent();
    if (list_box_->count() > 0) {
        list_box_->setCurrentRow(0);
        list_box_->item(0)->setSelected(true);
    }
    UpdateButtons();
    return true;
}

void CBatchBuildDlg::UpdateButtons() {
    // No selection also enables the buttons, and Move then checks the current row itself. Before
    // the list box exists both are disabled.
    const bool one = list_box_ && list_box_->selectedItems().size() <= 1;
    EnableItem(kIdcUp, one);
    EnableItem(kIdcDown, one);
}

void CBatchBuildDlg::Move(bool up) {
    const int n = list_box_->count();
    const int from = list_box_->currentRow();
    if (from < 0 || n < 2 || list_box_->selectedItems().size() > 1) return;
    // The first goes to the end, the last to the top.
    const int to = up ? (from == 0 ? n - 1 : from - 1) : (from == n - 1 ? 0 : from + 1);
    // The check marks travel with their items: read them before the order changes.
    for (int i = 0; i < n; ++i)
        items_[i].checked = list_box_->GetCheck(i) == 1 ? 1 : 0;
    BatchItem item = items_[from];
    // Erasing first makes the target index right in both directions: moving A up in A, B, C gives
    // to = 2, and inserting at the end of B, C gives B, C, A.
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + to, item);
    // takeItem hands the row to this code without deleting it, and insertItem gives it back to the
    // list.
    QListWidgetItem* row = list_box_->takeItem(from);
    list_box_->insertItem(to, row);
    list_box_->clearSelection();
    list_box_->setCurrentRow(to);
    row->setSelected(true);
    UpdateButtons();
}

void CBatchBuildDlg::OnOK() {
    // Ticks changed since the last move are only in the list box, so they are fetched before the
    // copy.
    if (list_box_)
        for (int i = 0; i < list_box_->count(); ++i)
            items_[i].checked = list_box_->GetCheck(i) == 1 ? 1 : 0;
    list_ = items_;
    EndDialog(ui::kIdOk);
}

} // namespace q3v::ide::build
