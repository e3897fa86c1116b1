// What the arithmetic generators share: the run-time routines they call by index, the
// loads of an operand into A or AX, and small questions about operands.
#pragma once

#include "compiler/codegen/operand.h"
#include "compiler/codegen/shared/rt_numbers.h"

#include <cstdint>

namespace q3v::cg {

// A long unary library call whose routine takes a second argument: `before_call(arg)` runs
// once the operand is in _@RTARG0-3 (the long shifts load their count into A there).
void long_area_call(ENode* node, std::uint32_t sidx, std::uint32_t uidx,
                    void (*before_call)(ENode*), ENode* arg);

// A unary library call on a long or float whose routine answers in AX (the logical not):
// a value another operand keeps in AX moves away before the call, and the node ends as the
// int in AX.
void ax_answer_call(ENode* node, std::uint32_t sidx, std::uint32_t uidx, bool is_float);

// call !@@routine, or callt [@@routine].
void rt_call(std::uint32_t index);
void rt_callt(std::uint32_t index);

// The operand's value into A (a byte) or AX (a word), claimed for the node.
void load_a(ENode* node);
void load_ax(ENode* node);

// Whether the operand is a value held in the register (or pair) `reg`.
bool in_reg(const ENode* node, std::uint32_t reg);
// Whether the operand is an object reached through a register pair.
inline bool is_indirect(const ENode* node) {
    return node->w[0] == kIndirect;
}
// An address operand as a value in a pair: an automatic array or element address (the frame
// pointer plus an offset, which no memory operand reads) computed, a pending offset added.
void address_value(ENode* node, const char* text);
// The operand's type kind, bit-fields and enumerations as they are.
std::uint32_t kind_of(const ENode* node);
// The byte of a register operand (a pair's low or high byte, or the byte register plus
// `ofs`), and of an operand in the argument area (byte, word or long code).
std::uint32_t reg_byte(std::uint32_t reg, std::uint32_t ofs);
std::uint32_t area_byte(std::uint32_t code, std::uint32_t ofs);
// AX emptied for a result (its occupant moves elsewhere) unless `owner` holds it.
void clear_ax(ENode* owner);
// A value in AX moved to another pair, so that A and X can be worked on.
void out_of_ax(ENode* node);
// The node becomes a value in AX (plain, or byte-swapped 1002).
void bind_ax(ENode* node, std::uint32_t state);
// The node's value was handed over to the operation (the right operand of a library call or
// of an ALU form).
void consumed(ENode* node);
// The multiply/divide kind of the chip: 1 library forms, 2 16-by-8 multiply, else neither.
std::uint32_t muldiv_mode();
// mulu x (A by X into AX) and divuw c (AX by C, the remainder in C), or their library forms
// in chip mode 1.
void emit_mulu();
void emit_divuw();

} // namespace q3v::cg
