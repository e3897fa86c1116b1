// Exported arithmetic, comparison and conversion routines of the software floating point.
#include "compiler/core/softfloat.h"

#include "compiler/core/softfloat_core.h"

namespace q3v::fp {

using namespace core;

int fpadd(const FpDouble* a, const FpDouble* b, FpDouble* out) {
    uint64_t r;
    int status = add(load(a), load(b), &r);
    store(out, r);
    return status;
}

int fpsub(const FpDouble* a, const FpDouble* b, FpDouble* out) {
    uint64_t x = load(a);
    if (!is_nan(x)) x ^= kSign;
    uint64_t r;
    int status = add(x, load(b), &r);
    store(out, r);
    return status;
}

int fpmul(const FpDouble* a, const FpDouble* b, FpDouble* out) {
    uint64_t r;
    int status = mul(load(a), load(b), &r);
    store(out, r);
    return status;
}

int fpdiv(const FpDouble* a, const FpDouble* b, FpDouble* out) {
    uint64_t r;
    int status = div(load(b), load(a), &r);
    store(out, r);
    return status;
}

int fpneg(const FpDouble* a, FpDouble* out) {
    uint64_t x = load(a);
    int status = 0;
    if (is_snan(x)) {
        x |= kQuietBit;
        status = FP_INVALID;
    } else if (!is_nan(x)) {
        x ^= kSign;
    }
    store(out, x);
    return status;
}

int fpcmp0(const FpDouble* a) {
    return is_zero(load(a)) ? 1 : 0;
}

int fpcmpd(const FpDouble* a, const FpDouble* b, int* result) {
    uint64_t x = load(a), y = load(b);
    // Sign and magnitude as one ordered integer; both zeros map to 0.
    auto key = [](uint64_t v) {
        int64_t mag = int64_t(v & ~kSign);
        return (v & kSign) ? -mag : mag;
    };
    int64_t kx = key(x), ky = key(y);
    *result = ky < kx ? -1 : ky > kx ? 1 : 0;
    return (is_snan(x) || is_snan(y)) ? FP_INVALID : 0;
}

int cvtdf(const FpDouble* d, uint32_t* f) {
    return to_float(load(d), f);
}

int cvtfd(const uint32_t* f, FpDouble* d) {
    uint64_t r;
    int status = from_float(*f, &r);
    store(d, r);
    return status;
}

namespace {

// The integer part of |x| when it is below 2^63, else false (NaN and infinity included).
bool truncated_magnitude(uint64_t x, uint64_t* mag) {
    int e = int((x >> 52) & 0x7FF) - 1023;
    if (e < 0) {
        *mag = 0;
        return true;
    }
    if (e > 62) return false;
    uint64_t m = (x & kFracMask) | (uint64_t(1) << 52);
    *mag = e >= 52 ? m << (e - 52) : m >> (52 - e);
    return true;
}

} // namespace

int cvtdl(const FpDouble* d, int32_t* out) {
    uint64_t x = load(d), mag;
    bool neg = (x & kSign) != 0;
    if (!truncated_magnitude(x, &mag) || mag > (neg ? 0x80000000ull : 0x7FFFFFFFull)) {
        *out = 0;
        return FP_INVALID | FP_INEXACT;
    }
    *out = neg ? int32_t(uint32_t(0) - uint32_t(mag)) : int32_t(mag);
    return 0;
}

int cvtdul(const FpDouble* d, uint32_t* out) {
    uint64_t x = load(d), mag;
    bool neg = (x & kSign) != 0;
    if (!truncated_magnitude(x, &mag) || mag > (neg ? 0 : 0xFFFFFFFFull)) {
        *out = 0;
        return FP_INVALID | FP_INEXACT;
    }
    *out = uint32_t(mag);
    return 0;
}

int cvtld(const int32_t* l, FpDouble* out) {
    store(out, from_int(*l));
    return 0;
}

int cvtuld(const uint32_t* u, FpDouble* out) {
    store(out, from_int(*u));
    return 0;
}

} // namespace q3v::fp
