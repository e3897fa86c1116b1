// printf-style formatting into a std::string, for message tables and list lines.
#pragma once

#include <cstdarg>
#include <string>

namespace q3v::toolmsg {

std::string vformat(const char* fmt, va_list ap);
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

} // namespace q3v::toolmsg
