// The list converter's options of one build mode: the framework's option set driven by this
// schema, and the option words the set gives the list converter.
#pragma once

#include "plugins/framework/option_schema.h"
#include "plugins/framework/option_set.h"

#include <string>
#include <string_view>

namespace q3v::lcnvq3v0p {

enum ListOption : int {
    kRun = 1,   // the list converter runs in the build
    kErrorList, // "-e": an error list file
};
inline constexpr int kOptionCount = 2;

enum ListHistory : int {
    kOList = 201,       // "-o": the folder of the absolute lists
    kEList,             // the error list's folder, after "-e"
    kParameterfileList, // "-f": the user's parameter file
    kEtceteraList,      // further words as typed
};
inline constexpr int kListCount = 4;
inline constexpr int kListVersion = 200;

const plugin::OptionSchema& ListSchema();

// The set's words for the list converter, each followed by `separator`; empty unless the
// list converter runs.
std::string OptionText(const plugin::COptionSet& set, std::string_view separator);

} // namespace q3v::lcnvq3v0p
