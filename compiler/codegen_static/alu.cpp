// Byte and word ALU forms of the static model: one operand combined with A or AX, the choice
// of the operand that goes into AX (one table by operand kinds), the byte-by-byte word forms
// for operands reached through DE, int with unsigned char, and the run-time call sequences
// of the byte and word routines.
#include "compiler/codegen_static/arith.h"
#include "compiler/codegen_static/emitter.h"
#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/opcodes.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/rt_numbers.h"
#include "compiler/codegen/shared/walk.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;
using namespace q3v::cg::op;

namespace {

void check(const char* text) {
    cg_check("alu", text);
}

bool in_pair(const ENode* n) {
    return n->w[0] == kDInReg || n->w[0] == kDSwapped;
}
bool in_ax(const ENode* n) {
    return (in_pair(n) || n->w[0] == kDRegVar) && n->w[8] == kAX;
}
bool through(const ENode* n, std::uint32_t pair) {
    return n->w[0] == kDIndirect && n->w[8] == pair;
}
void release_regs(ENode* n) {
    const std::uint32_t k = n->w[0];
    if (k == kDInReg || k == kDSwapped || k == kDIndirect) freereg(d_reg(n));
    if (k == kDIndexed) {
        freereg(d_reg(n));
        if (ENode* idx = aux_node(n)) freereg(idx->w[8]);
    }
}
std::uint8_t high_op(std::uint8_t op) {
    return op == kAdd ? kAddc : op == kSub ? kSubc : op;
}
void restore(ENode* n) {
    if (n->w[0] == kDSwapped) cg_xchg(n);
}
void result_in(ENode* n, std::uint32_t kind, std::uint32_t reg) {
    n->w[0] = kind;
    d_reg(n) = reg;
    d_ofs(n) = 0;
}

} // namespace

void emit_aluc(std::uint8_t op, ENode* x, std::uint32_t byte, int how) {
    const std::uint32_t k = x->w[0];
    if (is_icon(k)) {
        if (how == 1 && byte == 1) {
            cemit4(op, kRImm, kA, (d_val(x) >> 8) & 0xFF);
            return;
        }
        const std::uint32_t b = d_val(x) & 0xFF;
        const bool addsub = op == kAdd || op == kSub;
        if (addsub && b == 0)
            cemit4(op, kRImmKeep, kA, 0);
        else if (addsub && (b == 1 || b == 0xFF))
            cemitf(op, kRImm, kA, b, 0);
        else
            cemit4(op, kRImm, kA, b);
        return;
    }
    switch (k) {
    case kDInReg:
    case kDRegVar: {
        const std::uint32_t r =
            how == 1 && is_pair(d_reg(x)) ? low_of(d_reg(x)) + byte : d_reg(x) + byte;
        cemit4(op, kAR, kA, r);
        break;
    }
    case kDIndirect:
        emit_regi(op, x, byte);
        break;
    case kDIndexed: {
        ENode* idx = aux_node(x);
        cemit2(op, idx == nullptr || idx->w[8] == kB ? 24 : 25);
        break;
    }
    case kDArea:
    case kDSaddr:
    case kDSfr:
    case kDStatic:
    case kDAbsLow:
    case kDAbsSaddr:
    case kDAbsSfr:
        emit_load(op, kA, x, byte);
        break;
    default:
        check("emit_aluc: illegal node id");
        return;
    }
    if (how == 2 && (k == kDInReg || k == kDIndirect || k == kDIndexed)) release_regs(x);
}

