// Bit and bit-field stores of the static model: a bit through CY or set1/clr1, a field of one
// byte merged into its byte through A, a field of two bytes through AX, and the direct forms
// for fields in the short direct area.
#include "compiler/codegen_static/stores.h"

#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/store_util.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/walk.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;

std::uint32_t exmove_field_flag = 0, incdec_field_flag = 0;

namespace {

void check(const char* text) {
    cg_check("bitstore", text);
}

struct Field {
    std::uint32_t pos, width, mask;
};
Field field_of(ENode* n) {
    const TypRec t = typ_load(cg_type(n));
    return {t.bitpos(), t.width(), bitmask(t.width())};
}

bool short_field(std::uint32_t k) {
    return k == kDSaddr || k == kDArea;
}

// Sources that cg_bload takes as they are.
bool bit_ready(std::uint32_t k) {
    return k == kDBitVar || k == kDSaddr || k == kDBitOf || k == kDArea;
}

void to_carry(ENode* src) {
    if (!bit_ready(src->w[0]) && src->w[0] != kDCarry && !iscon(src)) conv2bit(src);
    cg_bload(src);
}

// The value of a bit just stored from CY brought into A (queued: nothing reads it in most
// statements, and the queue is dropped then).
void carry_result(ENode* dst) {
    oprmode(1);
    use_reg(kA, dst, kTagByte);
    cemit4(kRolc, 4, kA, 1);
    oprmode(0);
    in_reg(dst, kA);
    d_bit(dst) = 0;
    settype(dst, kTyBit);
}

// The field's byte: with `de_moved` DE already points at it.
bool de_moved(ENode* dst) {
    const bool moved =
        (exmove_field_flag && dst->w[0] == kDIndirect && d_reg(dst) == kDE) || incdec_field_flag;
    if (moved) exmove_field_flag = incdec_field_flag = 0;
    return moved;
}

std::uint32_t byte_extra(std::uint32_t h, bool moved) {
    return moved ? 0 : h;
}

ENode a_node() {
    ENode a;
    a.w[0] = kDInReg;
    d_reg(&a) = kA;
    return a;
}

void store_byte_a(ENode* dst, std::uint32_t extra) {
    ENode a = a_node();
    emit_store(kMov, &a, dst, extra);
}

bool addressable(ENode* n) {
    const std::uint32_t k = n->w[0];
    return k == kDIndirect || k == kDIndexed || short_field(k) || k == kDStatic || is_abs(k);
}

// A field source read as the raw byte (or word) that holds it: its position, width and mask;
// any other source counts as a whole byte (word) at position 0.
Field source_field(ENode* src, bool word, std::uint32_t dst_width) {
    const std::uint32_t k = cg_tname(src);
    const bool field = k == kTyField || k == kTyUfield;
    // A signed field narrower than the destination loses its sign as raw bits: it is read as
    // its value, extended to the byte (word).
    if (field && field_is_signed(typ_load(cg_type(src))) && field_of(src).width < dst_width) {
        if (word)
            conv2int(src);
        else
            conv2char(src);
        return word ? Field{0, 16, 0xFFFF} : Field{0, 8, 0xFF};
    }
    if (field && addressable(src)) {
        Field f = field_of(src);
        if (!word && f.pos >= 8) {
            f.pos -= 8;
            d_ofs(src) += 1;
        }
        settype(src, word ? kTyUint : kTyUchar);
        return f;
    }
    return word ? Field{0, 16, 0xFFFF} : Field{0, 8, 0xFF};
}

void rotate_a(std::uint32_t from, std::uint32_t to) {
    if (from == to) return;
    const bool left = to > from;
    const std::uint32_t d = left ? to - from : from - to;
    if (d > 7) {
        check("cg_bfstore_c: illegal shift");
        return;
    }
    const std::uint8_t near = left ? kRol : kRor, far = left ? kRor : kRol;
    const std::uint32_t n = d <= 4 ? d : 8 - d;
    for (std::uint32_t i = 0; i < n; ++i)
        cemit4(d <= 4 ? near : far, 4, kA, 1);
}

void shift_left_step(bool) {
    cemit4(kXch, 0, kA, kX);
    cemit4(kRolc, 4, kA, 1);
    cemit4(kXch, 0, kA, kX);
    cemit4(kRolc, 4, kA, 1);
}
void shift_right_step(bool) {
    cemit4(kRorc, 4, kA, 1);
    cemit4(kXch, 0, kA, kX);
    cemit4(kRorc, 4, kA, 1);
    cemit4(kXch, 0, kA, kX);
}

// AX shifted from bit q to bit p.
void shift_ax(std::uint32_t q, std::uint32_t p, std::uint32_t pointer) {
    if (q == p) return;
    if (p > q) {
        const std::uint32_t d = p - q;
        if (d <= 2)
            for (std::uint32_t i = 0; i < d; ++i)
                shift_left_step(false);
        else if (d <= 7)
            counted_loop(d, pointer, 4, shift_left_step);
        else
            check("cg_bfstore_i: illegal shift");
        return;
    }
    const std::uint32_t d = q - p;
    if (d <= 2) {
        for (std::uint32_t i = 0; i < d; ++i)
            shift_right_step(false);
    } else if (d <= 7) {
        counted_loop(d, pointer, 4, shift_right_step);
    } else if (d == 8) {
        cemit4(kMov, 18, kX, kA);
    } else if (d <= 12) {
        for (std::uint32_t i = 0; i < d - 8; ++i)
            cemit4(kRor, 4, kA, 1);
        cemit4(kMov, 18, kX, kA);
    } else if (d <= 15) {
        for (std::uint32_t i = 0; i < 16 - d; ++i)
            cemit4(kRol, 4, kA, 1);
        cemit4(kMov, 18, kX, kA);
    } else {
        check("cg_bfstore_i: illegal shift");
    }
}

// AX masked by the word (A holds the high byte), left with the bytes exchanged: the low
// byte in A.
void mask_ax(std::uint32_t mask) {
    cemit4(kAnd, 2, kA, mask >> 8);
    cemit4(kXch, 0, kA, kX);
    cemit4(kAnd, 2, kA, mask & 0xFF);
}

void constant_result(ENode* dst, std::uint32_t value) {
    dst->w[0] = kDIcon;
    d_val(dst) = value;
    d_ofs(dst) = 0;
    settype(dst, kTyUint);
}

// Bit `bit` of a symbol operand as the bit instructions address it.
std::uint32_t bit_operand(ENode* n, std::uint32_t bit) {
    return d_ofs(n) * 256 + bit;
}

} // namespace

