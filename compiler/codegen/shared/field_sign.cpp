#include "compiler/codegen/shared/field_sign.h"

#include "compiler/codegen/shared/steps.h"

namespace q3v::cg {

void emit_field_sign(std::uint32_t width, bool byte) {
    using seq::kRegA;
    if (width == 0 || width >= (byte ? 8u : 16u)) return;
    const std::uint32_t sign = 1u << (width - 1);
    if (byte) {
        const Step s[] = {{op::kXor, op::kRImm, kRegA, sign}, {op::kSub, op::kRImm, kRegA, sign}};
        emit_steps(s);
    } else if (sign < 0x100) {
        const Step s[] = {seq::xch_ax,
                          {op::kXor, op::kRImm, kRegA, sign},
                          seq::xch_ax,
                          {op::kSubw, op::kRpImm, 0, sign}};
        emit_steps(s);
    } else {
        const Step s[] = {{op::kXor, op::kRImm, kRegA, sign >> 8},
                          {op::kSubw, op::kRpImm, 0, sign}};
        emit_steps(s);
    }
}

} // namespace q3v::cg
