// The rules of b_make that look at declared types: pointer arithmetic, subscripts, casts,
// `sizeof` and the two arms of `?:`.
#include "compiler/core/messages.h"
#include "compiler/front/byte_values.h"
#include "compiler/front/fold.h"
#include "compiler/front/front_state.h"
#include "compiler/front/makers.h"
#include "compiler/front/records.h"
#include "compiler/front/symtab.h"
#include "compiler/front/types.h"

namespace q3v::front {
namespace {

using namespace core;

// Gives 0 for a type that is not a pointer, so callers can pass the result on without testing the
// kind first.
std::uint32_t pointedTo(std::uint32_t type) {
    return isPtr(type) ? typ_load(type).ref() : 0;
}

// The declared type a pointer operand points to, from the declarations under it; 0 for a
// constant pointer. Pointer arithmetic on an object of unknown size (the declared target is an
// array without an element count) is refused with message 741, naming the object.
std::uint32_t declaredTarget(const Build& b, std::uint32_t pointer) {
    // A constant pointer has no declaration under it, so the walk is skipped and foldPointer steps
    // by the type in the record instead.
    EnodeRec p = enode_load(pointer);
    if (isConstNode(p)) return 0;
    Declared d = walkDeclared(pointer);
    std::uint32_t t = d.type;
    // An operand whose declared type is a function is judged by its return type: for fn(), with fn
    // returning int *, the target is int.
    if (kindOf(t) == kTyFunc) t = typ_load(t).ref();
    if (t == 0) return 0;
    TypRec tr = typ_load(t);
    if (tr.kind_code() != kTyArray && tr.kind_code() != kTyPointer) return 0;
    // An array keeps its element type in the list field, a pointer keeps its target in the ref
    // field.
    std::uint32_t target = tr.kind_code() == kTyArray ? tr.list() : tr.ref();
    // The count is compared as a signed number, so zero and values with the top bit set both count
    // as unknown size.
    if (kindOf(target) != kTyArray || static_cast<std::int32_t>(typ_load(target).size()) >= 1)
        return target;
    // The message names the symbol at the base of the operand; a base that is no named symbol,
    // such as a cast, is shown as "(cast type)".
    if (d.base.op() == kOpIdent && d.base.value() != 0) {
        char name[kNameMax];
        read_name(sym_load(d.base.value()).name(), name);
        error(741, b.file, static_cast<int>(b.line), name);
    } else {
        error(741, b.file, static_cast<int>(b.line), "(cast type)");
    }
    // The target is returned after message 741 too, so the caller goes on and still gives the node
    // a type.
    return target;
}

// Follows the right operand of each cast, since the left one holds the target type. The record is
// passed by value, so the caller's copy is not advanced.
bool constantThroughCasts(EnodeRec n) {
    while (n.op() == kOpCast && n.right() != 0)
        n = enode_load(n.right());
    return isConstNode(n);
}

// Folds pointer arithmetic with the pointer first, stepping by the declared element (a
// pointer made from an array of arrays steps by rows, although its record decays to a pointer
// to pointer).
void foldPointer(Build& b, bool pointer_left, std::uint32_t target) {
    b.reload();
    // p is a copy, so the type set on it below serves this one calculation and leaves the
    // operand's stored node alone.
    EnodeRec p = pointer_left ? b.l : b.r;
    const EnodeRec& other = pointer_left ? b.r : b.l;
    if (!constantThroughCasts(p) || !constantThroughCasts(other)) return;
    // With rows of int[4] the record says pointer to pointer, 2 bytes, while the declared target
    // has 8. The sizes differ, so 0x100 + 1 folds to 0x108 and not to 0x102.
    if (target != 0 && typsize(target) != typsize(pointedTo(p.type()))) {
        // A new type record is made, because changing the ref of the operand's own type would
        // change it for whatever else refers to that record.
        std::uint32_t stepped = newType(typeIs(p.type()));
        TypRec t = typ_load(stepped);
        t.set_ref(target);
        typ_store(stepped, t);
        p.set_type(stepped);
    }
    expCalc(b.n, p, &other);
}

} // namespace

void ruleAdditive(Build& b) {
    int ln = static_cast<int>(b.line);
    // Both operands are folded before their types are read, and the reload then brings the records
    // held in b up to date with the stored nodes.
    constExpCalc(b.lp);
    constExpCalc(b.rp);
    b.reload();
    std::uint32_t lt = b.lt(), rt = b.rt();
    if (isArithmetic(lt) && isArithmetic(rt)) {
        b.setKind(typeConv(b.at, b.lp, b.rp));
        b.fold();
        return;
    }
    bool lptr = isPtr(lt), rptr = isPtr(rt);
    // At least one operand is neither arithmetic nor a pointer here. Each such operand is
    // reported, and the node takes the arithmetic operand's type if there is one.
    if (b.op == kOpAdd && !lptr && !rptr) {
        if (!isArithmetic(lt)) b.bad(b.lp);
        if (!isArithmetic(rt)) b.bad(b.rp);
        b.copyType(isArithmetic(lt) ? lt : rt);
        return;
    }
    // Subtraction needs the pointer on the left. In 1 - p the pointer is the operand that fails
    // the arithmetic test and is reported.
    if (b.op == kOpSub && !lptr) {
        if (!isArithmetic(lt)) b.bad(b.lp);
        if (!isArithmetic(rt)) b.bad(b.rp);
        b.copyType(isArithmetic(lt) ? lt : rt);
        return;
    }
    // For a sum of two pointers the left one counts as the pointer and the right one as the other
    // operand, which then leads to message 535. A subtraction that gets this far has its pointer
    // on the left.
    bool pointer_left = lptr;
    std::uint32_t pointer = pointer_left ? b.lp : b.rp;
    std::uint32_t pt = pointer_left ? lt : rt, ot = pointer_left ? rt : lt;
    std::uint32_t target = 0;
    // A pointer to a function is reported and its target stays 0, which makes foldPointer keep the
    // type in the record.
    if (isfuncptr_sa(pt))
        b.bad(pointer);
    else
        target = declaredTarget(b, pointer);
    if (b.op == kOpAdd) {
        // The type is set before the other operand is checked, so a refused sum still has the
        // pointer's type.
        b.copyType(pt);
        if (isInteger(ot))
            foldPointer(b, pointer_left, target);
        else
            error(isPtr(ot) ? 535 : 536, b.file, ln);
        return;
    }
    if (isInteger(rt)) {
        b.copyType(lt);
        foldPointer(b, true, target);
    } else if (!rptr) {
        error(532, b.file, ln, "-");
        b.copyType(lt);
    } else {
        // The difference of two pointers is an int that counts elements: for long *, 0x108 - 0x100
        // is 8 bytes, which folds to 2.
        b.setKind(kTyInt);
        if (isMatch(pointedTo(lt), pointedTo(rt)))
            foldPointer(b, true, target);
        else
            error(537, b.file, ln);
    }
}

std::uint32_t ruleSubscript(Build& b) {
    constExpCalc(b.rp);
    b.reload();
    int ln = static_cast<int>(b.line);
    if (!isInteger(b.rt())) {
        // The name stays empty when getIdent finds no symbol under the array operand.
        char name[kNameMax] = "";
        if (std::uint32_t sym = getIdent(b.lp)) read_name(sym_load(sym).name(), name);
        error(507, b.file, ln, name);
        return b.at;
    }
    std::uint32_t lt = b.lt();
    if (!isPtr(lt) && kindOf(lt) != kTyArray) {
        error(306, b.file, ln);
        return b.at;
    }
    // a[i] is *(a + i): the sum has the array operand's type with its first level a pointer.
    std::uint32_t sum_type = typeCopy(lt);
    // The change below is made on the copy from typeCopy; made on lt itself, it would turn the
    // array operand's own type into a pointer.
    TypRec st = typ_load(sum_type);
    std::uint32_t element = st.kind_code() == kTyArray ? st.list() : st.ref();
    if (st.kind_code() == kTyArray) {
        // Only the kind bits are replaced, so the other bits of the type word stay. The element
        // moves from list to ref, where a pointer keeps its target.
        st.set_kind((st.kind() & ~kTyKindMask) | kTyPointer);
        st.set_ref(element);
        st.set_list(0);
        typ_store(sum_type, st);
    }
    // The sum is stored as a finished node with its type already set. It does not pass through
    // ruleAdditive, so neither message 741 nor folding applies to it here.
    std::uint32_t sum = put_node({kOpAdd, b.line, b.file, b.lp, b.rp, sum_type, 0});
    b.n.set_op(kOpDeref);
    b.n.set_left(sum);
    b.n.set_right(0);
    b.copyType(element);
    return b.at;
}

// The left operand is the target type and the right one the expression. The checks come first,
// then the node gets its type, and castCalc comes last to fold a constant.
void ruleCast(Build& b) {
    std::uint32_t target = b.lp;
    std::uint32_t t = kindOf(target), s = kindOf(b.rt());
    int ln = static_cast<int>(b.line);
    // A cast to void accepts an operand of any kind, structures included, and there is nothing to
    // fold.
    if (t == kTyVoid) {
        b.copyType(target);
        return;
    }
    bool t_scalar = isScalar(target) != 0, s_scalar = isScalar(b.rt()) != 0;
    if (t == kTyPointer && s == kTyPointer) {
    } else if (t == kTyPointer && kindInteger(s)) {
        // A long constant must fit in 16 bits unless the target is a bank pointer: 70000L is above
        // 0xFFFF and is reported, 4660L passes. The cast is carried out in both cases.
        if ((s == kTyLong || s == kTyUlong) && isIntConstNode(b.r) && !isbankptr(target) &&
            b.r.value() > 0xFFFF)
            error(531, b.file, ln);
        if (storageKind(typ_load(target).ref()) == kTyBit) error(523, b.file, ln);
    } else if (t == kTyPointer && kindFloating(s)) {
        error(531, b.file, ln);
    } else if (s == kTyPointer && kindInteger(t)) {
    } else if (!(t_scalar && s_scalar) && s != kTyBit) {
        // A refused cast keeps the operand's type, so (struct S)i remains an int for the operators
        // around it.
        if (t != kTyBit) {
            error(531, b.file, ln);
            b.copyType(b.rt());
            return;
        }
        if (isIntConstNode(b.r)) {
            // A bit takes the lowest bit of a constant: 5 & 1 is 1. The value is written back to
            // the operand's node, so it survives the reload further down.
            b.r.set_value(b.r.value() & 1);
            enode_store(b.rp, b.r);
        }
    }
    b.copyType(target);
    // castPtr decays the type now held by the node, while castCalc below is still given the target
    // as it was written.
    if (isPtr(b.n.type())) castPtr(b.n.type());
    b.reload();
    castCalc(b.n, target, b.r);
}

// With no right operand the left one is a type, otherwise the right one is an expression. The size
// stays 0 after an error, and the node still becomes a constant.
void ruleSizeof(Build& b) {
    int ln = static_cast<int>(b.line);
    std::uint32_t size = 0;
    if (b.rp == 0) {
        std::uint32_t type = b.lp;
        std::uint32_t k = kindOf(type);
        if (type != 0 && k == kTyFunc)
            error(530, b.file, ln);
        else if (type != 0 && isIncomplete(0, type))
            error(529, b.file, ln);
        else if (type != 0 && k == kTyBit)
            error(523, b.file, ln);
        else
            size = typsize(type);
    } else {
        EnodeRec e = b.r;
        std::uint32_t expr = b.rp;
        std::uint32_t k = kindOf(e.type());
        // The node of a function name has already become a pointer to the function, so the
        // symbol's declared type is looked at as well. Without that, sizeof fn would give the size
        // of a pointer.
        bool function = k == kTyFunc || (e.op() == kOpIdent && e.value() != 0 &&
                                         kindOf(sym_load(e.value()).type()) == kTyFunc);
        // An expression without a type gives 0 and no message.
        if (e.type() == 0) {
            size = 0;
        } else if (function) {
            error(530, b.file, ln);
        } else if (isIncomplete(expr, 0)) {
            error(529, b.file, ln);
        } else if (k == kTyField || k == kTyUfield) {
            error(519, b.file, ln);
        } else if (k == kTyBit) {
            error(523, b.file, ln);
        } else {
            if (e.op() == kOpDot || e.op() == kOpArrow) {
                // A member access is measured by its right operand, the member. If that is absent
                // or an error node, the rule returns and leaves the sizeof node as it is.
                expr = e.right();
                if (expr == 0) return;
                e = enode_load(expr);
                if (e.op() == kOpError) return;
            }
            // The indirection's own type may have decayed, so the size comes from the
            // declarations: *a2 with int a2[3][4] is a row of 4 * 2 = 8 bytes.
            if (e.op() == kOpDeref)
                size = typsize(walkDeclared(expr).type);
            else if (e.op() == kOpIdent)
                size = e.value() ? typsize(sym_load(e.value()).type()) : 0;
            else if (e.op() == kOpString)
                size = e.value();
            else
                size = typsize(e.type());
        }
    }
    // The node itself turns into the constant and drops its operands, so the measured expression
    // is no longer part of the tree.
    b.n.set_op(kOpInt);
    b.n.set_value(size);
    b.n.set_left(0);
    b.n.set_right(0);
    b.n.set_type(newType(kTyUint | kTqConst));
}

namespace {

// The common kind of two integer arms.
std::uint32_t armsIntegerKind(std::uint32_t a, std::uint32_t c) {
    // The tests run from the widest kind down and the first match decides. A long beside an
    // unsigned int is therefore a long.
    auto either = [&](std::uint32_t k) { return a == k || c == k; };
    if (either(kTyUlong)) return kTyUlong;
    if (either(kTyLong)) return kTyLong;
    if (either(kTyUint) || either(kTyUshort)) return kTyUint;
    if (either(kTyInt) || either(kTyShort) || either(kTyEnum)) return kTyInt;
    // A signed and an unsigned char arm meet as ints: in a byte -1 would be 255.
    if (!charArithMode() || (either(kTyUchar) && either(kTyChar))) return kTyInt;
    return either(kTyUchar) ? kTyUchar : kTyChar;
}

} // namespace

// Gives the two arms one common type. lk and rk are working kinds that narrowing may change, so
// they can differ from the kinds in lt and rt.
void ruleArms(Build& b) {
    constExpCalc(b.lp);
    constExpCalc(b.rp);
    b.reload();
    std::uint32_t lk = storageKind(b.lt()), rk = storageKind(b.rt());
    if (charArithMode()) {
        // The left arm is narrowed first, and the right arm is then judged against the left arm's
        // new kind.
        lk = narrowSmallConst(b.lp, true, rk == kTyUchar);
        rk = narrowSmallConst(b.rp, true, lk == kTyUchar);
        // A constant that is not negative beside an unsigned char arm is one too.
        auto unsigned_arm = [](std::uint32_t arm, std::uint32_t& kind, std::uint32_t other) {
            const EnodeRec a = enode_load(arm);
            if (kind != kTyChar || other != kTyUchar || !isIntConstNode(a)) return;
            // A char constant is its byte's value (a folded cast may keep only the byte).
            if ((a.value() & 0x80) != 0 || static_cast<std::int32_t>(a.value()) < 0 ||
                a.value() > 255)
                return;
            // The stored type of the arm and the caller's kind change together. Beside an unsigned
            // char, 5 becomes unsigned char; 200 has bit 0x80 set and stays as it is.
            setKind(a.type(), kTyUchar);
            kind = kTyUchar;
        };
        unsigned_arm(b.lp, lk, rk);
        unsigned_arm(b.rp, rk, lk);
        b.reload();
    }
    std::uint32_t lt = b.lt(), rt = b.rt();
    if (kindArithmetic(lk) && kindArithmetic(rk)) {
        // Kind 0 means that an arm is floating, and typeConv then chooses the type.
        std::uint32_t kind = kindInteger(lk) && kindInteger(rk) ? armsIntegerKind(lk, rk) : 0;
        // Arms that meet as ints where char arithmetic is kept: unsigned int when an unsigned
        // constant narrowed to a byte is among them.
        if (kind == kTyInt && charArithMode() && (unsignedInC(b.lp) || unsignedInC(b.rp)))
            kind = kTyUint;
        if (kind != 0)
            b.setKind(kind);
        else
            b.setKind(typeConv(b.at, b.lp, b.rp));
        return;
    }
    bool ca = charArithMode();
    if (lk == kTyBit && rk == kTyBit) {
        b.setKind(ca ? kTyBit : kTyInt);
        return;
    }
    // With one bit arm the other arm decides, if it is arithmetic. Any other partner falls through
    // to the checks below.
    if (lk == kTyBit || rk == kTyBit) {
        std::uint32_t arm = lk == kTyBit ? rt : lt;
        std::uint32_t ak = lk == kTyBit ? rk : lk;
        if (kindArithmetic(ak)) {
            // The new type keeps the other arm's qualifiers with the kind cleared, and setKind
            // then fills in the kind.
            b.n.set_type(newType(typeIs(arm) & ~kTyKindMask));
            b.setKind(ca && isCharKind(ak) ? ak : promotedKind(arm));
            return;
        }
    }
    int ln = static_cast<int>(b.line);
    bool lp = isPtr(lt) != 0, rp = isPtr(rt) != 0;
    if ((lk == kTyStruct || lk == kTyUnion) && isMatch(lt, rt)) {
        b.copyType(lt);
    } else if (lk == kTyVoid && rk == kTyVoid) {
        b.copyType(lt);
    } else if (lp && rp) {
        // If exactly one arm points to void, the result has that arm's type.
        bool lv = pointsToVoid(lt), rv = pointsToVoid(rt);
        if (lv != rv) {
            pointToVoid(lv ? rt : lt);
            b.copyType(lv ? lt : rt);
        } else if (isMatch(lt, rt)) {
            b.copyType(lt);
        } else {
            // Pointers to different types are reported. The result is the right arm's type if that
            // is a bank pointer, otherwise the left arm's.
            error(411, b.file, ln);
            b.copyType(isbankptr(rt) ? rt : lt);
        }
    } else if ((lp && isNull(b.rp)) || (rp && isNull(b.lp))) {
        b.copyType(lp ? lt : rt);
    } else if (lp || rp) {
        error(414, b.file, ln);
        b.copyType(lt);
    } else {
        // Reports each arm that is not arithmetic, and gives the node the type of an arithmetic
        // arm where one exists.
        if (!kindArithmetic(lk)) b.bad(b.lp);
        if (!kindArithmetic(rk)) b.bad(b.rp);
        b.copyType(kindArithmetic(lk) ? lt : rt);
    }
}

} // namespace q3v::front
