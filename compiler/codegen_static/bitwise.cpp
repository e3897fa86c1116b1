// Bitwise &, ^, | and ~ of the static model: byte and word forms through the ALU, identities
// on constant operands, and bits combined in the carry flag.
#include "compiler/codegen_static/arith.h"
#include "compiler/codegen_static/compare.h"
#include "compiler/codegen_static/handlers.h"
#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/const_fold.h"
#include "compiler/codegen/shared/opcodes.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/walk.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;
using namespace q3v::cg::op;

namespace {

// An operator with its byte and bit instructions; no other operator reaches these routines.
struct BitOp {
    std::uint32_t opr;
    std::uint8_t byte_op, bit_op;
};
// The table is the complete set of accepted operators: bit_op searches it by opr, so a further
// operator needs a row here as well as a case in fold and in the identity tests below.
constexpr BitOp kBitOps[] = {
    {kOpAnd, kAnd, kAnd1},
    {kOpXor, kXor, kXor1},
    {kOpOr, kOr, kOr1},
};
const BitOp& bit_op(std::uint32_t opr) {
    for (const BitOp& b : kBitOps)
        if (b.opr == opr) return b;
    // No return follows, so this relies on cg_fatal not coming back.
    cg_fatal("Illegal operand.");
}

std::uint32_t fold(std::uint32_t opr, std::uint32_t a, std::uint32_t b) {
    // XOR is the fall-through case. That holds because both callers run bit_op first, which
    // rejects an operator outside the table.
    return opr == kOpAnd ? a & b : opr == kOpOr ? a | b : a ^ b;
}

// The result is `keep`; the other operand's registers are released.
void result(ENode* l, ENode* keep, ENode* other, bool indexed_too) {
    // The dropped operand gives up its registers before the kept one is loaded. When the kept one
    // is r, the other is l itself, so l's registers must go before take_right replaces its
    // contents.
    freenode(other);
    load_if_address(keep, indexed_too);
    if (keep != l) take_right(l, keep);
}

} // namespace

void cg_iandor(std::uint32_t opr, ENode* l, ENode* r) {
    const BitOp& b = bit_op(opr);
    if (iscon(l) && iscon(r)) {
        d_val(l) = fold(opr, d_val(l), d_val(r));
        return;
    }
    // Only the right operand is tested for identities; a lone constant on the left goes on to
    // op_alui. The mask makes -1 and 0xFFFF count alike as all ones.
    const bool r0 = const_of(r, 0), rall = iscon(r) && (d_val(r) & 0xFFFF) == 0xFFFF;
    if (opr == kOpAnd && r0) {
        make_const(l, 0);
        return;
    }
    // x & 0xFFFF, x | 0 and x ^ 0 are all x, so l stays the result and no ALU instruction is
    // emitted.
    if ((opr == kOpAnd && rall) || (opr != kOpAnd && r0)) {
        load_if_address(l, false);
        return;
    }
    // x | 0xFFFF does not depend on x: l's registers are released and the constant r becomes the
    // result.
    if (opr == kOpOr && rall) {
        freenode(l);
        take_right(l, r);
        return;
    }
    op_alui(b.byte_op, l, r);
}

void cg_candor(std::uint32_t opr, ENode* l, ENode* r) {
    const BitOp& b = bit_op(opr);
    if (iscon(l) && iscon(r)) {
        d_val(l) = fold(opr, d_val(l), d_val(r));
        return;
    }
    const bool l0 = const_of(l, 0), r0 = const_of(r, 0);
    // Only the low byte is compared, so 0xFF and -1 both act as the byte identity.
    const bool lff = iscon(l) && (d_val(l) & 0xFF) == 0xFF;
    const bool rff = iscon(r) && (d_val(r) & 0xFF) == 0xFF;
    if (opr == kOpAnd) {
        // The constant side needs no release; the registers to free belong to the opposite
        // operand, which is r when l is the zero.
        if (l0 || r0) {
            freenode(l0 ? r : l);
            make_const(l, 0);
            return;
        }
        if (rff) return result(l, l, r, true);
        if (lff) return result(l, r, l, true);
    } else if (opr == kOpXor) {
        if (l0) return result(l, r, l, true);
        if (r0) return result(l, l, r, true);
    } else {
        // Two cases share the answer r: 0 | r is r, and l | 0xFF is 0xFF, which r already holds.
        // The next line is the mirror image with l as the answer.
        if (l0 || rff) return result(l, r, l, true);
        if (r0 || lff) return result(l, l, r, true);
    }
    op_aluc(b.byte_op, l, r);
}

namespace {

// The carry flag as a bit value in A, written when the next record is.
void carry_to_a(ENode* l) {
    // The record is built between the two oprmode calls, and A is claimed before the rotate is
    // queued. The rotate brings CY into bit 0 of A, hence bit number 0 in the node.
    oprmode(1);
    use_reg(kA, l, kTagByte);
    cemit4(kRolc, kByteReg, kA, 1);
    oprmode(0);
    l->w[0] = kDInReg;
    d_reg(l) = kA;
    d_ofs(l) = 0;
    d_bit(l) = 0;
    settype(l, kTyBit);
}

} // namespace

