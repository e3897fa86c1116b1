// Randomised comparison against the host's IEEE arithmetic (round to nearest even): values
// bit for bit and status flags, over operands that favour the hard places: denormals, the
// ends of the range, infinities, NaNs, signed zeros, cancellation and exact halfway cases.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "compiler/core/softfloat_test_util.h"

namespace q3v::fp {
namespace {

using test::from_bits;
using test::hex;
using test::host_op;
using test::to_bits;

constexpr uint64_t kSignBit = 0x8000000000000000ull;
constexpr uint64_t kFrac = 0x000FFFFFFFFFFFFFull;
constexpr int kPairs = 300000;

class Operands {
  public:
    explicit Operands(uint64_t seed) : rng_(seed) {}

    uint64_t next() { return rng_(); }
    unsigned below(unsigned n) { return unsigned(rng_() % n); }

    uint64_t with_exp(int e) { return (rng_() & kSignBit) | uint64_t(e) << 52 | (rng_() & kFrac); }

    uint64_t one() {
        switch (below(12)) {
        case 0:
            return next();
        case 1: {
            static const uint64_t specials[] = {0,
                                                kSignBit,
                                                0x7FF0000000000000ull,
                                                0xFFF0000000000000ull,
                                                0x7FF8000000000000ull,
                                                0xFFF8000000000000ull,
                                                0x0010000000000000ull,
                                                0x7FEFFFFFFFFFFFFFull,
                                                1,
                                                0x000FFFFFFFFFFFFFull,
                                                0x3FF0000000000000ull};
            return specials[below(std::size(specials))] ^ (next() & kSignBit);
        }
        case 2: // NaN with a random payload, signalling or quiet
            return (next() & kSignBit) | 0x7FF0000000000000ull | ((next() & kFrac) | 1);
        case 3:
            return (next() & kSignBit) | (next() & kFrac) >> below(52); // denormal
        case 4:
            return with_exp(1 + int(below(64)));
        case 5:
            return with_exp(2046 - int(below(64)));
        default:
            return with_exp(1023 - 70 + int(below(140)));
        }
    }

    // A pair for a binary operation: independent, close together, or built so that the exact
    // result lies halfway between two doubles.
    std::pair<uint64_t, uint64_t> pair() {
        uint64_t a = one();
        int ea = int((a >> 52) & 0x7FF);
        switch (below(8)) {
        case 0: // a few units apart: cancellation in subtraction
            return {a, ((a & ~kSignBit) + below(5) - 2) | ((next() & kSignBit))};
        case 1: // half a unit of a, or near it: sums on the rounding boundary
            if (ea > 60 && ea < 2047) {
                int e = ea - 53 - int(below(3));
                uint64_t frac = below(2) ? 0 : (next() & kFrac) >> (44 + below(8));
                return {a, (next() & kSignBit) | uint64_t(e) << 52 | frac};
            }
            break;
        case 2: { // odd integers whose product has 54 or 55 significant bits
            int k = 1 + int(below(53));
            int m = 54 - k + int(below(2));
            if (m > 53) m = 53;
            if (m < 1) m = 1;
            return {odd_with_bits(k), odd_with_bits(m)};
        }
        default:
            break;
        }
        return {a, one()};
    }

  private:
    uint64_t odd_with_bits(int k) {
        uint64_t v = (next() & ((uint64_t(1) << k) - 1)) | 1 | (uint64_t(1) << (k - 1));
        // v * 2^s with s chosen so that products also reach the denormal range.
        double d = std::ldexp(double(v), int(below(2100)) - 1100);
        return test::bits_of(d) ^ (next() & kSignBit);
    }

