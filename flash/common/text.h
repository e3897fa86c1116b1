// Record texts: formatted, at most 255 characters, NUL-terminated.
#pragma once

#include <cstddef>

namespace q3v::flash {

void copy_text(char* field, size_t size, const char* text);
void format_text(char* field, size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

} // namespace q3v::flash
