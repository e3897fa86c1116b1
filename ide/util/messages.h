// The string ids this library shows (its texts are in res/strings.cpp).
#pragma once

#include <string_view>

inline constexpr int kStrNoDebuggerInstalled = 588; // the debugger list without an installed debugger
inline constexpr int kStrUserDebugger = 589; // a debugger chosen outside the list
inline constexpr int kMsgOutOfMemory = 2000; // F0001
inline constexpr int kMsgDiskWriteFailed = 2005; // F0101
inline constexpr int kMsgSaveChanges = 2007; // Q2000: save the changes to a file?
inline constexpr int kMsgSrcFileExists = 2010; // Q2006
inline constexpr int kMsgSrcSameName = 2011; // E1009
inline constexpr int kMsgWrapToTop = 2015; // Q2200
inline constexpr int kMsgWrapToBottom = 2016; // Q2201
inline constexpr int kMsgNoFileName = 2017; // E1010
inline constexpr int kMsgSrcReadOnlyExists = 2046; // Q2007
inline constexpr int kMsgPathNotFound = 2084; // E1000: the named folder is not there
inline constexpr int kMsgNameTooLong = 2089; // E1006
inline constexpr int kMsgBadExtension = 2092; // E1021
inline constexpr int kMsgBadCharacters = 2151; // E1008
inline constexpr int kMsgSeveralWorkspaces = 2281; // E1035: several workspaces dropped
inline constexpr int kMsgFileInUse = 2070;        // F0210
inline constexpr int kMsgFileNotFound = 2085;     // E1001: the named file is not there
inline constexpr int kMsgNameInUse = 2009;        // E1002: the name of a file being edited
inline constexpr int kMsgTooManyWindows = 2002;   // F0201: no more windows
inline constexpr int kMsgFileBroken = 2006;       // F0100: the file cannot be read
inline constexpr int kMsgTextNotFound = 2019;     // I3200: text not found
inline constexpr int kMsgFileReadOnly = 2026;     // I3004: a read-only file opens read-only
inline constexpr int kMsgCopyFailed = 2045;       // F0212: the copy to the clipboard failed
inline constexpr int kMsgReloadChanged = 2058;    // Q2001: the file changed; load the new one?
inline constexpr int kMsgOriginalGone = 2059;     // Q2004: the file is gone; close the window?
inline constexpr int kMsgReplaceAllFiles = 2111;  // Q2204: replace in all files?
inline constexpr int kStrSelectFolder = 5029;     // folder chooser caption
inline constexpr int kMsgNumberRange = 5990;      // a number field's value outside its range

// The folder chooser's text above the folder tree.
inline constexpr const char* kFolderLabel = "ﾌｫﾙﾀﾞ(&F):";

namespace q3v::ide::util {
// Adds this library's strings to the environment's string table (once is enough).
void RegisterStrings();
// The text of this library's table at `id` (Japanese at the id, English at id + 10000), for
// readers without the string table; empty when the table has none.
std::string_view StringText(int id);
} // namespace q3v::ide::util
