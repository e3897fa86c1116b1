// Bringing an indirect operand into an indexable form, byte and word access through DE and
// HL, and the one-instruction load and store of an operand in any state.
#include "compiler/codegen/arith.h"
#include "compiler/codegen/emitter.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/operand.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/expr_nodes.h"
#include "compiler/codegen/shared/walk.h"
#include "compiler/codegen/tracker.h"

namespace q3v::cg {

std::uint32_t denotrvarf = 0, t_flag = 0;

namespace {

constexpr std::uint8_t kMovw = 1, kXchw = 2, kAddw = 3, kMov = 10, kXch = 11, kIncw = 22,
                       kDecw = 23, kPush = 60, kPop = 61;
constexpr std::uint32_t kAtDe = 4, kHlN = 16;
constexpr std::uint32_t kSfrAbsolute = 0xFF20;

void check(const char* text) {
    cg_check("cg_exp", text);
}

// pair += n through AX, AX kept.
void fold(std::uint32_t pair, std::uint32_t n) {
    cemit4(kXchw, 29, AX, pair);
    cemit4(kAddw, 1, AX, n);
    cemit4(kXchw, 29, AX, pair);
}

void incw_de(std::uint32_t n) {
    for (std::uint32_t i = 0; i < n; ++i)
        cemit3(kIncw, 1, DE);
}

// DE moved on by n bytes: up to four incw de, else an addition through AX.
void advance_de(std::uint32_t n) {
    if (n <= 4)
        incw_de(n);
    else
        fold(DE, n);
}

// DE moved on to the byte n of the object, which then starts at DE.
void de_to(ENode* node, std::uint32_t n) {
    if (n == 0) return;
    advance_de(n);
    node->w[7] = 0;
}

// The displacement of byte `extra` of the object; an offset beyond one byte is folded into
// the pointer first (BC is read through a borrowed HL and keeps its offset).
std::uint32_t reach(ENode* node, std::uint32_t extra) {
    std::uint32_t& ofs = node->w[7];
    // A pointer in BC is read as [hl+n] once HL holds it: an offset [hl+n] cannot take (one
    // below the pointer, `*(p - 2)`, is a large unsigned one) goes into BC first.
    const bool bc = node->w[8] == BC;
    if (bc && regtbl[BC].pstat == kRegVar) return ofs + extra;
    if (ofs > (bc ? 252u : 255u)) {
        fold(node->w[8], ofs);
        ofs = 0;
    }
    return ofs + extra;
}

// Size minus one by type kind, for offset limits.
std::uint32_t limit_of(std::uint32_t type) {
    switch (type_kind(type)) {
    case core::kTyShort:
    case core::kTyUshort:
    case core::kTyInt:
    case core::kTyUint:
    case core::kTyEnum:
    case core::kTyArray:
    case core::kTyPointer:
    case core::kTyFunc:
        return 1;
    case core::kTyLong:
    case core::kTyUlong:
    case core::kTyFloat:
    case core::kTyDouble:
    case core::kTyLdouble:
        return 3;
    case core::kTyStruct:
    case core::kTyUnion: {
        const std::uint32_t s = typesize(type);
        return s == 0 ? 0 : s - 1;
    }
    default:
        return 0;
    }
}

// One byte operation between A and [hl+n] (store: [hl+n] := A).
void at_hl(std::uint8_t op, std::uint32_t n, bool store) {
    cemit4(op, store ? 9 : 8, kHlN, n);
}
void at_de(std::uint8_t op, bool store) {
    cemit4(op, store ? 9 : 8, kAtDe, 0);
}

// HL borrowed to hold the pointer in BC.
void bc_into_hl() {
    cemit3(kPush, 1, HL);
    cemit3(kPush, 1, BC);
    cemit3(kPop, 1, HL);
}

} // namespace

std::uint32_t size_less_one(std::uint32_t type) {
    return limit_of(type);
}

void isindex(ENode* node) {
    const std::uint32_t state = node->w[0];
    if (state != kInReg && state != kIndirect) {
        check("isindex: illegal node id");
        return;
    }
    const std::uint32_t s = limit_of(n_type(node));
    std::uint32_t& r = n_reg(node);
    std::uint32_t& ofs = n_ofs(node);
    if (r == AX || r == BC) {
        const std::uint32_t target = isreg(DE) == kFree && ofs + s == 0        ? DE
                                     : isreg(HL) == kFree || fs.norecpreg != 0 ? HL
                                                                               : DE;
        const bool usable = (target == DE && ofs == 0) || (target == HL && ofs <= 255 - s);
        if (!usable) {
            if (r == BC && isreg(AX) != kFree) {
                use_reg(target, node, kAddress);
                if (target == DE) t_flag = 0;
                cemit4(kXchw, 29, AX, BC);
                cemit4(kAddw, 1, AX, ofs);
                cemit4(kMovw, 30, target, AX);
                cemit4(kXchw, 29, AX, BC);
                freereg(BC);
                r = target;
                ofs = 0;
                return;
            }
            if (r == BC) {
                use_reg(AX, node, kAddress);
                cemit4(kMovw, 29, AX, BC);
                freereg(BC);
                r = AX;
            }
            cemit4(kAddw, 1, AX, ofs);
            ofs = 0;
        }
        const std::uint32_t old = r;
        if (old == AX && target == DE && swap_into_long_outer(node)) {
            t_flag = 0;
            return;
        }
        use_reg(target, node, kAddress);
        // A pointer newly in DE points at its first byte.
        if (target == DE) t_flag = 0;
        if (old == BC) {
            cemit3(kPush, 1, BC);
            cemit3(kPop, 1, target);
        } else {
            cemit4(kMovw, 30, target, AX);
        }
        freereg(old);
        r = target;
        return;
    }
    if (r == DE) {
        if (regtbl[DE].pstat != kRegVar || denotrvarf) {
            if (ofs != 0) advance_de(ofs);
            ofs = 0;
            return;
        }
        use_reg(HL, node, kAddress);
        cemitf(kPush, 1, DE, 0, 0);
        cemitf(kPop, 1, HL, 0, 0);
        r = HL;
    }
    if (r == HL) {
        if (ofs > 255 - s) {
            fold(HL, ofs);
            ofs = 0;
        }
        return;
    }
    check("isindex: illegal register");
}

void emit_regi(std::uint8_t op, ENode* node, std::uint32_t extra) {
    if (!(n_reg(node) == BC && isreg(DE) != kFree && isreg(HL) != kFree)) isindex(node);
    const std::uint32_t r = n_reg(node);
    if (r != DE && r != HL && r != BC) {
        check("emit_regi: illegal register");
        return;
    }
    const std::uint32_t n = reach(node, extra);
    if (op != kMovw) {
        if (r == DE) {
            de_to(node, n);
            at_de(op, false);
        } else if (r == HL) {
            at_hl(op, n, false);
        } else {
            bc_into_hl();
            at_hl(op, n, false);
            cemit3(kPop, 1, HL);
        }
        return;
    }
    // A word read byte by byte: X the low byte, A the high byte.
    const std::uint32_t keep = aryoptflag;
    aryoptflag |= kAryByteWise;
    if (r == DE) {
        de_to(node, n);
        at_de(kMov, false);
        cemit4(kXch, 0, A, X);
        cemit3(kIncw, 1, DE);
        at_de(kMov, false);
        t_flag = 1;
    } else {
        if (r == BC) bc_into_hl();
        at_hl(kMov, n, false);
        cemit4(kXch, 0, A, X);
        at_hl(kMov, n + 1, false);
        if (r == BC) cemit3(kPop, 1, HL);
    }
    aryoptflag = keep;
}

void emit_sregi(std::uint8_t op, ENode* src, ENode* dst, std::uint32_t extra) {
    isindex(dst);
    const std::uint32_t r = n_reg(dst);
    if (r != DE && r != HL) {
        check("emit_sregi: illegal register");
        return;
    }
    const std::uint32_t n = reach(dst, extra);
    if (op != kMovw) {
        if (r == DE) {
            de_to(dst, n);
            at_de(kMov, true);
        } else {
            at_hl(kMov, n, true);
        }
        t_flag = 0;
        return;
    }
    if (r == HL) {
        at_hl(kMov, n + 1, true);
        cemit4(kXch, 0, A, X);
        at_hl(kMov, n, true);
        src->w[0] = kRegSwapped;
    } else if (t_flag) {
        at_de(kMov, true);
        cemit4(kXch, 0, A, X);
        cemit3(kDecw, 1, DE);
        at_de(kMov, true);
        src->w[0] = kRegSwapped;
    } else {
        de_to(dst, n);
        cemit4(kXch, 0, A, X);
        at_de(kMov, true);
        cemit4(kXch, 0, A, X);
        cemit3(kIncw, 1, DE);
        at_de(kMov, true);
    }
    t_flag = 0;
}

void op_regi(std::uint8_t op, ENode* node) {
    isindex(node);
    const std::uint32_t r = n_reg(node);
    if (r == HL) {
        at_hl(op, n_ofs(node), false);
    } else if (r == DE) {
        if (op == kMov) {
            at_de(kMov, false);
            return;
        }
        // The old A kept in a free byte register, so that A op memory keeps its order.
        ENode tmp;
        const std::uint32_t b = allocreg(&tmp, kByte);
        cemit4(kMov, 18, b, A);
        at_de(kMov, false);
        cemit4(kXch, 0, A, b);
        cemit4(op, 0, A, b);
        freereg(b);
    } else {
        check("op_regi: illegal register");
    }
}

void op_sregi(ENode* node) {
    isindex(node);
    const std::uint32_t r = n_reg(node);
    if (r == HL)
        at_hl(kMov, n_ofs(node), true);
    else if (r == DE)
        at_de(kMov, true);
    else
        check("op_sregi: illegal register");
}

namespace {

// The word of the run-time argument area that a word access at `extra` reads.
std::uint32_t rt_word(std::uint32_t code, std::uint32_t extra) {
    if (code >= RTL0) return (code - RTL0) * 2 + extra / 2 + RTW0;
    return code + extra / 2;
}

void mark_loaded(ENode* node) {
    node->w[0] = kInReg;
}

} // namespace

namespace {

// Record modes of the one-instruction accesses to a named or numeric address: byte load,
// word load, byte store, word store; `numeric` forms carry the address alone.
struct Direct {
    std::uint32_t state;
    std::uint8_t modes[4];
    bool numeric;
};
constexpr Direct kDirect[] = {
    {kSregVar, {5, 4, 12, 9}, false},    {kShortDirect, {5, 4, 12, 9}, false},
    {kSfr, {6, 5, 13, 10}, false},       {kStatic, {16, 11, 17, 12}, false},
    {kAbsolute, {19, 34, 20, 35}, true},
};
// An SFR from FF20H up lies outside the short direct area and is addressed absolutely.
constexpr Direct kSfrAbove = {kSfr, {19, 34, 20, 35}, true};

// The access through a named or numeric address; false for the other states.
bool direct(std::uint8_t op, const ENode* node, std::uint32_t extra, bool store) {
    const std::uint32_t at = node->w[7] + extra;
    const Direct* d = nullptr;
    for (const Direct& f : kDirect)
        if (f.state == node->w[0]) d = &f;
    if (d == nullptr) return false;
    if (d->state == kSfr && at >= kSfrAbsolute) d = &kSfrAbove;
    const bool word = op == kMovw;
    const std::uint8_t mode = d->modes[(word ? 1 : 0) + (store ? 2 : 0)];
    const std::uint8_t code = store && !word ? kMov : op;
    if (d->numeric)
        cemit4(code, mode, word ? AX : A, at);
    else
        cemit5(code, mode, word ? AX : A, node->w[6], at);
    return true;
}

} // namespace

void emit_load(std::uint8_t op, std::uint32_t reg, ENode* node, std::uint32_t extra) {
    if (direct(op, node, extra, false)) return;
    const std::uint32_t sym = n_sym(node), word = op == kMovw;
    switch (node->w[0]) {
    case kIndirect:
        emit_regi(op, node, extra);
        return;
    case kRegVarOp:
        if (word)
            emit_pair_move(reg, n_reg(node));
        else
            emit_byte_move(reg, n_reg(node));
        return;
    case kFrame:
        if (word)
            cemitlocw(kMovw, 32, AX, sym, n_ofs(node), extra);
        else
            cemitloc(op, 10, A, sym, n_ofs(node), extra);
        return;
    case kRtArea: {
        const std::uint32_t code = n_reg(node);
        if (word) {
            cemit5(kMovw, 4, AX, 0, rt_word(code, extra));
            // The upper word of a long is read after the lower: the area stays claimed.
            if (!(code >= RTL0 && extra != 0)) freereg(code);
        } else {
            cemit5(op, 5, A, 0, area_byte(code, extra));
            freereg(code);
        }
        return;
    }
    default:
        break;
    }
    check("emit_load: illegal node id");
    mark_loaded(node);
}

void emit_store(std::uint8_t op, ENode* src, ENode* dst, std::uint32_t extra) {
    const bool word = op == kMovw;
    if (word && src->w[0] == kRegSwapped) cg_xchg(src);
    if (direct(op, dst, extra, true)) return;
    const std::uint32_t sym = n_sym(dst);
    switch (dst->w[0]) {
    case kIndirect:
        emit_sregi(op, src, dst, extra);
        return;
    case kRegVarOp:
        if (word)
            emit_pair_move(n_reg(dst), n_reg(src));
        else
            emit_byte_move(n_reg(dst), n_reg(src));
        return;
    case kFrame:
        if (word) {
            cemitlocw(kMovw, 33, AX, sym, n_ofs(dst), extra);
            src->w[0] = kRegSwapped; // the high byte went first: AX is left exchanged
        } else {
            cemitloc(kMov, 11, A, sym, n_ofs(dst), extra);
        }
        return;
    case kRtArea:
        if (word)
            cemit5(kMovw, 9, AX, 0, rt_word(n_reg(dst), extra));
        else
            cemit5(kMov, 12, A, 0, area_byte(n_reg(dst), extra));
        return;
    default:
        break;
    }
    check("emit_store: illegal node id");
    mark_loaded(dst);
}

namespace {

constexpr std::uint32_t kFrameStorage[] = {core::kStAuto, core::kStParam};

// The frame variable's address into AX: movw ax,hl; addw ax,#offset+symbol.
void frame_address(const ENode* node) {
    cemit4(kMovw, 29, AX, HL);
    cemit5(kAddw, 22, AX, node->w[7], node->w[6]);
}

bool symbol_state(std::uint32_t s) {
    switch (s) {
    case kSregVar:
    case kRegVarOp:
    case kShortDirect:
    case kSfr:
    case kBitVar:
    case kFrame:
    case kRtArea:
    case kAddrConst:
    case kStatic:
    case kAbsolute:
        return true;
    default:
        return false;
    }
}

void claim_for(std::uint32_t pair, ENode* node) {
    if (node->w[0] == kInReg && node->w[8] == pair) return;
    use_reg(pair, node, kAddress);
}

} // namespace

std::uint32_t string_label(const ENode* node) {
    const std::uint32_t label = getlabel();
    cemit5(210, 10, label, node->w[7], node->w[6]);
    return label;
}

bool is_frame_address(const ENode* node) {
    if (node->w[0] != kAddrConst || node->w[6] == 0) return false;
    const std::uint32_t storage = core::sym_load(node->w[6]).storage();
    for (std::uint32_t c : kFrameStorage)
        if ((storage & core::kStorageClassMask) == c) return true;
    return (storage & core::kStRegister) != 0;
}

int symi_load(ENode* node) {
    if (!is_frame_address(node)) return 0;
    use_reg(AX, node, kWord);
    frame_address(node);
    node->w[0] = kInReg;
    n_reg(node) = AX;
    n_ofs(node) = 0;
    return 1;
}

void cg_imload(std::uint32_t pair, ENode* node) {
    const std::uint32_t s = node->w[0];
    if (s == kFrame) {
        if (pair == AX) {
            claim_for(AX, node);
            frame_address(node);
        } else {
            ENode scratch;
            use_reg(AX, &scratch, kWord);
            frame_address(node);
            claim_for(pair, node);
            cemit4(kMovw, 30, pair, AX);
            freereg(AX);
        }
        n_ofs(node) = 0;
    } else if (s == kAbsolute) {
        claim_for(pair, node);
        cemit4(kMovw, 1, pair, n_ofs(node) & 0xFFFF);
        n_ofs(node) = 0;
    } else if (symbol_state(s)) {
        claim_for(pair, node);
        cemit5(kMovw, 16, pair, n_sym(node), n_ofs(node));
        n_ofs(node) = 0;
    } else if (is_icon(s)) {
        claim_for(pair, node);
        cemit4(kMovw, 1, pair, n_sym(node) & 0xFFFF);
        n_ofs(node) = 0;
    } else if (s == kOpStr) {
        claim_for(pair, node);
        cemit5(kMovw, 23, pair, 0, string_label(node));
        n_ofs(node) = 0;
    } else if (s == kInReg || s == kRegSwapped || s == kIndirect) {
        if (s != kIndirect) cg_error(306);
        if (s == kRegSwapped) cg_xchg(node);
        const std::uint32_t from = n_reg(node);
        if (from != pair) {
            freereg(from);
            use_reg(pair, node, kAddress);
            emit_pair_move(pair, from);
        }
    } else {
        cg_error(306);
        return;
    }
    node->w[0] = kIndirect;
    n_reg(node) = pair;
}

void cg_indirect(ENode* node) {
    const std::uint32_t k = type_kind(n_type(node));
    if (k != core::kTyPointer && k != core::kTyArray) cg_error(306);
    if (node->w[0] == kRegSwapped) cg_xchg(node);
    const std::uint32_t s = node->w[0];
    if (is_icon(s) || s == kIndirect || s == kAddrConst) {
        cg_iload(node);
    } else if (s == kRegVarOp) {
        n_ofs(node) = 0;
    } else if (symbol_state(s)) {
        cg_iload(node);
        if (k == core::kTyArray) {
            // The array's address stands for a pointer to its first element.
            n_type(node) = pointer_type(core::typ_load(n_type(node)).ref());
        }
    } else if (s == kInReg) {
        if (n_reg(node) == AX && isreg(HL) != kFree && n_ofs(node) != 0) {
            cemit4(kAddw, 1, AX, n_ofs(node) & 0xFFFF);
            n_ofs(node) = 0;
        }
    } else if (s == kOpStr) {
        const std::uint32_t r = getreg(node, kAddress);
        cemit5(kMovw, 23, r, 0, string_label(node));
        n_reg(node) = r;
        n_ofs(node) = 0;
    } else {
        cg_error(306);
        return;
    }
    node->w[0] = kIndirect;
}

} // namespace q3v::cg
