// The installer's product list: a report list whose rows carry check boxes. A change of a
// row's check box or of its selected state reaches the dialog as one "item changed"; the
// dialog's own writes of check boxes are not reported.
#pragma once

#include <functional>

#include "ui/qt/report_list.h"

namespace q3v::toolinst {

class ProductList : public ui::ReportList {
    Q_OBJECT

  public:
    explicit ProductList(QWidget* parent = nullptr);

    bool IsChecked(int row) const;
    // Sets the row's check box without reporting it.
    void SetChecked(int row, bool on);
    // The first selected row, -1 when none.
    int FirstSelected() const;

    std::function<void()> on_item_changed;
    std::function<void()> on_focus;

  protected:
    void ItemChanged(const ui::ListNotify&) override { Report(); }
    void focusInEvent(QFocusEvent* event) override;

  private:
    void Report() {
        if (on_item_changed && !writing_)
            on_item_changed();
    }
    bool writing_ = false;
};

} // namespace q3v::toolinst
