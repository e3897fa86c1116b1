/*
 * Answers the type questions of expression checking: what kind a type is, whether two types match,
 * whether a node can be assigned to, and which type an arithmetic operation is done in. Types,
 * nodes and symbols are record indexes, with 0 for none; a load gives a copy, so a change counts
 * only once it is stored back. typeConv carries the main flow: it narrows small constants,
 * promotes the operands with intExpand, ranks them and writes the common kind into their type
 * records. Those writes happen in place and show in everything that shares the record, so
 * isMatchValue works on a typeCopy before it turns arrays into pointers.
 */
#include "compiler/front/types.h"

#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"
#include "compiler/front/byte_values.h"
#include "compiler/front/fold.h"
#include "compiler/front/front_state.h"
#include "compiler/front/makers.h"
#include "compiler/front/records.h"

namespace q3v::front {
namespace {

using namespace core;

// The bits outside the kind, qualifiers such as const among them; they are carried over whenever a
// kind is replaced.
constexpr std::uint32_t kQualMask = ~kTyKindMask;

// Type 0 gives a blank record, so callers can read its fields without testing first.
TypRec load_type(std::uint32_t type) {
    return type ? typ_load(type) : TypRec{};
}

std::uint32_t node_type(std::uint32_t node) {
    return node ? enode_load(node).type() : 0;
}

// A string counts as a constant too, so typeConv skips its char handling for two literals and
// signCheck gives no warning for one.
bool is_const_code(std::uint32_t op) {
    return op == kOpFloat || op == kOpInt || op == 260 || op == kOpChar || op == kOpString;
}

// Rank of a promoted kind in the usual arithmetic conversions; 4 for no integer rank. An
// unsigned bit-field ranks as unsigned int whatever its width; one declared signed as int.
unsigned arithRank(const TypRec& t) {
    switch (t.kind_code()) {
    case kTyShort:
    case kTyInt:
    case kTyEnum:
        return 0;
    case kTyField:
    case kTyUfield:
        return field_is_signed(t) ? 0 : 1;
    case kTyUshort:
    case kTyUint:
        return 1;
    case kTyLong:
        return 2;
    case kTyUlong:
        return 3;
    // The char kinds end here as well, so a rank counts only after intExpand has made them int.
    default:
        return 4;
    }
}

// Changes the record itself: every node that refers to this type index sees the new kind.
void set_kind(std::uint32_t type, std::uint32_t kind) {
    if (type == 0) return;
    TypRec t = typ_load(type);
    t.set_kind((t.kind() & kQualMask) | kind);
    typ_store(type, t);
}

// Narrowing of a small constant next to a char operand in char-arithmetic mode: an int in
// -128..127 becomes char next to char or unsigned char; an unsigned int, or an int next to an
// unsigned char, below 256 becomes unsigned char.
std::uint32_t narrow_const(const EnodeRec& n, std::uint32_t kind, std::uint32_t other) {
    // A variable keeps its kind whatever its value might be; only literals have a value to judge.
    if (n.op() != kOpInt && n.op() != kOpChar) return kind;
    std::int32_t v = static_cast<std::int32_t>(n.value());
    bool other_char = other == kTyChar || other == kTyUchar;
    // This test comes first, so 5 beside an unsigned char becomes char here; typeConv's
    // unsigned_const then makes it unsigned char.
    if (kind == kTyInt && v >= -128 && v <= 127 && other_char) {
        set_kind(n.type(), kTyChar);
        return kTyChar;
    }
    // Takes what the signed range left over: 200 beside an unsigned char becomes unsigned char,
    // while 200 beside a char stays int. For an unsigned int the other operand is not looked at,
    // so 5u narrows beside an int as well.
    if ((kind == kTyUint || (kind == kTyInt && other == kTyUchar)) && n.value() < 256) {
        set_kind(n.type(), kTyUchar);
        return kTyUchar;
    }
    return kind;
}

// An empty list matches any list, so f() agrees with f(int). Once one pair has been compared both
// lists must end together: (int) against (int, int) fails because the second list still has an
// entry.
bool matchParams(std::uint32_t a, std::uint32_t b) {
    bool compared = false;
    while (a != 0 && b != 0) {
        ParaRec pa = para_load(a), pb = para_load(b);
        if (!isMatch(pa.type(), pb.type())) return false;
        compared = true;
        a = pa.next();
        b = pb.next();
    }
    return (a == 0 && b == 0) || !compared;
}

// Whether an object of this type may be assigned as a whole. A const member spoils its struct, and
// the recursion finds one inside nested structs too.
bool isModType(std::uint32_t type) {
    if (type == 0) return false;
    TypRec t = typ_load(type);
    if (t.kind() & kTqConst) return false;
    switch (t.kind_code()) {
    case kTyArray:
    case kTyFunc:
    case kTyVoid:
        return false;
    case kTyStruct:
    case kTyUnion:
        if (isIncomplete(0, type)) return false;
        for (std::uint32_t m = t.list(); m != 0;) {
            MemRec mr = mem_load(m);
            std::uint32_t mt = sym_load(mr.sym()).type();
            std::uint32_t mk = kindOf(mt);
            // Array and function members are passed over: the test refuses those kinds by
            // themselves, and a struct would become unassignable just for holding an array.
            if (mk != kTyArray && mk != kTyFunc && !isModType(mt)) return false;
            m = mr.next();
        }
        return true;
    default:
        return !isIncomplete(0, type);
    }
}

} // namespace

// The kind with its qualifier bits. Compare against a plain kind through kindOf instead, or a
// const int will not equal kTyInt.
std::uint32_t typeIs(std::uint32_t type) {
    return type ? typ_load(type).kind() : 0;
}
std::uint32_t kindOf(std::uint32_t type) {
    return typeIs(type) & kTyKindMask;
}

// The range test relies on the kind codes from kTyChar to kTyUlong being consecutive integer
// kinds; a code added between them becomes an integer here.
bool kindInteger(std::uint32_t k) {
    return (k >= kTyChar && k <= kTyUlong) || k == kTyField || k == kTyUfield || k == kTyEnum;
}
bool kindFloating(std::uint32_t k) {
    return k >= kTyFloat && k <= kTyLdouble;
}
bool kindArithmetic(std::uint32_t k) {
    return kindInteger(k) || kindFloating(k);
}
// Both bit-field kinds count as unsigned, since a bare kind does not tell the declared sign.
// typeUnsigned has the whole record and takes the signed fields out again.
bool kindUnsigned(std::uint32_t k) {
    return k == kTyUchar || k == kTyUshort || k == kTyUint || k == kTyUlong || k == kTyField ||
           k == kTyUfield;
}
bool typeUnsigned(std::uint32_t type) {
    return type && kindUnsigned(kindOf(type)) && !field_is_signed(typ_load(type));
}
int isInteger(std::uint32_t type) {
    return type && kindInteger(kindOf(type));
}
int isArithmetic(std::uint32_t type) {
    return type && kindArithmetic(kindOf(type));
}
int isScalar(std::uint32_t type) {
    return type && (kindArithmetic(kindOf(type)) || kindOf(type) == kTyPointer);
}
int isPtr(std::uint32_t type) {
    return type && kindOf(type) == kTyPointer;
}

bool charArithMode() {
    return (commdata.code_bits & kCodeCharArith) != 0;
}
bool intToCharMode() {
    return (commdata.promo_ext & kPromoIntToChar) != 0;
}
std::uint32_t defaultKind() {
    if (!intToCharMode()) return kTyInt;
    return (commdata.code_bits & kCodeCharUnsigned) ? kTyUchar : kTyChar;
}

// A bit-field is reported as the kind of its value, so typeConv can treat it like a plain operand
// in its char tests; other kinds come back unchanged.
std::uint32_t storageKind(std::uint32_t type) {
    TypRec t = load_type(type);
    std::uint32_t k = t.kind_code();
    if (type == 0 || (k != kTyField && k != kTyUfield)) return k;
    return field_value_kind(t);
}

// Compares structure level by level and ignores qualifiers, as only kind codes are read. Kinds
// must be equal, so int does not match unsigned int even though both have 16 bits. A missing type
// matches nothing.
int isMatch(std::uint32_t a, std::uint32_t b) {
    if (a == 0 || b == 0) return 0;
    TypRec ta = typ_load(a), tb = typ_load(b);
    std::uint32_t k = ta.kind_code();
    if (k != tb.kind_code() || k > kTyEtc) return 0;
    switch (k) {
    case kTyField:
    case kTyUfield:
        return ta.bitpos() == tb.bitpos() && ta.width() == tb.width();
    case kTyStruct:
    case kTyUnion:
        // Structs match by identity of their member list, not by comparing members. typeCopy keeps
        // that list shared, so a copied struct type still matches its source.
        return ta.list() == tb.list();
    case kTyArray:
        // An array of unknown size matches any size: int[] agrees with int[4], but int[3] does
        // not.
        if (ta.size() != tb.size() && ta.size() != kArrayNoSize && tb.size() != kArrayNoSize)
            return 0;
        return isMatch(ta.list(), tb.list());
    case kTyPointer:
        if (ta.ref() == 0 || tb.ref() == 0) return 0;
        // A void pointer on either side matches whatever the other one points to, and the
        // recursion is not entered.
        if (kindOf(ta.ref()) == kTyVoid || kindOf(tb.ref()) == kTyVoid) return 1;
        return isMatch(ta.ref(), tb.ref());
    case kTyFunc:
        return matchParams(ta.list(), tb.list()) && isMatch(ta.ref(), tb.ref());
    default:
        return 1;
    }
}

// With a node given, the type argument is ignored and the node's own type is used; pass node 0 to
// ask about a type directly. Type 0 counts as complete.
int isIncomplete(std::uint32_t node, std::uint32_t type) {
    if (node != 0) {
        EnodeRec n = enode_load(node);
        type = n.type();
        // An array name carries a pointer type in the tree, which would always look complete. The
        // declaration is consulted instead, so an array declared without a size is still found.
        if (n.op() == kOpIdent && isPtr(type) && n.value() != 0) {
            std::uint32_t declared = sym_load(n.value()).type();
            if (kindOf(declared) == kTyArray) type = declared;
        }
    }
    if (type == 0) return 0;
    TypRec t = typ_load(type);
    switch (t.kind_code()) {
    case kTyVoid:
        return 1;
    case kTyStruct:
    case kTyUnion:
        return (t.size() & 0xFFFF) == 0 || t.list() == 0;
    case kTyArray:
        return t.size() == kArrayNoSize;
    default:
        return 0;
    }
}

int isAddressable(std::uint32_t node) {
    if (node == 0) return 0;
    EnodeRec n = enode_load(node);
    std::uint32_t op = n.op();
    // Operators that yield a value rather than an object are refused by ranges of operator codes,
    // so the order of those codes matters here and in isModLval.
    if (n.type() == 0 || op == kOpCall || (op >= kOpPreInc && op <= kOpComma) ||
        (op >= kOpPlus && op <= kOpCast))
        return 0;
    std::uint32_t k = kindOf(n.type());
    return k != kTyFunc && k != kTyVoid && !isIncomplete(0, n.type());
}

// Sorts out operators that cannot give an object, then checks dereferences and names against their
// declarations, because the tree type of a decayed array is a pointer and would pass. What remains
// is decided by isModType.
int isModLval(std::uint32_t node) {
    if (node == 0) return 0;
    EnodeRec n = enode_load(node);
    std::uint32_t op = n.op();
    if (n.type() == 0 || op == kOpCall || op == kOpString || (op >= kOpPreInc && op <= kOpComma) ||
        (op >= kOpPlus && op <= kOpPostDec))
        return 0;
    // Walks to the base of the expression, counting each dereference up and each address-of down:
    // **p gives 2, *&x gives 0. The count tells how many declared levels the expression has used
    // up.
    if (op == kOpDeref) {
        int count = 0;
        EnodeRec b = n;
        for (;;) {
            if (b.op() == kOpDeref)
                ++count;
            else if (b.op() == kOpAddr)
                --count;
            else
                break;
            if (b.left() == 0) return 0;
            b = enode_load(b.left());
            // For a member access the declaration that matters is the member's, so the walk goes
            // on from the right operand.
            while (b.op() == kOpDot || b.op() == kOpArrow) {
                if (b.right() == 0) return 0;
                b = enode_load(b.right());
            }
            if (b.op() == kOpError) return 0;
        }
        if (b.op() == kOpIdent && b.value() != 0 &&
            (kindOf(b.type()) == kTyArray || isPtr(b.type()))) {
            SymRec s = sym_load(b.value());
            for (std::uint32_t t = s.type(); t != 0;) {
                TypRec tr = typ_load(t);
                std::uint32_t k = tr.kind_code();
                if (k != kTyArray && k != kTyPointer && k != kTyFunc) break;
                // Each declared level uses one count, and the level where it goes below zero is
                // the type of the result. For a non-parameter int a[3][4], *a has count 1: the
                // outer array takes it to 0, the row to -1, and an array is refused. **a has count
                // 2 and reaches int, where the loop ends and isModType decides.
                if (--count < 0) {
                    if (k == kTyArray) {
                        if ((s.storage() & 0xF) != 4) return 0;
                        break;
                    }
                    if (k == kTyFunc) return 0;
                    break;
                }
                t = k == kTyArray ? tr.list() : tr.ref();
            }
        } else if (b.op() == kOpCast) {
            if (count < 0) return 0;
            // The address-of and dereference cancel out, leaving the cast itself. It passes only
            // if it keeps the operand's type and that type is modifiable.
            if (count == 0) {
                std::uint32_t operand = b.right() ? node_type(b.right()) : 0;
                if (!isMatch(b.type(), operand) || !isModType(b.type())) return 0;
            }
        }
    }
    // The access node may already have a decayed type, so the member's own type is asked.
    if ((op == kOpDot || op == kOpArrow) && n.right() != 0 &&
        kindOf(node_type(n.right())) == kTyArray)
        return 0;
    if (op == kOpIdent && n.value() != 0) {
        // An array name decays to a pointer node; only a parameter array stays assignable.
        SymRec s = sym_load(n.value());
        if (kindOf(s.type()) == kTyArray) return (s.storage() & 0xF) == 4;
    }
    return isModType(n.type());
}

int isNull(std::uint32_t node) {
    if (node == 0) return 0;
    EnodeRec n = enode_load(node);
    return (typeIs(n.type()) & kTqConst) && n.value() == 0;
}

// Follows left operands down to a name, so p->m gives the symbol of p, not of m. Returns 0 if
// another operator comes first.
std::uint32_t getIdent(std::uint32_t node) {
    while (node != 0) {
        EnodeRec n = enode_load(node);
        std::uint32_t op = n.op();
        if (op == kOpIdent) return n.value();
        if (op == kOpPostInc || op == kOpPostDec || (op >= kOpCall && op <= kOpArrow))
            node = n.left();
        else
            return 0;
    }
    return 0;
}

// Copies the array, pointer and function levels with their parameters, so the copy can be changed
// freely down to its base. A struct or union gets a new top record but keeps the same member list.
std::uint32_t typeCopy(std::uint32_t type) {
    if (type == 0) return 0;
    TypRec t = typ_load(type);
    std::uint32_t k = t.kind_code();
    if (k > kTyEtc) return 0;
    // A list whose first entry has no type is dropped, and from the source record too, so the
    // original type changes along with the copy.
    if (k == kTyFunc && t.list() != 0 && para_load(t.list()).type() == 0) {
        t.set_list(0);
        typ_store(type, t);
    }
    std::uint32_t pos = gen_typ();
    switch (k) {
    case kTyArray:
        t.set_list(typeCopy(t.list()));
        break;
    case kTyPointer:
        t.set_ref(typeCopy(t.ref()));
        break;
    case kTyFunc: {
        t.set_ref(typeCopy(t.ref()));
        std::uint32_t head = 0, tail = 0;
        for (std::uint32_t p = t.list(); p != 0;) {
            ParaRec src = para_load(p);
            std::uint32_t np = gen_para();
            ParaRec dst;
            dst.set_storage(src.storage());
            dst.set_type(typeCopy(src.type()));
            para_store(np, dst);
            // The next record's index is known only after it is made, so the previous one is
            // loaded again and stored with its link.
            if (tail) {
                ParaRec prev = para_load(tail);
                prev.set_next(np);
                para_store(tail, prev);
            } else {
                head = np;
            }
            tail = np;
            p = src.next();
        }
        t.set_list(head);
        break;
    }
    default:
        break;
    }
    typ_store(pos, t);
    return pos;
}

// Turns arrays into pointers in place, down through pointers and nested arrays: int[3][4] ends as
// int **. Callers that must keep the declared type pass a typeCopy.
void castPtr(std::uint32_t type) {
    while (type != 0) {
        TypRec t = typ_load(type);
        std::uint32_t k = t.kind_code();
        if (k == kTyArray) {
            t.set_kind((t.kind() & kQualMask) | kTyPointer);
            // An array keeps its element type in list and a pointer its target in ref, so the link
            // has to move with the kind; otherwise the loop would find no next level.
            t.set_ref(t.list());
            t.set_list(0);
            typ_store(type, t);
        } else if (k != kTyPointer) {
            return;
        }
        type = t.ref();
    }
}

// Whether array decay would change the type: an array level under its pointer levels.
static bool decays(std::uint32_t type) {
    while (type != 0) {
        TypRec t = typ_load(type);
        std::uint32_t k = t.kind_code();
        if (k == kTyArray) return true;
        if (k != kTyPointer) return false;
        type = t.ref();
    }
    return false;
}

// Matches a value against a target type such as that of an assignment. Without an array level in
// the target, the tree types are compared directly.
int isMatchValue(std::uint32_t target, std::uint32_t source) {
    if (target == 0 || source == 0) return 0;
    const EnodeRec n = enode_load(source);
    if (!decays(target)) return isMatch(target, n.type());
    // A declared pointer to an array: a value is compared by the declarations under it (an
    // identifier, &m[0], a row m[i] + 1, ...), an array standing for a pointer to its first
    // element (so int (*)[4], int (*)[3] and int ** stay other types); a value whose
    // declarations say nothing by both types decayed, as its tree type is.
    if ((n.op() == kOpIdent && n.value() != 0) || isPtr(n.type())) {
        const Declared d = walkDeclared(source);
        std::uint32_t declared = d.exact ? d.type : 0;
        if (declared != 0 && kindOf(declared) == kTyArray) {
            // Copied first, as the change below would otherwise rewrite the declaration. Only the
            // outer level becomes a pointer, unlike with castPtr: a declared int[3][4] is compared
            // as int (*)[4].
            declared = typeCopy(declared);
            TypRec t = typ_load(declared);
            t.set_kind((t.kind() & kQualMask) | kTyPointer);
            t.set_ref(t.list());
            t.set_list(0);
            typ_store(declared, t);
        }
        if (declared != 0 && kindOf(declared) == kTyPointer) return isMatch(target, declared);
    }
    const std::uint32_t a = typeCopy(target);
    castPtr(a);
    std::uint32_t b = n.type();
    if (decays(b)) castPtr(b = typeCopy(b));
    return isMatch(a, b);
}

// Promotes in place and returns the kind including qualifiers. Enums, bit-fields, int and wider
// kinds are left alone.
std::uint32_t intExpand(std::uint32_t type) {
    if (type == 0) return 0;
    TypRec t = typ_load(type);
    switch (t.kind_code()) {
    case kTyChar:
    case kTyUchar:
    case kTyShort:
        t.set_kind((t.kind() & kQualMask) | kTyInt);
        typ_store(type, t);
        break;
    case kTyUshort:
        // unsigned short is as wide as int, so it keeps its unsignedness.
        t.set_kind((t.kind() & kQualMask) | kTyUint);
        typ_store(type, t);
        break;
    default:
        break;
    }
    return t.kind();
}

// Finds the common type of two operands and returns its kind, or 0 when one has no arithmetic
// type. Operand type records are rewritten on the way, so they must be ones that may change. The
// node is read only for its operator and may be 0.
std::uint32_t typeConv(std::uint32_t node, std::uint32_t left, std::uint32_t right) {
    (void)node;
    EnodeRec l = enode_load(left), r = enode_load(right);
    std::uint32_t lk = kindOf(l.type()), rk = kindOf(r.type());
    // Tried from the widest down, so the first hit is the common type. Only the other operand is
    // retyped: for float + int the int side becomes float.
    for (std::uint32_t fk : {kTyLdouble, kTyDouble, kTyFloat}) {
        if (lk != fk && rk != fk) continue;
        std::uint32_t other = lk == fk ? right : left;
        // A byte operation meeting a float is converted from C's value, not from its byte.
        if (charArithMode()) wholeValue(other);
        EnodeRec o = enode_load(other);
        if (o.op() == kOpInt || o.op() == 260 || o.op() == kOpChar) {
            iconToFcon(other);
            // iconToFcon works on the stored node, so the copy is loaded again before its type is
            // used.
            o = enode_load(other);
        }
        set_kind(o.type(), fk);
        return typeIs(o.type());
    }
    bool both_const = is_const_code(l.op()) && is_const_code(r.op());
    if (charArithMode() && !both_const) {
        std::uint32_t ls = storageKind(l.type()), rs = storageKind(r.type());
        const std::uint32_t ls0 = ls, rs0 = rs;
        // The left side is narrowed first and the right is judged against the result. For an
        // unsigned char plus 200, the left stays as it is, 200 becomes unsigned char, and the sum
        // is done in a byte.
        ls = narrow_const(l, ls, rs);
        rs = narrow_const(r, rs, ls);
        if (ls0 == kTyUint && ls == kTyUchar) narrowedUnsigned(left);
        if (rs0 == kTyUint && rs == kTyUchar) narrowedUnsigned(right);
        bool lc = ls == kTyChar || ls == kTyUchar, rc = rs == kTyChar || rs == kTyUchar;
        // A constant that is not negative beside an unsigned char is one too: its value is
        // the same either way.
        auto unsigned_const = [](const EnodeRec& n, std::uint32_t& kind, std::uint32_t other) {
            if (kind != kTyChar || other != kTyUchar || (n.op() != kOpInt && n.op() != kOpChar))
                return;
            // A char constant is its byte's value (a folded cast may keep only the byte).
            if ((n.value() & 0x80) != 0 || static_cast<std::int32_t>(n.value()) < 0 ||
                n.value() > 255)
                return;
            set_kind(n.type(), kTyUchar);
            kind = kTyUchar;
        };
        // Without this step 5 would still be char beside an unsigned char, and a comparison would
        // go to int. With it uc < 5 stays a byte comparison, while uc == -1 keeps a signed side
        // and is compared as int.
        unsigned_const(l, ls, rs);
        unsigned_const(r, rs, ls);
        // A comparison, division or remainder of a signed with an unsigned char is one of
        // ints: in a byte it would take the signed side as unsigned.
        const std::uint32_t op = node ? enode_load(node).op() : 0;
        const bool signed_meets_unsigned =
            ls != rs && (op == kOpDiv || op == kOpMod || (op >= kOpLt && op <= kOpNe) ||
                         op == kOpDivAssign || op == kOpModAssign);
        // Both operands fit a byte, so promotion is skipped; the result is signed only if both
        // sides are.
        if (lc && rc && !signed_meets_unsigned)
            return ls == kTyChar && rs == kTyChar ? kTyChar : kTyUchar;
        // Promoted: a byte operation whose byte is not its whole value is computed in int.
        wholeValue(left);
        wholeValue(right);
        // wholeValue takes the nodes by index, so the copies loaded earlier may no longer agree
        // with the records.
        l = enode_load(left);
        r = enode_load(right);
    }
    TypRec lt = load_type(l.type()), rt = load_type(r.type());
    unsigned lr = arithRank(lt), rr = arithRank(rt);
    if (l.type() == 0 || r.type() == 0) return 0;
    if (lt.kind_code() != kTyField && lt.kind_code() != kTyUfield) intExpand(l.type());
    if (rt.kind_code() != kTyField && rt.kind_code() != kTyUfield) intExpand(r.type());
    // Ranked from the stored types again, because intExpand has just changed them: a char now
    // ranks as int.
    lr = arithRank(typ_load(l.type()));
    rr = arithRank(typ_load(r.type()));
    if (lr == 4 || rr == 4) return 0;
    // Indexed by the two ranks: int, unsigned int, long, unsigned long. Unsigned int with long
    // gives long, since 32 bits hold every 16-bit unsigned value; with unsigned long everything
    // becomes unsigned long.
    static constexpr std::uint32_t kResult[4][4] = {
        {kTyInt, kTyUint, kTyLong, kTyUlong},
        {kTyUint, kTyUint, kTyLong, kTyUlong},
        {kTyLong, kTyLong, kTyLong, kTyUlong},
        {kTyUlong, kTyUlong, kTyUlong, kTyUlong},
    };
    std::uint32_t k = kResult[lr][rr];
    set_kind(l.type(), k);
    set_kind(r.type(), k);
    return k;
}

// The width of a scalar in bits; a bit-field gives its declared width. Structs, arrays, functions
// and void give 0, which means no scalar width and not an empty object.
std::uint32_t bitSize(std::uint32_t type) {
    if (type == 0) return 0;
    TypRec t = typ_load(type);
    switch (t.kind_code()) {
    case kTyChar:
    case kTyUchar:
        return 8;
    case kTyShort:
    case kTyUshort:
    case kTyInt:
    case kTyUint:
    case kTyEnum:
        return 16;
    case kTyLong:
    case kTyUlong:
    case kTyFloat:
    case kTyDouble:
    case kTyLdouble:
        return 32;
    case kTyField:
    case kTyUfield:
        return t.width();
    case kTyBit:
        return 1;
    case kTyPointer:
        return isbankptr(type) ? 32 : 16;
    default:
        return 0;
    }
}

void signCheck(std::uint32_t target, std::uint32_t source) {
    if (source == 0 || target == 0) return;
    std::uint32_t tk = kindOf(target);
    if (tk == kTyField || tk == kTyUfield) return;
    EnodeRec s = enode_load(source);
    if (is_const_code(s.op())) return;
    if (s.op() == kOpCast && s.right() != 0 && enode_load(s.right()).op() == kOpString) return;
    // Long and the floating kinds all have 32 bits, so the width test alone would miss this loss
    // of the fraction.
    bool long_from_float = (tk == kTyLong || tk == kTyUlong) && kindFloating(kindOf(s.type()));
    // Raised when the target is narrower than the value: a long into an int is 16 against 32 bits.
    // An int into a long passes.
    if (bitSize(target) < bitSize(s.type()) || long_from_float)
        error(401, yyfilename, static_cast<int>(yylineno));
}

// Accepts a function or a direct pointer to one; a pointer to a function pointer gives 0.
int isfuncptr_sa(std::uint32_t type) {
    std::uint32_t k = kindOf(type);
    if (type == 0) return 0;
    if (k == kTyFunc) return 1;
    return k == kTyPointer && kindOf(typ_load(type).ref()) == kTyFunc;
}

// Decides between the two pointer widths in bitSize: a function pointer takes 32 bits when banks
// are in use outside the static model, otherwise 16.
int isbankptr(std::uint32_t type) {
    return commdata.mem_model != kModelStatic && commdata.bank_count != 0 && isfuncptr_sa(type);
}

const char* opSpelling(std::uint32_t op) {
    struct Spelling {
        std::uint32_t op;
        const char* text;
    };
    static constexpr Spelling kTable[] = {
        {kOpPreInc, "++"},     {kOpPostInc, "++"},    {kOpPreDec, "--"},    {kOpPostDec, "--"},
        {kOpAnd, "&"},         {kOpAddr, "&"},        {kOpMul, "*"},        {kOpDeref, "*"},
        {kOpAdd, "+"},         {kOpPlus, "+"},        {kOpSub, "-"},        {kOpNeg, "-"},
        {kOpCompl, "~"},       {kOpNot, "!"},         {kOpDiv, "/"},        {kOpMod, "%"},
        {kOpShl, "<<"},        {kOpShr, ">>"},        {kOpLt, "<"},         {kOpGt, ">"},
        {kOpLe, "<="},         {kOpGe, ">="},         {kOpEq, "=="},        {kOpNe, "!="},
        {kOpXor, "^"},         {kOpOr, "|"},          {kOpAndAnd, "&&"},    {kOpOrOr, "||"},
        {kOpCond, "?:"},       {kOpArms, "?:"},       {kOpAssign, "="},     {kOpMulAssign, "*="},
        {kOpDivAssign, "/="},  {kOpModAssign, "%="},  {kOpAddAssign, "+="}, {kOpSubAssign, "-="},
        {kOpShlAssign, "<<="}, {kOpShrAssign, ">>="}, {kOpAndAssign, "&="}, {kOpXorAssign, "^="},
        {kOpOrAssign, "|="},
    };
    for (const auto& s : kTable)
        if (s.op == op) return s.text;
    // An operator missing from the table still yields a printable string, so callers can pass the
    // result straight into a message.
    return " ";
}

// Reports the operator first, then a second message on why the operand does not fit, chosen by its
// kind. Operands of other kinds get the first message alone.
void error533(std::uint32_t op, std::uint32_t node, std::uint32_t file, std::uint32_t line) {
    int ln = static_cast<int>(line);
    error(533, file, ln, opSpelling(op));
    std::uint32_t k = kindOf(node_type(node));
    if (kindFloating(k))
        error(521, file, ln);
    else if (k == kTyStruct || k == kTyUnion)
        error(op >= kOpLt && op <= kOpNe ? 518 : 517, file, ln);
    else if (k == kTyPointer)
        error(520, file, ln);
}

std::uint32_t put_node(const NodeParts& p) {
    std::uint32_t node = gen_enode();
    // Starts from the new record as gen_enode left it, so fields not set below keep their values.
    EnodeRec n = enode_load(node);
    n.set_op(p.op);
    n.set_line(p.line);
    n.set_file(p.file);
    n.set_left(p.left);
    n.set_right(p.right);
    n.set_type(p.type);
    n.set_value(p.value);
    enode_store(node, n);
    return node;
}

void constModError(std::uint32_t node, std::uint32_t file, std::uint32_t line) {
    std::uint32_t sym = getIdent(node);
    // The message with a name needs both a base symbol and a const type on the node. Otherwise the
    // general 405 is given, for example when the left side is not an object at all.
    if (sym != 0 && (typeIs(node_type(node)) & kTqConst)) {
        char name[kNameMax];
        read_name(sym_load(sym).name(), name);
        error(406, file, static_cast<int>(line), name);
        return;
    }
    error(405, file, static_cast<int>(line));
}

} // namespace q3v::front