void op_aluc(std::uint8_t op, ENode* l, ENode* r) {
    const bool comm = op != kSub;
    if (r->w[0] == kDIndirect) {
        isindex(r);
        if (d_reg(r) == kDE) cg_cload(r);
    } else if (r->w[0] == kDIndexed) {
        isindex(r);
    }
    const std::uint32_t lk = l->w[0];
    // r was just stored from A: loaded back first, so the reload can go.
    if (comm && lk != kDInReg && lk != kDIndirect && isprestore(r, 1)) cg_cload(r);
    if (comm && r->w[0] == kDSfr && lk != kDSfr && lk != kDInReg && lk != kDIndirect) {
        cg_cload(r);
        op_aluc(op, r, l);
        movnode(l, r);
        return;
    }
    if (iscon(l)) {
        if (comm) {
            cg_cregload(kA, r);
            cemit4(op, kRImm, kA, d_val(l) & 0xFF);
            take_right(l, r);
        } else {
            use_reg(kA, l, kTagByte);
            cemit4(kMov, kRImm, kA, d_val(l) & 0xFF);
            result_in(l, kDInReg, kA);
            emit_aluc(op, r, 0, 2);
        }
        result_in(l, kDInReg, d_reg(l));
        return;
    }
    const auto r_in_a = [&] { return r->w[0] == kDInReg && d_reg(r) == kA; };
    const auto with_r = [&] {
        if (iscon(r))
            emit_aluc(op, r, 0, 0);
        else
            emit_aluc(op, r, 0, 2);
    };
    if (lk == kDInReg || lk == kDRegVar) {
        const bool r_reg = r->w[0] == kDInReg || r->w[0] == kDRegVar;
        if (!r_reg || (lk == kDInReg && d_reg(l) == kA) || !r_in_a()) {
            if (!(lk == kDInReg && d_reg(l) == kA)) cg_cregload(kA, l);
            with_r();
        } else if (comm) {
            emit_aluc(op, l, 0, 2);
            take_right(l, r);
        } else if (lk == kDRegVar) {
            cg_cregload(kA, l);
            emit_aluc(op, r, 0, 2);
        } else {
            // sub l,A: the difference stays in l's register.
            cemit4(kSub, kRA, d_reg(l), kA);
            freereg(kA);
            return;
        }
        result_in(l, kDInReg, d_reg(l));
        return;
    }
    if (lk == kDIndirect || lk == kDIndexed) isindex(l);
    if (r_in_a() && comm && !through(l, kDE)) {
        emit_aluc(op, l, 0, 2);
        take_right(l, r);
    } else {
        cg_cregload(kA, l);
        with_r();
    }
    result_in(l, kDInReg, d_reg(l));
}

void emit_alui(std::uint8_t op, ENode* l, ENode* r) {
    const bool word_form = op == kAdd || op == kSub || op == kCmp;
    const std::uint8_t wop = op == kAdd ? kAddw : op == kSub ? kSubw : kCmpw;
    if (op == kCmp) freereg(kAX);
    if (word_form && (iscon(r) || r->w[0] == kDStr || r->w[0] == kDAddrConst)) {
        if (l->w[0] == kDSwapped) cg_xchg(l);
        if (iscon(r)) {
            cemit4(wop, kRpImm, kAX, d_val(r));
        } else if (r->w[0] == kDStr) {
            cemit5(wop, kRpString, kAX, 0, get_strlabel(d_val(r), d_ofs(r)));
        } else if (const std::uint32_t table = isflashadr(d_val(r)); table != 0) {
            cemit5(wop, kRpFlash, kAX, d_val(r), table);
        } else {
            cemit5(wop, kRpSym, kAX, d_val(r), d_ofs(r));
        }
        l->w[0] = kDInReg;
        return;
    }
    if (op == kCmp) restore(l);
    restore(r);
    if (r->w[0] == kDIndirect || r->w[0] == kDIndexed) isindex(r);
    aryoptflag |= 0x08;
    if (l->w[0] == kDSwapped || op == kAdd || op == kSub) {
        if (l->w[0] != kDSwapped) cemit4(kXch, kAR, kA, kX);
        emit_aluc(op, r, 0, 1);
        cemit4(kXch, kAR, kA, kX);
        emit_aluc(high_op(op), r, 1, 1);
        l->w[0] = kDInReg;
    } else {
        emit_aluc(op, r, 1, 1);
        std::uint32_t label = 0;
        if (op == kCmp) {
            label = getlabel();
            cemit3(kBnz, kBranch, label);
        }
        cemit4(kXch, kAR, kA, kX);
        emit_aluc(op, r, 0, 1);
        if (op == kCmp) genlabelo(label, 0);
        l->w[0] = kDSwapped;
    }
    aryoptflag &= ~0x08u;
    if (r->w[0] == kDInReg || r->w[0] == kDIndirect) freereg(d_reg(r));
    if (op == kCmp) release_regs(l);
}

