// What dialogs and dialog scripts do to any control the builder makes, whatever widget
// stands for its kind: text, check state, items and selection, and a click. Changes made
// here notify nothing, as the platform's own messages to a control do not.
#pragma once

#include <QWidget>

#include <string>

namespace q3v::ui {

// Text of a label, button, group box, edit, spin field or combo box (its edit field, else
// the current item). False when the widget has no text.
Q_DECL_EXPORT bool SetControlText(QWidget* w, const std::string& utf8);
Q_DECL_EXPORT std::string ControlText(const QWidget* w);

// Check state of a check box or radio button: 0, 1 or 2. -1 / false for other widgets.
Q_DECL_EXPORT int ControlCheck(const QWidget* w);
Q_DECL_EXPORT bool SetControlCheck(QWidget* w, int state);

// Items of a list, combo, check list, tree or report list (top-level items), tab control.
Q_DECL_EXPORT int ControlItemCount(const QWidget* w);
Q_DECL_EXPORT std::string ControlItemText(const QWidget* w, int index);
// Appends an item; its index, -1 when the widget has no items.
Q_DECL_EXPORT int AddControlItem(QWidget* w, const std::string& utf8);
Q_DECL_EXPORT void ClearControlItems(QWidget* w);
// The first item with this text, -1 when none.
Q_DECL_EXPORT int FindControlItem(const QWidget* w, const std::string& utf8);
// The current (selected) item, -1 when none; select -1 clears the selection.
Q_DECL_EXPORT int ControlSelection(const QWidget* w);
Q_DECL_EXPORT bool SetControlSelection(QWidget* w, int index);

// Whether a widget has items at all (list-like kinds).
Q_DECL_EXPORT bool HasControlItems(const QWidget* w);
// Clicks a button (as a user would, so its notification comes); false for other widgets.
Q_DECL_EXPORT bool ClickControl(QWidget* w);

} // namespace q3v::ui