void cg_bstore(ENode* dst, ENode* src) {
    if (src->w[0] != kDCarry && !iscon(src)) cg_bload(src);
    const std::uint32_t k = dst->w[0];
    if (k == kDBitOf) {
        ENode* inner = aux_node(dst);
        if (inner == nullptr) {
            check("cg_bstore, unknown bit node");
            return;
        }
        inner->w[0] = kDIdent;
        d_bit(inner) = d_val(dst);
        cg_exp(inner);
        cg_bstore(inner, src);
        movnode(dst, inner);
        return;
    }
    std::uint8_t mode_store = 9, mode_op = 0, mode_set = 0;
    if (k == kDSfr) {
        mode_store = 10;
        mode_op = 1;
        mode_set = 1;
    } else if (!(k == kDBitVar || k == kDSaddr || k == kDArea)) {
        check("cg_bstore, unknown bit node");
        return;
    }
    const std::uint32_t tk = cg_tname(dst);
    const std::uint32_t bit =
        bit_operand(dst, tk == kTyField || tk == kTyUfield ? field_of(dst).pos : d_bit(dst));
    if (src->w[0] == kDCarry) {
        cemit5(kMov1, mode_store, d_val(dst), bit, 0);
        carry_result(dst);
        return;
    }
    const std::uint32_t v = d_val(src);
    if (v == 2) {
        cemit3(kSet1, 4, kCY);
        cemit5(kXor1, mode_op, d_val(dst), bit, 0);
        cemit5(kMov1, mode_store, d_val(dst), bit, 0);
        settype(dst, kTyBit);
        return;
    }
    cemit5((v & 1) ? kSet1 : kClr1, mode_set, d_val(dst), bit, 0);
    movnode(dst, src);
}

