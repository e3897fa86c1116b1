// The hook registry and the program's main window, one per program.
#include "ui/testing/scenario.h"

#include <QMainWindow>
#include <QPointer>

namespace q3v::ui::testing {

namespace {
// QPointer turns null when the window is destroyed, so ScenarioMainWindow then searches the
// top-level windows instead of returning a dangling pointer.
QPointer<QWidget>& main_window() {
    static QPointer<QWidget> window;
    return window;
}
} // namespace

ScenarioHooks& GetScenarioHooks() {
    // Built on the first call, so callers do not depend on the order of static initialisation.
    static ScenarioHooks hooks;
    return hooks;
}

void SetScenarioMainWindow(QWidget* window) { main_window() = window; }

QWidget* ScenarioMainWindow() {
    if (main_window()) return main_window();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
    return nullptr;
}

bool ScenarioRequested() { return !qEnvironmentVariableIsEmpty("Q3V_SCENARIO"); }

} // namespace q3v::ui::testing
