// orvex: the environment's program. For now its main frame with the menu, tool and status
// bars, Help > About and File > Exit, and every file named on the command line in an editor
// window of its own; with Q3V_SCENARIO set the built-in scenario driver runs the named
// scenario.
#include "ide/app/windows/editor_windows.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/message_scenario_hooks.h"
#include "ide/app/windows/message_services.h"
#include "ide/app/windows/orvex_app.h"
#include "ide/app/windows/res/main_frame_res.h"
#include "ui/qt/command_actions.h"
#include "ui/qt/font_setup.h"
#include "ui/testing/scenario.h"
#include "ui/testing/scenario_dialog.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

namespace {

using q3v::ui::testing::HookError;
using q3v::ui::testing::HookResult;

// The scenario's `command <id>` goes the way of a menu item: the update pass first.
void InstallCommandHook(q3v::ui::CommandActions& actions) {
    q3v::ui::testing::GetScenarioHooks().command = [&actions](int id) -> HookResult {
        switch (actions.Dispatch(static_cast<unsigned>(id), q3v::ui::CommandSource::program)) {
        case q3v::ui::CommandResult::ran: return std::nullopt;
        case q3v::ui::CommandResult::disabled: return HookError{"command " + std::to_string(id) + " is disabled"};
        case q3v::ui::CommandResult::unhandled: break;
        }
        return HookError{"command " + std::to_string(id) + " has no handler"};
    };
}

} // namespace

int main(int argc, char** argv) {
    QApplication qt_app(argc, argv);
    QApplication::setApplicationName("Orvex");
    q3v::ui::SetUpJapaneseUi(qt_app);
    q3v::ui::RegisterStrings(q3v::ide::app::FrameStrings());
    q3v::ide::app::COrvexApp app(qt_app);

    q3v::ide::app::CMainFrame frame(app.actions());
    frame.SetRouter(&app.router());
    frame.InstallStatusService();
    app.SetMainWindow(&frame);
    q3v::ide::app::InstallShellMessageServices(&frame);

    q3v::ide::app::InstallMessageScenarioHooks();
    q3v::ui::testing::ServeDialogStepsOnOpenDialogs();
    InstallCommandHook(app.actions());
    q3v::ui::testing::SetScenarioMainWindow(&frame);

    app.actions().UpdateAll(); // the tool bar shows the commands' state from the start
    frame.resize(1000, 720);
    frame.show();

    // A stand-in for the start-up's command-line step: each named file in a new window.
    q3v::ide::app::CEditorWindows editors(frame);
    app.SetFileCommands(&editors);
    QStringList files = QApplication::arguments();
    files.removeFirst();
    // Inside the event loop, so that a scenario answers the messages an open shows.
    // Once the frame shows on the screen, so that the open's messages come above it.
    QTimer whenShown;
    whenShown.setInterval(10);
    QObject::connect(&whenShown, &QTimer::timeout, &frame, [&] {
        if (!frame.windowHandle() || !frame.windowHandle()->isExposed()) return;
        whenShown.stop();
        frame.activateWindow();
        editors.OpenCommandLineFiles(files);
    });
    whenShown.start();
    q3v::ui::testing::RunScenarioIfRequested(qt_app);
    return QApplication::exec();
}