void cg_bandor(std::uint32_t opr, ENode* l, ENode* r) {
    const BitOp& b = bit_op(opr);
    // Just the lowest bit of a constant counts, so 3 is treated as 1.
    const auto c_is = [](ENode* n, std::uint32_t v) { return iscon(n) && (d_val(n) & 1) == v; };
    ENode* keep = nullptr;
    if (opr == kOpAnd) {
        // For 1 & r the result is r, and for 0 & r it is the 0 in l. With l = 1 and r = 0 the
        // first test fails and the second keeps r, giving 0.
        keep = c_is(l, 0) || c_is(r, 1) ? l : c_is(r, 0) || c_is(l, 1) ? r : nullptr;
    } else if (opr == kOpXor) {
        keep = c_is(l, 0) ? r : c_is(r, 0) ? l : nullptr;
    } else {
        keep = c_is(l, 0) || c_is(r, 1) ? r : c_is(r, 0) || c_is(l, 1) ? l : nullptr;
    }
    if (keep != nullptr) {
        if (keep != l) take_right(l, keep);
        return;
    }
    if (l->w[0] == kDCarry || r->w[0] == kDCarry) {
        cg_check("bitwise", "cg_bandor: unknown bit node");
        return;
    }
    const auto reg = [](ENode* n) { return n->w[0] == kDInReg; };
    const auto in_a = [](ENode* n) { return n->w[0] == kDInReg && d_reg(n) == kA; };
    bool left_cy;
    // A constant that gets this far can only be a 1 under XOR, the other combinations having been
    // settled above. It is loaded into CY so that the other operand can be the one named in the
    // bit instruction. Swapping sides is allowed because the three operators commute.
    if (iscon(l))
        left_cy = true;
    else if (iscon(r))
        left_cy = false;
    else if (reg(l) && reg(r))
        left_cy = in_a(l) && !in_a(r);
    else
        left_cy = reg(l) || !reg(r);
    ENode* cy = left_cy ? l : r;
    ENode* other = left_cy ? r : l;
    cg_bload(cy);
    bitop(b.bit_op, other);
    carry_to_a(l);
}

void cg_icompl(ENode* x) {
    if (iscon(x)) {
        // The complement is cut back to 16 bits by the signedness of the type: ~5 becomes -6 when
        // signed and 65530 when unsigned.
        d_val(x) = wrap_to(~d_val(x), 16, is_signed_kind(cg_tname(x)));
        return;
    }
    cg_iregload(kAX, x);
    cemit4(kXor, kRImm, kA, 0xFF);
    cemit4(kXch, kAR, kA, kX);
    cemit4(kXor, kRImm, kA, 0xFF);
    // The bytes are left exchanged, which saves a second xch. For 0x1234 the steps leave A = 0xCB
    // and X = 0xED, the low and high bytes of 0xEDCB, and kDSwapped tells later code so.
    x->w[0] = kDSwapped;
    d_reg(x) = kAX;
    d_ofs(x) = 0;
    assreg(kAX, x, kTagWord);
}

void cg_ccompl(ENode* x) {
    if (byte_arith()) {
        if (iscon(x)) {
            d_val(x) = wrap_to(~d_val(x), 8, is_signed_kind(cg_tname(x)));
            return;
        }
        cg_cregload(kA, x);
        cemit4(kXor, kRImm, kA, 0xFF);
        x->w[0] = kDInReg;
        d_reg(x) = kA;
        d_ofs(x) = 0;
        return;
    }
    // An unsigned char widens with a zero high byte, whose complement is 0xFF whatever the value.
    // So 0x12 gives A = 0xED and X = 0xFF, the int 0xFFED in swapped order, without a widening
    // step.
    if (cg_tname(x) == kTyUchar && !iscon(x)) {
        cg_cregload(kA, x);
        // A is released first because the pair claimed next contains it; the byte itself stays in
        // A for the xor.
        freereg(kA);
        use_reg(kAX, x, kTagWord);
        cemit4(kXor, kRImm, kA, 0xFF);
        cemit4(kMov, kRImm, kX, 0xFF);
        x->w[0] = kDSwapped;
        d_reg(x) = kAX;
        d_ofs(x) = 0;
        settype(x, kTyInt);
        return;
    }
    conv2int(x);
    cg_icompl(x);
}

void cg_bcompl(ENode* x) {
    // Without byte arithmetic the bit is promoted to int, so complementing 1 gives -2 and not 0.
    if (!byte_arith()) {
        conv2int(x);
        cg_icompl(x);
        return;
    }
    if (iscon(x)) {
        d_val(x) = ~d_val(x) & 1;
        return;
    }
    cg_bload(x);
    cemit3(kNot1, 4, kCY);
    carry_to_a(x);
}

} // namespace q3v::cgs
