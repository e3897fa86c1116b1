// Bitwise and, or and xor of chars, ints, longs and bits. Ints go byte by byte through A and
// X; a normal AX is combined high byte first and left byte-swapped, so that a chain of int
// operations needs no exchange between its steps. Longs change only the word a constant
// touches, or call the library; bits combine in the carry flag.
#include "compiler/codegen/arith_common.h"
#include "compiler/codegen/emitter.h"
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/opcodes.h"
#include "compiler/codegen/operators.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/const_fold.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/walk.h"
#include "compiler/codegen/tracker.h"

namespace q3v::cg {

using namespace arith;
using namespace op;
using core::kTyBit;
using core::kTyChar;
using core::kTyEnum;
using core::kTyField;
using core::kTyLong;
using core::kTyShort;
using core::kTyUchar;
using core::kTyUfield;
using core::kTyUint;
using core::kTyUlong;

namespace {

constexpr std::uint8_t kAnd1 = 101, kOr1 = 102, kXor1 = 103, kBitSaddr = 0, kBitSfr = 1, kBitA = 2;

// The byte and the bit instruction of each operator, and the library routines of longs.
struct BitOp {
    std::uint32_t opcode;
    std::uint8_t byte, bit;
    std::uint32_t lsigned, lunsigned;
};
constexpr BitOp kBitOps[] = {
    {kOpAnd, kAnd, kAnd1, rt::ls(rt::kBand), rt::lu(rt::kBand)},
    {kOpXor, kXor, kXor1, rt::ls(rt::kBxor), rt::lu(rt::kBxor)},
    {kOpOr, kOr, kOr1, rt::ls(rt::kBor), rt::lu(rt::kBor)},
};

const BitOp& bit_op(std::uint32_t opcode) {
    for (const BitOp& b : kBitOps)
        if (b.opcode == opcode) return b;
    // No other operator reaches these routines: the pass stops through its abort point.
    cg_fatal("Illegal operand.");
}

std::uint32_t fold(std::uint32_t opcode, std::uint32_t l, std::uint32_t r) {
    return opcode == kOpAnd ? l & r : opcode == kOpOr ? l | r : l ^ r;
}

void check(const char* text) {
    cg_check("cg_exp", text);
}

bool is_int_kind(std::uint32_t k) {
    return k >= kTyShort && k <= kTyUint;
}

// Releases the register an operand that is dropped holds.
void drop(ENode* n) {
    if (holds_reg(n->w[0])) freereg(n_reg(n));
}

// Identities on a constant operand of `width` bits: `all` is the mask of those bits. The
// result is in the left node, a constant one held as its type holds it (u | -1 is 0FFFFH,
// read as such when it is widened or added to a long); true when nothing is left to generate.
bool identity(std::uint32_t opcode, ENode* left, ENode* right, std::uint32_t all) {
    const bool lc = is_const(left), rc = is_const(right);
    if (lc && rc) {
        make_const(left, fit_to_kind(fold(opcode, value(left), value(right)), kind_of(left)));
        return true;
    }
    if (!lc && !rc) return false;
    ENode* c = lc ? left : right;
    ENode* other = lc ? right : left;
    const std::uint32_t v = value(c) & all;
    const bool absorbs = (opcode == kOpAnd && v == 0) || (opcode == kOpOr && v == all);
    const bool neutral = (opcode == kOpAnd && v == all) || (opcode != kOpAnd && v == 0);
    if (absorbs) {
        drop(other);
        make_const(left, opcode == kOpAnd ? 0 : fit_to_kind(value(c), kind_of(left)));
        return true;
    }
    if (neutral) {
        if (lc) take_right(left, right);
        return true;
    }
    return false;
}

void in_a(ENode* n) {
    assreg(A, n, kByte);
    n->w[0] = kInReg;
    n_reg(n) = A;
    n_ofs(n) = 0;
}

bool in_byte_reg(const ENode* n) {
    return n->w[0] == kInReg || n->w[0] == kRegVarOp;
}

// An SFR that the byte operations can address directly (below FF20H).
bool short_sfr(ENode* n) {
    return n->w[0] == kSfr && (n_ofs(n) & 0xFF) < 32;
}

void cg_candor(std::uint32_t opcode, ENode* left, ENode* right) {
    const std::uint8_t op = bit_op(opcode).byte;
    if (identity(opcode, left, right, 0xFF)) return;
    for (ENode* n : {left, right})
        if (n->w[0] == kIndirect && n_reg(n) == DE) cg_cload(n);
    const bool lr = in_byte_reg(left), rr = in_byte_reg(right);
    if (lr && rr) {
        // Both in registers: the one in A takes the other (the operators commute).
        ENode* acc = right->w[0] == kInReg && n_reg(right) == A ? right : left;
        ENode* other = acc == left ? right : left;
        load_a(acc);
        cemit4(op, kAR, A, n_reg(other));
        if (other->w[0] == kInReg) freereg(n_reg(other));
        in_a(left);
        return;
    }
    ENode* acc = lr ? left : rr ? right : short_sfr(left) ? right : left;
    ENode* other = acc == left ? right : left;
    load_a(acc);
    op_char(op, other);
    in_a(left);
}

// The word operation through a pointer; the result in AX carries no offset of the pointer.
void through_pointer(std::uint8_t op, ENode* left, ENode* right) {
    op_aluiindex(op, left, right);
    n_ofs(left) = 0;
}

void int_result(ENode* n, std::uint32_t state) {
    assreg(AX, n, kWord);
    n->w[0] = state;
    n_reg(n) = AX;
    n_ofs(n) = 0;
}

// One byte of an int operand applied to A.
void apply_byte(std::uint8_t op, ENode* n, std::uint32_t which) {
    const std::uint32_t s = n->w[0];
    if (is_const(n)) {
        cemit4(op, kRImm, A, (value(n) >> (8 * which)) & 0xFF);
    } else if (s == kInReg || s == kRegVarOp) {
        cemit4(op, kAR, A, X + 2 * n_reg(n) + which);
    } else if (s == kRtArea) {
        cemit5(op, kASaddr, A, 0, RTARG0 + 2 * (n_reg(n) - RTW0) + which);
    } else if (s == kShortDirect || s == kSregVar || s == kFrame || s == kStatic ||
               s == kAbsolute || s == kIndirect) {
        emit_load(op, A, n, which);
    } else {
        check("reg_iandor: illegal node id");
    }
}

void release(ENode* n) {
    const std::uint32_t s = n->w[0];
    if (s == kInReg || s == kRtArea || s == kIndirect) freereg(n_reg(n));
}

// Both bytes of `n` applied to AX: the byte A holds first, then the other after xch a,x.
void apply_word(std::uint8_t op, ENode* n, bool a_holds_low) {
    apply_byte(op, n, a_holds_low ? 0 : 1);
    cemit4(kXch, kAR, A, X);
    apply_byte(op, n, a_holds_low ? 1 : 0);
}

bool pair_other_than_ax(const ENode* n) {
    return (n->w[0] == kInReg || n->w[0] == kRegVarOp) && n->w[8] != AX;
}

void reg_iandor(std::uint8_t op, ENode* left, ENode* right) {
    const bool right_ax =
        (right->w[0] == kInReg || right->w[0] == kRegSwapped) && n_reg(right) == AX;
    if (right_ax && pair_other_than_ax(left)) {
        // The left's bytes are applied to the right in AX; the result moves to the left.
        const bool low_first = right->w[0] == kRegSwapped;
        apply_word(op, left, low_first);
        release(left);
        take_right(left, right);
        int_result(left, low_first ? kInReg : kRegSwapped);
        return;
    }
    if (right->w[0] == kRegSwapped) cg_xchg(right);
    // A right through DE would move DE between its bytes: it is loaded; through HL it is
    // read at [hl+n] and [hl+n+1].
    if (right->w[0] == kIndirect && n_reg(right) != HL) cg_iload(right);
    if (right->w[0] == kIndirect) isindex(right);
    if (left->w[0] == kRegSwapped && n_reg(left) == AX) {
        apply_word(op, right, true);
        release(right);
        int_result(left, kInReg);
        return;
    }
    load_ax(left);
    apply_word(op, right, false);
    release(right);
    int_result(left, kRegSwapped);
}

bool far_frame(ENode* n) {
    return n->w[0] == kFrame && getautoofs(n) > 254;
}

bool near_frame(ENode* n) {
    return n->w[0] == kFrame && !far_frame(n);
}

bool is_static(const ENode* n) {
    return n->w[0] == kStatic || n->w[0] == kAbsolute;
}

// Two automatics, or an automatic and a constant, combined through [hl+n] into AX.
void frame_iandor(std::uint8_t op, ENode* left, ENode* right) {
    if (!is_const(right) && !near_frame(right)) {
        check("cg_iandor: illegal node id ");
        return;
    }
    use_reg(AX, left, kWord);
    for (std::uint32_t which : {0u, 1u}) {
        cemitloc(kMov, kAFrame, A, n_sym(left), n_ofs(left), which);
        if (is_const(right))
            cemit4(op, kRImm, A, (value(right) >> (8 * which)) & 0xFF);
        else
            cemitloc(op, kAFrame, A, n_sym(right), n_ofs(right), which);
        if (which == 0) cemit4(kXch, kAR, A, X);
    }
    int_result(left, kInReg);
}

void cg_iandor(std::uint32_t opcode, ENode* left, ENode* right) {
    const std::uint8_t op = bit_op(opcode).byte;
    if (identity(opcode, left, right, 0xFFFF)) return;
    if (left->w[0] == kIndirect && right->w[0] == kIndirect) {
        if (n_reg(left) == DE || n_reg(left) == HL)
            cg_iload(left);
        else
            cg_iload(right);
    }
    switch (left->w[0]) {
    case kIndirect:
        through_pointer(op, left, right);
        return;
    case kInReg:
    case kRegSwapped:
    case kRegVarOp:
        reg_iandor(op, left, right);
        return;
    case kShortDirect:
    case kSregVar:
    case kRtArea:
        cg_iload(left);
        reg_iandor(op, left, right);
        return;
    case kFrame:
        frame_iandor(op, left, right);
        return;
    case kStatic:
    case kAbsolute:
        if (far_frame(right)) {
            cg_iload(right);
            reg_iandor(op, right, left);
            take_right(left, right);
            return;
        }
        if (right->w[0] == kRtArea || is_static(right) || is_const(right) ||
            right->w[0] == kShortDirect || right->w[0] == kSregVar || near_frame(right)) {
            cg_iload(left);
            reg_iandor(op, left, right);
            return;
        }
        check("cg_iandor: illegal node id ");
        return;
    default:
        check("cg_iandor: illegal node id");
    }
}

// Operands the int routines cannot reach byte by byte are loaded first.
bool needs_register(ENode* n) {
    const std::uint32_t s = n->w[0];
    return (s == kAbsolute && n_ofs(n) >= 0xFF00) || far_frame(n) || s == kSfr || s == kOpStr ||
           s == kAddrConst;
}

bool in_register(const ENode* n) {
    return n->w[0] == kInReg || n->w[0] == kRegSwapped || n->w[0] == kRegVarOp;
}

using Class = bool (*)(const ENode*);
bool is_indirect(const ENode* n) {
    return n->w[0] == kIndirect;
}
bool is_short(const ENode* n) {
    return n->w[0] == kShortDirect || n->w[0] == kSregVar;
}
bool is_area(const ENode* n) {
    return n->w[0] == kRtArea;
}
bool is_frame(const ENode* n) {
    return n->w[0] == kFrame;
}
// The classes of the operand that drives an int operation, in order; a right operand of a
// class drives when the left is of none before it.
constexpr Class kDrivers[] = {in_register, is_indirect, is_static, is_short, is_area, is_frame};

void iandor(std::uint32_t opcode, ENode* left, ENode* right) {
    const std::uint8_t op = bit_op(opcode).byte;
    for (ENode* n : {left, right})
        if (needs_register(n)) cg_iload(n);
    if (left->w[0] == kIndirect && right->w[0] == kIndirect) {
        if (n_reg(left) == HL && n_reg(right) == DE) {
            through_pointer(op, left, right);
            return;
        }
        cg_iload(right);
    }
    if (left->w[0] == kIndirect) {
        cg_iandor(opcode, left, right);
        return;
    }
    for (Class c : kDrivers) {
        if (c(left)) {
            cg_iandor(opcode, left, right);
            return;
        }
        if (c(right)) {
            cg_iandor(opcode, right, left);
            take_right(left, right);
            return;
        }
    }
    if (is_const(left)) {
        cg_iandor(opcode, left, right);
        return;
    }
    check("iandor: illegal node id");
}

void long_result(ENode* n) {
    assreg(AXBC, n, kHalf);
    n->w[0] = kInReg;
    n_reg(n) = AXBC;
    n_ofs(n) = 0;
}

bool long_in_memory(const ENode* n) {
    const std::uint32_t s = n->w[0];
    return s == kShortDirect || s == kSregVar || s == kFrame || s == kStatic || s == kAbsolute ||
           (s == kIndirect && n->w[8] == HL);
}

// The constants a long operation changes only one word for.
bool long_shape(std::uint32_t opcode, std::uint32_t c) {
    if (opcode == kOpAnd) return (c >> 16) == 0xFFFF || (c & 0xFFFF) == 0xFFFF;
    return (c & 0xFFFF) == 0 || c < 0x10000;
}

// The left (not a constant, not in the argument area) with a constant of long_shape.
void long_with_constant(std::uint8_t op, std::uint32_t opcode, ENode* left, std::uint32_t c) {
    const std::uint32_t b0 = c & 0xFF, b1 = (c >> 8) & 0xFF, b2 = (c >> 16) & 0xFF, b3 = c >> 24;
    const bool low_word = opcode == kOpAnd ? (c >> 16) == 0xFFFF : (c & 0xFFFF) != 0;
    if (low_word) {
        cg_lregload(AXBC, left);
        emit({{kXch, kAR, A, X}, {op, kRImm, A, b0}, {kXch, kAR, A, X}, {op, kRImm, A, b1}});
    } else if (long_in_memory(left)) {
        use_pair(AXBC, left, kHalf);
        cg_lhalfload(AX, left, 1);
        emit({{kXch, kAR, A, X},
              {op, kRImm, A, b2},
              {kXch, kAR, A, X},
              {op, kRImm, A, b3},
              {kMovw, kRpAx, BC, AX}});
        cg_lhalfload(AX, left, 0);
    } else {
        cg_lregload(AXBC, left);
        emit({{kXch, kAR, A, C},
              {op, kRImm, A, b2},
              {kXch, kAR, A, C},
              {kXch, kAR, A, B},
              {op, kRImm, A, b3},
              {kXch, kAR, A, B}});
    }
    long_result(left);
}

void cg_longandor(std::uint32_t opcode, ENode* left, ENode* right) {
    const BitOp& b = bit_op(opcode);
    if (identity(opcode, left, right, 0xFFFFFFFF)) return;
    if (!is_const(left) && left->w[0] != kRtArea && is_const(right) &&
        long_shape(opcode, value(right))) {
        long_with_constant(b.byte, opcode, left, value(right));
        return;
    }
    if (is_const(left) && !is_const(right) && right->w[0] != kRtArea &&
        long_shape(opcode, value(left))) {
        const std::uint32_t c = value(left);
        long_with_constant(b.byte, opcode, right, c);
        take_right(left, right);
        return;
    }
    longbinary(left, right, b.lsigned, b.lunsigned);
}

// A bit operand applied to CY by and1, or1 or xor1.
void apply_bit(std::uint8_t op, ENode* n) {
    const std::uint32_t s = n->w[0];
    if (s == kOpBitOf) {
        ENode* var = expr_node(n_left(n));
        cg_exp(var);
        const std::uint32_t bit = n_sym(n);
        cemit4(op, var->w[0] == kSfr ? kBitSfr : kBitSaddr, n_sym(var), (n_ofs(var) << 8) | bit);
        return;
    }
    if (s == kInReg) {
        load_a(n);
        cemit4(op, kBitA, 0, 0);
        freereg(A);
        return;
    }
    if (s == kSfr) {
        cemit4(op, kBitSfr, n_sym(n), (n_ofs(n) << 8) | n_bit(n));
        return;
    }
    if (s == kRtArea) {
        // A bit of an argument byte: the byte's code in place of the offset.
        cemit4(op, kBitSaddr, 0, (n_reg(n) << 8) | n_bit(n));
        freereg(n_reg(n));
        return;
    }
    if (s == kShortDirect || s == kSregVar || s == kBitVar) {
        std::uint32_t ofs = n_ofs(n), bit = n_bit(n);
        const std::uint32_t k = kind_of(n);
        if (k == kTyField || k == kTyUfield) {
            bit = core::typ_load(n_type(n)).bitpos();
            ofs += bit / 8;
            bit %= 8;
        }
        cemit4(op, kBitSaddr, n_sym(n), (ofs << 8) | bit);
        return;
    }
    check("cg_bandor: unknown bit node");
}

bool value_in_reg(const ENode* n) {
    return n->w[0] == kInReg;
}
bool in_reg_a(const ENode* n) {
    return n->w[0] == kInReg && n->w[8] == A;
}

void cg_bandor(std::uint32_t opcode, ENode* left, ENode* right) {
    const std::uint8_t op = bit_op(opcode).bit;
    if (identity(opcode, left, right, 1)) return;
    if (left->w[0] == kInCarry || right->w[0] == kInCarry) {
        check("cg_bandor: unknown bit node");
        return;
    }
    bool load_left;
    if (is_const(left))
        load_left = true;
    else if (is_const(right))
        load_left = false;
    else if (value_in_reg(left) && value_in_reg(right))
        load_left = in_reg_a(left) && !in_reg_a(right);
    else
        load_left = !value_in_reg(right) || value_in_reg(left);
    ENode* into_cy = load_left ? left : right;
    ENode* other = load_left ? right : left;
    model().cg_bload(into_cy);
    apply_bit(op, other);
    // The value waits in CY; held back, rolc a,1 gives it to a consumer that needs A.
    use_reg(A, left, kByte);
    oprmode(1);
    cemit4(kRolc, kByteReg, A, 1);
    oprmode(0);
    in_a(left);
    n_bit(left) = 0;
    settype(left, kTyBit);
}

// A one-bit field of a short-direct variable stays a bit operand (a signed one, 0 or -1, does
// not).
bool one_bit_short_field(ENode* n) {
    const core::TypRec t = core::typ_load(n_type(n));
    return n->w[0] == kShortDirect && t.width() == 1 && !core::field_is_signed(t);
}

} // namespace

void cg_andor(std::uint32_t opcode, ENode* left, ENode* right) {
    for (ENode* n : {right, left}) {
        const std::uint32_t k = kind_of(n);
        if ((k == kTyField || k == kTyUfield) && !one_bit_short_field(n) && !is_const(n) &&
            !holds_reg(n->w[0]))
            cg_bfload(n);
    }
    const std::uint32_t lk = kind_of(left), rk = kind_of(right);
    // The int and unsigned char combined: the result has the int's type.
    if (is_int_kind(lk) && rk == kTyUchar) {
        const std::uint32_t type = n_type(left);
        cg_iucalu(opcode, left, right);
        n_type(left) = type;
        return;
    }
    if (lk == kTyUchar && is_int_kind(rk)) {
        const std::uint32_t type = n_type(right);
        cg_iucalu(opcode, right, left);
        movnode(left, right);
        n_type(left) = type;
        return;
    }
    if (lk == kTyChar || lk == kTyUchar)
        cg_candor(opcode, left, right);
    else if (is_int_kind(lk) || lk == kTyEnum)
        iandor(opcode, left, right);
    else if (lk == kTyLong || lk == kTyUlong)
        cg_longandor(opcode, left, right);
    else if (lk == kTyField || lk == kTyUfield || lk == kTyBit)
        cg_bandor(opcode, left, right);
    else
        type_error("cg_andor opr=%d ltype=%d rtype=%d", opcode, lk, rk);
}

} // namespace q3v::cg
