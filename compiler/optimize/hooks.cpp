/*
 * Runs the prologue steps before rehoming, and builds full save masks.
 */
#include "compiler/optimize/hooks.h"

#include "compiler/optimize/regdecide.h"

namespace q3v::po {

void optprologue(const core::CommData& b, std::uint32_t p) {
    prologue_steps(b, p);
    rehome(b, p);
}

std::uint32_t full_save_mask(const core::CommData& b) {
    std::uint32_t c = (b.code_bits & 0x200) != 0 ? 0xFF : 0x1FF;
    // Both starting masks end as 0x3FF here, whatever bit 0x200 chose.
    if (b.mem_model == 2 && b.mem_mode != 0) c |= 0x300;
    return c;
}

} // namespace q3v::po
