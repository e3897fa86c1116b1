// Instruction sequences as data: each generator writes its fixed sequences as tables of steps.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

namespace q3v::cg {

// One instruction of a sequence; `keep` writes it with no short form.
struct Step {
    std::uint8_t op, mode;
    std::uint32_t a = 0, b = 0, c = 0;
    bool keep = false;
};
void emit_steps(std::span<const Step> steps, bool keep_all = false);

} // namespace q3v::cg
