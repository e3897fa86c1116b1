/*
 * A single-selection list that turns Qt's item signals and the base class's notifications into one
 * callback without arguments. Both ways end in Report, which stays silent while SetChecked is
 * writing, so a handler may set check boxes without being called again.
 */
#include "install/toolinst/windows/product_list.h"

namespace q3v::toolinst {

ProductList::ProductList(QWidget* parent) : ui::ReportList(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    setSortingEnabled(false);
    // Check boxes are in column 0; changes in other columns, such as a new size text, are not
    // reported.
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int column) {
        if (column == 0)
            Report();
    });
}

bool ProductList::IsChecked(int row) const {
    // A row out of range counts as unchecked.
    const QTreeWidgetItem* item = row >= 0 && row < ItemCount() ? topLevelItem(row) : nullptr;
    return item && item->checkState(0) == Qt::Checked;
}

void ProductList::SetChecked(int row, bool on) {
    QTreeWidgetItem* item = row >= 0 && row < ItemCount() ? topLevelItem(row) : nullptr;
    if (!item)
        return;
    // Qt emits itemChanged from within these calls, so the flag has to enclose them both.
    writing_ = true;
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    writing_ = false;
}

int ProductList::FirstSelected() const {
    for (int r = 0; r < ItemCount(); ++r)
        if (IsSelected(r))
            return r;
    return -1;
}

void ProductList::focusInEvent(QFocusEvent* event) {
    ui::ReportList::focusInEvent(event);
    if (on_focus)
        on_focus();
}

} // namespace q3v::toolinst
