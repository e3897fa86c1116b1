// The values of && and || in the static model: each operand becomes a jump to one label
// with AX = 0 (&&) or 1 (||) there; the fall-through sets the other value. Constants that
// decide the result leave the rest unevaluated (a left operand is still evaluated for its
// effects).
#include "compiler/codegen_static/compare.h"

#include "compiler/codegen_static/arith.h"
#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/store_util.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/opcodes.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/walk.h"

#include <vector>

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;
using namespace q3v::cg::op;

namespace {

bool is_or(std::uint32_t op) {
    return op == kOpOrOr;
}
// A constant that decides the result: not 0 for ||, 0 for &&.
bool decides(std::uint32_t op, ENode* c) {
    return iscon(c) && truth_of_const(c) == is_or(op);
}
void int_const(ENode* x, std::uint32_t v) {
    make_const(x, v);
    settype(x, kTyInt);
}
// The result is the constant; l's registers are released.
void const_result(ENode* l, std::uint32_t v) {
    freenode(l);
    int_const(l, v);
}

// A value in a register when the left operand jumps to the common label.
struct Held {
    ENode* node;
    std::uint32_t reg;
    std::uint32_t state; // kDSwapped: a word held with its bytes exchanged
};
bool holds_value(const ENode* n, std::uint32_t reg) {
    return n != nullptr && n->w[0] >= kDInReg && n->w[0] <= kDSwapped && n->w[8] == reg;
}
std::vector<Held> held_now() {
    std::vector<Held> held;
    for (std::uint32_t p = kAX; p <= kHL; ++p) {
        const RegEntry& e = regtbl[p];
        if (e.pstat == kStBusy && holds_value(e.lnode, p))
            held.push_back({e.lnode, p, e.lnode->w[0]});
        if (e.pstat != kStSplit) continue;
        if (e.lstat == kStBusy && holds_value(e.lnode, low_of(p)))
            held.push_back({e.lnode, low_of(p), e.lnode->w[0]});
        if (e.hstat == kStBusy && holds_value(e.hnode, high_of(p)))
            held.push_back({e.hnode, high_of(p), e.hnode->w[0]});
    }
    return held;
}
// The right operand's code may have moved such values (a run-time compare claims BC, a load
// AX) on its own path only, or put a word held with exchanged bytes in order (to move it):
// they go back before its jump, so both paths reach the label with the same registers and
// the same byte order. Moves and exchanges leave the flags alone; a pair's bytes are
// exchanged through A, which keeps its value.
const std::vector<Held>* g_hold_back = nullptr;
// The save depth at the left operand's jump: pairs the right operand's test pushed come back
// before its jump, so that both paths reach the label with the stack as deep.
std::uint32_t g_hold_depth = 0;
bool swap_state(std::uint32_t state) {
    return state == kDInReg || state == kDSwapped;
}
void hold_back(const std::vector<Held>& held) {
    for (const Held& h : held) {
        ENode* n = h.node;
        const std::uint32_t now = n->w[8];
        if (n->w[0] < kDInReg || n->w[0] > kDSwapped) continue;
        if (now != h.reg) {
            use_reg(h.reg, n, is_byte(h.reg) ? kTagByte : kTagWord);
            if (is_byte(h.reg))
                byte_move(h.reg, now);
            else
                pair_move(h.reg, now);
            freereg(now);
            n->w[8] = h.reg;
        }
        if (n->w[0] != h.state && swap_state(n->w[0]) && swap_state(h.state) &&
            is_pair(h.reg) && h.reg != kAX)
            cg_xchg(n);
    }
}

// The jump of one operand: the check point of the register tracker, then the branch.
void jump(int mark, std::uint8_t branch, std::uint32_t label) {
    reg_mark_check(mark == 1 ? 1 : 0);
    if (g_hold_back != nullptr) {
        hold_back(*g_hold_back);
        pop_saves_above(g_hold_depth);
    }
    cemit3(branch, kBranch, label);
}
void ax_value(std::uint32_t op, bool fixed) {
    if (fixed)
        cemitf(kMovw, kRpImm, kAX, is_or(op) ? 1 : 0, 0);
    else
        cemit4(kMovw, kRpImm, kAX, is_or(op) ? 1 : 0);
}

void ilandor(std::uint32_t op, ENode* x, std::uint32_t label, int mark) {
    cg_iregload(kAX, x);
    cemitf(kOr, kAR, kA, kX, 0);
    if (is_or(op)) ax_value(op, false);
    jump(mark, is_or(op) ? kBnz : kBz, label);
}

void clandor(std::uint32_t op, ENode* x, std::uint32_t label, int mark) {
    usable_byte(x);
    if (!in_a(x)) {
        use_reg(kAX, nullptr, kTagByte);
        ax_value(op, false);
        emit_aluc(kCmp, x, 0, 2);
    } else {
        cemit4(kCmp, kRImm, kA, 0);
        freereg(kA);
        use_reg(kAX, nullptr, kTagByte);
        if (is_or(op))
            ax_value(op, false);
        else
            cemit4(kMov, kRImm, kX, 0);
    }
    jump(mark, is_or(op) ? kBnz : kBz, label);
}

void blandor(std::uint32_t op, ENode* x, std::uint32_t label, int mark) {
    if (x->w[0] == kDInReg) cg_bload(x);
    BitPlace p;
    const bool in_place = x->w[0] != kDCarry && bit_place(x, p);
    use_reg(kAX, nullptr, kTagByte);
    ax_value(op, !in_place && !is_or(op));
    reg_mark_check(mark == 1 ? 1 : 0);
    if (g_hold_back != nullptr) {
        hold_back(*g_hold_back);
        pop_saves_above(g_hold_depth);
    }
    if (in_place)
        cemit5(is_or(op) ? kBt : kBf, p.mode, p.sym, p.bits, label);
    else
        cemit3(is_or(op) ? kBc : kBnc, kBranch, label);
}

// The fall-through value and the label: the result in AX.
void finish(std::uint32_t op, ENode* l, std::uint32_t label) {
    if (is_or(op))
        cemit3(kDec, kByteReg, kX);
    else
        cemit4(kMovw, kRpImm, kAX, 1);
    genlabelo(label, 0);
    value_in(l, kAX, kTyInt);
}

} // namespace

