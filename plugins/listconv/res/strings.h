// The string table of lcnvq3v0p: Japanese at the id, English at id + 10000; the project-file
// keys, section names and the tool's prefix are read at their own ids.
#pragma once

#include "ui/core/string_table.h"

#include <span>

namespace q3v::lcnvq3v0p {

enum StringId : int {
    kStrToolPrefix = 1000, // "lcnv"
    kStrHelpTopic = 1003,
    kStrSectionBase = 1100, // "Options.LCNV"
    kKeyO = 1101,
    kKeyEList = 1102,
    kKeyE = 1103,
    kKeyVersion = 1104,
    kKeyEtcetera = 1105,
    kKeyGo = 1106,
    kKeyParameterfile = 1107,
    kKeyCommandFile = 1116,
    kStrMenuText = 1200,
    kStrMenuStatus = 1201,
    kStrCaption = 1300,
    kMsgPathMissing = 1013,
    kMsgToolMissing = 1501,
    kMsgCreateFolder = 1502,
    kMsgFolderFailed = 1503,
    kStrListPathTitle = 1600,
    kStrErrorPathTitle = 1601,
    kStrOptionDataFilter = 1602,
    kStrReadOptionData = 1603,
    kStrSaveFilter = 1604,
    kStrSaveOptionData = 1605,
    kMsgTooManyFiles = 1700,
    kStrParameterFilter = 1701,
    kMsgBadFileName = 1702,
    kMsgCannotWrite = 1710, // a parameter file could not be written
    kMsgNameInFile = 1711,  // a name a parameter file cannot carry (";" or "#")
};

std::span<const ui::StringEntry> Strings();

} // namespace q3v::lcnvq3v0p
