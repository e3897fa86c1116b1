// Addition, subtraction and unary minus of the static model: byte and word sums and
// differences, an int with a bit, pointer arithmetic scaled by the element size (offsets
// folded inside an indirection, [HL+B] indexes, mulu and iumul scaling) and pointer
// differences.
#include "compiler/codegen_static/arith.h"
#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/stores.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/const_fold.h"
#include "compiler/codegen/shared/opcodes.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/rt_numbers.h"
#include "compiler/codegen/shared/walk.h"
#include "compiler/core/messages.h"
#include "compiler/core/record_file.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;
using namespace q3v::cg::op;

namespace {

constexpr std::uint32_t kQe = 0x2000000, kQw = 0x800000;

bool int_kind(std::uint32_t k) {
    return k >= kTyShort && k <= kTyUint;
}
bool char_kind(std::uint32_t k) {
    return k == kTyChar || k == kTyUchar;
}
bool unsigned_word(std::uint32_t k) {
    return k == kTyUint || k == kTyUshort;
}
bool field_kind(std::uint32_t k) {
    return k == kTyField || k == kTyUfield;
}
void load_fields(ENode* l, ENode* r) {
    if (r != nullptr && field_kind(cg_tname(r))) cg_bfload(r);
    if (field_kind(cg_tname(l))) cg_bfload(l);
}
// A named word: the same object on both sides makes v + v a shift and v - v zero.
bool named_word(std::uint32_t k) {
    return k == kDStatic || k == kDAbsLow || k == kDSaddr || k == kDArea || k == kDAbsSaddr ||
           k == kDRegVar;
}
bool same_object(const ENode* a, const ENode* b) {
    return named_word(a->w[0]) && a->w[0] == b->w[0] && a->w[6] == b->w[6] && a->w[7] == b->w[7] &&
           a->w[8] == b->w[8];
}

// The value of a constant of the kind: unsigned kinds wrap to their width, signed ones
// sign-extend from it.
std::uint32_t fit(std::uint32_t v, std::uint32_t kind) {
    const int bits = char_kind(kind) ? 8 : 16;
    return wrap_to(v, bits, is_signed_kind(kind));
}

void in_ax(ENode* n) {
    n->w[0] = kDInReg;
    d_reg(n) = kAX;
    d_ofs(n) = 0;
    assreg(kAX, n, kTagWord);
}

// x + bit and x - bit: the pair stepped once unless the bit is clear.
void int_with_bit(ENode* w, ENode* b, std::uint8_t step) {
    cg_iload(w);
    const std::uint32_t label = getlabel();
    const std::uint32_t k = b->w[0];
    const std::uint32_t tk = cg_tname(b);
    const std::uint32_t bit = field_kind(tk) ? typ_load(cg_type(b)).bitpos() : d_bit(b);
    if (k == kDSfr) {
        cemit5(kBf, 1, d_val(b), d_ofs(b) * 256 + d_bit(b), label);
    } else if (k == kDInReg) {
        cg_cregload(kA, b);
        cemit5(kBf, 2, kA, d_bit(b), label);
        freereg(kA);
    } else if (k == kDArea || k == kDSaddr || k == kDBitVar) {
        cemit5(kBf, 0, d_val(b), d_ofs(b) * 256 + bit, label);
    } else {
        cg_bload(b);
        cemit3(kBnc, kBranch, label);
    }
    cemit3(step, kPair, d_reg(w));
    genlabelo(label, 0);
}

// Two unsigned chars added or subtracted without -QC: the 9-bit result as an int.
void widen_carry(ENode* l, bool add) {
    cg_cregload(kA, l);
    if (add) {
        use_reg(kX, nullptr, kTagByte);
        cemitf(kMov, kRImm, kX, 0, 0);
        cemitf(kXch, kAR, kA, kX, 0);
        cemitf(kRolc, kByteReg, kA, 1, 0);
    } else {
        use_reg(kX, nullptr, kTagByte);
        cemitf(kXch, kAR, kA, kX, 0);
        cemitf(kSubc, kAR, kA, kA, 0);
    }
    freereg(kX);
    freereg(kA);
    use_reg(kAX, l, kTagWord);
    in_ax(l);
}

// 0 - r: r negated, first cast to an unsigned left type without -QC; `word` negates a word
// in any case.
void zero_minus(ENode* l, ENode* r, bool word) {
    const bool cast = !byte_arith() && unsigned_word(cg_tname(l));
    const std::uint32_t rk = cg_tname(r);
    if (cast)
        cast_to(r, cg_type(l));
    else if (word && (rk == kTyChar || rk == kTyUchar))
        conv2int(r); // negated as a word, a byte would take its neighbour as the high byte
    take_right(l, r);
    if (word || cast)
        cg_imin(l);
    else
        cg_cmin(l);
}

void cg_cadd(ENode* l, ENode* r) {
    const bool both_uc = cg_tname(l) == kTyUchar && cg_tname(r) == kTyUchar;
    const bool widen = both_uc && !byte_arith();
    if (iscon(l) && iscon(r)) {
        // Folded whole: the int sum without -QC, else the byte.
        make_const(l, widen ? (d_val(l) & 0xFF) + (d_val(r) & 0xFF)
                            : fit(d_val(l) + d_val(r), cg_tname(l)));
        if (widen) settype(l, kTyInt);
        return;
    }
    bool unchanged = false;
    if (const_of(l, 0)) {
        load_if_address(r, true);
        take_right(l, r);
        unchanged = true;
    } else if (const_of(r, 0)) {
        load_if_address(l, true);
        unchanged = true;
    } else {
        op_aluc(kAdd, l, r);
    }
    if (!widen) return;
    if (unchanged) {
        // No addition set the carry: the byte is widened by zero extension.
        uchar2int(l);
        return;
    }
    widen_carry(l, true);
    settype(l, kTyInt);
}

void cg_iadd(ENode* l, ENode* r) {
    if (iscon(l) && iscon(r)) {
        d_val(l) = fit(d_val(l) + d_val(r), cg_tname(l));
        return;
    }
    if (const_of(l, 0)) {
        load_if_address(r, false);
        take_right(l, r);
        return;
    }
    if (const_of(r, 0)) {
        load_if_address(l, false);
        return;
    }
    if (same_object(l, r)) {
        cg_iload(l);
        ENode one = count_node(1);
        cg_ishift(kOpShl, l, &one);
        return;
    }
    op_alui(kAdd, l, r);
}

} // namespace

