// The environment's application object as far as it is built: the application level of the
// command route with Help > About and the exit of the program.
#pragma once

#include "ide/app/about_info.h"
#include "ui/qt/win_app.h"

#include <QPointer>
#include <QWidget>

namespace q3v::ide::app {

class COrvexApp : public ui::WinApp {
    Q_OBJECT
public:
    explicit COrvexApp(QApplication& app);

    void SetMainWindow(QWidget* window) { main_window_ = window; }
    QWidget* MainWindow() const { return main_window_; }

    bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) override;
    // 57664: the About dialog, modal, with its help topic.
    void OnAppAbout();
    // 57665: closes the main window, which ends the program.
    void OnAppExit();

    static constexpr unsigned kAboutHelpContext = 5610;

private:
    static const ui::CommandEntry<COrvexApp> kCommands[];
    QPointer<QWidget> main_window_;
};

} // namespace q3v::ide::app
