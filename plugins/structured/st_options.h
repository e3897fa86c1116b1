// The structured assembler's option set as data (items, keys, defaults, the older stored
// layout) and the preprocessor's words a set gives.
#pragma once

#include "plugins/framework/option_schema.h"
#include "plugins/framework/option_set.h"

#include <string>
#include <string_view>

namespace q3v::stq3v0p {

// Whole-number items.
enum StValue : int { kGS = 1, kWTI, kWTO, kWTC, kZ, kOutasmoptall };
// History lists.
enum StList : int { kE = 201, kI, kO, kD, kSC, kParameterfile, kEtcetera, kOutasmopt };

inline constexpr int kStVersion = 200;
inline constexpr int kMaxIncludeFolders = 64;
inline constexpr int kMaxSymbols = 30;

const plugin::OptionSchema& StSchema();

// Appends the preprocessor's words of the set, each followed by the separator.
void BuildStOptionText(const plugin::COptionSet& set, std::string& text,
                       std::string_view separator);

} // namespace q3v::stq3v0p
