/*
 * Formats printf-style arguments into a string in two passes, one to measure and one to write.
 */
#include "asm/common/text_format.h"

#include <cstdio>

namespace q3v::toolmsg {

std::string vformat(const char* fmt, va_list ap) {
    va_list copy;
    // The measuring pass consumes its argument list, so the writing pass needs an untouched one.
    va_copy(copy, ap);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0) return {};
    std::string s(static_cast<size_t>(n), '\0');
    std::vsnprintf(s.data(), s.size() + 1, fmt, ap);
    return s;
}

std::string format(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string s = vformat(fmt, ap);
    va_end(ap);
    return s;
}

} // namespace q3v::toolmsg
