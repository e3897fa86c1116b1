// Inner arithmetic of the software floating point on 64-bit patterns (double) and 32-bit
// patterns (float). The exported routines of softfloat.h are thin wrappers over these.
#pragma once

#include <cstdint>

#include "compiler/core/softfloat.h"

namespace q3v::fp::core {

inline constexpr uint64_t kSign = 0x8000000000000000ull;
inline constexpr uint64_t kExpMask = 0x7FF0000000000000ull;
inline constexpr uint64_t kFracMask = 0x000FFFFFFFFFFFFFull;
inline constexpr uint64_t kQuietBit = 0x0008000000000000ull;
inline constexpr uint64_t kDefaultNaN = 0xFFF8000000000000ull;
inline constexpr uint64_t kInfinity = 0x7FF0000000000000ull;

// Operand classes.
enum : int {
    CLASS_SNAN = 1,
    CLASS_QNAN = 2,
    CLASS_PINF = 4,
    CLASS_NINF = 8,
    CLASS_FINITE = 16,
    CLASS_ZERO = 32,
};

inline uint64_t load(const FpDouble* d) {
    return uint64_t(d->hi) << 32 | d->lo;
}
inline void store(FpDouble* d, uint64_t v) {
    d->lo = uint32_t(v);
    d->hi = uint32_t(v >> 32);
}
inline FpDouble make(uint64_t v) {
    return FpDouble{uint32_t(v), uint32_t(v >> 32)};
}

inline bool is_nan(uint64_t x) {
    return (x & ~kSign) > kExpMask;
}
inline bool is_snan(uint64_t x) {
    return is_nan(x) && !(x & kQuietBit);
}
inline bool is_inf(uint64_t x) {
    return (x & ~kSign) == kExpMask;
}
inline bool is_zero(uint64_t x) {
    return (x & ~kSign) == 0;
}

int classify(uint64_t x);

// Each returns the status word; the result goes to *out.
int add(uint64_t a, uint64_t b, uint64_t* out);
int mul(uint64_t a, uint64_t b, uint64_t* out);
int div(uint64_t num, uint64_t den, uint64_t* out); // num / den
int to_float(uint64_t d, uint32_t* f);
int from_float(uint32_t f, uint64_t* d);
uint64_t from_int(int64_t v); // exact for |v| < 2^53

// Rounds sign * m * 2^(exp - 1023 - 61) to a double (m != 0, any magnitude).
int round_pack(uint64_t sign, int exp, uint64_t m, uint64_t* out);

} // namespace q3v::fp::core
