// Relations: the branch maps, and the compare core that sets CY and Z as for left minus
// right. The values of relations, the compare-and-jump, the zero tests and the && / ||
// values all end in one of these branches.
#pragma once

#include "compiler/codegen/arith.h"
#include "compiler/codegen/opcodes.h"
#include "compiler/codegen/operand.h"

#include <cstdint>

namespace q3v::cg {

namespace rel {
// Outcomes of a relation decided without a compare.
constexpr std::uint8_t kAlways = 0xFF, kNever = 0xFE;
// Code-word bits: signed compares of two variables inline; char arithmetic.
constexpr std::uint32_t kInlineSigned = 0x01, kCharArith = 0x08;
// SFRs from this address on lie outside the short direct area.
constexpr std::uint32_t kFarSfr = 0xFF20;
} // namespace rel

bool is_relation(std::uint32_t op);

// The classes of operand that the tests and values treat alike: chars; int-sized values,
// enumerations, arrays and near pointers; longs and banked function pointers; floating
// kinds; bits and bit-fields; anything else.
enum class ValueClass { Byte, Word, Long, Floating, Bit, Other };
ValueClass value_class(ENode* node);
// Whether the operand is a banked function pointer (three bytes of a long register).
bool banked(ENode* node);
// Branch taken when the relation holds after comparing left with right.
std::uint8_t cc_branch(std::uint32_t op);
// The same after comparing right with left (for > and <=, whose operands were exchanged).
std::uint8_t cc_swapped_branch(std::uint32_t op);
// The relation with its operands exchanged, and the relation that holds when it does not.
std::uint32_t cc_reverse(std::uint32_t op);
std::uint32_t cc_invert(std::uint32_t op);

// Emits the compare of left with right and returns the branch that is taken when the
// relation holds (kAlways / kNever when it is decided without one). The operands' registers
// are released. The zero tests and the bit relations with their own sequences are the
// callers' (compare values and compare-and-jump).
std::uint8_t relation_flags(std::uint32_t op, ENode* left, ENode* right);

// A jump to the label when left relation right holds.
void cg_ccjump(std::uint32_t op, std::uint32_t label, ENode* left, ENode* right);
// The bytes of a long or banked pointer or-ed together in A (Z set when all are 0); with
// `first_to_x` the first byte is copied into X too.
void long_bytes_in_a(ENode* node, bool banked, bool first_to_x);
// The constant 0.0 as a floating node.
void float_zero(ENode* node);

// Where a bit operand lies, as the bit instructions address it: mode 0 short-direct byte,
// 1 SFR; the symbol, and (byte offset << 8) | bit. False for states with no such place; a
// bit of the argument area is released.
struct BitPlace {
    std::uint8_t mode = 0;
    std::uint32_t sym = 0, bits = 0;
};
bool bit_place(ENode* node, BitPlace& place);

// Compare emitters, each setting CY and Z as left minus right.
void cg_ccmp(ENode* left, ENode* right);
void cg_genicmp(ENode* left, ENode* right);
void cg_genbcmp(ENode* left, ENode* right);
void bitop(std::uint8_t op, ENode* node);
void cg_lcmpcall(ENode* left, ENode* right);
void cg_fcmpcall(ENode* left, ENode* right);

// The logical not of a char and of a float (the node receives an int, or a char with char
// arithmetic); `invert` 1 gives !x, 0 the truth value.
void cg_cnot(ENode* node, int invert);
void cg_fnot(ENode* node);

// Bit relations, whose jump and value forms share the combination of the two bits.
// Bit relations folded by a constant: kAlways, kNever, or 0 when not folded; `test` is then
// set for the zero test of the other operand (sense 1 its truth, 0 its not).
std::uint8_t bit_fold(std::uint32_t op, ENode*& left, ENode*& right, int& sense);
// n = 2 * left + right in A (A claimed; the relation reversed when the operands were taken
// the other way round).
std::uint32_t bit_pair_in_a(std::uint32_t op, ENode* left, ENode* right);

// A bit-field operand loaded, except a 1-bit field in the short direct area.
void load_field(ENode* node);
// Kinds whose values need no conversion between them (the floating kinds are all single).
bool same_representation(std::uint32_t from, std::uint32_t to);
// Claims a register for the node without a value in it.
void claim_for(std::uint32_t reg, ENode* node);
// Releases the node's registers and marks it consumed.
void consume(ENode* node);
// The 0/1 sequence after a compare: the node becomes an int in AX (a char in A with char
// arithmetic when `as_char`).
void materialise(ENode* node, std::uint8_t branch, bool as_char);

} // namespace q3v::cg
