#include "ide/util/windows/qlw_size_grip.h"

#include "ui/qt/dialog.h"

#include <QResizeEvent>

CQlwSizeGrip::CQlwSizeGrip(QWidget* parent) : QSizeGrip(parent) {}

bool CQlwSizeGrip::SubclassDlgItem(int id, q3v::ui::Dialog* dialog) {
    if (!dialog || !dialog->SubclassItem(id, this)) return false;
    // The size it was made with is where changes count from, so the first change moves the
    // bound window by the change and not by the whole size.
    last_width_ = width();
    last_height_ = height();
    return true;
}

void CQlwSizeGrip::OnSize(int cx, int cy) {
    if (!frozen_ && bound_) bound_->move(bound_->pos() + QPoint(cx - last_width_, cy - last_height_));
    last_width_ = cx;
    last_height_ = cy;
}

void CQlwSizeGrip::resizeEvent(QResizeEvent* event) {
    QSizeGrip::resizeEvent(event);
    if (!event->oldSize().isValid()) {
        // The grip's first size, given when it was made: nothing has moved yet.
        last_width_ = event->size().width();
        last_height_ = event->size().height();
        return;
    }
    OnSize(event->size().width(), event->size().height());
}

QSize TakeDialogGrowth(QSize& laidOut, QSize now) {
    const QSize grown(now.width() - laidOut.width(), now.height() - laidOut.height());
    laidOut = now;
    return grown;
}

void FollowDialogGrowth(q3v::ui::Dialog& dialog, CQlwSizeGrip* grip, const DialogGrowthRule& rule, int dx,
                        int dy) {
    const auto move = [&dialog](int id, int mx, int my) {
        if (QWidget* w = dialog.Item(id)) w->move(w->pos() + QPoint(mx, my));
    };
    if (grip) grip->set_frozen(true);
    move(rule.grip, dx, dy);
    if (grip) grip->set_frozen(false);
    for (int id : rule.right) move(id, dx, 0);
    for (int id : rule.down) move(id, 0, dy);
    for (int id : rule.grow)
        if (QWidget* w = dialog.Item(id)) w->resize(w->width() + dx, w->height() + dy);
}
