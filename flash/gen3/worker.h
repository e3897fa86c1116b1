// The worker thread of a programmer context.
#pragma once

#include "flash/gen3/context.h"

namespace q3v::flash::gen3 {

// Runs until quit: waits for commands, runs one step of the current sequence per pass,
// refuses commands while busy, obeys abort.
void worker_main(FlshContext& c);

} // namespace q3v::flash::gen3
