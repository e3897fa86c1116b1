// Stores into bits and bit-fields: bits through the carry and the bit instructions, fields
// by a read-modify-write of the byte or word that holds them, constants folded into the
// and/or immediates.
#include "compiler/codegen/arith.h"
#include "compiler/codegen/conversions.h"
#include "compiler/codegen/emitter.h"
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/opcodes.h"
#include "compiler/codegen/operators.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/tracker.h"
#include "compiler/codegen/update.h"

namespace q3v::cg {

using namespace core;
using namespace op;

namespace {

constexpr std::uint32_t kAryFieldStore = 0x10;

void check(const char* text) {
    cg_check("cg_exp", text);
}

// The value of a bit store after a variable source: the carry rotated into A, written only
// when the value is used.
void bit_value(ENode* dst) {
    Pending p(true);
    carry_into_a(dst);
}

// Whether the pointer in DE already stands on the field's byte (the load of a compound
// operation or an increment moved it); both flags are used once.
bool pointer_advanced(const ENode* dst) {
    const bool de = dst->w[0] == kIndirect && dst->w[8] == DE;
    const bool advanced = (exmove_field_flag != 0 && de) || incdec_field_flag != 0;
    exmove_field_flag = incdec_field_flag = 0;
    return advanced;
}

// A static or absolute destination reached through DE or HL when one of them is free.
void through_pair(ENode* dst) {
    if (dst->w[0] != kStatic && dst->w[0] != kAbsolute) return;
    const std::uint32_t rp = isreg(DE) == kFree ? DE : isreg(HL) == kFree ? HL : ~0u;
    if (rp == ~0u) return;
    if (dst->w[0] == kStatic)
        cemit5(kMovw, 16, rp, n_sym(dst), n_ofs(dst));
    else
        cemit4(kMovw, 1, rp, n_ofs(dst));
    use_reg(rp, dst, kAddress);
    dst->w[0] = kIndirect;
    n_reg(dst) = rp;
    n_ofs(dst) = 0;
}

bool field_store_state(std::uint32_t s) {
    return s == kShortDirect || s == kStatic || s == kAbsolute || s == kFrame || s == kIndirect;
}

// A signed field source narrower than the destination field: its raw bits would lose the sign
// of the wider field, so it is loaded (and extended) as a value instead.
bool widens_signed(ENode* src, const Field& f) {
    const core::TypRec t = core::typ_load(n_type(src));
    return core::field_is_signed(t) && t.width() < f.width;
}

// The distance between the source's field and the destination's as rotations of A.
bool rotate_byte(std::uint32_t from, std::uint32_t to) {
    const bool left = to > from;
    const std::uint32_t d = left ? to - from : from - to;
    if (d >= 8) {
        check("cg_bfstore_c: illegal shift");
        return false;
    }
    const bool short_way = d <= 4;
    const std::uint8_t op = (left == short_way) ? kRol : kRor;
    for (std::uint32_t i = 0; i < (short_way ? d : 8 - d); ++i)
        cemit4(op, 4, A, 1);
    return true;
}

// The byte the field lies in: its offset from the node.
std::uint32_t byte_extra(const Field& f, bool advanced) {
    return advanced ? 0 : f.byte;
}

// A store through DE into the second byte of the unit left DE on that byte: moved back to the
// unit, where the node (offset 0) says it is, for a read of the stored value.
void de_to_unit(ENode* dst, const Field& f) {
    if (f.byte == 0 || dst->w[0] != kIndirect || n_reg(dst) != DE) return;
    Pending p;
    cemit3(kDecw, kPair, DE);
}

} // namespace

void cg_bstore(ENode* dst, ENode* src) {
    if (src->w[0] != kInCarry && !is_icon(src->w[0])) {
        bit_operand(src);
        cg_bload_node(src);
    }
    bit_operand(dst);
    const std::uint32_t s = dst->w[0];
    const bool sfr = s == kSfr;
    if (!sfr && s != kShortDirect && s != kBitVar && s != kSregVar) {
        check("cg_bstore, unknown bit node");
        return;
    }
    const std::uint8_t named = sfr ? 1 : 0, store = sfr ? 10 : 9;
    const std::uint32_t at = bit_address(dst);
    if (is_icon(src->w[0]) && n_sym(src) != 2) {
        cemit4((n_sym(src) & 1) ? kSet1 : kClr1, named, n_sym(dst), at);
        const std::uint32_t type = n_type(dst);
        movnode(dst, src);
        n_type(dst) = type;
        return;
    }
    if (is_icon(src->w[0])) {
        // 2 stands for the complement of the bit.
        cemit2(kSet1, 4);
        cemit4(kXor1, named, n_sym(dst), at);
    }
    cemit4(kMov1, store, n_sym(dst), at);
    freenode(src);
    bit_value(dst);
}

void cg_bfstore(ENode* dst, ENode* src) {
    if (!field_store_state(dst->w[0])) {
        check("cg_bfstore: unknown node");
        return;
    }
    const Field f = field_of(n_type(dst));
    if (f.width == 1 && dst->w[0] == kShortDirect) {
        const std::uint32_t at = bit_address(dst);
        if (is_icon(src->w[0])) {
            cemit4((n_sym(src) & 1) ? kSet1 : kClr1, 0, n_sym(dst), at);
            const std::uint32_t type = n_type(dst);
            movnode(dst, src);
            n_type(dst) = type;
            return;
        }
        source_into_carry(src);
        cemit4(kMov1, 9, n_sym(dst), at);
        freenode(src);
        bit_value(dst);
        return;
    }
    const std::uint32_t keep = aryoptflag;
    aryoptflag |= kAryFieldStore;
    if (f.in_byte())
        cg_bfstore_c(dst, src);
    else
        cg_bfstore_i(dst, src);
    aryoptflag = keep;
}

void cg_bfstore_c(ENode* dst, ENode* src) {
    const Field f = field_of(n_type(dst));
    const std::uint32_t type = n_type(dst);
    if (f.width == 8 && f.pos == 0) {
        if (pointer_advanced(dst))
            n_ofs(dst) = dst->w[0] == kIndirect ? 0 : n_ofs(dst);
        else
            n_ofs(dst) += f.byte;
        settype(dst, kTyUchar);
        cg_cstore(dst, src);
        return;
    }
    const std::uint32_t clear = ~(f.mask << f.pos) & 0xFF;
    if (dst->w[0] == kIndirect) isindex(dst);
    const bool advanced = pointer_advanced(dst);
    if (is_icon(src->w[0])) {
        const std::uint32_t v = ((n_sym(src) & f.mask) << f.pos) & 0xFF;
        if (dst->w[0] == kShortDirect) {
            const std::uint32_t at = n_ofs(dst) + f.byte;
            if (v == (f.mask << f.pos)) {
                cemit5(kOr, kSaddrImm, n_sym(dst), at, v);
            } else if (v == 0) {
                cemit5(kAnd, kSaddrImm, n_sym(dst), at, clear);
            } else {
                cemit5(kAnd, kSaddrImm, n_sym(dst), at, clear | v);
                cemit5(kOr, kSaddrImm, n_sym(dst), at, v);
            }
            movnode(dst, src);
            n_type(dst) = type;
            return;
        }
        if (f.byte == 0) through_pair(dst);
        if (!field_store_state(dst->w[0])) {
            check("cg_bfstore_c(rcon): unknown node");
            return;
        }
        const std::uint32_t extra = byte_extra(f, advanced);
        ENode a = *dst;
        use_reg(A, &a, kByte);
        emit_load(kMov, A, dst, extra);
        cemit4(kAnd, kRImm, A, clear | v);
        cemit4(kOr, kRImm, A, v);
        set_in_reg(&a, A);
        emit_store(kMov, &a, dst, dst->w[0] == kIndirect && n_reg(dst) == DE ? 0 : extra);
        freereg(A);
        freenode(src);
        de_to_unit(dst, f);
        return;
    }
    // A variable source: its own field or its low byte, rotated onto the field.
    const std::uint32_t sk = type_kind(n_type(src));
    Field sf{0, 8, 0xFF, 0};
    if (is_field_kind(sk) && !widens_signed(src, f)) {
        sf = field_of(n_type(src));
        n_ofs(src) += sf.byte;
        settype(src, kTyUchar);
    } else if (sk != kTyChar && sk != kTyUchar) {
        conv2char(src);
    }
    cg_cregload(A, src);
    if (!rotate_byte(sf.pos, f.pos)) return;
    const std::uint32_t m = (sf.width < f.width ? sf.mask : f.mask) << f.pos;
    cemit4(kAnd, kRImm, A, m & 0xFF);
    if (f.byte == 0) through_pair(dst);
    if (!field_store_state(dst->w[0])) {
        check("cg_bfstore_c(rsym): unknown node");
        return;
    }
    const std::uint32_t extra = byte_extra(f, advanced);
    ENode tmp;
    const std::uint32_t r = getreg(&tmp, kByte);
    cemit4(kMov, kRA, r, A);
    emit_load(kMov, A, dst, extra);
    cemit4(kAnd, kRImm, A, clear);
    cemit4(kOr, kAR, A, r);
    emit_store(kMov, src, dst, dst->w[0] == kIndirect && n_reg(dst) == DE ? 0 : extra);
    freereg(r);
    freereg(A);
    de_to_unit(dst, f);
}

namespace {

void ax_right() {
    cemit4(kRorc, 4, A, 1);
    cemit4(kXch, 0, A, X);
    cemit4(kRorc, 4, A, 1);
    cemit4(kXch, 0, A, X);
}
void ax_left() {
    cemit4(kXch, 0, A, X);
    cemit4(kRolc, 4, A, 1);
    cemit4(kXch, 0, A, X);
    cemit4(kRolc, 4, A, 1);
}

// AX shifted from the source field's position to the destination's.
bool shift_word(std::uint32_t from, std::uint32_t to, bool via_de) {
    if (from > to) {
        const std::uint32_t d = from - to;
        if (d <= 2) {
            for (std::uint32_t i = 0; i < d; ++i)
                ax_right();
        } else if (d <= 7) {
            counted_loop(d, via_de, 4, ax_right);
        } else {
            for (std::uint32_t i = 0; d > 8 && d <= 12 && i < d - 8; ++i)
                cemit4(kRor, 4, A, 1);
            for (std::uint32_t i = 0; d >= 13 && i < 16 - d; ++i)
                cemit4(kRol, 4, A, 1);
            cemit4(kMov, kRA, X, A);
        }
        return true;
    }
    const std::uint32_t d = to - from;
    if (d > 7) {
        check("cg_bfstore_i: illegal shift");
        return false;
    }
    if (d <= 2) {
        for (std::uint32_t i = 0; i < d; ++i)
            ax_left();
    } else {
        counted_loop(d, via_de, 4, ax_left);
    }
    return true;
}

} // namespace

namespace {

// The destination word into AX. A load before the store (a compound operation or an
// increment) left DE on the high byte: the word is read downwards and written upwards, DE
// then stands on the high byte again and goes back to the first at the end.
void word_of_field(ENode* dst, bool& moved_back) {
    const bool de = dst->w[0] == kIndirect && n_reg(dst) == DE;
    const bool advanced = de && (t_flag != 0 || exmove_field_flag != 0 || incdec_field_flag != 0);
    exmove_field_flag = incdec_field_flag = 0;
    moved_back = false;
    if (!advanced) {
        emit_load(kMovw, AX, dst, 0);
        return;
    }
    cemit4(kMov, kAMem, kMemDe, 0);
    cemit4(kXch, 0, A, X);
    cemit3(kDecw, kPair, DE);
    cemit4(kMov, kAMem, kMemDe, 0);
    cemit4(kXch, 0, A, X);
    n_ofs(dst) = 0;
    t_flag = 0;
    moved_back = true;
}

// DE back on the field's first byte after an upward word store through it.
void de_back(bool upwards) {
    if (!upwards) return;
    Pending p;
    cemit3(kDecw, kPair, DE);
}

} // namespace

void cg_bfstore_i(ENode* dst, ENode* src) {
    const Field f = field_raw(n_type(dst));
    if (f.width == 16) {
        settype(dst, kTyUint);
        cg_istore(dst, src);
        return;
    }
    const std::uint32_t clear = ~(f.mask << f.pos) & 0xFFFF;
    if (dst->w[0] == kIndirect) isindex(dst);
    if (is_icon(src->w[0])) {
        const std::uint32_t v = ((n_sym(src) & f.mask) << f.pos) & 0xFFFF;
        const std::uint32_t lo_and = (clear | v) & 0xFF, hi_and = (clear | v) >> 8;
        if (dst->w[0] == kFrame) {
            ENode a = *dst;
            use_reg(A, &a, kByte);
            for (std::uint32_t b = 0; b < 2; ++b) {
                cemitloc(kMov, kAFrame, A, n_sym(dst), n_ofs(dst), b);
                cemit4(kAnd, kRImm, A, b ? hi_and : lo_and);
                cemit4(kOr, kRImm, A, b ? v >> 8 : v & 0xFF);
                cemitloc(kMov, kFrameA, A, n_sym(dst), n_ofs(dst), b);
            }
            freereg(A);
        } else if (dst->w[0] == kIndirect || dst->w[0] == kShortDirect || dst->w[0] == kStatic ||
                   dst->w[0] == kAbsolute) {
            ENode ax = *dst;
            use_reg(AX, &ax, kWord);
            bool moved_back = false;
            word_of_field(dst, moved_back);
            cemit4(kAnd, kRImm, A, hi_and);
            cemit4(kOr, kRImm, A, v >> 8);
            cemit4(kXch, 0, A, X);
            cemit4(kAnd, kRImm, A, lo_and);
            cemit4(kOr, kRImm, A, v & 0xFF);
            cemit4(kXch, 0, A, X);
            set_in_reg(&ax, AX);
            const bool upwards = dst->w[0] == kIndirect && n_reg(dst) == DE && t_flag == 0;
            emit_store(kMovw, &ax, dst, 0);
            freereg(AX);
            // The source is spent before DE goes back: releasing a node drops the queued
            // records of a value, and the move back belongs to the value read next.
            freenode(src);
            de_back(upwards && moved_back);
            return;
        } else {
            check("cg_bfstore_i(rcon): unknown node");
            return;
        }
        freenode(src);
        return;
    }
    if (!field_store_state(dst->w[0])) {
        check("cg_bfstore_i(rsym): unknown node");
        return;
    }
    Field sf{0, 16, 0xFFFF, 0};
    if (is_field_kind(type_kind(n_type(src))) && !widens_signed(src, f)) {
        sf = field_raw(n_type(src));
        settype(src, kTyUint);
    } else {
        conv2int(src);
    }
    const bool via_de = dst->w[0] == kIndirect && n_reg(dst) == DE;
    load_ax(src);
    if (sf.pos != f.pos && !shift_word(sf.pos, f.pos, via_de)) return;
    const std::uint32_t m = ((sf.width < f.width ? sf.mask : f.mask) << f.pos) & 0xFFFF;
    cemit4(kAnd, kRImm, A, m >> 8);
    if ((m & 0xFF) != 0xFF) {
        cemit4(kXch, 0, A, X);
        cemit4(kAnd, kRImm, A, m & 0xFF);
        cemit4(kXch, 0, A, X);
    }
    ENode saved;
    const std::uint32_t rp = getreg(&saved, kWord);
    cemit4(kMovw, 30, rp, AX);
    bool moved_back = false;
    word_of_field(dst, moved_back);
    cemit4(kAnd, kRImm, A, clear >> 8);
    cemit4(kOr, kAR, A, 17 + 2 * rp);
    cemit4(kXch, 0, A, X);
    cemit4(kAnd, kRImm, A, clear & 0xFF);
    cemit4(kOr, kAR, A, 16 + 2 * rp);
    cemit4(kXch, 0, A, X);
    const bool upwards = via_de && t_flag == 0;
    emit_store(kMovw, src, dst, 0);
    freereg(rp);
    // The field in memory is the value of the assignment.
    freenode(src);
    de_back(upwards);
}

} // namespace q3v::cg
