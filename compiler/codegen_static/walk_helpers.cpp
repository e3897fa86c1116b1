// What the operators of the static walk share: symbol references as descriptors, the
// classes of subtrees and the order of operands, the registers freed before a binary
// operator, the conditional-jump walk, and the predicates on descriptors and types.
#include "compiler/codegen_static/compare.h"
#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/bit_values.h"
#include "compiler/codegen/shared/expr_nodes.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/relation_table.h"
#include "compiler/codegen/shared/walk.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;

bool byte_arith_forced = false;

namespace {

constexpr std::uint32_t kByteArith = 0x08, kOrderOpt = 0x800000;

ENode* left_of(ENode* n) {
    return expr_node(n->w[3]);
}
ENode* right_of(ENode* n) {
    return expr_node(n->w[4]);
}

bool unary_kind(std::uint32_t k) {
    return k == kOpPreInc || k == kOpPreDec || k == kOpCompl || k == kOpNot ||
           (k >= kOpDeref && k <= kOpPostDec);
}
bool binary_kind(std::uint32_t k) {
    return (k >= kOpAnd && k <= kOpSub) || (k >= kOpDiv && k <= kOpCond) ||
           (k >= kOpAssign && k <= kOpComma) || k == kOpDot || k == kOpArrow || k == kOpCall;
}

// The innermost address of an indirection, through further indirections, address-ofs and
// casts.
ENode* innermost(ENode* n) {
    ENode* a = left_of(n);
    while (a != nullptr && (a->w[0] == kOpDeref || a->w[0] == kOpAddr || a->w[0] == kOpCast))
        a = a->w[0] == kOpCast ? right_of(a) : left_of(a);
    return a;
}
bool deref_of_variable(ENode* n) {
    ENode* a = innermost(n);
    return a != nullptr && !iscon(a);
}

bool busy(std::uint32_t pair) {
    const std::uint32_t s = isreg(pair);
    return s == kStBusy || s == kStSplit;
}
bool spillable(std::uint32_t pair) {
    const RegEntry& e = regtbl[pair];
    return e.pstat == kStBusy ||
           (e.pstat == kStSplit && e.lstat != kStRegVar && e.hstat != kStRegVar &&
            e.lstat != kStReserved && e.hstat != kStReserved);
}

std::uint32_t front_kind(ENode* n) {
    return n == nullptr ? 0 : type_kind(d_type(n));
}

bool symbol_or_const(ENode* n) {
    return n != nullptr && (n->w[0] == kDIdent || iscon(n));
}

} // namespace

bool byte_arith() {
    return byte_arith_forced || (blk().code_bits & kByteArith) != 0;
}

bool iscon(const ENode* n) {
    return n != nullptr && is_icon(n->w[0]);
}
bool ispora(std::uint32_t type) {
    const std::uint32_t k = type_kind(type);
    return k == kTyPointer || k == kTyArray;
}
bool isfuncptr(std::uint32_t type) {
    const std::uint32_t k = type_kind(type);
    if (k == kTyFunc) return true;
    return k == kTyPointer && type_kind(typ_load(type).ref()) == kTyFunc;
}

std::uint32_t isflashadr(std::uint32_t sym) {
    if (sym == 0) return 0;
    const SymRec s = sym_load(sym);
    if (type_kind(s.type()) != kTyFunc) return 0;
    const TypRec t = typ_load(s.type());
    if (!(t.attr() & kFnExtTable) || blk().flash_table != 0) return 0;
    return t.extno() * 3u + blk().vector_base + 96u;
}

std::uint32_t pointer_to(std::uint32_t type) {
    return pointer_type(type);
}

std::uint32_t target_of(std::uint32_t type) {
    const TypRec t = typ_load(type);
    if (type_kind(type) == kTyArray && t.list() != 0) return t.list();
    return t.ref();
}

void symnode(ENode* n) {
    const std::uint32_t sym = d_val(n);
    const SymRec s = sym_load(sym);
    std::uint32_t type = s.type();
    const TypRec t = typ_load(type);
    if ((t.kind() & (kTqConst | kTqEnumConst)) == (kTqConst | kTqEnumConst)) {
        std::uint32_t v = 0;
        if (s.init() != 0)
            v = enode_load(s.init()).value();
        else
            cg_error(330);
        n->w[0] = kDIcon;
        d_val(n) = v;
        d_ofs(n) = 0;
        settype(n, kTyUint);
        return;
    }
    std::uint32_t k = type_kind(type);
    const std::uint32_t st = s.storage();
    if ((st & core::kStorageClassMask) == kStParam && (k == kTyArray || k == kTyFunc)) {
        type = pointer_to(k == kTyArray ? target_of(type) : type);
        k = kTyPointer;
    }
    d_type(n) = type;
    d_ofs(n) = s.value();
    if (k == kTyFunc || s.cls() == kClsFunction) {
        if ((t.attr() & (kFnCompiler | kFnDiEi)) && p_funcsw == 0) {
            const std::string name = sym_name(sym);
            cg_error(711, name.c_str(), nowFuncName);
        }
        n->w[0] = kDAddrConst;
        d_ofs(n) = 0;
        return;
    }
    if (k == kTyArray) {
        n->w[0] = kDAddrConst;
        return;
    }
    object_place(n, k);
}