void cg_csub(ENode* l, ENode* r) {
    const std::uint32_t lt = cg_tname(l);
    const bool promote = !byte_arith() && cg_tname(r) == kTyUchar && !char_kind(lt);
    const bool both_uc = lt == kTyUchar && cg_tname(r) == kTyUchar && !byte_arith();
    if (iscon(l) && iscon(r)) {
        if (promote || both_uc) {
            // The borrow-extended difference of the bytes.
            const std::uint32_t v = (d_val(l) & 0xFF) - (d_val(r) & 0xFF);
            make_const(l, unsigned_word(lt) ? v & 0xFFFF : v);
            if (both_uc) settype(l, kTyInt);
        } else {
            make_const(l, fit(d_val(l) - d_val(r), lt));
        }
        return;
    }
    if (const_of(l, 0)) {
        zero_minus(l, r, false);
        return;
    }
    if (const_of(r, 0)) {
        load_if_address(l, true);
        if (promote || both_uc) {
            uchar2int(l);
            if (unsigned_word(lt)) settype(l, lt);
        }
        return;
    }
    op_aluc(kSub, l, r);
    if (!(promote || both_uc)) return;
    widen_carry(l, false);
    settype(l, unsigned_word(lt) ? lt : kTyInt);
}

namespace {

void cg_isub(ENode* l, ENode* r) {
    const std::uint32_t lt = cg_tname(l);
    if (iscon(l) && iscon(r)) {
        d_val(l) = fit(d_val(l) - d_val(r), lt);
        return;
    }
    if (const_of(l, 0)) {
        zero_minus(l, r, true);
        return;
    }
    if (const_of(r, 0)) {
        load_if_address(l, true);
        return;
    }
    // A constant below 256 as its own type reads it: a byte subtraction, widened to the word
    // (under byte arithmetic it would stay a byte, which this word operator cannot hold).
    if (!byte_arith() && cg_tname(r) == kTyUchar && iscon(l) && fit(d_val(l), lt) < 256) {
        cg_csub(l, r);
        return;
    }
    // A larger constant minus an unsigned char: the byte is widened first (read as a word it
    // would take its neighbour as the high byte).
    if (cg_tname(r) == kTyUchar && iscon(l)) conv2int(r);
    if (same_object(l, r)) {
        freenode(l);
        make_const(l, 0);
        return;
    }
    op_alui(kSub, l, r);
}

// The element size of a pointer or array operand; 0 with `stop` set for a pointer to a
// function (533 raised).
struct Elem {
    std::uint32_t size = 0, kind = 0;
    bool stop = false;
};
Elem element(ENode* l, const char* op) {
    Elem e;
    const std::uint32_t type = cg_type(l);
    if (cg_tname(l) == kTyPointer) {
        if (isfuncptr(type)) {
            cg_error(533, op);
            e.stop = true;
            return e;
        }
        const std::uint32_t t = target_of(type);
        e.size = typesize(t);
        e.kind = type_kind(t);
        if (e.size == 0) cg_error(533, op);
        return e;
    }
    const std::uint32_t t = target_of(type);
    if (t == 0) {
        cg_check("addsub", "cg_padd: illegal type");
        e.stop = true;
        return e;
    }
    e.size = typesize(t);
    e.kind = type_kind(t);
    return e;
}

bool address_kind(std::uint32_t k) {
    return k == kDAddrConst || k == kDStatic || k == kDAbsLow || k == kDSaddr || k == kDArea ||
           k == kDAbsSaddr || k == kDAbsSfr || k == kDInReg || k == kDSwapped || k == kDRegVar;
}

// A constant index inside an indirection: the operand is loaded only where its symbol says
// the address is not the operand itself.
void fold_offset(ENode* l, std::uint32_t product, bool sub) {
    const std::uint32_t k = l->w[0];
    const bool both_flags = data_adr_flag != 0 && datainit_flag != 0;
    if (k == kDInReg || k == kDSwapped) {
    } else if (is_abs(k)) {
        if (cg_tname(l) == kTyPointer && !both_flags) cg_iload(l);
    } else if (!both_flags) {
        const SymRec s = sym_load(d_val(l));
        const bool pointer = cg_tname(l) == kTyPointer;
        const std::uint32_t cls = s.storage() & core::kStorageClassMask;
        bool keep;
        if (!sub)
            keep = (s.storage() & 0x04) == 0 && !pointer;
        else
            keep = (!pointer && cls != 2) ||
                   (k == kDAddrConst && cls != 2 && (s.storage() & 0x04) == 0);
        if (!keep && k != kDAddrConst) cg_iload(l);
    }
    d_ofs(l) = sub ? d_ofs(l) - product : d_ofs(l) + product;
}

// A pointer held in a register variable's pair is copied before it is changed.
void off_regvar(ENode* l) {
    if (!(l->w[0] == kDInReg || l->w[0] == kDIndirect) || isreg(d_reg(l)) != kStRegVar) return;
    const std::uint32_t from = d_reg(l);
    const std::uint32_t to = getreg(l, kTagAddr);
    if (to == kAX)
        cemit4(kMovw, kAxRp, kAX, from);
    else if (from == kAX)
        cemit4(kMovw, kRpAx, to, kAX);
    else {
        cemit3(kPush, kPair, from);
        cemit3(kPop, kPair, to);
    }
    d_reg(l) = to;
}

// r (in AX) times the element size.
void scale_word(std::uint32_t s, bool word_by_byte) {
    if (s == 1) return;
    if (s == 2) {
        cemit4(kXch, kAR, kA, kX);
        cemit4(kAdd, kAR, kA, kA);
        cemit4(kXch, kAR, kA, kX);
        cemit4(kRolc, kByteReg, kA, 1);
        return;
    }
    if (!word_by_byte || s >= 256 || muldiv_kind() != 2) {
        use_reg(kBC, nullptr, kTagWord);
        cemit4(kMovw, kRpImm, kBC, s);
        rt_call_static(rt::kIumul);
        freereg(kBC);
        return;
    }
    // Word by byte: high byte times s, low byte times s, the first's low byte added high.
    std::uint32_t pair = kBC;
    bool pushed = false;
    if (isreg(kBC) != kStFree) {
        if (isreg(kHL) != kStFree) {
            cemitf(kPush, kPair, kBC, 0, 0);
            pushed = true;
        } else {
            pair = kHL;
        }
    }
    if (!pushed) use_reg(pair, nullptr, kTagWord);
    cemitf(kMovw, kRpAx, pair, kAX, 0);
    cemit4(kMov, kRImm, kX, s);
    emit_mulu();
    cemit4(kXchw, kAxRp, kAX, pair);
    cemit4(kMov, kRImm, kA, s);
    emit_mulu();
    cemit4(kAdd, kAR, kA, low_of(pair));
    if (pushed)
        cemitf(kPop, kPair, kBC, 0, 0);
    else
        freereg(pair);
}

// An unsigned-char index scaled in AX by an element size of 2-512 or 1024.
void scale_byte(ENode* r, std::uint32_t s) {
    use_reg(kX, nullptr, kTagByte);
    if (s == 256 || s == 512 || s == 1024) {
        cg_cregload(kA, r);
        for (std::uint32_t i = s; i > 256; i /= 2)
            cemit4(kAdd, kAR, kA, kA);
        cemit4(kMov, kRImm, kX, 0);
    } else if (s > 256) {
        const std::uint32_t k = r->w[0];
        const bool twice = (k == kDArea || k == kDRegVar || k == kDSaddr || k == kDStatic) &&
                           !(typ_load(cg_type(r)).kind() & kTqVolatile);
        if (twice) {
            ENode again = *r;
            use_reg(kA, nullptr, kTagByte);
            emit_aluc(kMov, &again, 0, 0);
            cemit4(kMov, kRImm, kX, s - 256);
            emit_mulu();
            emit_aluc(kAdd, &again, 0, 0);
        } else {
            cg_cregload(kA, r);
            constexpr std::uint32_t kOrder[] = {kC, kB, kE, kD, kL, kH};
            const Counter c = counter_claim(kOrder);
            cemit4(kMov, kRA, c.reg, kA);
            cemit4(kMov, kRImm, kX, s - 256);
            emit_mulu();
            cemit4(kAdd, kAR, kA, c.reg);
            counter_release(c);
        }
    } else {
        cg_cregload(kA, r);
        cemit4(kMov, kRImm, kX, s);
        emit_mulu();
    }
    freereg(kX);
    freereg(kA);
    use_reg(kAX, r, kTagWord);
    in_ax(r);
    settype(r, kTyInt);
}

// The [HL+B] form takes HL and B and loads its base through AX: a word value of another
// operand then fits only in a free DE, and a value spilled from HL would find HL taken when
// it comes back. One spilled from BC would move the index out of B when it comes back, and
// the access would then push it again while its operator still reads it from BC.
bool room_for_index(const ENode* l, const ENode* r) {
    if (no_hl_index || waiting(kHL) || waiting(kBC)) return false;
    int words = 0;
    for (std::uint32_t p : {kAX, kBC, kHL}) {
        const RegEntry& e = regtbl[p];
        if (e.pstat == kStBusy && e.lnode != l && e.lnode != r) ++words;
    }
    return words == 0 || (words == 1 && isreg(kDE) == kStFree);
}

// The address HL + B for an indirection: l into HL, r into B, a kind-3001 descriptor.
void hl_index(ENode* l, ENode* r) {
    if (l->w[0] != kDInReg) {
        cg_cregload(kB, r);
        cg_iregload(kHL, l);
    } else {
        const std::uint32_t p = d_reg(l), ofs = d_ofs(l);
        if (ofs != 0) {
            if (p == kAX) {
                cemit4(kAddw, kRpImm, kAX, ofs);
            } else if (ofs <= 4) {
                for (std::uint32_t i = 0; i < ofs; ++i)
                    cemit3(kIncw, kPair, p);
            } else {
                cemit4(kXchw, kAxRp, kAX, p);
                cemit4(kAddw, kRpImm, kAX, ofs);
                cemit4(kXchw, kAxRp, kAX, p);
            }
            d_ofs(l) = 0;
        }
        if (r->w[0] == kDIndirect) cg_cregload(kB, r);
        cg_iregload(kHL, l);
        cg_cregload(kB, r);
    }
    EnodeRec blank{};
    const std::uint32_t pos = vwrite(current_vmnode(), blank.data(), sizeof(ENode));
    ENode* idx = expr_node(pos);
    idx->w[0] = kDInReg;
    idx->w[8] = d_reg(r);
    idx->w[5] = d_type(r);
    use_reg_subreg(d_reg(r), idx);
    l->w[0] = kDIndexAddr;
    d_aux(l) = pos;
    d_val(l) = 0;
    d_ofs(l) = 0;
}

bool word_home(std::uint32_t k) {
    return k == kDArea || k == kDRegVar || k == kDSaddr || k == kDStatic || k == kDAbsLow ||
           k == kDAbsSaddr;
}

void cg_padd(ENode* l, ENode* r) {
    const std::uint32_t saved = p_mulflag;
    p_mulflag = 0;
    const Elem e = element(l, "+");
    if (e.stop) return;
    const std::uint32_t s = e.size;
    if (iscon(l) && iscon(r)) {
        d_val(l) += d_val(r) * s;
        return;
    }
    const std::uint32_t lk = l->w[0];
    if (iscon(r) && evalmode > 0 && address_kind(lk)) {
        if (lk == kDRegVar && s == 1 && d_val(r) == 0 && data_adr_flag == 0) {
            d_ofs(l) = 0;
            return;
        }
        fold_offset(l, d_val(r) * s, false);
        return;
    }
    off_regvar(l);
    if (iscon(r)) {
        const std::uint32_t product = (d_val(r) * s) & 0xFFFF;
        if (product == 0) {
            cg_iload(l);
        } else if (lk == kDAddrConst) {
            d_ofs(l) += product;
        } else if (((lk == kDIndirect && d_ofs(l) == 0) || lk == kDInReg) && d_reg(l) != kAX &&
                   product <= 3) {
            cg_iload(l);
            for (std::uint32_t i = 0; i < product; ++i)
                cemit3(kIncw, kPair, d_reg(l));
        } else {
            cg_iregload(kAX, l);
            cemit4(kAddw, kRpImm, kAX, product);
        }
    } else {
        const std::uint32_t b = cg_basename(r);
        const bool hl_ok = (isreg(kHL) == kStFree || (r->w[0] == kDIndirect && d_reg(r) == kHL) ||
                            ((lk == kDInReg || lk == kDIndirect) && d_reg(l) == kHL)) &&
                           room_for_index(l, r);
        if (saved == 1 && b == kTyUchar && s == 1 && e.kind != kTyArray &&
            (blk().code_bits & kQe) != 0 && hl_ok) {
            hl_index(l, r);
            return;
        }
        if ((blk().code_bits & kQw) != 0 && blk().warn_opt_level > 1 && b == kTyUchar &&
            lk == kDAddrConst && (s == 1 || s == 2) && (isreg(kHL) == kStFree || s == 2) &&
            (sym_load(d_val(l)).storage() & 0x20) != 0) {
            // The doubling's carry and the low byte's carry both go into the high byte.
            cg_cregload(kA, r);
            use_reg(kX, nullptr, kTagByte);
            cemit5(kMov, kRHighOf, kX, d_val(l), d_ofs(l));
            if (s == 2) {
                cemit4(kAdd, kAR, kA, kA);
                cemit4(kXch, kAR, kA, kX);
                cemit4(kAddc, kRImm, kA, 0);
                cemit4(kXch, kAR, kA, kX);
            }
            cemit5(kAdd, kALowOf, kA, d_val(l), d_ofs(l));
            cemit4(kXch, kAR, kA, kX);
            cemit4(kAddc, kRImm, kA, 0);
            freereg(kX);
            freereg(kA);
            use_reg(kAX, l, kTagWord);
            in_ax(l);
            return;
        }
        if (b == kTyUchar && s != 1 && (s < 513 || s == 1024)) {
            scale_byte(r, s);
        } else {
            conv2int(r);
            if (s == 1 && r->w[0] == kDIndirect && word_home(lk)) {
                isindex(r);
                ENode rr = *r;
                use_reg(kAX, l, kTagWord);
                emit_aluc(kMov, &rr, 0, 1);
                emit_aluc(kAdd, l, 0, 1);
                cemit4(kXch, kAR, kA, kX);
                emit_aluc(kMov, &rr, 1, 1);
                emit_aluc(kAddc, l, 1, 1);
                freereg(d_reg(&rr));
                in_ax(l);
                return;
            }
            cg_iregload(kAX, r);
            scale_word(s, true);
            in_ax(r);
        }
        if (lk == kDAddrConst) {
            cemit5(kAddw, kRpSym, kAX, d_val(l), d_ofs(l));
            take_right(l, r);
        } else if (word_home(lk)) {
            emit_alui(kAdd, r, l);
            take_right(l, r);
        } else {
            cg_iload(l);
            if (!(r->w[0] == kDInReg && d_reg(r) == kAX)) {
                cg_iregload(kAX, l);
                emit_alui(kAdd, l, r);
            } else {
                emit_alui(kAdd, r, l);
                take_right(l, r);
            }
        }
        in_ax(l);
    }
    if (l->w[0] == kDIndirect && evalmode == 0) l->w[0] = kDInReg;
}

void cg_psub(ENode* l, ENode* r) {
    if (ispora(cg_type(r))) {
        const Elem e = element(l, "-");
        if (cg_tname(r) == kTyPointer && typesize(target_of(cg_type(r))) == 0 && !e.stop)
            cg_error(533, "-");
        const std::uint32_t pt = cg_type(l);
        settype(l, kTyInt);
        settype(r, kTyInt);
        cg_isub(l, r);
        if (iscon(l)) {
            std::uint32_t q = 0;
            if (fold_divide(false, d_val(l), e.size, 16, true, q)) d_val(l) = q;
            return;
        }
        ENode size = count_node(e.size == 0 ? 1 : e.size);
        intbinary(l, &size, rt::kIsdiv, rt::kIsdiv);
        (void)pt;
        return;
    }
    const Elem e = element(l, "-");
    if (e.stop) return;
    const std::uint32_t s = e.size;
    if (iscon(l) && iscon(r)) {
        d_val(l) -= d_val(r) * s;
        return;
    }
    const std::uint32_t lk = l->w[0];
    if (iscon(r) && evalmode > 0 && address_kind(lk)) {
        fold_offset(l, d_val(r) * s, true);
        return;
    }
    if (iscon(r)) {
        const std::uint32_t product = (d_val(r) * s) & 0xFFFF;
        if (product == 0) {
            cg_iload(l);
            return;
        }
        if (lk == kDAddrConst) {
            const SymRec sym = sym_load(d_val(l));
            if ((sym.storage() & core::kStorageClassMask) != 2 && (sym.storage() & 0x04) == 0) {
                d_ofs(l) -= product;
                return;
            }
        }
        cg_iregload(kAX, l);
        cemit4(kSubw, kRpImm, kAX, product);
        in_ax(l);
        return;
    }
    cg_iload(r);
    cg_iregload(kAX, r);
    scale_word(s, false);
    in_ax(r);
    if (l->w[0] == kDSwapped) cg_xchg(l);
    if (l->w[0] == kDInReg && d_reg(l) != kAX) {
        const std::uint32_t from = d_reg(l);
        // r leaves AX for BC or another pair first.
        const std::uint32_t to = getreg(r, kTagWord);
        cemit4(kMovw, kRpAx, to, kAX);
        d_reg(r) = to;
        assreg(to, r, kTagWord);
        assreg(kAX, l, kTagWord);
        cemit4(kMovw, kAxRp, kAX, from);
        freereg(from);
        assreg(kAX, l, kTagWord);
    } else {
        const std::uint32_t to = getreg(r, kTagWord);
        cemit4(kMovw, kRpAx, to, kAX);
        d_reg(r) = to;
        assreg(to, r, kTagWord);
        freereg(kAX);
        cg_iregload(kAX, l);
    }
    in_ax(l);
    emit_alui(kSub, l, r);
    in_ax(l);
    if (l->w[0] == kDIndirect && evalmode == 0) l->w[0] = kDInReg;
}

void cg_bmin(ENode* x) {
    if (!byte_arith()) {
        conv2int(x);
        cg_imin(x);
    }
}

void dispatch_error(const char* format, ENode* l, ENode* r) {
    type_error(format, cg_tname(l), r != nullptr ? cg_tname(r) : 0);
}

} // namespace

