#include "install/setupmenu/setup_busy_pump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <thread>

namespace q3v::setupmenu {

void SetupBusyPump::Pump(std::chrono::milliseconds slice) {
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_for(slice);
        return;
    }
    // The loop sleeps until an event comes or the slice is over.
    QEventLoop loop;
    QTimer::singleShot(slice, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace q3v::setupmenu
