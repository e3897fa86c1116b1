#include "ide/util/windows/ex_tool_list_ctrl.h"

void CExToolListCtrl::OnItemChanged(const q3v::ui::ListNotify& n) {
    // The list sits in the dialog or in one of its panels: the nearest holder shows the item.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* view = dynamic_cast<CExToolEntryView*>(w)) {
            view->ShowToolEntry(n.item);
            return;
        }
}
