/*
 * Sets a list box's scroll extent from the measured width of its texts.
 */
#include "ide/util/windows/qlw_list_box.h"

#include "ide/util/windows/list_extent.h"
#include "ui/qt/dialog.h"

bool CQlwListBox::SubclassDlgItem(int id, q3v::ui::Dialog* dialog) {
    return dialog && dialog->SubclassItem(id, this);
}

void CQlwListBox::UpdateHorizontalExtent(const std::vector<std::string>* list) {
    // Only a null pointer selects the box's own items; a given list that is empty measures
    // nothing.
    const int n = list ? static_cast<int>(list->size()) : count();
    SetHorizontalExtent(ListTextExtent(
        n,
        [&](int i) {
            return list ? QString::fromStdString((*list)[static_cast<size_t>(i)])
                        : item(i)->text();
        },
        metrics_));
}
