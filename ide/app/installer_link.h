// The device-file installer seen from the environment: it runs while it holds its lock, and
// a raise request on its endpoint brings its window up; otherwise the program beside the
// environment's own is started without waiting.
#pragma once

#include <string>

namespace q3v::ide::app {

// The message the installer's window takes as a raise request (no payload).
inline constexpr unsigned kInstallerRaiseMessage = 0x4CC;

// The installer's lock is held in the runtime folder.
bool InstallerRunning();
// Sends the raise request; true when the installer answered it.
bool RaiseInstaller();
// Starts the program without waiting and leaves it to run; false when it cannot start.
bool StartDetached(const std::string& path);

} // namespace q3v::ide::app
