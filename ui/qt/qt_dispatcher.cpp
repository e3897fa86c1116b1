/*
 * Runs calls and timers on the thread this QObject lives on, and can switch to a clock that is
 * moved by hand. Each post or send takes a shared flag of its window and reads it when the call
 * runs, so forgetting a window drops what is still queued for it. Timers are QTimers until the
 * first AdvanceClock, which turns them into entries with due times. mutex_ covers only the flags;
 * the timer maps are used without it, so timer calls belong on the UI thread.
 */
#include "ui/qt/qt_dispatcher.h"

#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>

namespace q3v::ui {

// Keeps the dispatcher installed before this one, so nested dispatchers have to be destroyed in
// reverse order.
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
    // A window key used again after ForgetWindow gets a new flag here; calls queued earlier still
    // hold the old one and stay dropped.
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
    // A blocking queued call to one's own thread would deadlock, so the UI thread runs the call
    // directly.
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
    if (virtual_) {
        virtual_timers_[{window, id}] =
            VirtualTimer{interval, virtual_now_ + interval, timer_order_++, std::move(call)};
        return;
    }
    QTimer*& timer = timers_[{window, id}];
    if (timer)
        timer->disconnect();
    else
        timer = new QTimer(this);
    // The copy is kept because a connected function cannot be read back from a QTimer, and
    // UseVirtualClock needs it.
    calls_[{window, id}] = call;
    connect(timer, &QTimer::timeout, this, std::move(call));
    timer->start(interval);
}

bool QtDispatcher::KillTimer(WindowKey window, unsigned id) {
    if (virtual_)
        return virtual_timers_.erase({window, id}) != 0;
    auto it = timers_.find({window, id});
    if (it == timers_.end())
        return false;
    it->second->stop();
    // The kill may come from this timer's own timeout, so the QTimer is deleted later, from the
    // event loop.
    it->second->deleteLater();
    calls_.erase(it->first);
    timers_.erase(it);
    return true;
}

void QtDispatcher::ForgetWindow(WindowKey window) {
    std::erase_if(virtual_timers_, [window](const auto& t) { return t.first.first == window; });
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->first.first == window) {
            it->second->stop();
            it->second->deleteLater();
            calls_.erase(it->first);
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    // For the null key only the timers are dropped; its flag stays set and its queued calls still
    // run.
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

std::chrono::milliseconds QtDispatcher::Now() const {
    return virtual_ ? virtual_now_ : Dispatcher::Now();
}

void QtDispatcher::UseVirtualClock() {
    if (virtual_)
        return;
    // Read before virtual_ is set, because Now() then returns virtual_now_ itself.
    virtual_now_ = Now();
    virtual_ = true;
    // The running QTimers become virtual ones, in the order of their keys.
    for (auto& [key, timer] : timers_) {
        const auto interval = std::chrono::milliseconds(timer->interval());
        timer->stop();
        timer->deleteLater();
        virtual_timers_[key] =
            VirtualTimer{interval, virtual_now_ + interval, timer_order_++, calls_[key]};
    }
    timers_.clear();
    calls_.clear();
}

bool QtDispatcher::AdvanceClock(std::chrono::milliseconds by) {
    UseVirtualClock();
    const std::chrono::milliseconds end = virtual_now_ + by;
    // The earliest due timer is searched afresh each round, since a call may add or remove timers.
    // With timers of 10 and 25 ms, advancing by 30 runs them at 10, 20, 25 and 30; on a tie the
    // one set first goes first.
    for (;;) {
        auto next = virtual_timers_.end();
        for (auto it = virtual_timers_.begin(); it != virtual_timers_.end(); ++it)
            if (it->second.due <= end &&
                (next == virtual_timers_.end() || it->second.due < next->second.due ||
                 (it->second.due == next->second.due && it->second.order < next->second.order)))
                next = it;
        if (next == virtual_timers_.end())
            break;
        virtual_now_ = next->second.due;
        // A periodic timer is due again one interval on; a call that kills or sets its own
        // timer replaces that.
        next->second.due += std::max(next->second.interval, std::chrono::milliseconds(1));
        // Copied because the call may erase or replace its own map entry while it runs.
        std::function<void()> call = next->second.call;
        call();
    }
    virtual_now_ = end;
    return true;
}

} // namespace q3v::ui
