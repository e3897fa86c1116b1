// The line writer of every generated file: CR LF line ends, no length limit.
#pragma once

#include <ostream>
#include <string_view>

namespace q3v::panel::cc {

// Writes nothing for an empty text, one empty line for exactly "\r\n", else the text and
// "\r\n". The text is written as it stands (a "%" stays a "%"); format texts go through
// translator::format first. False when the stream failed.
bool WriteLine(std::ostream& out, std::string_view text);

} // namespace q3v::panel::cc
