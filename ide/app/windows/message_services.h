// The window forms of the message module's services: message boxes as Qt message boxes,
// and the effects a box has on the application (beep, arrow cursor, main window forward).
#pragma once

#include "ide/app/message_box.h"

#include <QPointer>
#include <QWidget>

namespace q3v::ide::app {

class QtMessageEffects : public MessageEffects {
public:
    void PlaySound(unsigned type) override;
    void SetArrowCursor() override;
    void RestoreCursor() override;
    void BringMainWindowForward() override;

    void set_main_window(QWidget* window) { main_window_ = window; }
    QWidget* main_window() const { return main_window_; }

private:
    QPointer<QWidget> main_window_;
};

// Installs the Qt prompt presenter and the effects for `main_window`, and registers the
// shell's strings. Once per program, after the main window exists.
QtMessageEffects& InstallShellMessageServices(QWidget* main_window);

} // namespace q3v::ide::app
