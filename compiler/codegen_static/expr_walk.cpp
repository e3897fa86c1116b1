// The static model's expression walk: one table from node kind to handler; every node goes
// through the same frame (line record, mark level with its operands protected, handler,
// result copied into the node, level released).
#include "compiler/codegen_static/arith.h"
#include "compiler/codegen_static/calls.h"
#include "compiler/codegen_static/compare.h"
#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/stores.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/bit_values.h"
#include "compiler/codegen/shared/expr_nodes.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/relation_table.h"
#include "compiler/codegen/shared/walk.h"

#include <deque>
#include <utility>

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;

std::uint32_t p_funcsw = 0, evalmode = 0, addr_context = 0, p_mulflag = 0, data_adr_flag = 0;
bool no_hl_index = false;

namespace {

constexpr std::uint8_t kMovw = 1, kAddw = 3, kOpNone = 0;

NodeStore g_nodes;
// Nodes the walk makes itself (the constant of a rewritten assignment).
std::deque<ENode> g_made;

ENode* left_of(ENode* n) {
    return expr_node(n->w[3]);
}
ENode* right_of(ENode* n) {
    return expr_node(n->w[4]);
}

bool is_address(const ENode* n) {
    return n != nullptr && (n->w[0] == kDIndirect || n->w[0] == kDIndexed);
}
void index_if_address(ENode* n) {
    if (is_address(n)) isindex(n);
}

void unknown(ENode*) {
    cg_check("expr_walk", "cg_exp: Unknown expresion token ");
}
void nothing(ENode*) {}
void usable(ENode* n) {
    isindex(n);
}
void swap_back(ENode* n) {
    cg_xchg(n);
}

// An operator whose generator comes with a later part: internal check, the left operand's
// descriptor stands for the result.
void pending(ENode* n, const char* what) {
    not_implemented("expr_walk", what);
    if (ENode* l = left_of(n)) movnode(n, l);
}

void exp_sizeof(ENode* n) {
    std::uint32_t size = 0;
    if (n->w[3] != 0) {
        size = typesize(n->w[3]);
    } else if (ENode* e = right_of(n)) {
        if (e->w[0] == kDIdent)
            size = typesize(sym_load(d_val(e)).type());
        else {
            if (!iscon(e) && !is_abs(e->w[0])) cg_exp(e);
            size = typesize(d_type(e));
            freenode(e);
        }
    }
    if (size == 0) cg_error(529);
    n->w[0] = kDIcon;
    d_val(n) = size;
    d_ofs(n) = 0;
    settype(n, kTyUint);
}

// An absolute address by its value: 2005 above FEFFH, 2004 from FE20H, else 2003.
std::uint32_t abs_kind(std::uint32_t a) {
    a &= 0xFFFF;
    return a > 0xFEFF ? kDAbsSfr : a >= 0xFE20 ? kDAbsSaddr : kDAbsLow;
}

bool function_like(std::uint32_t type) {
    return isfuncptr(type);
}

void exp_deref(ENode* n) {
    ENode* e = left_of(n);
    ++evalmode;
    if (e != nullptr && e->w[0] == kOpAdd && addr_context == 0) p_mulflag = 1;
    cg_exp(e);
    --evalmode;
    if (e == nullptr) return;
    const std::uint32_t type = d_type(e);
    if (function_like(type)) {
        movnode(n, e);
        return;
    }
    const std::uint32_t k = e->w[0];
    if (!iscon(e) && k != kDAddrConst) cg_indirect(e);
    const std::uint32_t tk = type_kind(type);
    std::uint32_t target = type;
    if (tk == kTyPointer || tk == kTyArray)
        target = target_of(type);
    else
        cg_error(403);
    movnode(n, e);
    d_type(n) = target;
    if (n->w[0] == kDInReg) n->w[0] = kDIndirect;
    if (iscon(n)) {
        const std::uint32_t a = d_val(n) & 0xFFFF;
        n->w[0] = abs_kind(a);
        d_ofs(n) = a;
        d_val(n) = 0;
    } else if (n->w[0] == kDAddrConst) {
        const std::uint32_t ofs = d_ofs(n);
        n->w[0] = kDIdent;
        symnode(n);
        // An element of an array is the object at the array's address, not an address.
        const std::uint32_t tk2 = type_kind(target);
        if (n->w[0] == kDAddrConst && tk2 != kTyArray && tk2 != kTyFunc) {
            const std::uint32_t st = sym_load(d_val(n)).storage();
            n->w[0] = st & kStSreg ? kDSaddr : st & kStSfrMask ? kDSfr : kDStatic;
        }
        // The address constant's offset already holds the symbol's own (an area variable's
        // location code), which symnode has just set again.
        d_ofs(n) = ofs;
        d_type(n) = target;
    }
}

// The node's object becomes its address, a pointer value (&x).
void take_address(ENode* n) {
    const std::uint32_t type = d_type(n);
    const std::uint32_t k = n->w[0];
    const std::uint32_t tk = type_kind(type);
    if (is_abs(k)) {
        n->w[0] = kDIcon;
        d_val(n) = d_ofs(n) & 0xFFFF;
        d_ofs(n) = 0;
    } else if (k == kDRegVar) {
        cg_error(526);
        n->w[0] = kDIndirect;
        d_reg(n) = kHL;
    } else if (k == kDSfr) {
        n->w[0] = kDIcon;
        d_val(n) = d_ofs(n);
        d_ofs(n) = 0;
    } else if (k == kDBitVar || tk == kTyBit || tk == kTyField || tk == kTyUfield) {
        cg_error(527);
    } else if (issymbol(k)) {
        n->w[0] = kDAddrConst;
    } else if (k == kDIndirect) {
        const std::uint32_t p = d_reg(n), d = d_ofs(n);
        if (d != 0) {
            if (p != kAX) {
                use_reg(kAX, n, kTagWord);
                cemit4(kMovw, 29, kAX, p);
                freereg(p);
            }
            cemit4(kAddw, 1, kAX, d);
            assreg(kAX, n, kTagWord);
            d_reg(n) = kAX;
        }
        n->w[0] = kDInReg;
        d_ofs(n) = 0;
    }
    d_type(n) = pointer_to(type);
}

void exp_addr(ENode* n) {
    ENode* e = left_of(n);
    ++addr_context;
    cg_exp(e);
    --addr_context;
    data_adr_flag = 1;
    if (e == nullptr) return;
    if (function_like(d_type(n))) {
        movnode(n, e);
        return;
    }
    movnode(n, e);
    take_address(n);
}

void exp_cast(ENode* n) {
    // The target type is in the first operand word, the operand in the second.
    ENode* e = right_of(n);
    const std::uint32_t type = n->w[3] != 0 ? n->w[3] : d_type(n);
    cg_exp(e);
    if (e == nullptr) return;
    CastCalc = 2;
    cg_cast(e, type);
    CastCalc = 3;
    movnode(n, e);
    d_type(n) = type;
}

bool struct_kind(std::uint32_t type) {
    const std::uint32_t k = type_kind(type);
    return k == kTyStruct || k == kTyUnion;
}

// The member side: a symbol reference whose offset word is the member's offset.
void member_side(ENode* m) {
    if (m == nullptr) return;
    if (m->w[0] == kDIdent) {
        const SymRec s = sym_load(d_val(m));
        d_type(m) = s.type();
        d_ofs(m) = s.value();
        m->w[0] = type_kind(s.type()) == kTyArray ? kDAddrConst : kDStatic;
        return;
    }
    cg_exp(m);
    index_if_address(m);
}

// The two sides of a member selection walked: the structure or pointer side (an address
// there loaded when the member side dereferences, else indexed), then the member side. False
// when the selection gives no result; the node then holds the structure side.
bool member_sides(ENode* n, bool (*address)(const ENode*), bool (*fits)(std::uint32_t), ENode*& s,
                  ENode*& m) {
    s = left_of(n);
    m = right_of(n);
    cg_exp(s);
    if (s == nullptr) return false;
    if (address(s)) {
        if (m != nullptr && hasderef(m))
            cg_load(s);
        else
            isindex(s);
    }
    member_side(m);
    if (!fits(d_type(s))) {
        cg_error(301);
    } else if (m == nullptr || !issymbol(m->w[0])) {
        cg_check("expr_walk", ".: illegal rnode");
    } else {
        return true;
    }
    movnode(n, s);
    return false;
}

bool through_pointer(std::uint32_t type) {
    return ispora(type) && struct_kind(target_of(type));
}
bool indirect(const ENode* n) {
    return n->w[0] == kDIndirect;
}

// A structure through a pointer in AX or BC (a ?: of structures, *p) waits there like p->m
// does: moving it into HL or DE now would hold that pair through the other operand.
bool pair_address(const ENode* n) {
    return is_address(n) && !(n->w[0] == kDIndirect && (n->w[8] == kAX || n->w[8] == kBC));
}

void exp_dot(ENode* n) {
    ENode* s = nullptr;
    ENode* m = nullptr;
    if (!member_sides(n, pair_address, struct_kind, s, m)) return;
    const std::uint32_t k = s->w[0];
    if (is_abs(k) && m->w[0] == kDAddrConst) {
        s->w[0] = kDIcon;
        d_val(s) = d_ofs(s) + d_ofs(m);
        d_ofs(s) = 0;
    } else if (issymbol(k)) {
        d_ofs(s) += d_ofs(m);
        if (m->w[0] == kDAddrConst && !is_abs(k)) s->w[0] = kDAddrConst;
    } else if (k == kDIndirect) {
        d_ofs(s) += d_ofs(m);
    } else if (k != kDIndexed) {
        cg_check("expr_walk", ".: illegal lval");
    }
    d_type(s) = d_type(m);
    movnode(n, s);
}

void exp_arrow(ENode* n) {
    ENode* p = nullptr;
    ENode* m = nullptr;
    if (!member_sides(n, indirect, through_pointer, p, m)) return;
    const bool m_addr = m->w[0] == kDAddrConst;
    const std::uint32_t ofs = d_ofs(m);
    if (iscon(p)) {
        const std::uint32_t a = (d_val(p) + ofs) & 0xFFFF;
        if (m_addr) {
            d_val(p) = a;
        } else {
            p->w[0] = abs_kind(a);
            d_ofs(p) = a;
            d_val(p) = 0;
        }
    } else if (p->w[0] == kDAddrConst && !m_addr) {
        const std::uint32_t base = d_ofs(p);
        p->w[0] = kDIdent;
        symnode(p);
        // An array's name stands for its address: the member is read from its storage.
        if (p->w[0] == kDAddrConst) object_place(p, cg_tname(m));
        // The address constant's offset already holds the symbol's own.
        d_ofs(p) = base + ofs;
    } else if (p->w[0] == kDAddrConst) {
        d_ofs(p) += ofs;
    } else {
        const bool in_reg = p->w[0] == kDInReg;
        if (!(p->w[0] == kDRegVar && ofs <= 252)) cg_load(p);
        // A pointer plus a constant formed as an address keeps the constant as its offset.
        const bool added = (evalmode != 0 && p_mulflag != 0) || (in_reg && p->w[0] == kDInReg);
        p->w[0] = kDIndirect;
        d_ofs(p) = added ? d_ofs(p) + ofs : ofs;
    }
    d_type(p) = d_type(m);
    movnode(n, p);
}

void exp_comma(ENode* n) {
    ENode* l = left_of(n);
    cg_exp(l);
    freenode(l);
    ENode* r = right_of(n);
    cg_exp(r);
    if (r != nullptr) movnode(n, r);
}

// The operands of a binary operator walked in the order rightfirst gives; addresses made
// usable (the left one through loadleft in left-first order). `right_done` runs once the
// right operand is walked, told whether it came first.
void walk_operands(ENode* n, ENode* l, ENode* r, void (*right_done)(ENode*, bool) = nullptr) {
    const bool first = rightfirst(n);
    if (!first) {
        cg_exp(l);
        out_of_carry(l);
        if (is_address(l)) loadleft(l, n);
    }
    cg_exp(r);
    out_of_carry(r);
    index_if_address(r);
    if (right_done != nullptr && r != nullptr) right_done(r, first);
    if (first) {
        cg_exp(l);
        out_of_carry(l);
        index_if_address(l);
    }
}

// Operands of an operator that takes values: walked as values even inside an address
// computation (`a[(p + 2) == q]`), where a pointer plus a constant would otherwise keep the
// constant as a pending offset that the operator never reads.
void walk_values(ENode* n, ENode* l, ENode* r, void (*right_done)(ENode*, bool) = nullptr) {
    const std::uint32_t saved = evalmode;
    evalmode = 0;
    walk_operands(n, l, r, right_done);
    evalmode = saved;
}

void exp_binary(ENode* n) {
    ENode* l = left_of(n);
    ENode* r = right_of(n);
    prepregs(n);
    walk_values(n, l, r);
    if (l == nullptr || r == nullptr) return;
    cg_typadj(n->w[0], l, r, d_type(n));
    if (cg_binary(n->w[0], l, r)) {
        // A mask kept in a byte by the type rules is still the unsigned int C makes of it for
        // the operators around it (as an unsigned char it would be promoted to a signed int;
        // with -QC the byte comes back widened as an int).
        const std::uint32_t op = n->w[0], ck = type_kind(d_type(n)), lk = cg_tname(l);
        if ((op == kOpAnd || op == kOpOr || op == kOpXor) && (ck == kTyUint || ck == kTyUshort)) {
            if (lk == kTyUchar)
                cast_to(l, d_type(n));
            else if (lk == kTyInt || lk == kTyShort)
                settype(l, ck);
        }
        movnode(n, l);
        return;
    }
    if (is_relation_op(n->w[0])) {
        cg_compare(n->w[0], l, r);
        movnode(n, l);
        return;
    }
    pending(n, "cg_operator");
}

void exp_add(ENode* n) {
    const std::uint32_t saved = p_mulflag;
    p_mulflag = 0;
    ENode* l = left_of(n);
    ENode* r = right_of(n);
    prepregs(n);
    walk_operands(n, l, r);
    if (l == nullptr || r == nullptr) return;
    if (!ispora(d_type(l)) && !ispora(d_type(r))) {
        cg_typadj(kOpAdd, l, r, d_type(n));
    } else {
        ENode* other = ispora(d_type(l)) ? r : l;
        const std::uint32_t ok = cg_tname(other);
        if (byte_arith() && !iscon(other) && (ok < 1 || ok > 6)) conv2int(other);
        // cg_add works by its left operand's type: an index written first (`2 + p`) goes
        // right, so that it is scaled and the sum stays a pointer.
        if (other == l) std::swap(l, r);
    }
    p_mulflag = saved;
    cg_add(l, r);
    movnode(n, l);
}

std::uint32_t target_size(std::uint32_t type) {
    if (!ispora(type)) return 1;
    return typesize(target_of(type));
}

void exp_sub(ENode* n) {
    ENode* l = left_of(n);
    ENode* r = right_of(n);
    prepregs(n);
    walk_operands(n, l, r);
    if (l == nullptr || r == nullptr) return;
    if (l->w[0] == kDAddrConst && r->w[0] == kDAddrConst && d_val(l) == d_val(r)) {
        const std::uint32_t size = target_size(d_type(l));
        const auto diff = static_cast<std::int32_t>(d_ofs(l) - d_ofs(r));
        std::int32_t v = 0;
        if (size == 0)
            cg_error(533, "-");
        else
            v = diff / static_cast<std::int32_t>(size);
        l->w[0] = kDIcon;
        d_val(l) = static_cast<std::uint32_t>(v);
        d_ofs(l) = 0;
        settype(l, kTyInt);
        movnode(n, l);
        return;
    }
    if (ispora(d_type(l))) {
        if (!ispora(d_type(r))) conv2int(r);
    } else if (!ispora(d_type(r))) {
        cg_typadj(kOpSub, l, r, d_type(n));
    }
    cg_sub(l, r);
    movnode(n, l);
}

// A shift count other than a constant as a byte; loaded too when it comes first.
void shift_count(ENode* r, bool first) {
    if (iscon(r)) return;
    conv2char(r);
    if (first) cg_cload(r);
}

void exp_shift(ENode* n) {
    prepregs(n);
    ENode* l = left_of(n);
    ENode* r = right_of(n);
    walk_values(n, l, r, shift_count);
    if (l == nullptr || r == nullptr) return;
    cg_shift(n->w[0], l, r);
    movnode(n, l);
}

void exp_landor(ENode* n) {
    ENode* l = left_of(n);
    ENode* r = right_of(n);
    if (l == nullptr || r == nullptr) return;
    cg_landor(n->w[0], l, r);
    movnode(n, l);
}

void exp_unary(ENode* n) {
    ENode* e = left_of(n);
    cg_exp(e);
    if (e == nullptr) return;
    if (n->w[0] == kOpPlus) {
        movnode(n, e);
        return;
    }
    switch (n->w[0]) {
    case kOpNeg:
        cg_min(e);
        break;
    case kOpCompl:
        cg_compl(e);
        break;
    case kOpNot:
        cg_not(e);
        break;
    default:
        index_if_address(e);
        cg_incdec(n->w[0], e);
        break;
    }
    movnode(n, e);
}

void exp_call(ENode* n) {
    cg_callnode(n);
}

bool narrow_target(ENode* l) {
    if (l == nullptr || l->w[0] != kDIdent) return false;
    const std::uint32_t k = type_kind(sym_load(d_val(l)).type());
    return k == kTyChar || k == kTyUchar || k == kTyBit;
}

// The right side under byte arithmetic while it is walked.
void walk_narrowed(ENode* r, bool narrowed) {
    const bool saved = byte_arith_forced;
    if (narrowed) byte_arith_forced = true;
    cg_exp(r);
    byte_arith_forced = saved;
}

void compound(ENode* n, ENode* l, ENode* r) {
    prepregs(n);
    if (l == nullptr || r == nullptr) return;
    const std::uint32_t op = n->w[0];
    const bool narrowing_op = op == kOpMulAssign || op == kOpAddAssign || op == kOpSubAssign ||
                              op == kOpAndAssign || op == kOpXorAssign || op == kOpOrAssign;
    const bool narrowed = narrowing_op && narrow_target(l) && narrowadj(r, l);
    // Whether the right side dereferences is a question about its tree: once walked it is a
    // descriptor. Left as an address, it would hold its pointer registers (HL and B for an
    // [HL+B] operand) while the left side builds its own address in them.
    const bool both_deref = hasderef(l) && hasderef(r);
    walk_narrowed(r, narrowed);
    out_of_carry(r); // the destination's load into CY would overwrite it
    if ((op == kOpShlAssign || op == kOpShrAssign) && !iscon(r)) conv2char(r);
    // A byte destination takes only the low byte of a word in a pair from + - & ^ |: narrowed
    // now, the other byte's register is free for the destination's address (its index byte).
    const std::uint32_t lk = cg_tname(l);
    if (narrowing_op && op != kOpMulAssign && (lk == kTyChar || lk == kTyUchar) &&
        r->w[0] == kDInReg && is_pair(d_reg(r)))
        conv2char(r);
    if (is_address(r)) {
        if (both_deref)
            cg_load(r);
        else
            isindex(r);
    }
    const bool saved = no_hl_index;
    no_hl_index = op == kOpMulAssign || op == kOpDivAssign || op == kOpModAssign ||
                  op == kOpShlAssign || op == kOpShrAssign;
    cg_exp(l);
    no_hl_index = saved;
    index_if_address(l);
    cg_exmove(op, l, r);
    movnode(n, l);
}

void exp_compound(ENode* n) {
    compound(n, left_of(n), right_of(n));
}

// A one-bit field of a structure, or a bit of a short-direct byte, assigned its own
// complement or negation: an exclusive or with 1.
bool toggles_itself(ENode* l, ENode* r) {
    if (r->w[0] != kOpCompl && r->w[0] != kOpNot) return false;
    ENode* of = left_of(r);
    if (of == nullptr) return false;
    if (l->w[0] == kOpDot) {
        const std::uint32_t k = type_kind(d_type(l));
        return (k == kTyField || k == kTyUfield) && typ_load(d_type(l)).width() == 1 &&
               sameaddr(l, of, 0);
    }
    if (l->w[0] != kDBitOf || of->w[0] != kDBitOf || d_val(l) != d_val(of)) return false;
    ENode* a = aux_node(l);
    ENode* b = aux_node(of);
    return a != nullptr && b != nullptr && d_val(a) == d_val(b);
}

void exp_assign(ENode* n) {
    cemit2(kOpNone, 0);
    ENode* l = left_of(n);
    ENode* r = right_of(n);
    if (l == nullptr || r == nullptr) return;
    if (toggles_itself(l, r)) {
        ENode& one = g_made.emplace_back();
        one.w[0] = kDIcon;
        d_val(&one) = 1;
        settype(&one, kTyInt);
        n->w[0] = kOpXorAssign;
        compound(n, l, &one);
        return;
    }
    const bool narrowed = narrow_target(l) && narrowadj(r, l);
    walk_narrowed(r, narrowed);
    if (is_address(r)) {
        const std::uint32_t at = type_kind(d_type(n)), rt = cg_tname(r);
        const std::uint32_t size = cg_tsize(r);
        if (hasderef(l) && chkfreeidx() < 2 &&
            ((at >= 1 && at <= 14 && rt >= 1 && rt <= 14) || size == 1 || size == 2)) {
            if (struct_kind(d_type(r))) settype(r, size == 1 ? kTyChar : kTyInt);
            cg_load(r);
        } else if (hasderef(l) && chkfreeidx() < 2) {
        } else {
            isindex(r);
        }
    }
    cg_exp(l);
    index_if_address(l);
    const bool one_bit = (l->w[0] == kDArea || l->w[0] == kDSaddr) &&
                         (cg_tname(l) == kTyField || cg_tname(l) == kTyUfield) &&
                         typ_load(cg_type(l)).width() == 1;
    if (!one_bit) cg_typadj(kOpAssign, l, r, d_type(l));
    cg_assign(l, r);
    movnode(n, l);
}

void exp_ident(ENode* n) {
    symnode(n);
}

// Loads a branch of ?: for its result: an aggregate as an address pair, others by type.
void load_branch(ENode* b) {
    const std::uint32_t k = cg_tname(b);
    if (k == kTyVoid) return;
    if (k == kTyStruct || k == kTyUnion) {
        // The arm's address as a value, as a pointer arm is loaded: the ?: then reads
        // through it (an address pair held across the arms runs the pairs out). A register
        // variable's pair is copied, as the other arm's value moves into this one's pair.
        const std::uint32_t type = d_type(b);
        take_address(b);
        if (b->w[0] == kDInReg && isreg(d_reg(b)) == kStRegVar) {
            const std::uint32_t from = d_reg(b);
            const std::uint32_t r = getreg(b, kTagWord);
            pair_move(r, from);
            d_reg(b) = r;
        }
        cg_load(b);
        d_type(b) = type;
        return;
    }
    cg_load(b);
}

void exp_cond(ENode* n) {
    // Restored at the end, not cleared: a ?: nested in another (its condition or an arm) leaves
    // the outer one's code still conditional.
    const std::uint32_t outer = t_questflag;
    t_questflag = 1;
    prepregs(n);
    ENode* c = left_of(n);
    ENode* arms = right_of(n);
    ENode* a = arms != nullptr ? left_of(arms) : nullptr;
    ENode* b = arms != nullptr ? right_of(arms) : nullptr;
    // A callee ?: is typed as the function: its value is the function's address, and an
    // arm that is a pointer is read, not taken as the place of a function.
    std::uint32_t type = d_type(n);
    if (type_kind(type) == kTyFunc) type = pointer_to(type);
    if (c != nullptr && iscon(c)) {
        ENode* chosen = d_val(c) != 0 ? a : b;
        cg_exp(chosen);
        if (chosen != nullptr) {
            cg_cast(chosen, type);
            movnode(n, chosen);
        }
        t_questflag = outer;
        return;
    }
    const std::uint32_t mask = savereg(-1);
    const std::uint32_t else_l = getlabel(), end_l = getlabel();
    cg_cexp_node(c, 0, else_l);
    reg_mark_check(1);
    freenode(c);
    for (ENode* arm : {a, b}) {
        if (arm == nullptr) continue;
        cg_exp(arm);
        if (!(type_kind(type) == kTyPointer && cg_tname(arm) == kTyArray)) cg_cast(arm, type);
        load_branch(arm);
        reg_mark_check(0);
        if (arm == a) {
            freenode(arm);
            cg_jmp(end_l);
            genlabel(else_l, 0);
        }
    }
    const auto in_pair = [](const ENode* e) {
        return e != nullptr && e->w[0] >= kDInReg && e->w[0] <= kDSwapped;
    };
    if (in_pair(a) && in_pair(b) && d_reg(a) != d_reg(b) && type_kind(type) != kTyBit) {
        const std::uint32_t tk = type_kind(type);
        if (tk == kTyChar || tk == kTyUchar)
            byte_move(d_reg(a), d_reg(b));
        else if ((tk >= kTyShort && tk <= kTyUint) || tk == kTyEnum || tk == kTyPointer ||
                 tk == kTyArray || struct_kind(type))
            pair_move(d_reg(a), d_reg(b));
        else
            cg_check("expr_walk", "cg_exp:(?:)unknown type");
        freereg(d_reg(b));
        assreg(d_reg(a), n, tk == kTyChar || tk == kTyUchar ? kTagByte : kTagWord);
        movnode(n, a);
    } else if (b != nullptr) {
        movnode(n, b);
    }
    if (struct_kind(type) && n->w[0] == kDInReg) {
        // The structure the address in the pair points to.
        n->w[0] = kDIndirect;
        d_ofs(n) = 0;
    }
    reg_mark_check(0);
    genlabel(end_l, 0);
    // The pushed pairs come back: a value now in one of them goes elsewhere first, never
    // into another pair that is about to be popped (held reserved meanwhile).
    const auto bit_of = [](std::uint32_t p) { return p == kAX ? 1u : p == kBC ? 2u : 8u; };
    std::uint32_t held = 0;
    for (std::uint32_t p : {kAX, kBC, kHL}) {
        if (!(mask & bit_of(p)) || regtbl[p].pstat != kStFree) continue;
        regtbl[p].pstat = kStReserved;
        held |= bit_of(p);
    }
    for (std::uint32_t p : {kAX, kBC, kHL})
        if ((mask & bit_of(p)) && !(held & bit_of(p)) && isreg(p) != kStFree)
            use_reg(p, nullptr, kTagByte);
    for (std::uint32_t p : {kAX, kBC, kHL})
        if (held & bit_of(p)) regtbl[p] = RegEntry{};
    restreg(mask);
    t_questflag = outer;
}

using Handler = void (*)(ENode*);
struct Route {
    std::uint32_t first, last;
    Handler handler;
};

// First match wins; a kind outside every row is a node the front end never writes.
constexpr Route kRoutes[] = {
    {kDIdent, kDIdent, exp_ident},
    {kDIcon, kDStr, nothing},
    {kOpSizeof, kOpSizeof, exp_sizeof},
    {kOpPreInc, kOpPreDec, exp_unary},
    {kOpAnd, kOpMul, exp_binary},
    {kOpAdd, kOpAdd, exp_add},
    {kOpSub, kOpSub, exp_sub},
    {kOpCompl, kOpNot, exp_unary},
    {kOpDiv, kOpMod, exp_binary},
    {kOpShl, kOpShr, exp_shift},
    {kOpLt, kOpOr, exp_binary},
    {kOpAndAnd, kOpOrOr, exp_landor},
    {kOpCond, kOpCond, exp_cond},
    {kOpAssign, kOpAssign, exp_assign},
    {kOpMulAssign, kOpOrAssign, exp_compound},
    {kOpComma, kOpComma, exp_comma},
    {kDBitOf, kDBitOf, nothing},
    {kOpDeref, kOpDeref, exp_deref},
    {kOpPlus, kOpNeg, exp_unary},
    {kOpAddr, kOpAddr, exp_addr},
    {kOpPostInc, kOpPostDec, exp_unary},
    {kOpCast, kOpCast, exp_cast},
    {kOpCall, kOpCall, exp_call},
    {kOpIndex, kOpIndex, nothing},
    {kOpDot, kOpDot, exp_dot},
    {kOpArrow, kOpArrow, exp_arrow},
    {kOpValue, kOpValue, nothing},
    {kDInReg, kDInReg, nothing},
    {kDIndirect, kDIndirect, usable},
    {kDSwapped, kDSwapped, swap_back},
    {kDArea, kDSfr, nothing},
    {kDBitVar, kDBitVar, nothing},
    {kDAddrConst, kDStatic, nothing},
    {kDAbsLow, kDAbsSfr, nothing},
    {kDIndexed, kDIndexed, usable},
};

Handler route(std::uint32_t kind) {
    for (const Route& r : kRoutes)
        if (kind >= r.first && kind <= r.last) return r.handler;
    return unknown;
}

} // namespace

