// Char arithmetic kept in bytes (char-arithmetic mode): which byte results hold C's value,
// and the operands computed in int where the whole value is used.
#pragma once

#include <cstdint>

namespace q3v::front {

// Whether the node's value is what C gives it: true for every node that is not of a char
// kind, for char values of their own (variables, constants, calls, casts, assignments), and
// for byte operations that cannot leave the byte's range in C (an unsigned char & anything,
// a right shift, ...); false for c1 + c2, u << 1, ~u and the like.
bool byteIsWhole(std::uint32_t node);
// The node computed as C computes it: a byte operation and the byte operations under it in
// int, char values below them promoted; another char node promoted.
void computeInInt(std::uint32_t node);
// In char-arithmetic mode, an operand whose whole value is used: computed in int when its
// byte may differ from C's value.
void wholeValue(std::uint32_t node);
// An unsigned int constant that char-arithmetic mode narrowed to unsigned char: C still
// gives its operators unsigned int.
void narrowedUnsigned(std::uint32_t node);
// Forgets the narrowed constants (a new pass).
void byte_values_reset();
// A byte operation or narrowed constant whose C type is unsigned int (an unsigned constant
// narrowed to a byte among its operands).
bool unsignedInC(std::uint32_t node);
// Both operands of char kinds, one signed and one unsigned.
bool signsDiffer(std::uint32_t left, std::uint32_t right);

} // namespace q3v::front
