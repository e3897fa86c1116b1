// Throughput of the software floating point: nanoseconds per call on random normal operands.
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "compiler/core/softfloat.h"

using namespace q3v::fp;

namespace {

// 65,536 operand pairs gone through 40 times make 2,621,440 calls behind each figure.
constexpr int kN = 1 << 16;
constexpr int kRounds = 40;

// Sums what `body` returns and prints the lowest bit, so the compiler cannot drop the calls as
// unused. The sum is unsigned because it may wrap. The time includes the loop itself.
template <class F> void report(const char* name, F body) {
    auto start = std::chrono::steady_clock::now();
    unsigned sink = 0;
    for (int r = 0; r < kRounds; ++r) {
        for (int i = 0; i < kN; ++i)
            sink += unsigned(body(i));
    }
    double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
        (double(kN) * kRounds);
    std::printf("%-8s %7.1f ns/call  (%u)\n", name, ns, sink & 1);
}

} // namespace

int main() {
    // The fixed seed gives the same operands on every run, which keeps figures comparable.
    std::mt19937_64 rng(1);
    std::vector<FpDouble> a(kN), b(kN);
    std::vector<std::string> texts(kN);
    for (int i = 0; i < kN; ++i) {
        auto normal = [&] {
            // The mask keeps the sign and the 52 fraction bits; the biased exponent becomes 900 to
            // 1149. That is never 0 or 2047, so no operand is a zero, denormal, infinity or NaN,
            // and exact products and quotients stay within the normal range too.
            uint64_t v = (rng() & 0x800FFFFFFFFFFFFFull) | uint64_t(900 + rng() % 250) << 52;
            return FpDouble{uint32_t(v), uint32_t(v >> 32)};
        };
        a[i] = normal();
        b[i] = normal();
        // Decimal texts such as 123456.789e-7, with exponents from -20 to 19.
        texts[i] = std::to_string(rng() % 1000000) + "." + std::to_string(rng() % 100000) + "e" +
                   std::to_string(int(rng() % 40) - 20);
    }
    FpDouble out;
    report("fpadd", [&](int i) { return fpadd(&a[i], &b[i], &out); });
    report("fpsub", [&](int i) { return fpsub(&a[i], &b[i], &out); });
    report("fpmul", [&](int i) { return fpmul(&a[i], &b[i], &out); });
    report("fpdiv", [&](int i) { return fpdiv(&a[i], &b[i], &out); });
    report("fpcmpd", [&](int i) {
        int r;
        return fpcmpd(&a[i], &b[i], &r) + r;
    });
    report("cvtdf", [&](int i) {
        uint32_t f;
        return cvtdf(&a[i], &f) + int(f);
    });
    report("fpatof", [&](int i) { return fpatof(texts[i].c_str(), &out); });
    report("fpecvt17", [&](int i) {
        char buf[32];
        int dp, sg;
        return fpecvt(&a[i], 17, &dp, &sg, buf) + buf[3];
    });
    return 0;
}