void landor(std::uint32_t op, ENode* x, std::uint32_t label, int mark) {
    field_operand(x);
    switch (rel_class(cg_tname(x))) {
    case RelClass::Byte:
        clandor(op, x, label, mark);
        break;
    case RelClass::Word:
        ilandor(op, x, label, mark);
        break;
    case RelClass::Bit:
        blandor(op, x, label, mark);
        break;
    default:
        rel_check("landor: unknown type");
        return;
    }
    freereg(kAX);
    x->w[0] = static_cast<std::uint32_t>(-1);
    settype(x, kTyInt);
}

void cg_landor(std::uint32_t op, ENode* l, ENode* r) {
    cg_exp(l);
    if (iscon(l)) {
        if (decides(op, l)) return int_const(l, is_or(op) ? 1 : 0);
        cg_exp(r);
        if (iscon(r)) return int_const(l, truth_of_const(r) ? 1 : 0);
        movnode(l, r);
        const std::uint32_t label = getlabel();
        landor(op, l, label, 1);
        return finish(op, l, label);
    }
    if (decides(op, r)) return const_result(l, is_or(op) ? 1 : 0);
    const std::uint32_t label = getlabel();
    landor(op, l, label, 1);
    const std::vector<Held> held = held_now();
    const std::uint32_t depth = save_depth();
    cg_exp(r);
    if (!iscon(r)) {
        const std::vector<Held>* outer = g_hold_back;
        const std::uint32_t outer_depth = g_hold_depth;
        g_hold_back = &held;
        g_hold_depth = depth;
        landor(op, r, label, 2);
        g_hold_back = outer;
        g_hold_depth = outer_depth;
        return finish(op, l, label);
    }
    // A constant right is not tested, but what its code moved (a comma's left operand) goes
    // back as a tested right's would: the left's jump reached the label with it in place.
    reg_mark_check(0);
    hold_back(held);
    pop_saves_above(depth);
    if (decides(op, r)) {
        genlabelo(label, 0);
        return const_result(l, is_or(op) ? 1 : 0);
    }
    if (is_or(op)) {
        // A right operand that folded to 0 only after its code was written (x || (y * 0)) may
        // have used AX: the 0 is set, not made from the left's 1.
        cemit4(kMovw, kRpImm, kAX, 0);
        genlabelo(label, 0);
        return value_in(l, kAX, kTyInt);
    }
    finish(op, l, label);
}

} // namespace q3v::cgs
