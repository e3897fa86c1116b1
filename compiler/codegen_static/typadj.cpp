// The conversions the two operands of a binary operator need in the static model: an ordered
// table of rules, the first that applies ending the adjustment.
#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"

#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/walk.h"

#include <tuple>

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;

// A constant's value as its type reads it.
std::int32_t con_value(ENode* n) {
    const std::uint32_t v = d_val(n);
    const std::uint32_t k = cg_tname(n);
    const bool s = is_signed_kind(k);
    if (k == kTyChar || k == kTyUchar)
        return s ? static_cast<std::int8_t>(v & 0xFF) : static_cast<std::int32_t>(v & 0xFF);
    if (k == kTyLong || k == kTyUlong) return static_cast<std::int32_t>(v);
    return s ? static_cast<std::int16_t>(v & 0xFFFF) : static_cast<std::int32_t>(v & 0xFFFF);
}

namespace {

constexpr std::uint32_t kBitK = kTyBit, kCharK = kTyChar, kUcharK = kTyUchar;

struct Adj {
    std::uint32_t op;
    ENode* L;
    ENode* R;
    std::uint32_t T;
    std::uint32_t l, r; // type kinds, bit fields classed
    bool qc;            // byte arithmetic
};

// A bit field counts as a bit, or as the char or int kind its value is read as.
std::uint32_t classed(ENode* n) {
    const std::uint32_t k = cg_tname(n);
    if (k != kTyField && k != kTyUfield) return k;
    const TypRec t = typ_load(cg_type(n));
    if ((n->w[0] == kDArea || n->w[0] == kDSaddr) && t.width() == 1 && !field_is_signed(t))
        return kBitK;
    return field_value_kind(t);
}

bool con_in(ENode* n, std::int32_t lo, std::int32_t hi) {
    if (!iscon(n)) return false;
    const std::int32_t v = con_value(n);
    return v >= lo && v <= hi;
}
bool byte_con(ENode* n) {
    return con_in(n, 0, 255);
}

// The unsigned kinds of int size and more (an unsigned char is promoted to a signed int).
bool unsigned_int_kind(std::uint32_t k) {
    return k == kTyUint || k == kTyUshort || k == kTyUlong;
}

bool cmp(std::uint32_t op) {
    return op >= kOpLt && op <= kOpNe;
}
bool ors(std::uint32_t op) {
    return op == kOpXor || op == kOpOr;
}
bool in(std::uint32_t op, std::initializer_list<std::uint32_t> set) {
    for (std::uint32_t o : set)
        if (o == op) return true;
    return false;
}
bool int_sized(std::uint32_t k) {
    return k >= kTyShort && k <= kTyUint;
}
bool byte_kind(std::uint32_t k) {
    return k == kUcharK || k == kBitK;
}

void to(ENode* n, void (*conv)(ENode*), std::uint32_t kind) {
    conv(n);
    if (kind != 0) settype(n, kind);
}
void both(Adj& a, void (*conv)(ENode*), std::uint32_t kind = 0) {
    to(a.L, conv, kind);
    to(a.R, conv, kind);
}
// The side of a kind, the other side.
ENode* side(Adj& a, std::uint32_t kind) {
    return a.l == kind ? a.L : a.R;
}
ENode* other(Adj& a, std::uint32_t kind) {
    return a.l == kind ? a.R : a.L;
}
bool pair_of_kinds(const Adj& a, std::uint32_t x, std::uint32_t y) {
    return (a.l == x && a.r == y) || (a.l == y && a.r == x);
}

using Pred = bool (*)(Adj&);
// Returns false when the rule's operator list does not name the operator after all.
using Act = bool (*)(Adj&);
struct Rule {
    Pred when;
    Act act;
};

constexpr Rule kRules[] = {
    // 1: byte multiplication; a negative constant never takes this path.
    {[](Adj& a) {
         return a.op == kOpMul &&
                ((a.l == kUcharK && a.r == kUcharK) || (a.l == kUcharK && byte_con(a.R)) ||
                 (a.r == kUcharK && byte_con(a.L)));
     },
     [](Adj& a) {
         if (a.qc)
             for (ENode* e : {a.L, a.R})
                 if (iscon(e)) settype(e, kUcharK);
         return true;
     }},
    // 2: unsigned word by unsigned byte.
    {[](Adj& a) {
         return (a.op == kOpDiv || a.op == kOpMod) && (a.l == kTyUint || a.l == kTyUshort) &&
                a.r == kUcharK;
     },
     [](Adj&) { return true; }},
    // 3: a bit compared with 0 or 1.
    {[](Adj& a) {
         return cmp(a.op) &&
                ((a.l == kBitK && con_in(a.R, 0, 1)) || (a.r == kBitK && con_in(a.L, 0, 1)));
     },
     [](Adj& a) {
         settype(a.l == kBitK ? a.R : a.L, kBitK);
         return true;
     }},
    // 4: two bits.
    {[](Adj& a) { return a.l == kBitK && a.r == kBitK; },
     [](Adj& a) {
         if (a.op == kOpAnd || cmp(a.op) || ors(a.op)) return true;
         if (!in(a.op, {kOpMul, kOpAdd, kOpSub, kOpDiv, kOpMod})) return false;
         both(a, conv2char, a.qc ? kCharK : kUcharK);
         return true;
     }},
    // 5: a bit with a char.
    {[](Adj& a) { return pair_of_kinds(a, kBitK, kCharK); },
     [](Adj& a) {
         if (a.op == kOpAnd) {
             both(a, conv2bit);
         } else if (in(a.op, {kOpMul, kOpDiv, kOpMod}) || cmp(a.op)) {
             both(a, conv2char, kCharK);
         } else if (in(a.op, {kOpAdd, kOpSub}) || ors(a.op)) {
             if (a.qc) {
                 both(a, conv2char, kCharK);
             } else if (a.op == kOpSub && a.l == kBitK) {
                 both(a, conv2int);
             } else {
                 ENode* bit = side(a, kBitK);
                 to(other(a, kBitK), conv2int, 0);
                 if (ors(a.op)) to(bit, conv2char, kUcharK);
             }
         } else {
             return false;
         }
         return true;
     }},
    // 6: a bit with an unsigned char.
    {[](Adj& a) { return pair_of_kinds(a, kBitK, kUcharK); },
     [](Adj& a) {
         if (a.op == kOpAnd)
             both(a, conv2bit);
         else if (in(a.op, {kOpMul, kOpAdd, kOpSub, kOpDiv, kOpMod}) || cmp(a.op) || ors(a.op))
             both(a, conv2char, kUcharK);
         else
             return false;
         return true;
     }},
    // 7: two chars.
    {[](Adj& a) { return a.l == kCharK && a.r == kCharK; },
     [](Adj& a) {
         if (a.op == kOpMod || cmp(a.op)) return true;
         if (!in(a.op, {kOpAnd, kOpMul, kOpAdd, kOpSub, kOpDiv}) && !ors(a.op)) return false;
         if (a.qc) return true;
         ENode* first = a.op == kOpSub ? a.R : a.L;
         if (a.L->w[0] == kDIndexed) first = a.L;
         if (a.R->w[0] == kDIndexed) first = a.R;
         conv2int(first);
         conv2int(first == a.L ? a.R : a.L);
         return true;
     }},
    // 8: two unsigned chars.
    {[](Adj& a) { return a.l == kUcharK && a.r == kUcharK; },
     [](Adj& a) {
         if (!a.qc &&
             ((a.op == kOpAdd && (iscon(a.L) || iscon(a.R))) || (a.op == kOpSub && iscon(a.R))))
             both(a, conv2int);
         return true;
     }},
    // 9: a char with an unsigned char.
    {[](Adj& a) { return pair_of_kinds(a, kCharK, kUcharK) && a.op >= kOpAnd && a.op <= kOpOr; },
     [](Adj& a) {
         // Kept in bytes where the low byte is all that counts; a comparison, quotient or
         // remainder of a signed with an unsigned char is one of ints.
         if (a.op == kOpAnd || (a.qc && !cmp(a.op) && a.op != kOpDiv && a.op != kOpMod)) {
             both(a, conv2char, kUcharK);
         } else if (a.op == kOpAdd || ors(a.op)) {
             to(side(a, kCharK), conv2int, 0);
         } else if (a.op == kOpSub && a.l == kCharK) {
             to(a.L, conv2int, 0);
         } else if (cmp(a.op) && !iscon(a.L) && !iscon(a.R)) {
         } else {
             both(a, conv2int);
         }
         return true;
     }},
    // 10: comparisons with a constant.
    {[](Adj& a) { return cmp(a.op) && (iscon(a.L) != iscon(a.R)); },
     [](Adj& a) {
         ENode* c = iscon(a.L) ? a.L : a.R;
         ENode* v = c == a.L ? a.R : a.L;
         const std::uint32_t vk = c == a.L ? a.r : a.l;
         if (vk == kBitK && con_in(c, 0, 255)) {
             to(v, conv2char, kUcharK);
             settype(c, kUcharK);
         } else if (vk == kBitK && con_in(c, -128, -1)) {
             to(v, conv2char, 0);
             settype(c, kCharK);
         } else if (vk == kUcharK && con_in(c, 0, 255)) {
             settype(c, kUcharK);
         } else if (vk == kCharK && con_in(c, 0, 127) && unsigned_int_kind(c == a.L ? a.l : a.r)) {
             // C compares a char with an unsigned constant as unsigned: a negative char is
             // above it, as its byte is above the constant's.
             to(v, conv2char, kUcharK);
             settype(c, kUcharK);
         } else if (vk == kCharK && con_in(c, -128, 127)) {
             settype(c, kCharK);
         } else {
             return false;
         }
         return true;
     }},
    // 11: byte forms of and, or and subtraction without byte arithmetic.
    {[](Adj& a) { return !a.qc && (a.op == kOpAnd || ors(a.op) || a.op == kOpSub); },
     [](Adj& a) {
         if (a.op == kOpAnd) {
             for (int i = 0; i < 2; ++i) {
                 ENode* v = i == 0 ? a.L : a.R;
                 ENode* c = i == 0 ? a.R : a.L;
                 const std::uint32_t vk = i == 0 ? a.l : a.r;
                 if (!iscon(v) && vk >= kCharK && vk <= kTyUint && byte_con(c)) {
                     to(v, conv2char, kUcharK);
                     settype(c, kUcharK);
                     return true;
                 }
             }
             if (a.l == kUcharK && int_sized(a.r)) {
                 cg_cast(a.R, a.L->w[5]);
                 return true;
             }
             if (a.r == kUcharK && int_sized(a.l)) {
                 cg_cast(a.L, a.R->w[5]);
                 return true;
             }
             if (a.l == kBitK && int_sized(a.r)) {
                 conv2bit(a.R);
                 return true;
             }
             if (a.r == kBitK && int_sized(a.l)) {
                 conv2bit(a.L);
                 return true;
             }
             return false;
         }
         if (ors(a.op)) {
             if (a.l == kUcharK && byte_con(a.R)) {
                 settype(a.R, kUcharK);
                 return true;
             }
             if (a.r == kUcharK && byte_con(a.L)) {
                 settype(a.L, kUcharK);
                 return true;
             }
             return false;
         }
         return byte_con(a.L) && a.r == kUcharK;
     }},
    // 12: a byte operand beside a word one.
    {[](Adj& a) {
         return (byte_kind(a.l) && int_sized(a.r)) || (byte_kind(a.r) && int_sized(a.l));
     },
     [](Adj& a) {
         ENode* byte = byte_kind(a.l) ? a.L : a.R;
         const bool consts = iscon(a.L) && iscon(a.R);
         if ((a.op == kOpAnd || ors(a.op)) && !consts) {
             to(byte, conv2char, kUcharK);
             return true;
         }
         if (a.op >= kOpAndAssign && a.op <= kOpOrAssign && byte == a.R) {
             to(byte, conv2char, kUcharK);
             return true;
         }
         if (a.op == kOpAdd && !iscon(a.L) && !iscon(a.R)) return true;
         if ((a.op == kOpAddAssign || a.op == kOpSubAssign) && byte == a.R && !iscon(a.L) &&
             !iscon(a.R))
             return true;
         return a.op == kOpSub && byte == a.R && !iscon(a.R);
     }},
    // 13: the general rule.
    {[](Adj&) { return true; },
     [](Adj& a) {
         const auto scalar = [](std::uint32_t k) { return k >= 1 && k <= 14; };
         if (!scalar(a.l) && !scalar(a.r)) return true;
         const std::uint32_t tk = a.T == 0 ? 0 : type_kind(a.T);
         if (a.l == a.r && (a.T == 0 || tk == a.l || tk == kTyField || tk == kTyUfield))
             return true;
         const bool compound = a.op >= kOpMulAssign && a.op <= kOpOrAssign;
         const bool ptr = ispora(cg_type(a.L)) || ispora(cg_type(a.R));
         if (!ptr) {
             if (a.op == kOpAssign || compound)
                 cg_cast(a.R, a.L->w[5]);
             else if (a.l == a.r)
                 ;
             else if (a.l == kBitK)
                 cg_cast(a.L, a.R->w[5]);
             else if (a.r == kBitK)
                 cg_cast(a.R, a.L->w[5]);
             else if (a.l == kTyInt && a.r == kTyUshort)
                 cg_cast(a.L, a.R->w[5]);
             else if (a.r == kTyInt && a.l == kTyUshort)
                 cg_cast(a.R, a.L->w[5]);
             else if (a.l < a.r)
                 cg_cast(a.L, a.R->w[5]);
             else
                 cg_cast(a.R, a.L->w[5]);
             return true;
         }
         if (a.l == a.r) return true;
         if (in(a.op, {kOpAdd, kOpSub, kOpAddAssign, kOpSubAssign})) {
             conv2int(ispora(cg_type(a.L)) ? a.R : a.L);
         } else if (a.op == kOpAssign || ispora(cg_type(a.L))) {
             cg_cast(a.R, a.L->w[5]);
         } else {
             cg_cast(a.L, a.R->w[5]);
         }
         return true;
     }},
};

} // namespace

