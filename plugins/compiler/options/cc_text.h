// Option-text helpers of the compiler's plug-in: quoting paths and splitting comma lists that
// may hold quoted parts.
#pragma once

#include "plugins/framework/string_list.h"

#include <string>
#include <string_view>

namespace q3v::ccq3v0p {

// The path in double quotes when it holds a blank, else as it stands (quotes already there
// are kept).
std::string QuotePathIfBlank(std::string_view path);
using plugin::SplitQuoted;
// The entries joined, each passed through QuotePathIfBlank.
std::string JoinQuoted(const plugin::StringList& list, std::string_view separator);

} // namespace q3v::ccq3v0p