void cg_bfstore_c(ENode* dst, ENode* src) {
    Field f = field_of(dst);
    std::uint32_t h = 0;
    if (f.pos >= 8) {
        f.pos -= 8;
        h = 1;
    }
    const std::uint32_t keep = ~(f.mask << f.pos) & 0xFF;
    if (f.width == 8 && f.pos == 0) {
        settype(dst, kTyUchar);
        if (!de_moved(dst)) d_ofs(dst) += h;
        cg_cassign(dst, src);
        return;
    }
    if (dst->w[0] == kDIndirect || dst->w[0] == kDIndexed) isindex(dst);
    const std::uint32_t k0 = dst->w[0];
    if (iscon(src)) {
        const std::uint32_t c = d_val(src);
        const std::uint32_t b = ((c & f.mask) << f.pos) & 0xFF;
        if (short_field(k0)) {
            if (((b | keep) & 0xFF) == 0xFF) {
                cemit5(kOr, 3, d_val(dst), d_ofs(dst) + h, b);
            } else if (b == 0) {
                cemit5(kAnd, 3, d_val(dst), d_ofs(dst) + h, keep);
            } else {
                cemit5(kAnd, 3, d_val(dst), d_ofs(dst) + h, b | keep);
                cemit5(kOr, 3, d_val(dst), d_ofs(dst) + h, b);
            }
        } else if (k0 == kDAbsSaddr) {
            cemit4(kAnd, 23, (d_ofs(dst) & 0xFFFF) + h, b | keep);
            cemit4(kOr, 23, (d_ofs(dst) & 0xFFFF) + h, b);
        } else if (k0 == kDIndirect || k0 == kDIndexed || k0 == kDAbsSfr || k0 == kDStatic ||
                   k0 == kDAbsLow) {
            if (h == 0) static_to_pointer(dst);
            const bool moved = de_moved(dst);
            use_reg(kA, nullptr, kTagByte);
            emit_load(kMov, kA, dst, byte_extra(h, moved));
            cemit4(kAnd, 2, kA, b | keep);
            cemit4(kOr, 2, kA, b);
            const bool de = dst->w[0] == kDIndirect && d_reg(dst) == kDE;
            store_byte_a(dst, de ? 0 : byte_extra(h, moved));
            if (de) d_ofs(dst) = static_cast<std::uint32_t>(-static_cast<std::int32_t>(h));
            freereg(kA);
            release_pointer(dst);
        } else {
            check("cg_bfstore_c(rcon): unknown node");
            return;
        }
        constant_result(dst, c & f.mask);
        return;
    }
    const Field s = source_field(src, false, f.width);
    cg_cregload(kA, src);
    rotate_a(s.pos, f.pos);
    cemit4(kAnd, 2, kA, ((s.width < f.width ? s.mask : f.mask) << f.pos) & 0xFF);
    if (h == 0) static_to_pointer(dst);
    const std::uint32_t k = dst->w[0];
    if (!(k == kDIndirect || short_field(k) || k == kDAbsSaddr || k == kDAbsSfr || k == kDIndexed ||
          k == kDStatic || k == kDAbsLow)) {
        check("cg_bfstore_c(rsym): unknown node");
        freereg(kA);
        return;
    }
    const std::uint32_t r = getreg(nullptr, kTagByte);
    cemit4(kMov, 18, r, kA);
    const bool moved = de_moved(dst);
    emit_load(kMov, kA, dst, byte_extra(h, moved));
    cemit4(kAnd, 2, kA, keep);
    cemit4(kOr, 0, kA, r);
    const bool de = k == kDIndirect && d_reg(dst) == kDE;
    store_byte_a(dst, de ? 0 : byte_extra(h, moved));
    freereg(r);
    freereg(kA);
    // DE stands on the field's byte: back on the unit, where the node says it is, for a read
    // of the stored value (queued: written only when the value is used).
    if (de && h != 0) {
        oprmode(1);
        cemit3(kDecw, 1, kDE);
        oprmode(0);
    }
    release_pointer(dst);
}

