// The type of an operand node as the generator rewrites it: a fresh type record of a kind,
// and the node's kind.
#pragma once

#include "compiler/codegen/shared/cgstate.h"

#include <cstdint>

namespace q3v::cg {

// Gives the node a new type record of the kind (word 20 of the node).
void settype(ENode* node, std::uint32_t kind);
// The kind of the node's type (0 for none).
std::uint32_t cg_basename(const ENode* node);

} // namespace q3v::cg
