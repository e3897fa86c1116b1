#include "compiler/ppcommon/escapes.h"

#include <cctype>

namespace q3v::pp {
namespace {

struct Simple {
    char letter;
    unsigned char value;
};
constexpr Simple kSimple[] = {{'n', 10},  {'r', 13},    {'t', 9},  {'v', 11},
                              {'f', 12},  {'a', 7},     {'b', 8},  {'\\', '\\'},
                              {'"', '"'}, {'\'', '\''}, {'?', '?'}};

int hex_digit(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

unsigned escape_value(const unsigned char*& p, EscapeReport report) {
    const unsigned char c = *p;
    for (const Simple& s : kSimple)
        if (c == static_cast<unsigned char>(s.letter)) {
            ++p;
            return s.value;
        }
    if (c == 'x') {
        ++p;
        if (hex_digit(*p) < 0) {
            report(327, {});
            return 'x';
        }
        unsigned v = 0;
        int significant = 0;
        for (int d; (d = hex_digit(*p)) >= 0; ++p) {
            if (significant > 0 || d != 0) ++significant;
            v = v * 16 + static_cast<unsigned>(d);
        }
        if (significant > 2) report(314, {});
        return v;
    }
    if (c >= '0' && c <= '7') {
        unsigned v = 0;
        for (int n = 0; n < 3 && *p >= '0' && *p <= '7'; ++n, ++p)
            v = v * 8 + (*p - '0');
        if (v > 255) report(314, {});
        return v;
    }
    if (c == '\0') return '\\';
    ++p;
    char text[2] = {static_cast<char>(c), 0};
    report(328, text);
    return c;
}

} // namespace q3v::pp
