// The string ids the application shell shows itself (texts in res/strings.cpp).
#pragma once

#include "ide/util/messages.h"
#include "ide/project/messages.h"
#include "ide/document/doc_messages.h"

namespace q3v::ide::app {

inline constexpr int kMsgNoDeviceInfo = 2158;       // E1412: no device file in the project
inline constexpr int kMsgSfrDeviceOpenF0106 = 2028;  // F0106: the device file cannot be opened
inline constexpr int kMsgSfrProjectOpenF0105 = 2064; // F0105: the project's device file unread
inline constexpr int kDetailSfrDeviceOpen = 1490;
inline constexpr int kDetailSfrProjectOpen = 1850;
inline constexpr int kMsgNoVersionKey = 2255;       // E1717: no version key registered
inline constexpr int kMsgOpenReadOnly = 2012;       // Q2002: being edited, opens read-only
inline constexpr int kMsgBadQlwDrive = 2066;        // E1017: bad drive for the generated source
// Opening files into documents.
inline constexpr int kMsgAskOpenReadOnly = 2013;    // Q2003: being edited; a read-only copy?
inline constexpr int kMsgOpenBackup = 2063;         // I3001: a backup file opens
inline constexpr int kMsgAutoLayer = 2143;          // Q2300: layering by the rules
inline constexpr int kMsgFileUsedByOther = 2147;    // I3002: another process uses the file
// File commands.
inline constexpr int kMsgNoEditWindow = 2155;       // F0200: the edit window cannot be made
// An auto-saved copy that may not hold the newer text: older than its file, shorter or
// longer than it was written, or unreadable (Yes opens it, No keeps it for a later start).
inline constexpr int kMsgAutoSaveOlder = 2300;      // Q2012
inline constexpr int kMsgAutoSaveTruncated = 2301;  // Q2013
inline constexpr int kMsgAutoSaveUnreadable = 2302; // Q2014
// Start-up and execute commands.
inline constexpr int kMsgVssOptions = 2122;         // source-control options to switch on
inline constexpr int kMsgOfferKeyTakeOver = 2263;   // Q2705: take the editor's key settings?
// The external-editor page.
inline constexpr int kMsgTagJumpFormatE1709 = 2217;   // the format lacks $F or $L
inline constexpr int kMsgNoTagJumpFormatQ2704 = 2218; // no format: go on without jumps?

// Adds the shell's strings to the environment's string table (once is enough).
void RegisterStrings();

} // namespace q3v::ide::app
