/*
 * Sums in a wider integer, so a long run of digits cannot overflow the result.
 */
#include "leading_number.h"

#include <cctype>

namespace q3v::panel::app {

int LeadingNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long n = 0;
    // Digits past the limit are read but not added: 99999999999 stops growing at 9999999999 and is
    // clamped to 2147483647.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        if (n <= 0x7fffffff) n = n * 10 + (text[i] - '0');
    if (n > 0x7fffffff) n = 0x7fffffff;
    return static_cast<int>(negative ? -n : n);
}

} // namespace q3v::panel::app
