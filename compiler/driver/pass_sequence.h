// The compiler passes in their order.
#pragma once

#include "compiler/driver/driver_state.h"

namespace q3v::driver {

// Runs the passes on the block; the first non-zero result ends the sequence and is returned.
int run_pass_sequence(DriverState& d);

} // namespace q3v::driver
