// The static model's arithmetic: the operator entries the walk and compound assignment call,
// and the byte and word ALU forms and run-time call sequences they are built from.
#pragma once

#include "compiler/codegen/shared/cgstate.h"
#include "compiler/codegen/shared/steps.h"

#include <cstdint>
#include <span>

namespace q3v::cgs {

using cg::ENode;

// Operator entries: the result is left in the first operand.
void cg_add(ENode* l, ENode* r);
void cg_sub(ENode* l, ENode* r);
void cg_min(ENode* x);
void cg_mul(ENode* l, ENode* r);
void cg_div(std::uint32_t op, ENode* l, ENode* r);
void cg_incdec(std::uint32_t op, ENode* x);
void cg_andor(std::uint32_t op, ENode* l, ENode* r);
void cg_shift(std::uint32_t op, ENode* l, ENode* r);
void cg_compl(ENode* x);
// The entry of a binary operator code (309 +, 310 -, 308 *, 313 /, 314 %, 307 &, 323 ^,
// 324 |, 315 <<, 316 >>); false for another code.
bool cg_binary(std::uint32_t op, ENode* l, ENode* r);

// Type handlers the other handlers call.
void cg_imin(ENode* x);
void cg_cmin(ENode* x);
void cg_imul(ENode* l, ENode* r);
void cg_cmul(ENode* l, ENode* r);
void cg_ishift(std::uint32_t op, ENode* l, ENode* r);
void cg_cshift(std::uint32_t op, ENode* l, ENode* r);
void cg_csub(ENode* l, ENode* r);
void cg_icompl(ENode* x);

// ALU forms. `how` 1: the operand is a word and `byte` picks its half; 0 and 2 a byte, 2
// releasing its registers afterwards.
void emit_aluc(std::uint8_t op, ENode* x, std::uint32_t byte, int how);
void op_aluc(std::uint8_t op, ENode* l, ENode* r);
void emit_alui(std::uint8_t op, ENode* l, ENode* r);
void op_alui(std::uint8_t op, ENode* l, ENode* r);
void op_aluisub(std::uint8_t op, ENode* l, ENode* r);
// Two words read through addresses each need an index pair: DE free (or already one of
// theirs) as well as HL. Without it r's word is loaded first, else isindex would move each
// address out of HL to make room for the other.
void word_through_index_pairs(ENode* l, ENode* r);
void cg_iucalu(std::uint32_t opr, ENode* w, ENode* c);
// Run-time calls on two bytes (C and A, result in A) and two words (BC and AX, result AX).
void charbinary(ENode* l, ENode* r, std::uint32_t ns, std::uint32_t nu);
void intbinary(ENode* l, ENode* r, std::uint32_t ns, std::uint32_t nu);

// Shared small pieces.
bool const_of(const ENode* n, std::uint32_t v);
void make_const(ENode* n, std::uint32_t v);
// The right operand becomes the result; the left keeps its type.
void take_right(ENode* l, ENode* r);
// A result operand read through a pointer or index is loaded.
void load_if_address(ENode* n, bool indexed_too);
// A cast of an operator's operand (the cast mode of operators).
void cast_to(ENode* n, std::uint32_t type);
// The plain call of run-time routine n.
void rt_call_static(std::uint32_t n);
// mulu X and divuw C, or the callt calls of their routines on a chip without them.
void emit_mulu();
void emit_divuw();
std::uint32_t muldiv_kind();
// A constant count or factor.
ENode count_node(std::uint32_t n);
// The internal check of a type dispatch.
void type_error(const char* format, std::uint32_t a, std::uint32_t b, std::uint32_t c = 0);
// -QL level bits.
bool ql2();
bool ql3();
bool ql4();

// A loop counter: the first free register of `order` (claimed), else BC pushed and C used.
struct Counter {
    std::uint32_t reg = 0;
    bool pushed = false;
};
Counter counter_claim(std::span<const std::uint32_t> order);
void counter_release(const Counter& c);
// `body` repeated by the counter loaded with n beforehand (0: the counter is already loaded):
// dbnz r,$-bytes for C and B, else a label, the body, dec r, bnz. `keep` writes every loop
// record with no short form.
void counter_loop(const Counter& c, std::uint32_t body_bytes, void (*body)(const void*),
                  const void* ctx, bool keep);
void counter_loop_steps(const Counter& c, std::uint32_t body_bytes, std::span<const cg::Step> body);

} // namespace q3v::cgs