void cg_bfstore_i(ENode* dst, ENode* src) {
    const Field f = field_of(dst);
    if (f.width == 16) {
        settype(dst, kTyUint);
        cg_iassign(dst, src);
        return;
    }
    const std::uint32_t keep = ~(f.mask << f.pos) & 0xFFFF;
    if (dst->w[0] == kDIndirect) isindex(dst);
    const std::uint32_t k = dst->w[0];
    const bool de = k == kDIndirect && d_reg(dst) == kDE;
    const bool word_kind_dst =
        short_field(k) || k == kDStatic || k == kDAbsLow || k == kDAbsSaddr || k == kDAbsSfr;
    if (iscon(src)) {
        const std::uint32_t b = ((d_val(src) & f.mask) << f.pos) & 0xFFFF;
        if (k == kDIndirect) {
            use_reg(kA, nullptr, kTagByte);
            for (std::uint32_t i = 0; i < 2; ++i) {
                emit_load(kMov, kA, dst, i);
                cemit4(kAnd, 2, kA, ((b | keep) >> (8 * i)) & 0xFF);
                cemit4(kOr, 2, kA, (b >> (8 * i)) & 0xFF);
                store_byte_a(dst, de ? 0 : i);
            }
            freereg(kA);
        } else if (word_kind_dst) {
            ENode ax;
            ax.w[0] = kDInReg;
            d_reg(&ax) = kAX;
            use_reg(kAX, &ax, kTagWord);
            emit_load(kMovw, kAX, dst, 0);
            cemit4(kAnd, 2, kA, (b | keep) >> 8);
            cemit4(kOr, 2, kA, b >> 8);
            cemit4(kXch, 0, kA, kX);
            cemit4(kAnd, 2, kA, (b | keep) & 0xFF);
            cemit4(kOr, 2, kA, b & 0xFF);
            cemit4(kXch, 0, kA, kX);
            emit_store(kMovw, &ax, dst, 0);
            freereg(kAX);
        } else {
            check("cg_bfstore_i(rcon): unknown node");
            return;
        }
    } else {
        const Field s = source_field(src, true, f.width);
        const bool src_indirect = src->w[0] == kDIndirect && s.pos == f.pos;
        const std::uint32_t smask = ((s.width < f.width ? s.mask : f.mask) << f.pos) & 0xFFFF;
        if (!src_indirect) {
            cg_iregload(kAX, src);
            shift_ax(s.pos, f.pos, de ? kDE : k == kDIndirect ? kHL : 0);
        } else {
            isindex(src);
        }
        if (k == kDIndirect && !src_indirect) {
            mask_ax(smask);
            const std::uint32_t r = getreg(nullptr, kTagByte);
            cemit4(kMov, 18, r, kA);
            if (de_moved(dst)) cemit3(kDecw, 1, kDE);
            emit_load(kMov, kA, dst, 0);
            cemit4(kAnd, 2, kA, keep & 0xFF);
            cemit4(kOr, 0, kA, r);
            store_byte_a(dst, 0);
            emit_load(kMov, kA, dst, 1);
            cemit4(kAnd, 2, kA, keep >> 8);
            cemit4(kOr, 0, kA, kX);
            store_byte_a(dst, de ? 0 : 1);
            freereg(r);
        } else if (k == kDIndirect) {
            use_reg(kAX, nullptr, kTagWord);
            if (de_moved(dst)) cemit3(kDecw, 1, kDE);
            for (std::uint32_t i = 0; i < 2; ++i) {
                emit_load(kMov, kA, src, i);
                cemit4(kAnd, 2, kA, (smask >> (8 * i)) & 0xFF);
                cemit4(kMov, 18, kX, kA);
                emit_load(kMov, kA, dst, de ? i : i);
                cemit4(kAnd, 2, kA, (keep >> (8 * i)) & 0xFF);
                cemit4(kOr, 0, kA, kX);
                store_byte_a(dst, de ? 0 : i);
            }
            release_pointer(src);
        } else if (word_kind_dst) {
            ENode ax;
            ax.w[0] = kDInReg;
            d_reg(&ax) = kAX;
            std::uint32_t rp = 0;
            if (src_indirect) {
                use_reg(kAX, &ax, kTagWord);
                rp = getreg(nullptr, kTagWord);
                emit_load(kMov, kA, src, 0);
                cemit4(kAnd, 2, kA, smask & 0xFF);
                cemit4(kMov, 18, kX, kA);
                emit_load(kMov, kA, src, 1);
                cemit4(kAnd, 2, kA, smask >> 8);
                cemit4(kMovw, 30, rp, kAX);
                release_pointer(src);
                emit_load(kMovw, kAX, dst, 0);
                mask_ax(keep);
                cemit4(kOr, 0, kA, low_of(rp));
                cemit4(kXch, 0, kA, kX);
                cemit4(kOr, 0, kA, high_of(rp));
            } else {
                mask_ax(smask);
                rp = getreg(nullptr, kTagWord);
                cemit4(kMovw, 30, rp, kAX);
                emit_load(kMovw, kAX, dst, 0);
                mask_ax(keep);
                cemit4(kOr, 0, kA, high_of(rp));
                cemit4(kXch, 0, kA, kX);
                cemit4(kOr, 0, kA, low_of(rp));
            }
            emit_store(kMovw, &ax, dst, 0);
            freereg(rp);
        } else {
            check("cg_bfstore_i(rsym): unknown node");
            freereg(kAX);
            return;
        }
        freereg(kAX);
    }
    if (de) {
        oprmode(1);
        cemit3(kDecw, 1, kDE);
        oprmode(0);
    }
    release_pointer(dst);
}

