/*
 * Records the group's checked button each time this one gets the focus.
 */
#include "ide/util/windows/qlw_radio_button.h"

#include "ide/util/windows/control_text.h"

void CQlwRadioButton::focusInEvent(QFocusEvent* e) {
    QRadioButton::focusInEvent(e);
    QWidget* owner = first_owner_ ? first_owner_.data() : second_owner_.data();
    // Without an owner the identifier recorded earlier stays.
    if (owner)
        checked_id_ = q3v::ide::util::GetCheckedRadioButton(owner, kFirstInGroup, kLastInGroup);
}
