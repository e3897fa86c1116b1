// The cross-reference pass xoq3v0 as the driver and the test harness see it: the pass entry,
// the stream closer for the driver's clean-up and the in-file-operation flag.
#pragma once

#include "compiler/core/common_block.h"

#include <cstdint>
#include <cstdio>

extern "C" {

// The pass entry: 0 after a normal run, 1 after an abort.
__attribute__((visibility("default"))) int xo(q3v::core::CommData* block);
__attribute__((visibility("default"))) int xofclose(std::FILE* stream);
__attribute__((visibility("default"))) extern volatile std::uint32_t xofileflag;
}
