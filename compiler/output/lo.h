// The output pass loq3v0 as the driver and the test harness see it: the pass entry, the
// close routine for the streams the pass leaves open, and its in-file-operation flag.
#pragma once

#include "compiler/core/common_block.h"

#include <cstdint>
#include <cstdio>

#define Q3V_LO_API __attribute__((visibility("default")))

extern "C" {

// The pass entry: 0 after a normal run, 1 after an abort.
Q3V_LO_API int lo(q3v::core::CommData* block);
// Closes a standard stream (the driver's clean-up of output files the pass left open).
Q3V_LO_API int lofclose(std::FILE* stream);
// 1 while the pass opens, writes, closes or moves an output file.
Q3V_LO_API extern volatile std::uint32_t lofileflag;
}
