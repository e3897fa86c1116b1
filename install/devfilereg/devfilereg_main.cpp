// devfilereg: the device-file installer. The start-up runs from the event loop's first turn,
// so that a scenario answers what it shows; the exit code is the run's.
#include <QApplication>
#include <QTimer>

#include <filesystem>

#include "install/devfilereg/installer_app.h"
#include "ui/qt/folder_dialog.h"
#include "ui/qt/font_setup.h"
#include "ui/qt/prompt_qt.h"
#include "ui/qt/win_app.h"
#include "ui/testing/scenario.h"
#include "ui/testing/scenario_dialog.h"

int main(int argc, char** argv) {
    QApplication qt_app(argc, argv);
    QApplication::setApplicationName("devfilereg");
    QApplication::setApplicationDisplayName("Device File Installer");
    QApplication::setQuitOnLastWindowClosed(false);
    q3v::ui::SetUpJapaneseUi(qt_app);
    q3v::ui::WinApp app(qt_app);
    q3v::ui::InstallQtPromptPresenter();
    q3v::ui::InstallQtFolderChooser();
    q3v::ui::testing::ServeDialogStepsOnOpenDialogs();

    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    std::error_code ec;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", ec).string();

    int code = 0;
    QTimer::singleShot(0, &app, [&] {
        code = q3v::install::InitInstance(args, program);
        QApplication::exit(code);
    });
    q3v::ui::testing::RunScenarioIfRequested(qt_app);
    QApplication::exec();
    return code;
}
