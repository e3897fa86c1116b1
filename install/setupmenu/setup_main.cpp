// setup: the start program of the product medium. It reads the command list beside itself;
// without one it shows its message and ends with 1, as it does when a command cannot be
// started.
#include <QApplication>
#include <QTimer>

#include <filesystem>

#include "install/setupmenu/setup_busy_pump.h"
#include "install/setupmenu/setup_form.h"
#include "install/setupmenu/setup_menu.h"
#include "ui/qt/desktop_services.h"
#include "ui/qt/font_setup.h"
#include "ui/qt/prompt_qt.h"
#include "ui/testing/scenario.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("setup");
    QApplication::setApplicationDisplayName(QString::fromUtf8(q3v::setupmenu::kFormCaption));
    QApplication::setQuitOnLastWindowClosed(false);
    q3v::ui::SetUpJapaneseUi(app);
    QApplication::setFont(QFont(q3v::ui::SubstituteFontFamily(QString::fromUtf8("ＭＳ Ｐゴシック")), 9));
    q3v::ui::InstallQtPromptPresenter();
    q3v::ui::InstallDesktopServices();
    q3v::setupmenu::SetupBusyPump pump;
    q3v::ui::SetBusyPump(&pump);

    std::error_code ec;
    const std::string folder =
        std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().string();
    q3v::setupmenu::CSetupMenu menu(folder);
    int code = 0;
    QObject::connect(&menu, &q3v::setupmenu::CSetupMenu::closed, &app, [&] {
        QApplication::exit(menu.failed() ? 1 : 0);
    });
    QTimer::singleShot(0, &app, [&] {
        if (!menu.LoadCommandList()) {
            code = 1;
            QApplication::exit(1);
            return;
        }
        q3v::ui::testing::SetScenarioMainWindow(&menu);
        menu.show();
    });
    q3v::ui::testing::RunScenarioIfRequested(app);
    const int loop = QApplication::exec();
    return code ? code : loop;
}
