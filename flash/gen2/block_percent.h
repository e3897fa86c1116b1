#pragma once
// The percentages of the second generation's block-wise blank check and erase reports, for
// block number `block` of a device with `blocks` blocks; never above 100.
#include <cstdint>

namespace q3v::flash {

uint32_t blank_block_percent(uint32_t block, uint32_t blocks);
uint32_t erase_block_percent(uint32_t block, uint32_t blocks);

} // namespace q3v::flash
