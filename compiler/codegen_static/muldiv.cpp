// Multiplication, division and remainder of the static model: constants folded, identities
// dropped, powers of two as shifts and masks, mulu X and divuw C where the operand widths
// allow, the run-time routines otherwise.
#include "compiler/codegen_static/arith.h"
#include "compiler/codegen_static/handlers.h"
#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/const_fold.h"
#include "compiler/codegen/shared/opcodes.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/rt_numbers.h"
#include "compiler/codegen/shared/walk.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;
using namespace q3v::cg::op;

namespace {

bool unsigned_word(std::uint32_t k) {
    return k == kTyUint || k == kTyUshort;
}
bool char_kind(std::uint32_t k) {
    return k == kTyChar || k == kTyUchar;
}
void drop(ENode* n) {
    freenode(n);
}
std::uint32_t power(std::uint32_t v, std::uint32_t lo, std::uint32_t hi) {
    for (std::uint32_t k = lo; k <= hi; ++k)
        if (v == (1u << k)) return k;
    return 0;
}
// A constant "below 256" as its type reads it (an unsigned -1 is 65535).
bool small_const(ENode* n) {
    if (!iscon(n)) return false;
    const std::uint32_t k = cg_tname(n);
    const std::uint32_t v = wrap_to(d_val(n), char_kind(k) ? 8 : 16, is_signed_kind(k));
    return v < 256;
}

void shift_by(std::uint32_t op, ENode* l, ENode* v, std::uint32_t k, bool word) {
    ENode count = count_node(k);
    if (word)
        cg_ishift(op, v, &count);
    else
        cg_cshift(op, v, &count);
    if (v != l) take_right(l, v);
}

// The product of a 16-bit power of two as a shift: 2, 256, 512 and 1024.
std::uint32_t word_shift_count(ENode* n) {
    if (!iscon(n)) return 0;
    switch (d_val(n) & 0xFFFF) {
    case 2:
        return 1;
    case 256:
        return 8;
    case 512:
        return 9;
    case 1024:
        return 10;
    default:
        return 0;
    }
}

// Two constants' product, each factor as its type reads it: a char constant may still hold
// the -1 it was converted from (2 * (vuc = -1) gave -2).
std::uint32_t const_product(ENode* l, ENode* r) {
    return static_cast<std::uint32_t>(con_value(l)) * static_cast<std::uint32_t>(con_value(r));
}

} // namespace

void cg_imul(ENode* l, ENode* r) {
    const std::uint32_t lt = cg_tname(l);
    if (iscon(l) && iscon(r)) {
        d_val(l) = wrap_to(const_product(l, r), 16, is_signed_kind(lt));
        return;
    }
    if (const_of(l, 0)) {
        drop(r);
        return;
    }
    if (const_of(r, 1)) {
        load_if_address(l, false);
        return;
    }
    if (const_of(r, 0)) {
        make_const(l, 0);
        return;
    }
    if (const_of(l, 1)) {
        load_if_address(r, false);
        if (!byte_arith() && unsigned_word(lt))
            cast_to(r, cg_type(l));
        else if (char_kind(cg_tname(r)))
            conv2int(r); // the product is a word: a byte kept as it is would be read as one
        take_right(l, r);
        return;
    }
    if (cg_tname(r) == kTyUchar && small_const(l)) {
        cg_cmul(r, l);
        take_right(l, r);
        return;
    }
    if (const std::uint32_t k = word_shift_count(r)) {
        shift_by(kOpShl, l, l, k, true);
        return;
    }
    if (const std::uint32_t k = word_shift_count(l)) {
        shift_by(kOpShl, l, r, k, true);
        return;
    }
    intbinary(l, r, rt::kIumul, rt::kIumul);
}

