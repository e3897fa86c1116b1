// The pointer rules: a second load of a pointer pair that still holds the pointer goes, or
// becomes incw/decw DE. The window scan calls optptr for a current movw and mov before the
// move families.
#pragma once

#include "compiler/optimize/rules.h"

#include <span>

namespace q3v::po {

// 1 when a rule fired (the caller does nothing more with cur), else 0. 0 at once when p1 is
// empty or the pointer rules are switched off (letter P); only movw rp,AX can match.
int optptr();
// The rows P1-P4 in the order they are tried.
std::span<const Row> family_ptr();

} // namespace q3v::po
