// The jump optimiser joq3v0 as the driver and the test harness see it: the pass entry.
#pragma once

#include "compiler/core/common_block.h"

extern "C" {

// The pass entry: 0 after a normal run, 1 after an abort.
__attribute__((visibility("default"))) int jo(q3v::core::CommData* block);
}
