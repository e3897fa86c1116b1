// peekb, peekw, pokeb and pokew of the static model: a byte or word read or written at an
// address. A constant address is accessed directly (the short form inside the short direct
// area, an odd word byte by byte), any other through DE or HL.
#include "compiler/codegen_static/intrinsic_util.h"
#include "compiler/codegen_static/store_util.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/cgstate.h"
#include "compiler/codegen/shared/immediate_store.h"
#include "compiler/codegen/shared/opcodes.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/walk.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;

namespace {

constexpr std::uint32_t kShortFirst = 0xFE20;

// A constant address as an absolute operand, which the shared access forms read by range.
ENode absolute(std::uint32_t addr, std::uint32_t kind) {
    ENode n;
    n.w[0] = addr < kShortFirst ? kDAbsLow : addr < 0xFF00 ? kDAbsSaddr : kDAbsSfr;
    d_ofs(&n) = addr;
    settype(&n, kind);
    return n;
}

// The address's pair prepared for an access of `kind`: the value in a pair moved into DE or
// HL by isindex. Returns the pair, or 0 after the internal check when it is neither.
std::uint32_t index_pair(ENode* p, std::uint32_t kind) {
    cg_iload(p);
    p->w[0] = kDInReg;
    d_ofs(p) = 0;
    settype(p, kind);
    isindex(p);
    const std::uint32_t r = d_reg(p);
    if (r == kDE || r == kHL) return r;
    builtin_check("accinline: illegal reg");
    return 0;
}

std::uint32_t at_pair(std::uint32_t pair) {
    return pair == kDE ? kAtDe : kAtHl;
}

void peek(bool word, ENode* call, ENode* p) {
    eval_word(p);
    const std::uint32_t kind = word ? kTyUint : kTyUchar;
    if (iscon(p)) {
        ENode at = absolute(word_value(p), kind);
        result_reg(call, word ? kAX : kA, word ? kTagWord : kTagByte, kind);
        emit_load(word ? kMovw : kMov, word ? kAX : kA, &at, 0);
        return;
    }
    const std::uint32_t pair = index_pair(p, kind);
    result_reg(call, word ? kAX : kA, word ? kTagWord : kTagByte, kind);
    if (pair != 0) {
        if (!word) {
            cemit4(kMov, op::kAMem, at_pair(pair), 0);
        } else {
            aryoptflag |= 0x8;
            cemit4(kMov, op::kAMem, at_pair(pair), 0);
            cemit4(kXch, op::kAR, kA, kX);
            if (pair == kDE) {
                cemit3(kIncw, op::kPair, kDE);
                cemit4(kMov, op::kAMem, kAtDe, 0);
            } else {
                cemit4(kMov, op::kAMem, kAtHlOfs, 1);
            }
            aryoptflag &= ~0x8u;
        }
    }
    freenode(p);
}

void poke(bool word, ENode* p, ENode* v) {
    eval_word(p);
    const std::uint32_t kind = word ? kTyUint : kTyUchar;
    if (iscon(p)) {
        const std::uint32_t addr = word_value(p);
        if (iscon(v) && immediate_store(word, addr, word ? word_value(v) : byte_value(v))) return;
        eval_into_acc(word, v);
        ENode at = absolute(addr, kind);
        emit_store(word ? kMovw : kMov, v, &at, 0);
        freenode(v);
        return;
    }
    std::uint32_t pair = 0;
    if (iscon(v)) {
        pair = index_pair(p, kind);
        eval_into_acc(word, v);
    } else {
        cg_iload(p);
        cemit3(kPush, op::kPair, d_reg(p));
        freereg(d_reg(p));
        eval_into_acc(word, v);
        use_reg(kHL, p, kTagAddr);
        cemit3(kPop, op::kPair, kHL);
        p->w[0] = kDInReg;
        d_reg(p) = pair = kHL;
        d_ofs(p) = 0;
    }
    if (pair == kDE && word) {
        cemit4(kXch, op::kAR, kA, kX);
        cemit4(kMov, op::kMemA, kAtDe, 0);
        cemit3(kIncw, op::kPair, kDE);
        cemit4(kXch, op::kAR, kA, kX);
        cemit4(kMov, op::kMemA, kAtDe, 0);
    } else if (pair == kHL && word) {
        cemit4(kMov, op::kMemA, kAtHlOfs, 1);
        cemit4(kXch, op::kAR, kA, kX);
        cemit4(kMov, op::kMemA, kAtHl, 0);
    } else if (pair != 0) {
        cemit4(kMov, op::kMemA, at_pair(pair), 0);
    }
    freenode(v);
    freenode(p);
}

} // namespace

void accinline(const Builtin& b, ENode* call, ENode* args) {
    switch (b.code) {
    case 10:
    case 11:
        peek(b.code == 11, call, builtin_args(b, args, 1).a[0]);
        return;
    default: {
        const BuiltinArgs a = builtin_args(b, args, 2);
        poke(b.code == 13, a.a[0], a.a[1]);
        return;
    }
    }
}

} // namespace q3v::cgs
