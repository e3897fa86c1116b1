// Floating constants of the generator: the front end keeps each as an 8-byte double in $11;
// the target's float types are all 4 bytes, so a constant is rounded to single when used.
#pragma once

#include "compiler/core/softfloat.h"

#include <cstdint>

namespace q3v::cg {

// A new 8-byte record in $11 holding the double (low word first); its position.
std::uint32_t putfval(std::uint32_t lo, std::uint32_t hi);
std::uint32_t putfval(const fp::FpDouble& d);
// The double at a position of $11.
fp::FpDouble getdval(std::uint32_t pos);
// The constant at a position as a 4-byte float (its bit pattern); float_bits of the walk.
std::uint32_t getfval(std::uint32_t pos);
// The 4-byte float's low and high 16-bit words.
struct FloatWords {
    std::uint32_t low, high;
};
FloatWords float2hex(std::uint32_t pos);

} // namespace q3v::cg
