// The string ids of the messages the workspace shows; their texts are the string table's.
#pragma once

namespace q3v::ide::msg {

inline constexpr int kF0001 = 2000;  // out of memory
inline constexpr int kQ2000 = 2007;  // save changes to %s?
inline constexpr int kF0118 = 2172;  // project file cannot be read
inline constexpr int kE1400 = 2177;  // extension is not PRW/PRJ
inline constexpr int kE1022 = 2178;  // %s is read-only
inline constexpr int kF0113 = 2179;  // project file write failed
inline constexpr int kE1023 = 2181;  // some files are missing
inline constexpr int kE1024 = 2185;  // project file not found
inline constexpr int kE1405 = 2193;  // device file not found
inline constexpr int kF0117 = 2204;  // workspace file cannot be read
inline constexpr int kF0119 = 2206;  // some projects cannot be read
inline constexpr int kF0121 = 2234;  // workspace file write failed
inline constexpr int kE1418 = 2245;  // group holds another device
inline constexpr int kE1419 = 2246;  // group full
inline constexpr int kI3005 = 2264;  // workspace opened instead of project
inline constexpr int kE1425 = 2273;  // no more groups
// The group-name refusal; its id is the dialogs' string table's (not yet assigned there).
inline constexpr int kE1410 = 2295;

} // namespace q3v::ide::msg
