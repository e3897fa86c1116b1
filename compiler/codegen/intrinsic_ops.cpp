// Built-ins of arithmetic: the byte and word rotations, the nibble swap, the 8-by-8 multiply
// and the 16-by-8 divide, expanded in line.
#include "compiler/codegen/arith_common.h"
#include "compiler/codegen/calls.h"
#include "compiler/codegen/conversions.h"
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/intrinsics.h"
#include "compiler/codegen/opcodes.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/walk.h"
#include "compiler/codegen/tracker.h"

#include <string>

namespace q3v::cg {

using namespace arith;
using namespace op;
using core::kTyUchar;
using core::kTyUint;

namespace {

constexpr std::uint8_t kCyForm = 4; // set1/clr1 CY
constexpr std::uint8_t kCyFromABit = 2, kABitFromCy = 11;

constexpr Step ror_a{kRor, kByteReg, A, 1};
constexpr Step rol_a{kRol, kByteReg, A, 1};
constexpr Step xch_ax{kXch, kAR, A, X};
// One place of AX right and left through the carry (six bytes each).
constexpr Step kRorw[] = {
    ror_a, xch_ax, {kRorc, kByteReg, A, 1}, xch_ax, {kMov1, kABitFromCy, 0, 7}};
constexpr Step kRolw[] = {
    {kMov1, kCyFromABit, 0, 7}, xch_ax, {kRolc, kByteReg, A, 1}, xch_ax, {kRolc, kByteReg, A, 1}};
constexpr std::uint32_t kWordStepBytes = 6;

} // namespace

void byte_into_reg(ENode* count) {
    if (count->w[0] == kInReg && n_reg(count) >= C && n_reg(count) <= D) return;
    std::uint32_t to = C;
    for (std::uint32_t r : {C, B, E, D})
        if (isreg(r) == kFree) {
            to = r;
            break;
        }
    cg_cregload(to, count);
}

namespace {

// The byte rotations: n places right (rorb) or left (rolb), the shorter way round.
void rotate_byte(bool right, ENode* v, ENode* count) {
    conv2char(v);
    conv2char(count);
    if (is_const(count)) {
        std::uint32_t n = value(count) & 7;
        bool r = right;
        if (n > 4) {
            n = 8 - n;
            r = !r;
        }
        load_a(v);
        for (std::uint32_t i = 0; i < n; ++i)
            emit({r ? ror_a : rol_a});
        return;
    }
    byte_into_reg(count);
    load_a(v);
    // Loading the value may have moved the count on.
    const std::uint32_t at = n_reg(count);
    const Step step = right ? ror_a : rol_a;
    counter_loop(at, 1, std::span<const Step>(&step, 1));
    freereg(at);
}

// The word rotations: AX one place per step; a count other than the constant 1 runs the
// step in a counter loop (a count of 0 as 256 steps).
void rotate_word(bool right, ENode* v, ENode* count) {
    conv2int(v);
    conv2char(count);
    const std::span<const Step> step = right ? std::span<const Step>(kRorw) : kRolw;
    if (is_const(count) && (value(count) & 0xFF) == 1) {
        load_ax(v);
        emit(step);
        return;
    }
    if (is_const(count)) {
        Counter c;
        load_ax(v);
        counter_claim(c);
        cemit4(kMov, kRImm, c.reg, value(count) & 0xFF);
        counter_loop(c.reg, kWordStepBytes, step);
        counter_release(c);
        return;
    }
    byte_into_reg(count);
    load_ax(v);
    const std::uint32_t at = n_reg(count);
    counter_loop(at, kWordStepBytes, step);
    freereg(at);
}

} // namespace

namespace {

constexpr std::uint8_t kRor4 = 157;

// swap4m: the nibbles of the byte a pointer names exchanged in place; the swapped byte is
// also the value. Through HL ror4 does it with the byte in A; DE has no digit rotation.
void swap_in_memory(ENode* node, ENode* p) {
    conv2int(p);
    const std::uint32_t pair = isreg(HL) == kFree ? HL : DE;
    cg_iregload(pair, p);
    use_reg(A, node, kByte);
    const std::uint32_t mem = pair == HL ? kMemHl : kMemDe;
    cemit4(kMov, kAMem, mem, 0);
    if (pair == HL) {
        cemit2(kRor4, 0);
        // The pointer is released first: releasing a node drops a load still held back.
        freenode(p);
        oprmode(1);
        cemit4(kMov, kAMem, mem, 0);
        oprmode(0);
    } else {
        emit({rol_a, rol_a, rol_a, rol_a}, true);
        cemit4(kMov, kMemA, mem, 0);
        freenode(p);
    }
    reg_result(node, A, kTyUchar);
}

} // namespace

UnsignedConversions::UnsignedConversions() : saved(cast_unsigned) {
    cast_unsigned = 1;
}
UnsignedConversions::~UnsignedConversions() {
    cast_unsigned = saved;
}

// The call node becomes the constant, of a fresh type record of `kind`.
void const_result(ENode* node, std::uint32_t v, std::uint32_t kind) {
    make_const(node, v);
    settype(node, kind);
}

void reg_result(ENode* node, std::uint32_t reg, std::uint32_t kind) {
    if (reg == AXBC)
        use_pair(AXBC, node, kHalf);
    else
        assreg(reg, node, reg == A ? kByte : kWord);
    node->w[0] = kInReg;
    n_reg(node) = reg;
    n_ofs(node) = 0;
    n_sym(node) = 0;
    settype(node, kind);
}

void ax_result(ENode* node, std::uint32_t kind) {
    reg_result(node, AX, kind);
}

IntrinsicArgs intrinsic_arg_list(const Intrinsic& in, ENode* func, ENode* args, int want) {
    IntrinsicArgs out;
    ENode* el = args;
    for (int i = 0; i < want; ++i) {
        if (el == nullptr) {
            const std::string text = "no parameter " + std::string(in.name);
            cg_fatal(text.c_str());
        }
        out.a[i] = arg_expr(el);
        el = arg_next(el);
    }
    freenode(func);
    return out;
}

IntrinsicArgs intrinsic_args(const Intrinsic& in, ENode* func, ENode* args, int want) {
    const IntrinsicArgs out = intrinsic_arg_list(in, func, args, want);
    for (int i = 0; i < want; ++i)
        cg_exp(out.a[i]);
    return out;
}

void intrinsic_result(ENode* node, ENode* from, std::uint32_t kind) {
    movnode(node, from);
    settype(node, kind);
}

void rotinline(const Intrinsic& in, ENode* node, ENode* func, ENode* args) {
    const UnsignedConversions unsigned_args;
    if (in.number == 5) {
        ENode* v = intrinsic_args(in, func, args, 1).a[0];
        conv2char(v);
        load_a(v);
        emit({rol_a, rol_a, rol_a, rol_a}, true);
        intrinsic_result(node, v, kTyUchar);
        return;
    }
    if (in.number == 6) {
        swap_in_memory(node, intrinsic_args(in, func, args, 1).a[0]);
        return;
    }
    const IntrinsicArgs a = intrinsic_args(in, func, args, 2);
    if (in.number <= 2) {
        rotate_byte(in.number == 1, a.a[0], a.a[1]);
        intrinsic_result(node, a.a[0], kTyUchar);
    } else {
        rotate_word(in.number == 3, a.a[0], a.a[1]);
        intrinsic_result(node, a.a[0], kTyUint);
    }
}

void muluinline(const Intrinsic& in, ENode* node, ENode* func, ENode* args) {
    const UnsignedConversions unsigned_args;
    const IntrinsicArgs a = intrinsic_args(in, func, args, 2);
    ENode* l = a.a[0];
    ENode* r = a.a[1];
    conv2char(l);
    conv2char(r);
    if ((is_const(l) && (value(l) & 0xFF) == 0) || (is_const(r) && (value(r) & 0xFF) == 0)) {
        freenode(l);
        freenode(r);
        const_result(node, 0, kTyUint);
        return;
    }
    if (is_const(l) && is_const(r)) {
        const_result(node, (value(l) & 0xFF) * (value(r) & 0xFF), kTyUint);
        return;
    }
    for (ENode* one : {l, r}) {
        if (!is_const(one) || (value(one) & 0xFF) != 1) continue;
        ENode* other = one == l ? r : l;
        uchar2int(other);
        load_ax(other);
        intrinsic_result(node, other, kTyUint);
        return;
    }
    // An operand already in A stays there.
    ENode* in_a = in_reg(r, A) ? r : l;
    ENode* in_x = in_a == l ? r : l;
    cg_cregload(X, in_x);
    cg_cregload(A, in_a);
    emit_mulu();
    freereg(X);
    freereg(A);
    ax_result(node, kTyUint);
}

void divuwinline(const Intrinsic& in, ENode* node, ENode* func, ENode* args) {
    const UnsignedConversions unsigned_args;
    const bool mod = in.number == 2;
    const std::uint32_t kind = mod ? kTyUchar : kTyUint;
    const IntrinsicArgs a = intrinsic_args(in, func, args, 2);
    ENode* n = a.a[0];
    ENode* d = a.a[1];
    conv2int(n);
    conv2char(d);
    if (is_const(d)) {
        const std::uint32_t dv = value(d) & 0xFF;
        if (dv == 0) {
            cg_error(534);
            freenode(n);
            const_result(node, 0, kind);
            return;
        }
        if (is_const(n)) {
            const std::uint32_t nv = value(n) & 0xFFFF;
            const_result(node, mod ? nv % dv : nv / dv, kind);
            return;
        }
        if (dv == 1) {
            if (mod) {
                freenode(n);
                const_result(node, 0, kind);
            } else {
                load_ax(n);
                intrinsic_result(node, n, kind);
            }
            return;
        }
        if (mod && power_of_two(dv, 1, 7) != 0) {
            conv2char(n);
            load_a(n);
            cemit4(kAnd, kRImm, A, dv - 1);
            intrinsic_result(node, n, kind);
            return;
        }
    }
    cg_cregload(C, d);
    load_ax(n);
    // Loading the dividend may have moved the divisor on.
    if (!in_reg(d, C)) cg_cregload(C, d);
    emit_divuw();
    if (mod) {
        freenode(n);
        intrinsic_result(node, d, kind);
    } else {
        freereg(C);
        intrinsic_result(node, n, kind);
    }
}

} // namespace q3v::cg
