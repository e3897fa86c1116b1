// Bus messages delivered on the UI thread: a socket notifier on the endpoint's listening
// socket serves each waiting peer from the event loop, so a handler may touch windows. A
// handler that runs a modal loop may be entered again by the next peer. The receiver must
// outlive a handler's call (delete it later, not from inside a handler).
#pragma once

#include "platform/bus.h"
#include "ui/qt/export.h"

#include <QObject>

#include <memory>
#include <optional>
#include <string>

class QSocketNotifier;
class QWidget;

namespace q3v::ui {

class Q3V_UI_API BusReceiver : public QObject {
    Q_OBJECT
public:
    // Takes over a listening endpoint; `handler` runs on the thread that makes the receiver.
    BusReceiver(platform::BusEndpoint endpoint, platform::BusEndpoint::Handler handler,
                QObject* parent = nullptr);
    ~BusReceiver() override;

    // Listens at `path`; nullopt (and `why`) when the endpoint cannot be made.
    static std::unique_ptr<BusReceiver> listen(const std::string& path,
                                               platform::BusEndpoint::Handler handler,
                                               std::string* why = nullptr, QObject* parent = nullptr);

    const platform::BusEndpoint& endpoint() const { return *endpoint_; }
    platform::BusEndpoint& endpoint() { return *endpoint_; }
    int handled() const { return handled_; }

private:
    void OnReadable();

    std::optional<platform::BusEndpoint> endpoint_;
    platform::BusEndpoint::Handler handler_;
    QSocketNotifier* notifier_ = nullptr;
    int handled_ = 0;
};

// The raise request: shows the window when it is hidden or minimised, raises it and asks for
// the focus (a window manager may still refuse it).
Q3V_UI_API void BringWindowToFront(QWidget* window);

} // namespace q3v::ui
