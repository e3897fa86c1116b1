/*
 * Searches, folds and compares CP932 text by walking it from a character boundary with next_char.
 * A byte alone does not show whether it is a lead, a trail or a single character, because the
 * ranges overlap; only the walk can tell.
 */
#include "platform/cp932_text.h"

namespace q3v::platform::cp932 {

namespace {

template <typename F> std::string map_ascii(std::string_view s, F f) {
    std::string out(s);
    // Stepping after the change is sound, since folding alters ASCII letters only and so never
    // turns a byte into a lead byte or back.
    for (size_t i = 0; i < out.size(); i = next_char(out, i))
        if (!is_cp932_lead(uint8_t(out[i])) || i + 1 >= out.size()) out[i] = f(out[i]);
    return out;
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 32) : c;
}
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c + 32) : c;
}

} // namespace

bool is_lead_at(std::string_view s, size_t pos) {
    if (pos >= s.size()) return false;
    size_t i = 0;
    while (i < pos)
        i = next_char(s, i);
    // The walk passes over pos when it is a second byte. In 0x93 0xFA, position 1 lies in the lead
    // range, but the walk goes from 0 to 2, so the answer is false.
    return i == pos && is_cp932_lead(uint8_t(s[pos])) && pos + 1 < s.size();
}

bool is_trail_at(std::string_view s, size_t pos) {
    if (pos == 0 || pos >= s.size()) return false;
    size_t i = 0;
    while (i < pos)
        i = next_char(s, i);
    return i != pos;
}

size_t find_char(std::string_view s, char c, size_t from) {
    for (size_t i = from; i < s.size(); i = next_char(s, i))
        if (s[i] == c) return i;
    return std::string_view::npos;
}

// Walks forward and remembers the last match, because character boundaries cannot be told reliably
// from the end.
size_t rfind_char(std::string_view s, char c) {
    size_t found = std::string_view::npos;
    for (size_t i = 0; i < s.size(); i = next_char(s, i))
        if (s[i] == c) found = i;
    return found;
}

size_t find(std::string_view s, std::string_view needle, size_t from) {
    // An empty needle matches at from itself, up to and including the end of the text.
    if (needle.empty()) return from <= s.size() ? from : std::string_view::npos;
    for (size_t i = from; i + needle.size() <= s.size(); i = next_char(s, i))
        if (s.substr(i, needle.size()) == needle) return i;
    return std::string_view::npos;
}

std::string to_upper(std::string_view s) {
    return map_ascii(s, upper);
}

std::string to_lower(std::string_view s) {
    return map_ascii(s, lower);
}

int compare_nocase(std::string_view a, std::string_view b) {
    size_t i = 0;
    for (; i < a.size() && i < b.size(); ++i) {
        // Both strings step in the same characters while they are equal, so one test of
        // the lead byte serves both.
        const bool lead = is_cp932_lead(uint8_t(a[i])) && i + 1 < a.size();
        char x = a[i], y = b[i];
        if (!lead) {
            x = lower(x);
            y = lower(y);
        }
        // Compared as unsigned bytes, so that bytes from 0x80 up sort after ASCII even where char
        // is signed.
        if (x != y) return uint8_t(x) < uint8_t(y) ? -1 : 1;
        if (lead) {
            ++i;
            // b ends after the lead byte while a still has its second byte, so the length test
            // below puts b first.
            if (i >= b.size()) break;
            if (a[i] != b[i]) return uint8_t(a[i]) < uint8_t(b[i]) ? -1 : 1;
        }
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

} // namespace q3v::platform::cp932
