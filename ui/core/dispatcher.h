// The dispatcher: calls posted or sent to the user-interface thread, and timers per window.
//
// Windows are named by any address that stands for them (the window object); a window that
// goes calls ForgetWindow, which drops its pending posts and timers, so no call reaches a
// window that is gone. Post and Send may be called from any thread; timers from the UI
// thread only. A worker's Send waits until the UI thread has run the call (it must not be
// called while the UI thread waits for that worker).
//
// The Qt layer installs a dispatcher on the Qt event loop; model tests use ManualDispatcher,
// which runs posts and timers when the test says so, on a clock of its own.
#pragma once

#include "ui/core/export.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace q3v::ui {

using WindowKey = const void*;

class Q3V_UICORE_API Dispatcher {
public:
    virtual ~Dispatcher();
    // Runs `call` later on the UI thread, after the calls posted before it. A null `window`
    // belongs to no window and is never dropped.
    virtual void Post(WindowKey window, std::function<void()> call) = 0;
    // Runs `call` on the UI thread: at once from the UI thread, else queued in order with the
    // posts, the caller waiting until it ran. False when it was dropped (window forgotten,
    // dispatcher gone).
    virtual bool Send(WindowKey window, std::function<void()> call) = 0;
    // Starts (or restarts) timer `id` of `window`: `call` runs every `interval` on the UI
    // thread until KillTimer.
    virtual void SetTimer(WindowKey window, unsigned id, std::chrono::milliseconds interval,
                          std::function<void()> call) = 0;
    // False when the timer did not run.
    virtual bool KillTimer(WindowKey window, unsigned id) = 0;
    // Drops the window's pending posts and sends and kills its timers.
    virtual void ForgetWindow(WindowKey window) = 0;
    virtual bool IsUiThread() const = 0;
    // The monotonic clock the timers run on, in milliseconds from an arbitrary start. Code
    // that measures elapsed time between timer calls (a simulation's tick count) reads this
    // clock, so a test that moves the clock on moves that time with it.
    virtual std::chrono::milliseconds Now() const;
    // For tests: moves the clock on by `by`, firing every timer that falls due meanwhile in
    // time order, each at its own time. A dispatcher on a real event loop keeps its clock
    // standing from the first call on (only these calls move it, and its timers fire only
    // inside them). False when this dispatcher cannot.
    virtual bool AdvanceClock(std::chrono::milliseconds by);
};

Q3V_UICORE_API Dispatcher* SetDispatcher(Dispatcher* dispatcher);
Q3V_UICORE_API Dispatcher* GetDispatcher();

// A dispatcher for tests: the thread that made it is the UI thread; posts, worker sends and
// timers run only inside RunPending and Advance.
class Q3V_UICORE_API ManualDispatcher : public Dispatcher {
public:
    // Installs itself while it lives.
    ManualDispatcher();
    ~ManualDispatcher() override; // drops what is pending; waiting workers get false

    void Post(WindowKey window, std::function<void()> call) override;
    bool Send(WindowKey window, std::function<void()> call) override;
    void SetTimer(WindowKey window, unsigned id, std::chrono::milliseconds interval,
                  std::function<void()> call) override;
    bool KillTimer(WindowKey window, unsigned id) override;
    void ForgetWindow(WindowKey window) override;
    bool IsUiThread() const override { return std::this_thread::get_id() == ui_thread_; }
    std::chrono::milliseconds Now() const override { return now_; }
    bool AdvanceClock(std::chrono::milliseconds by) override {
        Advance(by);
        return true;
    }

    // Runs queued calls in order, including those they queue, until none is left; answers
    // how many ran.
    int RunPending();
    // Moves the clock on by `by`, firing each timer as it falls due (in time order, ties in
    // the order they were set) and running the queue after each firing; RunPending first.
    void Advance(std::chrono::milliseconds by);
    // Waits (up to `timeout`) until at least `n` calls are queued; for worker tests.
    bool WaitForQueued(size_t n, std::chrono::milliseconds timeout);
    size_t queued() const;
    std::chrono::milliseconds now() const { return now_; }

private:
    struct Pending {
        WindowKey window;
        std::function<void()> call;
        std::shared_ptr<int> done; // sends: 0 waiting, 1 ran, -1 dropped
    };
    struct Timer {
        std::chrono::milliseconds interval;
        std::chrono::milliseconds due;
        unsigned long order;
        std::function<void()> call;
    };
    bool RunOne();

    std::thread::id ui_thread_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Pending> queue_;
    std::map<std::pair<WindowKey, unsigned>, Timer> timers_;
    unsigned long timer_order_ = 0;
    std::chrono::milliseconds now_{0};
    Dispatcher* previous_;
};

} // namespace q3v::ui
