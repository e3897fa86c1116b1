#include "flash/common/text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace q3v::flash {

void copy_text(char* field, size_t size, const char* text) {
    size_t n = std::min(std::strlen(text), size - 1);
    std::memcpy(field, text, n);
    field[n] = 0;
}

void format_text(char* field, size_t size, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(field, size, format, ap);
    va_end(ap);
}

} // namespace q3v::flash
