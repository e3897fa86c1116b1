// What the scenario's steps do to the program's widgets: real key and mouse events sent
// through QApplication::notify (so application event filters and shortcuts see them as a
// user's), widgets found by name, menus walked by text, and what `expect` reads back.
#pragma once

#include "ui/testing/scenario.h"
#include "ui/testing/scenario_parse.h"

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace q3v::ui::testing {

// Runs the event loop until `done` holds or `ms` pass; true when it held. While it waits,
// WaitingInStep() is true, and the runner holds back its next step.
bool WaitInStep(const std::function<bool()>& done, int ms);
bool WaitingInStep();

// Where a key goes: the open popup, else the focus widget (inside the active modal widget
// when one is open), else the active modal widget, the active window, the main window.
QWidget* KeyTarget();
// The active modal widget, else the active window, else the main window.
QWidget* ActiveWindow();

HookResult SendKeys(const KeyStep& step);
// "@W@" in a text a step types or sets stands for the work folder, "@TMP@" for the
// temporary folder.
std::string WithWorkFolder(std::string text);
// Types the text, "@W@" replaced.
HookResult TypeText(const std::string& text);
HookResult Click(const ClickStep& step);
HookResult Mouse(const MouseStep& step);
// An input-method event (pre-edit or commit) to the key target.
HookResult SendInputMethod(const ImeStep& step);
// Drag enter, then drop of the files (text/uri-list) onto the named widget (a scroll area's
// viewport for a scroll area).
HookResult DropFiles(const DropStep& step);

// `clock +<ms>`: the dispatcher's clock moved on (its timers fire on the way).
HookResult AdvanceClock(int ms);

// The visible widget named `name`: searched in the popup, the modal widget, the active
// window, then every visible top-level window.
QWidget* FindWidget(const std::string& name);

// The fallbacks of the command and menu hooks (scenario.h).
HookResult TriggerCommandAction(int id);
HookResult OpenMenuPath(const std::vector<std::string>& path);
// A menu item's text as `menu` matches it: '&' and a "(&X)" suffix dropped, the key text
// after a tab cut off.
std::string MenuItemText(const QString& text);

// The fallback of the status hook.
std::vector<StatusPane> StatusBarPanes(QWidget* main_window);
// The title a person sees: "[*]" placeholder resolved.
std::string WindowTitleText(const QWidget* window);

// The visible message box whose int property "q3vMessageId" is `id`.
QMessageBox* FindMessageBox(int id);
// "question", "warning", … of a box, and its buttons by scenario name.
std::string MessageBoxIconName(const QMessageBox& box);
std::string MessageBoxButtons(const QMessageBox& box);

} // namespace q3v::ui::testing
