// The compiler passes in their order.
#pragma once

#include "compiler/driver/driver_state.h"

#include <string_view>

namespace q3v::driver {

// Runs the passes on the block; the first non-zero result ends the sequence and is returned.
// `last` names the pass after whose stage a harness stops ("sa", "xo", "cg" or "cgs", "po",
// "jo"); empty runs the whole sequence.
int run_pass_sequence(DriverState& d, std::string_view last = {});

} // namespace q3v::driver
