// The string ids this library shows (its texts are in res/strings.cpp).
#pragma once

inline constexpr int kMsgFileInUse = 2070;        // F0210
inline constexpr int kMsgFileNotFound = 2085;     // E1001: the named file is not there
inline constexpr int kStrSelectFolder = 5029;     // folder chooser caption
inline constexpr int kMsgNumberRange = 5990;      // a number field's value outside its range

// The folder chooser's text above the folder tree.
inline constexpr const char* kFolderLabel = "ﾌｫﾙﾀﾞ(&F):";

namespace q3v::ide::util {
// Adds this library's strings to the environment's string table (once is enough).
void RegisterStrings();
} // namespace q3v::ide::util
