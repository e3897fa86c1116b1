// CQlwSizeGrip: the size grip of resizable dialogs; when its own size changes it moves a
// bound window by the same amount (its size is kept). Owners freeze it while their own
// size handling moves the grip.
#pragma once

#include <QPointer>
#include <QSizeGrip>

#include <initializer_list>

namespace q3v::ui {
class Dialog;
}

class CQlwSizeGrip : public QSizeGrip {
    Q_OBJECT

public:
    explicit CQlwSizeGrip(QWidget* parent = nullptr);

    // Takes the place of control `id` (1199 in the dialogs) of `dialog`.
    bool SubclassDlgItem(int id, q3v::ui::Dialog* dialog);

    void set_bound_window(QWidget* window) { bound_ = window; }
    QWidget* bound_window() const { return bound_; }
    void set_frozen(bool frozen) { frozen_ = frozen; }
    bool frozen() const { return frozen_; }
    int last_width() const { return last_width_; }
    int last_height() const { return last_height_; }

    // The size notification: moves the bound window by the change since the last one.
    void OnSize(int cx, int cy);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QWidget> bound_;
    bool frozen_ = false;
    int last_width_ = 0;
    int last_height_ = 0;
};

// What a resizable dialog does with its controls when it grew by (dx, dy): its grip follows
// the lower right corner, the `right` controls move sideways, the `down` controls move down
// and the `grow` controls take the growth in both directions.
struct DialogGrowthRule {
    int grip = 0;
    std::initializer_list<int> right, down, grow;
};
// The growth from `laidOut` to `now`; `laidOut` becomes `now`.
QSize TakeDialogGrowth(QSize& laidOut, QSize now);
void FollowDialogGrowth(q3v::ui::Dialog& dialog, CQlwSizeGrip* grip, const DialogGrowthRule& rule, int dx,
                        int dy);