namespace {

// The kinds of the two operands of a word operation, as the choice of AX reads them.
enum LClass : std::uint8_t { lReg, lInd, lConst, lAddr, lSfr, lMem, lOther };
enum RClass : std::uint8_t {
    rShort,    // 1003, 1005
    rStatic,   // 2001, 2003
    rAbsShort, // 2004
    rConst,
    rIndHL,
    rIndDE,
    rAddr,     // 262, 2000
    rRegAX,    // 1000, 1002, 1004 in AX
    rRegOther, // 1000, 1002, 1004 elsewhere
    rSfr,      // 1006, 2005
    rOther,
};

LClass lclass(const ENode* n) {
    switch (n->w[0]) {
    case kDInReg:
    case kDSwapped:
    case kDRegVar:
        return lReg;
    case kDIndirect:
        return lInd;
    case kDStr:
    case kDAddrConst:
        return lAddr;
    case kDSfr:
    case kDAbsSfr:
        return lSfr;
    case kDArea:
    case kDSaddr:
    case kDStatic:
    case kDAbsLow:
    case kDAbsSaddr:
        return lMem;
    default:
        return iscon(n) ? lConst : lOther;
    }
}

RClass rclass(const ENode* n) {
    switch (n->w[0]) {
    case kDArea:
    case kDSaddr:
        return rShort;
    case kDStatic:
    case kDAbsLow:
        return rStatic;
    case kDAbsSaddr:
        return rAbsShort;
    case kDIndirect:
        return n->w[8] == kDE ? rIndDE : rIndHL;
    case kDStr:
    case kDAddrConst:
        return rAddr;
    case kDInReg:
    case kDSwapped:
    case kDRegVar:
        return n->w[8] == kAX ? rRegAX : rRegOther;
    case kDSfr:
    case kDAbsSfr:
        return rSfr;
    default:
        return iscon(n) ? rConst : rOther;
    }
}

// What a cell does. The named specials are the cells whose rule reads more than the kinds.
enum class Act : std::uint8_t {
    None,
    AxL,        // l into AX, emit_alui (op, l, r)
    AxRSwap,    // r into AX, emit_alui (op, r, l), r copied into l
    LoadRAgain, // r loaded, then the choice again
    BytesLR,    // op_aluisub (op, l, r)
    BytesRLSwap,
    RegReg,    // both in registers, r in AX
    IndMem,    // l through a pointer, r a named word: through HL and not sub AX<-r
    IndConst,  // l through a pointer, r a constant or address
    IndInd,    // both through pointers
    ConstAny,  // a constant on the left
    AddrAny,   // an address on the left
    SfrAny,    // an SFR word on the left
    MemStatic, // a named word with a 16-bit-address word
    MemIndDE,  // a named word with a word through DE
    MemReg,    // a named word with a register
};

// One row of the table: for l's and r's class, the action of add, of sub and of and/or/xor.
struct Cell {
    LClass l;
    RClass r;
    Act add, sub, logic;
};
constexpr Act A = Act::AxL, AR = Act::AxRSwap, LR = Act::LoadRAgain, B = Act::BytesLR,
              BS = Act::BytesRLSwap;
constexpr Cell kCells[] = {
    {lReg, rShort, A, A, A},
    {lReg, rStatic, A, A, A},
    {lReg, rAbsShort, A, A, A},
    {lReg, rConst, A, A, A},
    {lReg, rIndHL, A, A, A},
    {lReg, rIndDE, BS, LR, BS},
    {lReg, rAddr, A, A, AR},
    {lReg, rRegAX, Act::RegReg, Act::RegReg, Act::RegReg},
    {lReg, rRegOther, A, A, A},
    {lReg, rSfr, LR, LR, LR},
    {lInd, rShort, Act::IndMem, Act::IndMem, Act::IndMem},
    {lInd, rStatic, Act::IndMem, Act::IndMem, Act::IndMem},
    {lInd, rAbsShort, Act::IndMem, Act::IndMem, Act::IndMem},
    {lInd, rSfr, LR, LR, LR},
    {lInd, rAddr, Act::IndConst, Act::IndConst, Act::IndConst},
    {lInd, rConst, Act::IndConst, Act::IndConst, Act::IndConst},
    {lInd, rRegAX, Act::IndMem, Act::IndMem, Act::IndMem},
    {lInd, rRegOther, Act::IndMem, Act::IndMem, Act::IndMem},
    {lInd, rIndHL, Act::IndInd, Act::IndInd, Act::IndInd},
    {lInd, rIndDE, Act::IndInd, Act::IndInd, Act::IndInd},
    {lMem, rSfr, LR, LR, LR},
    {lMem, rAddr, A, A, AR},
    {lMem, rStatic, Act::MemStatic, Act::MemStatic, Act::MemStatic},
    {lMem, rAbsShort, A, A, A},
    {lMem, rShort, A, A, A},
    {lMem, rConst, A, A, A},
    {lMem, rIndHL, A, A, A},
    {lMem, rIndDE, Act::MemIndDE, Act::MemIndDE, Act::MemIndDE},
    {lMem, rRegAX, Act::MemReg, Act::MemReg, Act::MemReg},
    {lMem, rRegOther, Act::MemReg, Act::MemReg, Act::MemReg},
};

Act lookup(std::uint8_t op, LClass l, RClass r) {
    if (l == lConst) return Act::ConstAny;
    if (l == lAddr) return Act::AddrAny;
    if (l == lSfr) return Act::SfrAny;
    for (const Cell& c : kCells)
        if (c.l == l && c.r == r) return op == kAdd ? c.add : op == kSub ? c.sub : c.logic;
    return Act::None;
}

bool needs_reg(std::uint8_t op, const ENode* r) {
    const std::uint32_t k = r->w[0];
    if (k == kDSfr || k == kDAbsSfr || through(r, kDE)) return true;
    return op != kAdd && op != kSub && (k == kDStr || k == kDAddrConst);
}

void ax_left(std::uint8_t op, ENode* l, ENode* r) {
    if (!in_ax(l) || l->w[0] == kDRegVar) cg_iregload(kAX, l);
    emit_alui(op, l, r);
}
void ax_right_swap(std::uint8_t op, ENode* l, ENode* r) {
    if (!in_ax(r) || r->w[0] == kDRegVar) cg_iregload(kAX, r);
    emit_alui(op, r, l);
    take_right(l, r);
}

void reg_reg(std::uint8_t op, ENode* l, ENode* r) {
    restore(l);
    if (op != kSub) {
        emit_alui(op, r, l);
        take_right(l, r);
    } else if (l->w[0] != kDRegVar) {
        // The difference is formed in l's pair: its low then high register minus A (r's
        // low byte is in A already when its bytes are exchanged).
        const std::uint32_t p = d_reg(l);
        if (r->w[0] != kDSwapped) cemit4(kXch, kAR, kA, kX);
        cemit4(kSub, kRA, low_of(p), kA);
        cemit4(kXch, kAR, kA, kX);
        cemit4(kSubc, kRA, high_of(p), kA);
        freereg(kAX);
    } else {
        ax_left(op, l, r);
    }
}

} // namespace