void object_place(ENode* n, std::uint32_t k) {
    const SymRec s = sym_load(d_val(n));
    const std::uint32_t st = s.storage();
    if (st & kStRegister) {
        n->w[0] = st & kStSreg ? kDArea : kDRegVar;
        d_reg(n) = s.value();
        if (n->w[0] == kDRegVar) d_ofs(n) = 0;
    } else if (st & kStSreg) {
        n->w[0] = k == kTyBit ? kDBitVar : kDSaddr;
    } else if (st & kStSfrMask) {
        n->w[0] = kDSfr;
    } else {
        n->w[0] = kDStatic;
    }
}

bool hasderef(ENode* n) {
    if (n == nullptr) return false;
    const std::uint32_t k = n->w[0];
    if (k == kOpArrow) return true;
    if (k == kOpDeref && deref_of_variable(n)) return true;
    if (k == kOpSizeof || k == kOpCast) return hasderef(right_of(n));
    if (unary_kind(k)) return hasderef(left_of(n));
    if (binary_kind(k)) return hasderef(left_of(n)) || hasderef(right_of(n));
    return false;
}

std::uint32_t exclass(ENode* n, int distinguish) {
    if (n == nullptr) return 0;
    const std::uint32_t k = n->w[0];
    switch (k) {
    case kOpPreInc:
    case kOpPreDec:
    case kOpCompl:
    case kOpNot:
    case kOpPlus:
    case kOpNeg:
    case kOpPostInc:
    case kOpPostDec:
        return 3;
    case kOpDot:
    case kOpArrow:
        return 1;
    case kOpDeref:
        return deref_of_variable(n) ? 1 : 0;
    default:
        break;
    }
    if ((k >= kOpAnd && k <= kOpSub) || (k >= kOpDiv && k <= kOpOrOr) ||
        (k >= kOpAssign && k <= kOpOrAssign))
        return distinguish == 1 && hasderef(n) ? 2 : 4;
    return 0;
}

bool rightfirst(ENode* n) {
    if (!(blk().code_bits & kOrderOpt)) return false;
    if (n->w[0] == kOpShl || n->w[0] == kOpShr) return true;
    const std::uint32_t l = exclass(left_of(n), 1), r = exclass(right_of(n), 1);
    if (l == 1 && r == 2) return true;
    return l == 4 && r == 1 && isreg(kHL) == kStFree;
}

bool sameaddr(ENode* a, ENode* b, int regflag) {
    if (a == nullptr || b == nullptr || a->w[0] != b->w[0]) return false;
    const std::uint32_t k = a->w[0];
    if (k == kOpDot || k == kOpArrow)
        return sameaddr(left_of(a), left_of(b), regflag) &&
               sameaddr(right_of(a), right_of(b), regflag);
    if (k == kOpDeref) {
        ENode* x = left_of(a);
        ENode* y = left_of(b);
        if (x == nullptr || y == nullptr || x->w[0] != kOpAdd || y->w[0] != kOpAdd)
            return sameaddr(x, y, regflag);
        return sameaddr(left_of(x), left_of(y), regflag) &&
               sameaddr(right_of(x), right_of(y), regflag);
    }
    if (k == kDIdent) {
        if (d_val(a) != d_val(b)) return false;
        const SymRec s = sym_load(d_val(a));
        if (type_kind(s.type()) == kTyPointer) return false;
        return regflag != 1 || (s.storage() & kStSreg) != 0;
    }
    if (is_icon(k)) return d_val(a) == d_val(b);
    return false;
}

namespace {

// Whether the low byte of the tree's value follows from its operands' low bytes alone, so
// that it may be computed in bytes: a relation, a division or a right shift needs the
// operands' whole values.
bool low_bytes_suffice(ENode* e) {
    if (e == nullptr || symbol_or_const(e)) return true;
    switch (e->w[0]) {
    case kOpAdd:
    case kOpSub:
    case kOpMul:
    case kOpAnd:
    case kOpOr:
    case kOpXor:
        return low_bytes_suffice(left_of(e)) && low_bytes_suffice(right_of(e));
    case kOpNeg:
    case kOpCompl:
    case kOpPlus:
        return low_bytes_suffice(left_of(e));
    default:
        return false;
    }
}

} // namespace

