#include "panel/compilers/cc/fields.h"

#include <climits>

namespace q3v::panel::cc {

namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Takes one count off the front of `rest`: the text up to the first blank, removed with the
// blank; without a blank the count is 0 and nothing is removed.
int TakeCount(std::string_view& rest) {
    const auto blank = rest.find(' ');
    if (blank == std::string_view::npos) return 0;
    const int value = DecimalValue(rest.substr(0, blank));
    rest.remove_prefix(blank + 1);
    return value;
}
} // namespace

std::string_view TrimLeading(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return text.substr(i);
}

std::string FirstToken(std::string_view line) {
    line = TrimLeading(line);
    const auto end = line.find_first_of(" \t");
    if (end == std::string_view::npos) return {};
    return std::string(line.substr(0, end));
}

int DecimalValue(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    return static_cast<int>(value);
}

std::string TakeFields(std::string& text, int n) {
    std::size_t pos = std::string::npos;
    if (n >= 1) {
        std::size_t from = 0;
        for (int k = 0; k < n; ++k) {
            pos = text.find(',', from);
            if (pos == std::string::npos) break;
            from = pos + 1;
        }
    }
    std::string taken;
    if (pos == std::string::npos) {
        taken.swap(text);
    } else {
        taken = text.substr(0, pos);
        text.erase(0, pos + 1);
    }
    return taken;
}

std::string DigitsOf(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (IsDigit(c)) digits += c;
    return digits;
}

std::string PortNumberText(std::string_view text) {
    return std::to_string(DecimalValue(DigitsOf(text)));
}

PartLine SplitPartLine(std::string_view line) {
    PartLine part;
    part.kind = FirstToken(line);
    std::string_view rest = TrimLeading(TrimLeading(line).substr(part.kind.size()));
    part.first = TakeCount(rest);
    part.second = TakeCount(rest);
    part.operands = std::string(rest);
    return part;
}

} // namespace q3v::panel::cc
