// Checks of the options against each other, with their warnings.
#pragma once

#include "compiler/driver/driver_state.h"

namespace q3v::driver {

// The checks after the options are in the block, in their fixed order (messages 38 to 55,
// the portability warnings, the kanji code).
void cross_check_options(DriverState& d);

// The checks of the function-information option against the device's banks (56 to 59).
void cross_check_banks(DriverState& d);

// The object module's option flags from the block.
std::uint16_t object_option_flags(const core::CommData& b);

} // namespace q3v::driver
