// The string table of raq3v0p: Japanese at the id, English at id + 10000; ids 200-241 are
// names and keys, read at their own ids.
#pragma once

#include "ui/core/string_table.h"

#include <span>

namespace q3v::raq3v0p {

enum StringId {
    kStrToolPrefix = 200,
    kStrIncludeVariable = 202, // "INC": the include variable's name before the series word
    kStrHelpTopic = 203,
    kStrSectionBase = 210,
    kKeyO = 211,
    kKeyG = 212,
    kKeyGA = 213,
    kKeyE = 214,
    kKeyEList = 215,
    kKeyP = 216,
    kKeyPList = 217,
    kKeyKA = 218,
    kKeyKS = 219,
    kKeyKX = 220,
    kKeyLF = 221,
    kKeyLW = 222,
    kKeyLL = 223,
    kKeyLT = 224,
    kKeyLH = 225,
    kKeyRaOpt = 226,
    kKeyRelFile = 227,
    kKeyEtcetera = 231,
    kKeyI = 232,
    kKeyT = 233,
    kKeyZ = 234,
    kKeyVersion = 235,
    kKeyCS = 236,
    kKeyParameterFile = 237,
    kKeyCommandFile = 238,
    kKeyCommon = 239,
    kKeyD = 240,
    kKeySelf = 241,
    kStrMenuText = 300,
    kStrMenuStatus = 301,
    kStrCaption = 400,
    kStrOutputFile = 500,
    kStrOutputPath = 501,
    kMsgToolMissing = 602,
    kMsgCreateFolder = 603,
    kMsgFolderFailed = 606,
    kMsgCannotWrite = 1120,  // a parameter file could not be written
    kMsgRuleTooLong = 1121,  // a source's rule does not fit the environment's buffer
    kMsgNameInRule = 1122,   // a name the rule or its parameter file cannot carry
};

std::span<const ui::StringEntry> Strings();

} // namespace q3v::raq3v0p
