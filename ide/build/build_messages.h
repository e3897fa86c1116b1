// The string ids of the messages the plug-in manager shows; their texts are res/strings.cpp's.
#pragma once

namespace q3v::ide::msg {

inline constexpr int kF0114 = 2183; // a plug-in file of the device registration is missing
inline constexpr int kF0115 = 2173; // a temporary work file cannot be made
inline constexpr int kF0116 = 2176; // a temporary work file cannot be opened
inline constexpr int kF0131 = 2285; // output files could not be deleted

// Registers the texts above with the environment's string table.
void RegisterBuildStrings();

} // namespace q3v::ide::msg
