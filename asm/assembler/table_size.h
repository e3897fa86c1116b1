// Slot counts of the direct-mapped tables kept per source line: filling in a table sized for
// the largest sources costs a short source more than assembling it, so a table gets about
// one slot per four bytes of source (a line is longer than that), a power of two between
// kFewestSlots and its own largest count.
#pragma once

#include <bit>
#include <cstddef>

namespace q3v::asm_ {

inline constexpr size_t kFewestSlots = 256;

constexpr size_t slots_for_source(size_t source_bytes, size_t most) {
    const size_t want = source_bytes / 4;
    if (want <= kFewestSlots) return kFewestSlots;
    return want >= most ? most : std::bit_ceil(want);
}

} // namespace q3v::asm_
