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

private:
    // Shared with the queued calls of a window: false once the window is forgotten.
    using Alive = std::shared_ptr<std::atomic<bool>>;
    Alive AliveFlag(WindowKey window);

    std::mutex mutex_;
    std::map<WindowKey, Alive> alive_;
    std::map<std::pair<WindowKey, unsigned>, QTimer*> timers_;
    Dispatcher* previous_;
};

} // namespace q3v::ui
