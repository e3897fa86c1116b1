/*
 * Finds a dialog's controls by number and reads or writes their text by trying the supported
 * widget classes in turn. The other functions all go through FindControl, and since qobject_cast
 * turns null into null, a missing control needs no test of its own: it falls through to the
 * failure result.
 */
#include "ide/util/windows/control_text.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace q3v::ide::util {

// Searches the whole tree below the owner, so controls inside group boxes are found too.
QWidget* FindControl(const QWidget* owner, int id) {
    if (!owner) return nullptr;
    return owner->findChild<QWidget*>(QStringLiteral("id%1").arg(id));
}

bool SetControlText(const QWidget* owner, int id, const QString& text) {
    QWidget* w = FindControl(owner, id);
    if (auto* label = qobject_cast<QLabel*>(w)) label->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) plain->setPlainText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(text);
    else if (auto* group = qobject_cast<QGroupBox*>(w)) group->setTitle(text);
    else return false;
    return true;
}

// An empty result can mean an empty text, a missing control or an unsupported class.
QString ControlText(const QWidget* owner, int id) {
    QWidget* w = FindControl(owner, id);
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return plain->toPlainText();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(w)) return group->title();
    return {};
}

// Both ends are included, and numbers without a button are skipped. Any checked button counts, a
// check box as well as a radio button.
int GetCheckedRadioButton(const QWidget* owner, int first, int last) {
    for (int id = first; id <= last; ++id) {
        if (auto* b = qobject_cast<QAbstractButton*>(FindControl(owner, id)); b && b->isChecked())
            return id;
    }
    return 0;
}

} // namespace q3v::ide::util
