// Built-ins of arithmetic in the static model: the 8-by-8 multiply, the 16-by-8 divide and
// remainder, the byte and word rotations and the nibble swaps, expanded in line.
#include "compiler/codegen_static/arith.h"
#include "compiler/codegen_static/intrinsic_util.h"
#include "compiler/codegen_static/store_util.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/cgstate.h"
#include "compiler/codegen/shared/opcodes.h"
#include "compiler/codegen/shared/rt_numbers.h"
#include "compiler/codegen/shared/steps.h"
#include "compiler/codegen/shared/walk.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;

namespace {

constexpr std::uint8_t kRor4 = 157;

// One place of AX right and left (X the low byte), all kept in their long form.
constexpr Step kRorw[] = {
    {op::kRor, op::kByteReg, kA, 1, 0, true},  {op::kXch, op::kAR, kA, kX, 0, true},
    {op::kRorc, op::kByteReg, kA, 1, 0, true}, {op::kXch, op::kAR, kA, kX, 0, true},
    {op::kRolc, op::kByteReg, kA, 1, 0, true}, {op::kRor, op::kByteReg, kA, 1, 0, true},
};
constexpr Step kRolw[] = {
    {op::kRol, op::kByteReg, kA, 1, 0, true}, {op::kRorc, op::kByteReg, kA, 1, 0, true},
    {op::kXch, op::kAR, kA, kX, 0, true},     {op::kRolc, op::kByteReg, kA, 1, 0, true},
    {op::kXch, op::kAR, kA, kX, 0, true},     {op::kRolc, op::kByteReg, kA, 1, 0, true},
};
constexpr Step kRolKept{op::kRol, op::kByteReg, kA, 1, 0, true};
constexpr Step kSwap4[] = {kRolKept, kRolKept, kRolKept, kRolKept};

bool in_some_reg(const ENode* n) {
    return n->w[0] == kDInReg || n->w[0] == kDRegVar;
}

// A variable count in a byte register, C or B when one of them is free.
void count_into_reg(ENode* count) {
    if (count->w[0] == kDInReg && (d_reg(count) == kC || d_reg(count) == kB)) return;
    if (isreg(kC) == kStFree)
        cg_cregload(kC, count);
    else if (isreg(kB) == kStFree)
        cg_cregload(kB, count);
    else
        cg_cload(count);
}

// The step repeated by the count's register: dbnz from C or B, else dec and bnz.
void counted(ENode* count, std::span<const Step> step) {
    const Counter c{d_reg(count), false};
    counter_loop_steps(c, static_cast<std::uint32_t>(step.size()), step);
    freenode(count);
}

void rotate_byte(bool right, ENode* call, ENode* v, ENode* count) {
    eval_byte(v);
    eval_byte(count);
    const Step one = right ? seq::ror : seq::rol;
    if (iscon(count)) {
        cg_cregload(kA, v);
        std::uint32_t k = byte_value(count) & 7;
        const Step back = right ? seq::rol : seq::ror;
        const Step& step = k > 4 ? back : one;
        if (k > 4) k = 8 - k;
        for (std::uint32_t i = 0; i < k; ++i)
            emit_steps({&step, 1});
    } else {
        count_into_reg(count);
        cg_cregload(kA, v);
        const Step kept[] = {{one.op, one.mode, one.a, one.b, 0, true}};
        counted(count, kept);
    }
    result_from(call, v, kTyUchar);
}

void rotate_word(bool right, ENode* call, ENode* v, ENode* count) {
    eval_word(v);
    eval_byte(count);
    const std::span<const Step> step = right ? std::span<const Step>(kRorw) : kRolw;
    if (iscon(count) && byte_value(count) == 1) {
        cg_iregload(kAX, v);
        emit_steps(step);
    } else {
        count_into_reg(count);
        cg_iregload(kAX, v);
        counted(count, step);
    }
    result_from(call, v, kTyUint);
}

// The nibbles of the byte a pointer names exchanged in place by ror4 [HL] (A's low nibble
// goes in first, so A holds the byte before); the swapped byte read back is the value.
void swap_in_memory(ENode* call, ENode* p) {
    eval_word(p);
    cg_iregload(kHL, p);
    result_reg(call, kA, kTagByte, kTyUchar);
    aryoptflag |= 0x8;
    cemit4(kMov, op::kAMem, kAtHl, 0);
    cemit2(kRor4, 0);
    // Releasing a node drops the records held back: HL goes first.
    freenode(p);
    oprmode(1);
    cemit4(kMov, op::kAMem, kAtHl, 0);
    oprmode(0);
    aryoptflag &= ~0x8u;
}

} // namespace

