// Edge tables of the software floating point: special operands, NaN choice, rounding at the
// ends of the range, integer and float conversions, comparison.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "compiler/core/softfloat_test_util.h"

namespace q3v::fp {
namespace {

using test::bits_of;
using test::D;
using test::from_bits;
using test::hex;
using test::to_bits;

// An exponent field of all ones (0x7FF) with a zero fraction is an infinity. The sign bit alone
// tells this one from kNInf.
constexpr uint64_t kPInf = 0x7FF0000000000000ull;
constexpr uint64_t kNInf = 0xFFF0000000000000ull;
// What the tables want from an invalid operation that has no NaN operand, such as 0 / 0 or inf -
// inf. The sign bit is set as well as the quiet bit, and results are compared bit for bit, so a
// positive default NaN would fail those rows.
constexpr uint64_t kDefNaN = 0xFFF8000000000000ull;
// 2^-1074, the smallest step between doubles. Near it results are whole multiples of this unit,
// which makes the rounding rows easy to work by hand.
constexpr uint64_t kMinDenorm = 1;
// 2^-1022. Its pattern is one above 0x000FFFFFFFFFFFFF, the largest denormal, so adding kMinDenorm
// to that one carries into the exponent field and is exact.
constexpr uint64_t kMinNormal = 0x0010000000000000ull;
constexpr uint64_t kMax = 0x7FEFFFFFFFFFFFFFull;
// Bit 51, the top fraction bit, marks a NaN as quiet. The payloads 1 and 2 differ so that a row
// can show which of two NaN operands was kept.
constexpr uint64_t kQNaN1 = 0x7FF8000000000001ull;
constexpr uint64_t kQNaN2 = 0x7FF8000000000002ull;
// Bit 51 is clear here, and the fraction must stay non-zero or the pattern would be an infinity.
// Setting bit 51 turns kSNaN1 into kQNaN1 and kSNaN2 into kQNaN2, which is why rows with
// signalling operands want the quiet constants.
constexpr uint64_t kSNaN1 = 0x7FF0000000000001ull;
constexpr uint64_t kSNaN2 = 0x7FF0000000000002ull;

using BinOp = int (*)(const FpDouble*, const FpDouble*, FpDouble*);

// One row of the binary table. Operands and result are bit patterns because signed zeros and NaN
// payloads are part of what is checked.
struct BinCase {
    const char* what;
    BinOp op;
    // a and b are in argument order, not in the order of the formula in what: "3 - 1" has a = 1.0
    // and b = 3.0.
    uint64_t a, b, want;
    int status;
};

TEST(SoftFloat, BinaryEdgeTable) {
    // Tiny results can be checked in units of kMinDenorm: times 1.5 gives 1.5 units, a tie that
    // goes to the even 2; times 0.75 goes to 1; halving gives 0.5, a tie that goes to 0. All three
    // are inexact and raise underflow, while halving kMinNormal is exact and raises nothing.
    // Division by zero is flagged for a finite non-zero dividend only: inf / 0 has status 0 and 0
    // / 0 is invalid.
    const BinCase cases[] = {
        // fpsub and fpdiv take their operands the other way round.
        {"3 - 1", fpsub, bits_of(1.0), bits_of(3.0), bits_of(2.0), 0},
        {"1 / 2", fpdiv, bits_of(2.0), bits_of(1.0), bits_of(0.5), 0},
        {"1 / 0", fpdiv, bits_of(0.0), bits_of(1.0), kPInf, FP_DIVBYZERO},
        {"-1 / 0", fpdiv, bits_of(0.0), bits_of(-1.0), kNInf, FP_DIVBYZERO},
        {"1 / -0", fpdiv, bits_of(-0.0), bits_of(1.0), kNInf, FP_DIVBYZERO},
        {"0 / 0", fpdiv, bits_of(0.0), bits_of(0.0), kDefNaN, FP_INVALID},
        {"inf / inf", fpdiv, kNInf, kPInf, kDefNaN, FP_INVALID},
        {"inf / 0", fpdiv, bits_of(0.0), kPInf, kPInf, 0},
        {"inf / -2", fpdiv, bits_of(-2.0), kPInf, kNInf, 0},
        {"1 / -inf", fpdiv, kNInf, bits_of(1.0), bits_of(-0.0), 0},
        {"0 / -inf", fpdiv, kNInf, bits_of(0.0), bits_of(-0.0), 0},
        {"-0 / 5", fpdiv, bits_of(5.0), bits_of(-0.0), bits_of(-0.0), 0},
        {"1 / 3", fpdiv, bits_of(3.0), bits_of(1.0), 0x3FD5555555555555ull, FP_INEXACT},
        {"inf + -inf", fpadd, kPInf, kNInf, kDefNaN, FP_INVALID},
        {"inf - inf", fpsub, kPInf, kPInf, kDefNaN, FP_INVALID},
        {"-inf + 1", fpadd, kNInf, bits_of(1.0), kNInf, 0},
        {"1 + -1", fpadd, bits_of(1.0), bits_of(-1.0), 0, 0},
        {"-0 + -0", fpadd, bits_of(-0.0), bits_of(-0.0), bits_of(-0.0), 0},
        {"-0 + 0", fpadd, bits_of(-0.0), bits_of(0.0), 0, 0},
        {"-0 - 0", fpsub, bits_of(0.0), bits_of(-0.0), bits_of(-0.0), 0},
        {"-0 + 3", fpadd, bits_of(-0.0), bits_of(3.0), bits_of(3.0), 0},
        {"1 + 2^-53 ties to even", fpadd, bits_of(1.0), 0x3CA0000000000000ull, bits_of(1.0),
         FP_INEXACT},
        {"1 + 3*2^-53 ties to even", fpadd, bits_of(1.0), 0x3CB8000000000000ull,
         0x3FF0000000000002ull, FP_INEXACT},
        {"denormal + denormal", fpadd, 0x000FFFFFFFFFFFFFull, kMinDenorm, kMinNormal, 0},
        {"0 * inf", fpmul, bits_of(0.0), kPInf, kDefNaN, FP_INVALID},
        {"-2 * inf", fpmul, bits_of(-2.0), kPInf, kNInf, 0},
        {"-0 * 3", fpmul, bits_of(-0.0), bits_of(3.0), bits_of(-0.0), 0},
        {"max * 2", fpmul, kMax, bits_of(2.0), kPInf, FP_OVERFLOW | FP_INEXACT},
        {"-max * 2", fpmul, kMax | (1ull << 63), bits_of(2.0), kNInf, FP_OVERFLOW | FP_INEXACT},
        {"max + max", fpadd, kMax, kMax, kPInf, FP_OVERFLOW | FP_INEXACT},
        {"min normal / 2 exact", fpdiv, bits_of(2.0), kMinNormal, 0x0008000000000000ull, 0},
        {"min denormal / 2", fpdiv, bits_of(2.0), kMinDenorm, 0, FP_UNDERFLOW | FP_INEXACT},
        {"min denormal * 1.5", fpmul, kMinDenorm, bits_of(1.5), 2, FP_UNDERFLOW | FP_INEXACT},
        {"min denormal * 0.75", fpmul, kMinDenorm, bits_of(0.75), 1, FP_UNDERFLOW | FP_INEXACT},
        {"denormal * 2^1023", fpmul, 3, 0x7FE0000000000000ull, bits_of(std::ldexp(3.0, -51)), 0},
        // (2^53 - 1) * 2^-1075 lies halfway below the least normal and rounds up to it. The
        // rounded result is normal, so no underflow is raised (an x86 host, which judges
        // tininess as if the exponent range were unbounded, raises it).
        {"rounds up to least normal", fpmul, bits_of(4503599627370495.5), kMinDenorm, kMinNormal,
         FP_INEXACT},
        // NaN operands: made quiet; a signalling one wins over a quiet one; of the same kind
        // the larger magnitude wins; any signalling operand raises invalid.
        {"qnan + 1", fpadd, kQNaN1, bits_of(1.0), kQNaN1, 0},
        {"1 * -qnan", fpmul, bits_of(1.0), kQNaN1 | (1ull << 63), kQNaN1 | (1ull << 63), 0},
        {"qnan1 + qnan2", fpadd, kQNaN1, kQNaN2, kQNaN2, 0},
        {"qnan2 + -qnan1", fpadd, kQNaN2, kQNaN1 | (1ull << 63), kQNaN2, 0},
        {"snan + 1", fpadd, kSNaN1, bits_of(1.0), kQNaN1, FP_INVALID},
        {"qnan2 * snan1", fpmul, kQNaN2, kSNaN1, kQNaN1, FP_INVALID},
        {"snan2 / snan1", fpdiv, kSNaN1, kSNaN2, kQNaN2, FP_INVALID},
        {"snan / 0", fpdiv, bits_of(0.0), kSNaN1, kQNaN1, FP_INVALID},
        {"qnan * 0 (not 0*inf)", fpmul, kQNaN1, bits_of(0.0), kQNaN1, 0},
        {"inf + qnan", fpadd, kPInf, kQNaN1, kQNaN1, 0},
        // fpsub leaves a NaN's sign alone.
        {"1 - -qnan", fpsub, kQNaN1 | (1ull << 63), bits_of(1.0), kQNaN1 | (1ull << 63), 0},
    };
    for (const BinCase& c : cases) {
        FpDouble a = from_bits(c.a), b = from_bits(c.b), out{};
        int status = c.op(&a, &b, &out);
        // Comparing as doubles would not do: a NaN is unequal to itself, and -0 equals +0.
        EXPECT_EQ(hex(to_bits(out)), hex(c.want)) << c.what;
        // The whole status must match, so a flag raised needlessly fails a row just as a missing
        // one does.
        EXPECT_EQ(status, c.status) << c.what;
    }
}

// Negation flips the sign of numbers, zeros and infinities but leaves a NaN's sign as it was; a
// signalling NaN is also made quiet and raises invalid. fpcmp0 answers 1 for a zero of either sign
// and 0 for the other values tried, NaN included.
TEST(SoftFloat, NegationAndZeroTest) {
    struct Case {
        uint64_t a, want;
        int status;
    } cases[] = {
        {bits_of(1.0), bits_of(-1.0), 0},
        {bits_of(0.0), bits_of(-0.0), 0},
        {kNInf, kPInf, 0},
        {kQNaN1, kQNaN1, 0},
        {kSNaN1 | (1ull << 63), kQNaN1 | (1ull << 63), FP_INVALID},
    };
    for (const Case& c : cases) {
        FpDouble a = from_bits(c.a), out{};
        EXPECT_EQ(fpneg(&a, &out), c.status) << hex(c.a);
        EXPECT_EQ(hex(to_bits(out)), hex(c.want));
    }
    for (uint64_t z : {bits_of(0.0), bits_of(-0.0)}) {
        FpDouble a = from_bits(z);
        EXPECT_EQ(fpcmp0(&a), 1);
    }
    // kMinDenorm has only its lowest bit set, so a zero test that looked at just the upper 32 bits
    // would fail here.
    for (uint64_t nz : {kMinDenorm, kQNaN1, kNInf, bits_of(-1e-300)}) {
        FpDouble a = from_bits(nz);
        EXPECT_EQ(fpcmp0(&a), 0) << hex(nz);
    }
}

TEST(SoftFloat, CompareTable) {
    struct Case {
        uint64_t a, b;
        // result tells how b stands to a: 1 when b is greater, -1 when it is less, 0 when they are
        // equal. So 1.0 against 2.0 gives 1.
        int result, status;
    } cases[] = {
        {bits_of(1.0), bits_of(2.0), 1, 0},
        {bits_of(2.0), bits_of(1.0), -1, 0},
        {bits_of(-2.0), bits_of(-1.0), 1, 0},
        {bits_of(0.0), bits_of(-0.0), 0, 0},
        {kMinDenorm, bits_of(0.0), -1, 0},
        {kNInf, kPInf, 1, 0},
        {bits_of(3.5), bits_of(3.5), 0, 0},
        // Quiet NaNs order by their patterns: a positive NaN lies above +inf, a negative one
        // below -inf.
        {kQNaN1, kPInf, -1, 0},
        {kQNaN1 | (1ull << 63), kNInf, 1, 0},
        {kQNaN1, kQNaN1, 0, 0},
        {kQNaN1, kQNaN2, 1, 0},
        {kSNaN1, bits_of(1.0), -1, FP_INVALID},
        {bits_of(1.0), kSNaN1, 1, FP_INVALID},
    };
    for (const Case& c : cases) {
        FpDouble a = from_bits(c.a), b = from_bits(c.b);
        // No row expects 7, so a comparison that stored nothing would be noticed.
        int result = 7;
        // The flags come back as the return value and the order through the pointer. A signalling
        // NaN therefore raises invalid and still has to deliver an order.
        EXPECT_EQ(fpcmpd(&a, &b, &result), c.status) << hex(c.a) << " " << hex(c.b);
        EXPECT_EQ(result, c.result) << hex(c.a) << " " << hex(c.b);
    }
}

TEST(SoftFloat, DoubleToIntegerTable) {
    // Out-of-range values, infinities and NaNs all report these two flags together and store 0.
    const int bad = FP_INVALID | FP_INEXACT;
    struct Case {
        uint64_t d;
        int32_t want;
        int status;
    } signed_cases[] = {
        {bits_of(2147483648.0), 0, bad},
        {bits_of(-2147483648.5), INT32_MIN, 0},
        {bits_of(-2147483648.99), INT32_MIN, 0},
        {bits_of(-2147483649.0), 0, bad},
        {bits_of(2147483647.99), INT32_MAX, 0},
        {bits_of(-7.9), -7, 0},
        {bits_of(-0.9), 0, 0},
        {kMinDenorm, 0, 0},
        {bits_of(1e300), 0, bad},
        {kPInf, 0, bad},
        {kNInf, 0, bad},
        {kQNaN1, 0, bad},
    };
    for (const Case& c : signed_cases) {
        FpDouble d = from_bits(c.d);
        // A start value other than 0 shows that the failing rows get their 0 from the conversion
        // itself.
        int32_t out = 12345;
        EXPECT_EQ(cvtdl(&d, &out), c.status) << hex(c.d);
        EXPECT_EQ(out, c.want) << hex(c.d);
    }
    // The unsigned range opens just above -1: -0.99 truncates to 0 and is accepted, -1.0 is not.
    // 2147483648.0 must give 0x80000000, which a detour through int32_t could not hold.
    struct UCase {
        uint64_t d;
        uint32_t want;
        int status;
    } unsigned_cases[] = {
        {bits_of(4294967295.75), 4294967295u, 0},
        {bits_of(4294967296.0), 0, bad},
        {bits_of(-0.99), 0, 0},
        {bits_of(-1.0), 0, bad},
        {bits_of(2147483648.0), 0x80000000u, 0},
        {kSNaN1, 0, bad},
        {kPInf, 0, bad},
    };
    for (const UCase& c : unsigned_cases) {
        FpDouble d = from_bits(c.d);
        uint32_t out = 12345;
        EXPECT_EQ(cvtdul(&d, &out), c.status) << hex(c.d);
        EXPECT_EQ(out, c.want) << hex(c.d);
    }
    // Integers to double are exact.
    for (int32_t v : {0, 1, -1, INT32_MIN, INT32_MAX, 123456789}) {
        FpDouble out{};
        EXPECT_EQ(cvtld(&v, &out), 0);
        // A double has 53 significant bits, so a 32-bit integer never needs rounding. INT32_MIN is
        // the delicate value, as its magnitude does not fit in an int32_t.
        EXPECT_EQ(test::H(out), double(v));
    }
    // The last two values have the top bit set and would come out negative if read as signed.
    for (uint32_t v : {0u, 1u, 0xFFFFFFFFu, 0x80000001u}) {
        FpDouble out{};
        EXPECT_EQ(cvtuld(&v, &out), 0);
        EXPECT_EQ(test::H(out), double(v));
    }
    // The loops above compare doubles, where -0 equals 0, so the sign of a converted zero needs
    // this check on the pattern.
    int32_t zero = 0;
    FpDouble out{};
    cvtld(&zero, &out);
    EXPECT_EQ(to_bits(out), 0u) << "+0, not -0";
}

// Narrowing keeps the top 23 of 52 fraction bits, so bit 29 of a double NaN lands in bit 0 of the
// float. The payload of kSNaN1 is lost entirely, and only the quiet bit keeps the result from
// being an infinity. Denormal floats count in units of 2^-149: 3 * 2^-150 is 1.5 units and ties to
// 2, while 2^-130 is exactly 2^19 units, 0x00080000, and raises no underflow.
TEST(SoftFloat, FloatConversionTable) {
    struct Case {
        uint64_t d;
        uint32_t want;
        int status;
    } cases[] = {
        {bits_of(1.0), 0x3F800000u, 0},
        {bits_of(-0.0), 0x80000000u, 0},
        {kNInf, 0xFF800000u, 0},
        {bits_of(1.0 / 3), 0x3EAAAAABu, FP_INEXACT},
        {bits_of(1e39), 0x7F800000u, FP_OVERFLOW | FP_INEXACT},
        {bits_of(-1e39), 0xFF800000u, FP_OVERFLOW | FP_INEXACT},
        // FLT_MAX plus half its unit in the last place ties to even, upward, to infinity.
        {bits_of(double(FLT_MAX) + std::ldexp(1.0, 103)), 0x7F800000u, FP_OVERFLOW | FP_INEXACT},
        {bits_of(double(FLT_MAX) + std::ldexp(1.0, 102)), 0x7F7FFFFFu, FP_INEXACT},
        {bits_of(std::ldexp(1.0, -149)), 1u, 0},
        {bits_of(std::ldexp(1.0, -150)), 0u, FP_UNDERFLOW | FP_INEXACT},
        {bits_of(std::ldexp(3.0, -150)), 2u, FP_UNDERFLOW | FP_INEXACT},
        {bits_of(-1e-300), 0x80000000u, FP_UNDERFLOW | FP_INEXACT},
        {kMinDenorm, 0u, FP_UNDERFLOW | FP_INEXACT},
        {bits_of(std::ldexp(1.0, -130)), 0x00080000u, 0},
        // A NaN keeps its top mantissa bits and becomes quiet.
        {0x7FF8000020000000ull, 0x7FC00001u, 0},
        {0xFFF4000000000000ull, 0xFFE00000u, FP_INVALID},
        {kSNaN1, 0x7FC00000u, FP_INVALID},
    };
    for (const Case& c : cases) {
        FpDouble d = from_bits(c.d);
        uint32_t f = 1;
        EXPECT_EQ(cvtdf(&d, &f), c.status) << hex(c.d);
        EXPECT_EQ(f, c.want) << hex(c.d);
    }
    // Widening is exact, and even the least float denormal is a normal double. A NaN payload moves
    // up 29 bits, so 0x7FC00001 and 0x7F800001 want the same quiet pattern and differ only in the
    // status.
    struct Wide {
        uint32_t f;
        uint64_t want;
        int status;
    } widen[] = {
        {0x3F800000u, bits_of(1.0), 0},
        {0x00000001u, bits_of(std::ldexp(1.0, -149)), 0},
        {0x807FFFFFu, bits_of(-std::ldexp(double(0x7FFFFF), -149)), 0},
        {0x7F7FFFFFu, bits_of(double(FLT_MAX)), 0},
        {0xFF800000u, kNInf, 0},
        {0x7FC00001u, 0x7FF8000020000000ull, 0},
        {0x7F800001u, 0x7FF8000020000000ull, FP_INVALID},
    };
    for (const Wide& c : widen) {
        FpDouble d{};
        EXPECT_EQ(cvtfd(&c.f, &d), c.status) << c.f;
        EXPECT_EQ(hex(to_bits(d)), hex(c.want)) << c.f;
    }
}

} // namespace
} // namespace q3v::fp
