// Software floating point of the compiler (library ccq3v0f): bit-exact IEEE binary64 and
// binary32 arithmetic on the target's constants, so that constant folding gives the same
// values and the same diagnostics on any host.
//
// Every value is passed by pointer, results go through the last pointer(s), and every routine
// but fpcmp0 returns the status word of the exception flags it raised (no global state is
// kept, so the routines are reentrant). Rounding is to nearest, ties to even.
#pragma once

#include <cstdint>

#define Q3V_FP_API __attribute__((visibility("default")))

namespace q3v::fp {

// A double as two 32-bit words, the low word first: lo holds mantissa bits 0-31; hi holds the
// sign in bit 31, the exponent (biased by 1023) in bits 20-30 and mantissa bits 32-51 in 0-19.
struct FpDouble {
    uint32_t lo;
    uint32_t hi;
};

// A float is one uint32_t: sign, 8-bit exponent biased by 127, 23-bit mantissa.

// Status word bits.
enum : int {
    FP_INEXACT = 0x01,
    FP_UNDERFLOW = 0x02,
    FP_OVERFLOW = 0x04,
    FP_DIVBYZERO = 0x08,
    FP_INVALID = 0x10,
    FP_SYNTAX = 0x20, // fpatof only: the text is not a number
};

// The NaN that invalid operations produce.
inline constexpr FpDouble kDefaultNaN = {0, 0xFFF80000u};

// *out = a + b.
Q3V_FP_API int fpadd(const FpDouble* a, const FpDouble* b, FpDouble* out);
// *out = b - a. Note the order.
Q3V_FP_API int fpsub(const FpDouble* a, const FpDouble* b, FpDouble* out);
// *out = a * b.
Q3V_FP_API int fpmul(const FpDouble* a, const FpDouble* b, FpDouble* out);
// *out = b / a. Note the order.
Q3V_FP_API int fpdiv(const FpDouble* a, const FpDouble* b, FpDouble* out);
// *out = -a; a signalling NaN becomes quiet (invalid), a quiet NaN is copied unchanged.
Q3V_FP_API int fpneg(const FpDouble* a, FpDouble* out);

// 1 when a is +0 or -0, else 0 (not a status word).
Q3V_FP_API int fpcmp0(const FpDouble* a);
// *result = -1 when b < a, 0 when equal, 1 when b > a. Quiet NaNs order by their bit patterns
// like numbers; a signalling NaN also raises invalid.
Q3V_FP_API int fpcmpd(const FpDouble* a, const FpDouble* b, int* result);

// Double to float, rounded.
Q3V_FP_API int cvtdf(const FpDouble* d, uint32_t* f);
// Float to double, exact (a signalling NaN becomes quiet and raises invalid).
Q3V_FP_API int cvtfd(const uint32_t* f, FpDouble* d);
// Double to int32 truncated toward zero for -2147483649.0 < d < 2147483648.0; otherwise (NaN
// included) 0 and FP_INVALID | FP_INEXACT.
Q3V_FP_API int cvtdl(const FpDouble* d, int32_t* out);
// Double to uint32 truncated toward zero for -1.0 < d < 4294967296.0; otherwise 0 and 0x11.
Q3V_FP_API int cvtdul(const FpDouble* d, uint32_t* out);
// Integers to double, exact.
Q3V_FP_API int cvtld(const int32_t* l, FpDouble* out);
Q3V_FP_API int cvtuld(const uint32_t* u, FpDouble* out);

// Decimal text to double: optional blanks, tabs and newlines, an optional sign, then "inf" /
// "INF" or digits with an optional '.' and, for a non-zero value, an exponent ('e' or 'E',
// then '+', ' ' or '-', then digits). Text after the number is ignored. The digits are
// accumulated in a double and scaled by ten once per unit of the decimal exponent, so results
// far from 10^0 may differ from the correctly rounded value by a few units in the last place.
// Returns the inexact and underflow flags, or 5 (overflow: signed infinity), 3 (underflow to a
// signed zero) or FP_SYNTAX (no number; *out = +0). A null text is a syntax error.
Q3V_FP_API int fpatof(const char* text, FpDouble* out);

// The first n (n >= 1) decimal digits of d, NUL-terminated in buf, rounded half up; *decpt
// gets the position of the decimal point relative to the first digit and *sign 1 for a
// negative value (else 0). Zero gives "0" with *decpt = 1; an infinity gives "inf" and a NaN
// "nan0x" followed by the 16 lower-case hexadecimal digits of its bit pattern (*decpt = 0 for
// both). buf must hold max(n, 21) + 1 bytes; n < 1 gives no digits. Returns 0.
Q3V_FP_API int fpecvt(const FpDouble* d, int n, int* decpt, int* sign, char* buf);

} // namespace q3v::fp
