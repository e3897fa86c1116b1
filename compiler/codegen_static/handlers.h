// The type handlers behind the operator entries of *, /, %, ++ and --, &, ^ and |, << and >>
// and ~: one per operand type kind, picked by the entries' dispatch table (dispatch.cpp).
#pragma once

#include "compiler/codegen_static/arith.h"

#include <cstdint>

namespace q3v::cgs {

// Division and remainder by the left operand's type (cg_imul and cg_cmul: arith.h).
void cg_cdiv(ENode* l, ENode* r);
void cg_cmod(ENode* l, ENode* r);
void cg_ucdiv(ENode* l, ENode* r);
void cg_ucmod(ENode* l, ENode* r);
void cg_idiv(ENode* l, ENode* r);
void cg_imod(ENode* l, ENode* r);
void cg_uidiv(ENode* l, ENode* r);
void cg_uimod(ENode* l, ENode* r);

// Increment and decrement (operator 305, 306, 404 or 405).
void cg_cincdec(std::uint32_t opr, ENode* x);
void cg_iincdec(std::uint32_t opr, ENode* x);
void cg_pincdec(std::uint32_t opr, ENode* x);
void cg_bincdec(std::uint32_t opr, ENode* x);
void cg_bfincdec(std::uint32_t opr, ENode* x);

// &, ^ and | (operator 307, 323 or 324).
void cg_candor(std::uint32_t opr, ENode* l, ENode* r);
void cg_iandor(std::uint32_t opr, ENode* l, ENode* r);
void cg_bandor(std::uint32_t opr, ENode* l, ENode* r);

// << and >> of a bit (cg_cshift and cg_ishift: arith.h).
void cg_bshift(std::uint32_t opr, ENode* l, ENode* r);
// A variable shift count as a byte in a register other than A and X.
void place_count(ENode* l, ENode* r);

// ~ (cg_icompl: arith.h).
void cg_ccompl(ENode* x);
void cg_bcompl(ENode* x);

} // namespace q3v::cgs
