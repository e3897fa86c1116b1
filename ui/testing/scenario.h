// The GUI scenario driver built into the window programs. It is inert unless the environment
// variable Q3V_SCENARIO names a scenario file: then the program runs the file's steps with
// real Qt events, writes a transcript and its shots, and ends with the scenario's verdict.
//
// A program calls, before app.exec():
//     SetScenarioMainWindow(&frame);
//     q3v::ui::testing::RunScenarioIfRequested(app);
// Other parts of the program serve steps through the hooks below; they fill them at start-up
// (in the program, or in a static library linked into it: the registry lives in this static
// library, so link it into programs only, never into a shared library).
#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace q3v::ui::testing {

// One line of a scenario file with its number (1-based), as a `dialog` block hands it on.
struct ScenarioLine {
    int number = 0;
    std::string text; // trimmed; blank lines and comments are left out
};

// A hook's failure: the message, and the line it concerns (0: the step's own line). With
// `retry` the step is not ready yet (say, its dialog is not open): the driver calls the hook
// again until the step's time limit, then fails with the message.
struct HookError {
    std::string message;
    int line = 0;
    bool retry = false;
};
// nullopt: the step is done.
using HookResult = std::optional<HookError>;

// One status-bar pane as `expect status` sees it.
struct StatusPane {
    int id = 0; // the pane's indicator id (0 when it has none)
    std::string text;
};

// The steps other parts of a program serve. An empty hook means the driver's own fallback,
// if it has one, else the step fails with "no hook". A hook may open a modal dialog or
// message box and return only when it closes: the driver's steps run from timers, so the
// following steps answer it.
struct ScenarioHooks {
    // `command <id>`: dispatch the command through the program's routing. Fallback: the
    // enabled QAction carrying the int property "q3vCommandId" == id is triggered; a
    // disabled one fails the step.
    std::function<HookResult(int id)> command;
    // `menu A>B>C`: open the menu path. Fallback: the main window's menu bar is walked by the
    // items' texts (mnemonic '&', "(&X)" suffix and the key text after a tab ignored) with
    // real mouse clicks; a path ending on a popup leaves it open.
    std::function<HookResult(const std::vector<std::string>& path)> menu;
    // `message <id> [args…]`: raise prompt `id` with the texts `args`.
    std::function<HookResult(int id, const std::vector<std::string>& args)> message;
    // `message-dialog <kind> [args…]`: raise the common message dialog of that kind.
    std::function<HookResult(const std::string& kind, const std::vector<std::string>& args)>
        message_dialog;
    // `dialog <template id> { … }`: the block's lines for the dialog of that template (its
    // script acts on the dialog); an unknown template or control fails with its line.
    std::function<HookResult(int template_id, const std::vector<ScenarioLine>& body)> dialog;
    // `dialog <module>/<template id> { … }`: the same for a dialog of a loaded plug-in (its
    // window names the module).
    std::function<HookResult(const std::string& module, int template_id,
                             const std::vector<ScenarioLine>& body)>
        module_dialog;
    // `expect document <text>`: the active document's text (nullopt: no document).
    std::function<std::optional<std::string>()> document_text;
    // `expect status …` and the transcript's final panes. Fallback: the QLabel children of
    // the main window's QStatusBar in creation order, the id from their int property
    // "q3vPaneId".
    std::function<std::vector<StatusPane>()> status_panes;
    // `wait build-end`: true while a build runs (no hook: no build ever runs).
    std::function<bool()> building;
    // True while the program's own work runs that a step must not cut into (a macro playing
    // its commands, which may wait in loops of their own). No step starts then unless a modal
    // window is up (the work's question or dialog, which the steps answer).
    std::function<bool()> busy;
};

// The process's hooks (one registry per program).
ScenarioHooks& GetScenarioHooks();

// The program's main window: the target of menus, final title and status panes. Without one
// the driver takes the first visible QMainWindow.
void SetScenarioMainWindow(QWidget* window);
QWidget* ScenarioMainWindow();

// True when Q3V_SCENARIO is set (a scenario runs or is about to).
bool ScenarioRequested();

// When Q3V_SCENARIO names a file: reads and checks it and starts running it once the event
// loop runs; the program then ends with the scenario's exit status (0 passed, 1 failed,
// 2 bad scenario). Returns true when a scenario was requested. Without Q3V_SCENARIO it does
// nothing and returns false.
bool RunScenarioIfRequested(QApplication& app);

} // namespace q3v::ui::testing
