// What the workspace needs from the rest of the environment: prompts (message id and
// arguments -> button), the device registration, the program and Windows folders, the
// notices to the tool-link manager, and whether a build runs. The application wires them to
// its services; tests use the recording host of ide/project/testing.
#pragma once

#include "ide/editor/editor_host.h"

#include <string>
#include <string_view>
#include <vector>

namespace q3v::ide {

// The device registration of the local machine: a value of a key.
class DeviceRegistry {
  public:
    virtual ~DeviceRegistry() = default;
    virtual std::string GetValue(std::string_view key, std::string_view value) = 0;
};

class WorkspaceHost : public MessageSink, public SettingsReader, public DeviceRegistry {
  public:
    // "Q2000"-style prompts and error boxes go through ShowMessageBox (MessageSink).
    // A notice to the tool-link manager: "NREPWSP" "OPEN", "REPPRJ" "CLOSE", "NREPAPJ" path.
    virtual void Notice(std::string_view name, std::string_view argument) = 0;
    virtual bool BuildRunning() = 0;
    // The environment's own program folder and the Windows folder (no trailing '/').
    virtual std::string ProgramDir() = 0;
    virtual std::string WindowsDir() = 0;
    // Lines for the output window (lists of missing files).
    virtual void OutputLine(std::string_view line) = 0;
};

} // namespace q3v::ide
