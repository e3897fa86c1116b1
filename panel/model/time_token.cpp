/*
 * Converts between time texts such as "1.5S" and whole hundredths of a second, using integers so
 * that no rounding creeps in.
 */
#include "panel/model/time_token.h"

#include <climits>
#include <cstdio>

namespace q3v::panel {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

} // namespace

// "1.5S" gives 150: missing decimals count as zero, further ones are cut off, and reading stops at
// the first other character. Text without a number gives 0.
int ReadTimeToken(std::string_view token) {
    size_t i = 0;
    while (i < token.size() && (token[i] == ' ' || token[i] == '\t')) ++i;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
    // Accumulated in hundredths; a long long holds every int-ranged result and the guard
    // below stops growth long before it could overflow.
    constexpr long long kLimit = static_cast<long long>(INT_MAX) + 1;
    long long whole = 0;
    for (; i < token.size() && is_digit(token[i]); ++i)
        if (whole < kLimit) whole = whole * 10 + (token[i] - '0');
    long long hundredths = 0;
    if (i < token.size() && token[i] == '.') {
        ++i;
        for (int place = 0; place < 2; ++place) {
            int digit = i < token.size() && is_digit(token[i]) ? token[i++] - '0' : 0;
            hundredths = hundredths * 10 + digit;
        }
    }
    long long units = whole < kLimit ? whole * 100 + hundredths : kLimit * 100;
    // The sign is applied last, so "-0.05" still becomes -5 although its whole part is zero.
    if (negative) units = -units;
    if (units > INT_MAX) return INT_MAX;
    if (units < INT_MIN) return INT_MIN;
    return static_cast<int>(units);
}

std::string FormatTimeToken(int seconds, int hundredths) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%d.%02dS", seconds, hundredths);
    return buf;
}

} // namespace q3v::panel
