// Small text helpers of the macro parser and interpreter (CP932 bytes).
#pragma once

#include <string>
#include <string_view>

namespace q3v::ide::macro {

std::string Trim(std::string_view s);
std::string TrimRight(std::string_view s);
// 1 to 10 characters, all decimal digits.
bool IsDecimalText(std::string_view s);
// At least 2 characters between double quotes: the characters between them.
bool UnquoteText(std::string& out, std::string_view s);
// Cuts `text` at the first "//" outside double quotes (double-byte characters passed over
// whole), unless it begins and ends with a double quote; trims the right. True when cut.
bool StripLineComment(std::string& text);
// Whether the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view s);

} // namespace q3v::ide::macro
