// The ALU operand forms: A or AX combined with a second operand in any state, byte by byte
// where the target has no word operation; and the loads into A and AX they start from.
#include "compiler/codegen/arith.h"
#include "compiler/codegen/conversions.h"
#include "compiler/codegen/emitter.h"
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/opcodes.h"
#include "compiler/codegen/operators.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/tracker.h"

namespace q3v::cg {

using namespace core;

bool in_reg(const ENode* node, std::uint32_t reg) {
    return node->w[0] == kInReg && node->w[8] == reg;
}

std::uint32_t kind_of(const ENode* node) {
    return type_kind(node->w[5]);
}

std::uint32_t muldiv_mode() {
    return blk().muldiv_mode;
}

std::uint32_t reg_byte(std::uint32_t reg, std::uint32_t ofs) {
    return reg <= HL ? X + 2 * reg + ofs : reg + ofs;
}

std::uint32_t area_byte(std::uint32_t code, std::uint32_t ofs) {
    if (code >= RTL0) return RTARG0 + 4 * (code - RTL0) + ofs;
    if (code >= RTW0) return RTARG0 + 2 * (code - RTW0) + ofs;
    return code + ofs;
}

void clear_ax(ENode* owner) {
    // A split AX names no owner of the pair: a byte waiting in A (X free, so no node named)
    // is moved out like any other occupant.
    if (isreg(AX) == kFree || (isreg(AX) == kBusy && regtbl[AX].lnode == owner)) return;
    use_reg(AX, nullptr, kWord);
    freereg(AX);
}

void out_of_ax(ENode* n) {
    if (n->w[0] == kRegSwapped && n_reg(n) == AX) cg_xchg(n);
    if (!in_reg(n, AX)) return;
    // A pair chosen while AX is still taken, as any claim chooses (spilling when none is
    // free): the first pair not free ended at HL, the frame pointer, taken over it.
    const std::uint32_t p = allocreg(n, kWord);
    if (p == AX) return;
    freereg(AX);
    cemit4(op::kMovw, op::kRpAx, p, AX);
    n_reg(n) = p;
}

void bind_ax(ENode* n, std::uint32_t state) {
    assreg(AX, n, kWord);
    n->w[0] = state;
    n_reg(n) = AX;
    n_ofs(n) = 0;
}

void consumed(ENode* n) {
    n->w[0] = kRtConsumed;
    n_reg(n) = 0;
}

void load_a(ENode* node) {
    if (node->w[0] == kRegSwapped) cg_xchg(node);
    if (in_reg(node, A)) return;
    cg_cregload(A, node);
}

void load_ax(ENode* node) {
    if (node->w[0] == kRegSwapped) cg_xchg(node);
    if (in_reg(node, AX)) return;
    if (node->w[0] == kInReg || node->w[0] == kRegVarOp) {
        const std::uint32_t from = node->w[8];
        const bool value = node->w[0] == kInReg;
        // AX is claimed while the node still holds its own pair, so that a value moved out of
        // AX does not land in the pair being read (a register inside AX is let go first).
        const bool inside_ax = from == A || from == X;
        if (value && inside_ax) freereg(from);
        use_reg(AX, node, kWord);
        emit_pair_move(AX, from);
        if (value && !inside_ax) freereg(from);
    } else {
        if (isreg(AX) != kFree) {
            use_reg(AX, nullptr, kWord);
            freereg(AX);
        }
        cg_iload(node);
        if (in_reg(node, AX)) return;
        const std::uint32_t from = node->w[8];
        freereg(from);
        use_reg(AX, node, kWord);
        emit_pair_move(AX, from);
    }
    node->w[0] = kInReg;
    node->w[8] = AX;
}

} // namespace q3v::cg

