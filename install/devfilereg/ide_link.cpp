/*
 * Finds the other program through the runtime folder and posts it a bus message: the environment
 * by the process id in its window record, the manager window by the name of its lock.
 */
#include "install/devfilereg/ide_link.h"

#include "platform/bus.h"
#include "platform/environment_bus.h"
#include "platform/named_mutex.h"
#include "platform/runtime_dir.h"
#include "platform/shared_record.h"

namespace q3v::install {

void NotifyIde() {
    platform::RuntimeDir dir = platform::open_runtime_dir();
    if (!dir.ok())
        return;
    auto record = platform::read_window_record(dir.path, platform::kEnvironmentWindowRecord);
    // Process id 0 names no owner, so such a record counts as none.
    if (!record || record->pid == 0)
        return;
    platform::BusMessage m;
    m.msg = kDevRegChangedMessage;
    platform::bus_post(platform::bus_endpoint_path(dir.path, static_cast<pid_t>(record->pid)), m);
}

bool RaiseRunningInstaller() {
    platform::RuntimeDir dir = platform::open_runtime_dir();
    if (!dir.ok() || !platform::NamedMutex::is_held(dir.path, kWindowLock))
        return false;
    platform::BusMessage m;
    m.msg = kRaiseRequestMessage;
    // A held lock is not enough: the answer is true only if the post succeeded.
    return platform::bus_post(platform::bus_named_endpoint_path(dir.path, kWindowLock), m) ==
           platform::BusStatus::ok;
}

} // namespace q3v::install
