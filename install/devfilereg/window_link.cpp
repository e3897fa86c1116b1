/*
 * Takes the named lock and then listens for raise requests, leaving listening() false if the
 * runtime folder or the lock can't be had.
 */
#include "install/devfilereg/window_link.h"

#include "install/devfilereg/ide_link.h"
#include "platform/bus.h"
#include "platform/runtime_dir.h"

namespace q3v::install {

ShownWindowLink::ShownWindowLink(QWidget* window) {
    platform::RuntimeDir dir = platform::open_runtime_dir();
    if (!dir.ok())
        return;
    // The lock comes before the endpoint, so a second instance stops here and doesn't listen on
    // the same name.
    lock_ = platform::NamedMutex::try_acquire(dir.path, kWindowLock);
    if (!lock_)
        return;
    receiver_ = ui::BusReceiver::listen(
        platform::bus_named_endpoint_path(dir.path, kWindowLock),
        [window](const platform::BusMessage& m, const platform::BusPeer&) -> std::int64_t {
            // A raise request carries no payload; anything else is answered 0.
            if (m.msg != kRaiseRequestMessage || !m.payload.empty())
                return 0;
            // The pointer is kept unowned, so the window must outlive this link.
            ui::BringWindowToFront(window);
            return 1;
        });
}

ShownWindowLink::~ShownWindowLink() = default;

} // namespace q3v::install
