// Check lists: a list box with a check box in front of every item.
#pragma once

#include "ui/qt/export.h"
#include "ui/qt/list_box.h"

#include <string>

namespace q3v::ui {

class Q3V_UI_API CheckList : public ListBox {
    Q_OBJECT

public:
    explicit CheckList(QWidget* parent = nullptr);
    // Appends an item, unchecked; its index.
    int AddString(const std::string& text);
    // 0 unchecked, 1 checked, 2 indeterminate; -1 outside the list.
    int GetCheck(int index) const;
    bool SetCheck(int index, int check);
    std::string Text(int index) const;
};

} // namespace q3v::ui