void cg_cmul(ENode* l, ENode* r) {
    const bool qc = byte_arith();
    const bool r_unsigned = unsigned_word(cg_tname(r));
    const std::uint32_t wide = unsigned_word(cg_tname(l)) || r_unsigned ? kTyUint : kTyInt;
    if (iscon(l) && iscon(r)) {
        d_val(l) = const_product(l, r);
        // Without -QC the product is the word C makes of the operands, as the multiplication
        // below gives it: kept as a byte, 40 * 119 would be read back as its low byte.
        if (!qc) {
            d_val(l) = wrap_to(d_val(l), 16, wide == kTyInt);
            settype(l, wide);
        }
        return;
    }
    // Without -QC a product of 0 is still C's word: typed as the char it folded from, a
    // compare with it took the other side's signedness.
    if (const_of(l, 0)) {
        drop(r);
        if (!qc) settype(l, wide);
        return;
    }
    // Without -QC the product is the word C makes of the operands, as the multiplication below
    // gives it.
    if (const_of(r, 1)) {
        load_if_address(l, true);
        if (!qc && r_unsigned)
            cast_to(l, cg_type(r));
        else if (!qc)
            conv2int(l);
        return;
    }
    if (const_of(r, 0)) {
        make_const(l, 0);
        if (!qc) settype(l, wide);
        return;
    }
    if (const_of(l, 1)) {
        load_if_address(r, true);
        if (!qc && unsigned_word(cg_tname(l)))
            cast_to(r, cg_type(l));
        else if (!qc)
            conv2int(r);
        // Without -QC the product takes the word's type with its value: kept as the char
        // the 1 was, the word in a pair was later read as a byte of it ("mov a,bc").
        if (qc)
            take_right(l, r);
        else
            movnode(l, r);
        return;
    }
    if (!qc && cg_tname(l) != kTyUchar && cg_tname(r) != kTyUchar) {
        conv2int(l);
        conv2int(r);
        cg_imul(l, r);
        return;
    }
    if (qc && (iscon(l) || iscon(r))) {
        ENode* c = iscon(r) ? r : l;
        ENode* other = c == r ? l : r;
        if (const std::uint32_t k = power(d_val(c) & 0xFF, 1, 7)) {
            shift_by(kOpShl, l, other, k, false);
            return;
        }
        if ((d_val(c) & 0xFF) == 0xFF) {
            cg_cmin(other);
            take_right(l, other);
            return;
        }
    }
    if (qc && muldiv_kind() == 1) {
        charbinary(l, r, rt::kCumul, rt::kCumul);
        return;
    }
    const auto is_reg = [](ENode* n) { return n->w[0] == kDInReg || n->w[0] == kDRegVar; };
    if (!is_reg(r)) cg_cload(r);
    if (!is_reg(l)) cg_cload(l);
    const auto in_a = [](ENode* n) { return n->w[0] == kDInReg && d_reg(n) == kA; };
    if (!in_a(l) && !in_a(r)) cg_cregload(kA, l);
    if (in_a(l)) {
        cg_cregload(kX, r);
        emit_mulu();
        freereg(kA);
        freereg(kX);
    } else {
        cg_cregload(kX, l);
        emit_mulu();
        freereg(kA);
        freereg(kX);
    }
    if (qc) {
        use_reg(kX, l, kTagByte);
        l->w[0] = kDInReg;
        d_reg(l) = kX;
        d_ofs(l) = 0;
        return;
    }
    use_reg(kAX, l, kTagWord);
    l->w[0] = kDInReg;
    d_reg(l) = kAX;
    d_ofs(l) = 0;
    settype(l, wide);
}

namespace {

// The common shortcuts: 0 divided, x / 1, x % 1; a fold of two constants (never by 0, which
// is left to the run time). True when done.
bool div_shortcuts(bool rem, ENode* l, ENode* r, int bits, bool sign, bool indexed_too) {
    if (const_of(r, 0) || (iscon(r) && wrap_to(d_val(r), bits, sign) == 0)) return false;
    if (iscon(l) && iscon(r)) {
        std::uint32_t v = 0;
        if (fold_divide(rem, d_val(l), d_val(r), bits, sign, v)) {
            d_val(l) = v;
            return true;
        }
        return false;
    }
    if (const_of(l, 0)) {
        drop(r);
        return true;
    }
    if (const_of(r, 1)) {
        if (rem)
            make_const(l, 0);
        else
            load_if_address(l, indexed_too);
        return true;
    }
    return false;
}

// divuw C on l in AX by r in C; C released (the quotient in AX, the remainder in C).
void divide_by_c(ENode* l, ENode* r) {
    if (iscon(r)) {
        cg_iregload(kAX, l);
        use_reg(kC, nullptr, kTagByte);
        cemit4(kMov, kRImm, kC, d_val(r) & 0xFF);
    } else {
        cg_cregload(kC, r);
        cg_iregload(kAX, l);
        cg_cregload(kC, r);
    }
    emit_divuw();
}

void in_reg(ENode* n, std::uint32_t reg, std::uint32_t tag) {
    n->w[0] = kDInReg;
    d_reg(n) = reg;
    d_ofs(n) = 0;
    assreg(reg, n, tag);
}

} // namespace

