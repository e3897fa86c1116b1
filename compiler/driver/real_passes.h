// The pass libraries that ccq3v0 binds, as the driver's pass table.
#pragma once

#include "compiler/driver/passes.h"

namespace q3v::driver {

PassTable real_pass_table();

} // namespace q3v::driver
