// The string ids the application shell shows itself (texts in res/strings.cpp).
#pragma once

namespace q3v::ide::app {

inline constexpr int kMsgOutOfMemory = 2000;        // F0001
inline constexpr int kMsgNoDeviceInfo = 2158;       // E1412: no device file in the project
inline constexpr int kMsgMovedPathNotStored = 2175; // a moved project's path not stored
inline constexpr int kMsgNoVersionKey = 2255;       // E1717: no version key registered

// Adds the shell's strings to the environment's string table (once is enough).
void RegisterStrings();

} // namespace q3v::ide::app
