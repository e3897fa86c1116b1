// Decimal conversions. fpatof accumulates digits in a double and scales by ten one step at a
// time; fpecvt scales by a table of powers of ten and takes digits off by repeated
// multiplication by ten, rounding the last one half up. Neither is correctly rounded, and the
// compiler relies on every host producing these same values, so the expectations below are
// those of the algorithm (recomputed here with host doubles, and worked examples checked by
// hand against exact arithmetic), not those of strtod or printf.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "compiler/core/softfloat_test_util.h"

namespace q3v::fp {
namespace {

using test::bits_of;
using test::D;
using test::hex;
using test::to_bits;

// --- The algorithms, written again in host double arithmetic -------------------------------

int ref_atof(const std::string& s, double* out) {
    std::feclearexcept(FE_ALL_EXCEPT);
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n'))
        ++i;
    bool neg = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
    volatile double value = 0;
    long long dexp = 0, held = 0;
    bool fraction = false, full = false, dropped = false;
    const double limit = std::ldexp(1.0, 56);
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c == '.' && !fraction) {
            fraction = true;
            continue;
        }
        if (c < '0' || c > '9') break;
        int d = c - '0';
        if (fraction) --dexp;
        if (d != 0 && !full) {
            if (value == 0) {
                dexp -= held;
                held = 0;
            }
            while (held > 0 && value < limit) {
                value = value * 10;
                --held;
                --dexp;
            }
            full = value >= limit;
        }
        if (d == 0 || full) {
            ++dexp;
            ++held;
            dropped |= d != 0;
            continue;
        }
        value = value * 10;
        value = value + d;
    }
    bool nonzero = value != 0;
    long long e = 0;
    if (nonzero && i < s.size() && (s[i] == 'e' || s[i] == 'E')) e = std::atoll(&s[i + 1]);
    for (long long n = dexp + e; n > 0 && !std::isinf(value); --n)
        value = value * 10;
    for (long long n = dexp + e; n < 0 && value != 0; ++n)
        value = value / 10;
    int status = test::host_status() & (FP_INEXACT | FP_UNDERFLOW);
    if (dropped) status |= FP_INEXACT;
    if (std::isinf(value)) status = FP_OVERFLOW | FP_INEXACT;
    if (value == 0 && nonzero) status = FP_UNDERFLOW | FP_INEXACT;
    *out = neg ? -value : value;
    return status;
}

std::string ref_ecvt(double x, int n, int* decpt) {
    static const int exps[] = {256, 128, 64, 32, 16, 8, 4, 2, 1};
    int pos = 1;
    volatile double v = x;
    if (v >= 10) {
        for (int e : exps) {
            double p = std::pow(10.0, e);
            if (v >= p) {
                v = v / p;
                pos += e;
            }
        }
    } else if (v < 1) {
        for (int e : exps) {
            volatile double t = v * std::pow(10.0, e);
            if (t < 10) {
                v = t;
                pos -= e;
            }
        }
    }
    std::string digits;
    while (int(digits.size()) < n) {
        int d = int(v);
        digits += char('0' + d);
        v = v - d;
        if (v == 0) break;
        v = v * 10;
    }
    if (int(digits.size()) < n || v == 0) {
        digits.resize(size_t(n), '0');
    } else if (v >= 5) {
        int j = n - 1;
        for (; j >= 0 && digits[size_t(j)] == '9'; --j)
            digits[size_t(j)] = '0';
        if (j < 0) {
            digits[0] = '1';
            ++pos;
        } else {
            ++digits[size_t(j)];
        }
    }
    *decpt = pos;
    return digits;
}

struct Ecvt {
    std::string digits;
    int decpt, sign, status;
};

Ecvt run_ecvt(uint64_t bits, int n) {
    FpDouble d = test::from_bits(bits);
    char buf[128];
    std::memset(buf, 'x', sizeof buf);
    Ecvt r{};
    r.status = fpecvt(&d, n, &r.decpt, &r.sign, buf);
    r.digits = buf;
    return r;
}

// --- fpatof ---------------------------------------------------------------------------------