void op_alui(std::uint8_t op, ENode* l, ENode* r) {
    if (r->w[0] == kDIndirect) isindex(r);
    if (r->w[0] == kDSwapped && d_reg(r) != kAX) cg_xchg(r);
    // An operand just stored from AX is loaded back first, so the reload can go.
    if (isprestore(l, 2) && r->w[0] != kDInReg && !needs_reg(op, r)) {
        cg_iload(l);
    } else if (isprestore(r, 2)) {
        const std::uint32_t lk = l->w[0];
        if (lk != kDInReg && lk != kDIndirect && lk != kDSfr && lk != kDAbsSfr && lk != kDStr &&
            lk != kDAddrConst)
            cg_iload(r);
    }
    const bool sub = op == kSub;
    switch (lookup(op, lclass(l), rclass(r))) {
    case Act::AxL:
        ax_left(op, l, r);
        return;
    case Act::AxRSwap:
        ax_right_swap(op, l, r);
        return;
    case Act::LoadRAgain:
        cg_iload(r);
        op_alui(op, l, r);
        return;
    case Act::BytesLR:
        op_aluisub(op, l, r);
        return;
    case Act::BytesRLSwap:
        op_aluisub(op, r, l);
        take_right(l, r);
        return;
    case Act::RegReg:
        reg_reg(op, l, r);
        return;
    case Act::IndMem:
        restore(r);
        if (through(l, kHL) && !sub)
            ax_right_swap(op, l, r);
        else
            op_aluisub(op, l, r);
        return;
    case Act::IndConst:
        if (op != kAdd && op != kSub) {
            if (!iscon(r)) cg_iload(r);
            if (through(l, kHL)) {
                ax_right_swap(op, l, r);
            } else {
                op_aluisub(op, l, r);
            }
            return;
        }
        ax_left(op, l, r);
        return;
    case Act::IndInd:
        if (through(r, kDE)) {
            if (sub) {
                cg_iload(r);
                op_alui(op, l, r);
            } else {
                op_aluisub(op, r, l);
                take_right(l, r);
            }
        } else {
            op_aluisub(op, l, r);
        }
        return;
    case Act::ConstAny:
        if (op == kAdd) {
            ax_right_swap(op, l, r);
        } else if (!sub) {
            const std::uint32_t k = r->w[0];
            if (k == kDSfr || k == kDAbsSfr || k == kDStr || k == kDAddrConst || iscon(r))
                cg_iload(r);
            op_alui(op, r, l);
            take_right(l, r);
        } else {
            if (needs_reg(op, r)) cg_iload(r);
            ax_left(op, l, r);
        }
        return;
    case Act::AddrAny:
        if (op == kAdd) {
            ax_right_swap(op, l, r);
            return;
        }
        [[fallthrough]];
    case Act::SfrAny:
        if (needs_reg(op, r)) cg_iload(r);
        ax_left(op, l, r);
        return;
    case Act::MemStatic:
        if (!sub && (l->w[0] == kDArea || l->w[0] == kDSaddr || l->w[0] == kDAbsSaddr))
            ax_right_swap(op, l, r);
        else
            ax_left(op, l, r);
        return;
    case Act::MemIndDE:
        if (sub) {
            cg_iload(r);
            op_alui(op, l, r);
        } else {
            op_alui(op, r, l);
            take_right(l, r);
        }
        return;
    case Act::MemReg:
        restore(r);
        if (sub || l->w[0] == kDStatic || l->w[0] == kDAbsLow)
            ax_left(op, l, r);
        else if (in_ax(r) && r->w[0] != kDRegVar)
            ax_right_swap(op, l, r);
        else
            ax_right_swap(op, l, r);
        return;
    case Act::None:
        break;
    }
    char text[64];
    std::snprintf(text, sizeof text, "op_alui: lkind=%u rkind=%u", l->w[0], r->w[0]);
    check(text);
}

