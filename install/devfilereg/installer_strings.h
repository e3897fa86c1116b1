// The device-file installer's string table: every message, tip and label by its number
// (Japanese at the number, English 10000 higher), and the language of the run.
#pragma once

#include <span>
#include <string>

#include "ui/core/string_table.h"

namespace q3v::install {

// The language offset of the run: 0 Japanese, 10000 English.
inline constexpr int kJapanese = 0;
inline constexpr int kEnglish = 10000;

enum InstallerString : int {
    kMsgShiftToRegistry = 1,
    kMsgRelease = 2,
    kMsgReleaseAndDelete = 3,
    kMsgRegisterSelected = 8,
    kMsgNoTools = 11,
    kMsgWizardCopyFailed = 12,
    kMsgAskTakeOver = 13,
    kMsgTakeOverDone = 14,
    kMsgBadSetupFile = 101,
    kStrSummaryHead = 301,
    kStrCompleted = 302,
    kStrErrors = 303,
    kStrExit = 304,
    kStrInterrupted = 306,
    kStrChangeDisk = 307,
    kMsgChangeDisk = 308,
    kStrFirstTip = 401, // 401-411: the tips of the manager window's controls
    kStrAboutMenu = 901,
    kStrFdBrowse = 902,
    kStrBrowseSource = 904,
    kStrBrowseNewDir = 905,
    kStrDeviceKey = 20000,
    kStrSettingsKey = 20001,
    kStrAll = 20010,
    // Messages shown with a text of their own before the table's ("Failed to read " + path).
    kMsgFailedToRead = 950,
};

std::span<const ui::StringEntry> InstallerStrings();
// Registers the table once and answers in the run's language from then on.
void UseInstallerStrings(int language_offset);
// The text of `id` in the run's language ("" for an unknown id).
std::string Text(int id);

} // namespace q3v::install
