// CQlwListBox: a list box whose horizontal scroll range follows its widest item.
#pragma once

#include "ui/core/font_metrics.h"
#include "ui/qt/list_box.h"

#include <string>
#include <vector>

namespace q3v::ui {
class Dialog;
}

class CQlwListBox : public q3v::ui::ListBox {
    Q_OBJECT

public:
    explicit CQlwListBox(QWidget* parent = nullptr) : q3v::ui::ListBox(parent) {}

    // Takes the place of list box `id` of `dialog`.
    bool SubclassDlgItem(int id, q3v::ui::Dialog* dialog);

    // Sets the horizontal extent to the widest text × 0.8 (0 without items), measuring the
    // given texts or, without them, the box's own items. Texts are measured in the
    // application's default font, not the box's own.
    void UpdateHorizontalExtent(const std::vector<std::string>* list = nullptr);

    // Measures with these metrics instead (tests); nullptr: the default font.
    void set_metrics(const q3v::ui::FontMetrics* metrics) { metrics_ = metrics; }

private:
    const q3v::ui::FontMetrics* metrics_ = nullptr;
};
