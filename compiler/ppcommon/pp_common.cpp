#include "compiler/ppcommon/pp_common.h"

#include "compiler/core/helpers.h"

#include <cstring>

namespace q3v::pp {

std::uint32_t hash(const char* name) {
    std::uint32_t h = 0;
    for (std::uint32_t i = 0; i < kNameSignificant && name[i] != '\0'; ++i)
        h = h * 3 + static_cast<std::uint32_t>(
                        static_cast<std::int32_t>(static_cast<signed char>(name[i])));
    std::uint32_t slot = h % kHashSlots + 1;
    return slot == kHashSlots ? kHashSlots - 1 : slot;
}

namespace {

int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

bool blank(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

char trigraph(int c) {
    static constexpr char kTrigraphs[][2] = {{'=', '#'}, {'(', '['},  {'/', '\\'},
                                             {')', ']'}, {'\'', '^'}, {'<', '{'},
                                             {'!', '|'}, {'>', '}'},  {'-', '~'}};
    for (const auto& t : kTrigraphs)
        if (c == t[0]) return t[1];
    return 0;
}

std::uint32_t stov(const char* text) {
    std::uint32_t base = 10;
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        base = 16, text += 2;
    else if (text[0] == '0' && (text[1] == 'b' || text[1] == 'B'))
        base = 2, text += 2;
    else if (text[0] == '0')
        base = 8, ++text;
    std::uint32_t v = 0;
    for (; *text != '\0'; ++text) {
        int d = digit_value(*text);
        if (d >= static_cast<int>(base)) break;
        v = v * base + static_cast<std::uint32_t>(d);
    }
    return v;
}

void stringise(const char* raw, std::string& out) {
    out += '"';
    char quote = 0;   // the literal being copied, 0 outside
    bool gap = false; // white space seen since the last character written
    bool any = false; // something written
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(raw); *p != 0; ++p) {
        unsigned char c = *p;
        if (quote == 0) {
            if (blank(c)) {
                gap = true;
                continue;
            }
            if (gap && any) out += ' ';
            gap = false;
            any = true;
            if (c == (',' | 0x80)) c = ','; // a comma marked as not separating arguments
            if (c == '"' || c == '\'') quote = static_cast<char>(c);
            if (c == '"') {
                out += "\\\"";
                continue;
            }
            out += static_cast<char>(c);
            continue;
        }
        if (c == '\\' && p[1] != 0) {
            out += "\\\\";
            ++p;
            if (*p == '"')
                out += "\\\"";
            else if (*p == '\\')
                out += "\\\\";
            else
                out += static_cast<char>(*p);
            continue;
        }
        if (c == static_cast<unsigned char>(quote)) quote = 0;
        if (c == '"')
            out += "\\\"";
        else
            out += static_cast<char>(c);
    }
    out += '"';
}

void cmdline_macros(const core::CommData& block,
                    const std::function<void(const char*, const char*)>& define,
                    const std::function<void(const char*)>& remove) {
    const unsigned n = block.macro_count < 30 ? block.macro_count : 30;
    for (unsigned i = 0; i < n; ++i) {
        std::string entry(core::field_text(block.macros[i]));
        std::size_t eq = entry.find('=');
        if (eq == std::string::npos) continue;
        define(entry.substr(0, eq).c_str(), entry.c_str() + eq + 1);
    }
    for (unsigned i = 0; i < n; ++i) {
        std::string entry(core::field_text(block.macros[i]));
        if (entry.find('=') == std::string::npos) remove(entry.c_str());
    }
}

std::string quoted_file_name(const char* name) {
    std::string out = "\"";
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p != 0; ++p) {
        if (core::isq3vkanji(*p) && p[1] != 0) {
            out += static_cast<char>(p[0]);
            out += static_cast<char>(p[1]);
            ++p;
            continue;
        }
        if (*p == '\\') out += '\\';
        out += static_cast<char>(*p);
    }
    return out + "\"";
}

} // namespace q3v::pp
