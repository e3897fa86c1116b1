// Plain assignment in the static model and the direct byte and word stores that =, +=, -=,
// &=, ^= and |= share: the shortest sequence the destination's kind allows, the destination
// descriptor left describing the assignment's value.
#include "compiler/codegen_static/emitter.h"
#include "compiler/codegen_static/stores.h"

#include "compiler/codegen_static/arith.h"
#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/store_util.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/immediate_store.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/walk.h"

#include <cstdio>

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;

namespace {

void check(const char* text) {
    cg_check("assign", text);
}

// An SFR source at an address byte from 20H on has no byte form beside A: it comes into A.
bool sfr_beyond(const ENode* n) {
    return (n->w[0] == kDSfr || n->w[0] == kDAbsSfr) && (n->w[7] & 0xFF) >= 0x20;
}

std::uint32_t addr_byte(const ENode* n) {
    return n->w[7] & 0xFF;
}

// The result of a store: the source's descriptor (register ownership moves with it).
void result_is(ENode* dst, ENode* src) {
    movnode(dst, src);
}

// Stores A into a byte destination and releases the destination's pointer registers.
void store_a(ENode* dst) {
    ENode a;
    a.w[0] = kDInReg;
    d_reg(&a) = kA;
    emit_store(kMov, &a, dst, 0);
    release_pointer(dst);
}

// The destination combined with the source through A: A claimed, the destination read (not
// for =), combined with the source, stored; the destination becomes A.
void via_a(std::uint8_t bop, bool assign, ENode* dst, ENode* src) {
    if (assign) {
        cg_cregload(kA, src);
        freenode(src);
    } else {
        // A source in A moves out of it as A is claimed.
        use_reg(kA, dst, kTagByte);
        emit_load(kMov, kA, dst, 0);
        alu_a(bop, src, 0);
    }
    store_a(dst);
    in_reg(dst, kA);
    assreg(kA, dst, kTagByte);
}

// With the source in A and `direct` the destination is combined with A where it is (op
// A,dst; store); else through A claimed for it. The result is the source in A, or A.
void in_a_or_via(std::uint8_t bop, bool assign, bool direct, ENode* dst, ENode* src) {
    if (!direct) {
        via_a(bop, assign, dst, src);
        return;
    }
    if (!assign) emit_load(bop, kA, dst, 0);
    store_a(dst);
    result_is(dst, src);
}

void exop_byte(std::uint32_t op, ENode* dst, ENode* src) {
    conv2char(src);
    const std::uint8_t bop = opcodes_of(op).byte;
    const bool assign = op == kOpAssign, minus = op == kOpSubAssign;
    if (src->w[0] == kDIndirect) {
        isindex(src);
        if (d_reg(src) == kDE) cg_cload(src);
    } else if (src->w[0] == kDIndexed) {
        isindex(src);
    }
    std::uint32_t k = dst->w[0];
    // The source was just stored from A: it is loaded back into A first, so the reload can go.
    if (!assign && !minus && !(k == kDIndirect && d_reg(dst) == kDE) && k != kDSfr &&
        k != kDAbsSfr && isprestore(src, 1))
        cg_cregload(kA, src);
    if ((k == kDStatic || k == kDAbsLow) && !assign && (!in_a(src) || minus) &&
        static_to_pointer(dst))
        k = kDIndirect;
    else if ((k == kDStatic || k == kDAbsLow) && !assign && !minus && in_a(src) &&
             isreg(kHL) == kStFree && static_to_pointer(dst))
        k = kDIndirect;
    const std::uint32_t v = d_val(src) & 0xFF;
    switch (k) {
    case kDStatic:
    case kDAbsLow:
        in_a_or_via(bop, assign, in_a(src) && !minus, dst, src);
        return;
    case kDIndirect:
        if (d_reg(dst) == kHL && sfr_beyond(src) && !minus) cg_cregload(kA, src);
        in_a_or_via(bop, assign, in_a(src) && d_reg(dst) == kHL && !minus, dst, src);
        return;
    case kDArea:
    case kDSaddr:
    case kDAbsSaddr:
        if (iscon(src)) {
            if (k == kDAbsSaddr)
                cemit4(bop, 23, d_ofs(dst) & 0xFFFF, v);
            else
                cemit5(bop, 3, d_val(dst), d_ofs(dst), v);
            if (assign) result_is(dst, src);
            return;
        }
        if (sfr_beyond(src) && !minus) cg_cregload(kA, src);
        if (in_a(src) && !minus) {
            if (!assign) emit_load(bop, kA, dst, 0);
            store_a(dst);
            freenode(src);
            return;
        }
        {
            ENode keep = *dst;
            via_a(bop, assign, dst, src);
            freereg(kA);
            *dst = keep;
        }
        return;
    case kDRegVar:
        if (iscon(src) && assign) {
            cemit4(kMov, 2, d_reg(dst), v);
            return;
        }
        cg_cregload(kA, src);
        cemit4(bop, 18, d_reg(dst), kA);
        freereg(kA);
        return;
    case kDSfr:
    case kDAbsSfr:
        if (iscon(src) && (addr_byte(dst) < 0x20 || (k == kDSfr && assign))) {
            if (k == kDSfr)
                cemit5(bop, 4, d_val(dst), d_ofs(dst), v);
            else
                cemit4(bop, 23, d_ofs(dst) & 0xFFFF, v);
            if (assign) result_is(dst, src);
            return;
        }
        if (sfr_beyond(src) && addr_byte(dst) < 0x20 && !minus) cg_cregload(kA, src);
        in_a_or_via(bop, assign, in_a(src) && !minus, dst, src);
        return;
    case kDIndexed:
        if (sfr_beyond(src) && !minus) cg_cregload(kA, src);
        in_a_or_via(bop, assign, in_a(src) && !minus, dst, src);
        return;
    default:
        check("cg_exop: unknown node");
    }
}

// Byte b of a word source as the second operand of a byte operation on A. The high byte takes
// in the low byte's carry: a constant low byte keeps its add or sub (emit_aluc's carry-keeping
// form; inc and dec leave the carry alone).
void word_byte_op(std::uint8_t op, ENode* src, std::uint32_t b) {
    if (b == 0 && iscon(src))
        emit_aluc(op, src, 0, 1);
    else
        alu_a(op, src, b);
}

// The bytes of a word constant that an operation leaves alone: FFH for &=, 0 for ^= and |=.
bool byte_kept(std::uint32_t op, std::uint32_t byte) {
    return op == kOpAndAssign ? byte == 0xFF
                              : (op == kOpXorAssign || op == kOpOrAssign) && byte == 0;
}

void word_indirect(std::uint32_t op, const OpCodes& oc, ENode* dst, ENode* src) {
    isindex(dst);
    const bool de = d_reg(dst) == kDE;
    if (op != kOpAssign) {
        if (!(iscon(src) || src->w[0] == kDInReg || src->w[0] == kDRegVar || issymbol(src->w[0]) ||
              src->w[0] == kDIndirect))
            cg_iload(src);
        use_reg(kAX, dst, kTagWord);
        emit_load(kMov, kA, dst, 0);
        word_byte_op(oc.low, src, 0);
        ENode a;
        a.w[0] = kDInReg;
        d_reg(&a) = kA;
        emit_store(kMov, &a, dst, 0);
        cemit4(kXch, 0, kA, kX);
        emit_load(kMov, kA, dst, 1);
        word_byte_op(oc.high, src, 1);
        emit_store(kMov, &a, dst, de ? 0 : 1);
        if (src->w[0] == kDInReg || src->w[0] == kDSwapped) freereg(d_reg(src));
        release_pointer(src);
        release_pointer(dst);
        in_reg(dst, kAX);
        assreg(kAX, dst, kTagWord);
        return;
    }
    if (iscon(src) && (d_val(src) & 0xFFFF) == 0) {
        use_reg(kA, dst, kTagByte);
        cemit4(kXor, 0, kA, kA);
        ENode a;
        a.w[0] = kDInReg;
        d_reg(&a) = kA;
        emit_store(kMov, &a, dst, 0);
        emit_store(kMov, &a, dst, 1);
        release_pointer(dst);
        freereg(kA);
        result_is(dst, src);
        return;
    }
    if (src->w[0] == kDIndirect) {
        isindex(src);
        const std::uint32_t dp = d_reg(dst), sp = d_reg(src);
        const std::uint32_t so = d_ofs(src), dof = d_ofs(dst);
        use_reg(kAX, dst, kTagWord);
        if (dp == kDE && sp == kHL) {
            cemit4(kMov, 8, kAtHlOfs, so);
            cemit4(kMov, 9, kAtDe, 0);
            cemit4(kXch, 0, kA, kX);
            cemit4(kMov, 8, kAtHlOfs, so + 1);
            cemit3(kIncw, 1, kDE);
            cemit4(kMov, 9, kAtDe, 0);
        } else if (dp == kHL && sp == kDE) {
            cemit4(kMov, 8, kAtDe, 0);
            cemit4(kMov, 9, kAtHlOfs, dof);
            cemit4(kXch, 0, kA, kX);
            cemit3(kIncw, 1, kDE);
            cemit4(kMov, 8, kAtDe, 0);
            cemit4(kMov, 9, kAtHlOfs, dof + 1);
        } else if (dp == kHL && sp == kHL) {
            cemit4(kMov, 8, kAtHlOfs, so);
            cemit4(kMov, 9, kAtHlOfs, dof);
            cemit4(kXch, 0, kA, kX);
            cemit4(kMov, 8, kAtHlOfs, so + 1);
            cemit4(kMov, 9, kAtHlOfs, dof + 1);
        } else {
            // No pair of pointers is left unhandled in silence.
            check("cg_exop: Illegal register");
        }
        release_pointer(src);
        release_pointer(dst);
        in_reg(dst, kAX);
        assreg(kAX, dst, kTagWord);
        return;
    }
    cg_iregload(kAX, src);
    emit_store(kMovw, src, dst, 0);
    release_pointer(dst);
    result_is(dst, src);
}

void word_regvar(std::uint32_t op, const OpCodes& oc, ENode* dst, ENode* src) {
    const std::uint32_t rv = d_reg(dst), rl = low_of(rv), rh = high_of(rv);
    if (iscon(src)) {
        const std::uint32_t v = d_val(src) & 0xFFFF;
        if (op == kOpAssign) {
            cemit4(kMovw, 1, rv, v);
        } else if (op == kOpAddAssign || op == kOpSubAssign) {
            use_reg(kAX, nullptr, kTagWord);
            cemit4(kMovw, 29, kAX, rv);
            cemit4(op == kOpAddAssign ? kAddw : kSubw, 1, kAX, v);
            cemit4(kMovw, 30, rv, kAX);
            freereg(kAX);
        } else {
            use_reg(kA, nullptr, kTagByte);
            for (std::uint32_t b = 0; b < 2; ++b) {
                const std::uint32_t byte = (v >> (8 * b)) & 0xFF;
                if (byte_kept(op, byte)) continue;
                cemit4(kMov, 2, kA, byte);
                cemit4(b == 0 ? oc.low : oc.high, 18, b == 0 ? rl : rh, kA);
            }
            freereg(kA);
        }
        return;
    }
    cg_iregload(kAX, src);
    if (op == kOpAssign) {
        cemit4(kMovw, 30, rv, kAX);
    } else if (op == kOpAddAssign || op == kOpSubAssign) {
        cemit4(kXch, 0, kA, kX);
        cemit4(oc.low, 18, rl, kA);
        cemit4(kXch, 0, kA, kX);
        cemit4(oc.high, 18, rh, kA);
    } else {
        cemit4(oc.high, 18, rh, kA);
        cemit4(kXch, 0, kA, kX);
        cemit4(oc.low, 18, rl, kA);
    }
    freereg(kAX);
}

// A word constant combined into two bytes in memory by their immediate forms: `form(op,
// byte, value)` writes one record; += and -= carry from the low byte into the high one.
template <class Form>
void word_immediate(std::uint32_t op, const OpCodes& oc, std::uint32_t v, Form form) {
    const std::uint32_t lo = v & 0xFF, hi = (v >> 8) & 0xFF;
    if (op == kOpAddAssign || op == kOpSubAssign) {
        if (lo != 0) {
            form(oc.low, 0, lo, true);
            form(oc.high, 1, hi, false);
        } else {
            form(oc.low, 1, hi, false);
        }
        return;
    }
    if (!byte_kept(op, lo)) form(oc.low, 0, lo, false);
    if (!byte_kept(op, hi)) form(oc.high, 1, hi, false);
}

// The address of a static object as a word in the short direct area or an SFR.
void word_address_const(ENode* dst, ENode* src, bool sfr) {
    const std::uint32_t table = isflashadr(d_val(src));
    if (table != 0) {
        cemit5(kMovw, sfr ? 41 : 40, d_val(dst), d_val(src), table + (d_ofs(dst) << 16));
    } else if (d_ofs(src) > 255 || (sfr && d_ofs(src) >= 256)) {
        cg_iregload(kAX, src);
        cemit5(kMovw, sfr ? 10 : 9, kAX, d_val(dst), d_ofs(dst));
        freereg(kAX);
    } else {
        cemit5(kMovw, sfr ? 18 : 17, d_val(dst), d_val(src), d_ofs(dst) * 256 + d_ofs(src));
    }
}

void word_short(std::uint32_t op, const OpCodes& oc, ENode* dst, ENode* src) {
    const std::uint32_t sym = d_val(dst), ofs = d_ofs(dst);
    const bool odd = odd_placed(dst, ofs);
    if (iscon(src)) {
        const std::uint32_t v = d_val(src) & 0xFFFF;
        if (op == kOpAssign && odd) {
            cemit5(kMov, 3, sym, ofs + 1, v >> 8);
            cemit5(kMov, 3, sym, ofs, v & 0xFF);
            result_is(dst, src);
            return;
        }
        if (op == kOpAssign) {
            cemit5(kMovw, 2, sym, ofs, v);
            result_is(dst, src);
            return;
        }
        word_immediate(op, oc, v, [&](std::uint8_t o, std::uint32_t b, std::uint32_t x, bool f) {
            if (f)
                cemitf(o, 3, sym, ofs + b, x);
            else
                cemit5(o, 3, sym, ofs + b, x);
        });
        return;
    }
    if (src->w[0] == kDStr && !odd) {
        cemit5(kMovw, 25, sym, ofs, get_strlabel(d_val(src), d_ofs(src)));
        return;
    }
    if (src->w[0] == kDAddrConst && !odd) {
        word_address_const(dst, src, false);
        return;
    }
    cg_iregload(kAX, src);
    emit_store(kMovw, src, dst, 0);
    freereg(kAX);
}

void word_sfr(ENode* dst, ENode* src) {
    const std::uint32_t sym = d_val(dst), ofs = d_ofs(dst);
    if (iscon(src)) {
        cemit5(kMovw, 3, sym, ofs, d_val(src) & 0xFFFF);
    } else if (src->w[0] == kDStr) {
        cemit5(kMovw, 27, sym, ofs, get_strlabel(d_val(src), d_ofs(src)));
    } else if (src->w[0] == kDAddrConst) {
        word_address_const(dst, src, true);
    } else {
        cg_iregload(kAX, src);
        cemit5(kMovw, 10, kAX, sym, ofs);
    }
    result_is(dst, src);
}

// A word at a numeric short-direct address. An odd address takes two byte stores (high
// byte first), as every other word store there does: a word access at an odd address would
// not reach the two bytes.
void word_abs_saddr(std::uint32_t op, const OpCodes& oc, ENode* dst, ENode* src) {
    const std::uint32_t a = d_ofs(dst) & 0xFFFF;
    if (iscon(src)) {
        const std::uint32_t v = d_val(src) & 0xFFFF;
        if (op == kOpAssign && immediate_store(true, a, v)) {
            result_is(dst, src);
            return;
        }
        word_immediate(op, oc, v, [&](std::uint8_t o, std::uint32_t b, std::uint32_t x, bool f) {
            if (f)
                cemitf(o, 23, a + b, x, 0);
            else
                cemit4(o, 23, a + b, x);
        });
        return;
    }
    cg_iregload(kAX, src);
    emit_store(kMovw, src, dst, 0);
    freereg(kAX);
}

void exop_word(std::uint32_t op, ENode* dst, ENode* src) {
    conv2int(src);
    const OpCodes& oc = opcodes_of(op);
    if (src->w[0] == kDSwapped) cg_xchg(src);
    switch (dst->w[0]) {
    case kDIndirect:
        word_indirect(op, oc, dst, src);
        return;
    case kDRegVar:
        word_regvar(op, oc, dst, src);
        return;
    case kDArea:
    case kDSaddr:
        word_short(op, oc, dst, src);
        return;
    case kDSfr:
        word_sfr(dst, src);
        return;
    case kDAbsSaddr:
        word_abs_saddr(op, oc, dst, src);
        return;
    default:
        cg_iregload(kAX, src);
        emit_store(kMovw, src, dst, 0);
        release_pointer(dst);
        result_is(dst, src);
    }
}

bool byte_kind(std::uint32_t k) {
    return k == kTyChar || k == kTyUchar;
}

// A structure or union of the size retyped as the scalar it is stored as.
void retype_small(ENode* n, std::uint32_t size, std::uint32_t kind) {
    const std::uint32_t k = cg_tname(n);
    if ((k == kTyStruct || k == kTyUnion) && cg_tsize(n) == size) settype(n, kind);
}

} // namespace

