// Addition and subtraction for every type class: mixed int and unsigned char or bit operands,
// then one routine per class of the left operand's type. The result is left in the left node.
#include "compiler/codegen/arith.h"
#include "compiler/codegen/conversions.h"
#include "compiler/codegen/emitter.h"
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/opcodes.h"
#include "compiler/codegen/operators.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/const_fold.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/tracker.h"
#include "compiler/codegen/update.h"

#include <cstdio>

namespace q3v::cg {

using namespace core;

namespace {

constexpr std::uint32_t kCharArithBit = 0x08;

bool char_arith() {
    return (blk().code_bits & kCharArithBit) != 0;
}

bool int_kind(std::uint32_t k) {
    return k == kTyShort || k == kTyUshort || k == kTyInt || k == kTyUint;
}
bool unsigned_int_kind(std::uint32_t k) {
    return k == kTyUshort || k == kTyUint;
}
bool is_zero(const ENode* n) {
    return is_icon(n->w[0]) && n->w[6] == 0;
}
bool is_const(const ENode* n) {
    return is_icon(n->w[0]);
}

void fold(ENode* left, ENode* right, bool add) {
    const std::uint32_t v = add ? left->w[6] + right->w[6] : left->w[6] - right->w[6];
    left->w[6] = fit_to_kind(v, kind_of(left));
    freenode(right);
}

// The right operand's value becomes the left node's (the left keeps its type).
void take(ENode* left, ENode* right) {
    const std::uint32_t type = n_type(left);
    movnode(left, right);
    n_type(left) = type;
}

void swap_nodes(ENode* a, ENode* b) {
    ENode t;
    movnode(&t, a);
    movnode(a, b);
    movnode(b, &t);
}

bool in_register(const ENode* n) {
    return n->w[0] == kInReg || n->w[0] == kRegVarOp;
}

void branch_over(std::uint8_t o, std::uint8_t mode, std::uint32_t reg) {
    const std::uint32_t skip = getlabel();
    cemit3(op::kBnc, op::kBranch, skip);
    cemit3(o, mode, reg);
    genlabel(skip, 0);
}

void type_error(const char* what, ENode* l, ENode* r) {
    char text[64];
    std::snprintf(text, sizeof text, "%s ltype=%u rtype=%u", what, kind_of(l), kind_of(r));
    cg_check("cg_exp", text);
}

// The sum or difference left in A made an int in AX.
void widen_carry(ENode* left) {
    use_reg(X, left, kByte);
    cemitf(op::kMov, op::kRImm, X, 0, 0);
    cemitf(op::kXch, op::kAR, A, X, 0);
    cemitf(op::kRolc, op::kByteReg, A, 1, 0);
}
void widen_borrow(ENode* left) {
    use_reg(X, left, kByte);
    cemitf(op::kXch, op::kAR, A, X, 0);
    cemitf(op::kSubc, op::kAR, A, A, 0);
}
void bind(ENode* n, std::uint32_t reg, std::uint32_t type) {
    assreg(reg, n, type);
    n->w[0] = kInReg;
    n_reg(n) = reg;
    n_ofs(n) = 0;
}

// A result of a byte operation that is needed in A (for the widening) moved there.
void result_to_a(ENode* n) {
    if (in_reg(n, A)) return;
    const std::uint32_t r = n_reg(n);
    freereg(r);
    use_reg(A, n, kByte);
    cemit4(op::kMov, op::kAR, A, r);
    n_reg(n) = A;
}

// ---- char ---------------------------------------------------------------------------------

void load_de_operands(ENode* l, ENode* r) {
    for (ENode* n : {l, r})
        if (is_indirect(n) && n_reg(n) == DE) cg_cload(n);
}

void cg_cadd(ENode* l, ENode* r) {
    if (is_zero(l)) {
        take(l, r);
        return;
    }
    if (is_zero(r)) return;
    load_de_operands(l, r);
    if (is_const(l) && is_const(r)) {
        fold(l, r, true);
        return;
    }
    const bool widen = kind_of(l) == kTyUchar && kind_of(r) == kTyUchar && !char_arith();
    if (!in_register(l) && !in_register(r)) {
        if (l->w[0] == kSfr && (n_ofs(l) & 0xFF) < 0x20) {
            load_a(r);
            op_char(op::kAdd, l);
            freereg(A);
            bind(l, A, kByte);
        } else {
            load_a(l);
            op_char(op::kAdd, r);
            freereg(A);
            take(l, r);
            bind(l, A, kByte);
        }
    } else if (in_register(l) && in_register(r)) {
        if (!in_reg(r, A)) {
            load_a(l);
            op_aluc(op::kAdd, r, 0);
        } else if (l->w[0] == kRegVarOp) {
            // The variable is only read: A receives the sum.
            op_aluc(op::kAdd, l, 0);
            freereg(A);
            take(l, r);
            bind(l, A, kByte);
        } else {
            cemit4(op::kAdd, op::kRA, n_reg(l), A);
            freereg(A);
        }
    } else {
        ENode* reg = in_register(l) ? l : r;
        ENode* other = reg == l ? r : l;
        load_a(reg);
        op_char(op::kAdd, other);
        freereg(A);
        if (reg == l) take(l, other);
        bind(l, A, kByte);
    }
    if (widen) {
        result_to_a(l);
        widen_carry(l);
        freereg(A);
        freereg(X);
        bind(l, AX, kWord);
        settype(l, kTyInt);
    }
}

void cg_csub(ENode* l, ENode* r) {
    const std::uint32_t lk = kind_of(l);
    if (is_zero(l)) {
        if (!char_arith() && unsigned_int_kind(lk)) cg_cast(r, n_type(l), 1);
        cg_min(r);
        movnode(l, r);
        return;
    }
    if (is_zero(r)) return;
    load_de_operands(l, r);
    if (is_const(l) && is_const(r)) {
        fold(l, r, false);
        return;
    }
    if (in_register(l) && in_register(r)) {
        if (!in_reg(r, A)) {
            load_a(l);
            op_aluc(op::kSub, r, 0);
        } else if (l->w[0] == kRegVarOp) {
            // The variable stays: the right moves out of A first.
            freereg(A);
            const std::uint32_t b = allocreg(r, kByte);
            cemit4(op::kMov, op::kRA, b, A);
            n_reg(r) = b;
            load_a(l);
            op_aluc(op::kSub, r, 0);
        } else {
            cemit4(op::kSub, op::kRA, n_reg(l), A);
            freereg(A);
        }
    } else {
        load_a(l);
        op_char(op::kSub, r);
        freereg(A);
        bind(l, A, kByte);
    }
    if (l->w[0] == kInReg && !in_reg(l, A) && n_reg(l) < X) bind(l, n_reg(l), kByte);
    if (!char_arith() && lk != kTyChar && kind_of(r) == kTyUchar) {
        result_to_a(l);
        widen_borrow(l);
        freereg(A);
        freereg(X);
        bind(l, AX, kWord);
        settype(l, unsigned_int_kind(lk) ? kTyUint : kTyInt);
    }
}

// ---- int ----------------------------------------------------------------------------------

// Operand classes of the int tables.
enum Cls : std::uint8_t {
    cReg,   // a value or register variable in a register
    cCon,   // constant or string
    cSd,    // short-direct variable or short-direct register variable
    cArea,  // argument-area word
    cAddr,  // address constant
    cNear,  // automatic within 254 bytes
    cFar,   // automatic beyond
    cMem,   // static or absolute object
    cSfr,   // special function register
    cIndex, // object through a register pair
    cOther,
};
// Actions of the tables; `Again` actions start over.
enum Act : std::uint8_t {
    aLeftAx,      // left into AX, the right applied
    aRightAx,     // right into AX, the left applied, result moved to the left
    aRegReg,      // both in registers
    aLeftAxIfAx,  // left in AX: left AX-first, else load the right
    aLoadLeft,    // load the left, again
    aLoadLeftAx,  // left into AX, again
    aLoadRight,   // load the right, again
    aRightSwap,   // load the right, swap
    aRightAxSwap, // right into AX, swap
    aSwap,        // operands exchanged, again
    aSdNear,      // short-direct or area word plus a near automatic, byte by byte
    aNearNear,    // two near automatics, byte by byte
    aIndex,       // the pointer operand's bytes
    aSubAuto,     // near automatic minus any operand, byte by byte
    aSubRegReg,   // register minus register
    aError,
};

Cls cls_of(ENode* n) {
    switch (n->w[0]) {
    case kInReg:
    case kRegVarOp:
    case kRegSwapped:
        return cReg;
    case kOpIcon:
    case kOpIcon2:
    case kOpIcon3:
    case kOpStr:
        return cCon;
    case kShortDirect:
    case kSregVar:
        return cSd;
    case kRtArea:
        return cArea;
    case kAddrConst:
        return cAddr;
    case kFrame:
        return getautoofs(n) <= 254 ? cNear : cFar;
    case kStatic:
    case kAbsolute:
        return cMem;
    case kSfr:
        return cSfr;
    case kIndirect:
        return cIndex;
    default:
        return cOther;
    }
}

struct Row {
    Cls left;
    std::uint16_t rights; // bit per class; 0xFFFF any
    Act act;
};
constexpr std::uint16_t bit(Cls c) {
    return static_cast<std::uint16_t>(1u << c);
}
constexpr std::uint16_t kAny = 0xFFFF;

// First match wins, as the rows are written.
constexpr Row kAddRows[] = {
    {cReg, bit(cCon) | bit(cSd) | bit(cArea) | bit(cAddr) | bit(cNear), aLeftAx},
    {cReg, bit(cReg), aRegReg},
    {cReg, bit(cMem), aLeftAxIfAx},
    {cReg, bit(cSfr) | bit(cFar), aLoadRight},
    {cSd, bit(cAddr) | bit(cArea) | bit(cSd) | bit(cCon), aLoadLeftAx},
    {cSd, bit(cMem) | bit(cSfr), aRightAxSwap},
    {cSd, bit(cNear), aSdNear},
    {cSd, bit(cFar), aLoadLeft},
    {cSd, bit(cReg), aSwap},
    {cArea, bit(cAddr) | bit(cArea) | bit(cSd) | bit(cCon), aLoadLeftAx},
    {cArea, bit(cMem) | bit(cSfr), aRightAxSwap},
    {cArea, bit(cNear), aSdNear},
    {cArea, bit(cFar), aLoadLeft},
    {cArea, bit(cReg), aSwap},
    {cAddr, kAny, aRightAx},
    {cMem, bit(cSfr), aRightSwap},
    {cMem, kAny & ~bit(cIndex), aLoadLeft},
    {cSfr, kAny, aLoadLeft},
    {cNear, bit(cArea) | bit(cReg) | bit(cSd), aSwap},
    {cNear, bit(cMem) | bit(cSfr), aRightSwap},
    {cNear, bit(cNear), aNearNear},
    {cNear, kAny, aLoadLeft},
    {cFar, bit(cArea) | bit(cReg) | bit(cSd), aSwap},
    {cFar, bit(cMem) | bit(cSfr), aRightSwap},
    {cFar, kAny, aLoadLeft},
    {cCon, kAny, aRightAx},
    {cIndex, kAny, aIndex},
    {cReg, bit(cIndex), aSwap},
    {cSd, bit(cIndex), aSwap},
    {cArea, bit(cIndex), aSwap},
    {cMem, bit(cIndex), aSwap},
};

constexpr std::uint16_t kSubFirst =
    bit(cSd) | bit(cArea) | bit(cCon) | bit(cAddr) | bit(cMem) | bit(cNear);
constexpr Row kSubRows[] = {
    {cReg, kSubFirst, aLeftAx},
    {cReg, bit(cReg), aSubRegReg},
    {cReg, bit(cSfr) | bit(cFar), aLoadRight},
    {cIndex, kAny, aIndex},
    {cCon, kAny, aLoadLeftAx},
    {cAddr, kAny, aLoadLeftAx},
    {cMem, kAny, aLoadLeftAx},
    {cSfr, kAny, aLoadLeftAx},
    {cSd, bit(cAddr) | bit(cArea) | bit(cSd) | bit(cCon), aLoadLeftAx},
    {cSd, bit(cMem) | bit(cNear) | bit(cFar) | bit(cReg), aLoadLeft},
    {cSd, bit(cSfr), aLoadRight},
    {cArea, bit(cAddr) | bit(cArea) | bit(cSd) | bit(cCon), aLoadLeftAx},
    {cArea, bit(cMem) | bit(cNear) | bit(cFar) | bit(cReg), aLoadLeft},
    {cArea, bit(cSfr), aLoadRight},
    {cNear, bit(cSfr) | bit(cFar), aLoadRight},
    {cNear, bit(cCon) | bit(cAddr), aLoadLeft},
    {cNear, kAny & ~bit(cIndex) & ~bit(cOther), aSubAuto},
    {cFar, kAny, aLoadLeft},
};

template <std::size_t N> Act lookup(const Row (&rows)[N], Cls l, Cls r) {
    for (const Row& row : rows)
        if (row.left == l && (row.rights & bit(r))) return row.act;
    return aError;
}

bool same_variable(ENode* a, ENode* b) {
    const std::uint32_t s = a->w[0];
    if (s != b->w[0]) return false;
    if (s != kStatic && s != kShortDirect && s != kSregVar && s != kAbsolute && s != kFrame &&
        s != kRegVarOp)
        return false;
    return samelval(a, b, false);
}

// A word object at a constant address from FF00H up is read into a register first.
void load_high_absolute(ENode* n) {
    if (n->w[0] == kAbsolute && n_ofs(n) >= 0xFF00) cg_iload(n);
}

void load_reg(ENode* n) {
    if (n->w[0] == kRegVarOp)
        load_ax(n);
    else
        cg_iload(n);
}

// Two near automatics (or a short-direct word and one) added byte by byte into AX.
void bytewise_add(ENode* first, ENode* frame) {
    clear_ax(nullptr);
    const std::uint32_t sym = n_sym(frame), ofs = n_ofs(frame);
    auto first_byte = [&](std::uint32_t b) {
        if (first->w[0] == kFrame)
            cemitloc(op::kMov, op::kAFrame, A, n_sym(first), n_ofs(first), b);
        else if (first->w[0] == kRtArea)
            cemit5(op::kMov, op::kASaddr, A, 0, area_byte(n_reg(first), b));
        else
            cemit5(op::kMov, op::kASaddr, A, n_sym(first), n_ofs(first) + b);
    };
    first_byte(0);
    cemitloc(op::kAdd, op::kAFrame, A, sym, ofs, 0);
    cemit4(op::kXch, op::kAR, A, X);
    first_byte(1);
    cemitloc(op::kAddc, op::kAFrame, A, sym, ofs, 1);
}

// Left into AX, the right applied with the word operation; the left node holds the result.
void left_ax_first(std::uint8_t wop, ENode* l, ENode* r) {
    out_of_ax(r);
    load_ax(l);
    op_alui(wop, r);
    consumed(r);
    bind_ax(l, kInReg);
}

} // namespace

void cg_iadd(ENode* l, ENode* r) {
    for (int round = 0; round < 8; ++round) {
        if (is_const(l) && is_const(r)) {
            fold(l, r, true);
            return;
        }
        if (is_zero(r)) return;
        if (is_zero(l)) {
            take(l, r);
            return;
        }
        if (same_variable(l, r)) {
            load_ax(l);
            ENode one;
            one.w[0] = kOpIcon;
            one.w[6] = 1;
            settype(&one, kTyInt);
            cg_ishift(kOpShl, l, &one);
            return;
        }
        if (is_indirect(l) && is_indirect(r)) {
            if (n_reg(l) == HL && n_reg(r) == DE) {
                op_aluiindex(op::kAddw, l, r);
                return;
            }
            cg_iload(r);
        }
        load_high_absolute(l);
        load_high_absolute(r);
        if (l->w[0] == kRegSwapped) cg_xchg(l);
        switch (lookup(kAddRows, cls_of(l), cls_of(r))) {
        case aLeftAx:
            left_ax_first(op::kAddw, l, r);
            return;
        case aRightAx:
            left_ax_first(op::kAddw, r, l);
            take(l, r);
            return;
        case aRegReg:
            if (l->w[0] == kRegVarOp && r->w[0] == kRegVarOp) {
                load_ax(l);
            } else if (!in_reg(l, AX) && !in_reg(r, AX)) {
                load_ax(l);
            }
            if (in_reg(l, AX)) {
                left_ax_first(op::kAddw, l, r);
            } else {
                left_ax_first(op::kAddw, r, l);
                take(l, r);
            }
            return;
        case aLeftAxIfAx:
            if (in_reg(l, AX)) {
                left_ax_first(op::kAddw, l, r);
                return;
            }
            cg_iload(r);
            continue;
        case aLoadLeft:
            load_reg(l);
            continue;
        case aLoadLeftAx:
            load_ax(l);
            continue;
        case aLoadRight:
            load_reg(r);
            continue;
        case aRightSwap:
            load_reg(r);
            swap_nodes(l, r);
            continue;
        case aRightAxSwap:
            load_ax(r);
            swap_nodes(l, r);
            continue;
        case aSwap:
            swap_nodes(l, r);
            continue;
        case aSdNear:
            bytewise_add(l, r);
            if (l->w[0] == kRtArea) freereg(n_reg(l));
            bind_ax(l, kInReg);
            return;
        case aNearNear:
            bytewise_add(r, l);
            bind_ax(l, kInReg);
            return;
        case aIndex:
            op_aluiindex(op::kAddw, l, r);
            return;
        default:
            break;
        }
        break;
    }
    cg_check("cg_exp", "cg_iadd: illegal node id");
}

void cg_isub(ENode* l, ENode* r) {
    const std::uint32_t lk = kind_of(l);
    if (is_const(l) && is_const(r)) {
        fold(l, r, false);
        return;
    }
    if (is_zero(l)) {
        if (!char_arith() && !is_signed_kind(lk)) cg_cast(r, n_type(l), 1);
        movnode(l, r);
        cg_min(l);
        return;
    }
    if (is_zero(r)) return;
    if (is_const(l) && l->w[6] < 256 && kind_of(r) == kTyUchar) {
        cg_csub(l, r);
        return;
    }
    if (same_variable(l, r)) {
        freenode(r);
        l->w[0] = kOpIcon;
        l->w[6] = 0;
        n_ofs(l) = 0;
        return;
    }
    for (int round = 0; round < 8; ++round) {
        if (is_indirect(l) && is_indirect(r)) cg_iload(r);
        load_high_absolute(l);
        load_high_absolute(r);
        if (is_indirect(r)) {
            isindex(r);
            if (n_reg(r) == DE) {
                load_reg(l);
                if (l->w[0] == kRegSwapped) cg_xchg(l);
                // The bytes from [de] come through A: the left must be in another pair.
                if (in_reg(l, AX)) out_of_ax(l);
                if (in_reg(l, AX)) {
                    cg_iload(r);
                    continue;
                }
                // Another value waiting in AX (half of a long in AX:BC) leaves it too.
                clear_ax(nullptr);
                const std::uint32_t rp = n_reg(l), keep = aryoptflag;
                aryoptflag |= kAryByteWise;
                cemit4(op::kMov, op::kAMem, op::kMemDe, 0);
                cemit4(op::kSub, op::kRA, reg_byte(rp, 0), A);
                cemit3(op::kIncw, op::kPair, DE);
                cemit4(op::kMov, op::kAMem, op::kMemDe, 0);
                cemit4(op::kSubc, op::kRA, reg_byte(rp, 1), A);
                aryoptflag = keep;
                freereg(DE);
                consumed(r);
                return;
            }
            left_ax_first(op::kSubw, l, r);
            return;
        }
        if (l->w[0] == kRegSwapped) cg_xchg(l);
        switch (lookup(kSubRows, cls_of(l), cls_of(r))) {
        case aLeftAx:
            left_ax_first(op::kSubw, l, r);
            return;
        case aSubRegReg:
            if (l->w[0] == kRegVarOp || (!in_reg(l, AX) && !in_reg(r, AX))) {
                if (in_reg(r, AX)) out_of_ax(r);
                load_ax(l);
            }
            if (in_reg(r, AX)) {
                const std::uint32_t rp = n_reg(l);
                cemit4(op::kXch, op::kAR, A, X);
                cemit4(op::kSub, op::kRA, reg_byte(rp, 0), A);
                cemit4(op::kXch, op::kAR, A, X);
                cemit4(op::kSubc, op::kRA, reg_byte(rp, 1), A);
                freereg(AX);
                consumed(r);
                return;
            }
            left_ax_first(op::kSubw, l, r);
            return;
        case aLoadRight:
            load_reg(r);
            continue;
        case aIndex:
            op_aluiindex(op::kSubw, l, r);
            return;
        case aLoadLeftAx:
            load_ax(l);
            continue;
        case aLoadLeft:
            load_reg(l);
            continue;
        case aSubAuto: {
            // Read byte by byte below: a swapped word is straightened first.
            if (r->w[0] == kRegSwapped) cg_xchg(r);
            out_of_ax(r);
            clear_ax(nullptr);
            const std::uint32_t sym = n_sym(l), ofs = n_ofs(l);
            cemitloc(op::kMov, op::kAFrame, A, sym, ofs, 0);
            op_aluc(op::kSub, r, 0);
            cemit4(op::kXch, op::kAR, A, X);
            cemitloc(op::kMov, op::kAFrame, A, sym, ofs, 1);
            op_aluc(op::kSubc, r, 1);
            consumed(r);
            bind_ax(l, kInReg);
            return;
        }
        default:
            break;
        }
        break;
    }
    cg_check("cg_exp", "cg_isub: illegal node id");
}

void address_value(ENode* n, const char* text) {
    if ((type_kind(n_type(n)) == kTyArray && n->w[0] == kFrame) || is_frame_address(n)) cg_iload(n);
    fold_offset(n, text);
}

namespace {

// ---- long ---------------------------------------------------------------------------------

bool word_constant(std::uint32_t v) {
    return v == 1 || v == 2 || v == 0xFFFF || v == 0xFFFE;
}

// A long constant the inline forms take: below 10000H, or a zero low word.
bool inline_constant(const ENode* n) {
    return is_const(n) && (n->w[6] < 0x10000 || (n->w[6] & 0xFFFF) == 0);
}

void long_addsub(ENode* l, ENode* r, bool add) {
    if (is_const(l) && is_const(r)) {
        fold(l, r, add);
        return;
    }
    if (add && is_zero(l)) {
        take(l, r);
        return;
    }
    if (is_zero(r)) return;
    if (!add && is_zero(l)) {
        take(l, r);
        longunary(l, rt::ls(rt::kRev), rt::lu(rt::kRev));
        return;
    }
    if (add && inline_constant(l) && !is_const(r) && r->w[0] != kRtArea) swap_nodes(l, r);
    const std::uint8_t wop = add ? op::kAddw : op::kSubw;
    if (!is_const(l) && l->w[0] != kRtArea && is_const(r)) {
        const std::uint32_t v = r->w[6];
        if (v < 0x10000) {
            cg_lregload(AXBC, l);
            if (word_constant(v))
                cemitf(wop, op::kRpImm, AX, v, 0);
            else
                cemit4(wop, op::kRpImm, AX, v);
            branch_over(add ? op::kIncw : op::kDecw, op::kPair, BC);
            return;
        }
        if ((v & 0xFFFF) == 0) {
            if (l->w[0] == kInReg || l->w[0] == kRegSwapped || l->w[0] == kLongSwapBoth ||
                l->w[0] == kLongSwapLow) {
                cg_lregload(AXBC, l);
                cemit4(op::kXchw, op::kAxRp, AX, BC);
                cemit4(wop, op::kRpImm, AX, v >> 16);
                l->w[0] = kRegSwapped;
                return;
            }
            if (is_indirect(l)) isindex(l);
            const std::uint32_t ptr = is_indirect(l) ? n_reg(l) : SP;
            ENode holder;
            use_pair(AXBC, &holder, kHalf);
            cg_lhalfload(AX, l, 1);
            cemit4(wop, op::kRpImm, AX, v >> 16);
            cemit4(op::kMovw, op::kRpAx, BC, AX);
            cg_lhalfload(AX, l, 0);
            if (ptr != SP) freereg(ptr);
            assreg(AXBC, l, kHalf);
            l->w[0] = kInReg;
            n_reg(l) = AXBC;
            n_ofs(l) = 0; // the variable's offset, no longer part of the value
            return;
        }
    }
    if (add)
        longbinary(l, r, rt::ls(rt::kAdd), rt::lu(rt::kAdd));
    else
        longbinary(l, r, rt::ls(rt::kSub), rt::lu(rt::kSub));
}

// ---- pointers -----------------------------------------------------------------------------

constexpr std::uint32_t kShortFormsBit = 0x800000;

std::uint32_t target_type(std::uint32_t ptr_type) {
    const TypRec t = typ_load(ptr_type);
    if (type_kind(ptr_type) == kTyArray && t.list() != 0) return t.list();
    return t.ref();
}

// The element size, with 533 for an element of size 0 or a function; false when nothing is
// to be generated (a function pointer).
bool element_size(ENode* p, const char* opname, std::uint32_t& size) {
    const std::uint32_t target = target_type(n_type(p));
    if (type_kind(target) == kTyFunc) {
        cg_error(533, opname);
        return false;
    }
    size = typesize(target);
    if (size == 0) cg_error(533, opname);
    return true;
}

bool is_volatile(ENode* n) {
    return (typ_load(n_type(n)).kind() & kTqVolatile) != 0;
}

void emit_mulu() {
    if (muldiv_mode() == 1)
        rt_callt(rt::kMulu);
    else
        cemit3(op::kMulu, op::kByteReg, X);
}

// X made free for the multiplier (its occupant moves elsewhere).
void clear_x() {
    if (isreg(X) == kFree) return;
    use_reg(X, nullptr, kByte);
    freereg(X);
}

bool auto_storage(std::uint32_t sym) {
    const std::uint32_t cls = sym_load(sym).storage() & kStorageClassMask;
    return cls == kStAuto || cls == kStParam;
}

// The short form of the address of element i (an unsigned char) of a static array of 1- or
// 2-byte elements: the carries of the doubling and of the low-byte addition both reach the
// high byte through one word addition.
bool short_index_form(ENode* p, ENode* i, std::uint32_t size) {
    const CommData& b = blk();
    if (kind_of(i) != kTyUchar || (size != 1 && size != 2) || !(b.code_bits & kShortFormsBit) ||
        b.warn_opt_level < 2 || p->w[0] != kAddrConst || auto_storage(n_sym(p)))
        return false;
    const bool short_area = (sym_load(n_sym(p)).storage() & kStSreg) != 0;
    if (!(short_area || b.warn_opt_level >= 3)) return false;
    if (!(isreg(HL) != kFree || size == 2)) return false;
    clear_ax(i);
    load_a(i);
    clear_x();
    if (size == 2) cemit4(op::kAdd, op::kAR, A, A);
    cemit4(op::kXch, op::kAR, A, X);
    cemit4(op::kMov, op::kRImm, A, 0);
    if (size == 2) cemit4(op::kRolc, op::kByteReg, A, 1);
    cemit5(op::kAddw, op::kRpSym, AX, n_sym(p), n_ofs(p));
    freereg(A);
    consumed(i);
    n_ofs(p) = 0;
    bind_ax(p, kInReg);
    return true;
}

// A byte register for a parked index: C, B, E, D, L, H, else BC pushed (true).
std::uint32_t park_register(bool& pushed) {
    pushed = false;
    for (std::uint32_t r : {C, B, E, D, L, H})
        if (isreg(r) == kFree) {
            if (r == L || r == H) hluseflag = 1;
            return r;
        }
    cemit3(op::kPush, op::kPair, BC);
    pushed = true;
    return C;
}

bool reads_twice_ok(ENode* i) {
    const std::uint32_t s = i->w[0];
    if (is_volatile(i)) return false;
    return s == kShortDirect || s == kSregVar || s == kRegVarOp || s == kStatic || s == kAbsolute ||
           (s == kFrame && getautoofs(i) <= 255);
}

// An unsigned char index times the element size in AX.
bool scale_byte_index(ENode* i, std::uint32_t size) {
    if (kind_of(i) != kTyUchar || size == 1 || !(size <= 512 || size == 1024)) return false;
    clear_ax(i);
    const ENode orig = *i;
    if (size >= 257 && size <= 511 && reads_twice_ok(i)) {
        assreg(AX, i, kWord);
        ENode again = orig;
        op_aluc(op::kMov, &again, 0);
        clear_x();
        cemit4(op::kMov, op::kRImm, X, size - 256);
        emit_mulu();
        again = orig;
        op_aluc(op::kAdd, &again, 0);
    } else if (size >= 257 && size <= 511) {
        load_a(i);
        bool pushed = false;
        const std::uint32_t r = park_register(pushed);
        cemit4(op::kMov, op::kRA, r, A);
        clear_x();
        cemit4(op::kMov, op::kRImm, X, size - 256);
        emit_mulu();
        cemit4(op::kAdd, op::kAR, A, r);
        if (pushed) cemit3(op::kPop, op::kPair, BC);
    } else {
        load_a(i);
        clear_x();
        if (size >= 256) {
            for (std::uint32_t s = size; s > 256; s /= 2)
                cemit4(op::kAdd, op::kAR, A, A);
            cemit4(op::kMov, op::kRImm, X, 0);
        } else {
            cemit4(op::kMov, op::kRImm, X, size);
            emit_mulu();
        }
    }
    if (i->w[0] == kInReg) freereg(n_reg(i));
    bind_ax(i, kInReg);
    return true;
}

// AX doubled as a word: the high byte takes the low byte's carry.
void double_ax() {
    cemit4(op::kXch, op::kAR, A, X);
    cemit4(op::kAdd, op::kAR, A, A);
    cemit4(op::kXch, op::kAR, A, X);
    cemit4(op::kRolc, op::kByteReg, A, 1);
}

// A word index in AX times the element size.
void scale_word_index(ENode* i, std::uint32_t size) {
    if (size == 1) return;
    if (size == 2 || size == 4) {
        double_ax();
        if (size == 4) double_ax();
        return;
    }
    if (size >= 256 || muldiv_mode() != 2) {
        // A value waiting in _@RTARG0-1 (the low word of a long computed before the address
        // it is stored at, or of an outer operation's left operand) is kept on the stack
        // while the multiply takes the word: AX and the word are exchanged through A, which
        // needs no other register and leaves the register records as they are.
        const bool keep = isreg(RTW0) != kFree;
        if (keep) {
            swap_ax_with_word(RTW0);
            cemit3(op::kPush, op::kPair, AX);
        } else {
            cemit5(op::kMovw, op::kSaddrpAx, AX, 0, RTW0);
        }
        cemit4(op::kMovw, op::kRpImm, AX, size);
        rt_call(rt::kIumul);
        if (keep) {
            swap_ax_with_word(RTW0);
            cemit3(op::kPop, op::kPair, AX);
            swap_ax_with_word(RTW0);
        }
        return;
    }
    // 16-by-8 multiply: high byte times size, low byte times size, the first's low byte
    // added to the second's high byte.
    std::uint32_t rp = SP;
    for (std::uint32_t p : {BC, DE, HL})
        if (rp == SP && isreg(p) == kFree) rp = p;
    const bool pushed = rp == SP;
    if (pushed) {
        cemit3(op::kPush, op::kPair, BC);
        rp = BC;
    }
    if (rp == HL) hluseflag = 1;
    if (!pushed) assreg(rp, i, kWord);
    cemitf(op::kMovw, op::kRpAx, rp, AX, 0);
    cemit4(op::kMov, op::kRImm, X, size);
    emit_mulu();
    cemit4(op::kXchw, op::kAxRp, AX, rp);
    cemit4(op::kMov, op::kRImm, A, size);
    emit_mulu();
    cemit4(op::kAdd, op::kAR, A, reg_byte(rp, 0));
    if (pushed)
        cemit3(op::kPop, op::kPair, BC);
    else
        freereg(rp);
}

// The pointer added to the scaled index held in AX; the pointer node holds the sum.
void add_pointer(ENode* p, ENode* i) {
    const std::uint32_t s = p->w[0];
    // An automatic array, also one that is a member of an automatic or parameter structure
    // (an address constant of a frame symbol), is reached from the frame pointer.
    if ((s == kFrame && type_kind(n_type(p)) == kTyArray) ||
        (s == kAddrConst && is_frame_address(p))) {
        cemit4(op::kXch, op::kAR, A, X);
        cemit4(op::kAdd, op::kAR, A, L);
        cemit4(op::kXch, op::kAR, A, X);
        cemit4(op::kAddc, op::kAR, A, H);
        cemit5(op::kAddw, op::kRpFrame, AX, n_ofs(p), n_sym(p));
    } else if (s == kAddrConst || s == kOpStr || s == kStatic || s == kAbsolute || s == kRtArea ||
               s == kShortDirect || s == kSregVar || s == kRegVarOp ||
               (s == kFrame && getautoofs(p) <= 254)) {
        op_alui(op::kAddw, p);
    } else {
        freereg(AX);
        i->w[0] = kInReg;
        n_reg(i) = AX;
        assreg(AX, i, kWord);
        cg_iadd(i, p);
        take(p, i);
        return;
    }
    consumed(i);
    n_ofs(p) = 0;
    bind_ax(p, kInReg);
}

// Address arithmetic wraps at 16 bits: (a + 4)[-1] is a+3, not a+65539, which the
// assembler source could not carry. An offset from a symbol or a register is kept signed,
// as a minus offset is printed and added; a fixed address stays the address itself.
void move_offset(ENode* p, std::uint32_t k, bool sub) {
    const std::uint32_t v = (sub ? n_ofs(p) - k : n_ofs(p) + k) & 0xFFFF;
    n_ofs(p) = p->w[0] == kAbsolute ? v : static_cast<std::uint32_t>(static_cast<std::int16_t>(v));
}

// A constant index folded into the pointer's place when an address is being formed.
bool fold_address(ENode* p, std::uint32_t k, bool sub) {
    const std::uint32_t s = p->w[0];
    const bool ptr_typed = type_kind(n_type(p)) == kTyPointer;
    if (sub) {
        if (!(s == kAddrConst || s == kFrame || s == kStatic || s == kInReg || s == kAbsolute ||
              s == kRegVarOp || s == kRegSwapped || s == kLongSwapBoth))
            return false;
        const bool auto_array = s == kFrame && type_kind(n_type(p)) == kTyArray;
        if ((ptr_typed && s != kAddrConst && s != kInReg) || auto_array) load_ax(p);
        move_offset(p, k, true);
        return true;
    }
    if (!(s == kAddrConst || s == kFrame || s == kStatic || s == kInReg || s == kAbsolute ||
          s == kRegVarOp || s == kShortDirect || s == kSregVar || s == kRegSwapped ||
          s == kLongSwapBoth))
        return false;
    if (s != kAddrConst && s != kInReg) load_ax(p);
    move_offset(p, k, false);
    return true;
}

// A static or short-direct array names its address.
void array_address(ENode* p) {
    if (type_kind(n_type(p)) == kTyArray && (p->w[0] == kShortDirect || p->w[0] == kStatic))
        p->w[0] = kAddrConst;
}

void cg_padd(ENode* p, ENode* i) {
    array_address(p);
    std::uint32_t size = 0;
    if (!element_size(p, "+", size)) {
        consumed(i);
        return;
    }
    if (is_const(p) && is_const(i)) {
        p->w[6] = (p->w[6] + i->w[6] * size) & 0xFFFF;
        return;
    }
    if (is_const(i)) {
        const std::uint32_t k = (i->w[6] * size) & 0xFFFF;
        if (evalmode != 0 && fold_address(p, k, false)) return;
        if (k == 0) {
            load_reg(p);
            return;
        }
        if (is_indirect(p) && n_reg(p) != AX && n_ofs(p) == 0 && k < 4) {
            load_reg(p);
            for (std::uint32_t n = 0; n < k; ++n)
                cemit3(op::kIncw, op::kPair, n_reg(p));
            return;
        }
        if (p->w[0] == kAddrConst) {
            move_offset(p, k, false);
            return;
        }
        load_ax(p);
        cemit4(op::kAddw, op::kRpImm, AX, k);
        return;
    }
    if (short_index_form(p, i, size)) return;
    if (!scale_byte_index(i, size)) {
        conv2int(i);
        out_of_ax(p);
        load_ax(i);
        scale_word_index(i, size);
    }
    add_pointer(p, i);
}

void cg_psub(ENode* p, ENode* i) {
    array_address(p);
    array_address(i);
    std::uint32_t size = 0;
    if (ispora(n_type(i))) {
        if (!element_size(p, "-", size)) return;
        // A pending offset would be added after the division.
        address_value(p, "cg_psub: Illegal offset");
        address_value(i, "cg_psub: Illegal offset");
        cg_isub(p, i);
        if (size <= 1) return;
        if (is_const(p)) {
            const auto d = static_cast<std::int32_t>(fit_to_kind(p->w[6], kTyInt));
            p->w[6] = fit_to_kind(static_cast<std::uint32_t>(d / static_cast<std::int32_t>(size)),
                                  kTyInt);
            return;
        }
        load_ax(p);
        if (size == 2) {
            cemit4(op::kMov1, 2, 0, 7);
            cemit4(op::kRorc, op::kByteReg, A, 1);
            cemit4(op::kXch, op::kAR, A, X);
            cemit4(op::kRorc, op::kByteReg, A, 1);
            cemit4(op::kXch, op::kAR, A, X);
        } else {
            // Through the library's word division, which moves a value still waiting in
            // _@RTARG0 (a long shift's result beside the difference) out of its way.
            ENode divisor{};
            make_icon(&divisor, size, kTyInt);
            intbinary(p, &divisor, rt::kIsdiv, rt::kIsdiv);
        }
        return;
    }
    if (!element_size(p, "-", size)) {
        consumed(i);
        return;
    }
    if (is_const(p) && is_const(i)) {
        p->w[6] = (p->w[6] - i->w[6] * size) & 0xFFFF;
        return;
    }
    if (is_const(i)) {
        const std::uint32_t k = (i->w[6] * size) & 0xFFFF;
        if (evalmode != 0 && fold_address(p, k, true)) return;
        if (k == 0) {
            load_reg(p);
            return;
        }
        if (p->w[0] == kAddrConst && !auto_storage(n_sym(p))) {
            move_offset(p, k, true);
            return;
        }
        load_ax(p);
        cemit4(op::kSubw, op::kRpImm, AX, k);
        return;
    }
    conv2int(i);
    load_ax(i);
    scale_word_index(i, size);
    out_of_ax(i);
    load_ax(p);
    op_alui(op::kSubw, i);
    consumed(i);
    bind_ax(p, kInReg);
}

void long_add(ENode* l, ENode* r) {
    long_addsub(l, r, true);
}
void long_sub(ENode* l, ENode* r) {
    long_addsub(l, r, false);
}
void float_add(ENode* l, ENode* r) {
    floatbinary(l, r, rt::kFadd);
}
void float_sub(ENode* l, ENode* r) {
    floatbinary(l, r, rt::kFsub);
}

// The routine of each class of the left operand's type kind.
using BinaryFn = void (*)(ENode*, ENode*);
struct ClassRow {
    std::uint32_t first, last;
    BinaryFn add, sub;
};
constexpr ClassRow kClasses[] = {
    {kTyChar, kTyUchar, cg_cadd, cg_csub},        {kTyShort, kTyUint, cg_iadd, cg_isub},
    {kTyEnum, kTyEnum, cg_iadd, cg_isub},         {kTyLong, kTyUlong, long_add, long_sub},
    {kTyFloat, kTyLdouble, float_add, float_sub}, {kTyArray, kTyPointer, cg_padd, cg_psub},
};

// Bit-fields are read first; an int with an unsigned char or a bit is combined without
// widening the narrow operand. True when that finished the operation.
bool mixed_operands(ENode* l, ENode* r, bool add) {
    for (ENode* n : {l, r})
        if (kind_of(n) == kTyField || kind_of(n) == kTyUfield) cg_bfload(n);
    const std::uint32_t lk = kind_of(l), rk = kind_of(r);
    if (int_kind(lk) && rk == kTyUchar) {
        cg_iucalu(add ? kOpAdd : kOpSub, l, r);
        return true;
    }
    if (add && lk == kTyUchar && int_kind(rk)) {
        cg_iucalu(kOpAdd, r, l);
        movnode(l, r);
        return true;
    }
    // An unsigned char or a bit minus a word does not commute: the narrow operand is widened
    // to the word's type and the word subtraction follows.
    if (!add && (lk == kTyUchar || lk == kTyBit) && int_kind(rk)) cg_cast(l, n_type(r), 1);
    const bool bit_right = int_kind(lk) && rk == kTyBit;
    if (bit_right || (add && lk == kTyBit && int_kind(rk))) {
        ENode* word = bit_right ? l : r;
        cg_iload(word);
        model().cg_bload(bit_right ? r : l);
        branch_over(add ? op::kIncw : op::kDecw, op::kPair, n_reg(word));
        if (word != l) movnode(l, word);
        return true;
    }
    return false;
}

void add_or_sub(ENode* l, ENode* r, bool add) {
    if (mixed_operands(l, r, add)) return;
    const std::uint32_t lk = kind_of(l);
    for (const ClassRow& c : kClasses)
        if (lk >= c.first && lk <= c.last) {
            (add ? c.add : c.sub)(l, r);
            return;
        }
    type_error(add ? "cg_add" : "cg_sub", l, r);
}

} // namespace

void cg_add(ENode* l, ENode* r) {
    add_or_sub(l, r, true);
}

void cg_sub(ENode* l, ENode* r) {
    add_or_sub(l, r, false);
}

} // namespace q3v::cg
