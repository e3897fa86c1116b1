// What dialogs and dialog scripts do to any control the builder makes, whatever widget
// stands for its kind: text, check state, items and selection, and a click. Changes made
// here notify nothing, as the platform's own messages to a control do not.
#pragma once

#include "ui/qt/export.h"

#include <QWidget>

#include <string>

namespace q3v::ui {

// Text of a label, button, group box, edit, spin field or combo box (its edit field, else
// the current item). False when the widget has no text.
Q3V_UI_API bool SetControlText(QWidget* w, const std::string& utf8);
Q3V_UI_API std::string ControlText(const QWidget* w);

// Check state of a check box or radio button: 0, 1 or 2. -1 / false for other widgets.
Q3V_UI_API int ControlCheck(const QWidget* w);
Q3V_UI_API bool SetControlCheck(QWidget* w, int state);

// Items of a list, combo, check list, tree or report list (top-level items), tab control.
Q3V_UI_API int ControlItemCount(const QWidget* w);
Q3V_UI_API std::string ControlItemText(const QWidget* w, int index);
// Appends an item; its index, -1 when the widget has no items.
Q3V_UI_API int AddControlItem(QWidget* w, const std::string& utf8);
Q3V_UI_API void ClearControlItems(QWidget* w);
// The first item with this text, -1 when none.
Q3V_UI_API int FindControlItem(const QWidget* w, const std::string& utf8);
// The current (selected) item, -1 when none; select -1 clears the selection.
Q3V_UI_API int ControlSelection(const QWidget* w);
Q3V_UI_API bool SetControlSelection(QWidget* w, int index);

// Whether a widget has items at all (list-like kinds).
Q3V_UI_API bool HasControlItems(const QWidget* w);
// Clicks a button (as a user would, so its notification comes); false for other widgets.
Q3V_UI_API bool ClickControl(QWidget* w);

} // namespace q3v::ui
