// Cutting macro and part lines into their pieces.
#pragma once

#include <string>
#include <string_view>

namespace q3v::panel::cc {

// Leading blanks and tabs removed.
std::string_view TrimLeading(std::string_view text);

// The macro name: the text before the first tab or blank after leading white space; a line
// with neither gives the empty name.
std::string FirstToken(std::string_view line);

// Leading white space, an optional sign, then digits; anything else gives 0. Saturates at the
// int range rather than overflowing.
int DecimalValue(std::string_view text);

// Removes everything up to the n-th comma from the front of `text` and returns it without
// that comma. Fewer than n commas left (or n < 1): the whole text, leaving `text` empty.
std::string TakeFields(std::string& text, int n);

// The decimal digits of a text read as one number and printed again ("P7.0" gives "70",
// leading zeros vanish, no digits gives "0").
std::string PortNumberText(std::string_view text);

// The digits of a text in their order, leading zeros kept ("P2.2" gives "22", none gives "").
std::string DigitsOf(std::string_view text);

// A part line: kind name, two counts and the operand text.
struct PartLine {
    std::string kind;
    int first = 0;
    int second = 0;
    std::string operands;
};
PartLine SplitPartLine(std::string_view line);

} // namespace q3v::panel::cc