TEST(SoftFloatDecimal, AtofTable) {
    struct Case {
        const char* text;
        uint64_t want;
        int status;
    } cases[] = {
        {"1e309", 0x7FF0000000000000ull, FP_OVERFLOW | FP_INEXACT},
        {"-1e309", 0xFFF0000000000000ull, FP_OVERFLOW | FP_INEXACT},
        {"1e-400", 0, FP_UNDERFLOW | FP_INEXACT},
        {"-1e-400", bits_of(-0.0), FP_UNDERFLOW | FP_INEXACT},
        {"abc", 0, FP_SYNTAX},
        {"", 0, FP_SYNTAX},
        {"-", 0, FP_SYNTAX},
        {"e5", 0, FP_SYNTAX},
        {"1e214748365", 0, FP_SYNTAX},
        {"1e-0000214748365", 0, FP_SYNTAX},
        {"1e214748364", 0x7FF0000000000000ull, FP_OVERFLOW | FP_INEXACT},
        {"1e-214748364", 0, FP_UNDERFLOW | FP_INEXACT},
        {"inf", 0x7FF0000000000000ull, 0},
        {" \t\n-INFINITY", 0xFFF0000000000000ull, 0},
        {"Inf", 0, FP_SYNTAX},
        {"  +1.5", bits_of(1.5), 0},
        {".25", bits_of(0.25), 0},
        {"-0", bits_of(-0.0), 0},
        {".", 0, 0},
        {"0e99999999999", 0, 0}, // a zero takes no exponent part
        {"1e 5", bits_of(1e5), 0},
        {"1E+2", bits_of(100.0), 0},
        {"2.5e-1", bits_of(0.25), 0},
        {"12abc", bits_of(12.0), 0},
        {"1.2.3", bits_of(1.2), FP_INEXACT},
        {"1000", bits_of(1000.0), 0},
        {"100.0000", bits_of(100.0), 0},
        {"0.001", bits_of(0.001), FP_INEXACT},
        {"9007199254740992", bits_of(9007199254740992.0), 0},
        {"1e22", bits_of(1e22), 0},
        {"4.9e-324", 1, FP_UNDERFLOW | FP_INEXACT},
        // 1e22 is exact and the last step rounds once, so 1e23 is correctly rounded.
        {"1e23", 0x44B52D02C7E14AF6ull, FP_INEXACT},
        // From here on the algorithm departs from correct rounding (correct value in the
        // comment). 10^24 and 10^25 arrive through rounded 10^23 and 10^24.
        {"1e25", 0x45208B2A2C280290ull, FP_INEXACT},  // ...291
        {"1e100", 0x54B249AD2594C380ull, FP_INEXACT}, // ...37D
        // Each division by ten rounds: ten roundings are two units off.
        {"1e-10", 0x3DDB7CDFD9D7BDBDull, FP_INEXACT}, // ...BBB
        // Beyond 2^53 the accumulation "* 10 + 8" rounds twice.
        {"123456789012345678", 0x437B69B4BA630F36ull, FP_INEXACT}, // ...F35
        // 308 multiplications by ten land six units below the largest double.
        {"1.7976931348623157e308", 0x7FEFFFFFFFFFFFF9ull, FP_INEXACT}, // ...FFF
        // Digits past 2^56 only count in the exponent; a dropped non-zero digit is inexact.
        {"90071992547409920000", bits_of(90071992547409920000.0), 0},
        {"900719925474099200001", bits_of(900719925474099200000.0), FP_INEXACT},
        {"9007199254740992000.1", bits_of(9007199254740992000.0), FP_INEXACT},
    };
    for (const Case& c : cases) {
        FpDouble out{7, 7};
        int status = fpatof(c.text, &out);
        EXPECT_EQ(hex(to_bits(out)), hex(c.want)) << '"' << c.text << '"';
        EXPECT_EQ(status, c.status) << '"' << c.text << '"';
    }
    FpDouble out{7, 7};
    EXPECT_EQ(fpatof(nullptr, &out), FP_SYNTAX);
    EXPECT_EQ(to_bits(out), 0u);
}

// Random texts: digit strings of every length with a point anywhere and exponents across the
// whole range, compared with the algorithm in host arithmetic, value and status.
TEST(SoftFloatDecimal, AtofFollowsAlgorithm) {
    std::mt19937_64 rng(11);
    for (int i = 0; i < 40000; ++i) {
        std::string s;
        if (rng() % 2) s += (rng() % 2) ? '-' : '+';
        int len = 1 + int(rng() % 28);
        int point = int(rng() % (len + 2)) - 1;
        int zeros = int(rng() % 4); // runs of zeros exercise the held-back digits
        for (int k = 0; k < len; ++k) {
            if (k == point) s += '.';
            s += (k % 7 < zeros) ? '0' : char('0' + rng() % 10);
        }
        if (rng() % 3) {
            s += (rng() % 2) ? 'e' : 'E';
            int e = int(rng() % 700) - 350;
            s += e < 0 ? "-" : (rng() % 2 ? "+" : "");
            s += std::to_string(std::abs(e));
        }
        double want;
        int want_status = ref_atof(s, &want);
        FpDouble out{};
        int status = fpatof(s.c_str(), &out);
        ASSERT_EQ(hex(to_bits(out)), hex(bits_of(want))) << s;
        ASSERT_EQ(status, want_status) << s;
    }
}