void cg_bfstore(ENode* dst, ENode* src) {
    const std::uint32_t k = dst->w[0];
    if (!(k == kDSaddr || k == kDStatic || k == kDAbsLow || k == kDAbsSaddr || k == kDAbsSfr ||
          k == kDIndexed || k == kDArea || k == kDIndirect)) {
        check("cg_bfstore: unknown node");
        return;
    }
    const Field f = field_of(dst);
    if (f.width == 1 && short_field(k)) {
        const std::uint32_t bit = bit_operand(dst, f.pos);
        if (iscon(src)) {
            cemit5((d_val(src) & 1) ? kSet1 : kClr1, 0, d_val(dst), bit, 0);
            movnode(dst, src);
            return;
        }
        to_carry(src);
        cemit5(kMov1, 9, d_val(dst), bit, 0);
        carry_result(dst);
        return;
    }
    aryoptflag |= 0x04;
    if ((f.pos >= 8 || f.pos + f.width <= 8) && f.width <= 8)
        cg_bfstore_c(dst, src);
    else
        cg_bfstore_i(dst, src);
    aryoptflag &= ~0x04u;
}

bool cg_bfexop(std::uint32_t op, ENode* dst, ENode* src) {
    Field f = field_of(dst);
    if ((f.pos < 8 && f.pos + f.width > 8) || f.width > 8) return false;
    const OpCodes& oc = opcodes_of(op, "bitstore");
    if (dst->w[0] == kDSaddr && f.width == 1 && !iscon(src)) {
        to_carry(src);
        const std::uint32_t bit = bit_operand(dst, f.pos);
        cemit5(oc.bit, 0, d_val(dst), bit, 0);
        cemit5(kMov1, 9, d_val(dst), bit, 0);
        carry_result(dst);
        return true;
    }
    if (!iscon(src)) return false;
    std::uint32_t h = 0;
    if (f.pos >= 8) {
        f.pos -= 8;
        h = 1;
    }
    std::uint32_t value = (d_val(src) & f.mask) << f.pos;
    if (op == kOpAndAssign) value |= ~(f.mask << f.pos);
    cemit5(oc.byte, 3, d_val(dst), d_ofs(dst) + h, value & 0xFF);
    if (f.width == 1) {
        d_bit(dst) = f.pos + 8 * h;
        settype(dst, kTyBit);
    }
    return true;
}

} // namespace q3v::cgs