    std::mt19937_64 rng_;
};

bool is_nan(uint64_t x) {
    return (x & ~kSignBit) > 0x7FF0000000000000ull;
}

using BinOp = int (*)(const FpDouble*, const FpDouble*, FpDouble*);

// Compares one operation over many pairs. host(a, b) is the host's value of op(a, b).
template <class Host> void compare_binary(const char* name, BinOp op, Host host, uint64_t seed) {
    Operands gen(seed);
    int failures = 0;
    for (int i = 0; i < kPairs && failures < 10; ++i) {
        auto [a, b] = gen.pair();
        if (gen.below(2)) std::swap(a, b);
        FpDouble fa = from_bits(a), fb = from_bits(b), out{};
        int status = op(&fa, &fb, &out);
        int host_status;
        double expect = host_op<double>(
            [&] { return host(std::bit_cast<double>(a), std::bit_cast<double>(b)); }, &host_status);
        uint64_t got = to_bits(out), want = test::bits_of(expect);
        // Of two NaN operands the host keeps the first; this library keeps the larger one
        // (checked by the edge table), so only the NaN-ness is compared here.
        bool same = (is_nan(a) && is_nan(b)) ? is_nan(got) : got == want;
        // Only a result rounded up to the least normal may differ in underflow: tininess is
        // judged on the rounded result here, with an unbounded exponent on the host.
        if ((got & ~kSignBit) == 0x0010000000000000ull) {
            status &= ~FP_UNDERFLOW;
            host_status &= ~FP_UNDERFLOW;
        }
        if (!same || status != host_status) {
            ++failures;
            ADD_FAILURE() << name << " a=" << hex(a) << " b=" << hex(b) << " got " << hex(got)
                          << "/" << status << " want " << hex(want) << "/" << host_status;
        }
    }
}

TEST(SoftFloatRandom, AddMatchesHost) {
    compare_binary(
        "fpadd", fpadd, [](double a, double b) { return a + b; }, 1);
}

TEST(SoftFloatRandom, SubtractMatchesHost) {
    compare_binary(
        "fpsub", fpsub, [](double a, double b) { return b - a; }, 2);
}

TEST(SoftFloatRandom, MultiplyMatchesHost) {
    compare_binary(
        "fpmul", fpmul, [](double a, double b) { return a * b; }, 3);
}

TEST(SoftFloatRandom, DivideMatchesHost) {
    compare_binary(
        "fpdiv", fpdiv, [](double a, double b) { return b / a; }, 4);
}

TEST(SoftFloatRandom, CompareAndNegateMatchHost) {
    Operands gen(5);
    for (int i = 0; i < kPairs; ++i) {
        auto [a, b] = gen.pair();
        if (is_nan(a) || is_nan(b)) continue; // NaN ordering is in the edge table
        double x = std::bit_cast<double>(a), y = std::bit_cast<double>(b);
        FpDouble fa = from_bits(a), fb = from_bits(b), neg{};
        int result = 9;
        ASSERT_EQ(fpcmpd(&fa, &fb, &result), 0);
        ASSERT_EQ(result, y < x ? -1 : y > x ? 1 : 0) << hex(a) << " " << hex(b);
        ASSERT_EQ(fpneg(&fa, &neg), 0);
        ASSERT_EQ(to_bits(neg), test::bits_of(-x));
        ASSERT_EQ(fpcmp0(&fa), x == 0 ? 1 : 0);
    }
}

TEST(SoftFloatRandom, FloatConversionsMatchHost) {
    Operands gen(6);
    for (int i = 0; i < kPairs; ++i) {
        uint64_t d = gen.below(3) ? gen.with_exp(1023 - 160 + int(gen.below(320))) : gen.one();
        FpDouble fd = from_bits(d);
        uint32_t f = 0;
        int status = cvtdf(&fd, &f), host_status;
        float expect =
            host_op<float>([&] { return float(std::bit_cast<double>(d)); }, &host_status);
        ASSERT_EQ(f, test::fbits(expect)) << hex(d);
        ASSERT_EQ(status, host_status) << hex(d);

        uint32_t fl = uint32_t(gen.next());
        if (gen.below(4) == 0) fl &= 0x807FFFFFu; // denormal floats
        FpDouble wide{};
        status = cvtfd(&fl, &wide);
        double back =
            host_op<double>([&] { return double(std::bit_cast<float>(fl)); }, &host_status);
        ASSERT_EQ(hex(to_bits(wide)), hex(test::bits_of(back))) << fl;
        ASSERT_EQ(status, host_status) << fl;
    }
}

TEST(SoftFloatRandom, IntegerConversionsMatchHost) {
    Operands gen(7);
    for (int i = 0; i < kPairs; ++i) {
        // Mostly values around the 32-bit range, some anywhere.
        uint64_t d = gen.below(4) ? gen.with_exp(1023 - 3 + int(gen.below(37))) : gen.one();
        double x = std::bit_cast<double>(d);
        FpDouble fd = from_bits(d);
        int32_t l = 1;
        int status = cvtdl(&fd, &l);
        if (x > -2147483649.0 && x < 2147483648.0) {
            ASSERT_EQ(status, 0) << hex(d);
            ASSERT_EQ(l, int32_t(x)) << hex(d);
        } else {
            ASSERT_EQ(status, FP_INVALID | FP_INEXACT) << hex(d);
            ASSERT_EQ(l, 0);
        }
        uint32_t u = 1;
        status = cvtdul(&fd, &u);
        if (x > -1.0 && x < 4294967296.0) {
            ASSERT_EQ(status, 0) << hex(d);
            ASSERT_EQ(u, uint32_t(x)) << hex(d);
        } else {
            ASSERT_EQ(status, FP_INVALID | FP_INEXACT) << hex(d);
            ASSERT_EQ(u, 0u);
        }
        int32_t si = int32_t(gen.next() >> gen.below(32));
        uint32_t ui = uint32_t(gen.next() >> gen.below(32));
        FpDouble out{};
        ASSERT_EQ(cvtld(&si, &out), 0);
        ASSERT_EQ(test::H(out), double(si));
        ASSERT_EQ(cvtuld(&ui, &out), 0);
        ASSERT_EQ(test::H(out), double(ui));
    }
}

} // namespace
} // namespace q3v::fp
