#include "ide/util/windows/qlw_hint_button.h"

#include "ide/util/windows/control_text.h"

#include <QApplication>

void CQlwHintButton::focusInEvent(QFocusEvent* e) {
    QPushButton::focusInEvent(e);
    q3v::ide::util::SetControlText(owner_, kHintControl, hint_);
}

void CQlwHintButton::focusOutEvent(QFocusEvent* e) {
    QPushButton::focusOutEvent(e);
    // The hint stays while the whole window loses the focus.
    QWidget* next = QApplication::focusWidget();
    if (next && next != this) q3v::ide::util::SetControlText(owner_, kHintControl, QString());
}