void cg_imin(ENode* x) {
    if (iscon(x)) {
        d_val(x) = fit(0u - d_val(x), cg_tname(x));
        return;
    }
    cg_iregload(kAX, x);
    for (int i = 0; i < 2; ++i) {
        cemit4(kXch, kAR, kA, kX);
        cemit4(kXor, kRImm, kA, 0xFF);
    }
    cemit3(kIncw, kPair, kAX);
    in_ax(x);
}

void cg_cmin(ENode* x) {
    if (!byte_arith()) {
        conv2int(x);
        cg_imin(x);
        return;
    }
    if (iscon(x)) {
        d_val(x) = fit(0u - d_val(x), cg_tname(x));
        return;
    }
    if (x->w[0] == kDIndirect && d_reg(x) == kDE) cg_cload(x);
    if (x->w[0] == kDInReg && d_reg(x) == kA) {
        cemit4(kXor, kRImm, kA, 0xFF);
        cemit4(kInc, kByteReg, kA, 0);
    } else {
        if (x->w[0] == kDIndirect || x->w[0] == kDIndexed) isindex(x);
        ENode src = *x;
        use_reg(kA, x, kTagByte);
        cemit4(kMov, kRImm, kA, 0);
        emit_aluc(kSub, &src, 0, 2);
    }
    x->w[0] = kDInReg;
    d_reg(x) = kA;
    d_ofs(x) = 0;
    assreg(kA, x, kTagByte);
}

