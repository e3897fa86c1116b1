// Negation, the six relations as values and as jumps, truth jumps and the values of && and
// || in the static model. Every relation ends in a branch of the shared relation table; the
// compare emitters say whether they compared the second operand against the first.
#pragma once

#include "compiler/codegen/shared/cgstate.h"

#include <cstdint>

namespace q3v::cgs {

using cg::ENode;

// The classes the dispatches go by: char types; words (short, int, their unsigned forms,
// enumerations, arrays, pointers, and functions, which stand for their addresses); fields
// and bits.
enum class RelClass { Byte, Word, Bit, Other };
RelClass rel_class(std::uint32_t type_kind);
// The value after a compare: l becomes 1 when the branch is taken, else 0 (an int in AX, or
// a char in A when `in_a`).
void value_from_branch(ENode* l, std::uint8_t branch, bool in_a);
// The descriptor becomes a value in the register (offset and bit 0) of the type.
void value_in(ENode* x, std::uint32_t reg, std::uint32_t type);
// A byte operand made usable: one through DE loaded, an address or index made ready.
void usable_byte(ENode* n);
// The word x or-ed into A (Z set when it is 0), through its pointer byte by byte.
void word_or_in_a(ENode* x);
// A constant's truth as its class reads it (a byte, bit 0 of a bit, else a word).
bool truth_of_const(ENode* x);
// The internal check of this module.
void rel_check(const char* text);

// x = !x, 0 or 1.
void cg_not(ENode* x);
// sense 1: !x; sense 0: x != 0; as 0 or 1.
void cg_inot(ENode* x, int sense);
void cg_cnot(ENode* x, int sense);
void cg_bnot(ENode* x, int sense);

// l = (l op r), 0 or 1.
void cg_compare(std::uint32_t op, ENode* l, ENode* r);
void cg_icompare(std::uint32_t op, ENode* l, ENode* r);
void cg_ccompare(std::uint32_t op, ENode* l, ENode* r);
void cg_bcompare(std::uint32_t op, ENode* l, ENode* r);
// A jump to the label when l op r holds.
void cg_ccjump(std::uint32_t op, std::uint32_t label, ENode* l, ENode* r);
// A jump to the label when x is not zero (sense 1) or zero (sense 0).
void cg_tstjmp(ENode* x, int sense, std::uint32_t label);
void cg_itstjmp(ENode* x, int sense, std::uint32_t label);
void cg_ctstjmp(ENode* x, int sense, std::uint32_t label);
void cg_btstjmp(ENode* x, int sense, std::uint32_t label);
// Two constants: with a label a br when the relation holds; without (0) l becomes 0 or 1.
void exp_opt(std::uint32_t op, std::uint32_t label, ENode* l, ENode* r);
// l = l && r or l || r, from the unevaluated operand nodes.
void cg_landor(std::uint32_t op, ENode* l, ENode* r);
// One operand of && or || as a jump to L with AX = 0 (&&) or 1 (||) there; x becomes kind -1.
void landor(std::uint32_t op, ENode* x, std::uint32_t label, int mark);

// Compare emitters: 1 when the emitted code compares r against l.
int cg_ccmp(std::uint32_t op, ENode* l, ENode* r);
int cg_icmp(std::uint32_t op, ENode* l, ENode* r);
int cg_genccmp(std::uint32_t op, ENode* a, ENode* b);
int cg_genicmp(std::uint32_t op, ENode* a, ENode* b);
// The branch after the byte or word relation (flags set, operands released); the value and
// the jump forms both end in it.
std::uint8_t byte_relation(std::uint32_t op, ENode* l, ENode* r);
std::uint8_t word_relation(std::uint32_t op, ENode* l, ENode* r);

// A bit operand as the bit instructions address it (kinds 1006, 1003, 1005, 1008 and 348):
// the mode (0 short area, 1 SFR), the symbol and offset * 256 + bit number.
struct BitPlace {
    std::uint8_t mode = 0;
    std::uint32_t sym = 0, bits = 0;
};
bool bit_place(ENode* x, BitPlace& place);
// One bit instruction of CY with the bit x in place (kind 1000 through A).
void bitop(std::uint8_t opcode, ENode* x);
// l becomes CY = l xor r.
void cg_genbcmp(ENode* l, ENode* r);
// A = 2 * first + second of the two bits; the relation, mirrored when r came first.
std::uint32_t order_bits(std::uint32_t op, ENode* l, ENode* r);
// An operand of field type loaded, except a one-bit field of the short area (a bit).
void field_operand(ENode* x);

} // namespace q3v::cgs
