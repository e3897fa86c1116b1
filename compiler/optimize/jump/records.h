// Record access of the jump optimiser: $30 and $11 are the optimisers' shared handles
// (compiler/optimize/state.h), read and written by position.
#pragma once

#include "compiler/codegen/record/oprec.h"
#include "compiler/optimize/jump/lists.h"
#include "compiler/optimize/opcodes.h"

namespace q3v::jo {

using po::is_func_begin;
using po::kOpFuncEnd;
using po::kOpLabel;
using po::kOpLine;
inline constexpr std::uint8_t kOpAsm = 209;
inline constexpr std::uint8_t kOpAsm2 = 217;
inline constexpr std::uint8_t kModeHasAsm = 0x20; // function-begin mode: holds assembler source

// The record at p; false (r zeroed) when $30 holds none there.
bool record_at(Pos p, cg::OpRec& r);
void put_record(Pos p, const cg::OpRec& r);

} // namespace q3v::jo