bool narrowadj(ENode* n, ENode* left) {
    if (n == nullptr || left == nullptr) return false;
    const std::uint32_t lk = type_kind(sym_load(d_val(left)).type());
    ENode* a = left_of(n);
    ENode* b = right_of(n);
    if (lk == kTyBit) {
        const auto bitlike = [](ENode* e) {
            return e == nullptr || iscon(e) ||
                   (e->w[0] == kDIdent && type_kind(sym_load(d_val(e)).type()) == kTyBit);
        };
        if (!bitlike(a) || !bitlike(b)) return false;
        switch (n->w[0]) {
        case kOpMul:
        case kOpDiv:
        case kOpAndAnd:
            n->w[0] = kOpAnd;
            return true;
        case kOpAdd:
        case kOpSub:
            n->w[0] = kOpXor;
            return true;
        case kOpOrOr:
            n->w[0] = kOpOr;
            return true;
        case kOpNot:
            n->w[0] = kOpCompl;
            return true;
        default:
            return false;
        }
    }
    if (lk < kTyChar || lk > kTyUint) return false;
    if (!low_bytes_suffice(n)) return false;
    const std::uint32_t lsize = lk <= kTyUchar ? 1 : 2;
    bool applied = false;
    for (ENode* e : {n, a, b}) {
        if (!symbol_or_const(e)) continue;
        if (e->w[0] == kDIdent) {
            const SymRec s = sym_load(d_val(e));
            // A callee is no operand to narrow (a built-in's name read as a value is 711).
            if ((s.storage() & kStSfrMask) || type_kind(s.type()) == kTyFunc) continue;
            symnode(e);
            if (e->w[0] == kDAddrConst) continue;
        }
        const std::uint32_t ek = cg_tname(e);
        if (ek < kTyChar || ek > kTyUlong) continue;
        const std::uint32_t esize = ek <= kTyUchar ? 1 : ek <= kTyUint ? 2 : 4;
        if (esize <= lsize) continue;
        const std::uint32_t saved = CastCalc;
        CastCalc = 2;
        if (lsize == 1)
            conv2char(e);
        else
            conv2int(e);
        settype(e, lk);
        CastCalc = saved;
        applied = true;
        if (e == n) break;
    }
    return applied;
}

void loadleft(ENode* left, ENode* n) {
    ENode* r = right_of(n);
    // An [HL+B] left holds HL and B, which the right side's own access needs: read it first.
    const bool indexed = left->w[0] == kDIndexed && chkfreeidx() < 2;
    if (left_of(n) == left && hasderef(r) && (left->w[0] == kDIndirect || indexed)) {
        if (chkfreeidx() < 2) {
            cg_load(left);
            return;
        }
        const std::uint32_t rc = exclass(r, 0);
        if (rc == 3 || rc == 4) {
            const std::uint32_t lk = cg_tname(left);
            if (n->w[0] == kOpSub && (lk == kTyChar || lk == kTyUchar))
                cg_load(left);
            else
                isindex(left);
            return;
        }
        if (!(ispora(d_type(left)) && n->w[0] == kOpAdd)) {
            use_reg(kHL, nullptr, kTagAddr);
            freereg(kHL);
        }
    }
    isindex(left);
}

