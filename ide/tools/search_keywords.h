// Macro keywords of the search's recorded operations (the macro language's keyword table).
#pragma once

#include <cstdint>

namespace q3v::ide {

// Codes of one find operation: the command and its options. The up and down operations share this
// shape, so one template can serve both; the initialisers below follow the field order.
struct FindKeywords {
    uint16_t command, word, matchCase, zen, special, loop, askLoop, fromEnd;
};
inline constexpr FindKeywords kFindUpKeywords = {71, 72, 73, 74, 75, 76, 77, 78};
inline constexpr FindKeywords kFindDownKeywords = {80, 81, 82, 83, 84, 85, 86, 87};
// Equal to kFindUpKeywords.command; the two must change together.
inline constexpr uint16_t kKwFindUp = 71;
inline constexpr uint16_t kKwFindDown = 80;
inline constexpr uint16_t kKwWordFindUp = 89;
inline constexpr uint16_t kKwWordFindDown = 90;

struct ReplaceKeywords {
    uint16_t command, word, matchCase, zen, special, loop, askLoop, all, fromTop;
};
inline constexpr ReplaceKeywords kReplaceKeywords = {91, 92, 93, 94, 95, 96, 97, 98, 99};

} // namespace q3v::ide
