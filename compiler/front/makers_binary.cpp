// Binary operators: the node with its operands, bit operands, the arithmetic, shift,
// comparison and logical rules, `?:` and the assignments. Pointer arithmetic, subscripts,
// casts, `sizeof` and the arms of `?:` are in makers_pointer.cpp.
#include "compiler/core/messages.h"
#include "compiler/front/byte_values.h"
#include "compiler/front/fold.h"
#include "compiler/front/front_state.h"
#include "compiler/front/makers.h"
#include "compiler/front/parser.h"
#include "compiler/front/records.h"
#include "compiler/front/types.h"
#include "compiler/front/use_checks.h"

namespace q3v::front {
namespace {

using namespace core;

bool inRange(std::uint32_t op, std::uint32_t lo, std::uint32_t hi) {
    return op >= lo && op <= hi;
}
bool isAssignOp(std::uint32_t op) {
    return inRange(op, kOpAssign, kOpOrAssign);
}
bool isCompare(std::uint32_t op) {
    return inRange(op, kOpLt, kOpNe);
}
bool isShift(std::uint32_t op) {
    return op == kOpShl || op == kOpShr;
}

// ---- Bit operands ----

enum class Need { None, Integer, Arithmetic, Scalar, AssignArith, AssignInteger };

Need bitNeed(std::uint32_t op) {
    switch (op) {
    case kOpAnd:
    case kOpMod:
    case kOpShl:
    case kOpShr:
    case kOpXor:
    case kOpOr:
        return Need::Integer;
    case kOpMul:
    case kOpAdd:
    case kOpSub:
    case kOpDiv:
        return Need::Arithmetic;
    case kOpAndAnd:
    case kOpOrOr:
        return Need::Scalar;
    case kOpMulAssign:
    case kOpDivAssign:
    case kOpAddAssign:
    case kOpSubAssign:
        return Need::AssignArith;
    case kOpModAssign:
    case kOpShlAssign:
    case kOpShrAssign:
    case kOpAndAssign:
    case kOpXorAssign:
    case kOpOrAssign:
        return Need::AssignInteger;
    default:
        return isCompare(op) ? Need::Arithmetic : Need::None;
    }
}

bool meets(Need need, std::uint32_t kind) {
    switch (need) {
    case Need::Integer:
    case Need::AssignInteger:
        return kindInteger(kind);
    case Need::Arithmetic:
    case Need::AssignArith:
        return kindArithmetic(kind);
    case Need::Scalar:
        return kindArithmetic(kind) || kind == kTyPointer;
    default:
        return true;
    }
}

bool isZeroOrOne(const EnodeRec& n) {
    return isIntConstNode(n) && n.value() <= 1;
}

// Operators with a bit on either side; false when neither side is a bit.
bool bitOperands(Build& b) {
    std::uint32_t op = b.op;
    std::uint32_t lk = storageKind(b.lt()), rk = storageKind(b.rt());
    if (lk != kTyBit && rk != kTyBit) return false;
    bool ca = charArithMode();
    Need need = bitNeed(op);
    bool assigning = need == Need::AssignArith || need == Need::AssignInteger;
    bool refused = false;
    for (std::uint32_t side : {b.lp, b.rp}) {
        std::uint32_t k = side == b.lp ? lk : rk;
        if (k == kTyBit || meets(need, k)) continue;
        if (assigning) {
            if (!refused) error(402, b.file, static_cast<int>(b.line));
            refused = true;
        } else {
            b.bad(side);
        }
    }
    if (ca) {
        if (!isShift(op) && b.l.type() != 0) lk = narrowSmallConst(b.lp, true, false);
        if (b.r.type() != 0) rk = narrowSmallConst(b.rp, true, false);
        b.reload();
    }
    const std::uint32_t wide = ca ? kTyChar : kTyInt;
    auto general = [&] {
        if (lk == kTyBit && rk == kTyBit) return ca ? kTyUchar : kTyInt;
        std::uint32_t other = lk == kTyBit ? rk : lk;
        return !ca && isCharKind(other) ? kTyInt : other;
    };
    std::uint32_t kind = 0;
    if (op == kOpAnd) {
        kind = ca ? kTyBit : kTyInt;
    } else if (isShift(op) || inRange(op, kOpMulAssign, kOpAndAssign)) {
        kind = lk;
    } else if (isCompare(op)) {
        kind = wide;
    } else if (op == kOpAndAnd || op == kOpOrOr) {
        bool left_zero = isIntConstNode(b.l) && b.l.value() == 0;
        if (isIntConstNode(b.l) && left_zero == (op == kOpAndAnd)) {
            b.n.set_op(kOpInt);
            b.n.set_value(op == kOpAndAnd ? 0 : 1);
            b.n.set_left(0);
            b.n.set_right(0);
            b.n.set_type(newType(kTyInt | kTqConst));
            return true;
        }
        kind = wide;
    } else if (op == kOpAssign || op == kOpXorAssign || op == kOpOrAssign) {
        kind = lk;
        if (lk == kTyBit && isConstNode(b.r) && !isZeroOrOne(b.r))
            error(523, b.file, static_cast<int>(b.line));
    } else if (op == kOpXor || op == kOpOr) {
        bool l_bitlike = lk == kTyBit || isZeroOrOne(b.l);
        bool r_bitlike = rk == kTyBit || isZeroOrOne(b.r);
        kind = (lk == kTyBit && rk == kTyBit) || (l_bitlike && r_bitlike) ? kTyBit : general();
    } else {
        kind = general();
    }
    if (isAssignOp(op))
        b.copyType(b.lt());
    else
        b.setKind(kind);
    if (isAssignOp(op) && !isModLval(b.lp)) constModError(b.lp, b.file, b.line);
    if ((op == kOpAddAssign || op == kOpSubAssign) && isfuncptr_sa(b.lt())) b.bad(b.lp);
    return true;
}

// ---- Arithmetic, bitwise, shifts, comparisons, logic ----

// Both operands of the class: the conversions and the fold; otherwise 533 on each offending
// side and the type that the rule gives.
void arithmetic(Build& b, bool integer, bool result_int) {
    auto ok = [&](std::uint32_t type) { return integer ? isInteger(type) : isArithmetic(type); };
    bool lok = ok(b.lt()), rok = ok(b.rt());
    if (lok && rok) {
        std::uint32_t word = typeConv(b.at, b.lp, b.rp);
        b.setKind(word);
        b.fold();
        return;
    }
    if (!lok) b.bad(b.lp);
    if (!rok) b.bad(b.rp);
    if (result_int)
        b.setKind(kTyInt);
    else
        b.copyType(lok ? b.lt() : b.rt());
}

void shift(Build& b) {
    ambiguousOp(b.op, b.lp, b.rp);
    if (!isInteger(b.lt()) || !isInteger(b.rt())) {
        if (!isInteger(b.lt())) b.bad(b.lp);
        if (!isInteger(b.rt())) b.bad(b.rp);
        b.copyType(b.lt());
        return;
    }
    bool ca = charArithMode();
    std::uint32_t kind = kindOf(b.lt());
    // A constant shifted is folded as C shifts it, in int: (unsigned char)128 << 4 is 2048.
    if (!(ca && isCharKind(kind) && !isConstNode(b.l))) {
        kind = promotedKind(b.lt());
        if (kindOf(b.lt()) != kTyField && kindOf(b.lt()) != kTyUfield) intExpand(b.lt());
    }
    if (!(ca && isCharKind(kindOf(b.rt()))) && kindOf(b.rt()) != kTyField &&
        kindOf(b.rt()) != kTyUfield)
        intExpand(b.rt());
    b.copyType(b.lt());
    b.setKind(kind);
    b.reload();
    // A signed right shift by more than the width is a shift by width - 1; the count written
    // back is the one the fold uses.
    if (b.op == kOpShr && isIntConstNode(b.r) && isConstNode(b.l) &&
        !kindUnsigned(kindOf(b.lt())) && !isPtr(b.lt())) {
        std::uint32_t bits = bitSize(b.lt());
        if (bits != 0 && b.r.value() > bits - 1) {
            b.r.set_value(bits - 1);
            enode_store(b.rp, b.r);
        }
    }
    b.fold();
}

void relational(Build& b) {
    ambiguousOp(b.op, b.lp, b.rp);
    b.setKind(kTyInt);
    if (isArithmetic(b.lt()) && isArithmetic(b.rt())) {
        outRangeComp(b.lp, b.rp);
        typeConv(b.at, b.lp, b.rp);
        b.fold();
        return;
    }
    if (isPtr(b.lt())) {
        if (!isPtr(b.rt()))
            error(414, b.file, static_cast<int>(b.line));
        else if (!isMatch(b.lt(), b.rt()))
            error(412, b.file, static_cast<int>(b.line));
        else
            b.fold();
        return;
    }
    if (!isArithmetic(b.lt())) b.bad(b.lp);
    if (!isArithmetic(b.rt())) b.bad(b.rp);
}

void equality(Build& b) {
    ambiguousOp(b.op, b.lp, b.rp);
    b.setKind(kTyInt);
    std::uint32_t lt = b.lt(), rt = b.rt();
    if (isArithmetic(lt) && isArithmetic(rt)) {
        outRangeComp(b.lp, b.rp);
        typeConv(b.at, b.lp, b.rp);
        b.fold();
        return;
    }
    int ln = static_cast<int>(b.line);
    if (isPtr(lt) && isPtr(rt)) {
        bool lv = pointsToVoid(lt), rv = pointsToVoid(rt);
        if (lv != rv) {
            pointToVoid(lv ? rt : lt);
            b.fold();
        } else if (isMatch(lt, rt)) {
            b.fold();
        } else {
            error(412, b.file, ln);
        }
        return;
    }
    if ((isPtr(lt) && isNull(b.rp)) || (isPtr(rt) && isNull(b.lp))) {
        b.fold();
        return;
    }
    if (isPtr(lt) || isPtr(rt)) {
        error(412, b.file, ln);
        return;
    }
    if (!isArithmetic(lt)) b.bad(b.lp);
    if (!isArithmetic(rt)) b.bad(b.rp);
}

void logical(Build& b) {
    b.setKind(kTyInt);
    if (isScalar(b.lt()) && isScalar(b.rt())) {
        b.fold();
        return;
    }
    if (!isScalar(b.lt())) b.bad(b.lp);
    if (!isScalar(b.rt())) b.bad(b.rp);
}

void conditional(Build& b) {
    if (!isScalar(b.lt()) && storageKind(b.lt()) != kTyBit)
        error(538, b.file, static_cast<int>(b.line));
    b.copyType(b.rt());
    b.fold();
}

// ---- Assignments ----

void assignment(Build& b) {
    constExpCalc(b.rp);
    b.reload();
    if (!isModLval(b.lp)) constModError(b.lp, b.file, b.line);
    // A pointer to an array is checked by its declaration: its tree type has decayed to a
    // pointer to pointer, which any other row size would match.
    std::uint32_t target = b.lt();
    if (isPtr(target)) {
        const Declared d = walkDeclared(b.lp);
        if (d.exact && d.type != 0 && kindOf(d.type) == kTyPointer) target = d.type;
    }
    assignCheck(target, b.rp, "=", true, b.file, b.line);
    b.copyType(b.lt());
}

void compound(Build& b) {
    constExpCalc(b.rp);
    b.reload();
    std::uint32_t op = b.op;
    int ln = static_cast<int>(b.line);
    if (!isModLval(b.lp)) constModError(b.lp, b.file, b.line);
    b.copyType(b.lt());
    if (op == kOpAddAssign || op == kOpSubAssign) {
        if (isfuncptr_sa(b.lt()))
            b.bad(b.lp);
        else if (isPtr(b.lt()) && isInteger(b.rt()))
            return;
        else if (isArithmetic(b.lt()) && isArithmetic(b.rt()))
            signCheck(b.lt(), b.rp);
        else
            error(402, b.file, ln);
        return;
    }
    bool integer = !(op == kOpMulAssign || op == kOpDivAssign);
    auto ok = [&](std::uint32_t kind) {
        return integer ? kindInteger(kind) : kindArithmetic(kind);
    };
    std::uint32_t tk = storageKind(b.lt());
    bool good = true;
    if (!ok(tk)) {
        error(402, b.file, ln);
        good = false;
    }
    if (!ok(kindOf(b.rt()))) {
        error(402, b.file, ln);
        good = false;
    }
    if (!good) return;
    // A constant divisor of a char is narrowed to the char's own signedness only: beside an
    // unsigned char a negative one stays an int, beside a signed char an unsigned one stays
    // an unsigned int (gc %= 2u divides 65535u for -1), as C divides by them.
    if ((op == kOpDivAssign || op == kOpModAssign) && charArithMode() && isCharKind(tk) &&
        (tk == kTyUchar || storageKind(b.rt()) != kTyUint))
        narrowSmallConst(b.rp, tk == kTyChar, tk == kTyUchar);
    if (op != kOpShlAssign && op != kOpShrAssign) signCheck(b.lt(), b.rp);
}

void watch(const Build& b) {
    std::uint32_t op = b.op;
    if (inRange(op, kOpAnd, kOpSub) || inRange(op, kOpDiv, kOpOrOr))
        w505lock(op, b.line);
    else if (isAssignOp(op) || op == kOpArms || op == kOpCall || op == kOpIndex)
        w505off();
}

bool bitRulesApply(std::uint32_t op) {
    return op != kOpSizeof && op != kOpCond && op != kOpArms && op != kOpCast && op != kOpCall &&
           op != kOpIndex;
}

void rule(Build& b) {
    switch (b.op) {
    case kOpMul:
    case kOpDiv:
        arithmetic(b, false, false);
        break;
    case kOpMod:
        arithmetic(b, true, false);
        break;
    case kOpAnd:
    case kOpXor:
    case kOpOr:
        ambiguousOp(b.op, b.lp, b.rp);
        arithmetic(b, true, true);
        break;
    case kOpShl:
    case kOpShr:
        shift(b);
        break;
    case kOpAdd:
    case kOpSub:
        ruleAdditive(b);
        break;
    case kOpLt:
    case kOpGt:
    case kOpLe:
    case kOpGe:
        relational(b);
        break;
    case kOpEq:
    case kOpNe:
        equality(b);
        break;
    case kOpAndAnd:
    case kOpOrOr:
        logical(b);
        break;
    case kOpCond:
        conditional(b);
        break;
    case kOpArms:
        ruleArms(b);
        break;
    case kOpAssign:
        assignment(b);
        break;
    case kOpCast:
        ruleCast(b);
        break;
    case kOpSizeof:
        ruleSizeof(b);
        break;
    case kOpCall: {
        std::uint32_t fn = b.lt();
        if (isPtr(fn)) fn = typ_load(fn).ref();
        b.copyType(kindOf(fn) == kTyFunc ? typ_load(fn).ref() : 0);
        if (isPtr(b.n.type())) castPtr(b.n.type());
        break;
    }
    default:
        if (inRange(b.op, kOpMulAssign, kOpOrAssign)) compound(b);
        break;
    }
}

// Char-arithmetic mode: the operands whose whole value the operator uses, computed in int
// when their byte may not be that value. An operator whose other side is wider promotes its
// char side in typeConv, which does the same.
void wholeOperands(Build& b) {
    if (!charArithMode()) return;
    const std::uint32_t op = b.op;
    const bool target_char = op != kOpCast && op != kOpSizeof && op != kOpCall &&
                             isCharKind(storageKind(b.lt()));
    bool left = false, right = false;
    if (op == kOpDiv || op == kOpMod || isCompare(op) || op == kOpAndAnd || op == kOpOrOr) {
        left = right = true;
    } else if (op == kOpShr) {
        left = right = true;
    } else if (op == kOpShl || op == kOpShlAssign || op == kOpShrAssign || op == kOpDivAssign ||
               op == kOpModAssign || op == kOpIndex) {
        right = true;
    } else if (op == kOpCond) {
        left = true;
    } else if (op == kOpCast) {
        right = !isCharKind(kindOf(b.lp));
    } else if (op == kOpArms) {
        left = right = !(isCharKind(storageKind(b.lt())) && isCharKind(storageKind(b.rt()))) ||
                       signsDiffer(b.lp, b.rp);
    } else if ((op == kOpAdd || op == kOpSub) && (isPtr(b.lt()) || isPtr(b.rt()))) {
        left = right = true;
    } else if (isAssignOp(op)) {
        right = !target_char;
    }
    if (left && op != kOpCast) wholeValue(b.lp);
    if (right) wholeValue(b.rp);
    b.reload();
}

// An operand that stops the maker: an error node, or one that no maker typed (its message,
// if any, came where it arose).
bool stops(std::uint32_t pos, const EnodeRec& n) {
    return pos == 0 || n.op() == kOpError || n.type() == 0;
}

} // namespace

std::uint32_t b_make(std::uint32_t code, std::uint32_t left, std::uint32_t right, Pos pos) {
    Build b;
    b.op = code;
    b.file = pos->w;
    b.line = pos->v;
    b.lp = left;
    b.rp = right;
    b.at = put_node({code, b.line, b.file, left, right, newType(kTyInt), 0});
    b.n = enode_load(b.at);
    if (code == kOpSizeof && right != 0) {
        b.r = enode_load(right);
        if (b.r.op() == kOpError) return right;
    }
    bool reads_left = code != kOpCast && code != kOpSizeof;
    if (reads_left) b.l = enode_load(left);
    if (code != kOpSizeof) {
        if (right != 0) b.r = enode_load(right);
        if (reads_left && stops(left, b.l)) return left;
        // A call's argument list is no operand of its own.
        if (code != kOpCall && stops(right, b.r)) return right;
        // A cast to no type (a type name that was not understood) keeps its operand.
        if (code == kOpCast && left == 0) return right;
    }
    if (code == kOpIndex && isInteger(b.lt())) {
        std::swap(b.lp, b.rp);
        std::swap(b.l, b.r);
        b.n.set_left(b.lp);
        b.n.set_right(b.rp);
    }
    watch(b);
    wholeOperands(b);
    std::uint32_t result = b.at;
    if (bitRulesApply(code) && bitOperands(b)) {
    } else if (code == kOpIndex) {
        result = ruleSubscript(b);
    } else {
        rule(b);
    }
    enode_store(b.at, b.n);
    if (reads_left && code != kOpIndex && code != kOpCall && code != kOpArms)
        refSet(code, b.lp, b.rp, b.file, b.line);
    if (reads_left && code == kOpIndex) {
        // a[i] reads i, and p[i] reads the pointer p; an array itself is only addressed.
        refSet(kOpValue, b.rp, 0, b.file, b.line);
        std::uint32_t sym = getIdent(b.lp);
        if (sym == 0 || kindOf(sym_load(sym).type()) != kTyArray)
            refSet(kOpValue, b.lp, 0, b.file, b.line);
    }
    return result;
}

} // namespace q3v::front
