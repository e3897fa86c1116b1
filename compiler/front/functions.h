// Function definitions: the definition node and its resolution against an earlier declaration
// (fn_make), the bank a definition is placed in, and the static model's choice of the variables
// that live in registers.
#pragma once

#include <cstdint>

namespace q3v::front {

// A 417 node for the function symbol with its parameter declarations; 0 when the storage
// class is refused. Settles the earlier declaration, the bank, and the support functions.
std::uint32_t fn_make(std::uint32_t sym, std::uint32_t params, std::uint32_t unused);
// Places the function type in its bank from the function-information file; `declared` says
// whether an earlier declaration exists, `is_static` which storage the file is asked for.
void bank_placement(std::uint32_t sym, std::uint32_t type, bool declared, bool is_static);
// Static model: which register and short-direct-area variables among the parameters and the
// locals (418 chains) get registers.
void select_registers(std::uint32_t params, std::uint32_t locals);

// Forgets the unit's once-only declarations (a new pass).
void functions_reset();

} // namespace q3v::front
