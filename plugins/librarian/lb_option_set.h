// The librarian's options of one build mode: the framework's option set driven by this
// schema, and the words of the librarian's command line.
#pragma once

#include "plugins/framework/option_schema.h"
#include "plugins/framework/option_set.h"

#include <string>
#include <string_view>

namespace q3v::lbq3v0p {

enum LbOption : int {
    kPub = 1,  // "-public" on the LIST subcommand
    kList,     // the LIST subcommand; the list format words only with it
    kFormFeed, // "-lf"
    kWidth,    // "-lw", default 132
    kLength,   // "-ll", default 66
};
inline constexpr int kOptionCount = 5;

enum LbHistory : int {
    kLibName = 201, // the library, relative to the project folder or full
    kListName,      // the LIST subcommand's output file
    kTempList,      // "-t": the folder for temporary files
    kEtceteraList,  // further words as typed
};
inline constexpr int kListCount = 4;
inline constexpr int kLbVersion = 200;

const plugin::OptionSchema& LbSchema();

// The librarian's command-line words of the set, each followed by `separator`; empty while
// the set names no library.
std::string OptionText(const plugin::COptionSet& set, std::string_view separator);

} // namespace q3v::lbq3v0p