void prepregs(ENode* n) {
    if (isreg(kB) == kStRegVar || isreg(kC) == kStRegVar) {
        push_reg(kBC);
        freereg(kBC);
    }
    int f = 0;
    for (std::uint32_t p = 0; p < 4; ++p)
        if (isreg(p) == kStFree) ++f;
    const int r = isreg(kDE) == kStRegVar || isreg(kD) == kStRegVar || isreg(kE) == kStRegVar ||
                          isreg(kD) == kStReserved
                      ? 1
                      : 0;
    const int u = 4 - f - r;
    ENode* l = left_of(n);
    ENode* rt = right_of(n);
    const int nd = (hasderef(l) ? 1 : 0) + (hasderef(rt) ? 1 : 0);
    const std::uint32_t op = n->w[0];
    if (f < 3) {
        if (f == 2 && nd == 0) {
            if (u != 1 || !busy(kAX)) return;
            const auto ptr_symbol = [](ENode* e) {
                return e != nullptr && e->w[0] == kDIdent && ispora(sym_load(d_val(e)).type());
            };
            if (op == kOpAdd && (ptr_symbol(l) || ptr_symbol(rt))) {
                push_reg(kAX);
                return;
            }
            if (op == kOpAnd || op == kOpAdd || op == kOpSub || op == kOpXor || op == kOpOr) return;
            use_reg(kBC, nullptr, kTagWord);
            use_reg(kAX, nullptr, kTagWord);
            freereg(kBC);
            freereg(kAX);
            return;
        }
        for (std::uint32_t p : {kAX, kBC, kHL})
            if (spillable(p)) push_reg(p);
        return;
    }
    if ((op == kOpMul || op == kOpDiv || op == kOpMod) && nd == 0 && busy(kAX)) {
        const std::uint32_t lk = front_kind(l), rk = front_kind(rt);
        const bool bytes =
            (lk == kTyUchar && rk == kTyUchar) ||
            (byte_arith() && (lk == kTyChar || lk == kTyUchar) &&
             (rk == kTyChar || rk == kTyUchar)) ||
            (op != kOpMul && lk == kTyUint && l != nullptr && l->w[0] == kDIdent && rk == kTyUchar);
        const std::uint32_t deuse = sf.deuseflag;
        if (isreg(kA) != kStFree && isreg(kX) == kStFree && bytes) {
            use_reg(kC, nullptr, kTagByte);
            use_reg(kAX, nullptr, kTagWord);
            freereg(kC);
            freereg(kAX);
        } else {
            use_reg(kBC, nullptr, kTagWord);
            const bool de = isreg(kDE) == kStFree && isreg(kHL) == kStFree;
            if (de) use_reg(kDE, nullptr, kTagWord);
            use_reg(kAX, nullptr, kTagWord);
            freereg(kBC);
            if (de) freereg(kDE);
            freereg(kAX);
        }
        sf.deuseflag = deuse;
        return;
    }
    if (nd == 1 && busy(kAX)) {
        use_reg(kBC, nullptr, kTagWord);
        use_reg(kAX, nullptr, kTagWord);
        freereg(kBC);
        freereg(kAX);
    }
}

void cg_cexp_node(ENode* n, int sense, std::uint32_t label) {
    if (n == nullptr) return;
    putlineno(n->w[1], n->w[2]);
    reg_mark(n, left_of(n), right_of(n));
    const std::uint32_t k = n->w[0];
    ENode* l = left_of(n);
    ENode* r = right_of(n);
    if (k >= kOpLt && k <= kOpNe) {
        ENode* first = rightfirst(n) ? r : l;
        for (ENode* e : {first, first == l ? r : l}) {
            cg_exp(e);
            out_of_carry(e);
            // As for the binary operators: an address on the left holds pointer registers
            // the right side's access may need.
            if (e == l && first == l && l != nullptr &&
                (l->w[0] == kDIndirect || l->w[0] == kDIndexed))
                loadleft(l, n);
        }
        for (ENode* e : {l, r})
            if (e != nullptr && (e->w[0] == kDIndirect || e->w[0] == kDIndexed)) isindex(e);
        if (l != nullptr && r != nullptr) {
            cg_typadj(k, l, r, d_type(n));
            cg_ccjump(sense == 1 ? k : relation_row(k).inverse, label, l, r);
        }
    } else if (k == kOpAndAnd || k == kOpOrOr) {
        const bool is_and = k == kOpAndAnd;
        const std::uint32_t decide = is_and ? 0 : 1;
        const auto is_decider = [&](ENode* e) {
            return iscon(e) && (d_val(e) != 0) == (decide != 0);
        };
        const int jump_on = is_and ? 0 : 1; // the sense whose branch the deciding constant takes
        if (is_decider(l)) {
            if (sense == jump_on) cg_jmp(label);
        } else if (is_decider(r)) {
            cg_exp(l);
            freenode(l);
            if (sense == jump_on) cg_jmp(label);
        } else if (sense == (is_and ? 1 : 0)) {
            const std::uint32_t m = getlabel();
            cg_cexp_node(l, is_and ? 0 : 1, m);
            cg_cexp_node(r, sense, label);
            genlabel(m, 0);
        } else {
            cg_cexp_node(l, sense, label);
            cg_cexp_node(r, sense, label);
        }
    } else if (is_icon(k)) {
        if ((d_val(n) != 0) == (sense != 0)) cg_jmp(label);
    } else if (k == kOpNot) {
        cg_cexp_node(l, sense == 0 ? 1 : 0, label);
    } else if (k == kOpComma) {
        cg_exp(l);
        freenode(l);
        cg_cexp_node(r, sense, label);
    } else if (k == kDIdent || k == kOpSizeof || k == kDStr || k == kDBitOf ||
               (k >= kOpPreInc && k <= kOpNot) || (k >= kOpDiv && k <= kOpOr) ||
               (k >= kOpCond && k <= kOpOrAssign) || (k >= kOpDeref && k <= kOpCast) ||
               k == kOpCall || k == kOpDot || k == kOpArrow || (k >= kDInReg && k <= kDIndexed)) {
        cg_exp(n);
        cg_tstjmp(n, sense, label);
    } else {
        cg_check("expr_walk", "cg_cexp: Unknown expresion token ");
    }
    reg_release();
}

} // namespace q3v::cgs
