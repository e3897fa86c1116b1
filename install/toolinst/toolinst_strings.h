// The tool installer's string table (Japanese at the id, English 10000 higher), the fixed
// texts of its stop messages, and its message boxes through the prompt service.
#pragma once

#include <span>
#include <string>

#include "ui/core/prompt.h"
#include "ui/core/string_table.h"

namespace q3v::toolinst {

inline constexpr int kJapanese = 0;
inline constexpr int kEnglish = 10000;

enum ToolinstString : int {
    kStrAboutMenu = 101,
    kStrProductColumn = 103,
    kStrSizeColumn = 104,
    kStrNothingToInstall = 106,
    kStrSupportedDevices = 108,
    kStrDestinationTitle = 110,
    kMsgInterrupted = 112,
    kMsgRestart = 113,
    kMsgConfirmTools = 120,
    kMsgConfirmDeviceFile = 121,
    kMsgConfirmBoth = 122,
    kMsgNoDiskSpace = 130,
    kMsgFinished = 131,
    kMsgNoDeviceFile = 132,
    kMsgNoToolsForDeviceFile = 133,
    kMsgDeviceFileSkipped = 134,
    kMsgToolsNotRecorded = 135, // followed by the settings key and its value name
    // Fixed texts, the same in both languages (stop icon).
    kMsgReadIniError = 901,
    kMsgNoBase = 902,
    kMsgNoPath = 903,
    kMsgNoFileSize = 904,
    kMsgDfNoFile = 905,
    kMsgDfIllegalName = 906, // followed by the value
    kMsgDfIllegalKey = 907,  // followed by the value
    kMsgExecutionError = 908, // after "SETUP.EXE", or the registrar's path
    kMsgTooManyProducts = 911,
    kMsgLinkBeyondLimit = 912,
    kMsgLinkCycle = 913,
    kMsgPackageSectionTooLong = 914,
    kMsgDfSectionTooLong = 915,
};

std::span<const ui::StringEntry> ToolinstStrings();
// Registers the table once and answers in the language (0 or 10000) from then on.
void UseToolinstStrings(int language_offset);
// The text of `id` in the current language ("" for an unknown id).
std::string Text(int id);

// Shows message `id` between `prefix` and `suffix` through the prompt service; the request
// carries the base id. Answers the button (kIdNone without a presenter).
int ShowMessage(int id, unsigned style, const std::string& prefix = "",
                const std::string& suffix = "");

} // namespace q3v::toolinst
