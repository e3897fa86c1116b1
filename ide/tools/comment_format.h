// The user's comment format: a short text holding one "%s" (or "%S") where a path or a
// layer text is put, for example "/* %s */".
#pragma once

#include <string>
#include <string_view>

namespace q3v::ide {

// How many "%s" or "%S" the format holds.
int CountCommentPlaceholders(std::string_view format);

// The format with its first "%s" (or "%S") replaced by `text`, as plain text: other percent
// signs stay as they are. A format without one gives the format followed by nothing else.
std::string ExpandCommentFormat(std::string_view format, std::string_view text);

} // namespace q3v::ide
