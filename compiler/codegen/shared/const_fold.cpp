/*
 * Folds constants on unsigned 32-bit words, so wraparound is well defined. Operands are first cut
 * to their width, then divided or shifted.
 */
#include "compiler/codegen/shared/const_fold.h"

#include "compiler/codegen/shared/operand_types.h"

namespace q3v::cg {

// Flipping the sign bit and subtracting it extends the sign: for 8 bits, FFH becomes 7FH, minus
// 80H is FFFFFFFFH. For 32 bits the mask wraps to all ones.
std::uint32_t sext(std::uint32_t v, int bits) {
    const std::uint32_t m = 1u << (bits - 1);
    v &= (m << 1) - 1;
    return (v ^ m) - m;
}

// n must be below 32.
std::uint32_t sar32(std::uint32_t v, std::uint32_t n) {
    return (v & 0x80000000u) ? ~(~v >> n) : v >> n;
}

std::uint32_t wrap_to(std::uint32_t v, int bits, bool sign) {
    // Returns early because a shift by 32 is undefined.
    if (bits >= 32) return v;
    return sign ? sext(v, bits) : v & ((1u << bits) - 1);
}

std::uint32_t fit_to_kind(std::uint32_t v, std::uint32_t kind) {
    const int bits = kind == core::kTyChar || kind == core::kTyUchar   ? 8
                     : kind == core::kTyLong || kind == core::kTyUlong ? 32
                                                                       : 16;
    return wrap_to(v, bits, is_signed_kind(kind));
}

bool fold_divide(bool rem, std::uint32_t a, std::uint32_t b, int bits, bool sign,
                 std::uint32_t& out) {
    const std::uint32_t ua = wrap_to(a, bits, sign), ub = wrap_to(b, bits, sign);
    if (ub == 0) return false;
    if (!sign) {
        out = rem ? ua % ub : ua / ub;
        return true;
    }
    // 64-bit operands: -2^31 / -1 stays defined.
    const std::int64_t x = static_cast<std::int32_t>(ua), y = static_cast<std::int32_t>(ub);
    // Wraps the quotient again: at 8 bits, -128 / -1 = 128 becomes -128.
    out = wrap_to(static_cast<std::uint32_t>(rem ? x % y : x / y), bits, true);
    return true;
}

} // namespace q3v::cg
