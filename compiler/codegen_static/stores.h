// Stores of the static model: plain and compound assignment, bit, bit-field and block
// stores, the initial data of static variables and the run-time initialisation of automatic
// ones.
#pragma once

#include "compiler/codegen/shared/cgstate.h"

#include <cstdint>

namespace q3v::cgs {

using cg::ENode;

// 1 while the initial image of an automatic aggregate is written inside the code.
extern std::uint32_t datainit_flag;
// 1 while a compound assignment to a bit field is generated; 1 while an increment or
// decrement of one is.
extern std::uint32_t exmove_field_flag, incdec_field_flag;

int datainit(std::uint32_t sym, std::uint32_t init);
void define_with_init(std::uint32_t sym, std::uint32_t init, std::uint32_t size);
void localinit(std::uint32_t sym, std::uint32_t init);
void localassign(std::uint32_t sym, std::uint32_t init);

// Plain assignment; the destination describes the assignment's value afterwards.
void cg_assign(ENode* dst, ENode* src);
void cg_cassign(ENode* dst, ENode* src);
void cg_iassign(ENode* dst, ENode* src);
void cg_assignerr(ENode* dst, ENode* src);
// The direct store of a byte or word for =, +=, -=, &=, ^=, |=.
void cg_exop(std::uint32_t op, ENode* dst, ENode* src);
// Compound assignment *= to |=.
void cg_exmove(std::uint32_t op, ENode* dst, ENode* src);
void cg_mstore(ENode* dst, ENode* src);
void cg_bstore(ENode* dst, ENode* src);
void cg_bfstore(ENode* dst, ENode* src);
void cg_bfstore_c(ENode* dst, ENode* src);
void cg_bfstore_i(ENode* dst, ENode* src);
// A field in the short direct area combined directly; false when the caller must load,
// operate and store.
bool cg_bfexop(std::uint32_t op, ENode* dst, ENode* src);

// What compound assignment takes from the operators: an increment or decrement of the
// destination (305, 306), and the general load-operate-store path.
void incdec_store(std::uint32_t op, ENode* dst);
void general_compound(std::uint32_t op, ENode* dst, ENode* src);

// The mask of a field of w bits.
inline std::uint32_t bitmask(std::uint32_t w) {
    return w >= 32 ? 0xFFFFFFFFu : (1u << w) - 1;
}

} // namespace q3v::cgs
