// Time codes, read time-outs and the frequency command's encoding.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace q3v::flash {

// ceil(N x 10^E / (1,000 x F x K)); the caller has checked F x K > 0.
uint32_t time_code_ms(uint16_t code, double clock_mhz, double time_factor);
// trunc(N x 10^E / 1,000), unscaled (the reset start delay's second code).
uint32_t time_code_plain_ms(uint16_t code);

// The read time-out of n bytes: 300 ms each plus the constant.
inline uint32_t read_timeout_ms(uint32_t bytes, uint32_t constant_ms) {
    return 300 * bytes + constant_ms;
}

// The four data bytes of the frequency command (three digits, power of ten of the Hz value),
// or nullopt when the clock lies outside 0.01 to 100 MHz.
std::optional<std::array<uint8_t, 4>> encode_frequency(double clock_mhz);

} // namespace q3v::flash