void word_through_index_pairs(ENode* l, ENode* r) {
    const auto by_address = [](const ENode* n) {
        return n->w[0] == kDIndirect || n->w[0] == kDIndexed;
    };
    if (!by_address(l) || !by_address(r)) return;
    if (through(l, kDE) || through(r, kDE) || isreg(kDE) == kStFree) return;
    cg_iload(r);
}

void op_aluisub(std::uint8_t op, ENode* l, ENode* r) {
    restore(r);
    restore(l);
    word_through_index_pairs(l, r);
    if (l->w[0] == kDIndirect || l->w[0] == kDIndexed) isindex(l);
    if (r->w[0] == kDIndirect || r->w[0] == kDIndexed) isindex(r);
    ENode saved_l = *l;
    use_reg(kAX, nullptr, kTagWord);
    aryoptflag |= 0x08;
    const bool de = through(&saved_l, kDE);
    if (op != kCmp) {
        if (!de) {
            emit_aluc(kMov, &saved_l, 0, 1);
            emit_aluc(op, r, 0, 1);
            cemit4(kXch, kAR, kA, kX);
            emit_aluc(kMov, &saved_l, 1, 1);
            emit_aluc(high_op(op), r, 1, 1);
        } else {
            cemit4(kMov, kAMem, kMemDe, 0);
            cemit3(kIncw, kPair, kDE);
            emit_aluc(op, r, 0, 1);
            cemit4(kXch, kAR, kA, kX);
            cemit4(kMov, kAMem, kMemDe, 0);
            emit_aluc(high_op(op), r, 1, 1);
        }
    } else {
        const std::uint32_t label = getlabel();
        if (!de) {
            emit_aluc(kMov, &saved_l, 1, 1);
            emit_aluc(kCmp, r, 1, 1);
            cemit3(kBnz, kBranch, label);
            emit_aluc(kMov, &saved_l, 0, 1);
            emit_aluc(kCmp, r, 0, 1);
        } else {
            cemit3(kIncw, kPair, kDE);
            cemit4(kMov, kAMem, kMemDe, 0);
            emit_aluc(kCmp, r, 1, 1);
            cemit3(kBnz, kBranch, label);
            cemit3(kDecw, kPair, kDE);
            cemit4(kMov, kAMem, kMemDe, 0);
            emit_aluc(kCmp, r, 0, 1);
        }
        genlabelo(label, 0);
    }
    aryoptflag &= ~0x08u;
    for (ENode* n : {&saved_l, r})
        if (n->w[0] == kDInReg || n->w[0] == kDIndirect) freereg(d_reg(n));
    freereg(kAX);
    if (op == kCmp) {
        result_in(l, kDInReg, kAX);
        return;
    }
    result_in(l, kDInReg, kAX);
    assreg(kAX, l, kTagWord);
}

