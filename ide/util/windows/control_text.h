// Controls of an owner window by their identifier (objectName "id<N>", as the template
// builder names them), for the small controls that write into their dialog.
#pragma once

#include <QString>

class QWidget;

namespace q3v::ide::util {

QWidget* FindControl(const QWidget* owner, int id);
// The text of control `id`; false when there is no such control or it has no text.
bool SetControlText(const QWidget* owner, int id, const QString& text);
QString ControlText(const QWidget* owner, int id);
// The first checked button among the identifiers first to last; 0 when none is checked.
int GetCheckedRadioButton(const QWidget* owner, int first, int last);

} // namespace q3v::ide::util
