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
