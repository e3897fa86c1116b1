// The pieces the bitwise, shift, multiply and divide generators share.
#include "compiler/codegen/arith_common.h"

#include "compiler/codegen/opcodes.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/walk.h"
#include "compiler/codegen/tracker.h"

#include <cstdio>

namespace q3v::cg::arith {

constexpr std::uint8_t kDbnz = 90, kDbnzReg = 4;

void make_const(ENode* n, std::uint32_t v) {
    if (holds_reg(n->w[0])) freereg(n_reg(n));
    n->w[0] = kOpIcon;
    n_sym(n) = v;
    n_ofs(n) = 0;
    n_bit(n) = 0;
}

void take_right(ENode* left, ENode* right) {
    const std::uint32_t type = n_type(left);
    movnode(left, right);
    n_type(left) = type;
}

bool char_arith() {
    return (blk().code_bits & 0x08) != 0;
}

std::uint32_t power_of_two(std::uint32_t v, std::uint32_t lo, std::uint32_t hi) {
    for (std::uint32_t k = lo; k <= hi; ++k)
        if (v == (1u << k)) return k;
    return 0;
}

void emit(std::span<const Step> steps, bool keep_all) {
    emit_steps(steps, keep_all);
}

std::uint32_t getcountreg() {
    for (std::uint32_t r : {C, B, X, E, D, L, H})
        if (isreg(r) == kFree) {
            if (r == L || r == H) hluseflag = 1;
            return r;
        }
    return 0;
}

void counter_claim(Counter& c) {
    c.reg = getcountreg();
    c.pushed = c.reg == 0;
    if (c.pushed) {
        cemit3(op::kPush, op::kPair, BC);
        c.reg = C;
        return;
    }
    c.owner = ENode{};
    c.owner.w[0] = kInReg;
    n_reg(&c.owner) = c.reg;
    use_reg(c.reg, &c.owner, kByte);
}

void counter_release(Counter& c) {
    if (c.pushed)
        cemit3(op::kPop, op::kPair, BC);
    else
        freereg(c.reg);
}

void counter_loop(std::uint32_t reg, std::uint32_t body_bytes, std::span<const Step> body) {
    if (reg == C || reg == B) {
        emit(body, true);
        cemitf(kDbnz, kDbnzReg, reg, 1, static_cast<std::uint32_t>(-static_cast<int>(body_bytes)));
        return;
    }
    const std::uint32_t label = getlabel();
    cemit3(op::kLabel, op::kBranch, label);
    emit(body, true);
    cemitf(op::kDec, op::kByteReg, reg, 0, 0);
    cemitf(op::kBnz, op::kBranch, label, 0, 0);
}

void type_error(const char* format, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    char text[96];
    std::snprintf(text, sizeof text, format, a, b, c);
    cg_check("cg_exp", text);
}

ENode count_node(std::uint32_t n) {
    ENode e;
    e.w[0] = kOpIcon;
    n_sym(&e) = n;
    return e;
}

} // namespace q3v::cg::arith
