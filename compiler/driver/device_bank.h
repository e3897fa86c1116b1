// The bank record of the target chip's device file.
#pragma once

#include "compiler/driver/driver_state.h"

namespace q3v::driver {

// Names the device file in the block, finds it and copies its bank record. A missing file
// ends the run (F0902); a file that cannot be read raises message 923. Without a chip name
// there is nothing to read and the bank count stays 0.
void read_device_bank(DriverState& d);

} // namespace q3v::driver
