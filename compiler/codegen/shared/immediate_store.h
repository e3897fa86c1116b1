// A constant stored at a constant address of the short direct area without the accumulator:
// mov saddr,#byte, movw saddrp,#word at an even address, an odd word as two byte stores
// (high byte first). Both generators' pokes and absolute-address assignments use it.
#pragma once

#include <cstdint>

namespace q3v::cg {

// Emits the stores and returns true when every byte stored lies in the short direct area;
// emits nothing and returns false otherwise.
bool immediate_store(bool word, std::uint32_t addr, std::uint32_t value);

} // namespace q3v::cg