void cg_min(ENode* x) {
    if (field_kind(cg_tname(x))) cg_bfload(x);
    const std::uint32_t k = cg_tname(x);
    if (char_kind(k))
        cg_cmin(x);
    else if (int_kind(k) || k == kTyEnum)
        cg_imin(x);
    else if (k == kTyBit)
        cg_bmin(x);
    else
        type_error("cg_min ptype=%d", k, 0);
}

// x + y and x - y: fields loaded, int with unsigned char and with a bit first, then by the
// left operand's type.
void cg_add(ENode* l, ENode* r) {
    load_fields(l, r);
    const std::uint32_t lt = cg_tname(l), rt = cg_tname(r);
    if (int_kind(lt) && rt == kTyUchar) {
        cg_iucalu(kOpAdd, l, r);
    } else if (int_kind(rt) && lt == kTyUchar) {
        cg_iucalu(kOpAdd, r, l);
        movnode(l, r);
    } else if (int_kind(lt) && rt == kTyBit) {
        int_with_bit(l, r, kIncw);
    } else if (int_kind(rt) && lt == kTyBit) {
        int_with_bit(r, l, kIncw);
        movnode(l, r);
    } else if (char_kind(lt)) {
        cg_cadd(l, r);
    } else if (int_kind(lt) || lt == kTyEnum) {
        cg_iadd(l, r);
    } else if (lt == kTyPointer || lt == kTyArray) {
        cg_padd(l, r);
    } else {
        dispatch_error("cg_add ltype=%d rtype=%d", l, r);
    }
}

void cg_sub(ENode* l, ENode* r) {
    load_fields(l, r);
    const std::uint32_t lt = cg_tname(l), rt = cg_tname(r);
    if (int_kind(lt) && rt == kTyUchar && !iscon(l)) {
        cg_iucalu(kOpSub, l, r);
    } else if (int_kind(lt) && rt == kTyBit) {
        int_with_bit(l, r, kDecw);
    } else if (char_kind(lt)) {
        cg_csub(l, r);
    } else if (int_kind(lt) || lt == kTyEnum) {
        cg_isub(l, r);
    } else if (lt == kTyPointer || lt == kTyArray) {
        cg_psub(l, r);
    } else {
        dispatch_error("cg_sub ltype=%d rtype=%d", l, r);
    }
}

} // namespace q3v::cgs
