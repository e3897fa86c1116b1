// Register value tracking (optregval, declared with the other per-function steps in hooks.h)
// and its one entry point for the rules: forgetting a register.
#pragma once

#include <cstdint>

namespace q3v::po {

// Forgets what is known of byte register r (16-23) and of the symbol address of its pair, or
// of pair r (0-3) and both its bytes. Any other register is an internal error (101) that
// aborts the pass.
void clrregval(std::uint32_t r);

} // namespace q3v::po
