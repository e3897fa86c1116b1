// Numbers in board descriptions and catalogues: the leading decimal digits after optional
// white space and a sign, 0 without digits (saturating instead of overflowing).
#pragma once

#include <string>

namespace q3v::panel::app {

int LeadingNumber(const std::string& text);

} // namespace q3v::panel::app
