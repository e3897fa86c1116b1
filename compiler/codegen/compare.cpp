// Relations between two operands: the branch maps, the compare core by type (bytes, words,
// longs and banked pointers, floats, bits), the compare emitters, and relations between
// constants.
#include "compiler/codegen/relations.h"

#include "compiler/codegen/arith.h"
#include "compiler/codegen/conversions.h"
#include "compiler/codegen/emitter.h"
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/operators.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/relation_table.h"
#include "compiler/codegen/tracker.h"
#include "compiler/core/messages.h"
#include "compiler/core/record_file.h"
#include "compiler/core/softfloat.h"

#include <cstdio>
#include <utility>

namespace q3v::cg {

using namespace core;
using namespace op;
using namespace rel;

namespace {

const RelationRow& row(std::uint32_t op) {
    return relation_row(op);
}

bool ordered(std::uint32_t op) {
    return op == kOpLt || op == kOpGt || op == kOpLe || op == kOpGe;
}
// > and <=: the relations whose branch needs two instructions unless exchanged.
bool two_branch(std::uint32_t op) {
    return op == kOpGt || op == kOpLe;
}

bool code(std::uint32_t bit) {
    return (blk().code_bits & bit) != 0;
}

bool char_kind(std::uint32_t k) {
    return k == kTyChar || k == kTyUchar;
}
bool long_kind(std::uint32_t k) {
    return k == kTyLong || k == kTyUlong;
}
bool float_kind(std::uint32_t k) {
    return k >= kTyFloat && k <= kTyLdouble;
}

bool in_register(const ENode* n) {
    return n->w[0] == kInReg || n->w[0] == kRegSwapped || n->w[0] == kRegVarOp;
}
bool static_or_abs(const ENode* n) {
    return n->w[0] == kStatic || n->w[0] == kAbsolute;
}
bool is_const(const ENode* n) {
    return is_icon(n->w[0]);
}
std::uint32_t value_of(const ENode* n) {
    return n_sym(const_cast<ENode*>(n));
}
bool far_sfr(ENode* n) {
    return n->w[0] == kSfr && n_ofs(n) >= kFarSfr;
}

void check(const char* text) {
    cg_check("cg_exp", text);
}

std::uint32_t high_byte(std::uint32_t pair) {
    return pair == AX ? A : 17 + 2 * pair;
}
std::uint32_t low_byte(std::uint32_t pair) {
    return pair == AX ? X : 16 + 2 * pair;
}

// One byte instruction between A and an operand in any state (cmp a,X).
void op_a(std::uint8_t op, ENode* n, std::uint32_t extra) {
    if (is_const(n)) {
        cemit4(op, 2, A, (value_of(n) >> (8 * extra)) & 0xFF);
    } else if (n->w[0] == kInReg || n->w[0] == kRegVarOp) {
        const std::uint32_t r = n_reg(n);
        cemit4(op, 0, A, r <= HL ? (extra ? high_byte(r) : low_byte(r)) : r);
    } else if (n->w[0] == kIndirect && n_reg(n) == DE && op != kMov) {
        // Only mov reads [de]: the byte comes into a register by way of A.
        ENode held;
        const std::uint32_t r = allocreg(&held, kByte);
        cemit4(kMov, 18, r, A);
        emit_load(kMov, A, n, extra);
        cemit4(kXch, 0, A, r);
        cemit4(op, 0, A, r);
        freereg(r);
    } else {
        emit_load(op, A, n, extra);
    }
}

void release(ENode* n) {
    if (holds_reg(n->w[0])) freereg(n_reg(n));
}

// The byte of a memory operand at an offset, as the right side of cmp a,<byte>.
bool byte_operand(const ENode* n) {
    switch (n->w[0]) {
    case kIndirect:
    case kSregVar:
    case kShortDirect:
    case kSfr:
    case kFrame:
    case kRtArea:
    case kStatic:
    case kAbsolute:
        return true;
    default:
        return false;
    }
}

// --- words --------------------------------------------------------------------------------

void prepare_word(ENode* n) {
    // An automatic array read as memory gave its first element; `&a[3]` lost its 3.
    address_value(n, "cg_compare: Illegal offset");
    if (n->w[0] == kIndirect) {
        cg_iload(n);
        return;
    }
    if ((n->w[0] == kAbsolute && n_ofs(n) >= 0xFF00) || n->w[0] == kSfr ||
        (n->w[0] == kFrame && getautoofs(n) > 254))
        cg_iload(n);
}

// Signed relations of bytes and words: against a constant the sign bit is flipped or folded
// into CY; between variables both sign bits are flipped inline, or the run-time compare.
std::uint8_t signed_relation(std::uint32_t op, ENode* left, ENode* right, bool byte) {
    if (is_const(left) && !is_const(right)) {
        std::swap(left, right);
        op = cc_reverse(op);
    }
    const std::uint32_t acc = byte ? A : AX;
    auto load = [byte](ENode* n) { byte ? cg_cregload(A, n) : load_ax(n); };
    if (is_const(right)) {
        const std::uint32_t sign = byte ? 0x80 : 0x8000, c = value_of(right) & (2 * sign - 1);
        load(left);
        // A negative constant: both sign bits flipped; else a negative value is less anyway.
        if (c >= sign) cemit4(kXor, 2, A, 0x80);
        cemit4(byte ? kCmp : kCmpw, byte ? 2 : 1, acc, c >= sign ? c ^ sign : c);
        if (c < sign) cemit4(kOr1, 2, 0, 7);
        freereg(acc);
        consume(left);
        return cc_branch(op);
    }
    const bool swapped = two_branch(op);
    if (swapped) std::swap(left, right);
    if (code(kInlineSigned)) {
        // Bytes: the left first when it is in A already, else the right; words: the right
        // first when it is in AX already, else the left.
        // A word held with its bytes exchanged is put right first, so that one in AX is
        // seen there and the other is not loaded over it.
        for (ENode* n : {left, right})
            if (!byte && n->w[0] == kRegSwapped) cg_xchg(n);
        auto in_acc = [acc](ENode* n) { return n->w[0] == kInReg && n_reg(n) == acc; };
        ENode* first = byte ? (in_acc(left) ? left : right) : (in_acc(right) ? right : left);
        ENode* second = first == left ? right : left;
        load(first);
        cemit4(kXor, 2, A, 0x80);
        const bool in_pair =
            !byte && second->w[0] == kInReg && n_reg(second) >= BC && n_reg(second) <= HL;
        if (in_pair) {
            // The other word stays in its pair, its sign bit flipped through A: loading it
            // into AX could spill the first, which the compare would then read from AX.
            const std::uint32_t h = high_byte(n_reg(second));
            cemit4(kXch, 0, A, h);
            cemit4(kXor, 2, A, 0x80);
            cemit4(kXch, 0, A, h);
        } else {
            load(second);
            cemit4(kXor, 2, A, 0x80);
        }
        if (byte) {
            // The left operand into A (xch a,r), the right in r: cmp a,r.
            const std::uint32_t r = n_reg(first);
            if (first == left) cemit4(kXch, 0, A, r);
            cemit4(kCmp, 0, A, r);
            release(left);
            release(right);
        } else {
            cg_genicmp(left, right);
        }
    } else {
        if (byte)
            charbinary(left, right, rt::kCscmp, rt::kCscmp);
        else
            intbinary(left, right, rt::kIscmp, rt::kIscmp);
        release(left);
    }
    consume(left);
    consume(right);
    return swapped ? cc_swapped_branch(op) : cc_branch(op);
}

std::uint8_t unsigned_word(std::uint32_t op, ENode* left, ENode* right) {
    prepare_word(left);
    prepare_word(right);
    auto exchange = [&] {
        std::swap(left, right);
        op = cc_reverse(op);
    };
    auto in_ax = [](ENode* n) { return n->w[0] == kInReg && n_reg(n) == AX; };
    if (is_const(left)) {
        exchange();
    } else if (static_or_abs(left) && !static_or_abs(right) && !in_ax(right)) {
        // stays
    } else if (static_or_abs(right) && !static_or_abs(left) && !in_ax(left)) {
        exchange();
    } else if (!two_branch(op)) {
        if (in_ax(right) && !in_register(left)) exchange();
    } else if (!((in_ax(left) && !in_register(right)) || is_const(right))) {
        exchange();
    }
    cg_genicmp(left, right);
    return cc_branch(op);
}

// --- bytes --------------------------------------------------------------------------------

// A signed char left against an unsigned char right (without char arithmetic): a negative
// left is less without a compare.
std::uint8_t mixed_char(std::uint32_t op, ENode* left, ENode* right) {
    if (right->w[0] == kIndirect || far_sfr(right) ||
        (right->w[0] == kFrame && getautoofs(right) >= 256))
        cg_cload(right);
    cg_cregload(A, left);
    const std::uint32_t skip = getlabel();
    cemit4(kClr1, 15, 0, 0);
    cemit4(kMov1, 2, 0, 7);
    cemit3(kBc, 5, skip);
    op_a(kCmp, right, 0);
    genlabel(skip, 0);
    freereg(A);
    release(right);
    consume(left);
    consume(right);
    return cc_branch(op);
}

bool immediate_left(const ENode* n) {
    return n->w[0] == kShortDirect || n->w[0] == kSregVar || n->w[0] == kSfr ||
           n->w[0] == kRtArea || (n->w[0] == kAbsolute && n->w[7] >= 0xFE20 && n->w[7] <= 0xFF1F);
}

std::uint8_t other_char(std::uint32_t op, ENode* left, ENode* right) {
    if (left->w[0] == kIndirect && right->w[0] == kIndirect) cg_cload(right);
    for (ENode* n : {left, right}) {
        if ((n->w[0] == kIndirect && n_reg(n) == DE) || far_sfr(n))
            cg_cload(n);
        else if (n->w[0] == kIndirect)
            isindex(n);
    }
    auto in_a = [](ENode* n) { return n->w[0] == kInReg && n_reg(n) == A; };
    auto exchange = [&] {
        std::swap(left, right);
        op = cc_reverse(op);
    };
    if (is_const(left)) exchange();
    if (!two_branch(op)) {
        if (in_a(right) && !in_register(left)) exchange();
    } else if (!(in_a(left) && !in_register(right)) &&
               !(isreg(A) != kFree && is_const(right) && immediate_left(left))) {
        exchange();
    }
    cg_ccmp(left, right);
    return cc_branch(op);
}

std::uint8_t char_flags(std::uint32_t op, ENode* left, ENode* right) {
    const std::uint32_t lk = kind_of(left), rk = kind_of(right);
    // A signed char meets an unsigned one as ints do, bytes kept or not: -1 is below 0 and
    // differs from 255.
    if (lk == kTyChar && rk == kTyUchar && !is_const(right))
        return mixed_char(op, left, right);
    if (lk == kTyUchar && rk == kTyChar && !is_const(left))
        return mixed_char(cc_reverse(op), right, left);
    if (ordered(op) && lk == kTyChar) return signed_relation(op, left, right, true);
    return other_char(op, left, right);
}

// --- longs, banked pointers, floats -------------------------------------------------------

std::uint8_t library_flags(std::uint32_t op, ENode* left, ENode* right,
                           void (*call)(ENode*, ENode*));

bool long_memory(const ENode* n) {
    return byte_operand(n) && n->w[0] != kIndirect;
}

std::uint8_t long_flags(std::uint32_t op, ENode* left, ENode* right, bool banked) {
    if (is_const(left) && long_memory(right)) {
        std::swap(left, right);
        op = cc_reverse(op);
    }
    const std::uint32_t lk = kind_of(left);
    if (long_memory(left) && is_const(right)) {
        const std::uint32_t c = value_of(right);
        const std::uint32_t skip = getlabel();
        claim_for(AX, left);
        const bool unsigned_form = lk == kTyUlong || banked || !ordered(op);
        if (banked) {
            emit_load(kMov, A, left, 2);
            cemitf(kCmp, 2, A, (c >> 16) & 0xFF, 0);
        } else {
            emit_load(kMovw, AX, left, 2);
            if (!unsigned_form && (c & 0x80000000u)) {
                cemit4(kXor, 2, A, 0x80);
                cemitf(kCmpw, 1, AX, (c >> 16) ^ 0x8000, 0);
            } else {
                cemitf(kCmpw, 1, AX, c >> 16, 0);
                if (!unsigned_form) cemit4(kOr1, 2, 0, 7);
            }
        }
        cemit3(kBnz, 5, skip);
        emit_load(kMovw, AX, left, 0);
        cemit4(kCmpw, 1, AX, c & 0xFFFF);
        genlabel(skip, 0);
        freereg(AX);
        release(left);
        consume(left);
        return cc_branch(op);
    }
    return library_flags(op, left, right, cg_lcmpcall);
}

// A compare through the run-time library: an operand already in the first argument area is
// its left; otherwise > and <= call with the operands exchanged.
std::uint8_t library_flags(std::uint32_t op, ENode* left, ENode* right,
                           void (*call)(ENode*, ENode*)) {
    const bool left_area = left->w[0] == kRtArea && n_reg(left) == RTL0;
    const bool right_area = right->w[0] == kRtArea && n_reg(right) == RTL0;
    bool swapped = false;
    if (right_area && !left_area) {
        std::swap(left, right);
        op = cc_reverse(op);
    } else if (!left_area && two_branch(op)) {
        std::swap(left, right);
        swapped = true;
    }
    call(left, right);
    consume(left);
    consume(right);
    return swapped ? cc_swapped_branch(op) : cc_branch(op);
}

// --- constants ----------------------------------------------------------------------------

fp::FpDouble double_of(const ENode* n) {
    fp::FpDouble d{};
    if (n->w[0] == kOpFloat) {
        vget(current_vmsym(), n->w[6], &d, 8);
        return d;
    }
    const std::uint32_t k = type_kind(n->w[5]);
    if (is_signed_kind(k)) {
        const std::int32_t v = static_cast<std::int32_t>(n->w[6]);
        fp::cvtld(&v, &d);
    } else {
        const std::uint32_t v = n->w[6];
        fp::cvtuld(&v, &d);
    }
    return d;
}

bool relation_holds(std::uint32_t op, int cmp) {
    switch (op) {
    case kOpLt:
        return cmp < 0;
    case kOpGt:
        return cmp > 0;
    case kOpLe:
        return cmp <= 0;
    case kOpGe:
        return cmp >= 0;
    case kOpEq:
        return cmp == 0;
    default:
        return cmp != 0;
    }
}

// Values of an integer relation as the left type keeps them.
int compare_constants(const ENode* left, const ENode* right) {
    std::uint32_t k = type_kind(left->w[5]);
    if (kind_of(right) > k && !float_kind(kind_of(right))) k = kind_of(right);
    const std::uint32_t a = left->w[6], b = right->w[6];
    std::uint32_t mask = 0xFFFFFFFF;
    bool is_unsigned = true;
    switch (k) {
    case kTyUchar:
        mask = 0xFF;
        break;
    case kTyUshort:
    case kTyUint:
    case kTyPointer:
    case kTyArray:
        mask = 0xFFFF;
        break;
    case kTyUlong:
    case kTyField:
    case kTyUfield:
    case kTyBit:
        break;
    default:
        is_unsigned = false;
    }
    if (is_unsigned) {
        const std::uint32_t x = a & mask, y = b & mask;
        return x < y ? -1 : x > y ? 1 : 0;
    }
    const std::int32_t x = static_cast<std::int32_t>(a), y = static_cast<std::int32_t>(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

} // namespace

bool banked(ENode* n) {
    const std::uint32_t k = cg_basename(n);
    return (k == kTyPointer || k == kTyFunc) && is_bank_ptr(n_type(n));
}

ValueClass value_class(ENode* n) {
    switch (cg_basename(n)) {
    case kTyChar:
    case kTyUchar:
        return ValueClass::Byte;
    case kTyShort:
    case kTyUshort:
    case kTyInt:
    case kTyUint:
    case kTyEnum:
    case kTyArray:
        return ValueClass::Word;
    case kTyPointer:
    case kTyFunc:
        return banked(n) ? ValueClass::Long : ValueClass::Word;
    case kTyLong:
    case kTyUlong:
        return ValueClass::Long;
    case kTyFloat:
    case kTyDouble:
    case kTyLdouble:
        return ValueClass::Floating;
    case kTyField:
    case kTyUfield:
    case kTyBit:
        return ValueClass::Bit;
    default:
        return ValueClass::Other;
    }
}

bool is_relation(std::uint32_t op) {
    return is_relation_op(op);
}
std::uint8_t cc_branch(std::uint32_t op) {
    return row(op).branch;
}
std::uint8_t cc_swapped_branch(std::uint32_t op) {
    return row(op).ordered;
}
std::uint32_t cc_reverse(std::uint32_t op) {
    return row(op).mirror;
}
std::uint32_t cc_invert(std::uint32_t op) {
    return row(op).inverse;
}

void load_field(ENode* n) {
    const std::uint32_t k = kind_of(n);
    if (k != kTyField && k != kTyUfield) return;
    const bool short_direct = n->w[0] == kShortDirect || n->w[0] == kSregVar;
    const TypRec t = typ_load(n_type(n));
    if (short_direct && t.width() == 1 && !core::field_is_signed(t)) return;
    cg_bfload(n);
}

void claim_for(std::uint32_t reg, ENode* node) {
    if (reg == AXBC || reg == BCDE)
        use_pair(reg, node, kHalf);
    else
        use_reg(reg, node, reg >= X ? kByte : kWord);
}

void consume(ENode* n) {
    if (holds_reg(n->w[0])) {
        const std::uint32_t r = n_reg(n);
        // Long registers and the long argument areas have no occupancy of their own.
        if (r == AXBC || r == BCDE || r == RTL0 || r == RTL1 || isreg(r) == kBusy) freereg(r);
    }
    n->w[0] = kJumped;
}

void materialise(ENode* node, std::uint8_t branch, bool as_char) {
    if (branch == kAlways || branch == kNever) {
        node->w[0] = kOpIcon;
        n_sym(node) = branch == kAlways ? 1 : 0;
        n_ofs(node) = 0;
        settype(node, kTyInt);
        return;
    }
    const std::uint32_t end = getlabel();
    use_reg(as_char ? A : AX, node, as_char ? kByte : kWord);
    if (as_char)
        cemit4(kMov, 2, A, 1);
    else
        cemit4(kMovw, 1, AX, 1);
    cemit3(branch, 5, end);
    cemit3(kDec, 4, as_char ? A : X);
    genlabel(end, 0);
    node->w[0] = kInReg;
    n_reg(node) = as_char ? A : AX;
    n_ofs(node) = 0;
    settype(node, as_char ? kTyChar : kTyInt);
}

std::uint8_t relation_flags(std::uint32_t op, ENode* left, ENode* right) {
    load_field(left);
    load_field(right);
    const std::uint32_t lk = kind_of(left);
    if ((lk == kTyPointer || lk == kTyFunc) && is_bank_ptr(n_type(left)))
        return long_flags(op, left, right, true);
    if (char_kind(lk)) return char_flags(op, left, right);
    if (long_kind(lk)) return long_flags(op, left, right, false);
    if (float_kind(lk)) return library_flags(op, left, right, cg_fcmpcall);
    switch (lk) {
    case kTyShort:
    case kTyInt:
    case kTyEnum:
        if (ordered(op)) return signed_relation(op, left, right, false);
        return unsigned_word(op, left, right);
    case kTyUshort:
    case kTyUint:
    case kTyArray:
    case kTyPointer:
    case kTyFunc:
        return unsigned_word(op, left, right);
    default:
        break;
    }
    char text[80];
    std::snprintf(text, sizeof text, "cg_compare opr=%u ltype=%u rtype=%u", op, lk, kind_of(right));
    check(text);
    return kNever;
}

void cg_ccmp(ENode* left, ENode* right) {
    if (left->w[0] == kAbsolute && n_ofs(left) >= 0xFE20 && n_ofs(left) <= 0xFF1F &&
        is_const(right)) {
        cemit5(kCmp, 23, n_ofs(left), value_of(right) & 0xFF, 0);
    } else if (in_register(left)) {
        if (in_register(right)) {
            if (right->w[0] == kRegSwapped) cg_xchg(right);
            if (n_reg(right) == A) {
                // The left into A, the right into the left's register: cmp a,r.
                const std::uint32_t r = n_reg(left);
                cemit4(kXch, 0, A, r);
                cemit4(kCmp, 0, A, r);
            } else {
                cg_cregload(A, left);
                cemit4(kCmp, 0, A, n_reg(right));
            }
        } else {
            cg_cregload(A, left);
            op_a(kCmp, right, 0);
        }
    } else if ((left->w[0] == kShortDirect || left->w[0] == kSregVar || left->w[0] == kRtArea ||
                (left->w[0] == kSfr && n_ofs(left) < kFarSfr)) &&
               is_const(right)) {
        // An SFR from FF20H up has no immediate compare: it goes through A below.
        if (left->w[0] == kRtArea) {
            cemit5(kCmp, 3, 0, n_reg(left), value_of(right) & 0xFF);
            freereg(n_reg(left));
        } else if (left->w[0] == kSfr) {
            cemit5(kCmp, 4, n_sym(left), n_ofs(left), value_of(right) & 0xFF);
        } else {
            cemit5(kCmp, 3, n_sym(left), n_ofs(left), value_of(right) & 0xFF);
        }
    } else {
        cg_cregload(A, left);
        op_a(kCmp, right, 0);
    }
    release(left);
    release(right);
    consume(left);
    consume(right);
}

void cg_genicmp(ENode* left, ENode* right) {
    if (right->w[0] == kRegSwapped) cg_xchg(right);
    // A string's address is compared from a pair, as any word in a register.
    if (right->w[0] == kOpStr) cg_iload(right);
    if (is_const(right) || right->w[0] == kAddrConst) {
        load_ax(left);
        if (right->w[0] == kAddrConst)
            cemit5(kCmpw, 16, AX, n_sym(right), n_ofs(right));
        else
            cemit4(kCmpw, 1, AX, value_of(right) & 0xFFFF);
        freereg(AX);
    } else if ((left->w[0] == kFrame || left->w[0] == kIndirect) && byte_operand(right)) {
        const std::uint32_t skip = getlabel();
        use_reg(A, nullptr, kByte);
        emit_load(kMov, A, left, 1);
        op_a(kCmp, right, 1);
        cemit3(kBnz, 5, skip);
        emit_load(kMov, A, left, 0);
        op_a(kCmp, right, 0);
        genlabel(skip, 0);
        freereg(A);
    } else if (byte_operand(right) || in_register(right)) {
        const std::uint32_t skip = getlabel();
        if (in_register(right) && n_reg(right) == AX && in_register(left)) {
            // The flags stay left minus right: the left's bytes are compared with A.
            const std::uint32_t r = n_reg(left);
            cemit4(kCmp, 18, high_byte(r), A);
            cemit3(kBnz, 5, skip);
            cemit4(kXch, 0, A, X);
            cemit4(kCmp, 18, low_byte(r), A);
        } else if (in_register(right) && n_reg(right) == AX) {
            // The left into AX moves the right to another pair.
            load_ax(left);
            const std::uint32_t r = n_reg(right);
            cemit4(kCmp, 0, A, high_byte(r));
            cemit3(kBnz, 5, skip);
            cemit4(kXch, 0, A, X);
            cemit4(kCmp, 0, A, low_byte(r));
        } else {
            load_ax(left);
            op_a(kCmp, right, 1);
            cemit3(kBnz, 5, skip);
            cemit4(kXch, 0, A, X);
            op_a(kCmp, right, 0);
        }
        genlabel(skip, 0);
        freereg(AX);
    } else {
        check("cg_genicmp: illegal node-id");
    }
    release(left);
    release(right);
    consume(left);
    consume(right);
}

bool bit_place(ENode* n, BitPlace& p) {
    switch (n->w[0]) {
    case kSfr:
        p = {1, n_sym(n), (n_ofs(n) << 8) | n_bit(n)};
        return true;
    case kShortDirect:
    case kSregVar:
    case kBitVar: {
        std::uint32_t bit = n_bit(n);
        const std::uint32_t k = cg_basename(n);
        // A bit-field takes its position from its type.
        if (k == kTyField || k == kTyUfield) bit = typ_load(n_type(n)).bitpos();
        p = {0, n_sym(n), (n_ofs(n) << 8) | bit};
        return true;
    }
    case kRtArea:
        p = {0, 0, (n_reg(n) << 8) | n_bit(n)};
        freereg(n_reg(n));
        return true;
    case kOpBitOf: {
        // v.n: the variable's own bit, by the SFR form when the variable is an SFR (known
        // once the variable is evaluated).
        ENode* v = expr_node(n->w[3]);
        if (v != nullptr) cg_exp(v);
        const bool sfr = v != nullptr && v->w[0] == kSfr;
        p = {std::uint8_t(sfr ? 1 : 0), v ? n_sym(v) : 0, ((v ? n_ofs(v) : 0) << 8) | n_sym(n)};
        return true;
    }
    default:
        return false;
    }
}

void bitop(std::uint8_t op, ENode* n) {
    BitPlace p;
    if (n->w[0] == kInReg || n->w[0] == kRegVarOp) {
        cg_cregload(A, n);
        cemit4(op, 2, 0, 0);
        freereg(A);
    } else if (bit_place(n, p)) {
        cemit5(op, p.mode, p.sym, p.bits, 0);
    } else if (n->w[0] != kInCarry || op != kMov1) {
        // Already in CY: only a move into CY has nothing to do.
        check("bitop: unknown bit node");
    }
}

void cg_genbcmp(ENode* left, ENode* right) {
    if (left->w[0] == kInCarry || right->w[0] == kInCarry) {
        check("cg_genbcmp: unknown bit node");
        return;
    }
    ENode* into_cy = left;
    ENode* other = right;
    if (in_register(right) && !(in_register(left) && n_reg(left) == A)) std::swap(into_cy, other);
    cg_bload_node(into_cy);
    bitop(kXor1, other);
    left->w[0] = kInCarry;
}

void cg_lcmpcall(ENode* left, ENode* right) {
    const bool is_signed = kind_of(left) == kTyLong;
    longbinary(left, right, is_signed ? rt::ls(rt::kCmp) : rt::lu(rt::kCmp), rt::lu(rt::kCmp));
}

void cg_fcmpcall(ENode* left, ENode* right) {
    floatbinary(left, right, rt::kFcmp);
}

void exp_opt(ENode* node, std::uint32_t op, std::uint32_t label, ENode* left, ENode* right) {
    int cmp = 0;
    if (left->w[0] == kOpFloat || right->w[0] == kOpFloat) {
        const fp::FpDouble a = double_of(left), b = double_of(right);
        int r = 0;
        fp::fpcmpd(&a, &b, &r); // r: -1 when b < a
        cmp = -r;
    } else {
        cmp = compare_constants(left, right);
    }
    const bool holds = relation_holds(op, cmp);
    if (label != 0) {
        if (holds) cg_jmp(label);
        return;
    }
    node->w[0] = kOpIcon;
    n_sym(node) = holds ? 1 : 0;
    n_ofs(node) = 0;
    settype(node, kTyInt);
}

void cg_cnot(ENode* n, int invert) {
    // The compare below reads memory only through HL: a byte behind another pair (DE, or the
    // AX or BC a pointer was loaded into) comes into A first.
    if ((n->w[0] == kIndirect && n_reg(n) != HL) || far_sfr(n)) cg_cload(n);
    if (is_const(n)) {
        const bool zero = (value_of(n) & 0xFF) == 0;
        n_sym(n) = invert ? (zero ? 1 : 0) : (zero ? 0 : 1);
        settype(n, kTyInt);
        return;
    }
    const bool as_char = code(kCharArith);
    bool tested = false;
    if (n->w[0] == kInReg && n_reg(n) == A) {
        cemit4(kCmp, 2, A, 0);
        freereg(A);
        tested = true;
    }
    if (as_char)
        use_reg(A, n, kByte);
    else
        use_reg(AX, n, kWord);
    // Taken after the claim: an operand in X (the low byte of a result in AX) has just been
    // moved out of the pair, and its node names the new place.
    ENode operand = *n;
    if (as_char)
        cemit4(kMov, 2, A, 0);
    else
        cemit4(kMovw, 1, AX, 0);
    if (!tested) {
        // A holds 0: CY is set exactly when the operand is not 0.
        op_a(kCmp, &operand, 0);
        release(&operand);
    }
    if (as_char && invert && !tested) {
        cemit4(kNot1, 4, 0, 0);
        cemit4(kRolc, 4, A, 1);
    } else {
        const std::uint32_t end = getlabel();
        cemit3(invert ? kBnz : kBz, 5, end);
        cemit3(kInc, 4, as_char ? A : X);
        genlabel(end, 0);
    }
    n->w[0] = kInReg;
    n_reg(n) = as_char ? A : AX;
    n_ofs(n) = 0;
    settype(n, as_char ? kTyChar : kTyInt);
}

void cg_fnot(ENode* n) {
    if (n->w[0] == kOpFloat) {
        const fp::FpDouble d = double_of(n);
        n->w[0] = kOpIcon;
        n_sym(n) = fp::fpcmp0(&d) ? 1 : 0;
        settype(n, kTyInt);
        return;
    }
    ax_answer_call(n, rt::kFnot, rt::kFnot, true);
}

std::uint8_t bit_fold(std::uint32_t op, ENode*& left, ENode*& right, int& sense) {
    const bool lc = is_const(left), rc = is_const(right);
    if (!lc && !rc) return 0;
    const std::uint32_t c = value_of(lc ? left : right) & 1;
    // Folds that hold or fail whatever the bit: 0 <= x, 1 >= x, x <= 1, x >= 0, and their
    // opposites.
    const std::uint32_t o = lc ? cc_reverse(op) : op; // as "x op c"
    if ((o == kOpGe && c == 0) || (o == kOpLe && c == 1)) return kAlways;
    if ((o == kOpLt && c == 0) || (o == kOpGt && c == 1)) return kNever;
    if (lc) std::swap(left, right);
    if (o == kOpLe || o == kOpGe || o == kOpEq)
        sense = c == 0 ? 0 : 1;
    else
        sense = c == 0 ? 1 : 0;
    return 1;
}

std::uint32_t bit_pair_in_a(std::uint32_t op, ENode* left, ENode* right) {
    if (in_register(right) || in_register(left)) {
        ENode* into_a = in_register(left) ? left : right;
        ENode* other = into_a == left ? right : left;
        if (in_register(other)) {
            // Both in registers: the other reaches CY through A first (the one already in
            // A goes there), then the first comes into A, which a move leaves CY alone.
            if (n_reg(into_a) == A) std::swap(into_a, other);
            bitop(kMov1, other);
            cg_cregload(A, into_a);
        } else {
            cg_cregload(A, into_a);
            bitop(kMov1, other);
        }
        cemit4(kRolc, 4, A, 1);
        cemit4(16, 2, A, 3); // and a,#3
        if (into_a == right) op = cc_reverse(op);
    } else {
        // A bit already in CY goes first, before the other one replaces it.
        if (right->w[0] == kInCarry) {
            std::swap(left, right);
            op = cc_reverse(op);
        }
        use_reg(A, nullptr, kByte);
        cemit4(kMov, 2, A, 0);
        bitop(kMov1, left);
        cemit4(kRolc, 4, A, 1);
        bitop(kMov1, right);
        cemit4(kRolc, 4, A, 1);
    }
    return op;
}

} // namespace q3v::cg
