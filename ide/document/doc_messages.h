// The documents' messages: ids and texts (UTF-8; "%s" and "%d" take the arguments in order).
#pragma once

#include "ide/util/messages.h"

#include <string>
#include <vector>

namespace q3v::ide {

inline constexpr int kMsgTextHasLayers = 2014;     // E1004
inline constexpr int kMsgSourceFolderMissing = 2100; // E1018
inline constexpr int kMsgLayersDiffer = 2146;      // E1005
inline constexpr int kMsgSourceWriteFailed = 2048; // F0103
inline constexpr int kMsgSourceOpenFailed = 2062;  // F0104
inline constexpr int kMsgUnmappedCharacter = 2340; // I3800
inline constexpr int kMsgLinesSplit = 2341;        // I3801
inline constexpr int kMsgEucCannotCarry = 2342;    // E1038
inline constexpr int kMsgBinaryFileRead = 2150;    // I3003: a binary file, shown read-only

inline constexpr int kMsgNameReadOnly = 2156;    // E1003

// The layered document file, its member sources and tag jumps.
inline constexpr int kMsgSourcePathInvalid = 2080;  // E1019
inline constexpr int kMsgSourcesAddedRemoved = 2086; // I3400
inline constexpr int kMsgObjectsUnreadable = 2094;  // F0108
inline constexpr int kMsgObjectsNotSaved = 2095;    // F0109
inline constexpr int kMsgVersion3Unreadable = 2061; // F0112
inline constexpr int kMsgMemberNewer = 2065;        // Q2008
inline constexpr int kMsgMemberNewerReadOnly = 2154; // I3000
inline constexpr int kMsgRecordEndInText = 2460;    // E1045
inline constexpr int kMsgReplaceForeignSource = 2461; // Q2015

inline constexpr size_t kCopyChunk = 65534;

// The text of a message of the editor or its documents; empty for an unknown id.
std::string MessageText(int id);
// Its English text; empty for an unknown id.
std::string MessageEnglishText(int id);
// The text with its arguments put in.
std::string FormatMessage(int id, const std::vector<std::string>& args);

} // namespace q3v::ide
