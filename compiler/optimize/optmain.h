// The peephole pass's main routine and its function driver.
#pragma once

#include "compiler/core/common_block.h"

#include <cstdint>

namespace q3v::po {

// The pass body on the pass's own block: opens $30 and $11, reads POQ3OPTF, runs optmain
// and keeps both files for the later passes.
void pomain(core::CommData& b);
// One iteration per function, from the first record of $30.
void optmain(const core::CommData& b);
// Reads on to the next function-begin record: true with pos at it (its name read and, with
// verbose byte 1, printed), false with pos 0 at the end of $30.
bool findfunc(const core::CommData& b);
// Reads the function's name into nowFuncName, printing "%s():" with verbose byte 1.
const char* fnameDisp(const core::CommData& b, std::uint32_t sym);
// The driver's step that settles the entry-label bits from hluseflag, deuseflag and
// lastbrflag for the function beginning at p.
void entry_label_bits(const core::CommData& b, std::uint32_t p);

} // namespace q3v::po
