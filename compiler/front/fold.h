// Constant folding of the expression makers: arithmetic on constant operands, casts of
// constants, and integer constants converted to floating for the usual conversions. The
// folders change the node buffer the maker holds; the maker writes it.
#pragma once

#include "compiler/core/pass_records.h"

#include <cstdint>

namespace q3v::front {

// Folds the node over its operands (right is null for unary operators); 1 when the node
// became a constant or the chosen arm of `?:`.
int expCalc(core::EnodeRec& node, const core::EnodeRec& left, const core::EnodeRec* right);
// Folds a cast of a constant to the target type; 1 when folded.
int castCalc(core::EnodeRec& node, std::uint32_t target, const core::EnodeRec& operand);
// Rewrites a constant address (a member or element of an object at a cast constant address)
// into an integer constant at its position; 1 when the expression is an integer or character
// constant afterwards. Declared in pending.h as well, for the spine.
int constExpCalc(std::uint32_t expr);
// Turns the integer or character constant at that position into a floating constant.
void iconToFcon(std::uint32_t pos);

} // namespace q3v::front
