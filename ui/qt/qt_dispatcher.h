// The dispatcher on the Qt event loop: posts are queued calls on the UI thread, a worker's
// send is a blocking queued call, and each window's timers are QTimers.
#pragma once

#include "ui/core/dispatcher.h"
#include "ui/qt/export.h"

#include <QObject>

#include <map>
#include <memory>
#include <mutex>
#include <utility>

class QTimer;

namespace q3v::ui {

class Q3V_UI_API QtDispatcher : public QObject, public Dispatcher {
    Q_OBJECT
public:
    // Lives on the thread that makes it (the UI thread); installs itself while it lives.
    explicit QtDispatcher(QObject* parent = nullptr);
    ~QtDispatcher() override;

    void Post(WindowKey window, std::function<void()> call) override;
    bool Send(WindowKey window, std::function<void()> call) override;
    void SetTimer(WindowKey window, unsigned id, std::chrono::milliseconds interval,
                  std::function<void()> call) override;
    bool KillTimer(WindowKey window, unsigned id) override;
    void ForgetWindow(WindowKey window) override;
    bool IsUiThread() const override;

    // The steady clock until the first AdvanceClock; from then on a virtual clock that
    // only AdvanceClock moves. The timers running at that first call keep their intervals
    // from then, on the virtual clock.
    std::chrono::milliseconds Now() const override;
    bool AdvanceClock(std::chrono::milliseconds by) override;
    bool VirtualClock() const { return virtual_; }

private:
    struct VirtualTimer {
        std::chrono::milliseconds interval;
        std::chrono::milliseconds due;
        unsigned long order;
        std::function<void()> call;
    };

    // Shared with the queued calls of a window: false once the window is forgotten.
    using Alive = std::shared_ptr<std::atomic<bool>>;
    Alive AliveFlag(WindowKey window);

    std::mutex mutex_;
    std::map<WindowKey, Alive> alive_;
    std::map<std::pair<WindowKey, unsigned>, QTimer*> timers_;
    std::map<std::pair<WindowKey, unsigned>, std::function<void()>> calls_; // of timers_
    Dispatcher* previous_;
    void UseVirtualClock();

    bool virtual_ = false;
    std::chrono::milliseconds virtual_now_{0};
    std::map<std::pair<WindowKey, unsigned>, VirtualTimer> virtual_timers_;
    unsigned long timer_order_ = 0;
};

} // namespace q3v::ui
