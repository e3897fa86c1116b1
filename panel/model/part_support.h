// What the input, output, timing, counting and flip-flop families add to the shared part
// helpers (part_texts.h): bounded fields, lenient values, deadlines, the comment rule.
#pragma once

#include "panel/model/part_texts.h"

#include <string>
#include <string_view>

namespace q3v::panel {

// A decimal field (digits only) within 0..`max`.
bool ReadBounded(const std::string& text, int max, int& value);

// An active level: "H" (active high) or "L" (active low).
inline bool IsActiveLevel(const std::string& token) { return token == "H" || token == "L"; }

// The leading decimal value of a text, as labels and counts are read (0 when none; saturated).
int LeadingValue(std::string_view text);

// The clock value `d` units after `t`, saturated at the int range (a far deadline never
// wraps into the past).
int TimeAfter(int t, int d);

// The base rule for the comment after a list was taken over: a last comment token sets it.
void TakeCommentFromTokens(CPanelPart& part);

} // namespace q3v::panel
