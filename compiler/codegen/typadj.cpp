// Operand type adjustment before a binary operation: which operand is converted, and which
// only retyped, so that 8-bit and bit operations stay narrow where that is safe. The rules
// are tried in order; the first that applies ends the adjustment.
#include "compiler/codegen/conversions.h"
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/tracker.h"

#include <tuple>

namespace q3v::cg {

using namespace core;

namespace {

constexpr std::uint32_t kCharArith = 0x08;

struct Adj {
    std::uint32_t op;
    ENode* l;
    ENode* r;
    std::uint32_t lk, rk; // kinds as the rules see them
    bool narrow;          // char arithmetic (code bit 0x08)
};

bool rel(std::uint32_t op) {
    return op >= kOpLt && op <= kOpNe;
}
bool binop(std::uint32_t op) {
    return op >= kOpAnd && op <= kOpOr;
}
bool is_int_const(const ENode* n) {
    return is_icon(n->w[0]);
}
std::int32_t value(const ENode* n) {
    return static_cast<std::int32_t>(n_sym(const_cast<ENode*>(n)));
}
bool small_uconst(const ENode* n, std::uint32_t kind) {
    return is_int_const(n) && kind != kTyLong && kind != kTyUlong &&
           static_cast<std::uint32_t>(value(n)) < 256;
}
bool either(const Adj& a, std::uint32_t k1, std::uint32_t k2) {
    return (a.lk == k1 && a.rk == k2) || (a.lk == k2 && a.rk == k1);
}
bool word(std::uint32_t k) {
    return k >= kTyShort && k <= kTyUint;
}

void to_char(ENode* n, std::uint32_t as) {
    conv2char(n);
    settype(n, as);
}
void to_int(ENode* n) {
    conv2int(n);
}
void to_bit(ENode* n) {
    ENode probe;
    settype(&probe, kTyBit);
    cg_cast(n, n_type(&probe), 1);
}

// 1: no float operand: narrow multiply, divide by unsigned char, bit against 0 or 1.
bool r_no_float(Adj& a) {
    if (a.op == kOpMul && (a.lk == kTyUchar || a.rk == kTyUchar)) {
        ENode* other = a.lk == kTyUchar ? a.r : a.l;
        const std::uint32_t ok = a.lk == kTyUchar ? a.rk : a.lk;
        if (ok != kTyUchar && !small_uconst(other, ok)) return false;
        if (a.narrow && is_int_const(other)) settype(other, kTyUchar);
        return true;
    }
    if ((a.op == kOpDiv || a.op == kOpMod) && a.rk == kTyUchar &&
        (a.lk == kTyUshort || a.lk == kTyUint))
        return true;
    if (rel(a.op)) {
        for (auto [b, c] : {std::pair{a.l, a.r}, std::pair{a.r, a.l}}) {
            const bool bit = type_kind(n_type(b)) == kTyBit;
            if (bit && is_int_const(c) && (value(c) == 0 || value(c) == 1)) {
                settype(c, kTyBit);
                return true;
            }
        }
    }
    return false;
}

// 2: both bit.
bool r_bit_bit(Adj& a) {
    if (a.lk != kTyBit || a.rk != kTyBit) return false;
    if (a.op == kOpMul || a.op == kOpAdd || a.op == kOpSub || a.op == kOpDiv || a.op == kOpMod) {
        const std::uint32_t as = a.narrow ? kTyChar : kTyUchar;
        to_char(a.l, as);
        to_char(a.r, as);
    }
    return true;
}

// 3: bit with char.
bool r_bit_char(Adj& a) {
    if (!either(a, kTyBit, kTyChar) || !binop(a.op)) return false;
    ENode* bit = a.lk == kTyBit ? a.l : a.r;
    ENode* chr = a.lk == kTyBit ? a.r : a.l;
    if (a.op == kOpAnd) {
        to_bit(a.l), to_bit(a.r);
    } else if (a.op == kOpMul || a.op == kOpDiv || a.op == kOpMod || rel(a.op)) {
        to_char(a.l, kTyChar), to_char(a.r, kTyChar);
    } else if (a.narrow) {
        to_char(a.l, kTyChar), to_char(a.r, kTyChar);
    } else if (a.op == kOpSub) {
        to_int(a.l), to_int(a.r);
    } else {
        to_int(chr);
        if (a.op == kOpXor || a.op == kOpOr) to_char(bit, kTyUchar);
    }
    return true;
}

// 4: bit with unsigned char.
bool r_bit_uchar(Adj& a) {
    if (!either(a, kTyBit, kTyUchar) || !binop(a.op)) return false;
    if (a.op == kOpAnd)
        to_bit(a.l), to_bit(a.r);
    else
        to_char(a.l, kTyUchar), to_char(a.r, kTyUchar);
    return true;
}

// 5: char with char.
bool r_char_char(Adj& a) {
    if (a.lk != kTyChar || a.rk != kTyChar) return false;
    if (!a.narrow && a.op != kOpMod && !rel(a.op) &&
        (a.op == kOpAnd || a.op == kOpMul || a.op == kOpAdd || a.op == kOpSub || a.op == kOpDiv ||
         a.op == kOpXor || a.op == kOpOr))
        to_int(a.l), to_int(a.r);
    return true;
}

// 6: unsigned char with unsigned char.
bool r_uchar_uchar(Adj& a) {
    if (a.lk != kTyUchar || a.rk != kTyUchar) return false;
    const bool con = a.op == kOpSub ? is_int_const(a.r) : is_int_const(a.l) || is_int_const(a.r);
    if (!a.narrow && (a.op == kOpAdd || a.op == kOpSub) && con) to_int(a.l), to_int(a.r);
    return true;
}

// 7: char with unsigned char.
bool r_char_uchar(Adj& a) {
    if (!either(a, kTyChar, kTyUchar)) return false;
    ENode* chr = a.lk == kTyChar ? a.l : a.r;
    if (a.op == kOpAnd) {
        to_char(a.l, kTyUchar), to_char(a.r, kTyUchar);
    } else if (!a.narrow && (a.op == kOpAdd || a.op == kOpXor || a.op == kOpOr)) {
        to_int(chr);
    } else if (!a.narrow && a.op == kOpSub && a.lk == kTyChar) {
        to_int(a.l);
    } else if (a.narrow && !rel(a.op) && a.op != kOpDiv && a.op != kOpMod) {
        // Kept in bytes where the low byte is all that counts; a comparison, quotient or
        // remainder of a signed with an unsigned char is one of ints.
        to_char(a.l, kTyUchar), to_char(a.r, kTyUchar);
    } else if (rel(a.op)) {
        if (is_int_const(a.l) || is_int_const(a.r)) to_int(a.l), to_int(a.r);
    } else {
        to_int(a.l), to_int(a.r);
    }
    return true;
}

// 8: relations of a narrow operand with a constant.
bool r_rel_const(Adj& a) {
    if (!rel(a.op)) return false;
    for (auto [v, c, vk] : {std::tuple{a.l, a.r, a.lk}, std::tuple{a.r, a.l, a.rk}}) {
        if (!is_int_const(c) || !(vk == kTyBit || vk == kTyChar || vk == kTyUchar)) continue;
        const std::int32_t x = value(c);
        const bool ordered = a.op <= kOpGe;
        // An ordered relation with an unsigned int or long constant compares unsigned: a
        // negative char is a large value there, so it cannot stay a signed byte compare.
        const std::uint32_t ck = type_kind(n_type(c));
        const bool unsigned_const = ck == kTyUlong || ck == kTyUint || ck == kTyUshort;
        const bool signed_ok = x >= -128 && x <= 127 && !(ordered && unsigned_const);
        if ((vk == kTyBit || vk == kTyUchar) && x >= 0 && x < 256) {
            if (vk == kTyBit) to_char(v, kTyUchar);
            settype(c, kTyUchar);
            return true;
        }
        if ((vk == kTyBit || vk == kTyChar) && signed_ok) {
            if (vk == kTyBit) to_char(v, kTyChar);
            settype(c, kTyChar);
            return true;
        }
    }
    return false;
}

// 9: without char arithmetic, masks and small constants keep bytes.
bool r_masks(Adj& a) {
    if (a.narrow) return false;
    for (auto [n, o, nk, ok] :
         {std::tuple{a.l, a.r, a.lk, a.rk}, std::tuple{a.r, a.l, a.rk, a.lk}}) {
        if (a.op == kOpAnd && nk >= kTyChar && nk <= kTyUint && small_uconst(o, ok) &&
            !is_int_const(n)) {
            to_char(n, kTyUchar);
            settype(o, kTyUchar);
            return true;
        }
        if (a.op == kOpAnd && nk == kTyUchar && word(ok) && !is_int_const(o)) {
            cg_cast(o, n_type(n), 1);
            return true;
        }
        if (a.op == kOpAnd && nk == kTyBit && word(ok)) {
            to_bit(o);
            return true;
        }
        if ((a.op == kOpXor || a.op == kOpOr) && nk == kTyUchar && small_uconst(o, ok)) {
            settype(o, kTyUchar);
            return true;
        }
    }
    return a.op == kOpSub && a.rk == kTyUchar && small_uconst(a.l, a.lk);
}

// 10: a byte meeting a word in masks and in additions.
bool r_mixed(Adj& a) {
    const bool consts = is_int_const(a.l) && is_int_const(a.r);
    const bool masks = a.op == kOpAnd || a.op == kOpXor || a.op == kOpOr || a.op == kOpShlAssign ||
                       a.op == kOpShrAssign || a.op == kOpAndAssign;
    const bool compound = a.op >= kOpMulAssign;
    if (masks && !consts) {
        if ((a.rk == kTyUchar || a.rk == kTyBit) && word(a.lk)) {
            to_char(a.r, kTyUchar);
            return true;
        }
        if (!compound && (a.lk == kTyUchar || a.lk == kTyBit) && word(a.rk)) {
            to_char(a.l, kTyUchar);
            return true;
        }
    }
    const bool add =
        a.op == kOpAdd || a.op == kOpSub || a.op == kOpAddAssign || a.op == kOpSubAssign;
    return add && !is_int_const(a.l) && !is_int_const(a.r) &&
           (((a.lk == kTyUchar || a.lk == kTyBit) && word(a.rk)) ||
            ((a.rk == kTyUchar || a.rk == kTyBit) && word(a.lk)));
}

// 11: the general rule: pointers, assignments, then the wider operand's type.
bool r_general(Adj& a) {
    const auto scalar = [](std::uint32_t k) { return k >= kTyChar && k <= kTyBit; };
    const bool lp = ispora(n_type(a.l)), rp = ispora(n_type(a.r));
    if (!scalar(a.lk) && !scalar(a.rk) && !lp && !rp) return true;
    const bool additive =
        a.op == kOpAdd || a.op == kOpSub || a.op == kOpAddAssign || a.op == kOpSubAssign;
    if (lp || rp) {
        if (lp && rp && a.lk == a.rk) return true;
        // An array compared with a pointer: both are addresses already. Cast to the array's
        // type, a pointer variable would be read as its own address.
        if (lp && rp && !additive && a.op != kOpAssign) return true;
        if (additive) {
            to_int(lp ? a.r : a.l);
        } else if (a.op == kOpAssign) {
            cg_cast(a.r, n_type(a.l), 0);
        } else {
            cg_cast(a.r, n_type(a.l), 2);
        }
        return true;
    }
    if (a.op == kOpAssign) {
        cg_cast(a.r, n_type(a.l), 0);
    } else if (a.op >= kOpMulAssign && a.op <= kOpOrAssign) {
        if (a.rk != kTyFloat) cg_cast(a.r, n_type(a.l), 2);
    } else if (a.lk != a.rk) {
        // The narrower operand takes the wider one's type: floating above all, then by
        // width, at equal width the unsigned one (the even kinds), then the later kind.
        const auto rank = [](ENode* n, std::uint32_t k) {
            return std::tuple{k == kTyFloat, cg_tsize(n), k % 2 == 0, k};
        };
        const bool widen_left = rank(a.l, a.lk) < rank(a.r, a.rk);
        ENode* from = widen_left ? a.l : a.r;
        ENode* to = widen_left ? a.r : a.l;
        cg_cast(from, n_type(to), 1);
    }
    return true;
}

using Rule = bool (*)(Adj&);
constexpr Rule kRules[] = {r_no_float,  r_bit_bit,     r_bit_char,   r_bit_uchar,
                           r_char_char, r_uchar_uchar, r_char_uchar, r_rel_const,
                           r_masks,     r_mixed,       r_general};

// The kind the rules see: floating kinds as float, bit-fields as bit or by their span.
std::uint32_t adj_kind(ENode* n) {
    const std::uint32_t k = cg_tname(n);
    if (k == kTyDouble || k == kTyLdouble) return kTyFloat;
    if (k == kTyField || k == kTyUfield) {
        const TypRec t = typ_load(n_type(n));
        if (t.width() == 1 && !core::field_is_signed(t) &&
            (n->w[0] == kShortDirect || n->w[0] == kSregVar))
            return kTyBit;
        return core::field_value_kind(t);
    }
    return k;
}

} // namespace

void cg_typadj(std::uint32_t op, ENode* left, ENode* right, std::uint32_t) {
    // A shift takes the value's type: the count, a byte of its own, never changes it (a
    // signed char shifted by an unsigned char count would shift as unsigned).
    if (op == kOpShl || op == kOpShr) return;
    Adj a{op, left, right, adj_kind(left), adj_kind(right), (blk().code_bits & kCharArith) != 0};
    const bool floating = a.lk == kTyFloat || a.rk == kTyFloat;
    // A register the conversions spill (the other operand's value, saved on the stack while
    // one operand is widened through AX:BC) comes back before the operator reads it. The
    // mark names no operands: naming them would keep the waiting one from being spilled.
    reg_mark(nullptr, nullptr, nullptr);
    // Word multiplications and divisions end in a library call that reads one operand from
    // the argument area: a word waiting in AX while the other operand is widened there may
    // wait in that area (a spill would have nowhere to come back to but AX).
    const bool library = (op == kOpMul || op == kOpDiv || op == kOpMod) && !floating &&
                         cg_tsize(left) <= 2 && cg_tsize(right) <= 2;
    const AreaWait wait(library ? left : nullptr, library ? right : nullptr);
    for (std::size_t i = 0; i < std::size(kRules); ++i) {
        // Rules 1 to 10 keep integer operations narrow; a store takes the general rule.
        if ((floating || op == kOpAssign) && i + 1 < std::size(kRules)) continue;
        if (kRules[i](a)) break;
    }
    reg_release();
}

} // namespace q3v::cg
