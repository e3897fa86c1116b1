// The worker thread of a second-generation context.
#pragma once

#include "flash/gen2/context.h"

namespace q3v::flash::gen2 {

// Runs until quit: waits for commands, runs one step of the current sequence per pass,
// refuses commands while busy, obeys abort. The port stays open between sequences.
void worker_main(FlshContext& c);

} // namespace q3v::flash::gen2
