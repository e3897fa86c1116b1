// The string table of stq3v0p: Japanese at the id, English at id + 10000; ids 200-231 are
// names and keys, read at their own ids.
#pragma once

#include "ui/core/string_table.h"

#include <span>

namespace q3v::stq3v0p {

enum StringId {
    kStrToolPrefix = 200,
    kStrIncludeVariable = 202, // "INC": the include variable's name before the series word
    kStrHelpTopic = 203,
    kStrSectionBase = 210,
    kKeyVersion = 211,
    kKeyO = 212,
    kKeyWT = 213, // the older layout's three tab counts
    kKeyGS = 214,
    kKeyZ = 215,
    kKeyE = 216,
    kKeyI = 217,
    kKeySC = 218,
    kKeyD = 219,
    kKeyEtcetera = 220,
    kKeyWTI = 221,
    kKeyWTO = 222,
    kKeyWTC = 223,
    kKeyOutasmoptall = 226,
    kKeyOutasmopt = 227,
    kKeyParameterfile = 228,
    kKeyRaO0 = 229,             // keys of the assembler's set the assembler step reads
    kKeyRaParameterfile0 = 230,
    kKeyCommandFile = 231,
    kStrMenuText = 300,
    kStrMenuStatus = 301,
    kStrCaption = 400,
    kStrFileLabel = 500,  // the output field's label for one source
    kStrPathLabel = 501,  // and for the project
    kMsgPathMissing = 601,
    kMsgToolMissing = 602,
    kMsgCreateFolder = 603,
    kMsgRange = 605,
    kMsgWordSymbol = 606,
    kMsgFolderFailed = 607,
    kStrAsmPathTitle = 700,
    kStrErrorPathTitle = 701,
    kStrIncludeTitle = 702,
    kStrOptionDataFilter = 703,
    kStrReadOptionData = 704,
    kStrSaveFilter = 705,
    kStrSaveOptionData = 706,
    kMsgBadFileName = 707,
    kStrParameterFilter = 708,
    kStrInstructionRange = 800,
    kStrOperandRange = 801,
    kStrCommentRange = 802,
    kMsgTabOrder = 803,
    kStrInstructionTabs = 810,
    kStrOperandTabs = 811,
    kStrCommentTabs = 812,
    kMsgPathTwice = 813,
    kMsgPathTooLong = 814,
    kMsgTooManyPaths = 815,
    kMsgSymbolTwice = 816,
    kMsgSymbolTooLong = 817,
    kMsgTooManySymbols = 818,
    kMsgNotCarried = 821,       // a source's set could not take the whole change
    kMsgNotCarriedEnd = 822,
    kMsgSymbolBlank = 823,
    kMsgCannotWrite = 1120,  // a parameter file could not be written
    kMsgRuleTooLong = 1700,  // a source's rule does not fit the environment's buffer
    kMsgNameInRule = 1122,   // a name the rule or its parameter file cannot carry
};

std::span<const ui::StringEntry> Strings();

} // namespace q3v::stq3v0p
