// The string table of lkq3v0p: Japanese at the id, English at id + 10000; the project-file
// keys, section names and the tool's prefix are read at their own ids.
#pragma once

#include "ui/core/string_table.h"

#include <span>

namespace q3v::lkq3v0p {

enum StringId : int {
    kStrDefaultSecurityId = 103, // used when the registration names no "SecurityID"
    kStrToolPrefix = 1000,       // "lk"
    kStrHelpTopic = 1002,
    kStrSectionBase = 1100, // "Options.LK"
    kKeyVersion = 1101,
    kKeyO = 1102,
    kKeyG = 1103,
    kKeyE = 1104,
    kKeyEList = 1105,
    kKeyP = 1106,
    kKeyPList = 1107,
    kKeyKM = 1108,
    kKeyKD = 1109,
    kKeyKP = 1110,
    kKeyKL = 1111,
    kKeyLF = 1112,
    kKeyLL = 1113,
    kKeyB = 1114,
    kKeyI = 1115,
    kKeyD = 1116,
    kKeyT = 1117,
    kKeyS = 1118,
    kKeyW = 1119,
    kKeyZB = 1120,
    kKeyEtcetera = 1121,
    kKeyStartup = 1122,
    kKeyLibrary = 1123,
    kKeyOFILE = 1124,
    kKeySArea = 1125,
    kKeyParameterfile = 1126,
    kKeySource1 = 1127,
    kStrSrcFile = 1128,
    kStrCCSection = 1129,
    kStrRASection = 1130,
    kStrSTSection = 1131,
    kKeyOutasmsrcchk = 1132,
    kKeyOutasmsrc = 1133,
    kKeyOutobjectcmb0 = 1134,
    kKeySetVersion = 1135,
    kKeyParameterfile0 = 1136,
    kKeyOutasmopt0 = 1137,
    kKeyO0 = 1138,
    kKeyOutasmoptall = 1139,
    kKeyOutasmsrccmb0 = 1140,
    kKeyCommandFile = 1141,
    kKeyGO = 1142,
    kKeyGOSize = 1143,
    kKeyGOSizeValue = 1144,
    kKeyGI = 1145,
    kKeyGIValue = 1146,
    kStrMenuText = 1200,
    kStrMenuStatus = 1201,
    kStrCaption = 1202,
    kMsgToolMissing = 1300,
    kMsgCreateFolder = 1301,
    kMsgRange = 1302,
    kMsgPathMissing = 1303,
    kStrLoadModulePath = 1304,
    kStrErrorListPath = 1305,
    kStrLinkListPath = 1306,
    kStrLibraryFilter = 1307,
    kStrLibraryTitle = 1308,
    kStrSearchPathTitle = 1309,
    kStrDirectiveFilter = 1310,
    kStrDirectiveTitle = 1311,
    kStrTemporaryTitle = 1312,
    kStrOptionDataFilter = 1313,
    kStrReadOptionData = 1314,
    kStrSaveFilter = 1315,
    kStrSaveOptionData = 1316,
    kMsgFolderFailed = 1317,
    kMsgBadFileName = 1318, // Japanese only
    kStrParameterFilter = 1319,
    kMsgCannotWrite = 1330,   // a parameter file could not be written
    kMsgNameInFile = 1331,    // a name a parameter file cannot carry (";" or "#")
    kMsgRuleTooLong = 1332,   // the rule does not fit the environment's room
    kMsgTooManyInputs = 1333, // more input files than the linker takes
    kStrLines = 1400,
    kStrWarningLevel = 1401,
    kStrFlashStart = 1402,
    kStrLinesRange = 1403,
    kStrWarningRange = 1404,
    kStrFlashRange = 1405,
    kStrRelatedTitle = 1406,
    kMsgNoAddStartup = 1407,
    kMsgNoAddStdLib = 1408,
    kMsgListed = 1409,
    kMsgNoRemoveStartup = 1410,
    kMsgNoRemoveStdLib = 1411,
    kMsgPathTwice = 1412,
    kMsgPathTooLong = 1413,
    kMsgTooManyPaths = 1414,
    kMsgLibraryTwice = 1415,
    kMsgLibraryTooLong = 1416,
    kMsgTooManyLibraryFiles = 1417,
    kMsgDebugSize = 1418,
    kMsgIdNotHex = 1419,
    kMsgIdMissing = 1420,
    kMsgIdTooLong = 1421,
    kMsgTooManyLibraries = 1422,
};

std::span<const ui::StringEntry> Strings();

} // namespace q3v::lkq3v0p
