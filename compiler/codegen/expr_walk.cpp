// The expression walk: one table from operator or operand state to its handler; every node
// goes through the same frame (line record, register mark, handler, register release).
#include "compiler/codegen/expr_walk.h"

#include "compiler/codegen/calls.h"
#include "compiler/codegen/conversions.h"
#include "compiler/codegen/emitter.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/opcodes.h"
#include "compiler/codegen/operators.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/bit_values.h"
#include "compiler/codegen/shared/expr_nodes.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/tracker.h"
#include "compiler/codegen/update.h"
#include "compiler/core/messages.h"

#include <algorithm>
#include <cstring>

namespace q3v::cg {

using namespace core;

namespace {

NodeStore g_nodes;

ENode* left_of(ENode* n) {
    return expr_node(n->w[3]);
}
ENode* right_of(ENode* n) {
    return expr_node(n->w[4]);
}

void unknown(ENode*) {
    cg_check("cg_exp", "cg_exp: Unknown expresion token ");
}
void nothing(ENode*) {}

void make_usable(ENode* n) {
    isindex(n);
}

void exp_sizeof(ENode* n) {
    std::uint32_t size = 0;
    if (n->w[3] != 0) {
        size = typesize(n->w[3]);
    } else if (ENode* e = right_of(n)) {
        if (e->w[0] != kOpIdent) cg_exp(e);
        size = typesize(e->w[0] == kOpIdent ? sym_load(n_sym(e)).type() : n_type(e));
    }
    if (size == 0) cg_error(529);
    n->w[0] = kOpIcon;
    n_sym(n) = size;
    n_ofs(n) = 0;
    settype(n, kTyUint);
}

void exp_comma(ENode* n) {
    ENode* l = left_of(n);
    cg_exp(l);
    freenode(l);
    ENode* r = right_of(n);
    cg_exp(r);
    movnode(n, r);
}

void exp_cast(ENode* n) {
    ENode* e = right_of(n);
    const std::uint32_t type = n->w[3] != 0 ? n->w[3] : n_type(n);
    CastCalc = 2;
    cg_exp(e);
    cg_cast(e, type, 1);
    CastCalc = 3;
    movnode(n, e);
    n_type(n) = type;
}

std::uint32_t target_of(std::uint32_t type) {
    const TypRec t = typ_load(type);
    if (type_kind(type) == kTyArray && t.list() != 0) return t.list();
    return t.ref();
}

void load_value(ENode* e);
bool struct_kind(std::uint32_t type);

// A structure that is a value, not an object: a call's result (in the callee's own copy, which
// the next call of the function overwrites), or a ?: or comma that may give one.
bool structure_value(ENode* l) {
    while (l != nullptr && l->w[0] == kOpDot) l = left_of(l);
    return l != nullptr && (l->w[0] == kOpCall || l->w[0] == kOpCond || l->w[0] == kOpComma);
}

// An address into an array member of such a value: the member itself, plus or minus an index,
// or a row of it.
bool into_structure_value(ENode* e) {
    if (e == nullptr) return false;
    switch (e->w[0]) {
    case kOpDot:
        return structure_value(left_of(e));
    case kOpAdd:
        return into_structure_value(left_of(e)) || into_structure_value(right_of(e));
    case kOpSub:
    case kOpDeref:
        return into_structure_value(left_of(e));
    default:
        return false;
    }
}

// A scalar read from such a value is read at once: left behind its address while another
// operand is computed, it would be read after a later call has written the copy again.
void read_from_value(ENode* n) {
    const std::uint32_t type = n_type(n);
    const std::uint32_t k = type_kind(type);
    if (n->w[0] != kIndirect || k == kTyArray || struct_kind(type) || k == kTyField ||
        k == kTyUfield)
        return;
    if (cg_tsize(n) == 4)
        cg_lload(n);
    else if (cg_tsize(n) <= 2)
        load_value(n);
}

void exp_deref(ENode* n) {
    ENode* e = left_of(n);
    const bool from_value = into_structure_value(e);
    ++evalmode;
    cg_exp(e);
    --evalmode;
    const std::uint32_t k = type_kind(n_type(e));
    if (k == kTyFunc || (k == kTyPointer && type_kind(target_of(n_type(e))) == kTyFunc)) {
        movnode(n, e);
        return;
    }
    if (k != kTyPointer && k != kTyArray) {
        cg_error(403);
        movnode(n, e);
        return;
    }
    const std::uint32_t target = target_of(n_type(e));
    const std::uint32_t state = e->w[0], value = n_sym(e), ofs = n_ofs(e);
    if (state == kAddrConst) {
        movnode(n, e);
        cg_symclass(n);
        n_ofs(n) = n->w[0] == kSfr ? n_ofs(n) + ofs : ofs;
        // An element of a static array is the object at that address, not the array's address.
        const std::uint32_t tk = type_kind(target);
        if (n->w[0] == kAddrConst && tk != kTyArray && tk != kTyFunc) n->w[0] = kStatic;
    } else if (is_icon(state)) {
        movnode(n, e);
        n->w[0] = kAbsolute;
        n_sym(n) = 0;
        n_ofs(n) = value;
    } else {
        // A pointer in a register variable is reached through its own pair.
        if (state != kRegVarOp) cg_iload(e);
        movnode(n, e);
        n->w[0] = kIndirect;
    }
    n_type(n) = target;
    if (from_value) read_from_value(n);
}

void exp_addr(ENode* n) {
    ENode* e = left_of(n);
    cg_exp(e);
    const std::uint32_t type = n_type(e);
    movnode(n, e);
    switch (n->w[0]) {
    case kBitVar:
        cg_error(527);
        break;
    case kAbsolute:
        n->w[0] = kOpIcon;
        n_sym(n) = n_ofs(n);
        n_ofs(n) = 0;
        break;
    case kRegVarOp:
    case kSregVar:
        cg_error(526);
        break;
    case kSfr:
        n->w[0] = kOpIcon;
        n_sym(n) = sym_load(n_sym(n)).absaddr();
        break;
    case kIndirect:
        n->w[0] = kInReg;
        break;
    default:
        if (type_kind(type) == kTyField || type_kind(type) == kTyUfield)
            cg_error(527);
        else
            n->w[0] = kAddrConst;
    }
    n_type(n) = pointer_type(type);
}

// x.f = !x.f and x.f = ~x.f on a one-bit field, b = !b and b = ~b on a short-direct bit:
// the toggle x.f ^= 1.
bool toggle(ENode* n) {
    ENode* l = left_of(n);
    ENode* r = right_of(n);
    if (l == nullptr || r == nullptr || (r->w[0] != kOpCompl && r->w[0] != kOpNot)) return false;
    const std::uint32_t k = type_kind(n_type(l));
    bool target = false;
    if ((l->w[0] == kOpDot || l->w[0] == kOpArrow) && (k == kTyField || k == kTyUfield))
        target = typ_load(n_type(l)).width() == 1;
    else if (l->w[0] == kOpIdent && k == kTyBit)
        target = (sym_load(n_sym(l)).storage() & kStSreg) != 0;
    if (!target || !samelval(l, left_of(r), l->w[0] == kOpIdent)) return false;
    cg_exp(l);
    ENode one;
    one.w[0] = kOpIcon;
    n_sym(&one) = 1;
    settype(&one, kTyInt);
    cg_exmove(kOpXorAssign, l, &one);
    movnode(n, l);
    return true;
}

// A long right side in registers whose low byte or word alone reaches a char or int
// destination (an assignment; + - * & ^ | keep the low bits of their result from the low
// bits of the operands): narrowed before the destination is evaluated, its other registers
// are free for the destination's pointer, which would otherwise push the whole long and
// leave the store or the operation reading a pair the pointer's move has taken.
void narrow_long_source(ENode* n, ENode* r) {
    const std::uint32_t dk = type_kind(n_type(left_of(n))), sk = type_kind(n_type(r));
    const std::uint32_t op = n->w[0];
    if ((sk != kTyLong && sk != kTyUlong) || !is_long_reg_state(r->w[0])) return;
    if (op != kOpAssign && op != kOpAddAssign && op != kOpSubAssign && op != kOpMulAssign &&
        op != kOpAndAssign && op != kOpXorAssign && op != kOpOrAssign)
        return;
    if (dk == kTyChar || dk == kTyUchar)
        conv2char(r);
    else if (dk >= kTyShort && dk <= kTyUint)
        conv2int(r);
}

constexpr std::uint32_t kCharArithBit = 0x08;

void exp_assign(ENode* n) {
    if (toggle(n)) return;
    ENode* r = right_of(n);
    ENode* l = left_of(n);
    // A byte or bit destination computes its right side in its own width.
    CommData& block = *core::current_block();
    const bool was_narrow = (block.code_bits & kCharArithBit) != 0;
    const bool narrow = narrowassign(r, l);
    if (narrow) block.code_bits |= kCharArithBit;
    cg_exp(r);
    if (narrow && !was_narrow) block.code_bits &= ~kCharArithBit;
    narrow_long_source(n, r);
    cg_exp(l);
    cg_typadj(kOpAssign, l, r, n_type(l));
    cg_assign(l, r);
    movnode(n, l);
}

// ++, --, -, ~ and unary +: the operand evaluated, then its generator.
void exp_unary(ENode* n) {
    ENode* e = left_of(n);
    cg_exp(e);
    switch (n->w[0]) {
    case kOpNeg:
        cg_min(e);
        break;
    case kOpCompl:
        cg_compl(e);
        break;
    case kOpPlus:
        break;
    default:
        cg_incdec(n->w[0], e);
    }
    movnode(n, e);
}

// The compound assignments: the right side first (a shift count as a char), then the left.
void exp_compound(ENode* n) {
    ENode* r = right_of(n);
    const std::uint32_t rt = n_type(r);
    cg_exp(r);
    // A field behind a pointer is read now, its pointer given up before the left side's
    // address is formed (which may reach the same object through the same pair).
    if (r->w[0] == kIndirect) field_operand(r, rt, 0);
    if ((n->w[0] == kOpShlAssign || n->w[0] == kOpShrAssign) && !is_icon(r->w[0])) conv2char(r);
    narrow_long_source(n, r);
    ENode* l = left_of(n);
    cg_exp(l);
    if (l->w[0] == kIndirect) isindex(l);
    cg_exmove(n->w[0], l, r);
    movnode(n, l);
}

bool struct_kind(std::uint32_t type) {
    const std::uint32_t k = type_kind(type);
    return k == kTyStruct || k == kTyUnion;
}

bool symbol_like(std::uint32_t state) {
    return state == kSregVar || state == kShortDirect || state == kSfr || state == kFrame ||
           state == kRtArea || state == kAddrConst || state == kStatic || state == kAbsolute;
}

// The member's offset and type: the right operand names the member's symbol.
void member_of(ENode* n, std::uint32_t& offset, std::uint32_t& type) {
    const SymRec m = sym_load(n_sym(right_of(n)));
    offset = m.value();
    type = m.type();
}

void exp_dot(ENode* n) {
    ENode* l = left_of(n);
    const bool value = structure_value(l);
    cg_exp(l);
    std::uint32_t offset = 0, type = 0;
    member_of(n, offset, type);
    if (!struct_kind(n_type(l))) cg_error(301);
    const bool array = type_kind(type) == kTyArray;
    movnode(n, l);
    if (n->w[0] == kAbsolute && array) {
        n->w[0] = kOpIcon;
        n_sym(n) = n_ofs(n) + offset;
        n_ofs(n) = 0;
    } else if (n->w[0] == kIndirect || symbol_like(n->w[0])) {
        if (array && n->w[0] != kIndirect) n->w[0] = kAddrConst;
        n_ofs(n) += offset;
    } else {
        cg_check("cg_exp", ".: illegal lval");
    }
    n_type(n) = type;
    if (value) read_from_value(n);
}

void exp_arrow(ENode* n) {
    ENode* l = left_of(n);
    cg_exp(l);
    std::uint32_t offset = 0, type = 0;
    member_of(n, offset, type);
    if (!ispora(n_type(l)) || !struct_kind(target_of(n_type(l)))) cg_error(301);
    const bool array = type_kind(type) == kTyArray;
    if (is_icon(l->w[0])) {
        movnode(n, l);
        const std::uint32_t at = n_sym(n) + offset;
        n->w[0] = array ? kOpIcon : kAbsolute;
        n_sym(n) = array ? at : 0;
        n_ofs(n) = array ? 0 : at;
    } else {
        // A pointer held in a register variable's pair is used where it is.
        if (l->w[0] != kRegVarOp) cg_iload(l);
        // A pointer plus a constant formed as an address keeps the constant as its offset.
        const std::uint32_t pending = l->w[0] == kInReg ? n_ofs(l) : 0;
        movnode(n, l);
        n->w[0] = kIndirect;
        n_ofs(n) = pending + offset;
    }
    n_type(n) = type;
}

// The function expression first, then the call with its arguments.
void exp_call(ENode* n) {
    ENode* f = left_of(n);
    if (f == nullptr) cg_fatal("Illegal function node id");
    cg_exp(f);
    cg_call(n, f, right_of(n));
}

void exp_ident(ENode* n) {
    cg_symclass(n);
}

bool is_shift_op(std::uint32_t op) {
    return op == kOpShl || op == kOpShr;
}
bool is_relation_op(std::uint32_t op) {
    return op >= kOpLt && op <= kOpNe;
}
bool wide(ENode* e) {
    return is_wide_kind(cg_tname(e));
}
bool banked(ENode* e) {
    return is_bank_ptr(n_type(e));
}

// An operand read through a pointer loaded into a register now, freeing the pointer.
void load_value(ENode* e) {
    if (cg_tsize(e) == 1)
        cg_cload(e);
    else
        cg_iload(e);
}

// A shift count is a byte; a count evaluated first goes into a register at once.
void count_to_byte(ENode* count, bool load) {
    if (iscon(count)) return;
    conv2char(count);
    if (load) cg_cload(count);
}

// A shifted value evaluated first is parked in the argument area when BC, DE and HL are all
// taken, so that the count can be loaded.
void park_shifted(ENode* value) {
    if (value->w[0] != kInReg || isreg(BC) == kFree || isreg(DE) == kFree || isreg(HL) == kFree)
        return;
    const std::uint32_t r = n_reg(value);
    if (r == X || r == A) {
        const bool a_busy = r == X && isreg(A) != kFree;
        if (r == X) cemit4(op::kXch, op::kAR, A, X);
        cemit5(op::kMov, op::kSaddrA, A, 0, RTARG0 + 4);
        if (a_busy) cemit4(op::kXch, op::kAR, A, X);
        freereg(r);
        assreg(RTARG0 + 4, value, kByte);
        n_reg(value) = RTARG0 + 4;
    } else if (r == AX) {
        cemit5(op::kMovw, op::kSaddrpAx, AX, 0, RTW2);
        freereg(AX);
        assreg(RTW2, value, kWord);
        n_reg(value) = RTW2;
    } else {
        return;
    }
    value->w[0] = kRtArea;
}

// Both operands evaluated in the order that saves registers; 32-bit operands end in the
// argument areas where the library routines take them.
void eval_operands(std::uint32_t op, ENode* n, ENode* l, ENode* r) {
    const std::uint32_t lt = n_type(l), rt = n_type(r);
    // A shifted field takes the shift's type; the count is made a byte below.
    const std::uint32_t l_target = is_shift_op(op) ? n_type(n) : 0;
    prepregs(op, l, r);
    const bool shift = is_shift_op(op);
    // A long shifted by a computed long count: the count first, narrowed to its byte. Taken
    // second it left its value in the argument area, which the call wants for the shifted
    // value, and loading it claimed A out of the value in AX:BC (E0105).
    const bool count_first = shift && wide(l) && wide(r) && exprclass(r) != 0;
    if (count_first || rightfirst(op, n, l, r)) {
        cg_exp(r);
        out_of_carry(r);
        field_operand(r, rt, 0);
        if (shift)
            count_to_byte(r, true);
        else if (wide(r) && rt67rvarf == 0) {
            // A library result in the low area would be overwritten by the left's own
            // operands: it waits in the upper area, which the left's calls save.
            if (r->w[0] == kRtArea && n_reg(r) == RTL0) cg_lregload(AXBC, r);
            set2larg(RTL1, r);
        }
        if (r->w[0] == kIndirect) indexprep(op, r, l, true);
        cg_exp(l);
        out_of_carry(l);
        field_operand(l, lt, l_target);
        if (l->w[0] == kIndirect && type_kind(n_type(l)) == kTyArray)
            cg_iload(l); // a row stands for its address, as below
        else if (l->w[0] == kIndirect)
            isindex(l);
        return;
    }
    cg_exp(l);
    out_of_carry(l);
    field_operand(l, lt, l_target);
    if (wide(l) && exprclass(r) != 0 && !hascallnode(r)) {
        // The right side computes in the argument areas too: a left in the low area waits in
        // AX:BC, where the register layer saves it around whatever the right needs; one in
        // registers or memory stays where it is. (A call saves the areas itself.)
        if (l->w[0] == kRtArea && n_reg(l) == RTL0) cg_lregload(AXBC, l);
    } else if (wide(l) || (banked(l) && op != kOpAdd && op != kOpSub)) {
        set2larg(RTL0, l);
    } else if (l->w[0] == kIndirect && type_kind(n_type(l)) == kTyArray) {
        // An inner array reached through a pointer (a row of a 2-D array, an array member
        // behind ->) stands for its address: the pointer plus the offset, never its contents.
        cg_iload(l);
    } else if (l->w[0] == kIndirect) {
        if (memrefop(r) != 0 && (isreg(DE) != kFree || isreg(HL) != kFree))
            load_value(l);
        else
            indexprep(op, l, r, false);
    }
    if (shift) park_shifted(l);
    cg_exp(r);
    out_of_carry(r);
    field_operand(r, rt, 0);
    if (shift) count_to_byte(r, false);
    // A left moved to the upper area while the right was computed (its low area given back
    // to a value that waited there) keeps it: the right takes the low area, whose occupant
    // the claim moves out.
    if ((wide(r) || banked(r)) && rt67rvarf == 0)
        set2larg(l->w[0] == kRtArea && n_reg(l) == RTL1 ? RTL0 : RTL1, r);
    else if (r->w[0] == kIndirect)
        isindex(r);
}

bool index_kind(std::uint32_t kind) {
    return kind == kTyChar || kind == kTyUchar || kind == kTyShort || kind == kTyUshort ||
           kind == kTyInt || kind == kTyUint;
}

// + with a pointer on either side adds the scaled index to the pointer.
ENode* binary_add(ENode* n, ENode* l, ENode* r) {
    const bool lp = ispora(n_type(l));
    if (!lp && !ispora(n_type(r))) {
        cg_typadj(kOpAdd, l, r, n_type(n));
        cg_add(l, r);
        return l;
    }
    ENode* ptr = lp ? l : r;
    ENode* idx = lp ? r : l;
    if ((blk().code_bits & kCharArithBit) && !iscon(idx) && !index_kind(cg_tname(idx)))
        conv2int(idx);
    cg_add(ptr, idx);
    return ptr;
}

// The difference of two addresses of one symbol is known here: offsets apart over the
// element size, truncated toward zero.
void address_difference(ENode* l, ENode* r) {
    const std::uint32_t size = typesize(target_of(n_type(l)));
    std::int32_t v = 0;
    if (size == 0)
        cg_error(533, "-");
    else
        v = static_cast<std::int32_t>(n_ofs(l) - n_ofs(r)) / static_cast<std::int32_t>(size);
    freenode(r);
    l->w[0] = kOpIcon;
    n_sym(l) = static_cast<std::uint32_t>(v);
    n_ofs(l) = 0;
    settype(l, kTyInt);
}

ENode* binary_sub(ENode* n, ENode* l, ENode* r) {
    const bool lp = ispora(n_type(l)), rp = ispora(n_type(r));
    if (lp && rp && l->w[0] == kAddrConst && r->w[0] == kAddrConst && n_sym(l) == n_sym(r)) {
        address_difference(l, r);
    } else if (lp && rp) {
        cg_sub(l, r);
        settype(l, kTyInt);
    } else if (lp) {
        if (!iscon(r)) conv2int(r);
        cg_sub(l, r);
    } else {
        cg_typadj(kOpSub, l, r, n_type(n));
        cg_sub(l, r);
    }
    return l;
}

void binary_relation(ENode* n, ENode* l, ENode* r) {
    const std::uint32_t op = n->w[0];
    cg_typadj(op, l, r, 0);
    if (iscon(l) && iscon(r))
        exp_opt(l, op, 0, l, r); // the result is the left operand's, as for every operator
    else
        cg_compare(op, l, r);
}

void binary_other(ENode* n, ENode* l, ENode* r) {
    const std::uint32_t op = n->w[0];
    cg_typadj(op, l, r, n_type(n));
    switch (op) {
    case kOpMul:
        cg_mul(l, r);
        break;
    case kOpDiv:
    case kOpMod:
        cg_div(op, l, r);
        break;
    case kOpShl:
    case kOpShr:
        cg_shift(op, l, r);
        break;
    default: // &, ^, (bitwise or)
        cg_andor(op, l, r);
        break;
    }
}

// The binary group: operands in their order, then the operator's generator; the result is
// left in the left operand (or the pointer operand of an addition) and moves into the node.
void exp_binary(ENode* n) {
    const std::uint32_t op = n->w[0];
    ENode* l = left_of(n);
    ENode* r = right_of(n);
    // Only + and - take part in an address computation (`a[(p + 2) == q]`): the operands of
    // the other operators are values, so a pointer plus a constant inside them is added, not
    // kept as a pending offset the operator would not read.
    const std::uint32_t saved = evalmode;
    if (op != kOpAdd && op != kOpSub) evalmode = 0;
    eval_operands(op, n, l, r);
    evalmode = saved;
    // An operand spilled while the other was computed, whose registers the other has left
    // since (for an argument area), comes back before the type rules convert it.
    reclaim_operands(l, r);
    ENode* result = l;
    if (op == kOpAdd)
        result = binary_add(n, l, r);
    else if (op == kOpSub)
        result = binary_sub(n, l, r);
    else if (is_relation_op(op))
        binary_relation(n, l, r);
    else
        binary_other(n, l, r);
    // A mask kept in a byte by the type rules is still the unsigned int C makes of it for the
    // operators around it (as an unsigned char it would be promoted to a signed int).
    const std::uint32_t ck = type_kind(n_type(n));
    if ((op == kOpAnd || op == kOpOr || op == kOpXor) && (ck == kTyUint || ck == kTyUshort) &&
        type_kind(n_type(result)) == kTyUchar)
        cg_cast(result, n_type(n), 1);
    movnode(n, result);
}

using Handler = void (*)(ENode*);
struct Route {
    std::uint32_t first, last;
    Handler handler;
};

// First match wins; a code outside every row is a node the front end never writes.
constexpr Route kRoutes[] = {
    {kOpIdent, kOpIdent, exp_ident},     {kOpFloat, kOpString, nothing},
    {kOpBit, kOpBit, nothing},           {kOpIndex, kOpIndex, nothing},
    {kOpValue, kOpValue, nothing},       {kInReg, kInReg, nothing},
    {kIndirect, kIndirect, make_usable}, {kRegSwapped, kRegSwapped, cg_xchg},
    {kSregVar, kSfr, nothing},           {kBitVar, kBitVar, nothing},
    {kFrame, kFrame, nothing},           {kLongSwapBoth, kLongSwapBoth, cg_xchg},
    {kRtArea, kRtArea, nothing},         {kLongSwapLow, kLongSwapLow, cg_xchg},
    {kAddrConst, kAbsolute, nothing},    {kOpSizeof, kOpSizeof, exp_sizeof},
    {kOpPreInc, kOpPreDec, exp_unary},   {kOpAnd, kOpSub, exp_binary},
    {kOpCompl, kOpCompl, exp_unary},     {kOpNot, kOpNot, cg_notexp},
    {kOpDiv, kOpOr, exp_binary},         {kOpAndAnd, kOpOrOr, cg_landorexp},
    {kOpCond, kOpCond, cg_quest},        {kOpAssign, kOpAssign, exp_assign},
    {kOpMulAssign, kOpOrAssign, exp_compound}, {kOpComma, kOpComma, exp_comma},
    {kOpDeref, kOpDeref, exp_deref},     {kOpPlus, kOpNeg, exp_unary},
    {kOpAddr, kOpAddr, exp_addr},        {kOpPostInc, kOpPostDec, exp_unary},
    {kOpCast, kOpCast, exp_cast},        {kOpCall, kOpCall, exp_call},
    {kOpDot, kOpDot, exp_dot},           {kOpArrow, kOpArrow, exp_arrow},
};

Handler route(std::uint32_t code) {
    for (const Route& r : kRoutes)
        if (code >= r.first && code <= r.last) return r.handler;
    return unknown;
}

} // namespace

std::uint32_t evalmode = 0;

void field_operand(ENode* e, std::uint32_t front_type, std::uint32_t target) {
    if (!is_field_kind(type_kind(n_type(e)))) return;
    const std::uint32_t s = e->w[0];
    if (s != kIndirect && s != kFrame && s != kStatic && s != kShortDirect && s != kAbsolute)
        return;
    const bool converted = !is_field_kind(type_kind(front_type));
    if (!converted && target == 0 && s != kIndirect && s != kFrame) return;
    cg_bfload(e);
    const std::uint32_t to = target != 0 ? target : converted ? front_type : 0;
    if (to != 0 && type_kind(to) != type_kind(n_type(e))) cg_cast(e, to, 1);
}

ENode* expr_node(std::uint32_t pos) {
    return g_nodes.at(pos);
}

void expr_nodes_reset() {
    g_nodes.reset();
}

std::size_t expr_nodes_mark() {
    return g_nodes.mark();
}

void expr_nodes_forget_since(std::size_t mark) {
    g_nodes.forget_since(mark);
}

void cg_exp(ENode* node) {
    if (node == nullptr) return;
    const WholeValue whole(node->w[0], n_type(node));
    // Records queued for a value already computed (the restoring exchange and inverse step
    // of a postfix operator) are that value's: written before another operand's code, whose
    // releases would otherwise drop them while the value is still waited for.
    oprflush(putrec);
    if (node->w[0] < 1000) putlineno(node->w[1], node->w[2]);
    const Handler h = route(node->w[0]);
    // A binary operator's operands are protected while it is generated: a register that one
    // of them needs is found by spilling some other, older value, never the other operand.
    // So are an assignment's: the stored value waits in its register while the destination's
    // pointer is made usable, and a spill of it would come back only after the store. A
    // compound assignment's too: its right side, computed first, is not pushed by the
    // destination's pointer and then read from the pair the pointer took.
    if (h == exp_binary || h == exp_assign || h == exp_compound)
        reg_mark(node, left_of(node), right_of(node));
    else
        reg_mark(node, nullptr, nullptr);
    h(node);
    reg_release();
}

void cg_exp_tree(std::uint32_t pos) {
    expr_nodes_reset();
    t_flag = 0; // DE is never left pointing into an object across statements
    ENode* n = expr_node(pos);
    cg_exp(n);
    freenode(n);
    statement_end();
    expr_nodes_reset();
}

void localassign(std::uint32_t sym, std::uint32_t init) {
    expr_nodes_reset();
    ENode* src = expr_node(init);
    cg_exp(src);
    ENode* dst = g_nodes.fresh();
    dst->w[0] = kOpIdent;
    n_sym(dst) = sym;
    cg_symclass(dst);
    W401 = 0;
    cg_cast(src, n_type(dst), 0);
    W401 = 1;
    cg_assign(dst, src);
    freenode(dst);
    expr_nodes_reset();
}

void cg_symclass(ENode* node) {
    const std::uint32_t sym = n_sym(node);
    const SymRec s = sym_load(sym);
    if (node->w[0] == kOpIdent) n_ofs(node) = 0;
    if (node->w[0] == kOpIdent && is_enum_constant(s)) {
        // An enumeration constant is its value, an int.
        node->w[0] = kOpIcon;
        n_sym(node) = enum_value(s);
        settype(node, kTyInt);
        return;
    }
    std::uint32_t type = s.type();
    const std::uint32_t k = type_kind(type);
    const std::uint32_t st = s.storage();
    const std::uint32_t cls = st & kStorageClassMask;
    if (cls == kStParam && (k == kTyArray || k == kTyFunc))
        type = pointer_type(k == kTyArray ? target_of(type) : type);
    n_type(node) = type;
    if (st & kStRegister) {
        if (st & kStSreg) {
            // As for frame variables, the offset holds the pseudo-register's number plus
            // the part accessed (a word's high byte is the next register).
            if (node->w[0] == kOpIdent) n_ofs(node) = s.value();
            node->w[0] = kSregVar;
        } else {
            node->w[0] = kRegVarOp;
            n_reg(node) = s.value();
        }
    } else if (st & kStSreg) {
        // A norec parameter in a pseudo-register is named, as a register variable is, by
        // the register's byte number plus the part accessed (the word _@RTARGW6 by
        // _@RTARG6, so that its high byte is _@RTARG7).
        if ((cls == kStAuto || cls == kStParam) && node->w[0] == kOpIdent)
            n_ofs(node) = s.value() == kRtArgW6 ? kRtArg6 : s.value();
        node->w[0] = k == kTyBit ? kBitVar : kShortDirect;
    } else if (st & kStSfrMask) {
        // The offset holds the register's address plus the part accessed: the instructions
        // name an SFR by its address, and those from 0FF20H up are reached absolutely.
        if (node->w[0] == kOpIdent) n_ofs(node) = s.value();
        node->w[0] = kSfr;
    } else if (cls == kStAuto || cls == kStParam) {
        // The operand's offset holds the variable's frame offset plus the part accessed.
        if (node->w[0] == kOpIdent) n_ofs(node) = s.value();
        node->w[0] = kFrame;
    } else if (s.cls() == kClsFunction || k == kTyArray || k == kTyFunc) {
        node->w[0] = kAddrConst;
    } else {
        node->w[0] = kStatic;
    }
}

std::uint32_t cg_type(const ENode* node) {
    return node->w[5];
}
std::uint32_t cg_tname(const ENode* node) {
    return type_kind(cg_type(node));
}
std::uint32_t cg_tsize(const ENode* node) {
    return node->w[0] == kOpStr ? 2 : typesize(cg_type(node));
}
bool iscon(const ENode* node) {
    return node->w[0] >= kOpFloat && node->w[0] <= kOpIcon3;
}
bool ispora(std::uint32_t type) {
    const std::uint32_t k = type_kind(type);
    return k == kTyPointer || k == kTyArray;
}

} // namespace q3v::cg
