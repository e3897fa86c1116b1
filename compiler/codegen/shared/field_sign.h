// The sign of a signed bit-field, extended once the field is loaded: both generators write it.
#pragma once

#include <cstdint>

namespace q3v::cg {

// A signed bit-field of `width` bits, loaded and masked into A (`byte`) or AX, extended to the
// whole register as (v ^ sign) - sign; nothing when it fills the register.
void emit_field_sign(std::uint32_t width, bool byte);

} // namespace q3v::cg
