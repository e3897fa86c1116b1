// What the plug-in manager needs from the environment: the device registration, prompts by
// string id, the program folder, the output window and the main window's presence. The
// workspace host provides them; tests use recording hosts.
#pragma once

#include "ide/editor/editor_host.h"

#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

// The device registration of the local machine.
class DeviceRegistry {
  public:
    struct Value {
        std::string name;
        std::string text;
    };
    virtual ~DeviceRegistry() = default;
    // A value of a key; empty when the key or the value is missing.
    virtual std::string GetValue(std::string_view key, std::string_view value) = 0;
    // The values of a key in their order; empty when the key is missing.
    virtual std::vector<Value> GetValues(std::string_view key) = 0;
};

// The device registration of the registry store: HKEY_LOCAL_MACHINE, below
// "SOFTWARE\KAV Tools\KavDev\".
class MachineDeviceRegistry : public DeviceRegistry {
  public:
    std::string GetValue(std::string_view key, std::string_view value) override;
    std::vector<Value> GetValues(std::string_view key) override;
};

class ToolHost : public MessageSink, public DeviceRegistry {
  public:
    // The environment's own program folder (no trailing '/').
    virtual std::string ProgramDir() = 0;
    // Without a main window no box is shown and the output window stays as it is.
    virtual bool HasMainWindow() = 0;
    // Lines for the output window; ShowOutputWindow brings it up first.
    virtual void ShowOutputWindow() = 0;
    virtual void OutputLine(std::string_view line) = 0;
};

} // namespace q3v::ide
