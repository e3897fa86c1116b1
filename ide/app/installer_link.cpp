/*
 * Finds the installer through the runtime folder: the same name serves as its lock and as its bus
 * endpoint, and without the folder it counts as not running and cannot be raised. A program can
 * also be started and left to itself.
 */
#include "ide/app/installer_link.h"

#include "ide/app/project_commands.h"
#include "platform/bus.h"
#include "platform/named_mutex.h"
#include "platform/process.h"
#include "platform/runtime_dir.h"

namespace q3v::ide::app {

bool InstallerRunning() {
    const platform::RuntimeDir dir = platform::open_runtime_dir();
    return dir.ok() && platform::NamedMutex::is_held(dir.path, kInstallerLock);
}

bool RaiseInstaller() {
    const platform::RuntimeDir dir = platform::open_runtime_dir();
    if (!dir.ok())
        return false;
    platform::BusMessage m;
    m.msg = kInstallerRaiseMessage;
    const platform::BusReply reply =
        platform::bus_send(platform::bus_named_endpoint_path(dir.path, kInstallerLock), m);
    // Delivery alone is not enough: an answer of 0 also counts as not raised.
    return reply.status == platform::BusStatus::ok && reply.value != 0;
}

bool StartDetached(const std::string& path) {
    platform::ProcessOptions options;
    options.argv = {path};
    std::optional<platform::ChildProcess> child = platform::ChildProcess::start(options);
    if (!child)
        return false;
    child->detach();
    return true;
}

} // namespace q3v::ide::app
