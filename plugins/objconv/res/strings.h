// The string table of ocq3v0p: Japanese at the id, English at id + 10000; the project-file
// keys, section names, the tool's prefix and the help topic are read at their own ids.
#pragma once

#include "ui/core/string_table.h"

#include <span>

namespace q3v::ocq3v0p {

enum StringId : int {
    kStrToolPrefix = 1000, // "oc"
    kStrHelpTopic = 1002,
    kStrSectionBase = 1100, // "Options.OC"
    kKeyVersion = 1101,
    kKeyO = 1102,
    kKeyOList = 1103,
    kKeyR = 1104,
    kKeyZF = 1105,
    kKeyK = 1106,
    kKeyS = 1107,
    kKeySList = 1108,
    kKeyE = 1109,
    kKeyEList = 1110,
    kKeyEtcetera = 1111,
    kKeyUN = 1112,
    kKeyUST = 1113,
    kKeyUSZ = 1114,
    kKeyOFILE = 1116,
    kKeyParameterfile = 1117,
    kKeyCommandFile = 1118,
    kKeyUC = 1119,
    kStrMenuText = 1200,
    kStrMenuStatus = 1201,
    kStrCaption = 1202,
    kMsgToolMissing = 1300,
    kMsgFolderQuestion = 1301,
    kMsgFolderFailed = 1312,
    // The option sheet.
    kMsgOutOfRange = 1303,       // "%s … %s": the field's name and its range
    kMsgStartWithoutSize = 1304, // a start address without a size
    kStrHexPathTitle = 1305,     // the folder choosers' titles
    kStrSymbolPathTitle = 1306,
    kStrErrorPathTitle = 1307,
    kStrOptionDataFilter = 1308,
    kStrReadOptionData = 1309,
    kStrSaveFilter = 1310,
    kStrSaveOptionData = 1311,
    kMsgBadFileName = 1313, // "#" or "," in the parameter file's name
    kStrParameterFilter = 1314,
    kStrFillName = 1400, // the complement fields' names and ranges for 1303
    kStrStartName = 1401,
    kStrSizeName = 1402,
    kStrFillRange = 1403,
    kMsgPathMissing = 1408, // the parameter file is missing or a folder
    kStrStartRange = 1409,  // followed by the limit and "h"
    kStrSizeRange = 1410,
    kMsgCannotWrite = 1320, // a parameter file could not be written
    kMsgNameInFile = 1321,  // a name a parameter file cannot carry (";" or "#")
    kMsgFileMissing = 1322, // the user's "-f" file cannot be read
};

std::span<const ui::StringEntry> Strings();

} // namespace q3v::ocq3v0p
