/*
 * Answers every help request with one shared window on the program's contents page, whatever id or
 * topic was asked for. InstallHelpWindow has to run first, since it works out the page and
 * registers the service. CloseHelpWindow destroys the window, and a later request builds a new
 * one.
 */
#include "install/devfilereg/help_window.h"

#include <QTextBrowser>
#include <QUrl>

#include <memory>

#include "platform/paths.h"
#include "ui/core/services.h"

namespace q3v::install {

namespace {

std::string g_page;
std::unique_ptr<QTextBrowser> g_window;

class InstallerHelp : public ui::HelpService {
  public:
    void ShowHelp(unsigned) override { Open(); }
    void ShowTopic(const std::string&) override { Open(); }

  private:
    static void Open() {
        if (!g_window) {
            g_window = std::make_unique<QTextBrowser>();
            g_window->setObjectName("help-window");
            g_window->resize(640, 480);
        }
        g_window->setWindowTitle("Device File Installer Help");
        g_window->setSource(QUrl::fromLocalFile(QString::fromStdString(g_page)));
        g_window->show();
        g_window->raise();
    }
};

} // namespace

void InstallHelpWindow(const std::string& program_path) {
    auto parts = platform::split_path(program_path);
    g_page = platform::join_path(platform::join_path(parts.folder, "help/devfilereg"), "index.html");
    // Static because the service is registered by address and must outlive this call.
    static InstallerHelp help;
    ui::SetHelpService(&help);
}

std::string HelpContentsPage() { return g_page; }

void CloseHelpWindow() { g_window.reset(); }

} // namespace q3v::install