void cg_mulu(const Builtin& b, ENode* call, ENode* args) {
    const BuiltinArgs a = builtin_args(b, args, 2);
    ENode* l = a.a[0];
    ENode* r = a.a[1];
    use_reg(kAX, nullptr, kTagWord);
    freereg(kAX);
    eval_byte(l);
    if (l->w[0] == kDIndirect || l->w[0] == kDIndexed) cg_cload(l);
    eval_byte(r);
    const bool lc = iscon(l), rc = iscon(r);
    if ((lc && byte_value(l) == 0) || (rc && byte_value(r) == 0)) {
        freenode(l);
        freenode(r);
        result_const(call, 0, kTyUint);
        return;
    }
    if (lc && rc) {
        result_const(call, byte_value(l) * byte_value(r), kTyUint);
        return;
    }
    if ((lc && byte_value(l) == 1) || (rc && byte_value(r) == 1)) {
        ENode* other = lc && byte_value(l) == 1 ? r : l;
        uchar2int(other);
        cg_iregload(kAX, other);
        result_from(call, other, kTyUint);
        return;
    }
    if (!in_some_reg(l)) cg_cload(l);
    if (!in_some_reg(r)) cg_cload(r);
    if (!in_a(l) && !in_a(r)) cg_cregload(kA, l);
    cg_cregload(kX, in_a(l) ? r : l);
    emit_mulu();
    freereg(kX);
    freereg(kA);
    result_reg(call, kAX, kTagWord, kTyUint);
}

void cg_divuw(const Builtin& b, ENode* call, ENode* args) {
    const bool rem = b.code == 2;
    const BuiltinArgs a = builtin_args(b, args, 2);
    ENode* l = a.a[0];
    ENode* r = a.a[1];
    use_reg(kC, nullptr, kTagByte);
    freereg(kC);
    use_reg(kAX, nullptr, kTagWord);
    freereg(kAX);
    eval_byte(r);
    eval_word(l);
    const std::uint32_t kind = rem ? kTyUchar : kTyUint;
    if (iscon(r) && byte_value(r) == 0) {
        // Nothing is generated; the value stays usable as the constant 0.
        cg_error(534);
        freenode(l);
        result_const(call, 0, kind);
        return;
    }
    if (iscon(l) && iscon(r)) {
        const std::uint32_t x = word_value(l), y = byte_value(r);
        result_const(call, rem ? x % y : x / y, kind);
        return;
    }
    if (iscon(r) && byte_value(r) == 1) {
        if (rem) {
            freenode(l);
            result_const(call, 0, kTyUchar);
        } else {
            cg_iload(l);
            result_from(call, l, kTyUint);
        }
        return;
    }
    if (rem && iscon(r)) {
        const std::uint32_t d = byte_value(r);
        if ((d & (d - 1)) == 0) {
            conv2char(l);
            cg_cregload(kA, l);
            cemit4(kAnd, op::kRImm, kA, d - 1);
            result_from(call, l, kTyUchar);
            return;
        }
    }
    cg_cregload(kC, r);
    cg_iregload(kAX, l);
    emit_divuw();
    freereg(kC);
    freereg(kAX);
    if (rem)
        result_reg(call, kC, kTagByte, kTyUchar);
    else
        result_reg(call, kAX, kTagWord, kTyUint);
}

void cg_rotfunc(const Builtin& b, ENode* call, ENode* args) {
    switch (b.code) {
    case 1:
    case 2: {
        const BuiltinArgs a = builtin_args(b, args, 2);
        rotate_byte(b.code == 1, call, a.a[0], a.a[1]);
        return;
    }
    case 3:
    case 4: {
        const BuiltinArgs a = builtin_args(b, args, 2);
        rotate_word(b.code == 3, call, a.a[0], a.a[1]);
        return;
    }
    case 5: {
        ENode* v = builtin_args(b, args, 1).a[0];
        eval_byte(v);
        cg_cregload(kA, v);
        if (ql3())
            cemit3(op::kRtcall, op::kRtCallt, rt::kSwap4);
        else
            emit_steps(kSwap4);
        result_from(call, v, kTyUchar);
        return;
    }
    default:
        swap_in_memory(call, builtin_args(b, args, 1).a[0]);
        return;
    }
}

} // namespace q3v::cgs
