// Shared steps of the static model's stores.
#include "compiler/codegen_static/store_util.h"

#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/walk.h"
#include "compiler/core/messages.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;

namespace {

// The low and high opcodes differ where the bytes depend on each other: += uses add for byte 0 and
// addc for byte 1, so 00FFH + 1 gives 0100H. The bitwise operators repeat one opcode because their
// bytes are independent.
constexpr OpCodes kOpCodes[] = {
    {kOpAssign, kMov, kMovw, kMovw, 0},      {kOpAddAssign, kAdd, kAdd, kAddc, 0},
    {kOpSubAssign, kSub, kSub, kSubc, 0},    {kOpAndAssign, kAnd, kAnd, kAnd, kAnd1},
    {kOpXorAssign, kXor, kXor, kXor, kXor1}, {kOpOrAssign, kOr, kOr, kOr, kOr1},
};

bool memory_kind(std::uint32_t k) {
    return (k >= kDArea && k <= kDSfr && k != kDRegVar) || k == kDStatic || is_abs(k) ||
           k == kDIndirect || k == kDIndexed;
}

} // namespace

const OpCodes& opcodes_of(std::uint32_t op, const char* module) {
    for (const OpCodes& c : kOpCodes)
        if (c.op == op) return c;
    cg_check(module, "Illegal operand.");
    ccabort();
}

bool in_a(const ENode* n) {
    return n->w[0] == kDInReg && n->w[8] == kA;
}

void in_reg(ENode* n, std::uint32_t reg) {
    n->w[0] = kDInReg;
    d_reg(n) = reg;
    d_ofs(n) = 0;
}

bool static_to_pointer(ENode* dst) {
    if (dst->w[0] != kDStatic && dst->w[0] != kDAbsLow) return false;
    // 0 can stand for "no pair" because it is the code of AX, which is not a candidate here.
    const std::uint32_t rp = isreg(kHL) == kStFree ? kHL : isreg(kDE) == kStFree ? kDE : 0;
    if (rp == 0) return false;
    assreg(rp, dst, kTagAddr);
    if (dst->w[0] == kDStatic)
        cemit5(kMovw, 16, rp, d_val(dst), d_ofs(dst));
    else
        cemit4(kMovw, 1, rp, d_ofs(dst) & 0xFFFF);
    dst->w[0] = kDIndirect;
    d_reg(dst) = rp;
    d_ofs(dst) = 0;
    return true;
}

// Byte 1 of the constant 1234H is 12H, and byte 1 of DE is D. Releasing frees the source's whole
// pair, so a caller that still needs the other byte passes `release` as false.
void alu_a(std::uint8_t op, ENode* src, std::uint32_t b, bool release) {
    std::uint32_t k = src->w[0];
    if (k == kDSwapped) {
        cg_xchg(src);
        k = src->w[0];
    }
    if (is_icon(k)) {
        cemit4(op, 2, kA, (d_val(src) >> (8 * b)) & 0xFF);
        return;
    }
    if (!(k == kDInReg || k == kDRegVar || memory_kind(k))) {
        if (b == 0)
            cg_cload(src);
        else
            cg_iload(src);
        // The load may have rewritten the descriptor, so its kind is read again before the operand
        // form is chosen.
        k = src->w[0];
    }
    if (k == kDInReg || k == kDRegVar) {
        std::uint32_t r = d_reg(src);
        if (is_pair(r)) r = b == 0 ? low_of(r) : high_of(r);
        cemit4(op, 0, kA, r);
        // A register variable keeps its register, since its value outlives the expression.
        if (release && k == kDInReg) freereg(d_reg(src));
        return;
    }
    emit_load(op, kA, src, b);
    if (release) release_pointer(src);
}

} // namespace q3v::cgs
