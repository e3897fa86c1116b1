// The debugger link on this system's bus: the records are files of the runtime folder mapped
// shared, a window is the pid a record names, and a message to it is a bus send to that
// pid's endpoint R/bus-<pid>.sock. A raise request is the message 0x4CC without a payload,
// posted (the receiver shows and raises its window).
#pragma once

#include "ide/build/debugger_link.h"
#include "platform/shared_record.h"

#include <map>
#include <string>

namespace q3v::ide {

class BusDebuggerPlatform : public DebuggerLinkPlatform {
  public:
    // `runtimeDir` empty: the link runs without records (the runtime folder was refused).
    explicit BusDebuggerPlatform(std::string runtimeDir) : dir_(std::move(runtimeDir)) {}

    uint32_t ReadWindowRecord(std::string_view name) override;
    bool IsLiveWindow(uint32_t window) override;
    int64_t Send(uint32_t window, uint32_t msg, uint32_t wparam, int64_t lparam) override;
    void BringToFront(uint32_t window) override;
    bool PublishText(std::string_view name, std::string_view text) override;
    std::optional<std::string> ReadText(std::string_view name) override;
    bool PublishAnalysis(uint32_t launch, uint32_t download) override;
    void RemoveRecord(std::string_view name) override;
    bool StartProgram(const std::vector<std::string>& argv) override;
    bool FileExists(const std::string& path) override;

  private:
    std::string dir_;
    std::map<std::string, platform::SharedRecord, std::less<>> held_;
};

} // namespace q3v::ide
