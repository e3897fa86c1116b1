// UTF-8 and UTF-16 through the platform's CP932 converter. The bytes the converter refuses
// have fixed counterparts (0x80 U+0080, 0xA0 U+F8F0, 0xFD-0xFF U+F8F1-U+F8F3), so that they
// survive a round trip; a Unicode character without a CP932 form becomes '?'.
#include "ide/document/encoding.h"
#include "platform/codepage.h"

namespace q3v::ide {

namespace {

// Writes any code point it is given and does not look for surrogates, so Utf16ToSjis has to join
// or replace them first.
void appendUtf8(uint32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// The fixed single bytes, by code point; 0 when none.
uint8_t fixedByteFor(uint32_t cp) {
    // 0 can mean "none" because no fixed byte is zero. This table and fixedCodeFor mirror each
    // other and must change together, or a byte would not survive the round trip.
    switch (cp) {
    case 0x0080: return 0x80;
    case 0xF8F0: return 0xA0;
    case 0xF8F1: return 0xFD;
    case 0xF8F2: return 0xFE;
    case 0xF8F3: return 0xFF;
    default: return 0;
    }
}

uint32_t fixedCodeFor(uint8_t b) {
    switch (b) {
    case 0x80: return 0x0080;
    case 0xA0: return 0xF8F0;
    case 0xFD: return 0xF8F1;
    case 0xFE: return 0xF8F2;
    case 0xFF: return 0xF8F3;
    default: return 0;
    }
}

// One UTF-8 character at s[i]: its length (1 for a stray byte) and code point (-1 invalid).
size_t utf8Char(std::string_view s, size_t i, int32_t* cp) {
    const uint8_t b = uint8_t(s[i]);
    size_t n;
    uint32_t v;
    if (b < 0x80) {
        *cp = b;
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only start overlong forms, and leads above
    // 0xF4 would pass U+10FFFF.
    if (b >= 0xC2 && b <= 0xDF) n = 2, v = b & 0x1F;
    else if (b >= 0xE0 && b <= 0xEF) n = 3, v = b & 0x0F;
    else if (b >= 0xF0 && b <= 0xF4) n = 4, v = b & 0x07;
    else {
        *cp = -1;
        return 1;
    }
    if (i + n > s.size()) {
        *cp = -1;
        return 1;
    }
    for (size_t k = 1; k < n; ++k) {
        if ((uint8_t(s[i + k]) & 0xC0) != 0x80) {
            *cp = -1;
            // The length is 1 and not n, so the caller tries again at the very next byte and a
            // good character after a broken one is not swallowed.
            return 1;
        }
        v = (v << 6) | (uint8_t(s[i + k]) & 0x3F);
    }
    // Refuses overlong forms, values past U+10FFFF and surrogates. For example, 0xE0 0x80 0x80
    // would give 0 in three bytes.
    if ((n == 3 && v < 0x800) || (n == 4 && v < 0x10000) || v > 0x10FFFF ||
        (v >= 0xD800 && v <= 0xDFFF)) {
        *cp = -1;
        return 1;
    }
    *cp = int32_t(v);
    return n;
}

} // namespace

// The whole line is tried first. Only if the converter refuses it does the loop go character by
// character, so that one bad character costs one '?' and not the line. *unmapped is set but never
// cleared: the caller initialises it and may collect over many lines. It may be null.
void Utf8ToSjis(std::string_view line, std::string& out, bool* unmapped) {
    if (auto whole = platform::utf8_to_cp932(line)) {
        out += *whole;
        return;
    }
    for (size_t i = 0; i < line.size();) {
        int32_t cp;
        const size_t n = utf8Char(line, i, &cp);
        if (cp >= 0) {
            // The fixed bytes are looked up before the converter is asked, since it has no answer
            // for them.
            if (const uint8_t b = fixedByteFor(uint32_t(cp))) {
                out += char(b);
            } else if (auto c = platform::utf8_to_cp932(line.substr(i, n))) {
                out += *c;
            } else {
                out += '?';
                if (unmapped) *unmapped = true;
            }
        } else {
            out += '?';
            if (unmapped) *unmapped = true;
        }
        i += n;
    }
}

void Utf16ToSjis(std::string_view units, std::string& out, bool* unmapped) {
    std::string utf8;
    utf8.reserve(units.size() * 2);
    const auto* p = reinterpret_cast<const uint8_t*>(units.data());
    // Units are read low byte first, and an odd byte at the end is ignored.
    const size_t n = units.size() / 2;
    for (size_t i = 0; i < n; ++i) {
        uint32_t u = uint32_t(p[2 * i] | p[2 * i + 1] << 8);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n) {
            const uint32_t v = uint32_t(p[2 * i + 2] | p[2 * i + 3] << 8);
            if (v >= 0xDC00 && v <= 0xDFFF) {
                // 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600. The second unit
                // is consumed here too.
                appendUtf8(0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00), utf8);
                ++i;
                continue;
            }
        }
        // 0xFF cannot start a UTF-8 character, so utf8Char rejects it, and Utf8ToSjis then also
        // sets *unmapped.
        if (u >= 0xD800 && u <= 0xDFFF) {
            // A lone surrogate has no character: it shows as '?'.
            utf8 += '\xff';
            continue;
        }
        appendUtf8(u, utf8);
    }
    Utf8ToSjis(utf8, out, unmapped);
}

void SjisToUtf8(std::string_view line, std::string& out) {
    // Looks at bytes without regard to pairs, so a trail byte such as the 0xA0 in 0x82 0xA0 also
    // sets it. That merely sends the line through the slower loop.
    bool special = false;
    for (char c : line)
        if (fixedCodeFor(uint8_t(c))) special = true;
    if (!special)
        if (auto whole = platform::cp932_to_utf8(line)) {
            out += *whole;
            return;
        }
    const auto* p = reinterpret_cast<const uint8_t*>(line.data());
    for (size_t i = 0; i < line.size();) {
        const uint8_t b = p[i];
        const size_t n = IsSjisLead(b) && i + 1 < line.size() ? 2 : 1;
        // The length check matters: a fixed value counts only as a single byte, not as half of a
        // pair. A lead byte that ends the line is single as well.
        if (n == 1 && fixedCodeFor(b)) {
            appendUtf8(fixedCodeFor(b), out);
        } else if (auto c = platform::cp932_to_utf8(line.substr(i, n))) {
            out += *c;
        } else {
            out += '?';
        }
        i += n;
    }
}

void SjisToUtf16(std::string_view line, std::string& out) {
    std::string utf8;
    SjisToUtf8(line, utf8);
    // Goes through UTF-8 so that the fixed bytes are handled in one place. Units are written low
    // byte first, and no byte order mark is added.
    for (size_t i = 0; i < utf8.size();) {
        int32_t cp;
        i += utf8Char(utf8, i, &cp);
        if (cp < 0) cp = '?';
        auto unit = [&](uint32_t u) {
            out += char(u & 0xFF);
            out += char(u >> 8);
        };
        // Splits into a surrogate pair, the reverse of Utf16ToSjis: U+1F600 becomes 0xD83D 0xDE00.
        if (cp >= 0x10000) {
            unit(0xD800 + ((uint32_t(cp) - 0x10000) >> 10));
            unit(0xDC00 + ((uint32_t(cp) - 0x10000) & 0x3FF));
        } else {
            unit(uint32_t(cp));
        }
    }
}

} // namespace q3v::ide
