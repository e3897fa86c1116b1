// What the one-operand generators, the compound assignment and the bit and bit-field stores
// share: the geometry of a bit-field, the pending output of a value nobody may use, the bit of
// a variable as an operand, and a value brought into AX.
#pragma once

#include "compiler/codegen/operand.h"

#include <cstdint>

namespace q3v::cg {

// A bit-field by its type record: position, width, mask of the width; `byte` 1 and the
// position less 8 when the field starts in the second byte.
struct Field {
    std::uint32_t pos = 0, width = 0, mask = 0, byte = 0;
    // Whether the field lies in one byte and is at most 8 bits wide.
    bool in_byte() const { return width <= 8 && (pos >= 8 || pos + width <= 8); }
};
Field field_of(std::uint32_t type);
// The position and width read as they are (no byte split).
Field field_raw(std::uint32_t type);
bool is_field_kind(std::uint32_t kind);

// Records that only produce the value of an expression: queued so that a caller that drops
// the value drops them too. `always` queues even inside a conditional expression.
struct Pending {
    explicit Pending(bool always = false);
    ~Pending();
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;
    bool on;
};

// A bit of a variable (v.n, operator 348) turned into the variable's state with the bit in
// word 36 and the byte in the offset; other nodes are left alone.
void bit_operand(ENode* node);
// Whether the node is a bit the bit instructions reach: a bit variable, a one-bit field of a
// short-direct variable, a bit in CY or a value in the argument area.
bool bit_like(const ENode* node);
// The bit address (byte offset << 8 | bit) of a short-direct or SFR bit operand.
std::uint32_t bit_address(const ENode* node);

// The pointer pair of an indirect operand, or ~0 for none.
std::uint32_t pointer_of(const ENode* node);
// The copy kept for a store-back owns the pointer pair again once a load released it (a
// register variable's pair stays the variable's).
void keep_pointer(ENode* copy, std::uint32_t ptr);

// A long or floating value into the run-time argument bytes 0-3 (state 1013, code 142),
// word by word through AX.
void into_long_area(ENode* node);
// A source made a bit (converted unless it already is a bit operand) and loaded into CY.
void source_into_carry(ENode* src);

// `body` (of `length` records, a shift of AX by one) run `count` times: dbnz on C or B, else
// dec and bnz on a free X, E or D (not E or D while the operand is reached through DE); BC
// pushed and C used when none is free.
void counted_loop(std::uint32_t count, bool via_de, std::uint32_t length, void (*body)());

// The bit in CY rotated into bit 0 of A: the node holds A, type bit.
void carry_into_a(ENode* node);

// The node holds register r (state 1000, offset 0).
void set_in_reg(ENode* node, std::uint32_t r);
// An integer constant node of a type kind.
void make_icon(ENode* node, std::uint32_t value, std::uint32_t kind);

} // namespace q3v::cg