ENode* expr_node(std::uint32_t pos) {
    return g_nodes.at(pos);
}

void expr_nodes_reset() {
    g_nodes.reset();
    g_made.clear();
}

ENode* aux_node(ENode* n) {
    return expr_node(d_aux(n));
}

void cg_exp(ENode* n) {
    if (n == nullptr) return;
    const WholeValue whole(n->w[0], n->w[5]);
    putlineno(n->w[1], n->w[2]);
    if (n->w[0] < 1000) cg_lineno = static_cast<int>(n->w[2]);
    const bool op = n->w[0] < 1000 && n->w[0] != kDIdent && !is_icon(n->w[0]);
    reg_mark(n, op ? left_of(n) : nullptr, op ? right_of(n) : nullptr);
    route(n->w[0])(n);
    reg_release();
}

void cg_exp_tree(std::uint32_t pos) {
    expr_nodes_reset();
    ENode* n = expr_node(pos);
    cg_exp(n);
    freenode(n);
    expr_nodes_reset();
}

std::uint32_t cg_type(ENode* n) {
    const std::uint32_t k = n->w[0];
    if (!(k < 1000 || (k >= kDInReg && k <= kDBitVar) || k == kDAddrConst || k == kDStatic ||
          is_abs(k) || k == kDIndexed || k == kDIndexAddr)) {
        cg_check("expr_walk", "cg_type: Illegal node type");
        return 0;
    }
    if (n->w[5] == 0 && k != kDStr) cg_check("expr_walk", "cg_type: type is not set");
    return n->w[5];
}
std::uint32_t cg_tname(ENode* n) {
    return type_kind(n->w[5]);
}
std::uint32_t cg_tsize(ENode* n) {
    return n->w[0] == kDStr ? 2 : typesize(n->w[5]);
}

} // namespace q3v::cgs
