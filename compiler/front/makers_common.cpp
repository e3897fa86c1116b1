/*
 * Holds the helpers that expression building shares: they refresh a Build's operand copies, change
 * and query type kinds, narrow small constants, find the declared type behind an expression and
 * check assignments. Records are addressed by index and worked on as local copies, so a change
 * counts only once it is stored, and then every node with the same type index sees it. Index 0
 * means that there is no type or node.
 */
#include "compiler/core/messages.h"
#include "compiler/front/byte_values.h"
#include "compiler/front/fold.h"
#include "compiler/front/front_state.h"
#include "compiler/front/makers.h"
#include "compiler/front/records.h"
#include "compiler/front/types.h"

namespace q3v::front {

using namespace core;

// l and r are copies and go stale when a conversion stores new operand records. The left link of a
// cast is a type index, not a node, so it must not be loaded here; sizeof is left out too.
void Build::reload() {
    if (lp != 0 && op != kOpCast && op != kOpSizeof) l = enode_load(lp);
    if (rp != 0) r = enode_load(rp);
}
// Works on a copy because setKind rewrites a type record in place and would otherwise change the
// source type as well.
void Build::copyType(std::uint32_t type) {
    n.set_type(typeCopy(type));
}
// A node without a type gets a new one first, since the free setKind ignores index 0.
void Build::setKind(std::uint32_t kind) {
    if (n.type() == 0) n.set_type(newType(kind));
    front::setKind(n.type(), kind);
}
void Build::bad(std::uint32_t operand) const {
    error533(op, operand, file, line);
}
int Build::fold() {
    reload();
    return expCalc(n, l, &r);
}

// Replaces only the bits under kTyKindMask; the other bits of the kind word survive.
void setKind(std::uint32_t type, std::uint32_t kind) {
    if (type == 0) return;
    TypRec t = typ_load(type);
    t.set_kind((t.kind() & ~kTyKindMask) | (kind & kTyKindMask));
    typ_store(type, t);
}

bool isIntConstNode(const EnodeRec& n) {
    return n.op() == kOpInt || n.op() == 260 || n.op() == kOpChar;
}
bool isConstNode(const EnodeRec& n) {
    return n.op() == kOpFloat || isIntConstNode(n);
}

bool pointsToVoid(std::uint32_t type) {
    return isPtr(type) && kindOf(typ_load(type).ref()) == kTyVoid;
}

void pointToVoid(std::uint32_t type) {
    TypRec t = typ_load(type);
    t.set_ref(newType(kTyVoid));
    typ_store(type, t);
}

bool isCharKind(std::uint32_t kind) {
    return kind == kTyChar || kind == kTyUchar;
}

// Only reports the promoted kind and leaves the type record as it is. A bit-field goes to int or
// uint by its own signedness, not by its width.
std::uint32_t promotedKind(std::uint32_t type) {
    std::uint32_t k = kindOf(type);
    switch (k) {
    case kTyChar:
    case kTyUchar:
    case kTyShort:
        return kTyInt;
    case kTyUshort:
        return kTyUint;
    case kTyField:
    case kTyUfield:
        return field_is_signed(typ_load(type)) ? kTyInt : kTyUint;
    default:
        return k;
    }
}

// Rewrites the constant's type in place and returns the resulting kind. With both flags set, an
// int 100 becomes char, 200 fails the signed range and becomes uchar, and 300 stays int. The char
// test comes first, so values 0 to 127 prefer char when to_char is set.
std::uint32_t narrowSmallConst(std::uint32_t operand, bool to_char, bool int_too) {
    EnodeRec n = enode_load(operand);
    std::uint32_t k = storageKind(n.type());
    if (!charArithMode() || (n.op() != kOpInt && n.op() != kOpChar)) return k;
    auto v = static_cast<std::int32_t>(n.value());
    if (to_char && k == kTyInt && v >= -128 && v <= 127) {
        setKind(n.type(), kTyChar);
        return kTyChar;
    }
    if ((k == kTyUint || (int_too && k == kTyInt)) && n.value() < 256) {
        setKind(n.type(), kTyUchar);
        if (k == kTyUint) narrowedUnsigned(operand);
        return kTyUchar;
    }
    return k;
}

// Works in two passes: down the tree to a declared type, counting indirections less address-of
// operators, then down that type by the same count. For *p with p a pointer to int, count is 1 and
// the result is int; for &i it is -1, so the type stays int and exact is false.
Declared walkDeclared(std::uint32_t expr) {
    int count = 0, calls = 0;
    EnodeRec n = enode_load(expr);
    Declared out;
    for (;;) {
        std::uint32_t op = n.op();
        std::uint32_t next = 0;
        if (op == kOpIdent) {
            out.type = n.value() ? sym_load(n.value()).type() : 0;
            break;
        }
        if (op == kOpCast) {
            out.type = n.left();
            break;
        }
        // A string, or a constant that folding made of an address, is its own declared type.
        if (op == kOpString || (isConstNode(n) && isPtr(n.type()))) {
            out.type = n.type();
            break;
        }
        if (op == kOpDeref || op == kOpAddr) {
            // Operators below a call only serve to reach the function, so they do not count
            // towards its result.
            if (calls == 0) count += op == kOpDeref ? 1 : -1;
            next = n.left();
        } else if (op == kOpDot || op == kOpArrow) {
            next = n.right();
        } else if (op == kOpCall) {
            ++calls;
            next = n.left();
        } else if (n.left() != 0 && (kindOf(enode_load(n.left()).type()) == kTyArray ||
                                     isPtr(enode_load(n.left()).type()))) {
            next = n.left();
        } else if (n.right() != 0 && (kindOf(enode_load(n.right()).type()) == kTyArray ||
                                      isPtr(enode_load(n.right()).type()))) {
            next = n.right();
        }
        if (next == 0) {
            // After a reported error (the indirection of a non-pointer) the shape is no
            // surprise: the walk ends where it is.
            if (commdata.error_count != 0) return out;
            internal_abort("b_make", __LINE__, "Illegal node.");
        }
        n = enode_load(next);
    }
    out.base = n;
    out.exact = count >= 0;
    std::uint32_t t = out.type;
    while (count > 0) {
        TypRec tr = t ? typ_load(t) : TypRec{};
        std::uint32_t k = tr.kind_code();
        if (t == 0 || (k != kTyFunc && k != kTyPointer && k != kTyArray)) {
            if (commdata.error_count != 0) break;
            internal_abort("b_make", __LINE__, "Illegal type.");
        }
        if (k == kTyFunc) {
            // A function step moves to the return type without using up count. For *f(), where f
            // returns a pointer to int, the walk goes function, pointer, int, and only the pointer
            // step lowers count.
            t = tr.ref();
            if (calls > 0) --calls;
        } else {
            t = k == kTyArray ? tr.list() : tr.ref();
            if (calls == 0) --count;
        }
    }
    out.type = t;
    return out;
}

void assignCheck(std::uint32_t target, std::uint32_t source, const char* text, bool loss,
                 std::uint32_t file, std::uint32_t line) {
    int ln = static_cast<int>(line);
    std::uint32_t st = enode_load(source).type();
    std::uint32_t tk = kindOf(target), sk = kindOf(st);
    auto check_loss = [&] {
        if (loss) signCheck(target, source);
    };
    if (isArithmetic(target) && isArithmetic(st)) {
        check_loss();
    } else if (tk == kTyStruct || tk == kTyUnion) {
        if (!isMatch(target, st)) error(404, file, ln);
    } else if (isPtr(target) && isPtr(st)) {
        std::uint32_t tr = typ_load(target).ref(), sr = typ_load(st).ref();
        if (!isMatchValue(target, source)) {
            bool both_struct = (kindOf(tr) == kTyStruct || kindOf(tr) == kTyUnion) &&
                               (kindOf(sr) == kTyStruct || kindOf(sr) == kTyUnion);
            error(both_struct ? 413 : 411, file, ln);
        }
        check_loss();
    } else if (isPtr(target)) {
        // A null constant fits any pointer, so it must be let through before the integer test
        // reports it.
        if (isNull(source)) return;
        if (isInteger(st))
            error(410, file, ln);
        else
            error(532, file, ln, text);
    } else if (sk == kTyPointer) {
        error(410, file, ln);
    } else {
        error(402, file, ln);
    }
}

} // namespace q3v::front
