#include "ui/qt/qt_dispatcher.h"

#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace q3v::ui {

QtDispatcher::QtDispatcher(QObject* parent) : QObject(parent), previous_(SetDispatcher(this)) {}

QtDispatcher::~QtDispatcher() {
    SetDispatcher(previous_);
    std::lock_guard lock(mutex_);
    for (auto& [window, alive] : alive_)
        *alive = false;
}

QtDispatcher::Alive QtDispatcher::AliveFlag(WindowKey window) {
    std::lock_guard lock(mutex_);
    Alive& alive = alive_[window];
    if (!alive)
        alive = std::make_shared<std::atomic<bool>>(true);
    return alive;
}

void QtDispatcher::Post(WindowKey window, std::function<void()> call) {
    Alive alive = AliveFlag(window);
    QMetaObject::invokeMethod(
        this,
        [alive, call = std::move(call)] {
            if (*alive)
                call();
        },
        Qt::QueuedConnection);
}

bool QtDispatcher::Send(WindowKey window, std::function<void()> call) {
    Alive alive = AliveFlag(window);
    if (IsUiThread()) {
        if (!*alive)
            return false;
        call();
        return true;
    }
    bool ran = false;
    // Returns once the UI thread has run the call, or dropped it with the dispatcher.
    QMetaObject::invokeMethod(
        this,
        [&] {
            if (*alive) {
                call();
                ran = true;
            }
        },
        Qt::BlockingQueuedConnection);
    return ran;
}

void QtDispatcher::SetTimer(WindowKey window, unsigned id, std::chrono::milliseconds interval,
                            std::function<void()> call) {
    QTimer*& timer = timers_[{window, id}];
    if (timer)
        timer->disconnect();
    else
        timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, std::move(call));
    timer->start(interval);
}

bool QtDispatcher::KillTimer(WindowKey window, unsigned id) {
    auto it = timers_.find({window, id});
    if (it == timers_.end())
        return false;
    it->second->stop();
    it->second->deleteLater();
    timers_.erase(it);
    return true;
}

void QtDispatcher::ForgetWindow(WindowKey window) {
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->first.first == window) {
            it->second->stop();
            it->second->deleteLater();
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    if (!window)
        return;
    std::lock_guard lock(mutex_);
    auto it = alive_.find(window);
    if (it != alive_.end()) {
        *it->second = false;
        alive_.erase(it);
    }
}

bool QtDispatcher::IsUiThread() const {
    return QThread::currentThread() == thread();
}

} // namespace q3v::ui
