#include "ui/qt/focus_return.h"

#include <QApplication>
#include <QMainWindow>

namespace q3v::ui {

QWidget* ModalOwner() {
    if (QWidget* m = QApplication::activeModalWidget()) return m;
    if (QWidget* a = QApplication::activeWindow()) return a;
    if (QWidget* f = QApplication::focusWidget()) return f->window();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<QMainWindow*>(w)) return w;
    return nullptr;
}

// While the activation is still on its way back from an earlier modal window, no widget has
// the focus yet: the one the owner's window gives it to is taken.
FocusReturn::FocusReturn() : was_(QApplication::focusWidget()) {
    if (was_) return;
    if (QWidget* owner = ModalOwner()) was_ = owner->focusWidget();
}

FocusReturn::~FocusReturn() {
    if (!was_ || !was_->isVisible()) return;
    was_->window()->activateWindow();
    was_->setFocus(Qt::OtherFocusReason);
}

} // namespace q3v::ui
