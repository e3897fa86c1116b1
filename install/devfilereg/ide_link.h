// devfilereg and the environment: the notice after every change of the device registration,
// the program's locks, and the raise request the environment sends to a shown manager window.
#pragma once

#include <cstdint>
#include <string_view>

namespace q3v::install {

// Posted to the environment's endpoint, wParam 0 and lParam 0, after a change.
inline constexpr std::uint32_t kDevRegChangedMessage = 0x9E0;
// Held for the whole run: a second start ends at once.
inline constexpr std::string_view kProgramLock = "DEVFILEREGEXE";
// Held while the manager window is shown; its endpoint R/<name>.sock takes the raise request.
inline constexpr std::string_view kWindowLock = "Device File Installer";
// The raise request: this message without a payload.
inline constexpr std::uint32_t kRaiseRequestMessage = 0x4CC;

// Reads the environment's window record and posts the notice to its owner; nothing when no
// environment runs or the record cannot be read.
void NotifyIde();

// The environment's rule: when a manager window is shown, asks it to come to the front and
// answers true; false when none is shown (the caller starts devfilereg).
bool RaiseRunningInstaller();

} // namespace q3v::install
