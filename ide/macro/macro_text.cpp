/*
 * Helpers for text held as CP932 bytes, in which a blank is a space or a tab and nothing else. The
 * trimming functions return new strings, while the comment stripper edits its argument in place
 * and finishes with the right trim whether or not it cut. Unquoting writes its output only on
 * success, so a caller's string survives a refusal.
 */
#include "ide/macro/macro_text.h"

#include "platform/codepage.h"

namespace q3v::ide::macro {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
} // namespace

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

std::string TrimRight(std::string_view s) {
    size_t e = s.size();
    while (e > 0 && IsBlank(s[e - 1])) --e;
    return std::string(s.substr(0, e));
}

bool IsDecimalText(std::string_view s) {
    if (s.empty() || s.size() > 10) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

bool UnquoteText(std::string& out, std::string_view s) {
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') return false;
    out = std::string(s.substr(1, s.size() - 2));
    return true;
}

bool StripLineComment(std::string& text) {
    bool cut = false;
    // A line such as "a" // "b" begins and ends with a quote, so it is kept whole although it
    // holds two slashes outside the quotes.
    if (!(text.size() >= 2 && text.front() == '"' && text.back() == '"')) {
        bool quoted = false;
        for (size_t i = 0; i < text.size(); ++i) {
            unsigned char c = uint8_t(text[i]);
            if (platform::is_cp932_lead(c)) {
                ++i;
                continue;
            }
            if (c == '"') quoted = !quoted;
            else if (!quoted && c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
                text.resize(i);
                cut = true;
                break;
            }
        }
    }
    text = TrimRight(text);
    return cut;
}

bool IsValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = uint8_t(s[i]);
        // n is the number of continuation bytes: 0xE3 >> 4 is 14, so two follow. A stray 0x80 fits
        // no pattern and gives -1.
        int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (n < 0 || (n == 1 && c < 0xC2)) return false;
        for (int k = 1; k <= n; ++k) {
            if (i + size_t(k) >= s.size() || (uint8_t(s[i + size_t(k)]) & 0xC0) != 0x80) return false;
        }
        i += size_t(n) + 1;
    }
    return true;
}

} // namespace q3v::ide::macro
