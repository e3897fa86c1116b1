// Constant folds on the 32-bit value words of operand nodes: widths and signedness as the
// generator reads them, never relying on host signed overflow or a host division by zero.
#pragma once

#include <cstdint>

namespace q3v::cg {

// Sign-extends the low `bits` of a value.
std::uint32_t sext(std::uint32_t v, int bits);
// An arithmetic right shift of a 32-bit pattern.
std::uint32_t sar32(std::uint32_t v, std::uint32_t n);
// The value cut to `bits` (below 32), sign-extended when `sign`.
std::uint32_t wrap_to(std::uint32_t v, int bits, bool sign);
// The value as a constant of the type kind holds it: cut to a byte or word kind's width,
// sign-extended when the kind is signed; a long's as it is. Consumers read constants this
// way, so a fold that makes one leaves it so (an unsigned word's all-ones is 0000FFFFH).
std::uint32_t fit_to_kind(std::uint32_t v, std::uint32_t kind);
// a / b (or a % b with `rem`) of the values read as `bits` wide (up to 32), signed or not:
// truncating, the remainder with the dividend's sign. False for a divisor of 0, which is left
// to the run time.
bool fold_divide(bool rem, std::uint32_t a, std::uint32_t b, int bits, bool sign,
                 std::uint32_t& out);

} // namespace q3v::cg
