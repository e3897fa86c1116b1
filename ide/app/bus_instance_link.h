// The instance link on the bus: the named mutex "OrvexV5.0", the running instance's
// endpoint R/OrvexV5.0.sock, and this process's window record "PIP_OxHwnd.mem".
#pragma once

#include "ide/app/handover.h"
#include "platform/named_mutex.h"
#include "platform/runtime_dir.h"
#include "platform/shared_record.h"

#include <optional>

namespace q3v::ide::app {

class BusInstanceLink : public InstanceLink {
public:
    // `programPath`: the running program's full path, written into the window record.
    explicit BusInstanceLink(std::string programPath);

    bool Usable(std::string& why) override;
    bool TryLock() override;
    void Unlock() override;
    bool Connect() override;
    int64_t Send(uint32_t msg, uint32_t wparam, int64_t lparam,
                 std::string_view payload) override;
    // Each message opens its own connection (Send): there is nothing to close.
    void Disconnect() override {}
    int64_t NowMs() override;
    void SleepMs(int ms) override;
    bool PublishMainWindowRecord() override;
    void RemoveMainWindowRecord() override;

    const platform::RuntimeDir& Runtime() const { return runtime_; }
    // The endpoint a running instance listens on.
    std::string EndpointPath() const;

private:
    std::string programPath_;
    platform::RuntimeDir runtime_;
    std::optional<platform::NamedMutex> mutex_;
    std::optional<platform::SharedRecord> record_;
};

} // namespace q3v::ide::app
