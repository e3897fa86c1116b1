/*
 * Holds the process's current dispatcher and implements ManualDispatcher, which runs posts, sends
 * and timers only when a test drives it. Calls from any thread enter one queue under mutex_, and
 * changed_ wakes both workers waiting in Send and WaitForQueued. RunOne takes calls off the front
 * on the driving thread. The timers and the clock are not locked, so they belong to the UI thread;
 * Advance moves the clock from one due time to the next and empties the queue after each firing.
 */
#include "ui/core/dispatcher.h"

#include "ui/core/service_slot.h"

#include <algorithm>

namespace q3v::ui {

namespace {
ServiceSlot<Dispatcher> g_dispatcher;
}

Dispatcher::~Dispatcher() = default;

std::chrono::milliseconds Dispatcher::Now() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

bool Dispatcher::AdvanceClock(std::chrono::milliseconds) { return false; }

// ManualDispatcher keeps the answer as previous_ and installs it again when it goes, so nested
// dispatchers have to be destroyed in reverse order of creation.
Dispatcher* SetDispatcher(Dispatcher* dispatcher) {
    return g_dispatcher.set(dispatcher);
}

Dispatcher* GetDispatcher() {
    return g_dispatcher.get();
}

ManualDispatcher::ManualDispatcher()
    : ui_thread_(std::this_thread::get_id()), previous_(SetDispatcher(this)) {}

ManualDispatcher::~ManualDispatcher() {
    SetDispatcher(previous_);
    std::lock_guard lock(mutex_);
    for (Pending& p : queue_)
        if (p.done)
            *p.done = -1;
    queue_.clear();
    changed_.notify_all();
}

void ManualDispatcher::Post(WindowKey window, std::function<void()> call) {
    std::lock_guard lock(mutex_);
    queue_.push_back({window, std::move(call), nullptr});
    changed_.notify_all();
}

bool ManualDispatcher::Send(WindowKey window, std::function<void()> call) {
    // Waiting here would block the very thread that has to empty the queue. The call therefore
    // runs now, ahead of posts already queued.
    if (IsUiThread()) {
        call();
        return true;
    }
    auto done = std::make_shared<int>(0);
    std::unique_lock lock(mutex_);
    queue_.push_back({window, std::move(call), done});
    changed_.notify_all();
    // changed_ is also notified for other calls, so the worker checks its own flag, which it
    // shares with the queue entry.
    changed_.wait(lock, [&] { return *done != 0; });
    return *done > 0;
}

void ManualDispatcher::SetTimer(WindowKey window, unsigned id, std::chrono::milliseconds interval,
                                std::function<void()> call) {
    // With an interval of zero the due time would never pass the end in Advance, and its loop
    // would not finish.
    interval = std::max(interval, std::chrono::milliseconds(1));
    // Restarting a timer replaces its entry: it counts from the current time and goes behind the
    // others in a tie.
    timers_[{window, id}] = {interval, now_ + interval, timer_order_++, std::move(call)};
}

bool ManualDispatcher::KillTimer(WindowKey window, unsigned id) {
    return timers_.erase({window, id}) > 0;
}

void ManualDispatcher::ForgetWindow(WindowKey window) {
    std::erase_if(timers_, [window](const auto& t) { return t.first.first == window; });
    std::lock_guard lock(mutex_);
    std::erase_if(queue_, [window](Pending& p) {
        // Calls posted for no window stay queued even when the window given is null.
        if (!window || p.window != window)
            return false;
        if (p.done)
            *p.done = -1;
        return true;
    });
    changed_.notify_all();
}

bool ManualDispatcher::RunOne() {
    Pending p;
    {
        std::lock_guard lock(mutex_);
        if (queue_.empty())
            return false;
        p = std::move(queue_.front());
        queue_.pop_front();
    }
    // Runs without the lock, since the call may itself use Post or ForgetWindow, which take the
    // same mutex.
    p.call();
    if (p.done) {
        std::lock_guard lock(mutex_);
        *p.done = 1;
        changed_.notify_all();
    }
    return true;
}

int ManualDispatcher::RunPending() {
    int n = 0;
    while (RunOne())
        ++n;
    return n;
}

void ManualDispatcher::Advance(std::chrono::milliseconds by) {
    RunPending();
    const std::chrono::milliseconds end = now_ + by;
    for (;;) {
        // The search starts afresh each round because a call may have added, restarted or killed
        // timers.
        auto next = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->second.due <= end &&
                (next == timers_.end() || it->second.due < next->second.due ||
                 (it->second.due == next->second.due && it->second.order < next->second.order)))
                next = it;
        if (next == timers_.end())
            break;
        now_ = next->second.due;
        // Moved on before the call, so a restart made inside the call is not overwritten
        // afterwards.
        next->second.due += next->second.interval;
        // The call may kill or reset its own timer: call a copy.
        std::function<void()> call = next->second.call;
        call();
        RunPending();
    }
    now_ = end;
}

bool ManualDispatcher::WaitForQueued(size_t n, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] { return queue_.size() >= n; });
}

size_t ManualDispatcher::queued() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

} // namespace q3v::ui
