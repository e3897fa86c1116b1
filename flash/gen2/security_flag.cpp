#include "flash/gen2/security_flag.h"

namespace q3v::flash {

uint8_t security_flag_byte(uint8_t bits) {
    return uint8_t((bits >> 2 & 1) | (bits & 0x02) | (bits & 1) << 2);
}

} // namespace q3v::flash
