/*
 * Writes a button's hint into the owner's hint control when the focus arrives and empties it when
 * the focus goes to another widget. The subclass's focus handlers and the binding's event filter
 * end in the same two static functions, so both kinds of button behave alike.
 */
#include "ide/util/windows/qlw_hint_button.h"

#include "ide/util/windows/control_text.h"

#include <QApplication>
#include <QEvent>

void CQlwHintButton::FocusIn(QWidget* owner, const QString& hint) {
    q3v::ide::util::SetControlText(owner, kHintControl, hint);
}

void CQlwHintButton::FocusOut(QWidget* owner, QWidget* self) {
    // The hint stays while the whole window loses the focus.
    QWidget* next = QApplication::focusWidget();
    if (next && next != self) q3v::ide::util::SetControlText(owner, kHintControl, QString());
}

void CQlwHintButton::focusInEvent(QFocusEvent* e) {
    QPushButton::focusInEvent(e);
    FocusIn(owner_, hint_);
}

void CQlwHintButton::focusOutEvent(QFocusEvent* e) {
    QPushButton::focusOutEvent(e);
    FocusOut(owner_, this);
}

CQlwHintBinding::CQlwHintBinding(QWidget* button, QWidget* owner, const QString& hint)
    : QObject(button), owner_(owner), hint_(hint) {
    button->installEventFilter(this);
}

bool CQlwHintBinding::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) CQlwHintButton::FocusIn(owner_, hint_);
    else if (event->type() == QEvent::FocusOut) CQlwHintButton::FocusOut(owner_, qobject_cast<QWidget*>(watched));
    // Returning false lets the watched button still handle its own focus event.
    return false;
}
