// The Qt forms of the shell and Esc-watch services of ui/core. A program installs them at
// start-up with InstallDesktopServices.
#pragma once

#include "ui/qt/export.h"
#include "ui/core/busy_pump.h"
#include "ui/core/esc_watch.h"
#include "ui/core/shell.h"

#include <QObject>
#include <QPointer>

#include <atomic>

namespace q3v::ui {

// Opens files with the desktop's program for them.
class Q3V_UI_API DesktopShell : public ShellService {
public:
    // A relative `file` is taken in `folder` (else the current folder).
    bool Open(const std::string& file, const std::string& folder) override;
};

// Keeps the windows painted while an operation waits: Poll handles pending events but
// swallows the user's input (keys, mouse, wheel), except Esc, which sets the flag, and
// clicks on the operation's own cancel button.
class Q3V_UI_API QtEscWatch : public QObject, public EscWatch {
    Q_OBJECT

public:
    QtEscWatch();
    bool Poll() override;
    void Reset() override { pressed_ = false; }
    // The button that still takes clicks while a watched operation runs (nullptr: none).
    void set_cancel_button(QWidget* button) { cancel_ = button; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::atomic<bool> pressed_{false};
    QPointer<QWidget> cancel_;
};

// Keeps the windows painted while a wait for another program pauses: each slice handles the
// pending events except the user's input, which stays queued until the wait is over.
class Q3V_UI_API QtBusyPump : public BusyPump {
public:
    void Pump(std::chrono::milliseconds slice) override;
};

// Installs one DesktopShell, one QtEscWatch and one QtBusyPump for the process (once).
Q3V_UI_API void InstallDesktopServices();

} // namespace q3v::ui
