// CExToolListCtrl: the tool list of the external-tool dialog. Every change of an item, be it
// only of the focus, shows that item's details in the dialog.
#pragma once

#include "ide/util/windows/icon_list_ctrl.h"

// What the list needs of the dialog that holds it.
class CExToolEntryView {
public:
    virtual ~CExToolEntryView() = default;
    virtual void ShowToolEntry(int item) = 0;
};

class CExToolListCtrl : public CIconListCtrl {
    Q_OBJECT

public:
    explicit CExToolListCtrl(QWidget* parent = nullptr) : CIconListCtrl(parent) {}

protected:
    void OnItemChanged(const q3v::ui::ListNotify& n) override;
};
