// The operator generators the expression walk, the condition walk and the statements call.
// Operands are evaluated nodes in their operand states; results are left in the node named.
#pragma once

#include "compiler/codegen/operand.h"

#include <cstdint>

namespace q3v::cg {

// Run-time library calls by routine index (signed and unsigned forms).
void charbinary(ENode* left, ENode* right, std::uint32_t sidx, std::uint32_t uidx);
void intbinary(ENode* left, ENode* right, std::uint32_t sidx, std::uint32_t uidx);
void longunary(ENode* node, std::uint32_t sidx, std::uint32_t uidx);
void longbinary(ENode* left, ENode* right, std::uint32_t sidx, std::uint32_t uidx);
void floatunary(ENode* node, std::uint32_t idx);
void floatbinary(ENode* left, ENode* right, std::uint32_t idx);

// ALU operand forms: A or AX combined with an operand in any state.
void op_aluc(std::uint8_t op, ENode* node, std::uint32_t byte_ofs);
void op_char(std::uint8_t op, ENode* node);
void op_alui(std::uint8_t op, ENode* node);
void op_aluiindex(std::uint8_t op, ENode* left, ENode* right);
void cg_iucalu(std::uint32_t opcode, ENode* inode, ENode* ucnode);

// Addition and subtraction.
void cg_add(ENode* left, ENode* right);
void cg_sub(ENode* left, ENode* right);
void cg_iadd(ENode* left, ENode* right);
void cg_isub(ENode* left, ENode* right);

// Multiplication, division and remainder (opcode 313 or 314).
void cg_mul(ENode* left, ENode* right);
void cg_div(std::uint32_t opcode, ENode* left, ENode* right);

// Unary operators, increments and truth values.
void cg_min(ENode* node);
void cg_compl(ENode* node);
void cg_not(ENode* node);
void cg_incdec(std::uint32_t opcode, ENode* node);
void cg_itruth(ENode* node, int sense);
void cg_lnot(ENode* node);
void cg_btruth(ENode* node, int sense);

// Bitwise operators and shifts.
void cg_andor(std::uint32_t opcode, ENode* left, ENode* right);
void cg_shift(std::uint32_t opcode, ENode* value, ENode* count);
void cg_ishift(std::uint32_t opcode, ENode* value, ENode* count);
void cg_cshift(std::uint32_t opcode, ENode* value, ENode* count);
void cg_lshift(std::uint32_t opcode, ENode* value, ENode* count);

// Relations as values, conditions as jumps, && and || as values.
void cg_compare(std::uint32_t opcode, ENode* left, ENode* right);
// A relation between two constants: with a label a jump when it holds, without one the
// left node becomes the int constant 1 or 0.
void exp_opt(ENode* node, std::uint32_t relation, std::uint32_t label, ENode* left, ENode* right);
void cg_cexp(ENode* cond, int sense, std::uint32_t label);
void cg_tstjmp(ENode* node, int sense, std::uint32_t label);
void cg_landor(std::uint32_t opcode, ENode* node);
// The walk's handlers of !, && / || and ?: (the node receives the value).
void cg_notexp(ENode* node);
void cg_landorexp(ENode* node);
void cg_quest(ENode* node);

// Compound assignment and the bit and bit-field stores.
void cg_exmove(std::uint32_t opcode, ENode* left, ENode* right);
// &=, ^= and |= on a field of a short-direct variable in one instruction or two; 0 when the
// general path must do it.
int cg_bfexop(std::uint32_t opcode, ENode* dst, ENode* src);
void cg_bstore(ENode* dst, ENode* src);
void cg_bfstore(ENode* dst, ENode* src);
void cg_bfstore_c(ENode* dst, ENode* src);
void cg_bfstore_i(ENode* dst, ENode* src);
// Set while the destination of a compound assignment (exmove) or of an increment (incdec) is
// a bit-field: a pointer in DE already stands on the field's byte.
extern std::uint32_t exmove_field_flag, incdec_field_flag;

// Calls and return values.
void cg_call(ENode* node, ENode* func, ENode* args);
void cg_ret(ENode* value);

} // namespace q3v::cg