// --- fpecvt ---------------------------------------------------------------------------------

TEST(SoftFloatDecimal, EcvtTable) {
    struct Case {
        double value;
        int n;
        const char* digits;
        int decpt, sign;
    } cases[] = {
        {0.5, 3, "500", 0, 0},
        {-1234.5678, 6, "123457", 4, 1},
        {1.0, 1, "1", 1, 0},
        {7.0, 4, "7000", 1, 0},
        {0.0, 5, "0", 1, 0},
        {-0.0, 5, "0", 1, 1},
        // Halves round up, not to even.
        {0.125, 2, "13", 0, 0},
        {2.5, 1, "3", 1, 0},
        // A carry out of the first digit.
        {9.5, 1, "1", 2, 0},
        {-999.96, 4, "1000", 4, 1},
        // 0.1 is 0.1000000000000000055...; the first multiplication by ten rounds to exactly
        // 1.0, so the rest is zero and the digits end in zeros.
        {0.1, 20, "10000000000000000000", 0, 0},
        // 1e23 is 9.99999999999999916e22; dividing by 10^16 and 10^4 (rounded) gives exactly
        // 1e3 and the digits of 10^23 come out.
        {1e23, 20, "10000000000000000000", 24, 0},
        // The largest double is 1.7976931348623157e308; scaling loses the last unit.
        {1.7976931348623157e308, 17, "17976931348623156", 309, 0},
        // The least denormal 4.9406564584124654e-324 scales by 10^256, 10^64 and 10^4.
        {4.9406564584124654e-324, 17, "49406564584124659", -323, 0},
        {1.0 / 3, 20, "33333333333333330373", 0, 0},
    };
    for (const Case& c : cases) {
        Ecvt r = run_ecvt(bits_of(c.value), c.n);
        EXPECT_EQ(r.digits, c.digits) << c.value;
        EXPECT_EQ(r.decpt, c.decpt) << c.value;
        EXPECT_EQ(r.sign, c.sign) << c.value;
        EXPECT_EQ(r.status, 0);
    }
    struct Special {
        uint64_t bits;
        const char* text;
        int sign;
    } specials[] = {
        {0x7FF0000000000000ull, "inf", 0},
        {0xFFF0000000000000ull, "inf", 1},
        {0x7FF8000000000001ull, "nan0x7ff8000000000001", 0},
        // The sign is reported, and the pattern keeps it.
        {0xFFF00000DEADBEEFull, "nan0xfff00000deadbeef", 1},
    };
    for (const Special& c : specials) {
        Ecvt r = run_ecvt(c.bits, 4);
        EXPECT_EQ(r.digits, c.text);
        EXPECT_EQ(r.sign, c.sign);
    }
    EXPECT_EQ(run_ecvt(bits_of(3.0), 0).digits, "");
}

TEST(SoftFloatDecimal, EcvtFollowsAlgorithm) {
    std::mt19937_64 rng(12);
    for (int i = 0; i < 40000; ++i) {
        uint64_t bits = rng() & 0x7FFFFFFFFFFFFFFFull;
        if (rng() % 4 == 0) bits >>= 12; // denormals and tiny values
        if ((bits >> 52) == 0x7FF) continue;
        if (bits == 0) continue;
        int n = 1 + int(rng() % 25);
        double x = std::bit_cast<double>(bits);
        int decpt;
        std::string want = ref_ecvt(x, n, &decpt);
        Ecvt r = run_ecvt(bits | (rng() & 0x8000000000000000ull), n);
        ASSERT_EQ(r.digits, want) << hex(bits) << " n=" << n;
        ASSERT_EQ(r.decpt, decpt) << hex(bits) << " n=" << n;
        // Whatever the rounding, the first digit is a significant one.
        ASSERT_TRUE(r.digits[0] >= '1' && r.digits[0] <= '9') << hex(bits);
        // And the digits stay close to the value: within one unit of the 15th digit.
        if (n >= 15) {
            std::string text = "0." + r.digits.substr(0, 15) + "e" + std::to_string(decpt);
            double back = std::strtod(text.c_str(), nullptr);
            EXPECT_NEAR(back / x, 1.0, 2e-14) << hex(bits);
        }
    }
}

} // namespace
} // namespace q3v::fp
