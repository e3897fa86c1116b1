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
    kMsgToolMissing = 1501,
    kMsgTooManyFiles = 1700,
    kMsgCannotWrite = 1710, // a parameter file could not be written
    kMsgNameInFile = 1711,  // a name a parameter file cannot carry (";" or "#")
};

std::span<const ui::StringEntry> Strings();

} // namespace q3v::lcnvq3v0p
