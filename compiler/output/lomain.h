// The output pass's run over the record files that the earlier passes left: the symbol file
// $11, the instruction records $30 and the function information $31.
#pragma once

#include "compiler/core/common_block.h"

#include <cstdint>

namespace q3v::lo {

inline constexpr std::uint16_t kTmpSymbolFile = 0x0002; // tmp_flags: $11
inline constexpr std::uint16_t kTmpInstrFile = 0x0002;  // tmp_flags2: $30
inline constexpr std::uint16_t kTmpInfoFile = 0x0004;   // tmp_flags2: $31

// The pass body on the pass's own copy of the block; comw is the driver's block, which is
// brought up to date after each temporary file is opened or closed. file_flag is 1 while
// the pass opens, writes, closes or moves an output file (the driver defers Ctrl-C).
void lomain(core::CommData& block, core::CommData* comw, volatile int& file_flag);

} // namespace q3v::lo
