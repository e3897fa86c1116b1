// The array rules: a byte load or store through [DE] or [HL] whose address is a widened
// index plus a base becomes a based-indexed access [HL+C] or [HL+B]. The window scan (for
// add, sub, and, or, xor and cmp) and the move families call optary before their own rows.
#pragma once

#include "compiler/optimize/rules.h"

#include <span>

namespace q3v::po {

// 1 when a rule fired (the caller does nothing more with cur), else 0. 0 at once when p1 is
// empty or the array rules are switched off (letter A).
int optary();
// The rows A1-A18 in the order they are tried.
std::span<const Row> family_array();

} // namespace q3v::po
