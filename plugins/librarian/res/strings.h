// The string table of lbq3v0p: Japanese at the id, English at id + 10000; the project-file
// keys, section names, the tool's prefix and the help topic are read at their own ids.
#pragma once

#include "ui/core/string_table.h"

#include <span>

namespace q3v::lbq3v0p {

enum StringId : int {
    kStrToolPrefix = 1000, // "lb"
    kStrHelpTopic = 1002,
    kStrSectionBase = 1100, // "Options.LB"
    kKeyVersion = 1101,
    kKeyLibName = 1102,
    kKeyList = 1103,
    kKeyListName = 1104,
    kKeyPub = 1105,
    kKeyLF = 1106,
    kKeyLW = 1107,
    kKeyLL = 1108,
    kKeyT = 1109,
    kKeyEtcetera = 1110,
    kStrMenuText = 1200,
    kStrMenuStatus = 1201,
    kStrCaption = 1202,
    kMsgToolMissing = 1300,
    kMsgFolderQuestion = 1301,
    kMsgFolderFailed = 1311,
    // The option sheet.
    kMsgOutOfRange = 1302,       // "%s … %s": the field's name and its range
    kStrLibraryPathTitle = 1303, // the folder choosers' titles
    kStrListPathTitle = 1304,
    kMsgNoLibraryName = 1305, // the library's name is missing or a folder
    kStrTempPathTitle = 1306,
    kStrOptionDataFilter = 1307,
    kStrReadOptionData = 1308,
    kStrSaveFilter = 1309,
    kStrSaveOptionData = 1310,
    kMsgNoListName = 1312, // the LIST subcommand's file name is missing or a folder
    kStrWidthRange = 1400,
    kStrLengthRange = 1401,
    kStrWidthName = 1402,
    kStrLengthName = 1403,
    kMsgCannotWrite = 1320, // the subcommand file could not be written
    kMsgNameInFile = 1321,  // a name the subcommand file cannot carry (";" or "#")
};

std::span<const ui::StringEntry> Strings();

} // namespace q3v::lbq3v0p
