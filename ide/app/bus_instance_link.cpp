/*
 * Ties a named mutex, a message endpoint and a window record to one runtime directory, opened once
 * in the constructor. Locking, connecting and publishing return false when that directory could
 * not be opened. The mutex and the record stay in optional members until Unlock and
 * RemoveMainWindowRecord release them; both may be called with nothing held.
 */
#include "ide/app/bus_instance_link.h"

#include "platform/bus.h"
#include "platform/environment_bus.h"

#include <chrono>
#include <thread>

namespace q3v::ide::app {

BusInstanceLink::BusInstanceLink(std::string programPath)
    : programPath_(std::move(programPath)), runtime_(platform::open_runtime_dir()) {}

bool BusInstanceLink::Usable(std::string& why) {
    why = runtime_.error;
    return runtime_.ok();
}

std::string BusInstanceLink::EndpointPath() const {
    return platform::bus_named_endpoint_path(runtime_.path,
                                             platform::kEnvironmentInstanceName);
}

bool BusInstanceLink::TryLock() {
    if (!runtime_.ok()) return false;
    // A repeated call while the lock is held succeeds without trying to acquire it again.
    if (mutex_ && mutex_->held()) return true;
    mutex_ = platform::NamedMutex::try_acquire(runtime_.path, platform::kEnvironmentInstanceName);
    return mutex_ && mutex_->held();
}

void BusInstanceLink::Unlock() {
    if (mutex_) mutex_->release();
    mutex_.reset();
}

bool BusInstanceLink::Connect() {
    return runtime_.ok() && platform::bus_endpoint_accepts(EndpointPath());
}

int64_t BusInstanceLink::Send(uint32_t msg, uint32_t wparam, int64_t lparam,
                              std::string_view payload) {
    platform::BusMessage m{msg, wparam, lparam, std::string(payload)};
    return platform::bus_send(EndpointPath(), m).value;
}

int64_t BusInstanceLink::NowMs() {
    // The steady clock does not jump when the system time is changed, so only differences between
    // two results have a meaning.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void BusInstanceLink::SleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool BusInstanceLink::PublishMainWindowRecord() {
    if (!runtime_.ok()) return false;
    record_ = platform::publish_window_record(runtime_.path, platform::kEnvironmentWindowRecord,
                                              programPath_);
    return record_.has_value();
}

void BusInstanceLink::RemoveMainWindowRecord() {
    if (record_) record_->remove();
    record_.reset();
}

} // namespace q3v::ide::app
