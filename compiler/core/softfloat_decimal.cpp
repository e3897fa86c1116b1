// Decimal text to double (fpatof) and double to decimal digits (fpecvt). Both work in the
// library's own double arithmetic, scaling by tens, so that every host gives the same digits
// and the same values, including where those are not the correctly rounded ones.
#include <cstring>

#include "compiler/core/softfloat.h"
#include "compiler/core/softfloat_core.h"

namespace q3v::fp {

using namespace core;

namespace {

constexpr uint64_t kOne = 0x3FF0000000000000ull;
constexpr uint64_t kFive = 0x4014000000000000ull;
constexpr uint64_t kTen = 0x4024000000000000ull;
// Integers below 2^56: high word at most 0x436FFFFF.
constexpr uint32_t kAccumulateLimitHi = 0x436FFFFFu;

struct PowerOfTen {
    uint64_t value;
    int exp;
};
// Scaling steps of fpecvt, largest first.
constexpr PowerOfTen kPowers[] = {
    {0x75154FDD7F73BF3Cull, 256}, {0x5A827748F9301D32ull, 128}, {0x4D384F03E93FF9F5ull, 64},
    {0x4693B8B5B5056E17ull, 32},  {0x4341C37937E08000ull, 16},  {0x4197D78400000000ull, 8},
    {0x40C3880000000000ull, 4},   {0x4059000000000000ull, 2},   {0x4024000000000000ull, 1},
};

// The integer part of a non-negative double below 10.
int integer_part(uint64_t x) {
    int e = int(x >> 52) - 1023;
    if (e < 0) return 0;
    return int(((x & kFracMask) | (uint64_t(1) << 52)) >> (52 - e));
}

// Text of the exponent part: 'e' or 'E', then '+', ' ' or '-', then digits. Returns false
// when its magnitude is above 214748364.
bool parse_exponent(const char*& p, int64_t* exp) {
    *exp = 0;
    if (*p != 'e' && *p != 'E') return true;
    ++p;
    bool neg = false;
    if (*p == '+' || *p == ' ') {
        ++p;
    } else if (*p == '-') {
        neg = true;
        ++p;
    }
    int64_t mag = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        if (mag <= 214748364) mag = mag * 10 + (*p - '0');
    }
    if (mag > 214748364) return false;
    *exp = neg ? -mag : mag;
    return true;
}

} // namespace

int fpatof(const char* text, FpDouble* out) {
    store(out, 0);
    if (!text) return FP_SYNTAX;
    const char* p = text;
    while (*p == ' ' || *p == '\t' || *p == '\n')
        ++p;
    uint64_t sign = 0;
    if (*p == '+') {
        ++p;
    } else if (*p == '-') {
        sign = kSign;
        ++p;
    }
    if (std::strncmp(p, "inf", 3) == 0 || std::strncmp(p, "INF", 3) == 0) {
        store(out, sign | kInfinity);
        return 0;
    }
    if (!(*p >= '0' && *p <= '9') && *p != '.') return FP_SYNTAX;

    // The number is value * 10^dexp; zeros wait in 'held' (already counted in dexp) until a
    // non-zero digit needs them multiplied in.
    uint64_t value = 0;
    int64_t dexp = 0;
    int64_t held = 0;
    int status = 0;
    bool fraction = false;
    bool full = false;
    for (;; ++p) {
        if (*p == '.' && !fraction) {
            fraction = true;
            continue;
        }
        if (*p < '0' || *p > '9') break;
        int digit = *p - '0';
        if (fraction) --dexp;
        if (digit != 0 && !full) {
            if (value == 0) { // 0 * 10^held is still 0
                dexp -= held;
                held = 0;
            }
            for (; held > 0; --held, --dexp) {
                if (uint32_t(value >> 32) > kAccumulateLimitHi) break;
                status |= mul(value, kTen, &value);
            }
            full = uint32_t(value >> 32) > kAccumulateLimitHi;
        }
        if (digit == 0 || full) {
            ++dexp;
            ++held;
            if (digit != 0) status |= FP_INEXACT;
            continue;
        }
        status |= mul(value, kTen, &value);
        status |= add(value, from_int(digit), &value);
    }
    if (value == 0) {
        store(out, sign);
        return status;
    }
    int64_t exp;
    if (!parse_exponent(p, &exp)) return FP_SYNTAX;
    for (int64_t n = dexp + exp; n > 0 && !is_inf(value); --n)
        status |= mul(value, kTen, &value);
    for (int64_t n = dexp + exp; n < 0 && !is_zero(value); ++n)
        status |= div(value, kTen, &value);
    if (is_inf(value)) {
        status = FP_OVERFLOW | FP_INEXACT;
    } else if (is_zero(value)) {
        status = FP_UNDERFLOW | FP_INEXACT;
    }
    store(out, sign | value);
    return status;
}

int fpecvt(const FpDouble* d, int n, int* decpt, int* sign, char* buf) {
    uint64_t bits = load(d);
    *sign = int(bits >> 63);
    uint64_t x = bits & ~kSign;
    if (is_nan(x)) {
        static const char kHex[] = "0123456789abcdef";
        std::memcpy(buf, "nan0x", 5);
        for (int i = 0; i < 16; ++i)
            buf[5 + i] = kHex[(bits >> (60 - 4 * i)) & 0xF];
        buf[21] = '\0';
        *decpt = 0;
        return 0;
    }
    if (is_inf(x)) {
        std::memcpy(buf, "inf", 4);
        *decpt = 0;
        return 0;
    }
    if (x == 0) {
        std::memcpy(buf, "0", 2);
        *decpt = 1;
        return 0;
    }
    // Scale into [1, 10). Positive doubles order like their bit patterns.
    int pos = 1;
    if (x >= kTen) {
        for (const PowerOfTen& p : kPowers) {
            if (x >= p.value) {
                div(x, p.value, &x);
                pos += p.exp;
            }
        }
    } else if (x < kOne) {
        for (const PowerOfTen& p : kPowers) {
            uint64_t t;
            mul(x, p.value, &t);
            if (t < kTen) {
                x = t;
                pos -= p.exp;
            }
        }
    }
    int i = 0;
    for (; i < n; ++i) {
        int digit = integer_part(x);
        buf[i] = char('0' + digit);
        add(x, from_int(-digit), &x);
        if (x == 0) break;
        mul(x, kTen, &x);
    }
    if (i < n) { // the rest became zero: the digits are exact
        std::memset(buf + i + 1, '0', size_t(n - i - 1));
    } else if (n > 0 && x >= kFive) {
        int j = n - 1;
        for (; j >= 0 && buf[j] == '9'; --j)
            buf[j] = '0';
        if (j < 0) {
            buf[0] = '1';
            ++pos;
        } else {
            ++buf[j];
        }
    }
    buf[n > 0 ? n : 0] = '\0';
    *decpt = pos;
    return 0;
}

} // namespace q3v::fp
