/*
 * Evaluates expression nodes whose operands are constants and rewrites them as constant nodes.
 * Operators are worked out in expCalc, casts in castCalc, and both change a node record held by
 * the caller, whereas constExpCalc and iconToFcon load and store records by position. Integer work
 * is done in 32 bits and then cut to the width of the type; floating work goes through the
 * softfloat library and is rounded to single precision. A result of 0 means that no constant was
 * obtained, and the caller has to keep the expression as an operation.
 */
#include "compiler/front/fold.h"

#include "compiler/core/messages.h"
#include "compiler/core/softfloat.h"
#include "compiler/front/constants.h"
#include "compiler/front/front_state.h"
#include "compiler/front/symtab.h"
#include "compiler/front/types.h"

#include <cmath>

namespace q3v::front {
namespace {

using namespace core;
using fp::FpDouble;

bool is_int_const(std::uint32_t op) {
    return op == kOpInt || op == 260 || op == kOpChar;
}
bool is_const(std::uint32_t op) {
    return op == kOpFloat || is_int_const(op);
}

// A cast keeps its operand in right. The record that comes back has the type from under the casts,
// so a caller that needs the type of the whole expression must take it from the record it passed
// in, as expCalc does for left_type.
EnodeRec through_casts(EnodeRec n) {
    while (n.op() == kOpCast && n.right() != 0)
        n = enode_load(n.right());
    return n;
}

// Changes the stored type record itself, so every node that refers to the same type position sees
// the const bit. Position 0 means no type.
void mark_const(std::uint32_t type) {
    if (type == 0) return;
    TypRec t = typ_load(type);
    t.set_kind(t.kind() | kTqConst);
    typ_store(type, t);
}

// A NaN has all eleven exponent bits set and a mantissa that is not zero; with a zero mantissa the
// same exponent is an infinity, which still has an order.
bool is_nan(const FpDouble& d) {
    return (d.hi & 0x7FF00000u) == 0x7FF00000u && ((d.hi & 0xFFFFFu) != 0 || d.lo != 0);
}

// A 32-bit integer as a double, read signed or unsigned; the conversion's status word.
int to_double(std::uint32_t v, bool is_unsigned, FpDouble& d) {
    if (is_unsigned) return fp::cvtuld(&v, &d);
    std::int32_t l = static_cast<std::int32_t>(v);
    return fp::cvtld(&l, &d);
}

// An integer constant is read by the signedness of its own type: 0xFFFFFFFF gives -1.0 for a
// signed kind and 4294967295.0 for an unsigned one.
FpDouble value_double(const EnodeRec& n) {
    if (n.op() == kOpFloat) return load_double(n.value());
    FpDouble d{};
    to_double(n.value(), kindUnsigned(kindOf(n.type())), d);
    return d;
}

// The value of a floating node is a handle for load_double, not the number, so it must not be
// compared with 0 directly.
bool is_zero(const EnodeRec& n) {
    if (n.op() == kOpFloat) {
        FpDouble d = load_double(n.value());
        return fp::fpcmp0(&d) != 0;
    }
    return n.value() == 0;
}

// The three-way order of two doubles by IEEE 754: -0 equals +0, NaN is unordered (2).
int compare(const FpDouble& a, const FpDouble& b) {
    if (is_nan(a) || is_nan(b)) return 2;
    if (fp::fpcmp0(&a) && fp::fpcmp0(&b)) return 0;
    int r = 0;
    fp::fpcmpd(&a, &b, &r);
    return -r; // fpcmpd gives the sign of b - a
}

// The order is negative, 0 or positive, or 2 for unordered. The unordered case must come first,
// because 2 would otherwise count as greater; with a NaN, != is true and the other comparisons are
// false.
int relation(std::uint32_t op, int order) {
    if (order == 2) return op == kOpNe;
    switch (op) {
    case kOpLt:
        return order < 0;
    case kOpGt:
        return order > 0;
    case kOpLe:
        return order <= 0;
    case kOpGe:
        return order >= 0;
    case kOpEq:
        return order == 0;
    default:
        return order != 0;
    }
}

// Integer width and signedness of a fold, from the left operand's kind as built.
struct Width {
    // Signed kinds have no mask, so a signed 16-bit product such as 300 * 300 stays 90000 in the
    // node.
    std::uint32_t mask; // 0: not reduced
    bool is_unsigned;
};
Width width_of(std::uint32_t type) {
    switch (kindOf(type)) {
    case kTyUchar:
        return {0xFF, true};
    case kTyUshort:
    case kTyUint:
        return {0xFFFF, true};
    case kTyUlong:
    case kTyField:
    case kTyUfield:
        return {0, true};
    case kTyPointer:
        // Pointers compare and divide as unsigned. A bank pointer keeps its 32 bits; other
        // pointers wrap at 16.
        return {isbankptr(type) ? 0u : 0xFFFFu, true};
    default:
        return {0, false};
    }
}

// The element size a pointer steps by.
std::uint32_t step_size(std::uint32_t type) {
    // The factor 1 for other types lets expCalc use one formula for integer and pointer sums.
    if (!isPtr(type)) return 1;
    return typsize(typ_load(type).ref());
}

// The operand b may be null for negation and unary plus, but the binary operators pass it on. An
// operator with no floating result, such as %, returns false before a message is given or out is
// written.
bool fold_float(std::uint32_t op, const FpDouble& a, const FpDouble* b, FpDouble& out) {
    int status = 0;
    switch (op) {
    case kOpMul:
        status = fp::fpmul(&a, b, &out);
        break;
    case kOpAdd:
        status = fp::fpadd(&a, b, &out);
        break;
    case kOpSub:
        status = fp::fpsub(b, &a, &out); // the library computes its second minus its first
        break;
    case kOpDiv:
        status = fp::fpdiv(b, &a, &out);
        break;
    case kOpNeg:
        status = fp::fpneg(&a, &out);
        break;
    case kOpPlus:
        out = a;
        break;
    default:
        return false;
    }
    check_float_status(status);
    // Rounding comes after the double operation, so 1.0 / 3.0 ends as the nearest single value,
    // held in double format.
    out = round_to_single(out);
    return true;
}

// The node becomes a constant: code and value, no operands, a const type.
void become(EnodeRec& node, std::uint32_t op, std::uint32_t value) {
    node.set_op(op);
    node.set_value(value);
    // The operand links must go, since a constant node with operands would still lead a tree walk
    // into the old operands.
    node.set_left(0);
    node.set_right(0);
    mark_const(node.type());
}
void become_int(EnodeRec& node, std::uint32_t value) {
    become(node, kOpInt, value);
}
void become_float(EnodeRec& node, const FpDouble& d) {
    become(node, kOpFloat, store_double(d));
}

// A 32-bit value taken at the width and signedness of an integer kind.
std::uint32_t at_width(std::uint32_t kind, std::uint32_t v) {
    switch (kind) {
    case kTyChar:
        // Signed kinds are sign-extended to 32 bits: 200 is 0xC8, which as a signed char becomes
        // 0xFFFFFFC8, or -56.
        return static_cast<std::uint32_t>(static_cast<std::int8_t>(v));
    case kTyUchar:
        return v & 0xFF;
    case kTyShort:
    case kTyInt:
    case kTyEnum:
        return static_cast<std::uint32_t>(static_cast<std::int16_t>(v));
    case kTyUshort:
    case kTyUint:
        return v & 0xFFFF;
    default:
        return v;
    }
}

} // namespace

// When 0 is returned the node is as it was, so the caller can go on with it. The operands come as
// built, with their casts: values are taken from beneath the casts, while the width, signedness
// and pointer step come from the type of the whole left operand.
int expCalc(EnodeRec& node, const EnodeRec& left_built, const EnodeRec* right_built) {
    std::uint32_t op = node.op();
    EnodeRec left = through_casts(left_built);
    std::uint32_t left_type = left_built.type();
    bool unary = op == kOpCompl || op == kOpNot || op == kOpPlus || op == kOpNeg;
    if (!unary && right_built == nullptr)
        internal_abort("fold", __LINE__, "binary operator without a right operand");

    // The left operand alone can decide here, so the right one need not be constant: 0 && f()
    // becomes 0 and 2 || f() becomes 1. If it does not decide, as in 1 && x, the code below folds
    // only when the right operand is constant too.
    if ((op == kOpAndAnd || op == kOpOrOr) && is_const(left.op())) {
        bool zero = is_zero(left);
        if (op == kOpAndAnd && zero) return become_int(node, 0), 1;
        if (op == kOpOrOr && !zero) return become_int(node, 1), 1;
    }
    if (op == kOpCond) {
        if (!is_const(left.op()) || right_built->op() != kOpArms) return 0;
        // The arms node holds the value for true in left and the value for false in right.
        std::uint32_t arm = is_zero(left) ? right_built->right() : right_built->left();
        if (arm == 0) return 0;
        EnodeRec picked = enode_load(arm);
        // An arm of another integer type than the arms' common one: a variable stays under
        // the ?: (a later widening of the whole would extend the arm by its own signedness),
        // a constant is converted here (1 ? -1 : u is 0FFFFH, compared as unsigned).
        const std::uint32_t pk = kindOf(picked.type()), ck = kindOf(right_built->type());
        if (kindInteger(pk) && kindInteger(ck) && pk != ck) {
            if (!is_const(picked.op())) return 0;
            // Works on a copy, because castCalc may refuse the constant and the node must then
            // still be the conditional.
            EnodeRec cast = node;
            cast.set_op(kOpCast);
            cast.set_type(right_built->type());
            if (castCalc(cast, right_built->type(), picked) == 0) return 0;
            node = cast;
            return 1;
        }
        // The whole record is replaced, so the type, file and line become those of the arm.
        node = picked;
        return 1;
    }

    // For a unary operator right stands in as a copy of left, so the tests for constants below
    // need no separate case.
    EnodeRec right = unary ? left : through_casts(*right_built);
    if (!is_const(right.op())) return 0;
    // A zero divisor is reported even when the dividend is a variable, since the divisor alone is
    // enough to know it.
    if (!is_const(left.op())) {
        if ((op == kOpDiv || op == kOpMod) && is_zero(right))
            error(534, right.file(), static_cast<int>(right.line()));
        return 0;
    }
    if ((op == kOpDiv || op == kOpMod) && !unary && is_zero(right)) {
        error(534, right.file(), static_cast<int>(right.line()));
        return 0;
    }

    std::uint32_t nk = kindOf(node.type());
    // A result that is not arithmetic, such as a pointer, is folded when the left operand is the
    // pointer, because width and step are read from left_type.
    bool to_int = kindInteger(nk) || (!kindArithmetic(nk) && isPtr(left_type));
    bool to_float = kindFloating(nk);
    if (!to_int && !to_float) return 0;

    bool floating = left.op() == kOpFloat || (!unary && right.op() == kOpFloat);
    // A comparison of floating operands has an integer result, so the node's type alone would send
    // it to the integer code. The range test relies on the comparison codes lying together from
    // kOpLt to kOpNe.
    if (to_float || (floating && (op >= kOpLt && op <= kOpNe))) {
        FpDouble a = value_double(left), b = value_double(right);
        if (op >= kOpLt && op <= kOpNe) {
            become_int(node, static_cast<std::uint32_t>(relation(op, compare(a, b))));
            return 1;
        }
        if (op == kOpNot) return become_int(node, fp::fpcmp0(&a) ? 1u : 0u), 1;
        FpDouble out{};
        if (!fold_float(op, a, unary ? nullptr : &b, out)) return 0;
        become_float(node, out);
        return 1;
    }
    if (floating && (op == kOpAndAnd || op == kOpOrOr)) {
        bool a = !is_zero(left), b = !is_zero(right);
        return become_int(node, op == kOpAndAnd ? (a && b) : (a || b)), 1;
    }
    if (floating && op == kOpNot) return become_int(node, is_zero(left) ? 1u : 0u), 1;
    // What is left has a floating operand but an integer result. The value field would be a handle
    // there, so the integer code below must not see it.
    if (floating) return 0;

    Width w = width_of(left_type);
    bool shift = op == kOpShl || op == kOpShr;
    bool logic = op == kOpAndAnd || op == kOpOrOr;
    std::uint32_t a = left.value(), b = right.value();
    // Two operands are exempt from the mask. In && and || the right side has its own type:
    // (unsigned char)1 && 0x100 would turn false if 0x100 were cut to 8 bits. A shift count of
    // 0x100 would likewise become 0 and shift by nothing.
    if (w.mask != 0 && !logic) {
        a &= w.mask;
        if (!shift) b &= w.mask;
    }
    std::int32_t sa = static_cast<std::int32_t>(a), sb = static_cast<std::int32_t>(b);
    std::uint32_t bits = bitSize(left_type);
    std::uint32_t r = 0;
    switch (op) {
    case kOpAnd:
        r = a & b;
        break;
    case kOpXor:
        r = a ^ b;
        break;
    case kOpOr:
        r = a | b;
        break;
    case kOpMul:
        r = a * b;
        break;
    case kOpAdd:
        // The offset is scaled by the element size: 0x100 plus 2 elements of 4 bytes is 0x108.
        r = a + b * step_size(left_type);
        break;
    case kOpSub:
        // Two pointers give a count of elements, (0x110 - 0x100) / 4 = 4, while a pointer minus an
        // integer gives an address.
        if (isPtr(left_type) && isPtr(right_built->type())) {
            std::uint32_t size = step_size(left_type);
            // An element of size 0 would make the host divide by zero; after the message the node
            // still folds, to 0.
            if (size == 0) {
                error(533, yyfilename, static_cast<int>(yylineno), "-");
                r = 0;
            } else {
                r = (a - b) / size;
            }
        } else {
            r = a - b * step_size(left_type);
        }
        break;
    case kOpCompl:
        r = ~a;
        break;
    case kOpNot:
        r = a == 0;
        break;
    // The smallest 32-bit integer divided by -1 does not fit and is undefined in C++, so the
    // quotient is set to the dividend and, below, the remainder to 0.
    case kOpDiv:
        if (w.is_unsigned)
            r = a / b;
        else
            r = sa == INT32_MIN && sb == -1 ? a : static_cast<std::uint32_t>(sa / sb);
        break;
    case kOpMod:
        if (w.is_unsigned)
            r = a % b;
        else
            r = sa == INT32_MIN && sb == -1 ? 0 : static_cast<std::uint32_t>(sa % sb);
        break;
    case kOpShl:
        // Counts from the operand's width upward give 0. The % 32 keeps the host's shift count in
        // range.
        r = b < bits ? a << (b % 32) : 0;
        break;
    case kOpShr:
        if (w.is_unsigned) {
            r = b < bits ? a >> (b % 32) : 0;
        } else {
            // A signed right shift stops at the width minus one, leaving just the sign: for a
            // 16-bit int, -8 >> 20 is done as -8 >> 15, which is -1.
            std::uint32_t count = bits != 0 && b > bits - 1 ? bits - 1 : b;
            r = static_cast<std::uint32_t>(sa >> (count % 32));
        }
        break;
    case kOpLt:
        r = w.is_unsigned ? a < b : sa < sb;
        break;
    case kOpGt:
        r = w.is_unsigned ? a > b : sa > sb;
        break;
    case kOpLe:
        r = w.is_unsigned ? a <= b : sa <= sb;
        break;
    case kOpGe:
        r = w.is_unsigned ? a >= b : sa >= sb;
        break;
    case kOpEq:
        r = a == b;
        break;
    case kOpNe:
        r = a != b;
        break;
    case kOpAndAnd:
        r = a != 0 && b != 0;
        break;
    case kOpOrOr:
        r = a != 0 || b != 0;
        break;
    case kOpPlus:
        r = a;
        break;
    case kOpNeg:
        r = 0u - a;
        break;
    default:
        return 0;
    }
    // Unsigned results wrap to their type's width, as they do at run time.
    Width rw = width_of(node.type());
    // Examples are 200 + 100 in unsigned char, 300 & 0xFF = 44, and the pointer sum 0xFFFC + 8,
    // which wraps to 4. A signed result keeps its 32 bits.
    if (rw.is_unsigned && rw.mask != 0) r &= rw.mask;
    become_int(node, r);
    return 1;
}

// The target decides the value, but the node keeps the type it came with; the caller must already
// have set it. Casts to pointers are refused and stay as cast nodes.
int castCalc(EnodeRec& node, std::uint32_t target, const EnodeRec& operand) {
    if (node.op() != kOpCast || !is_const(operand.op())) return 0;
    std::uint32_t t = kindOf(target), s = kindOf(operand.type());
    bool target_int = t >= kTyChar && t <= kTyUlong;
    if (!target_int && !kindFloating(t)) return 0;
    if (s == kTyBit || s == kTyField || s == kTyUfield) return 0;
    std::uint32_t v = operand.value();
    if (operand.op() == kOpFloat) {
        if (kindFloating(t)) return 0;
        FpDouble d = load_double(v);
        bool negative = (d.hi & 0x80000000u) != 0;
        std::int32_t l = 0;
        std::uint32_t u = 0;
        // The signed conversion ends at 2147483647, so a larger value such as 3000000000.0 needs
        // the unsigned one. Negative values take the signed way and are then cut to the target's
        // width.
        bool via_unsigned =
            !negative && (t == kTyUchar || t == kTyUshort || t == kTyUint || t == kTyUlong);
        if (via_unsigned)
            check_float_status(fp::cvtdul(&d, &u));
        else {
            check_float_status(fp::cvtdl(&d, &l));
            u = static_cast<std::uint32_t>(l);
        }
        become_int(node, at_width(t, u));
        return 1;
    }
    // An integer source is first taken at its own width.
    v = at_width(s, v);
    if (kindFloating(t)) {
        FpDouble d{};
        to_double(v, kindUnsigned(s), d);
        become_float(node, d);
        return 1;
    }
    // Both widths matter: 0x8000 from unsigned int to short is 0x8000 after the first step and
    // 0xFFFF8000 after this one.
    become_int(node, at_width(t, v));
    return 1;
}

// Other nodes are left alone. The type of the node is not changed, so it still names the integer
// kind after the call.
void iconToFcon(std::uint32_t pos) {
    EnodeRec n = enode_load(pos);
    if (!is_int_const(n.op())) return;
    std::uint32_t k = kindOf(n.type());
    FpDouble d{};
    check_float_status(
        to_double(n.value(), k == kTyUchar || k == kTyUshort || k == kTyUint || k == kTyUlong, d));
    // Single precision cannot hold each 32-bit integer: 4294967295 becomes 4294967296.0.
    d = round_to_single(d);
    n.set_op(kOpFloat);
    n.set_value(store_double(d));
    enode_store(pos, n);
}

} // namespace q3v::front

