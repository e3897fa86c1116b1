// The compiler driver: options, checks, the common data block, the temporary base name, the
// device file's bank record, the pass sequence, clean-up and the closing report.
#pragma once

#include "compiler/driver/passes.h"

namespace q3v::driver {

// The whole run of ccq3v0; returns the exit code (0 success, 1 errors, 2 aborted). Installs
// the interrupt and memory-fault handlers unless told not to (a harness that keeps its own,
// such as a fuzzer's). Never calls exit itself.
int driver_main(int argc, char** argv, const PassTable& passes, bool signal_handlers = true);

struct DriverState;
// The steps of a run for tools that call the passes themselves (the test harness), in order:
// the file-name mode and the fresh block as ccq3v0 makes them; then the option analysis and
// the block filling up to the first pass, 0 when there is nothing to compile (usage, help),
// else 1. The driver's own errors throw DriverAbort.
void apply_name_mode(DriverState& d);
void init_block(DriverState& d);
int prepare_block(DriverState& d, int argc, char** argv);

} // namespace q3v::driver
