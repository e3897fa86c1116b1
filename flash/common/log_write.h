// The log line export: at most 255 characters appended to a file.
#pragma once

#include <cstdarg>

namespace q3v::flash {

void log_write(const char* path, const char* format, va_list args);

} // namespace q3v::flash