namespace {

struct IucOp {
    std::uint32_t opr;
    std::uint8_t op;
};
constexpr IucOp kIucOps[] = {
    {kOpAnd, kAnd}, {kOpAdd, kAdd}, {kOpSub, kSub}, {kOpXor, kXor}, {kOpOr, kOr},
};

std::uint8_t iuc_op(std::uint32_t opr) {
    for (const IucOp& o : kIucOps)
        if (o.opr == opr) return o.op;
    cg_fatal("Illegal operand.");
}

void zero_high_word(ENode* w) {
    cemit4(kMov, kRImm, kX, 0);
    w->w[0] = kDSwapped;
    d_reg(w) = kAX;
    d_ofs(w) = 0;
    settype(w, kTyInt);
}

} // namespace

void cg_iucalu(std::uint32_t opr, ENode* w, ENode* c) {
    const std::uint8_t op = iuc_op(opr);
    if (w->w[0] == kDIndirect || w->w[0] == kDIndexed) isindex(w);
    if (c->w[0] == kDIndirect || c->w[0] == kDIndexed) isindex(c);
    if (through(c, kDE)) cg_cload(c);
    const std::uint32_t wk = w->w[0];
    const bool c_in_a = c->w[0] == kDInReg && d_reg(c) == kA;
    if (op == kAnd) {
        if ((wk == kDInReg || wk == kDRegVar) && !c_in_a) {
            if (wk == kDRegVar) {
                // The low byte read as the register variable it is (as a value in a register
                // its load would free the variable's register).
                ENode low = *w;
                d_reg(&low) = low_of(d_reg(w));
                cg_cregload(kA, &low);
            } else {
                conv2char(w);
                cg_cregload(kA, w);
            }
            emit_aluc(kAnd, c, 0, 2);
            freereg(kA);
            use_reg(kAX, w, kTagWord);
            zero_high_word(w);
            return;
        }
        cg_cregload(kA, c);
        emit_aluc(kAnd, w, 0, 1);
        freereg(kA);
        release_regs(w);
        use_reg(kAX, c, kTagWord);
        zero_high_word(c);
        movnode(w, c);
        return;
    }
    // A word in another pair with its bytes exchanged is put right where it is (through A,
    // which the exchange keeps) and worked there: loaded into AX, its claim of AX spilled a
    // byte operand waiting in A or X when no byte register was free, and the byte was then
    // read from A all the same.
    if (wk == kDSwapped && is_pair(d_reg(w)) && d_reg(w) != kAX) cg_xchg(w);
    if (w->w[0] == kDInReg && d_reg(w) != kAX && is_pair(d_reg(w))) {
        const std::uint32_t p = d_reg(w);
        cg_cregload(kA, c);
        cemit4(op, kRA, low_of(p), kA);
        if (op == kAdd || op == kSub) {
            const std::uint32_t label = getlabel();
            cemit3(kBnc, kBranch, label);
            cemit4(op == kAdd ? kInc : kDec, kByteReg, high_of(p), 0);
            genlabelo(label, 0);
        }
        freereg(kA);
        return;
    }
    const std::uint8_t carry = op == kAdd ? kAddc : kSubc;
    if (wk == kDIndirect) {
        ENode ptr = *w;
        use_reg(kAX, w, kTagWord);
        aryoptflag |= 0x08;
        emit_aluc(kMov, &ptr, 0, 1);
        emit_aluc(op, c, 0, 2);
        cemit4(kXch, kAR, kA, kX);
        emit_aluc(kMov, &ptr, 1, 1);
        if (op == kAdd || op == kSub) cemit4(carry, kRImm, kA, 0);
        aryoptflag &= ~0x08u;
        freereg(d_reg(&ptr));
        result_in(w, kDInReg, kAX);
        assreg(kAX, w, kTagWord);
        return;
    }
    cg_iregload(kAX, w);
    cemit4(kXch, kAR, kA, kX);
    emit_aluc(op, c, 0, 2);
    if (op == kAdd || op == kSub) {
        cemit4(kXch, kAR, kA, kX);
        cemit4(carry, kRImm, kA, 0);
        result_in(w, kDInReg, kAX);
    } else {
        result_in(w, kDSwapped, kAX);
    }
    assreg(kAX, w, kTagWord);
}

