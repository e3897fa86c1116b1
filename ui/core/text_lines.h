// Lines of an INI-style text as its readers split it: a line ends at CR LF, CR or LF.
#pragma once

#include <cstddef>
#include <string_view>

namespace q3v::ui {

inline bool IsLineBreak(char c) {
    return c == '\r' || c == '\n';
}

// The end of the line at `p` (its break, or the end of the text).
inline size_t LineEnd(std::string_view t, size_t p) {
    while (p < t.size() && !IsLineBreak(t[p]))
        ++p;
    return p;
}

// Past the CR LF, CR or LF at `p`.
inline size_t PastBreak(std::string_view t, size_t p) {
    if (p < t.size() && t[p] == '\r') {
        ++p;
        if (p < t.size() && t[p] == '\n')
            ++p;
    } else if (p < t.size() && t[p] == '\n') {
        ++p;
    }
    return p;
}

} // namespace q3v::ui
