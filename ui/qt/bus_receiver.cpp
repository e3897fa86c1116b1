/*
 * Ties a bus endpoint to the Qt event loop, running the handler from the loop when the descriptor
 * turns readable, and adds a helper that brings a window forward.
 */
#include "ui/qt/bus_receiver.h"

#include <QSocketNotifier>
#include <QWidget>

#include <utility>

namespace q3v::ui {

BusReceiver::BusReceiver(platform::BusEndpoint endpoint, platform::BusEndpoint::Handler handler,
                         QObject* parent)
    : QObject(parent), endpoint_(std::move(endpoint)), handler_(std::move(handler)) {
    notifier_ = new QSocketNotifier(endpoint_->fd(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { OnReadable(); });
}

// Left to its parent, the notifier would be deleted by ~QObject, after endpoint_ had already been
// destroyed.
BusReceiver::~BusReceiver() {
    // The notifier must go before the descriptor it watches.
    delete notifier_;
    notifier_ = nullptr;
}

std::unique_ptr<BusReceiver> BusReceiver::listen(const std::string& path,
                                                 platform::BusEndpoint::Handler handler, std::string* why,
                                                 QObject* parent) {
    auto endpoint = platform::BusEndpoint::listen(path, why);
    if (!endpoint) return nullptr;
    return std::make_unique<BusReceiver>(std::move(*endpoint), std::move(handler), parent);
}

void BusReceiver::OnReadable() {
    // The right side is evaluated first, so a nested call from a modal handler has already added
    // its count when this one adds its own.
    handled_ += endpoint_->serve_pending(handler_);
}

void BringWindowToFront(QWidget* window) {
    if (!window) return;
    // Only the minimised bit is cleared, so a maximised window comes back maximised.
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    if (window->isHidden()) window->show();
    window->raise();
    window->activateWindow();
}

} // namespace q3v::ui
