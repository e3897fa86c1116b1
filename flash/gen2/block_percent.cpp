#include "flash/gen2/block_percent.h"

#include <algorithm>
#include <cmath>

namespace q3v::flash {

namespace {

uint32_t capped(double percent) { return uint32_t(std::min(std::trunc(percent), 100.0)); }

} // namespace

uint32_t blank_block_percent(uint32_t block, uint32_t blocks) {
    if (blocks == 0) return 100;
    return capped(100.0 / blocks * block);
}

uint32_t erase_block_percent(uint32_t block, uint32_t blocks) {
    if (blocks == 0) return 100;
    return capped(10 + std::trunc(90.0 / blocks * (block + 1)));
}

} // namespace q3v::flash
