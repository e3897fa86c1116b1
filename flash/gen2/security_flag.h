#pragma once
// The second generation's security flag byte: the host's security bits in reverse order
// (bit 2 to bit 0, bit 1 to bit 1, bit 0 to bit 2); the other bits stay 0.
#include <cstdint>

namespace q3v::flash {

uint8_t security_flag_byte(uint8_t bits);

} // namespace q3v::flash
