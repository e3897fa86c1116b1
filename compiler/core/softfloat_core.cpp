// Working form: sign, biased exponent and a mantissa whose hidden bit sits at bit 61 of a
// 64-bit word while operating (headroom for a carry above it) and at bit F+3 while rounding,
// F being the fraction width, so that the three lowest bits are guard, round and sticky.
#include "compiler/core/softfloat_core.h"

namespace q3v::fp::core {
namespace {

constexpr int kWorkHidden = 61;

// Shift right, any 1 shifted out sets bit 0.
inline uint64_t shift_right_sticky(uint64_t m, int n) {
    if (n <= 0) return m;
    if (n >= 64) return m != 0;
    return (m >> n) | ((m & ((uint64_t(1) << n) - 1)) != 0);
}

inline int top_bit(uint64_t m) {
    return 63 - __builtin_clzll(m);
}

struct Format {
    int frac_bits;
    int exp_max; // largest biased exponent of a finite value
};
constexpr Format kDouble{52, 2046};
constexpr Format kFloat{23, 254};

// The rounding of every operation. m (non-zero) scaled so that bit 61 is worth 2^(exp-bias).
// Returns the status; *out gets the packed pattern (without the sign for the caller to OR).
template <const Format& f> inline int round_to(int exp, uint64_t m, uint64_t* out) {
    const int hidden = f.frac_bits + 3;
    // Normalise so that the hidden bit is at 'hidden'.
    int top = top_bit(m);
    exp += top - kWorkHidden;
    if (top > hidden) {
        m = shift_right_sticky(m, top - hidden);
    } else {
        m <<= hidden - top;
    }
    int status = 0;
    if (exp <= 0) {
        // Denormal range: shift the unrounded mantissa into place with exponent 1.
        m = shift_right_sticky(m, 1 - exp);
        exp = 1;
    }
    if (m & 7) status |= FP_INEXACT;
    if ((m & 4) && (m & 0xB)) m += 8;
    m >>= 3;
    if (m >> (f.frac_bits + 1)) { // carry out of the mantissa
        m >>= 1;
        ++exp;
    }
    if (!(m >> f.frac_bits)) { // not normal: a denormal or zero, exponent field 0
        if (status & FP_INEXACT) status |= FP_UNDERFLOW;
        *out = m;
        return status;
    }
    if (exp > f.exp_max) {
        *out = uint64_t(f.exp_max + 1) << f.frac_bits;
        return FP_OVERFLOW | FP_INEXACT;
    }
    *out = uint64_t(exp) << f.frac_bits | (m & ((uint64_t(1) << f.frac_bits) - 1));
    return status;
}

struct Unpacked {
    uint64_t sign;
    int exp;
    uint64_t mant; // hidden bit at bit 52 (a denormal has exponent 1 and no hidden bit)
};

inline Unpacked unpack(uint64_t x) {
    int e = int((x >> 52) & 0x7FF);
    uint64_t frac = x & kFracMask;
    if (e == 0) return {x & kSign, 1, frac};
    return {x & kSign, e, frac | (uint64_t(1) << 52)};
}

// Brings a denormal's mantissa up to bit 52, lowering the exponent below 1.
inline void normalise(Unpacked& u) {
    int shift = 52 - top_bit(u.mant);
    u.mant <<= shift;
    u.exp -= shift;
}

// Result of two operands of which at least one is a NaN.
int propagate_nan(uint64_t a, uint64_t b, uint64_t* out) {
    int status = (is_snan(a) || is_snan(b)) ? FP_INVALID : 0;
    uint64_t r;
    if (is_nan(a) && is_nan(b)) {
        if (is_snan(a) == is_snan(b)) {
            r = (b & ~kSign) > (a & ~kSign) ? b : a;
        } else {
            r = is_snan(a) ? a : b;
        }
    } else {
        r = is_nan(a) ? a : b;
    }
    *out = r | 0x7FF8000000000000ull;
    return status;
}

} // namespace

int classify(uint64_t x) {
    if (is_nan(x)) return (x & kQuietBit) ? CLASS_QNAN : CLASS_SNAN;
    if (is_inf(x)) return (x & kSign) ? CLASS_NINF : CLASS_PINF;
    return is_zero(x) ? CLASS_ZERO : CLASS_FINITE;
}

int round_pack(uint64_t sign, int exp, uint64_t m, uint64_t* out) {
    uint64_t r;
    int status = round_to<kDouble>(exp, m, &r);
    *out = sign | r;
    return status;
}

int add(uint64_t a, uint64_t b, uint64_t* out) {
    if (is_nan(a) || is_nan(b)) return propagate_nan(a, b, out);
    if (is_inf(a) || is_inf(b)) {
        if (is_inf(a) && is_inf(b) && ((a ^ b) & kSign)) {
            *out = kDefaultNaN;
            return FP_INVALID;
        }
        *out = is_inf(a) ? a : b;
        return 0;
    }
    if (is_zero(a) || is_zero(b)) {
        if (!is_zero(a)) {
            *out = a;
        } else if (!is_zero(b)) {
            *out = b;
        } else {
            *out = a & b; // -0 only when both are -0
        }
        return 0;
    }
    Unpacked x = unpack(a), y = unpack(b);
    // x gets the larger magnitude.
    if ((b & ~kSign) > (a & ~kSign)) {
        Unpacked t = x;
        x = y;
        y = t;
    }
    uint64_t mx = x.mant << (kWorkHidden - 52);
    uint64_t my = shift_right_sticky(y.mant << (kWorkHidden - 52), x.exp - y.exp);
    uint64_t m;
    if (x.sign == y.sign) {
        m = mx + my;
    } else {
        m = mx - my;
        if (m == 0) {
            *out = 0;
            return 0;
        }
    }
    return round_pack(x.sign, x.exp, m, out);
}

int mul(uint64_t a, uint64_t b, uint64_t* out) {
    if (is_nan(a) || is_nan(b)) return propagate_nan(a, b, out);
    uint64_t sign = (a ^ b) & kSign;
    if (is_inf(a) || is_inf(b)) {
        if (is_zero(a) || is_zero(b)) {
            *out = kDefaultNaN;
            return FP_INVALID;
        }
        *out = sign | kInfinity;
        return 0;
    }
    if (is_zero(a) || is_zero(b)) {
        *out = sign;
        return 0;
    }
    Unpacked x = unpack(a), y = unpack(b);
    normalise(x);
    normalise(y);
    unsigned __int128 p = (unsigned __int128)x.mant * y.mant; // in [2^104, 2^106)
    const int drop = 104 - kWorkHidden;
    uint64_t m = uint64_t(p >> drop) | ((uint64_t(p) & ((uint64_t(1) << drop) - 1)) != 0);
    return round_pack(sign, x.exp + y.exp - 1023, m, out);
}

int div(uint64_t num, uint64_t den, uint64_t* out) {
    if (is_nan(num) || is_nan(den)) return propagate_nan(den, num, out);
    uint64_t sign = (num ^ den) & kSign;
    if (is_inf(num)) {
        if (is_inf(den)) {
            *out = kDefaultNaN;
            return FP_INVALID;
        }
        *out = sign | kInfinity;
        return 0;
    }
    if (is_inf(den)) {
        *out = sign;
        return 0;
    }
    if (is_zero(den)) {
        if (is_zero(num)) {
            *out = kDefaultNaN;
            return FP_INVALID;
        }
        *out = sign | kInfinity;
        return FP_DIVBYZERO;
    }
    if (is_zero(num)) {
        *out = sign;
        return 0;
    }
    Unpacked x = unpack(num), y = unpack(den);
    normalise(x);
    normalise(y);
    // The quotient of two mantissas in [2^52, 2^53) scaled by 2^62 lies in (2^61, 2^63).
    unsigned __int128 n = (unsigned __int128)x.mant << 62;
    uint64_t q = uint64_t(n / y.mant);
    if (uint64_t(n % y.mant) != 0) q |= 1;
    return round_pack(sign, x.exp - y.exp + 1023 - 1, q, out);
}

int to_float(uint64_t d, uint32_t* f) {
    uint32_t sign = uint32_t(d >> 32) & 0x80000000u;
    if (is_nan(d)) {
        *f = sign | 0x7FC00000u | uint32_t((d & kFracMask) >> 29);
        return is_snan(d) ? FP_INVALID : 0;
    }
    if (is_inf(d)) {
        *f = sign | 0x7F800000u;
        return 0;
    }
    if (is_zero(d)) {
        *f = sign;
        return 0;
    }
    Unpacked u = unpack(d);
    uint64_t r;
    int status = round_to<kFloat>(u.exp - 896, u.mant << (kWorkHidden - 52), &r);
    *f = sign | uint32_t(r);
    return status;
}

int from_float(uint32_t f, uint64_t* d) {
    uint64_t sign = uint64_t(f & 0x80000000u) << 32;
    uint32_t e = (f >> 23) & 0xFF;
    uint64_t frac = f & 0x7FFFFFu;
    if (e == 0xFF) {
        if (frac == 0) {
            *d = sign | kInfinity;
            return 0;
        }
        *d = sign | kInfinity | kQuietBit | frac << 29;
        return (frac & 0x400000u) ? 0 : FP_INVALID;
    }
    if (e == 0) {
        if (frac == 0) {
            *d = sign;
            return 0;
        }
        // Denormal float: the hidden-bit position gives the exponent.
        int shift = 23 - top_bit(frac);
        frac = (frac << shift) & 0x7FFFFFu;
        *d = sign | uint64_t(1 + 896 - shift) << 52 | frac << 29;
        return 0;
    }
    *d = sign | uint64_t(e + 896) << 52 | frac << 29;
    return 0;
}

uint64_t from_int(int64_t v) {
    if (v == 0) return 0;
    uint64_t sign = v < 0 ? kSign : 0;
    uint64_t mag = v < 0 ? uint64_t(0) - uint64_t(v) : uint64_t(v);
    uint64_t r;
    // mag * 2^0: bit 61 is worth 2^(exp-1023) with exp = 1023 + 61.
    round_pack(sign, 1023 + kWorkHidden, mag, &r);
    return r;
}

} // namespace q3v::fp::core
