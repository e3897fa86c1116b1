// Reading of the time tokens of the clock, delay and timer panels ("0.50S", "1.5", "423.35S").
#pragma once

#include <string>
#include <string_view>

namespace q3v::panel {

// The token as 10-ms units, read as an exact decimal: whole seconds and the first two digits
// after the point as integers, further digits dropped (toward zero), so "0.29S" is 29, "1.15"
// is 115 and "1.5" is 150, the same figure the built program counts. Reading starts after
// leading blanks, takes an optional sign and stops at the first character that is neither a
// digit nor the one point ("S", a blank, the end). No digits give 0; a value beyond the int
// range saturates.
int ReadTimeToken(std::string_view token);

// The written form of a time of `seconds` and `hundredths`: "%d.%02d" followed by "S".
std::string FormatTimeToken(int seconds, int hundredths);

} // namespace q3v::panel
