// The compiler driver: options, checks, the common data block, the temporary base name, the
// device file's bank record, the pass sequence, clean-up and the closing report.
#pragma once

#include "compiler/driver/passes.h"

namespace q3v::driver {

// The whole run of ccq3v0; returns the exit code (0 success, 1 errors, 2 aborted). Installs
// the interrupt and memory-fault handlers. Never calls exit itself.
int driver_main(int argc, char** argv, const PassTable& passes);

} // namespace q3v::driver
