// Built-ins of the static model on the accumulator, the carry flag and the machine: fixed
// sequences on A and CY, A, AX and CY taken or set as values, raw code bytes, calls of ROM
// routines in register bank 3 and the stack pointer set.
#include "compiler/codegen_static/intrinsic_util.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/store_util.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/builtin_tables.h"
#include "compiler/codegen/shared/cgstate.h"
#include "compiler/codegen/shared/opcodes.h"
#include "compiler/codegen/shared/walk.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;

namespace {

constexpr std::uint8_t kBf = 108, kBitOfA = 2, kOpcodeByte = 167, kSel = 156;
constexpr std::uint8_t kPswForm = 13, kSpAx = 13, kSpImm = 15, kCallNumber = 9, kASaddrNumber = 21;
// Register bank 3 in the short direct area: its A and its B.
constexpr std::uint32_t kRb3A = 0xFEE1, kRb3B = 0xFEE3, kBank3 = 3;

void set_value(bool word, ENode* v) {
    eval_into_acc(word, v);
    freenode(v);
}

// The ROM address or selector byte: a constant, else 539 and 0.
std::uint32_t constant_or_539(ENode* n, std::uint32_t mask) {
    if (iscon(n)) return n->w[6] & mask;
    cg_error(539);
    return 0;
}

// A value bank 3 reads as it is: a constant or an object in memory by name or number.
bool bank_neutral(const ENode* n) {
    const std::uint32_t k = n->w[0];
    return iscon(n) || k == kDStr || k == kDArea || k == kDSaddr || k == kDSfr ||
           k == kDAddrConst || k == kDStatic || is_abs(k);
}

void set_sp(const Builtin& b, ENode* args) {
    ENode* v = builtin_args(b, args, 1).a[0];
    eval_word(v);
    if (iscon(v)) {
        cemit4(kMovw, kSpImm, 0, word_value(v));
    } else {
        cg_iregload(kAX, v);
        cemit2(kMovw, kSpAx);
    }
    freenode(v);
}

void rom_call(const Builtin& b, ENode* call, ENode* args) {
    const bool flashf = (sf.cur_qual & kFnFlashf) != 0;
    const std::uint32_t result = flashf && b.code == 256 ? kB : kA;
    const std::uint32_t result_pair = result == kA ? kAX : kBC;
    use_reg(result_pair, nullptr, kTagWord);
    freereg(result_pair);
    const BuiltinArgs a = builtin_args(b, args, 3);
    eval_word(a.a[0]);
    const std::uint32_t to = constant_or_539(a.a[0], 0xFFFF);
    eval_byte(a.a[1]);
    const std::uint32_t selector = constant_or_539(a.a[1], 0xFF);
    freenode(a.a[0]);
    freenode(a.a[1]);
    ENode* arg = a.a[2];
    eval_word(arg);
    // Any other value is formed in the current bank and crosses into bank 3 on the stack.
    const bool held = !flashf && !bank_neutral(arg);
    if (held) cg_iload(arg);
    const std::uint32_t mask = savereg(held ? static_cast<std::int32_t>(d_reg(arg)) : -1);
    if (!flashf) {
        cemit2(kPush, kPswForm);
        if (held) cemit3(kPush, op::kPair, d_reg(arg));
        cemit3(kSel, 0, kBank3);
    }
    if (held) {
        cemit3(kPop, op::kPair, kHL);
    } else {
        cg_iregload(kAX, arg);
        // A __flashf function keeps HL reserved: it comes back after the routine, as
        // around any call there.
        if (flashf) cemitf(kPush, op::kPair, kHL, 0, 0);
        cemit4(kMovw, op::kRpAx, kHL, kAX);
    }
    freenode(arg);
    cemit4(kMov, op::kRImm, kC, selector);
    cemit5(op::kCall, kCallNumber, to, 0, flashf ? 255 : 0);
    if (flashf) cemitf(kPop, op::kPair, kHL, 0, 0);
    if (!flashf) {
        cemit2(kPop, kPswForm);
        cemit4(kMov, kASaddrNumber, kA, b.code == 256 ? kRb3B : kRb3A);
    }
    result_reg(call, result, kTagByte, kTyUchar);
    restreg(mask);
}

} // namespace

void cg_accfunc(const Builtin& b, ENode* call, ENode* args) {
    for (const AccSequence& s : kAccSequences) {
        if (s.code != b.code) continue;
        emit_steps(s.span());
        result_none(call);
        return;
    }
    switch (b.code) {
    case 1:
        result_reg(call, kA, kTagByte, kTyUchar);
        return;
    case 3:
        result_reg(call, kAX, kTagWord, kTyUint);
        return;
    case 2:
    case 4:
        set_value(b.code == 4, builtin_args(b, args, 1).a[0]);
        result_none(call);
        return;
    case 6:
        // The carry is taken into A only when the value is used.
        result_reg(call, kA, kTagByte, kTyBit);
        oprmode(1);
        cemit4(kRolc, op::kByteReg, kA, 1);
        oprmode(0);
        return;
    case 7: {
        ENode* v = builtin_args(b, args, 1).a[0];
        cg_exp(v);
        conv2bit(v);
        if (iscon(v))
            emit_steps({(v->w[6] & 1) != 0 ? &acc::set1_cy : &acc::clr1_cy, 1});
        else
            cg_bload(v);
        freenode(v);
        result_none(call);
        return;
    }
    default: {
        const std::uint32_t l = getlabel();
        cemit5(kBf, kBitOfA, kA, 7, l);
        const Step negate[] = {acc::com_a, acc::inc_a};
        emit_steps(negate);
        genlabelo(l, 0);
        result_none(call);
        return;
    }
    }
}

void cg_opc(const Builtin& b, ENode*, ENode* args) {
    builtin_args(b, args, 1);
    ENode* el = first_arg(args);
    while (ENode* v = next_arg(&el)) {
        cg_exp(v);
        if (iscon(v))
            cemit3(kOpcodeByte, 1, v->w[6] & 0xFF);
        else
            cg_error(539);
        freenode(v);
    }
}

void cg_hromcall(const Builtin& b, ENode* call, ENode* args) {
    if (b.code == 258) {
        // Nothing is saved around it: a pop after SP changed would read the new stack.
        set_sp(b, args);
        result_none(call);
        return;
    }
    rom_call(b, call, args);
}

} // namespace q3v::cgs
