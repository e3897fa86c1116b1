/*
 * Lets a dialog script work Qt's widgets through numeric control ids. Item turns an id into a
 * widget afresh at each call, and the other methods cast that widget to the kind they can handle.
 * Changes are made so that the dialog hears the signals of a user's edit; other kinds of widget go
 * to the helpers of control_access. RunScriptOnShow is the entry point, and hands this object to
 * the script from the event loop.
 */
#include "ui/qt/named_dialog_access.h"

#include "ui/core/prompt.h"
#include "ui/qt/control_access.h"

#include <QAbstractButton>
#include <QDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>


namespace q3v::ui {

// Just the pointers to the object names are stored, so the names must live as long as this object,
// as string literals do. The dialog is not owned.
NamedDialogAccess::NamedDialogAccess(QDialog* dialog, int template_id,
                                     std::vector<NamedControl> controls)
    : dialog_(dialog), template_id_(template_id), controls_(std::move(controls)) {}

QWidget* NamedDialogAccess::Item(int id) const {
    if (id == kIdOk || id == kIdCancel) {
        // The dialog's own button box: the first that has the button.
        for (auto* box : dialog_->findChildren<QDialogButtonBox*>()) {
            for (QAbstractButton* b : box->buttons()) {
                // Matching the role and not the label finds an accepting button that is called
                // something else, such as Print.
                const auto role = box->buttonRole(b);
                if (id == kIdOk ? role == QDialogButtonBox::AcceptRole
                                : role == QDialogButtonBox::RejectRole)
                    return b;
            }
        }
        return nullptr;
    }
    // The first entry with the id decides; if its widget is not in the dialog, the answer is
    // nullptr.
    for (const NamedControl& c : controls_)
        if (c.id == id) return dialog_->findChild<QWidget*>(QString::fromLatin1(c.object_name));
    return nullptr;
}

void NamedDialogAccess::RunScriptOnShow() {
    // The zero timer lets showEvent return first, so the script runs inside the dialog's own event
    // loop. With dialog_ as context, the call is dropped if the dialog is destroyed before then.
    QTimer::singleShot(0, dialog_, [this] { RunDialogScript(*this); });
}

bool NamedDialogAccess::HasItem(int id) const {
    // OK and Cancel count as present even without a button, because Press can still end the
    // dialog.
    return Item(id) != nullptr || id == kIdOk || id == kIdCancel;
}

// Qt's dialogs follow their widgets' signals (the page setup takes its margins from them),
// so the changes here are made as a user's are, with their signals.
bool NamedDialogAccess::SetItemText(int id, const std::string& text) {
    QWidget* w = Item(id);
    const QString t = QString::fromStdString(text).trimmed();
    bool ok = true;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // setText does not emit textEdited, which Qt keeps for typing, so it is emitted by hand.
        e->setText(QString::fromStdString(text));
        emit e->textEdited(e->text());
    } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
        const int v = t.toInt(&ok);
        // setValue clamps: "500" in a box that ends at 99 sets 99 and still answers true. Text
        // that is no whole number changes nothing and answers false.
        if (ok) s->setValue(v);
    } else if (auto* d = qobject_cast<QDoubleSpinBox*>(w)) {
        const double v = t.toDouble(&ok);
        if (ok) d->setValue(v);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // An item of that text is chosen; an editable box takes any other text as typed.
        const int i = c->findText(QString::fromStdString(text));
        if (i >= 0) {
            c->setCurrentIndex(i);
            emit c->activated(i);
        } else if (c->isEditable()) {
            c->setEditText(QString::fromStdString(text));
        } else {
            ok = false;
        }
    } else {
        // A null widget fails all the casts above and ends here as false.
        return w && SetControlText(w, text);
    }
    return ok;
}

std::string NamedDialogAccess::GetItemText(int id) const {
    const QWidget* w = Item(id);
    // This text includes the box's prefix and suffix, so a margin may read "25.00 mm", which
    // SetItemText would refuse as a number.
    if (auto* d = qobject_cast<const QDoubleSpinBox*>(w)) return d->text().toStdString();
    return w ? ControlText(w) : std::string();
}

bool NamedDialogAccess::SetCheck(int id, int state) {
    auto* b = qobject_cast<QAbstractButton*>(Item(id));
    if (!b || !b->isCheckable() || state < 0 || state > 1) return false;
    // A click toggles a check box, so one already in the wanted state must not be clicked.
    if (b->isChecked() == (state == 1)) return true;
    if (state == 0 && b->autoExclusive()) return false; // a radio is cleared by another
    b->click();
    // Read back because click() does nothing on a disabled button.
    return b->isChecked() == (state == 1);
}

bool NamedDialogAccess::Select(int id, int index) {
    QWidget* w = Item(id);
    if (!w || index < 0 || index >= ControlItemCount(w)) return false;
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setCurrentIndex(index);
        emit c->activated(index);
        return true;
    }
    return SetControlSelection(w, index);
}

bool NamedDialogAccess::Press(int id) {
    QWidget* w = Item(id);
    // The button is tried first, so that whatever is connected to its click runs; accept() and
    // reject() are the fallback.
    if (w && w->isEnabled() && ClickControl(w)) return true;
    if (id == kIdOk) {
        dialog_->accept();
        return true;
    }
    if (id == kIdCancel) {
        dialog_->reject();
        return true;
    }
    return false;
}

} // namespace q3v::ui