namespace q3v::front {
namespace {

using namespace core;

// An indexed element p[i] appears as an indirection over a sum, which sets it apart from a plain
// *p.
bool is_elem_access(const EnodeRec& n) {
    return n.op() == kOpDeref && n.left() != 0 && enode_load(n.left()).op() == kOpAdd;
}

// The right operand is a node whose value is the position of the member's symbol, and that
// symbol's value is the offset. A missing member or symbol counts as offset 0.
std::uint32_t member_offset(const EnodeRec& access) {
    if (access.right() == 0) return 0;
    EnodeRec m = enode_load(access.right());
    return m.value() ? sym_load(m.value()).value() : 0;
}

bool int_const_value(std::uint32_t pos, std::uint32_t& value) {
    if (pos == 0) return false;
    EnodeRec n = through_casts(enode_load(pos));
    if (!is_int_const(n.op())) return false;
    value = n.value();
    return true;
}

// The address that the expression designates, when it is a constant.
bool constAddress(const EnodeRec& n, std::uint32_t& addr) {
    if (is_elem_access(n)) {
        EnodeRec sum = enode_load(n.left());
        std::uint32_t index = 0, base = 0;
        // The index is looked for on the right of the sum and the base on the left.
        if (!int_const_value(sum.right(), index) || sum.left() == 0) return false;
        EnodeRec b = enode_load(sum.left());
        if (!constAddress(b, base)) return false;
        std::uint32_t k = kindOf(b.type());
        if (k != kTyPointer && k != kTyArray) return false;
        TypRec t = typ_load(b.type());
        // A pointer names its element type in ref, an array in list. For element 2 of an int array
        // at 0x100 this is 0x100 + 2 * 2 = 0x104.
        addr = base + index * typsize(k == kTyPointer ? t.ref() : t.list());
        return true;
    }
    if (n.op() == kOpDot) {
        std::uint32_t base = 0;
        if (n.left() == 0 || !constAddress(enode_load(n.left()), base)) return false;
        addr = base + member_offset(n);
        return true;
    }
    EnodeRec p = n;
    if (n.op() == kOpArrow) {
        if (n.left() == 0) return false;
        p = enode_load(n.left());
        // For a pointer kept in a member or element, just the place where it lies could be
        // computed here, not the value stored there.
        if (is_elem_access(p) || p.op() == kOpDot || p.op() == kOpArrow) return false;
    } else if (n.op() == kOpDeref) {
        if (n.left() == 0) return false;
        p = enode_load(n.left());
    }
    // Address-of-indirection pairs cancel.
    while (p.op() == kOpAddr && p.left() != 0) {
        EnodeRec inner = enode_load(p.left());
        if (inner.op() != kOpDeref || inner.left() == 0) break;
        p = enode_load(inner.left());
    }
    // The recursion ends here: the base has to be a constant cast to a pointer to a structure or
    // union. A constant cast to int * is refused.
    if (p.op() != kOpCast || !isPtr(p.type())) return false;
    std::uint32_t to = kindOf(typ_load(p.type()).ref());
    if (to != kTyStruct && to != kTyUnion) return false;
    std::uint32_t base = 0;
    if (!int_const_value(p.right(), base)) return false;
    addr = base + (n.op() == kOpArrow ? member_offset(n) : 0);
    return true;
}

// An array member used as a value may carry a pointer type on the access node, while the member
// node keeps the array type. This tells it from a true pointer member, whose value lies in memory.
bool member_is_array(EnodeRec n) {
    while (is_elem_access(n))
        n = enode_load(enode_load(n.left()).left());
    if (n.op() != kOpDot && n.op() != kOpArrow) return false;
    return n.right() != 0 && kindOf(enode_load(n.right()).type()) == kTyArray;
}

} // namespace

// A result of 1 does not promise an integer node at expr: a constant beneath a cast returns 1 with
// the cast still stored there.
int constExpCalc(std::uint32_t expr) {
    if (expr == 0) return 0;
    EnodeRec top = enode_load(expr);
    switch (top.op()) {
    case kOpAddr:
    case kOpCast:
    case kOpDot:
    case kOpArrow:
    case kOpDeref:
    case kOpInt:
    case kOpChar:
        break;
    default:
        return 0;
    }
    EnodeRec n = top;
    for (;;) {
        if (n.op() == kOpCast && n.right() != 0) {
            EnodeRec operand = enode_load(n.right());
            // The cast of a plain indirection needs the contents of memory, which no address
            // calculation gives.
            if (operand.op() == kOpDeref && !is_elem_access(operand)) return 0;
            n = operand;
            if (operand.op() == kOpDeref) break;
            continue;
        }
        if (n.op() == kOpAddr && n.left() != 0) {
            EnodeRec operand = enode_load(n.left());
            if (operand.op() == kOpDeref && !is_elem_access(operand) && operand.left() != 0) {
                // &*p is p itself.
                EnodeRec pointer = enode_load(operand.left());
                // The pointer's record takes the place of the expression but keeps the
                // expression's file and line. It is stored at once and stays even if a later test
                // returns 0.
                pointer.set_file(top.file());
                pointer.set_line(top.line());
                enode_store(expr, pointer);
                top = pointer;
                n = pointer;
                continue;
            }
        }
        break;
    }
    if (is_int_const(n.op())) return 1;
    if (n.op() == kOpAddr) {
        if (n.left() == 0) return 0;
        n = enode_load(n.left());
    } else {
        // Without an address operator the value is an address just for an array, or for an array
        // member that has turned into a pointer.
        std::uint32_t k = kindOf(n.type());
        if (k != kTyArray && !(k == kTyPointer && member_is_array(n))) return 0;
    }
    std::uint32_t addr = 0;
    if (!constAddress(n, addr)) return 0;
    // Starting from the top record keeps the type and source position, so the integer still has
    // the pointer type of the expression.
    EnodeRec out = top;
    out.set_op(kOpInt);
    out.set_value(addr);
    out.set_left(0);
    out.set_right(0);
    enode_store(expr, out);
    return 1;
}

} // namespace q3v::front
