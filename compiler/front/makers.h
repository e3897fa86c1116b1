// The expression makers' shared pieces: the node under construction with its operands, the
// declared-type walk of indirections, the assignment compatibility check, and the rule groups
// that b_make hands an operator to.
#pragma once

#include "compiler/core/pass_records.h"

#include <cstdint>

namespace q3v::front {

// A binary node being built: its buffer, its position, the operator's source position and the
// operands as read back. The rules change the buffer; b_make writes it at the end.
struct Build {
    std::uint32_t op = 0, at = 0, file = 0, line = 0;
    std::uint32_t lp = 0, rp = 0; // operand positions (the left is a type for casts and sizeof)
    core::EnodeRec n, l, r;

    // Reads the operands again after a helper changed them in place.
    void reload();
    std::uint32_t lt() const { return l.type(); }
    std::uint32_t rt() const { return r.type(); }
    // The node takes a fresh copy of that type.
    void copyType(std::uint32_t type);
    // The node's own type record takes that kind; its qualifier bits stay.
    void setKind(std::uint32_t kind);
    // Message 533 (with its companion) for the operand at that position.
    void bad(std::uint32_t operand) const;
    // Folds the node over its operands as they are now; 1 when it became a constant.
    int fold();
};

// Sets the kind of a type record, keeping its qualifier bits.
void setKind(std::uint32_t type, std::uint32_t kind);
// A constant operand: floating, integer or character constant.
bool isConstNode(const core::EnodeRec& n);
bool isIntConstNode(const core::EnodeRec& n);
// The kind an integer of that type promotes to (C's value-preserving rule; a bit-field
// narrower than int becomes int); other kinds are their own.
std::uint32_t promotedKind(std::uint32_t type);
bool isCharKind(std::uint32_t kind);
// A pointer to void; making a pointer record point to a fresh void record.
bool pointsToVoid(std::uint32_t type);
void pointToVoid(std::uint32_t type);

// In char-arithmetic mode: an int constant in -128..127 becomes char, an unsigned int
// constant (or an int one when `int_too`) below 256 unsigned char; the record is changed.
// Returns the operand's kind afterwards.
std::uint32_t narrowSmallConst(std::uint32_t operand, bool to_char, bool int_too);

// The declared type that an expression's value comes from, walked down through indirections,
// members and calls: the type of the object at the bottom (an identifier's declared type, a
// cast's target, a string or constant's own) stepped down once per indirection. `base` is
// the node at the bottom. An expression of another shape is an internal error.
struct Declared {
    std::uint32_t type = 0;
    core::EnodeRec base;
    // False when the expression takes more addresses than it follows pointers (&x): `type`
    // is then the declared type under the addresses, not the expression's own.
    bool exact = true;
};
Declared walkDeclared(std::uint32_t expr);

// Assignment compatibility of a source (already folded) with a target type; `text` names the
// construct in message 532 ("=" or "return"); the loss check runs when `loss` is set.
void assignCheck(std::uint32_t target, std::uint32_t source, const char* text, bool loss,
                 std::uint32_t file, std::uint32_t line);

// Rule groups of b_make (makers_pointer.cpp).
void ruleAdditive(Build& b);
std::uint32_t ruleSubscript(Build& b);
void ruleCast(Build& b);
void ruleSizeof(Build& b);
void ruleArms(Build& b);

} // namespace q3v::front
