// Controls of a dialog by their identifier (objectName "id<N>", as the template builder names
// them): their text and check state, for the small controls that write into their owner.
#pragma once

#include <QString>

class QWidget;

namespace q3v::ide::util {

QWidget* FindControl(const QWidget* owner, int id);
// The text of a static, edit, button or group box; false when there is no such control.
bool SetControlText(const QWidget* owner, int id, const QString& text);
QString ControlText(const QWidget* owner, int id);
// The first checked button among the identifiers first to last; 0 when none is checked.
int GetCheckedRadioButton(const QWidget* owner, int first, int last);

} // namespace q3v::ide::util
