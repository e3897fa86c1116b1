// The hand-over between two starts of the environment: the second start sends each file
// named on its command line to the running one, one synchronous message per file, then a
// raise request, and ends. DDE texts arrive on the same endpoint.
#pragma once

#include "ide/app/command_line.h"
#include "platform/environment_bus.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide::app {

using platform::HandOverFile;
// How long a second start looks for the first one's endpoint before it runs alone.
inline constexpr int kConnectRetryMs = 10000;
inline constexpr int kConnectPauseMs = 100;

// The files to send, in order, expanded against `currentFolder`: the first ".prw"/".prj"
// only.
std::vector<HandOverFile> FilesToHandOver(const CQuilloCommandLineInfo& cmd,
                                          const std::string& currentFolder);

// The other instance, as the start-up reaches it; the bus implements it, tests fake it.
class InstanceLink {
public:
    virtual ~InstanceLink() = default;
    // False, with the reason, when the runtime folder cannot be used: the environment then
    // runs alone without the bus.
    virtual bool Usable(std::string& why) = 0;
    // Takes the named lock; true when this process holds it now.
    virtual bool TryLock() = 0;
    virtual void Unlock() = 0;
    // Connects to the running instance's endpoint; false when none accepts.
    virtual bool Connect() = 0;
    // One message to the connected instance; its reply (0 after 5 s without one).
    virtual int64_t Send(uint32_t msg, uint32_t wparam, int64_t lparam,
                         std::string_view payload) = 0;
    virtual void Disconnect() = 0;
    virtual int64_t NowMs() = 0;
    virtual void SleepMs(int ms) = 0;
    // The debugger-link record "PIP_OxHwnd.mem" naming this process, and its removal.
    virtual bool PublishMainWindowRecord() = 0;
    virtual void RemoveMainWindowRecord() = 0;
};

// Sends every file, then the raise request (also alone, when there is no file).
void HandOverCommandLineFiles(InstanceLink& link, const CQuilloCommandLineInfo& cmd,
                              const std::string& currentFolder);

// The single-instance step: `first` when the lock is ours (or no other instance was found
// within 10 s), `handedOver` when the files went to the running instance.
enum class InstanceCheck { first, handedOver, alone };
InstanceCheck CheckSingleInstance(InstanceLink& link, const CQuilloCommandLineInfo& cmd,
                                  const std::string& currentFolder);

} // namespace q3v::ide::app
