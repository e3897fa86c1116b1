// CP932 (Shift-JIS) byte strings: document text and the paths inside it. A lead byte
// (0x81-0x9F, 0xE0-0xFC) and the byte after it are one character; its second byte may be
// '\', '[', ']' or an ASCII letter and is never taken for one. Case folding touches ASCII
// letters only.
#pragma once

#include "platform/codepage.h"

#include <string>
#include <string_view>

namespace q3v::platform::cp932 {

// True when the byte at `pos` starts a double-byte character (scanning from the start).
bool is_lead_at(std::string_view s, size_t pos);
// True when the byte at `pos` is the second byte of a double-byte character.
bool is_trail_at(std::string_view s, size_t pos);
// The position of the character after the one at `pos` (a lead byte at the end counts as
// one byte).
inline size_t next_char(std::string_view s, size_t pos) {
    if (pos < s.size() && is_cp932_lead(uint8_t(s[pos])) && pos + 1 < s.size()) return pos + 2;
    return pos + 1;
}
// The first position at or after `from` (a character boundary) where the byte `c` stands as
// a character of its own; npos when none.
size_t find_char(std::string_view s, char c, size_t from = 0);
// The last such position; npos when none.
size_t rfind_char(std::string_view s, char c);
// The first position at or after `from` where `needle` starts on a character boundary.
size_t find(std::string_view s, std::string_view needle, size_t from = 0);
// ASCII letters folded, second bytes of double-byte characters kept.
std::string to_upper(std::string_view s);
std::string to_lower(std::string_view s);
// Compares ignoring the case of ASCII letters (not inside double-byte characters).
int compare_nocase(std::string_view a, std::string_view b);
inline bool equal_nocase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && compare_nocase(a, b) == 0;
}

} // namespace q3v::platform::cp932
