// The order in which a binary operator's operands are evaluated, and the register clearing
// and pointer preparation that come with it: the operand that reads memory or needs the
// most registers goes first, and DE or HL is kept free for a pointer when it will be needed.
#include "compiler/codegen/expr_walk.h"

#include "compiler/codegen/gen.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/tracker.h"

namespace q3v::cg {

using namespace core;

namespace {

constexpr std::uint32_t kRightFirstBit = 0x800000;
constexpr std::uint32_t kCharArithBit = 0x08;

ENode* child(const ENode* n, int slot) {
    return expr_node(n->w[3 + slot]);
}

// Whether an operand word of the operator names an expression node.
bool expr_slot(std::uint32_t op, int slot) {
    const NodeShape* s = expression_shape(op);
    return s != nullptr && s->slot[slot] == Link::Expr;
}

bool is_leaf(std::uint32_t code) {
    return code == kOpIdent || (code >= kOpFloat && code <= kOpString) || code == kOpBit ||
           code == kOpIndex || code == kOpValue || code >= 1000;
}

bool one_operand(std::uint32_t op) {
    return op == kOpPreInc || op == kOpPreDec || op == kOpPostInc || op == kOpPostDec ||
           op == kOpCompl || op == kOpNot || op == kOpPlus || op == kOpNeg;
}

// The expression with its casts removed (and, for `also`, indirections and address-of too).
const ENode* strip(const ENode* e, bool also) {
    while (e != nullptr) {
        const std::uint32_t op = e->w[0];
        if (op == kOpCast)
            e = child(e, 1);
        else if (also && (op == kOpDeref || op == kOpAddr))
            e = child(e, 0);
        else
            break;
    }
    return e;
}

// An address expression that is a constant once its casts, indirections and address-of are
// taken away.
bool constant_address(const ENode* deref) {
    const ENode* a = strip(child(deref, 0), true);
    return a != nullptr && a->w[0] >= kOpFloat && a->w[0] <= kOpIcon3;
}

bool is_mul_div(std::uint32_t op) {
    return op == kOpMul || op == kOpDiv || op == kOpMod;
}
bool is_shift(std::uint32_t op) {
    return op == kOpShl || op == kOpShr;
}
bool is_relation(std::uint32_t op) {
    return op >= kOpLt && op <= kOpNe;
}

int free_pairs() {
    int n = 0;
    for (std::uint32_t p = AX; p <= HL; ++p)
        n += isreg(p) == kFree;
    return n;
}

// Claimed and released again: the occupant moves to another register.
void clear_reg(std::uint32_t r) {
    use_reg(r, nullptr, r >= X ? kByte : kWord);
    freereg(r);
}

bool is_long_kind(std::uint32_t kind) {
    return kind == kTyLong || kind == kTyUlong;
}
bool is_char_kind(std::uint32_t kind) {
    return kind == kTyChar || kind == kTyUchar;
}

std::uint32_t kind_of(ENode* e) {
    return e == nullptr ? 0 : type_kind(n_type(e));
}

bool reads_memory(ENode* e) {
    const std::uint32_t c = exprclass(e);
    return c == 1 || c == 2;
}

} // namespace

bool hasmemref(ENode* e) {
    if (e == nullptr || is_leaf(e->w[0])) return false;
    const std::uint32_t op = e->w[0];
    if (op == kOpDeref || op == kOpCall || op == kOpDot || op == kOpArrow) return true;
    for (int slot = 0; slot < 2; ++slot)
        if (expr_slot(op, slot) && hasmemref(child(e, slot))) return true;
    return false;
}

bool hascallnode(ENode* e) {
    if (e == nullptr || is_leaf(e->w[0])) return false;
    const std::uint32_t op = e->w[0];
    if (op == kOpCall) return true;
    for (int slot = 0; slot < 2; ++slot)
        if (expr_slot(op, slot) && hascallnode(child(e, slot))) return true;
    return false;
}

std::uint32_t exprclass(ENode* e) {
    if (e == nullptr || is_leaf(e->w[0])) return 0;
    const std::uint32_t op = e->w[0];
    if (one_operand(op)) return 3;
    if (op == kOpDot || op == kOpArrow) return 1;
    if (op == kOpDeref) return constant_address(e) ? 0 : 1;
    return hasmemref(e) ? 2 : 4;
}

std::uint32_t memrefop(ENode* e) {
    const ENode* s = strip(e, false);
    if (s == nullptr) return 0;
    const std::uint32_t op = s->w[0];
    if (op == kOpDot || op == kOpArrow) return op;
    if (op == kOpDeref && !constant_address(s)) return op;
    return 0;
}

void prepregs(std::uint32_t op, ENode* left, ENode* right) {
    const std::uint32_t lk = kind_of(left), rk = kind_of(right);
    if (free_pairs() >= 2 && isreg(X) == kFree && isreg(BC) == kFree && isreg(A) != kFree &&
        getregtype(A) == kByte) {
        const bool narrow = (blk().code_bits & kCharArithBit) != 0;
        if (!is_mul_div(op)) {
            clear_reg(AX);
        } else if ((lk == kTyUchar && rk == kTyUchar) ||
                   (narrow && is_char_kind(lk) && is_char_kind(rk)) ||
                   (op != kOpMul && lk == kTyUint && left->w[0] == kOpIdent && rk == kTyUchar)) {
            clear_reg(C);
            clear_reg(AX);
        }
    }
    const bool memory = reads_memory(left) || reads_memory(right);
    if (memory && isreg(DE) != kFree && isreg(HL) != kFree && getregtype(DE) != kHalf &&
        getregtype(HL) != kHalf) {
        const std::uint32_t hl = isreg(HL);
        const bool keep_hl =
            hl == kRegVar || hl == kReserved || isreg(L) == kRegVar || isreg(H) == kRegVar;
        const std::uint32_t r = keep_hl ? DE : HL;
        push_reg(r);
        freereg(r);
    }
    if (is_shift(op) && free_pairs() >= 2 && isreg(AX) != kFree && isreg(BC) == kFree &&
        getregtype(AX) != kHalf && !memory) {
        clear_reg(BC);
        clear_reg(AX);
    }
}

bool rightfirst(std::uint32_t op, ENode* node, ENode* left, ENode* right) {
    if ((blk().code_bits & kRightFirstBit) == 0) return false;
    const std::uint32_t lc = exprclass(left), rc = exprclass(right);
    const bool long_result = is_long_kind(kind_of(node));
    if (lc == 1 && rc == 2) return true;
    if (is_shift(op) && !long_result) return true;
    if (lc == 3 && long_result && (rc == 4 || rc == 2) &&
        (op == kOpAdd || op == kOpAnd || op == kOpOr || op == kOpXor))
        return true;
    return lc == 4 && rc == 1 && isreg(HL) == kFree;
}

void indexprep(std::uint32_t op, ENode* operand, ENode* other, bool right) {
    const bool ops = op == kOpAnd || op == kOpXor || op == kOpOr || is_relation(op) || op == kOpAdd;
    if (isreg(HL) == kFree && isreg(DE) == kFree && is_char_kind(kind_of(operand)) &&
        exprclass(other) == 4 && (right || ops)) {
        // DE kept out of reach so that the pointer lands in HL, which reaches [hl+n].
        regtbl[DE].pstat = kReserved;
        isindex(operand);
        regtbl[DE].pstat = kFree;
        return;
    }
    isindex(operand);
}

bool samelval(ENode* a, ENode* b, bool bit) {
    if (a == nullptr || b == nullptr) return false;
    const std::uint32_t op = a->w[0];
    if (op != b->w[0]) return false;
    switch (op) {
    case kOpIdent: {
        if (n_sym(a) != n_sym(b)) return false;
        const SymRec s = sym_load(n_sym(a));
        if (type_kind(s.type()) == kTyPointer) return false;
        return !bit || (s.storage() & kStSreg) != 0;
    }
    case kOpIcon:
    case kOpIcon2:
    case kOpIcon3:
        return n_sym(a) == n_sym(b);
    case kOpDot:
    case kOpArrow:
        return samelval(child(a, 0), child(b, 0), bit) && samelval(child(a, 1), child(b, 1), bit);
    case kOpDeref: {
        ENode* pa = child(a, 0);
        ENode* pb = child(b, 0);
        if (pa == nullptr || pb == nullptr || pa->w[0] != kOpAdd || pb->w[0] != kOpAdd)
            return false;
        return samelval(child(pa, 0), child(pb, 0), bit) &&
               samelval(child(pa, 1), child(pb, 1), bit);
    }
    default:
        // Evaluated operands name the same object when they sit in the same place.
        if (op == kRegVarOp) return n_reg(a) == n_reg(b);
        if (op == kSregVar || op == kShortDirect || op == kSfr || op == kBitVar || op == kFrame ||
            op == kStatic || op == kAbsolute)
            return n_sym(a) == n_sym(b) && n_ofs(a) == n_ofs(b);
        return false;
    }
}

namespace {

bool is_constant_leaf(const ENode* e) {
    return e != nullptr && e->w[0] >= kOpIcon && e->w[0] <= kOpIcon3;
}

// An identifier of one of the kinds, read as a value (not an SFR, not an address).
bool value_ident(ENode* e, bool (*kind_ok)(std::uint32_t)) {
    if (e == nullptr || e->w[0] != kOpIdent) return false;
    const SymRec s = sym_load(n_sym(e));
    const std::uint32_t k = type_kind(s.type());
    return (s.storage() & kStSfrMask) == 0 && kind_ok(k);
}

bool bit_kind(std::uint32_t k) {
    return k == kTyBit;
}

bool bit_leaf(ENode* e) {
    return is_constant_leaf(e) || value_ident(e, bit_kind);
}
bool byte_leaf(ENode* e) {
    return is_constant_leaf(e) || value_ident(e, is_char_kind);
}
// A shift count the byte shift may take as it stands: a constant or a variable. A computed
// count would be narrowed with the shift, and its own low byte can depend on its operands'
// high bytes (61 % (char)-1 is 0 in int, 61 in bytes).
bool count_leaf(ENode* e) {
    return is_constant_leaf(e) || (e != nullptr && e->w[0] == kOpIdent);
}

// Bit operations as their one-bit equivalents: * / && as &, + - as ^, (logical or) as |.
std::uint32_t bit_operator(std::uint32_t op) {
    switch (op) {
    case kOpMul:
    case kOpDiv:
    case kOpAndAnd:
    case kOpAnd:
        return kOpAnd;
    case kOpAdd:
    case kOpSub:
    case kOpXor:
        return kOpXor;
    case kOpOrOr:
    case kOpOr:
        return kOpOr;
    default:
        return 0;
    }
}

bool narrow_bit(ENode* right) {
    const std::uint32_t op = right->w[0];
    if (op == kOpNot || op == kOpCompl) {
        if (!bit_leaf(child(right, 0))) return false;
        right->w[0] = kOpCompl;
        return true;
    }
    const std::uint32_t as = bit_operator(op);
    if (as == 0 || !bit_leaf(child(right, 0)) || !bit_leaf(child(right, 1))) return false;
    right->w[0] = as;
    return true;
}

bool byte_operator(std::uint32_t op) {
    return op == kOpAnd || op == kOpMul || op == kOpAdd || op == kOpSub || op == kOpShl ||
           op == kOpXor || op == kOpOr;
}

} // namespace

// A byte destination takes a byte computation of byte leaves: the low byte of the result is
// the same. Wider destinations are never narrowed here: a char computation would lose the
// carries the wider result keeps.
bool narrowassign(ENode* right, ENode* left) {
    if (right == nullptr || left == nullptr || left->w[0] != kOpIdent) return false;
    const std::uint32_t dest = sym_load(n_sym(left)).type(), dk = type_kind(dest);
    bool ok = false;
    if (dk == kTyBit) {
        ok = narrow_bit(right);
    } else if (is_char_kind(dk)) {
        const std::uint32_t op = right->w[0];
        if (op == kOpCompl || op == kOpPlus || op == kOpNeg)
            ok = byte_leaf(child(right, 0));
        else if (byte_operator(op))
            ok = byte_leaf(child(right, 0)) &&
                 (op == kOpShl ? count_leaf(child(right, 1)) : byte_leaf(child(right, 1)));
    }
    if (ok) n_type(right) = dest;
    return ok;
}

} // namespace q3v::cg
