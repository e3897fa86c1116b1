// The carry-flag rules: set1 CY and clr1 CY that set the value the carry already has are
// removed, and add A, A becomes rolc A, 1 where the carry is known to be clear.
#pragma once

namespace q3v::po {

// The carry as the window's records leave it: 0 unknown, 1 clear, 2 set.
int cystate();

} // namespace q3v::po
