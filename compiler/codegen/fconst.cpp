// Floating constants as the target holds them: the front end keeps each one as an 8-byte
// double in $11; the target's floating types are all single precision.
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/gen.h"
#include "compiler/core/messages.h"
#include "compiler/core/record_file.h"
#include "compiler/core/softfloat.h"

namespace q3v::cg {

std::uint32_t float_bits(std::uint32_t pos) {
    std::uint32_t w[2] = {};
    core::vget(core::current_vmsym(), pos, w, 8);
    const fp::FpDouble d{w[0], w[1]};
    std::uint32_t f = 0;
    fp::cvtdf(&d, &f);
    return f;
}

void float2hex(std::uint32_t pos, std::uint32_t& low, std::uint32_t& high) {
    const std::uint32_t f = float_bits(pos);
    low = f & 0xFFFF;
    high = f >> 16;
}

void constant_words(const ENode* node, std::uint32_t& low, std::uint32_t& high) {
    const std::uint32_t v = node->w[0] == kOpFloat ? float_bits(node->w[6]) : node->w[6];
    low = v & 0xFFFF;
    high = v >> 16;
}

} // namespace q3v::cg
