// Multiplication, division and remainder. Constants fold, identities drop the operation,
// powers of two become shifts or masks, small unsigned factors and divisors use mulu and
// divuw (their library forms on chips without them); the rest calls the library.
#include "compiler/codegen/arith_common.h"
#include "compiler/codegen/conversions.h"
#include "compiler/codegen/opcodes.h"
#include "compiler/codegen/operators.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/walk.h"
#include "compiler/codegen/tracker.h"

#include <utility>

namespace q3v::cg {

using namespace arith;
using namespace op;
using core::kTyChar;
using core::kTyEnum;
using core::kTyField;
using core::kTyFloat;
using core::kTyInt;
using core::kTyLdouble;
using core::kTyLong;
using core::kTyShort;
using core::kTyUchar;
using core::kTyUfield;
using core::kTyUint;
using core::kTyUlong;
using core::kTyUshort;

namespace {

// The arithmetic a fold uses for the operands' kind.
struct Width {
    int bits;
    bool sign;
};
Width width_of(std::uint32_t kind) {
    const bool sign = is_signed_kind(kind);
    if (kind == kTyLong || kind == kTyUlong) return {32, sign};
    if ((kind == kTyChar || kind == kTyUchar) && char_arith()) return {8, sign};
    if (kind == kTyUchar) return {16, false};
    return {16, sign};
}

std::uint32_t wrap(std::int64_t v, Width w) {
    const auto u = static_cast<std::uint32_t>(v);
    if (w.bits == 32) return u;
    const std::uint32_t m = (1u << w.bits) - 1, top = 1u << (w.bits - 1);
    return w.sign ? ((u & m) ^ top) - top : u & m;
}
std::int64_t operand(std::uint32_t v, Width w) {
    const std::uint32_t u = wrap(v, w);
    return w.sign ? static_cast<std::int64_t>(static_cast<std::int32_t>(u))
                  : static_cast<std::int64_t>(u);
}

bool is_const_of(ENode* n, std::uint32_t v) {
    return is_const(n) && value(n) == v;
}

void drop(ENode* n) {
    if (holds_reg(n->w[0])) freereg(n_reg(n));
}

// The product folds; 0 and 1 on either side drop the multiplication. True when done.
bool mul_identities(ENode* left, ENode* right, Width w) {
    if (is_const(left) && is_const(right)) {
        make_const(left, wrap(operand(value(left), w) * operand(value(right), w), w));
        return true;
    }
    if (is_const_of(left, 0) || is_const_of(right, 0)) {
        drop(is_const(left) ? right : left);
        make_const(left, 0);
        return true;
    }
    return is_const_of(right, 1);
}

// A quotient or remainder folds (never by a constant 0: that one divides at run time);
// 0 divided, x / 1 and x % 1 drop the operation. True when done.
bool div_identities(std::uint32_t opcode, ENode* left, ENode* right, Width w) {
    if (is_const_of(right, 0)) return false;
    if (is_const(left) && is_const(right)) {
        const std::int64_t a = operand(value(left), w), b = operand(value(right), w);
        make_const(left, wrap(opcode == kOpDiv ? a / b : a % b, w));
        return true;
    }
    if (is_const_of(left, 0)) {
        drop(right);
        return true;
    }
    if (is_const_of(right, 1)) {
        if (opcode == kOpMod) {
            drop(left);
            make_const(left, 0);
        }
        return true;
    }
    return false;
}

// Shifts by a constant through the shift generators; the constant operand may be either.
void shift_by(std::uint32_t opcode, ENode* left, ENode* value_node, std::uint32_t k,
              void (*shift)(std::uint32_t, ENode*, ENode*)) {
    ENode count = count_node(k);
    shift(opcode, value_node, &count);
    if (value_node != left) take_right(left, value_node);
}

// The power-of-two constant factor among a few, or none.
struct Factor {
    ENode* other = nullptr;
    std::uint32_t shift = 0;
};
Factor factor_shift(ENode* left, ENode* right, std::initializer_list<std::uint32_t> factors,
                    std::uint32_t lo, std::uint32_t hi) {
    for (ENode* c : {right, left}) {
        if (!is_const(c)) continue;
        const std::uint32_t k = power_of_two(value(c), lo, hi);
        if (k == 0) continue;
        for (std::uint32_t f : factors)
            if (f == 0 || f == (1u << k)) return {c == left ? right : left, k};
    }
    return {};
}

void result_in(ENode* n, std::uint32_t r, std::uint32_t type) {
    assreg(r, n, type);
    n->w[0] = kInReg;
    n_reg(n) = r;
    n_ofs(n) = 0;
}

} // namespace

// mulu x, or its library form.
void emit_mulu() {
    if (muldiv_mode() == 1)
        rt_callt(rt::kMulu);
    else
        cemit3(kMulu, kByteReg, X);
}
// divuw c, or its library form.
void emit_divuw() {
    if (muldiv_mode() == 1)
        rt_callt(rt::kDivuw);
    else
        cemit3(kDivuw, kByteReg, C);
}

namespace {

bool is_unsigned_int(std::uint32_t k) {
    return k == kTyUshort || k == kTyUint;
}

void cg_imul(ENode* left, ENode* right);

void cg_cmul(ENode* left, ENode* right) {
    const std::uint32_t lk = kind_of(left), rk = kind_of(right);
    const std::uint32_t wide = !char_arith() && is_unsigned_int(rk) ? n_type(right) : 0;
    if (is_const(left) && is_const(right)) {
        if (char_arith()) {
            mul_identities(left, right, width_of(lk));
            return;
        }
        // The product is the word C makes of the operands, as the multiplication below gives
        // it: kept as a byte, 40 * 119 would be read back as its low byte.
        const std::uint32_t type = is_unsigned_int(lk) || is_unsigned_int(rk) ? kTyUint : kTyInt;
        mul_identities(left, right, width_of(type));
        settype(left, type);
        return;
    }
    if (is_const_of(left, 1) || is_const_of(right, 1)) {
        // Without byte arithmetic the other factor keeps its own type (an unsigned char 200
        // typed as the char 1 read back as -56).
        if (is_const(left) && char_arith())
            take_right(left, right);
        else if (is_const(left))
            movnode(left, right);
        cg_cast(left, wide, 0);
        return;
    }
    if (mul_identities(left, right, width_of(lk))) {
        // A product of 0 is still C's word: typed as the char it folded from, a compare with
        // it took the other side's signedness.
        if (!char_arith())
            settype(left, is_unsigned_int(lk) || is_unsigned_int(rk) ? kTyUint : kTyInt);
        return;
    }
    if (!char_arith() && lk != kTyUchar && rk != kTyUchar) {
        conv2int(left);
        conv2int(right);
        cg_imul(left, right);
        return;
    }
    if (char_arith()) {
        for (ENode* c : {right, left}) {
            if (!is_const(c)) continue;
            ENode* other = c == left ? right : left;
            const std::uint32_t k = power_of_two(value(c) & 0xFF, 1, 7);
            if (k != 0) {
                shift_by(kOpShl, left, other, k, cg_cshift);
                return;
            }
            if ((value(c) & 0xFF) == 0xFF) {
                cg_min(other);
                if (other != left) take_right(left, right);
                return;
            }
        }
        if (muldiv_mode() == 1) {
            charbinary(left, right, rt::kCumul, rt::kCumul);
            return;
        }
    }
    // One factor in A, the other in X: an operand already in A stays there unless the other
    // one is in memory (that one is read through A, so the first moves to X).
    ENode* in_a_node = in_reg(right, A) ? right : left;
    ENode* in_x = in_a_node == left ? right : left;
    if (in_reg(in_a_node, A) && !holds_reg(in_x->w[0]) && in_x->w[0] != kRegVarOp &&
        !is_const(in_x))
        std::swap(in_a_node, in_x);
    cg_cregload(X, in_x);
    cg_cregload(A, in_a_node);
    emit_mulu();
    freereg(X);
    freereg(A);
    if (char_arith()) {
        result_in(left, X, kByte);
        return;
    }
    result_in(left, AX, kWord);
    settype(left, is_unsigned_int(lk) || is_unsigned_int(rk) ? kTyUint : kTyInt);
}

void cg_imul(ENode* left, ENode* right) {
    if (is_const_of(left, 1) && !is_const(right)) {
        // 1 * x is x converted to the product's type: a byte taking the int's type unconverted
        // would be read as a word.
        const std::uint32_t type = n_type(left), rk = kind_of(right);
        if (!char_arith() && (!is_signed_kind(kind_of(left)) || rk == kTyChar || rk == kTyUchar))
            cg_cast(right, type, 0);
        take_right(left, right);
        return;
    }
    if (mul_identities(left, right, width_of(kind_of(left)))) return;
    if (is_const(left) && value(left) < 256 && kind_of(right) == kTyUchar) {
        cg_cmul(right, left);
        movnode(left, right);
        return;
    }
    const Factor f = factor_shift(left, right, {2, 256, 512, 1024}, 1, 10);
    if (f.other != nullptr) {
        shift_by(kOpShl, left, f.other, f.shift, cg_ishift);
        return;
    }
    intbinary(left, right, rt::kIumul, rt::kIumul);
}

void cg_lmul(ENode* left, ENode* right) {
    if (mul_identities(left, right, width_of(kind_of(left)))) return;
    if (is_const_of(left, 1)) {
        if (kind_of(right) != kind_of(left)) cg_cast(right, n_type(left), 0);
        take_right(left, right);
        return;
    }
    const Factor f = factor_shift(left, right, {0}, 1, 31);
    if (f.other != nullptr) {
        shift_by(kOpShl, left, f.other, f.shift, cg_lshift);
        return;
    }
    longbinary(left, right, rt::ls(rt::kMul), rt::lu(rt::kMul));
}

void cg_fmul(ENode* left, ENode* right) {
    floatbinary(left, right, rt::kFmul);
}

// The divisor a constant below 256, or an unsigned char: AX divided by C inline, taken only
// when claiming C moves no other value (the register layer could move its occupant into AX
// over the dividend).
bool small_divisor(ENode* right) {
    if (isreg(C) != kFree && !in_reg(right, C)) return false;
    return (is_const(right) && value(right) < 256 && value(right) != 0) ||
           kind_of(right) == kTyUchar;
}

// The library divides words: an unsigned char divisor left out of C (in a byte register,
// which a word load cannot take, or in memory, whose next byte a word load would read) is
// widened first.
void word_divisor(ENode* right) {
    if (!is_const(right) && kind_of(right) == kTyUchar) conv2int(right);
}

void divide_by_c(ENode* left, ENode* right) {
    if (is_const(right)) {
        load_ax(left);
        use_reg(C, right, kByte);
        cemit4(kMov, kRImm, C, value(right) & 0xFF);
    } else {
        cg_cregload(C, right);
        load_ax(left);
    }
    emit_divuw();
}

void cg_uidiv(ENode* left, ENode* right) {
    if (div_identities(kOpDiv, left, right, width_of(kind_of(left)))) return;
    if (is_const(right)) {
        const std::uint32_t v = value(right);
        for (std::uint32_t k : {1u, 8u, 9u, 10u})
            if (v == (1u << k)) {
                shift_by(kOpShr, left, left, k, cg_ishift);
                return;
            }
    }
    if (small_divisor(right)) {
        divide_by_c(left, right);
        freereg(C);
        result_in(left, AX, kWord);
        return;
    }
    word_divisor(right);
    intbinary(left, right, rt::kIudiv, rt::kIudiv);
}

void cg_uimod(ENode* left, ENode* right) {
    if (div_identities(kOpMod, left, right, width_of(kind_of(left)))) return;
    const std::uint32_t k = is_const(right) ? power_of_two(value(right), 1, 15) : 0;
    if (k != 0) {
        const std::uint32_t mask = (1u << k) - 1;
        load_ax(left);
        emit({{kXch, kAR, A, X},
              {kAnd, kRImm, A, mask & 0xFF},
              {kXch, kAR, A, X},
              {kAnd, kRImm, A, mask >> 8}});
        result_in(left, AX, kWord);
        return;
    }
    if (small_divisor(right)) {
        divide_by_c(left, right);
        emit({{kMovw, kAxRp, AX, BC}, {kMov, kRImm, A, 0}});
        freereg(C);
        result_in(left, AX, kWord);
        return;
    }
    word_divisor(right);
    intbinary(left, right, rt::kIurem, rt::kIurem);
}

void cg_idiv(ENode* left, ENode* right) {
    if (div_identities(kOpDiv, left, right, width_of(kind_of(left)))) return;
    intbinary(left, right, rt::kIsdiv, rt::kIsdiv);
}

void cg_imod(ENode* left, ENode* right) {
    if (div_identities(kOpMod, left, right, width_of(kind_of(left)))) return;
    intbinary(left, right, rt::kIsrem, rt::kIsrem);
}

void cg_cdiv(ENode* left, ENode* right) {
    if (div_identities(kOpDiv, left, right, width_of(kind_of(left)))) return;
    charbinary(left, right, rt::kCsdiv, rt::kCsdiv);
}

void cg_cmod(ENode* left, ENode* right) {
    if (div_identities(kOpMod, left, right, width_of(kind_of(left)))) return;
    charbinary(left, right, rt::kCsrem, rt::kCsrem);
}

// Unsigned char division in chip mode 2: the dividend widened into AX, divided by C.
void uchar_divuw(ENode* left, ENode* right, bool remainder) {
    cg_cregload(C, right);
    conv2int(left);
    load_ax(left);
    cemit3(kDivuw, kByteReg, C);
    if (remainder) {
        freereg(AX);
        result_in(left, C, kByte);
    } else {
        freereg(C);
        freereg(AX);
        result_in(left, X, kByte);
    }
    settype(left, kTyUchar);
}

void cg_ucdiv(ENode* left, ENode* right) {
    if (div_identities(kOpDiv, left, right, width_of(kind_of(left)))) return;
    const std::uint32_t k = is_const(right) ? power_of_two(value(right) & 0xFF, 1, 7) : 0;
    if (k != 0) {
        shift_by(kOpShr, left, left, k, cg_cshift);
        return;
    }
    if (muldiv_mode() == 2) {
        uchar_divuw(left, right, false);
        return;
    }
    charbinary(left, right, rt::kCudiv, rt::kCudiv);
}

void cg_ucmod(ENode* left, ENode* right) {
    if (div_identities(kOpMod, left, right, width_of(kind_of(left)))) return;
    const std::uint32_t k = is_const(right) ? power_of_two(value(right) & 0xFF, 1, 7) : 0;
    if (k != 0) {
        load_a(left);
        cemit4(kAnd, kRImm, A, (1u << k) - 1);
        result_in(left, A, kByte);
        return;
    }
    if (muldiv_mode() == 2) {
        uchar_divuw(left, right, true);
        return;
    }
    charbinary(left, right, rt::kCurem, rt::kCurem);
}

void cg_ldiv(ENode* left, ENode* right) {
    if (div_identities(kOpDiv, left, right, width_of(kind_of(left)))) return;
    const std::uint32_t k = is_const(right) ? power_of_two(value(right), 1, 31) : 0;
    if (k != 0 && kind_of(left) == kTyUlong) {
        shift_by(kOpShr, left, left, k, cg_lshift);
        return;
    }
    longbinary(left, right, rt::ls(rt::kDiv), rt::lu(rt::kDiv));
}

void cg_lmod(ENode* left, ENode* right) {
    if (div_identities(kOpMod, left, right, width_of(kind_of(left)))) return;
    longbinary(left, right, rt::ls(rt::kRem), rt::lu(rt::kRem));
}

void cg_fdiv(ENode* left, ENode* right) {
    floatbinary(left, right, rt::kFdiv);
}

using Gen = void (*)(ENode*, ENode*);
// The routines of *, / and % by the left operand's kind; null: a type error.
struct MulDivRow {
    std::uint32_t first, last;
    Gen mul, div, mod;
};
constexpr MulDivRow kRows[] = {
    {kTyChar, kTyChar, cg_cmul, cg_cdiv, cg_cmod},
    {kTyUchar, kTyUchar, cg_cmul, cg_ucdiv, cg_ucmod},
    {kTyShort, kTyShort, cg_imul, cg_idiv, cg_imod},
    {kTyUshort, kTyUshort, cg_imul, cg_uidiv, cg_uimod},
    {kTyInt, kTyInt, cg_imul, cg_idiv, cg_imod},
    {kTyUint, kTyUint, cg_imul, cg_uidiv, cg_uimod},
    // Enumerations are signed, as the front end folds them.
    {kTyEnum, kTyEnum, cg_imul, cg_idiv, cg_imod},
    {kTyLong, kTyUlong, cg_lmul, cg_ldiv, cg_lmod},
    {kTyFloat, kTyLdouble, cg_fmul, cg_fdiv, nullptr},
};

const MulDivRow* row_of(std::uint32_t kind) {
    for (const MulDivRow& r : kRows)
        if (kind >= r.first && kind <= r.last) return &r;
    return nullptr;
}

// Bit-field operands are loaded, the right one first.
void load_fields(ENode* left, ENode* right) {
    for (ENode* n : {right, left}) {
        const std::uint32_t k = kind_of(n);
        if ((k == kTyField || k == kTyUfield) && !is_const(n) && !holds_reg(n->w[0])) cg_bfload(n);
    }
}

} // namespace

void cg_mul(ENode* left, ENode* right) {
    load_fields(left, right);
    const MulDivRow* r = row_of(kind_of(left));
    if (r == nullptr) {
        type_error("cg_mul ltype=%d rtype=%d", kind_of(left), kind_of(right));
        return;
    }
    r->mul(left, right);
}

void cg_div(std::uint32_t opcode, ENode* left, ENode* right) {
    load_fields(left, right);
    const MulDivRow* r = row_of(kind_of(left));
    const Gen g = r == nullptr ? nullptr : opcode == kOpMod ? r->mod : r->div;
    if (g == nullptr) {
        type_error(opcode == kOpMod ? "cg_mod ltype=%d rtype=%d" : "cg_div ltype=%d rtype=%d",
                   kind_of(left), kind_of(right));
        return;
    }
    g(left, right);
}

} // namespace q3v::cg
