#include "compiler/codegen/shared/steps.h"

#include "compiler/codegen/shared/cgstate.h"

namespace q3v::cg {

void emit_steps(std::span<const Step> steps, bool keep_all) {
    for (const Step& s : steps)
        if (s.keep || keep_all)
            cemitf(s.op, s.mode, s.a, s.b, s.c);
        else
            cemit5(s.op, s.mode, s.a, s.b, s.c);
}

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
