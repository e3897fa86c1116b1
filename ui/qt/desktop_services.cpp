/*
 * Connects the shell, Esc-watch and busy-pump services to Qt. Poll and Pump both run the event
 * loop briefly from inside a longer operation: Poll filters the input out and notes Esc, Pump
 * leaves the input queued. InstallDesktopServices hands the service objects over by pointer, so
 * they are kept in statics.
 */
#include "ui/qt/desktop_services.h"

#include <thread>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QKeyEvent>
#include <QUrl>
#include <QWidget>

namespace q3v::ui {

bool DesktopShell::Open(const std::string& file, const std::string& folder) {
    if (file.empty()) return false;
    QString path = QString::fromStdString(file);
    if (QDir::isRelativePath(path)) {
        // For example, "a.txt" with folder "/data" opens "/data/a.txt"; an absolute file ignores
        // the folder.
        const QDir base(folder.empty() ? QDir::currentPath() : QString::fromStdString(folder));
        path = base.absoluteFilePath(path);
    }
    // A file URL, never a text the desktop might read as a command.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QtEscWatch::QtEscWatch() = default;

bool QtEscWatch::Poll() {
    QCoreApplication* app = QCoreApplication::instance();
    if (app) {
        // A filter on the application object sees the events of all widgets in its thread, so it
        // stays installed just for this one call, which handles events for at most about 20 ms.
        app->installEventFilter(this);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        app->removeEventFilter(this);
    }
    return pressed_;
}

bool QtEscWatch::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) pressed_ = true;
        return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::InputMethod:
    case QEvent::ContextMenu: {
        auto* w = qobject_cast<QWidget*>(watched);
        const bool on_cancel = cancel_ && w && (w == cancel_ || cancel_->isAncestorOf(w));
        return !on_cancel;
    }
    default: return false;
    }
}

void QtBusyPump::Pump(std::chrono::milliseconds slice) {
    // Taken before the events are handled, so their time counts: after 10 ms of events a slice of
    // 50 ms sleeps about 40.
    const auto end = std::chrono::steady_clock::now() + slice;
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents,
                                        static_cast<int>(slice.count()));
    std::this_thread::sleep_until(end);
}

void InstallDesktopServices() {
    static DesktopShell shell;
    static QtBusyPump pump;
    SetBusyPump(&pump);
    static QtEscWatch* watch = new QtEscWatch; // lives as long as the process
    SetShellService(&shell);
    SetEscWatch(watch);
}

} // namespace q3v::ui
