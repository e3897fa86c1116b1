/*
 * Number and comment helpers for the part families. ReadBounded rejects text it cannot take whole,
 * LeadingValue reads what it can, and TimeAfter clamps deadlines.
 */
#include "panel/model/part_support.h"

#include <climits>

namespace q3v::panel {

bool ReadBounded(const std::string& text, int max, int& value) {
    int v = 0;
    if (!ParseDecimal(text, v) || v > max) return false;
    value = v;
    return true;
}

// " -12ms" gives -12 and "abc" gives 0. Digits after v has passed INT_MAX are skipped, so v cannot
// overflow; the lowest result is -INT_MAX.
int LeadingValue(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (v <= INT_MAX) v = v * 10 + (text[i] - '0');
    if (v > INT_MAX) v = INT_MAX;
    return static_cast<int>(negative ? -v : v);
}

int TimeAfter(int t, int d) {
    // Widened first, because an int sum could overflow before the clamp.
    long long v = static_cast<long long>(t) + d;
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
}

void TakeCommentFromTokens(CPanelPart& part) {
    if (!part.tokens.empty() && IsCommentToken(part.tokens.back())) part.comment = part.tokens.back().substr(1);
}

} // namespace q3v::panel
