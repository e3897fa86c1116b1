// The message ids and detail numbers of the key-operation macros, and the formatting of
// their texts.
#pragma once

#include "ide/util/messages.h"

#include <string>
#include <vector>

namespace q3v::ide::macro {

inline constexpr int kMsgCannotRead = 2031;
inline constexpr int kMsgBadStatement = 2032;
inline constexpr int kMsgBadOption = 2033;
inline constexpr int kMsgExclusiveOptions = 2036;
inline constexpr int kMsgBadText = 2037;
inline constexpr int kMsgBadNumber = 2039;
inline constexpr int kMsgMissingParameter = 2040;
inline constexpr int kMsgLineTooLong = 2041;
inline constexpr int kMsgTooManyOperations = 2042;
inline constexpr int kMsgTooManyStatements = 2043;
inline constexpr int kMsgPlayStopped = 2073;
inline constexpr int kMsgCannotCreate = 2074;
inline constexpr int kMsgSyntaxError = 2076;
inline constexpr int kMsgDivideByZero = 2102;
// A recording that a macro file cannot hold (a text with a double quote, a line over 255
// bytes); nothing is written.
inline constexpr int kMsgCannotWrite = 2420;

// Macro files and registered macros.
inline constexpr int kMsgOutsideMacroFolder = 2090;     // E1600
inline constexpr int kMsgTitleTooLong = 2099;           // E1601

// Syntax-error details.
inline constexpr int kDetailBracePending = 2080;
inline constexpr int kDetailNoOpenParen = 2081;
inline constexpr int kDetailWhileNoClose = 2082;
inline constexpr int kDetailWhileRest = 2083;
inline constexpr int kDetailIfNoClose = 2084;
inline constexpr int kDetailIfRest = 2085;
inline constexpr int kDetailElseRest = 2086;
inline constexpr int kDetailStrayOpen = 2087;
inline constexpr int kDetailStrayClose = 2088;
inline constexpr int kDetailAssignName = 2089;
inline constexpr int kDetailCompoundName = 2090;
inline constexpr int kDetailBadItem = 2091;
inline constexpr int kDetailBadText = 2092;
inline constexpr int kDetailTooDeep = 2093;
inline constexpr int kDetailBadCompare = 2094;
inline constexpr int kDetailTermByZero = 2660;
inline constexpr int kDetailAssignByZero = 2661;

// The message text with "%d" and "%s" replaced by `args` in order ("%%" is one "%").
std::string FormatMacroMessage(int id, const std::vector<std::string>& args);

} // namespace q3v::ide::macro
