#include "ide/util/windows/header_field_button.h"

#include "ide/util/windows/control_text.h"
#include "ide/util/windows/default_beep.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

constexpr const char* kCodes[] = {"%p", "%d", "%t", "%f", "%s"};
constexpr int kCodesPerBox = 5;

} // namespace

const char* CHeaderFieldButton::FieldCode(int slot) {
    return kCodes[slot % kCodesPerBox];
}

int CHeaderFieldButton::FieldTextBox(int slot) {
    return slot < kCodesPerBox ? kHeaderText : kFooterText;
}

void CHeaderFieldButton::SetFieldButton(int slot, QWidget* field_owner) {
    field_buttons_[size_t(slot)] = this;
    field_owner_ = field_owner;
}

void CHeaderFieldButton::SetListButton(int slot, HeaderFieldListOwner* list_owner) {
    list_buttons_[size_t(slot)] = this;
    list_owner_ = list_owner;
}

void CHeaderFieldButton::mouseReleaseEvent(QMouseEvent* e) {
    // Also when the pointer left the button: the release ends a press begun on it.
    QWidget* box = e->button() == Qt::LeftButton ? OnRelease() : nullptr;
    QPushButton::mouseReleaseEvent(e);
    // The box takes the focus after the click: a button losing the focus while it is down
    // would not click.
    if (auto* edit = qobject_cast<QLineEdit*>(box)) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->deselect();
    }
}

void CHeaderFieldButton::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat()) OnRelease();
    QPushButton::keyReleaseEvent(e);
}

QWidget* CHeaderFieldButton::OnRelease() {
    using namespace q3v::ide::util;
    if (field_owner_) {
        for (int i = 0; i < kFieldSlots; ++i) {
            if (field_buttons_[size_t(i)] != this) continue;
            const int box = FieldTextBox(i);
            const QString code = QString::fromLatin1(FieldCode(i));
            const QString text = ControlText(field_owner_, box);
            // A full box takes no code; it beeps instead of losing its end.
            if (text.size() + code.size() > kMaxText) DefaultBeep();
            else SetControlText(field_owner_, box, text + code);
            return FindControl(field_owner_, box);
        }
    } else if (list_owner_ && list_buttons_[kSortOrderSlot] == this) {
        list_owner_->FillList();
    }
    return nullptr;
}
