// install: the tool installer of the product medium. The start-up runs from the event loop's
// first turn, so that a scenario answers what it shows. A second instance ends at once,
// silently; the program always ends with 0 when its dialog closes.
#include <QApplication>
#include <QTimer>
#include <QTranslator>

#include <filesystem>

#include "install/toolinst/startup.h"
#include "install/toolinst/windows/tool_installer_dlg.h"
#include "ui/qt/desktop_services.h"
#include "ui/qt/folder_dialog.h"
#include "ui/qt/font_setup.h"
#include "ui/qt/prompt_qt.h"
#include "ui/qt/win_app.h"
#include "ui/testing/scenario.h"
#include "ui/testing/scenario_dialog.h"

int main(int argc, char** argv) {
    QApplication qt_app(argc, argv);
    QApplication::setApplicationName("install");
    QApplication::setApplicationDisplayName("Tool Installer");
    QApplication::setQuitOnLastWindowClosed(false);
    q3v::ui::SetUpJapaneseUi(qt_app);
    q3v::ui::WinApp app(qt_app);
    q3v::ui::InstallQtPromptPresenter();
    q3v::ui::InstallQtFolderChooser();
    q3v::ui::InstallDesktopServices();
    q3v::ui::testing::ServeDialogStepsOnOpenDialogs();

    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    std::error_code ec;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", ec).string();

    QTimer::singleShot(0, &app, [&] {
        if (auto control = q3v::toolinst::StartUp(args, program)) {
            // An English run keeps the toolkit's own buttons in English too.
            if (control->language == q3v::toolinst::kEnglish)
                for (QTranslator* t : qt_app.findChildren<QTranslator*>())
                    QCoreApplication::removeTranslator(t);
            q3v::toolinst::CToolInstallerDlg dlg(*control);
            q3v::ui::testing::SetScenarioMainWindow(&dlg);
            dlg.DoModal();
            q3v::ui::testing::SetScenarioMainWindow(nullptr);
        }
        QApplication::exit(0);
    });
    q3v::ui::testing::RunScenarioIfRequested(qt_app);
    QApplication::exec();
    return 0;
}
