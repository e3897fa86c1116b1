// The jump optimiser's main routine and its walk over the functions of $30.
#pragma once

#include "compiler/core/common_block.h"

namespace q3v::jo {

// Code-option bit of the jump optimiser.
inline constexpr std::uint32_t kCodeJumpOpt = 0x40;

// The pass body on the pass's own block: with code-option bit 0x40 opens $30 and $11,
// runs jump_main and keeps both for the next pass; without it changes nothing.
void jomain(core::CommData& b);
// Every function of $30 from its start.
void jump_main(const core::CommData& b);
// Reads on to the next function to optimise: true with js.funcpos at its begin record,
// false at the end of $30. A function holding assembler source loses mode bit 0x20 of its
// begin record, raises message 915 and is passed over.
bool nextfunc(const core::CommData& b, std::uint32_t& from);

} // namespace q3v::jo
