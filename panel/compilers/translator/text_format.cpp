/*
 * Formats in two passes: the first measures the length, the second writes into a string of that
 * size; a failed measurement gives an empty string.
 */
#include "panel/compilers/translator/text_format.h"

#include <cstdarg>
#include <cstdio>

namespace q3v::panel::translator {

std::string format(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    va_list again;
    // The measuring pass uses up `args`, so the writing pass needs its own copy.
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, pattern, args);
    va_end(args);
    std::string r(n > 0 ? std::size_t(n) : 0, '\0');
    if (n > 0) std::vsnprintf(r.data(), r.size() + 1, pattern, again);
    va_end(again);
    return r;
}

} // namespace q3v::panel::translator