void cg_exop(std::uint32_t op, ENode* dst, ENode* src) {
    const std::uint32_t k = cg_tname(dst);
    if (byte_kind(k))
        exop_byte(op, dst, src);
    else
        exop_word(op, dst, src);
}

void cg_cassign(ENode* dst, ENode* src) {
    retype_small(dst, 1, kTyChar);
    retype_small(src, 1, kTyChar);
    cg_exop(kOpAssign, dst, src);
}

void cg_iassign(ENode* dst, ENode* src) {
    retype_small(dst, 2, kTyInt);
    retype_small(src, 2, kTyInt);
    cg_exop(kOpAssign, dst, src);
}

void cg_assignerr(ENode* dst, ENode* src) {
    char text[64];
    std::snprintf(text, sizeof text, "cg_assign ltype=%u rtype=%u", cg_tname(dst), cg_tname(src));
    check(text);
}

void cg_assign(ENode* dst, ENode* src) {
    const std::uint32_t sk = src->w[0];
    if ((sk == kDInReg || sk == kDSwapped) && d_ofs(src) != 0) {
        const std::uint32_t r = d_reg(src);
        if (is_byte(r)) {
            check("cg_assign: Illegal offset");
        } else {
            if (r != kAX) {
                use_reg(kAX, src, kTagWord);
                cemit4(kMovw, 29, kAX, r);
                freereg(r);
                d_reg(src) = kAX;
            }
            const auto ofs = static_cast<std::int32_t>(d_ofs(src));
            if (ofs < 0)
                cemit4(kSubw, 1, kAX, static_cast<std::uint32_t>(-ofs));
            else
                cemit4(kAddw, 1, kAX, static_cast<std::uint32_t>(ofs));
            d_ofs(src) = 0;
        }
    }
    switch (cg_tname(dst)) {
    case kTyChar:
    case kTyUchar:
        cg_cassign(dst, src);
        return;
    case kTyShort:
    case kTyUshort:
    case kTyInt:
    case kTyUint:
    case kTyEnum:
    case kTyArray:
    case kTyPointer:
    case kTyFunc:
        cg_iassign(dst, src);
        return;
    case kTyField:
    case kTyUfield:
        cg_bfstore(dst, src);
        return;
    case kTyBit:
        cg_bstore(dst, src);
        return;
    case kTyStruct:
    case kTyUnion:
        cg_mstore(dst, src);
        return;
    default:
        cg_assignerr(dst, src);
    }
}

} // namespace q3v::cgs
