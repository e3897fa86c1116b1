// A bit operand turned into a char (0 or 1 in A) or an int (0 or 1 in AX, bytes exchanged),
// or kept as a bit in A; both models use them, reaching their loads through the model interface.
#pragma once

#include "compiler/codegen/shared/cgstate.h"

namespace q3v::cg {

void bit2char(ENode* node);
void bit2int(ENode* node);
// A bit operand into A (its value in bit 0, the other bits undefined).
void bit_to_a(ENode* node);
// A bit value held in CY (a ?: of bits, a bit compare) into A: an operator's other operand
// may be loaded into CY, or computed with instructions that set it.
void out_of_carry(ENode* node);

} // namespace q3v::cg
