// The start of an installer program (devfilereg, install): the toolkit with its Japanese
// set-up, the message boxes and folder browser of its windows, the scenario driver. A copy on
// a product medium has no tree of its own: started by the tool installer, devfilereg inherits
// the store of the installation being made; started by hand, either program works on the
// store of the installation whose programs the user's PATH runs (what is installed there,
// where it lies), as that installation's own devfilereg would; with none, on the default
// prefix's, where no tools are found. `start`
// runs from the event loop's first turn, so that a scenario answers what it shows; it gets
// the arguments and the program's own path, and its answer is the exit code. Included by the
// programs' mains only (they link the scenario driver).
#pragma once

#include <QApplication>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/install_layout.h"
#include "ui/qt/folder_dialog.h"
#include "ui/qt/font_setup.h"
#include "ui/qt/prompt_qt.h"
#include "ui/qt/win_app.h"
#include "ui/testing/scenario.h"
#include "ui/testing/scenario_dialog.h"

namespace q3v::install {

using InstallerStart = std::function<int(const std::vector<std::string>& args, const std::string& program)>;

inline int RunInstallerProgram(int argc, char** argv, const char* name, const char* display_name,
                               const InstallerStart& start) {
    platform::use_machine_store_of_installation_on_path();
    QApplication qt_app(argc, argv);
    QApplication::setApplicationName(name);
    QApplication::setApplicationDisplayName(display_name);
    QApplication::setQuitOnLastWindowClosed(false);
    ui::SetUpJapaneseUi(qt_app);
    ui::WinApp app(qt_app);
    ui::InstallQtPromptPresenter();
    ui::InstallQtFolderChooser();
    ui::testing::ServeDialogStepsOnOpenDialogs();

    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    std::error_code ec;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", ec).string();

    int code = 0;
    QTimer::singleShot(0, &app, [&] {
        code = start(args, program);
        QApplication::exit(code);
    });
    ui::testing::RunScenarioIfRequested(qt_app);
    QApplication::exec();
    return code;
}

} // namespace q3v::install