namespace q3v::cg {

using namespace core;

namespace {

constexpr std::uint32_t kSfrOutside = 0xFF20;

bool is_add_sub(std::uint8_t o) {
    return o == op::kAdd || o == op::kSub;
}

void alu_unknown() {
    cg_check("cg_exp", "op_aluc:unknown id type");
}

// The high-byte operation of a word operation: the carry or borrow goes on.
std::uint8_t high_op(std::uint8_t low) {
    if (low == op::kAdd) return op::kAddc;
    if (low == op::kSub) return op::kSubc;
    return low;
}

// Word operations as op_alui names them: the byte pair and the decimal adjustment.
struct WordOp {
    std::uint8_t low, high, adjust;
};
WordOp word_op(std::uint8_t wop) {
    switch (wop) {
    case op::kAddw:
        return {op::kAdd, op::kAddc, 0};
    case op::kSubw:
        return {op::kSub, op::kSubc, 0};
    case op::kAdjba:
        return {op::kAdd, op::kAddc, op::kAdjba};
    case op::kAdjbs:
        return {op::kSub, op::kSubc, op::kAdjbs};
    default:
        return {wop, wop, 0};
    }
}

// A byte register no operand needs, claimed for a moment.
std::uint32_t spare_byte(ENode* holder) {
    return allocreg(holder, kByte);
}

// A free pair other than AX for an address whose low byte is wanted.
std::uint32_t spare_pair(ENode* holder) {
    for (std::uint32_t p = BC; p <= HL; ++p)
        if (isreg(p) == kFree) {
            assreg(p, holder, kAddress);
            if (p == HL) hluseflag = 1;
            return p;
        }
    return allocreg(holder, kAddress);
}

} // namespace

void op_aluc(std::uint8_t o, ENode* node, std::uint32_t byte_ofs) {
    const std::uint32_t s = node->w[0];
    const std::uint32_t sym = n_sym(node), ofs = n_ofs(node) + byte_ofs;
    if (is_icon(s)) {
        // The constant's byte at the offset (a word's high byte for the second half).
        const std::uint32_t v = (n_sym(node) >> (8 * byte_ofs)) & 0xFF;
        if (v == 0 && is_add_sub(o))
            cemit4(o, op::kRImmKeep, A, 0);
        else if ((v == 1 || v == 0xFF) && is_add_sub(o))
            cemitf(o, op::kRImm, A, v, 0);
        else
            cemit4(o, op::kRImm, A, v);
        return;
    }
    switch (s) {
    case kSfr:
        if (n_ofs(node) + byte_ofs >= kSfrOutside)
            cemit4(o, op::kAAddr, A, ofs);
        else
            cemit5(o, op::kASfr, A, sym, ofs);
        return;
    case kFrame:
        cemitloc(o, op::kAFrame, A, sym, n_ofs(node), byte_ofs);
        return;
    case kRtArea:
        cemit5(o, op::kASaddr, A, 0, area_byte(n_reg(node), byte_ofs));
        freereg(n_reg(node));
        return;
    case kStatic:
        cemit5(o, op::kAAbs, A, sym, ofs);
        return;
    case kAbsolute:
        cemit4(o, op::kAAddr, A, ofs);
        return;
    case kShortDirect:
    case kSregVar:
        cemit5(o, op::kASaddr, A, sym, ofs);
        return;
    case kInReg:
        cemit4(o, op::kAR, A, reg_byte(n_reg(node), byte_ofs));
        freereg(n_reg(node));
        return;
    case kRegVarOp:
        cemit4(o, op::kAR, A, reg_byte(n_reg(node), byte_ofs));
        return;
    case kIndirect:
        if (n_reg(node) == HL) {
            cemit4(o, op::kAMem, op::kMemHlN, ofs);
            freereg(HL);
            return;
        }
        break;
    default:
        break;
    }
    alu_unknown();
}

void op_char(std::uint8_t o, ENode* node) {
    const std::uint32_t s = node->w[0];
    if (is_icon(s)) {
        // An addition of 0 stays: the carry (a high byte's, a decimal adjustment's) is read.
        const std::uint32_t v = n_sym(node) & 0xFF;
        cemit4(o, v == 0 && is_add_sub(o) ? op::kRImmKeep : op::kRImm, A, v);
    } else if (s == kIndirect) {
        op_regi(o, node);
        freereg(n_reg(node));
    } else if (s == kAddrConst || s == kOpStr) {
        // The address's low byte through a pair of its own.
        ENode holder;
        const std::uint32_t p = spare_pair(&holder);
        if (s == kOpStr)
            cemit5(op::kMovw, op::kRpString, p, 0, string_label(node));
        else
            cemit5(op::kMovw, op::kRpSym, p, n_sym(node), n_ofs(node));
        cemit4(o, op::kAR, A, reg_byte(p, 0));
        freereg(p);
    } else if (s == kSfr && (n_ofs(node) & 0xFF) >= 0x20) {
        // Outside the short direct area: the left value waits in a byte register.
        ENode holder;
        const std::uint32_t r = spare_byte(&holder);
        cemit4(op::kXch, op::kAR, A, r);
        cemit4(op::kMov, op::kAAddr, A, n_ofs(node));
        if (o == op::kSub) {
            cemit4(op::kXch, op::kAR, A, r);
            cemit4(o, op::kAR, A, r);
        } else {
            cemit4(o, op::kAR, A, r);
        }
        freereg(r);
    } else if (s == kRtArea || s == kFrame || s == kInReg || s == kRegVarOp || s == kSregVar ||
               s == kShortDirect || s == kStatic || s == kAbsolute || s == kSfr) {
        op_aluc(o, node, 0);
    } else {
        cg_check("cg_exp", "op_char:unknown id type");
    }
    node->w[0] = kInReg;
    n_reg(node) = A;
    n_ofs(node) = 0;
}

void op_alui(std::uint8_t wop, ENode* node) {
    const WordOp w = word_op(wop);
    const std::uint32_t s = node->w[0];
    if (w.adjust == 0 && is_icon(s)) {
        cemit4(wop, op::kRpImm, AX, n_sym(node) & 0xFFFF);
        return;
    }
    if (w.adjust == 0 && s == kAddrConst) {
        cemit5(wop, op::kRpSym, AX, n_sym(node), n_ofs(node));
        return;
    }
    if (w.adjust == 0 && s == kOpStr) {
        cemit5(wop, op::kRpString, AX, 0, string_label(node));
        return;
    }
    if (s == kRegSwapped) cg_xchg(node);
    const std::uint32_t keep = aryoptflag;
    if (node->w[0] == kIndirect) {
        isindex(node);
        if (n_reg(node) != HL) {
            alu_unknown();
            return;
        }
        aryoptflag |= kAryByteWise;
    }
    const bool reg = node->w[0] == kInReg, area = node->w[0] == kRtArea;
    const std::uint32_t r = n_reg(node);
    cemit4(op::kXch, op::kAR, A, X);
    if (reg || area) node->w[0] = kRegVarOp; // freed once, after both bytes
    if (area) n_reg(node) = 0;
    if (area) {
        cemit5(w.low, op::kASaddr, A, 0, area_byte(r, 0));
    } else {
        op_aluc(w.low, node, 0);
    }
    if (w.adjust) cemit2(w.adjust, 0);
    cemit4(op::kXch, op::kAR, A, X);
    if (area)
        cemit5(w.high, op::kASaddr, A, 0, area_byte(r, 1));
    else
        op_aluc(w.high, node, 1);
    if (w.adjust) cemit2(w.adjust, 0);
    if (reg || area) {
        node->w[0] = reg ? kInReg : kRtArea;
        n_reg(node) = r;
        freereg(r);
    }
    if (node->w[0] == kIndirect) freereg(HL);
    aryoptflag = keep;
}

namespace {

bool directly_addressed(std::uint32_t s) {
    return s == kStatic || s == kShortDirect || s == kSregVar || s == kRtArea || s == kInReg ||
           s == kRegVarOp || s == kRegSwapped || s == kAbsolute;
}

bool far_frame(ENode* n, std::uint32_t limit) {
    return n->w[0] == kFrame && getautoofs(n) > limit;
}

void mem_left(ENode* left, std::uint32_t byte) {
    if (n_reg(left) == DE) {
        if (byte == 1) cemit3(op::kIncw, op::kPair, DE);
        cemit4(op::kMov, op::kAMem, op::kMemDe, 0);
    } else {
        cemit4(op::kMov, op::kAMem, op::kMemHlN, n_ofs(left) + byte);
    }
}

} // namespace

void op_aluiindex(std::uint8_t wop, ENode* left, ENode* right) {
    const std::uint8_t low = wop == op::kAddw ? op::kAdd : wop == op::kSubw ? op::kSub : wop;
    const std::uint8_t high = high_op(low);
    isindex(left);
    const std::uint32_t rs = right->w[0];
    if (n_reg(left) == HL && rs == kIndirect && n_reg(right) == DE) {
        clear_ax(nullptr);
        const std::uint32_t ofs = n_ofs(left);
        cemit4(op::kMov, op::kAMem, op::kMemDe, 0);
        cemit4(low, op::kAMem, op::kMemHlN, ofs);
        cemit4(op::kXch, op::kAR, A, X);
        cemit3(op::kIncw, op::kPair, DE);
        cemit4(op::kMov, op::kAMem, op::kMemDe, 0);
        cemit4(high, op::kAMem, op::kMemHlN, ofs + 1);
        freereg(DE);
        freereg(HL);
        consumed(right);
        bind_ax(left, kInReg);
        return;
    }
    if (is_add_sub(low) && (iscon(right) || rs == kOpStr || rs == kAddrConst)) {
        load_ax(left);
        if (low == op::kAdd)
            cg_iadd(left, right);
        else
            cg_isub(left, right);
        return;
    }
    if (rs == kSfr || far_frame(right, 254) || rs == kOpStr || rs == kAddrConst) cg_iload(right);
    const std::uint32_t keep = aryoptflag;
    if (low != op::kSub && n_reg(left) == HL && directly_addressed(right->w[0])) {
        const std::uint32_t ofs = n_ofs(left);
        const bool swapped = right->w[0] == kRegSwapped && n_reg(right) == AX;
        aryoptflag |= kAryByteWise;
        if (low == op::kAdd) {
            load_ax(right);
            cemit4(op::kXch, op::kAR, A, X);
            cemit4(low, op::kAMem, op::kMemHlN, ofs);
            cemit4(op::kXch, op::kAR, A, X);
            cemit4(high, op::kAMem, op::kMemHlN, ofs + 1);
            aryoptflag = keep;
            freereg(HL);
            freereg(AX);
            consumed(right);
            bind_ax(left, kInReg);
            return;
        }
        if (!swapped) load_ax(right);
        cemit4(low, op::kAMem, op::kMemHlN, ofs + (swapped ? 0 : 1));
        cemit4(op::kXch, op::kAR, A, X);
        cemit4(low, op::kAMem, op::kMemHlN, ofs + (swapped ? 1 : 0));
        aryoptflag = keep;
        freereg(HL);
        freereg(AX);
        consumed(right);
        // A holds the low byte unless the right came byte-swapped.
        bind_ax(left, swapped ? kInReg : kRegSwapped);
        return;
    }
    out_of_ax(right);
    clear_ax(right);
    aryoptflag |= kAryByteWise;
    mem_left(left, 0);
    op_aluc(low, right, 0);
    cemit4(op::kXch, op::kAR, A, X);
    mem_left(left, 1);
    op_aluc(high, right, 1);
    aryoptflag = keep;
    if (right->w[0] == kInReg) freereg(n_reg(right));
    freereg(n_reg(left));
    consumed(right);
    bind_ax(left, kInReg);
}

namespace {

std::uint8_t byte_op_of(std::uint32_t opcode) {
    switch (opcode) {
    case kOpAnd:
        return op::kAnd;
    case kOpAdd:
        return op::kAdd;
    case kOpSub:
        return op::kSub;
    case kOpXor:
        return op::kXor;
    default:
        return op::kOr;
    }
}

// The char operand somewhere other than A, so that A can hold the int's bytes.
void char_out_of_a(ENode* uc) {
    if (!in_reg(uc, A) && !(uc->w[0] == kRegSwapped)) return;
    if (uc->w[0] == kRegSwapped) cg_xchg(uc);
    if (!in_reg(uc, A)) return;
    // The other register is chosen while A is still taken: freed first, A itself could come
    // back, and mov a,a is no instruction.
    const std::uint32_t r = allocreg(uc, kByte);
    if (r == A) return;
    cemit4(op::kMov, op::kRA, r, A);
    freereg(A);
    n_reg(uc) = r;
}

// The high byte after the low one: the carry or borrow taken in, or 0 for and.
void finish_high(std::uint8_t o) {
    if (o == op::kAdd)
        cemit4(op::kAddc, op::kRImm, A, 0);
    else if (o == op::kSub)
        cemit4(op::kSubc, op::kRImm, A, 0);
    else if (o == op::kAnd)
        cemit4(op::kMov, op::kRImm, A, 0);
}

// The low byte of a word's add or subtract: the high byte takes in its carry, so a constant
// step of 1 stays an add or sub (inc and dec leave the carry alone).
void op_low_byte(std::uint8_t o, ENode* node) {
    if (is_icon(node->w[0]))
        op_aluc(o, node, 0);
    else
        op_char(o, node);
}

bool low_byte_and(std::uint32_t s) {
    return is_icon(s) || s == kStatic || s == kShortDirect || s == kSregVar || s == kFrame ||
           s == kAbsolute || s == kRegVarOp || s == kRtArea;
}

} // namespace

void cg_iucalu(std::uint32_t opcode, ENode* inode, ENode* ucnode) {
    const std::uint8_t o = byte_op_of(opcode);
    if (inode->w[0] == kRegSwapped) cg_xchg(inode);
    const std::uint32_t cs = ucnode->w[0];
    if ((is_indirect(inode) && cs == kIndirect) || (cs == kIndirect && n_reg(ucnode) == DE) ||
        (cs == kSfr && n_ofs(ucnode) >= kSfrOutside) || far_frame(ucnode, 255))
        cg_cload(ucnode);
    if (far_frame(inode, 254)) load_ax(inode);
    const std::uint32_t is = inode->w[0];
    const bool other_pair = is == kInReg && n_reg(inode) != AX;
    if (o == op::kAnd && (low_byte_and(is) || other_pair)) {
        const std::uint32_t type = n_type(inode);
        const bool in_register = is == kRegVarOp || is == kInReg;
        if (is == kRegVarOp)
            n_reg(inode) = reg_byte(n_reg(inode), 0);
        else if (is != kInReg)
            conv2char(inode);
        ENode* first = inode;
        ENode* second = ucnode;
        if (!(in_register && !in_reg(ucnode, A))) std::swap(first, second);
        if (first == inode && is == kInReg) {
            // The int's low byte from its pair.
            const std::uint32_t b = reg_byte(n_reg(inode), 0);
            freereg(n_reg(inode));
            clear_ax(ucnode);
            cemit4(op::kMov, op::kAR, A, b);
        } else {
            clear_ax(first);
            load_a(first);
        }
        if (second == inode && is == kInReg) {
            cemit4(o, op::kAR, A, reg_byte(n_reg(inode), 0));
            freereg(n_reg(inode));
        } else {
            op_char(o, second);
        }
        cemit4(op::kMov, op::kRImm, X, 0);
        consumed(ucnode);
        bind_ax(inode, kRegSwapped);
        n_type(inode) = type;
        return;
    }
    if (is == kFrame || is == kIndirect) {
        char_out_of_a(ucnode);
        clear_ax(nullptr);
        // A pointer that reaches its byte only through AX (BC with an offset) gets its index
        // pair now: once A holds the int's low byte nothing may pass through AX.
        if (ucnode->w[0] == kIndirect) isindex(ucnode);
        if (is == kIndirect) isindex(inode);
        if (ucnode->w[0] == kIndirect || is == kIndirect) {
            // Settling a pointer in its pair may have moved a byte into A (the operand, or a
            // shift count waiting in E for an outer operator), which the int's bytes pass through.
            char_out_of_a(ucnode);
            clear_ax(nullptr);
        }
        const std::uint32_t keep = aryoptflag;
        if (is == kIndirect) aryoptflag |= kAryByteWise;
        auto int_byte = [&](std::uint32_t b) {
            if (is == kFrame)
                cemitloc(op::kMov, op::kAFrame, A, n_sym(inode), n_ofs(inode), b);
            else
                mem_left(inode, b);
        };
        int_byte(0);
        op_low_byte(o, ucnode);
        cemit4(op::kXch, op::kAR, A, X);
        if (o != op::kAnd) int_byte(1);
        finish_high(o);
        aryoptflag = keep;
        if (is == kIndirect) freereg(n_reg(inode));
        consumed(ucnode);
        bind_ax(inode, kInReg);
        return;
    }
    if (other_pair && o != op::kAnd) {
        // The byte is loaded first: reaching it through DE may move the int to another pair.
        load_a(ucnode);
        const std::uint32_t rp = n_reg(inode);
        cemit4(o, op::kRA, reg_byte(rp, 0), A);
        freereg(A);
        if (o == op::kAdd || o == op::kSub) {
            const std::uint32_t skip = getlabel();
            cemit3(op::kBnc, op::kBranch, skip);
            cemit3(o == op::kAdd ? op::kInc : op::kDec, op::kByteReg, reg_byte(rp, 1));
            genlabel(skip, 0);
        }
        consumed(ucnode);
        return;
    }
    load_ax(inode);
    char_out_of_a(ucnode);
    cemit4(op::kXch, op::kAR, A, X);
    op_low_byte(o, ucnode);
    consumed(ucnode);
    if (o == op::kAnd) {
        cemit4(op::kMov, op::kRImm, X, 0);
    } else if (o == op::kAdd || o == op::kSub) {
        cemit4(op::kXch, op::kAR, A, X);
        finish_high(o);
        bind_ax(inode, kInReg);
        return;
    }
    bind_ax(inode, kRegSwapped);
}

} // namespace q3v::cg
