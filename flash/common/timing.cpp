#include "flash/common/timing.h"

#include "flash/common/prm_values.h"

#include <cmath>

namespace q3v::flash {

uint32_t time_code_ms(uint16_t code, double f, double k) {
    double ms = std::ceil(time_code_value(code) / (1000.0 * f * k) - 1e-9);
    if (!(ms > 0)) return 0;
    return ms >= 4294967295.0 ? 0xFFFFFFFFu : uint32_t(ms);
}

uint32_t time_code_plain_ms(uint16_t code) {
    return uint32_t(time_code_value(code) / 1000.0);
}

std::optional<std::array<uint8_t, 4>> encode_frequency(double clock_mhz) {
    // Whole hertz first, so that 0.29 MHz is 290,000 Hz and not 289,999.99...
    if (!(clock_mhz >= 0.01 - 1e-12 && clock_mhz <= 100.0 + 1e-12)) return std::nullopt;
    uint64_t hz = uint64_t(std::llround(clock_mhz * 1e6));
    int exp = hz >= 10000000 ? 5 : hz >= 1000000 ? 4 : hz >= 100000 ? 3 : 2;
    uint64_t scale = 1;
    for (int i = 0; i < exp; ++i) scale *= 10;
    uint64_t v = hz / scale;
    if (v >= 1000) {
        v /= 10;
        ++exp;
    }
    return std::array<uint8_t, 4>{uint8_t(v / 100), uint8_t(v / 10 % 10), uint8_t(v % 10),
                                  uint8_t(exp)};
}

} // namespace q3v::flash
