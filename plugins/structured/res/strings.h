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
    kMsgToolMissing = 602,
    kMsgCreateFolder = 603,
    kMsgFolderFailed = 607,
    kMsgCannotWrite = 1120,  // a parameter file could not be written
    kMsgRuleTooLong = 1700,  // a source's rule does not fit the environment's buffer
    kMsgNameInRule = 1122,   // a name the rule or its parameter file cannot carry
};

std::span<const ui::StringEntry> Strings();

} // namespace q3v::stq3v0p
