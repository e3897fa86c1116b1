#include "flash/common/log_write.h"

#include <cstdio>

namespace q3v::flash {

void log_write(const char* path, const char* format, va_list args) {
    if (!path || !format) return;
    char text[256];
    std::vsnprintf(text, sizeof text, format, args);
    FILE* f = std::fopen(path, "ab");
    if (!f) return;
    std::fputs(text, f);
    std::fclose(f);
}

} // namespace q3v::flash
