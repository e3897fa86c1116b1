// Helpers of the software floating-point tests: host values <-> word pairs, host IEEE
// operations with their exception flags mapped onto the library's status bits.
#pragma once

#include <bit>
#include <cfenv>
#include <cstdint>
#include <cstdio>
#include <string>

#include "compiler/core/softfloat.h"

namespace q3v::fp::test {

inline FpDouble from_bits(uint64_t b) {
    return FpDouble{uint32_t(b), uint32_t(b >> 32)};
}
inline uint64_t to_bits(FpDouble d) {
    return uint64_t(d.hi) << 32 | d.lo;
}
inline FpDouble D(double d) {
    return from_bits(std::bit_cast<uint64_t>(d));
}
inline double H(FpDouble d) {
    return std::bit_cast<double>(to_bits(d));
}
inline uint64_t bits_of(double d) {
    return std::bit_cast<uint64_t>(d);
}
inline uint32_t fbits(float f) {
    return std::bit_cast<uint32_t>(f);
}

inline std::string hex(uint64_t b) {
    char s[24];
    std::snprintf(s, sizeof s, "%016llx", static_cast<unsigned long long>(b));
    return s;
}

// Host flags since the last clear, as status bits.
inline int host_status() {
    int e = std::fetestexcept(FE_ALL_EXCEPT);
    return ((e & FE_INEXACT) ? FP_INEXACT : 0) | ((e & FE_UNDERFLOW) ? FP_UNDERFLOW : 0) |
           ((e & FE_OVERFLOW) ? FP_OVERFLOW : 0) | ((e & FE_DIVBYZERO) ? FP_DIVBYZERO : 0) |
           ((e & FE_INVALID) ? FP_INVALID : 0);
}

// One host operation on values kept out of the optimiser's reach.
template <class R, class Op> R host_op(Op op, int* status) {
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile R r = op();
    *status = host_status();
    return r;
}

} // namespace q3v::fp::test
