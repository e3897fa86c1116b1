/*
 * Carries out the message module's beep, cursor and window effects through Qt, and installs them
 * together with the prompt presenter and the shell's strings.
 */
#include "ide/app/windows/message_services.h"

#include "ide/app/messages.h"
#include "ui/qt/prompt_qt.h"

#include <QApplication>
#include <QGuiApplication>

namespace q3v::ide::app {

// The desktop has one beep, whatever the type.
void QtMessageEffects::PlaySound(unsigned) {
    QApplication::beep();
}

void QtMessageEffects::SetArrowCursor() {
    // Qt stacks override cursors, so each call needs one RestoreCursor.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
}

void QtMessageEffects::RestoreCursor() {
    QGuiApplication::restoreOverrideCursor();
}

void QtMessageEffects::BringMainWindowForward() {
    if (!main_window_) return;
    main_window_->activateWindow();
    main_window_->raise();
}

QtMessageEffects& InstallShellMessageServices(QWidget* main_window) {
    // Static, so the pointer given to SetMessageEffects stays valid; a later call only changes the
    // window.
    static QtMessageEffects effects;
    effects.set_main_window(main_window);
    SetMessageEffects(&effects);
    ui::InstallQtPromptPresenter();
    RegisterStrings();
    return effects;
}

} // namespace q3v::ide::app
