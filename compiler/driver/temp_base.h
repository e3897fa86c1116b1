// The temporary base name and the clean-up of every temporary file of the run.
#pragma once

#include "compiler/driver/driver_state.h"

namespace q3v::driver {

// The temporary folder (-T, else the environment's) into the block, then the reservation
// file '<folder>CCnnnnnn'; message 906 when it cannot be made.
void reserve_temp_base(DriverState& d);

// Closes and deletes the temporary record files, the outputs' temporary files and the
// reservation file. Safe to call more than once.
void remove_temp_files(DriverState& d);

// For the interrupt and memory-fault handlers: deletes every name the run may have made
// below its base name with unlink only.
void remove_temp_files_from_signal() noexcept;

} // namespace q3v::driver
