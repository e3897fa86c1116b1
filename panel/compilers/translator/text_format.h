// printf-style formatting into a string of any length.
#pragma once

#include <string>

namespace q3v::panel::translator {

std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

} // namespace q3v::panel::translator
