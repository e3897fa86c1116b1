// The pass spine: the entry's body, the block publication and the function-name service.
#pragma once

#include "compiler/core/common_block.h"

#include <cstdint>

namespace q3v::front {

// Thrown by the lexer when the error count has passed the message limit: the parse ends and
// the closing steps of samain still run (the pass returns 0).
struct ParseStop {};

// The pass body, in its fixed order of steps.
void samain();
// Copies the block over the driver's, so its clean-up knows the files even after an abort.
void putcomdata(const core::CommData& block);
// Reads the name of the function symbol at `pos` into nowFuncName; in verbose mode prints
// "name():" on standard output. Returns nowFuncName.
const char* fnameDisp(std::uint32_t pos);

// Temp-file bits of the front end's own record files.
inline constexpr std::uint16_t kTmpSymbols = 0x0002;  // $11
inline constexpr std::uint16_t kTmpNodes = 0x0004;    // $12
inline constexpr std::uint16_t kTmpMacros = 0x0008;   // $13
inline constexpr std::uint16_t kTmpFuncInfo = 0x0400; // $20

} // namespace q3v::front
