// Structure and union assignment in the static model: sizes 1 and 2 as scalars, others by a
// byte loop between HL and DE counted in C or B, 256 bytes at most per run.
#include "compiler/codegen_static/stores.h"

#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/store_util.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/walk.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;

namespace {

bool indirect(const ENode* n) {
    return n->w[0] == kDIndirect;
}

// A named object or a numeric address: its address can be loaded again at any time.
bool named(const ENode* n) {
    return n->w[0] != kDIndirect && issymbol(n->w[0]);
}

// An indirect operand's pending offset folded into its pointer through AX.
void fold_offset(ENode* n) {
    if (!indirect(n) || d_ofs(n) == 0) return;
    const std::uint32_t rp = d_reg(n);
    use_reg(kAX, n, kTagAddr);
    if (rp != kAX) {
        cemit4(kMovw, 29, kAX, rp);
        freereg(rp);
    }
    cemit4(kAddw, 1, kAX, d_ofs(n));
    d_reg(n) = kAX;
    d_ofs(n) = 0;
}

// The operand's address into the pair; returns the pair the address came from when it was
// another one (0xFF when none).
std::uint32_t address_into(std::uint32_t rp, ENode* n) {
    const std::uint32_t k = n->w[0];
    std::uint32_t from = 0xFF;
    if (is_abs(k)) {
        cemit4(kMovw, 1, rp, d_ofs(n) & 0xFFFF);
    } else if (k == kDIndirect || k == kDInReg) {
        if (d_reg(n) != rp) {
            from = d_reg(n);
            pair_move(rp, from);
            freereg(from);
        }
    } else if (issymbol(k)) {
        cemit5(kMovw, 16, rp, d_val(n), d_ofs(n));
    }
    return from;
}

} // namespace

void cg_mstore(ENode* dst, ENode* src) {
    const std::uint32_t n = cg_tsize(dst);
    if (n == 1) {
        cg_cassign(dst, src);
        return;
    }
    if (n == 2) {
        cg_iassign(dst, src);
        return;
    }
    fold_offset(src);
    fold_offset(dst);
    bool pushed_de = false, de_to_hl = true;
    std::uint32_t kept = 0xFF; // the pair pushed to keep the destination's address
    bool src_result = false;
    if (indirect(src) && d_reg(src) == kDE) {
        cemitf(kPush, 1, kDE, 0, 0);
        pushed_de = true;
        use_reg(kHL, dst, kTagAddr);
        address_into(kHL, dst);
        src_result = true;
    } else if (indirect(dst) && d_reg(dst) == kHL) {
        if (isreg(kDE) == kStFree) {
            assreg(kDE, src, kTagAddr);
        } else {
            cemitf(kPush, 1, kDE, 0, 0);
            pushed_de = true;
        }
        address_into(kDE, src);
        if (named(src) || is_abs(src->w[0])) {
            src_result = true;
        } else {
            cemit3(kPush, 1, kHL);
            kept = kHL;
        }
    } else {
        use_reg(kHL, src, kTagAddr);
        address_into(kHL, src);
        cemitf(kPush, 1, kDE, 0, 0);
        pushed_de = true;
        const std::uint32_t from = address_into(kDE, dst);
        if (from != 0xFF) {
            if (!named(src)) {
                cemit3(kPush, 1, from);
                kept = from;
            } else {
                src_result = true;
            }
        } else if (named(src)) {
            src_result = true;
        }
        de_to_hl = false;
    }
    std::uint32_t counter = kC;
    bool pushed_bc = false;
    if (isreg(kC) != kStFree) {
        if (isreg(kB) == kStFree) {
            counter = kB;
        } else {
            cemit3(kPush, 1, kBC);
            pushed_bc = true;
        }
    }
    bool saved_x = false, pushed_ax = false;
    if (isreg(kA) != kStFree) {
        if (isreg(kX) == kStFree) {
            cemit4(kMov, 18, kX, kA);
            saved_x = true;
        } else {
            cemit3(kPush, 1, kAX);
            pushed_ax = true;
        }
    }
    for (std::uint32_t left = n; left != 0;) {
        const std::uint32_t k = left <= 256 ? left : 256;
        cemit4(kMov, 2, counter, k == 256 ? 0 : k);
        if (de_to_hl) {
            cemit4(kMov, 8, kAtDe, 0);
            cemit4(kMov, 9, kAtHl, 0);
        } else {
            cemit4(kMov, 8, kAtHl, 0);
            cemit4(kMov, 9, kAtDe, 0);
        }
        cemit3(kIncw, 1, kHL);
        cemit3(kIncw, 1, kDE);
        cemit5(kDbnz, 4, counter, 1, static_cast<std::uint32_t>(-4));
        left -= k;
    }
    if (saved_x) cemit4(kMov, 0, kA, kX);
    if (pushed_ax) cemit3(kPop, 1, kAX);
    if (pushed_bc) cemit3(kPop, 1, kBC);
    freereg(kHL);
    if (!pushed_de && isreg(kDE) == kStBusy) freereg(kDE);
    if (kept != 0xFF) {
        cemit3(kPop, 1, kept);
        if (isreg(kept) != kStRegVar) {
            assreg(kept, dst, kTagAddr);
            d_reg(dst) = kept;
        }
    }
    if (pushed_de) cemitf(kPop, 1, kDE, 0, 0);
    if (src_result) movnode(dst, src);
}

} // namespace q3v::cgs