namespace {

// Where charbinary puts its operands (l into C, r into A unless a row says otherwise): the
// rows are tried in order; the first whose test holds gives the order of the loads and
// whether A and C are exchanged afterwards (not for cumul, which commutes).
struct BytePlacement {
    bool (*holds)(ENode* l, ENode* r, bool cumul);
    bool l_into_a; // l into A and r into C (else l into C and r into A)
    bool l_first;  // l is loaded before r
    bool load_l;   // false: l already is in A
    bool exchange; // xch A,C afterwards (omitted for cumul)
    bool from_x;   // l in X moves into C with movw BC,AX when BC is free
};

bool byte_in_reg(ENode* n) {
    return n->w[0] == kDInReg || n->w[0] == kDSwapped || n->w[0] == kDRegVar;
}

bool in_a(ENode* n) {
    return n->w[0] == kDInReg && d_reg(n) == kA;
}

const BytePlacement kBytePlacement[] = {
    // r not in a register: cumul with a constant r takes l into A unless l is in C
    {[](ENode* l, ENode* r, bool cumul) {
         return !byte_in_reg(r) && cumul && iscon(r) && !(l->w[0] == kDInReg && d_reg(l) == kC);
     },
     true, true, true, false, false},
    {[](ENode*, ENode* r, bool) { return !byte_in_reg(r); }, false, true, true, false, false},
    // r in a register
    {[](ENode* l, ENode*, bool) { return iscon(l); }, false, false, true, false, false},
    {[](ENode* l, ENode*, bool) { return l->w[0] != kDInReg && l->w[0] != kDRegVar; }, true, false,
     true, true, false},
    {[](ENode* l, ENode*, bool) { return in_a(l); }, true, false, false, true, false},
    {[](ENode*, ENode*, bool) { return true; }, false, false, true, false, true},
};

// l into C when it is a register: from X with BC free it moves over with the pair, and so
// does a register variable in E or L (push DE or HL; pop BC: B is free).
void byte_left_into_c(ENode* l) {
    if (l->w[0] == kDInReg && d_reg(l) == kX && isreg(kBC) == kStFree) {
        use_reg(kC, l, kTagByte);
        cemit4(kMovw, kRpAx, kBC, kAX);
        freereg(kX);
        d_reg(l) = kC;
    } else if (l->w[0] == kDRegVar && (d_reg(l) == kE || d_reg(l) == kL) && isreg(kBC) == kStFree) {
        use_reg(kC, l, kTagByte);
        cemit3(kPush, kPair, d_reg(l) == kE ? kDE : kHL);
        cemit3(kPop, kPair, kBC);
        l->w[0] = kDInReg;
        d_reg(l) = kC;
    } else {
        cg_cregload(kC, l);
    }
}

} // namespace

