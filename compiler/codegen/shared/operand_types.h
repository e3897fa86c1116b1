// The type of an operand node as the generator rewrites it: a fresh type record of a kind,
// and the node's kind.
#pragma once

#include "compiler/codegen/shared/cgstate.h"
#include "compiler/core/pass_records.h"

#include <cstdint>

namespace q3v::cg {

// Gives the node a new type record of the kind (word 20 of the node).
void settype(ENode* node, std::uint32_t kind);
// The kind of the node's type (0 for none).
std::uint32_t cg_basename(const ENode* node);

// Whether values of a type kind are signed: char, short, int, long and enumerations (which the
// front end ranks and folds as int). Every generator asks this one question the same way:
// routine choice, shifts, comparisons, division, switch.
constexpr bool is_signed_kind(std::uint32_t kind) {
    return kind == core::kTyChar || kind == core::kTyShort || kind == core::kTyInt ||
           kind == core::kTyLong || kind == core::kTyEnum;
}

} // namespace q3v::cg
