// The outputs the pass writes after the object, each built in its own files; lomain calls
// them in this order and they read the run's state through pass_state().
#pragma once

#include "compiler/core/common_block.h"

namespace q3v::lo {

void asm_main(core::CommData& block); // the assembler source (-A)
void ppl_main(core::CommData& block); // the preprocess list (-P)
void err_main(core::CommData& block); // the error lists (-E, -SE), with $11 open

} // namespace q3v::lo