void charbinary(ENode* l, ENode* r, std::uint32_t ns, std::uint32_t nu) {
    const std::uint32_t n = cg_tname(l) == kTyChar ? ns : nu;
    const bool cumul = n == rt::kCumul;
    for (const BytePlacement& p : kBytePlacement) {
        if (!p.holds(l, r, cumul)) continue;
        const std::uint32_t l_reg = p.l_into_a ? kA : kC, r_reg = p.l_into_a ? kC : kA;
        if (p.l_first) cg_cregload(l_reg, l);
        cg_cregload(r_reg, r);
        if (!p.l_first && p.load_l) {
            if (p.from_x)
                byte_left_into_c(l);
            else
                cg_cregload(l_reg, l);
        }
        if (p.exchange && !cumul) cemit4(kXch, kAR, kA, kC);
        break;
    }
    rt_call_static(n);
    freereg(kC);
    freereg(kA);
    use_reg(kA, l, kTagByte);
    result_in(l, kDInReg, kA);
}

namespace {

// Where intbinary puts its operands: the rows are tried in order; the first one whose test
// holds says whether r goes into AX (else into BC, the other operand into the other pair),
// which is loaded first and whether the two are exchanged after loading (not for iumul,
// which commutes).
struct WordPlacement {
    bool (*holds)(ENode* l, ENode* r, bool iumul);
    bool r_in_ax;  // r into AX and l into BC; else r into BC and l into AX
    bool load_l;   // l is loaded (false: it already is where it must be)
    bool exchange; // xchw AX,BC afterwards (omitted for iumul)
    bool l_first;  // l is loaded before r (r is in a register: r first)
};

bool in_reg(ENode* n) {
    return n->w[0] == kDInReg;
}

const WordPlacement kWordPlacement[] = {
    // r in a register
    {[](ENode* l, ENode* r, bool) {
         return in_reg(r) &&
                (l->w[0] == kDRegVar || l->w[0] == kDAddrConst || iscon(l) || l->w[0] == kDStr);
     },
     true, true, false, false},
    {[](ENode* l, ENode* r, bool) { return in_reg(r) && l->w[0] == kDSwapped && d_reg(l) != kAX; },
     true, true, false, false},
    {[](ENode* l, ENode* r, bool) { return in_reg(r) && l->w[0] == kDSwapped; }, false, true, true,
     false},
    {[](ENode* l, ENode* r, bool) { return in_reg(r) && !in_reg(l); }, false, true, true, false},
    {[](ENode* l, ENode* r, bool) { return in_reg(r) && d_reg(l) != kAX; }, true, true, false,
     false},
    {[](ENode*, ENode* r, bool) { return in_reg(r); }, false, false, true, false},
    // r not in a register: iumul with a constant r takes l into AX unless l is in BC
    {[](ENode* l, ENode* r, bool iumul) {
         return iumul && iscon(r) && !(in_reg(l) && d_reg(l) == kBC);
     },
     false, true, false, true},
    {[](ENode*, ENode*, bool) { return true; }, true, true, false, true},
};

} // namespace

void intbinary(ENode* l, ENode* r, std::uint32_t ns, std::uint32_t nu) {
    const std::uint32_t n = is_signed_kind(cg_tname(l)) ? ns : nu;
    const bool iumul = n == rt::kIumul;
    restore(r);
    for (const WordPlacement& p : kWordPlacement) {
        if (!p.holds(l, r, iumul)) continue;
        const std::uint32_t r_pair = p.r_in_ax ? kAX : kBC, l_pair = p.r_in_ax ? kBC : kAX;
        if (p.l_first) cg_iregload(l_pair, l);
        cg_iregload(r_pair, r);
        if (p.load_l && !p.l_first) cg_iregload(l_pair, l);
        if (p.exchange && !iumul) cemit4(kXchw, kAxRp, kAX, kBC);
        break;
    }
    rt_call_static(n);
    freereg(kBC);
    freereg(kAX);
    use_reg(kAX, l, kTagWord);
    result_in(l, kDInReg, kAX);
}

} // namespace q3v::cgs
