/*
 * Finds the codeset of the environment's locale once and derives the code page from it, then
 * converts text through one shared iconv loop. The CP932 conversions are strict and give nullopt
 * on the first sequence that fails. Text for the locale is lenient and gets '?' in such places.
 * Pure ASCII skips iconv in both cases, so it needs no converter to be present.
 */
#include "platform/codepage.h"

#include <cerrno>
#include <clocale>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

namespace q3v::platform {

namespace {

// The codeset of the environment's LC_CTYPE, without changing the process locale.
std::string query_codeset() {
    // The empty name selects the locale by the environment variables. If that locale cannot be
    // loaded, the C locale is tried next.
    locale_t loc = newlocale(LC_CTYPE_MASK, "", locale_t(0));
    if (loc == locale_t(0)) loc = newlocale(LC_CTYPE_MASK, "C", locale_t(0));
    if (loc == locale_t(0)) return "ANSI_X3.4-1968";
    // The name belongs to the locale object, so it is copied before the object is freed.
    std::string cs = nl_langinfo_l(CODESET, loc);
    freelocale(loc);
    return cs;
}

bool is_ascii(std::string_view s) {
    for (char c : s)
        if (uint8_t(c) >= 0x80) return false;
    return true;
}

// Length of the UTF-8 sequence starting with b (1 for a stray byte).
size_t utf8_len(uint8_t b) {
    if (b >= 0xF0 && b <= 0xF4) return 4;
    if (b >= 0xE0) return 3;
    if (b >= 0xC2 && b <= 0xDF) return 2;
    return 1;
}

// Converts with iconv. With `replace`, an input sequence that fails is skipped as one UTF-8
// character and written as '?'; without it the conversion fails.
std::optional<std::string> convert(const char* to, const char* from, std::string_view in,
                                   bool replace) {
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1)) return std::nullopt;
    std::string out;
    // Two CP932 bytes often become three in UTF-8. This is only a first guess; the string still
    // grows when needed.
    out.reserve(in.size() * 3 / 2 + 16);
    char* ip = const_cast<char*>(in.data());
    size_t ileft = in.size();
    char buf[4096];
    bool ok = true;
    for (;;) {
        char* op = buf;
        size_t oleft = sizeof buf;
        const size_t r =
            ileft ? iconv(cd, &ip, &ileft, &op, &oleft) : iconv(cd, nullptr, nullptr, &op, &oleft);
        // Saved at once, since the append below may allocate and change errno.
        const int e = errno;
        // Runs on failure too: iconv may have converted part of the input before it stopped, and
        // that output must be kept.
        out.append(buf, size_t(op - buf));
        if (r != size_t(-1)) {
            if (ileft == 0) {
                // Flush any shift state, then stop.
                op = buf;
                oleft = sizeof buf;
                iconv(cd, nullptr, nullptr, &op, &oleft);
                out.append(buf, size_t(op - buf));
                break;
            }
            continue;
        }
        // Only the output buffer was full. ip and ileft already stand at the unread input, so the
        // next pass goes on from there with an empty buffer.
        if (e == E2BIG) continue;
        if (!replace) {
            ok = false;
            break;
        }
        // EILSEQ or EINVAL: skip one character of the input.
        size_t skip = utf8_len(uint8_t(*ip));
        // A sequence cut off by the end of the text is shorter than its first byte promises: a
        // final 0xC3 asks for 2 bytes, but only 1 is left.
        if (skip > ileft) skip = ileft;
        ip += skip;
        ileft -= skip;
        out += '?';
        if (ileft == 0) break;
    }
    iconv_close(cd);
    if (!ok) return std::nullopt;
    return out;
}

} // namespace

// Letter case, '-' and '_' are dropped before comparing, so "Shift_JIS" and "SHIFT-JIS" both
// become "SHIFTJIS". Names not listed, the empty one included, give UTF-8.
int code_page_for_codeset(std::string_view codeset) {
    std::string n;
    for (char c : codeset) {
        if (c == '-' || c == '_') continue;
        n += (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
    }
    if (n == "SJIS" || n == "SHIFTJIS" || n == "CP932" || n == "WINDOWS31J" || n == "MS932" ||
        n == "MSKANJI" || n == "IBM932")
        return kCodePageCp932;
    return kCodePageUtf8;
}

const std::string& locale_codeset() {
    // Set by the first call and kept, so later changes to the environment have no effect and the
    // reference stays valid.
    static const std::string cs = query_codeset();
    return cs;
}

int active_code_page() {
    static const int cp = code_page_for_codeset(locale_codeset());
    return cp;
}

std::optional<std::string> cp932_to_utf8(std::string_view text) {
    if (is_ascii(text)) return std::string(text);
    return convert("UTF-8", "CP932", text, false);
}

std::optional<std::string> utf8_to_cp932(std::string_view text) {
    if (is_ascii(text)) return std::string(text);
    return convert("CP932", "UTF-8", text, false);
}

std::string to_locale_text(std::string_view utf8) {
    if (is_ascii(utf8)) return std::string(utf8);
    const std::string& cs = locale_codeset();
    if (cs == "UTF-8" || cs == "utf8" || cs == "UTF8") return std::string(utf8);
    // With replacement on, the result is missing only when iconv cannot be opened for this
    // codeset; the UTF-8 text then goes out as it is.
    if (auto r = convert(cs.c_str(), "UTF-8", utf8, true)) return *r;
    return std::string(utf8);
}

bool write_locale_text(FILE* stream, std::string_view utf8) {
    const std::string t = to_locale_text(utf8);
    // A short write counts as failure, and empty text as success. The stream may still buffer the
    // bytes, so a later flush can fail after true was returned.
    return std::fwrite(t.data(), 1, t.size(), stream) == t.size();
}

} // namespace q3v::platform
