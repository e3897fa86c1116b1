// CCheckListBoxEx: a check list whose horizontal scroll range follows its widest item.
#pragma once

#include "ui/core/font_metrics.h"
#include "ui/qt/check_list.h"

namespace q3v::ui {
class Dialog;
}

class CCheckListBoxEx : public q3v::ui::CheckList {
    Q_OBJECT

public:
    explicit CCheckListBoxEx(QWidget* parent = nullptr) : q3v::ui::CheckList(parent) {}

    // Takes the place of check list `id` of `dialog`.
    bool SubclassDlgItem(int id, q3v::ui::Dialog* dialog);

    // The extent becomes the widest item text × 0.8 (0 when empty), measured in the
    // application's default font, not the box's own; the extent set.
    int UpdateHorizontalExtent();

    // Measures with these metrics instead (tests); nullptr: the default font.
    void set_metrics(const q3v::ui::FontMetrics* metrics) { metrics_ = metrics; }

private:
    const q3v::ui::FontMetrics* metrics_ = nullptr;
};
