// The documents' messages: ids and texts (UTF-8; "%s" and "%d" take the arguments in order).
#pragma once

#include <string>
#include <vector>

namespace q3v::ide {

inline constexpr int kMsgDiskWriteFailed = 2005;   // F0101
inline constexpr int kMsgTextHasLayers = 2014;     // E1004
inline constexpr int kMsgSourceFolderMissing = 2100; // E1018
inline constexpr int kMsgLayersDiffer = 2146;      // E1005
inline constexpr int kMsgSourceWriteFailed = 2048; // F0103
inline constexpr int kMsgSourceOpenFailed = 2062;  // F0104
inline constexpr int kMsgUnmappedCharacter = 2340; // I3800
inline constexpr int kMsgLinesSplit = 2341;        // I3801
inline constexpr int kMsgEucCannotCarry = 2342;    // E1038

inline constexpr int kMsgNameInUse = 2009;       // E1002
inline constexpr int kMsgNameReadOnly = 2156;    // E1003
inline constexpr int kMsgNameTooLong = 2089;     // E1006
inline constexpr int kMsgBadExtension = 2092;    // E1021

inline constexpr size_t kCopyChunk = 65534;

// The text of a message of the editor or its documents; empty for an unknown id.
std::string MessageText(int id);
// The text with its arguments put in.
std::string FormatMessage(int id, const std::vector<std::string>& args);

} // namespace q3v::ide