void cg_uidiv(ENode* l, ENode* r) {
    if (div_shortcuts(false, l, r, 16, false, false)) return;
    if (const std::uint32_t k = word_shift_count(r)) {
        shift_by(kOpShr, l, l, k, true);
        return;
    }
    if ((small_const(r) && !const_of(r, 0)) || cg_tname(r) == kTyUchar) {
        divide_by_c(l, r);
        freereg(kC);
        in_reg(l, kAX, kTagWord);
        return;
    }
    intbinary(l, r, rt::kIudiv, rt::kIudiv);
}

void cg_uimod(ENode* l, ENode* r) {
    if (div_shortcuts(true, l, r, 16, false, false)) return;
    if (iscon(r)) {
        if (const std::uint32_t k = power(d_val(r) & 0xFFFF, 1, 15)) {
            const std::uint32_t m = (1u << k) - 1;
            cg_iregload(kAX, l);
            cemit4(kXch, kAR, kA, kX);
            cemit4(kAnd, kRImm, kA, m & 0xFF);
            cemit4(kXch, kAR, kA, kX);
            cemit4(kAnd, kRImm, kA, m >> 8);
            in_reg(l, kAX, kTagWord);
            return;
        }
    }
    if ((small_const(r) && !const_of(r, 0)) || cg_tname(r) == kTyUchar) {
        divide_by_c(l, r);
        if (isreg(kB) != kStFree) {
            cemit4(kMovw, kAxRp, kAX, kBC);
            cemit4(kMov, kRImm, kA, 0);
            freereg(kC);
            in_reg(l, kAX, kTagWord);
        } else {
            use_reg(kB, nullptr, kTagByte);
            cemit4(kMov, kRImm, kB, 0);
            freereg(kC);
            freereg(kB);
            freereg(kAX);
            use_reg(kBC, l, kTagWord);
            in_reg(l, kBC, kTagWord);
        }
        return;
    }
    intbinary(l, r, rt::kIurem, rt::kIurem);
}

namespace {

void cg_ucdivmod(bool rem, ENode* l, ENode* r) {
    if (div_shortcuts(rem, l, r, 8, false, true)) return;
    if (iscon(r)) {
        if (const std::uint32_t k = power(d_val(r) & 0xFF, 1, 7)) {
            if (!rem) {
                shift_by(kOpShr, l, l, k, false);
            } else {
                cg_cregload(kA, l);
                cemit4(kAnd, kRImm, kA, (1u << k) - 1);
                in_reg(l, kA, kTagByte);
            }
            return;
        }
    }
    if (muldiv_kind() != 2) {
        charbinary(l, r, rem ? rt::kCurem : rt::kCudiv, rem ? rt::kCurem : rt::kCudiv);
        return;
    }
    if (!iscon(r)) cg_cregload(kC, r);
    uchar2int(l);
    divide_by_c(l, r);
    freereg(kAX);
    freereg(kC);
    if (rem) {
        in_reg(l, kC, kTagByte);
    } else {
        use_reg(kX, l, kTagByte);
        in_reg(l, kX, kTagByte);
    }
    settype(l, kTyUchar);
}

} // namespace

void cg_ucdiv(ENode* l, ENode* r) {
    cg_ucdivmod(false, l, r);
}
void cg_ucmod(ENode* l, ENode* r) {
    cg_ucdivmod(true, l, r);
}
void cg_cdiv(ENode* l, ENode* r) {
    if (!div_shortcuts(false, l, r, 8, true, true)) charbinary(l, r, rt::kCsdiv, rt::kCsdiv);
}
void cg_cmod(ENode* l, ENode* r) {
    if (!div_shortcuts(true, l, r, 8, true, true)) charbinary(l, r, rt::kCsrem, rt::kCsrem);
}
void cg_idiv(ENode* l, ENode* r) {
    if (!div_shortcuts(false, l, r, 16, true, false)) intbinary(l, r, rt::kIsdiv, rt::kIsdiv);
}
void cg_imod(ENode* l, ENode* r) {
    if (!div_shortcuts(true, l, r, 16, true, false)) intbinary(l, r, rt::kIsrem, rt::kIsrem);
}

} // namespace q3v::cgs
