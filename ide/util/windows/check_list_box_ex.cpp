/*
 * Puts the list in the place of a dialog's control and sets its horizontal scroll range from its
 * item texts.
 */
#include "ide/util/windows/check_list_box_ex.h"

#include "ide/util/windows/list_extent.h"
#include "ui/qt/dialog.h"

bool CCheckListBoxEx::SubclassDlgItem(int id, q3v::ui::Dialog* dialog) {
    return dialog && dialog->SubclassItem(id, this);
}

// This class does not call it by itself: call it again after items are added, removed or renamed.
int CCheckListBoxEx::UpdateHorizontalExtent() {
    SetHorizontalExtent(ListTextExtent(count(), [this](int i) { return item(i)->text(); },
                                       metrics_));
    return horizontal_extent();
}
