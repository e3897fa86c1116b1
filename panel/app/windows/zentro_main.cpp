// zentro: the logic-panel designer. Start-up (language, folders, settings, target board)
// runs before any window; a failure ends the program without one. Then the one document,
// the main frame and the grid view, the command line's file or a new design, and the event
// loop until the frame closes, which saves the recent files and the settings.
#include "panel/app/document.h"
#include "panel/app/startup.h"
#include "panel/app/view.h"
#include "panel/app/windows/main_frame.h"
#include "panel/art/art_init.h"
#include "ui/qt/command_actions.h"
#include "ui/qt/desktop_services.h"
#include "ui/qt/folder_dialog.h"
#include "ui/qt/font_setup.h"
#include "ui/qt/prompt_qt.h"
#include "ui/qt/win_app.h"
#include "ui/testing/scenario.h"
#include "ui/testing/scenario_dialog.h"

#include <QApplication>
#include <QTimer>
#include <QTranslator>

#include <memory>

namespace {

using namespace q3v::panel::app;

struct Program {
    CZtQ3VApp app;
    std::unique_ptr<CZtQ3VDoc> doc;
    std::unique_ptr<CMainFrame> frame;
};

// Everything after the start-up checks; false ends the program.
bool Start(Program& p, int argc, char** argv) {
    if (!p.app.InitInstance(StartupEnv::FromProcess(argc, argv))) return false;
    // An English run keeps the toolkit's own buttons in English too.
    if (!p.app.m_bJapanese)
        for (QTranslator* t : qApp->findChildren<QTranslator*>())
            QCoreApplication::removeTranslator(t);
    p.doc = std::make_unique<CZtQ3VDoc>();
    p.frame = std::make_unique<CMainFrame>(p.app, *p.doc);
    // The command line's file, else a new design.
    const bool ok = p.app.m_strCommandFile.empty() ? p.doc->OnNewDocument()
                                                    : p.doc->OnOpenDocument(p.app.m_strCommandFile);
    if (!ok) return false;
    p.frame->View().OnInitialUpdate();
    p.frame->RestoreLayout();
    q3v::ui::testing::SetScenarioMainWindow(p.frame.get());
    // A scenario's `wait build-end` waits while the frame is compiling and the build is not
    // waiting for the user (its write question is a modal message box).
    q3v::ui::testing::GetScenarioHooks().building = [frame = p.frame.get()] {
        return frame->State().IsCompiling() && !QApplication::activeModalWidget();
    };
    p.frame->show();
    // The frame is the active window and its grid takes the keys, as after any start.
    p.frame->activateWindow();
    p.frame->FocusView();
    p.frame->repaint();
    QObject::connect(qApp, &QApplication::lastWindowClosed, qApp, [] { QApplication::quit(); });
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication qt_app(argc, argv);
    QApplication::setApplicationName("zentro");
    QApplication::setApplicationDisplayName(CZtQ3VApp::kAppName);
    QApplication::setQuitOnLastWindowClosed(false);
    q3v::ui::SetUpJapaneseUi(qt_app);
    q3v::ui::WinApp win_app(qt_app);
    q3v::ui::InstallQtPromptPresenter();
    q3v::ui::InstallQtFolderChooser();
    q3v::ui::InstallDesktopServices();
    q3v::ui::testing::ServeDialogStepsOnOpenDialogs();
    // A scenario's `command` runs through the routing, as a menu item would.
    q3v::ui::testing::GetScenarioHooks().command = [&win_app](int id) -> q3v::ui::testing::HookResult {
        switch (win_app.actions().Dispatch(static_cast<unsigned>(id), q3v::ui::CommandSource::menu)) {
        case q3v::ui::CommandResult::ran: return std::nullopt;
        case q3v::ui::CommandResult::disabled:
            return q3v::ui::testing::HookError{"command " + std::to_string(id) + " is disabled"};
        case q3v::ui::CommandResult::unhandled: break;
        }
        return q3v::ui::testing::HookError{"no command " + std::to_string(id)};
    };
    q3v::panel::art::InitPanelArt();

    Program program;
    int code = 0;
    QTimer::singleShot(0, &win_app, [&] {
        if (!Start(program, argc, argv)) {
            code = 1;
            QApplication::exit(code);
        }
    });
    q3v::ui::testing::RunScenarioIfRequested(qt_app);
    const int loop = QApplication::exec();
    q3v::ui::testing::SetScenarioMainWindow(nullptr);
    q3v::ui::testing::GetScenarioHooks().building = nullptr;
    // Closing the frame saved the recent files and the settings.
    program.frame.reset();
    program.doc.reset();
    return code ? code : loop;
}