namespace {

// An unsigned bit-field read as a byte meets a signed int-sized operand as unsigned int,
// whatever its width: both are taken as unsigned ints (a byte read and widened), so that
// f - 5 wraps and f < -1 holds. A constant the front end narrowed beside the field is a byte
// and stays with the byte rules.
void unsigned_field(Adj& a) {
    if (a.op == kOpAssign || a.op >= kOpMulAssign) return;
    // Two such fields meet as unsigned ints too (f - g wraps, f * g stays positive), as in
    // the normal model.
    const auto byte_field = [](ENode* n, std::uint32_t kind) {
        const std::uint32_t k = cg_tname(n);
        return (k == kTyField || k == kTyUfield) && kind == kUcharK;
    };
    if (byte_field(a.L, a.l) && byte_field(a.R, a.r)) {
        for (ENode* f : {a.L, a.R}) {
            conv2int(f);
            settype(f, kTyUint);
        }
        a.l = cg_tname(a.L);
        a.r = cg_tname(a.R);
        return;
    }
    for (auto [f, o, fk, ok] : {std::tuple{a.L, a.R, a.l, a.r}, std::tuple{a.R, a.L, a.r, a.l}}) {
        const std::uint32_t k = cg_tname(f);
        if ((k != kTyField && k != kTyUfield) || fk != kUcharK) continue;
        if (ok != kTyInt && ok != kTyShort) continue;
        conv2int(f);
        settype(f, kTyUint);
        if (!iscon(o)) conv2int(o);
        settype(o, kTyUint);
        a.l = cg_tname(a.L);
        a.r = cg_tname(a.R);
        return;
    }
}

} // namespace

void cg_typadj(std::uint32_t op, ENode* l, ENode* r, std::uint32_t result_type) {
    Adj a{op, l, r, result_type, classed(l), classed(r), byte_arith()};
    unsigned_field(a);
    for (const Rule& rule : kRules)
        if (rule.when(a) && rule.act(a)) return;
}

} // namespace q3v::cgs
