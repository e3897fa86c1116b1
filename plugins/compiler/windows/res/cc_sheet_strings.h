// The texts of the compiler option sheet's checks: Japanese at the id, English at id + 10000.
#pragma once

#include <string>

namespace q3v::ccq3v0p {

enum SheetStringId : int {
    kMsgOutOfRange = 1040, // "%s ... %s": the field's name and its range
    kMsgBadFileName = 1043,
    kMsgNotFound = 1047,
    kMsgIncludeTwice = 1049,
    kMsgIncludeLength = 1050,
    kMsgIncludeCount = 1051,
    kMsgDefineTwice = 1052,
    kMsgDefineLength = 1053,
    kMsgDefineCount = 1054,
    kMsgUndefineTwice = 1055,
    kMsgUndefineLength = 1056,
    kMsgUndefineCount = 1057,
    kMsgNotCarriedHead = 1058,
    kMsgNotCarriedTail = 1059,
    kMsgTitle = 1062,
    kNameStaticModel = 1103,
    kNameColumns = 1099,
    kNameLines = 1100,
    kNameTab = 1101,
    kNameWarning = 1102,
    kRangeStaticModel = 1108,
    kRangeColumns = 1104,
    kRangeLines = 1105,
    kRangeTab = 1106,
    kRangeWarning = 1107,
    kMsgFinOnly = 1113,
    // The folder chooser's titles of the Output page's browse buttons.
    kTitleObjectPath = 1067,
    kTitleAsmPath = 1068,
    kTitleErrorListPath = 1069,
    kTitleCrossReferencePath = 1070,
    kTitlePreprocessPath = 1071,
    // The Others page's browse and option data file dialogs: titles and filters.
    kTitleTempFolder = 1072,
    kTitleReadOptionFile = 1073,
    kTitleSaveOptionFile = 1074,
    kFilterReadOptionFile = 1075,
    kFilterSaveOptionFile = 1076,
    kFilterParameterFile = 1077,
    kFilterFuncInfoFile = 1098,
    kTitleParameterFile = 1114,
    kTitleFuncInfoFile = 1115,
};

// The text of an id in the language; "" for an unknown id.
std::string SheetText(int id, bool english);

} // namespace q3v::ccq3v0p
