// The constant makers: each gives a constant node its value and a new const type by the
// target's rules (16-bit int, 32-bit long, floating constants at single precision, strings in
// the symbol file, character constants of at most two bytes). An error node is left unchanged.
#pragma once

#include "compiler/core/softfloat.h"

#include <cstdint>

namespace q3v::front {

void icon_val(std::uint32_t node, const char* text);
// Whether the node is the integer constant 0x80000000 written without an unsigned suffix:
// negated, it is the long -2147483648. A constant written with the suffix, and one folded from
// an expression (`-(1UL * 2147483648UL)`), keep their unsigned long type. Forgotten at the
// start of each pass.
bool negates_to_long(std::uint32_t node);
void constants_reset();
void fcon_val(std::uint32_t node, const char* text);
// `bytes` is the string after the lexer's escape processing, `length` its byte count.
void scon_val(std::uint32_t node, const char* bytes, std::uint32_t length);
// `text` is what stands between the quotes.
void ccon_val(std::uint32_t node, const char* text);

// Floating constants in "$11": a status word raises 314 on overflow, else 315 on underflow, at
// the lexer's position; rounding to single precision and back checks both steps; a double is
// stored in a fresh 8-byte slot and read back from one (0 reads as +0).
void check_float_status(int status);
fp::FpDouble round_to_single(const fp::FpDouble& d);
std::uint32_t store_double(const fp::FpDouble& d);
fp::FpDouble load_double(std::uint32_t pos);

} // namespace q3v::front
