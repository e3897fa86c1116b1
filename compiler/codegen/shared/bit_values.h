// A bit operand turned into a char (0 or 1 in A) or an int (0 or 1 in AX, bytes exchanged);
// both models use them, reaching their loads through the model interface.
#pragma once

#include "compiler/codegen/shared/cgstate.h"

namespace q3v::cg {

void bit2char(ENode* node);
void bit2int(ENode* node);

} // namespace q3v::cg
