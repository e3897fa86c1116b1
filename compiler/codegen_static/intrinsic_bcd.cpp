// Decimal (BCD) built-ins of the static model: byte and word additions and subtractions with
// the decimal adjustment after each byte, the carry-extended byte forms, and the conversions
// between binary and BCD through the library.
#include "compiler/codegen_static/arith.h"
#include "compiler/codegen_static/intrinsic_util.h"
#include "compiler/codegen_static/store_util.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/builtin_tables.h"
#include "compiler/codegen/shared/cgstate.h"
#include "compiler/codegen/shared/opcodes.h"
#include "compiler/codegen/shared/walk.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;

namespace {

struct DecimalOp {
    std::uint8_t low, high, adjust;
};
constexpr DecimalOp kAddOp{kAdd, kAddc, op::kAdjba}, kSubOp{kSub, kSubc, op::kAdjbs};

bool small_const(const ENode* n) {
    return iscon(n) && byte_value(n) <= 1;
}

// The byte operation in A: x + y or x - y, the constant 0 in the form never removed.
void byte_op(const DecimalOp& o, ENode* x, ENode* y) {
    const bool add = o.low == kAdd;
    ENode* c = y;
    ENode* v = x;
    if (add && !small_const(y) && small_const(x)) {
        c = x;
        v = y;
    }
    if (small_const(c)) {
        cg_cregload(kA, v);
        // Never shortened to inc a or dec a: those leave CY, which the adjustment reads.
        if (byte_value(c) == 0)
            cemit4(o.low, op::kRImmKeep, kA, 0);
        else
            cemitf(o.low, op::kRImm, kA, byte_value(c), 0);
        if (v != x) movnode(x, v);
    } else {
        op_aluc(o.low, x, y);
        cg_cregload(kA, x);
        freenode(y);
    }
    cemit2(o.adjust, 0);
}

void byte_form(const Builtin& b, ENode* call, ENode* args) {
    const bool add = b.code == 1 || b.code == 3;
    const bool extended = b.code >= 3;
    const BuiltinArgs a = builtin_args(b, args, 2);
    ENode* x = a.a[0];
    ENode* y = a.a[1];
    eval_byte(y);
    eval_byte(x);
    byte_op(add ? kAddOp : kSubOp, x, y);
    freenode(x);
    if (!extended) {
        freereg(kA);
        result_reg(call, kA, kTagByte, kTyUchar);
        return;
    }
    // The decimal digit carried out (1) or the borrow's 99H into A above the result in X.
    use_reg(kX, nullptr, kTagByte);
    cemit4(kMov, op::kRA, kX, kA);
    cemit4(kMov, op::kRImm, kA, 0);
    if (add) {
        cemit4(kRolc, op::kByteReg, kA, 1);
    } else {
        const std::uint32_t l = getlabel();
        cemit3(op::kBnc, op::kBranch, l);
        cemit4(kMov, op::kRImm, kA, 0x99);
        genlabelo(l, 0);
    }
    freereg(kX);
    freereg(kA);
    result_reg(call, kAX, kTagWord, kTyUint);
}

// A word operand whose bytes the byte instructions can reach.
void prepare(ENode* n) {
    switch (n->w[0]) {
    case kDSfr:
    case kDStr:
    case kDAddrConst:
    case kDAbsSfr:
        cg_iload(n);
        return;
    case kDSwapped:
        cg_xchg(n);
        return;
    case kDIndirect:
        isindex(n);
        if (d_reg(n) == kDE) cg_iload(n);
        return;
    default:
        return;
    }
}

bool in_ax_value(const ENode* n) {
    return n->w[0] == kDInReg && n->w[8] == kAX;
}

void word_form(const Builtin& b, ENode* call, ENode* args) {
    const bool add = b.code == 5;
    const DecimalOp& o = add ? kAddOp : kSubOp;
    const BuiltinArgs a = builtin_args(b, args, 2);
    ENode* x = a.a[0];
    ENode* y = a.a[1];
    eval_word(y);
    eval_word(x);
    prepare(y);
    if (add) {
        const std::uint32_t xk = x->w[0];
        const std::uint32_t yk = y->w[0];
        if ((yk == kDArea || yk == kDSaddr || yk == kDStatic || yk == kDAbsLow) && xk != kDInReg &&
            xk != kDSwapped)
            cg_iload(y);
        prepare(x);
    }
    ENode* acc = x;
    ENode* addend = y;
    if (add && in_ax_value(y)) {
        acc = y;
        addend = x;
    } else {
        cg_iregload(kAX, x);
    }
    cemit4(kXch, op::kAR, kA, kX);
    if (iscon(addend) && (d_val(addend) & 0xFF) == 0)
        cemit4(o.low, op::kRImmKeep, kA, 0);
    else
        emit_aluc(o.low, addend, 0, 1);
    cemit2(o.adjust, 0);
    cemit4(kXch, op::kAR, kA, kX);
    emit_aluc(o.high, addend, 1, 1);
    cemit2(o.adjust, 0);
    freenode(addend);
    freenode(acc);
    result_reg(call, kAX, kTagWord, kTyUint);
}

void conversion(const Builtin& b, ENode* call, ENode* args) {
    for (const BcdConversion& c : kBcdConversions) {
        if (c.code != b.code) continue;
        ENode* v = builtin_args(b, args, 1).a[0];
        eval_into_acc(c.word, v);
        if (c.result == kTyUint && !c.word) {
            use_reg(kX, nullptr, kTagByte);
            freereg(kX);
        }
        rt_call_static(c.routine);
        freenode(v);
        if (c.result == kTyUint)
            result_reg(call, kAX, kTagWord, kTyUint);
        else
            result_reg(call, kA, kTagByte, kTyUchar);
        return;
    }
}

} // namespace

void cg_bcdfunc(const Builtin& b, ENode* call, ENode* args) {
    if (b.code <= 4)
        byte_form(b, call, args);
    else if (b.code <= 6)
        word_form(b, call, args);
    else
        conversion(b, call, args);
}

} // namespace q3v::cgs
