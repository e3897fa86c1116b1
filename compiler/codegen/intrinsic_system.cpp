// Built-ins of the system around the program: bank-qualified addresses, the returns into the
// real-time OS, calls of a routine at a fixed ROM address in register bank 3, and the stack
// pointer setter.
#include "compiler/codegen/arith_common.h"
#include "compiler/codegen/calls.h"
#include "compiler/codegen/conversions.h"
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/intrinsics.h"
#include "compiler/codegen/opcodes.h"
#include "compiler/codegen/operand.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/walk.h"
#include "compiler/codegen/tracker.h"

namespace q3v::cg {

using namespace arith;
using namespace op;
using core::kFnFlashf;
using core::kFnInterrupt;
using core::kFnInterruptBrk;
using core::kFnRtosInterrupt;
using core::kTyUchar;
using core::kTyUlong;

namespace {

constexpr std::uint8_t kRelease = 168, kSel = 156;
constexpr std::uint8_t kPsw = 13;          // push/pop psw
constexpr std::uint8_t kSpAx = 13;         // movw sp,ax
constexpr std::uint8_t kSpImm = 15;        // movw sp,#imm
constexpr std::uint8_t kASaddrNumber = 21; // mov a,saddr given by its number
constexpr std::uint8_t kCallNumber = 9;    // call !number
constexpr std::uint32_t kBankConst = 0x1000000;
// Register bank 3 in the short direct area: its A and its B.
constexpr std::uint32_t kRb3A = 0xFEE1, kRb3B = 0xFEE3;

// The frame released before leaving for the OS; its size is known at the procedure end.
void frame_release() {
    fs.releases.push_back(cemit3(kRelease, 0, 0));
}

// An interrupt vector that switched stacks saved the old SP: it comes back before the OS
// takes over.
void stack_restore() {
    if (!fs.stackchflag) return;
    cemit3(kPop, kPair, AX);
    cemit2(kMovw, kSpAx);
    stack_record(2);
}

// A static object's address; a frame variable's is computed from HL before the release.
bool symbol_address(const ENode* n) {
    return n->w[0] == kAddrConst && !is_frame_address(n);
}
bool named_variable(const ENode* n) {
    const std::uint32_t s = n->w[0];
    return s == kShortDirect || s == kSregVar || s == kStatic;
}

// ret_wup's argument reaches HL around the frame release: constants and addresses after it,
// named variables through AX after it, anything else through BC before it (BC survives the
// release, which may pop through AX).
void wakeup_argument(ENode* x) {
    conv2int(x);
    if (is_const(x)) {
        frame_release();
        cemit4(kMovw, kRpImm, HL, value(x) & 0xFFFF);
    } else if (symbol_address(x)) {
        frame_release();
        cemit5(kMovw, kRpSym, HL, n_sym(x), n_ofs(x));
    } else if (named_variable(x)) {
        frame_release();
        load_ax(x);
        cemit4(kMovw, kRpAx, HL, AX);
    } else {
        cg_iregload(BC, x);
        frame_release();
        cemit3(kPush, kPair, BC);
        cemit3(kPop, kPair, HL);
    }
    freenode(x);
}

bool constant_or_539(ENode* n) {
    if (is_const(n)) return true;
    cg_error(539);
    return false;
}

} // namespace

void bankinline(const Intrinsic& in, ENode* node, ENode* func, ENode* args) {
    const UnsignedConversions unsigned_args;
    ENode* a = intrinsic_args(in, func, args, 1).a[0];
    conv2int(a);
    std::uint32_t v = 0;
    if (constant_or_539(a))
        v = (value(a) & 0xFFFF) + (static_cast<std::uint32_t>(in.number) << 16) + kBankConst;
    freenode(a);
    const_result(node, v, kTyUlong);
}

void rtosinline(const Intrinsic& in, ENode* node, ENode* func, ENode* args) {
    const std::uint32_t sym = n_sym(func);
    const std::uint32_t qual = fs.cur_qual;
    if (in.number == 3) {
        fs.ext_tsk_flag = 1;
        if (qual & (kFnInterruptBrk | kFnInterrupt | kFnRtosInterrupt)) cg_error(778);
        freenode(func);
    } else {
        fs.ret_int_flag = 1;
        if (!(qual & kFnRtosInterrupt)) cg_error(776);
        if (in.number == 2) {
            const UnsignedConversions unsigned_args;
            wakeup_argument(intrinsic_args(in, func, args, 1).a[0]);
        } else {
            freenode(func);
            frame_release();
        }
        stack_restore();
    }
    cemit3(kBr, 0, sym);
    node->w[0] = 0;
}

void hrominline(const Intrinsic& in, ENode* node, ENode* func, ENode* args) {
    const UnsignedConversions unsigned_args;
    if (in.number == 258) {
        ENode* x = intrinsic_args(in, func, args, 1).a[0];
        conv2int(x);
        if (is_const(x)) {
            cemit4(kMovw, kSpImm, 0, value(x) & 0xFFFF);
        } else {
            load_ax(x);
            cemit2(kMovw, kSpAx);
        }
        freenode(x);
        node->w[0] = 0;
        return;
    }
    const bool flashf = (fs.cur_qual & kFnFlashf) != 0;
    const std::uint32_t result = flashf && in.number == 256 ? B : A;
    const IntrinsicArgs three = intrinsic_args(in, func, args, 3);
    ENode* addr = three.a[0];
    ENode* c = three.a[1];
    ENode* arg = three.a[2];
    conv2int(addr);
    conv2char(c);
    const bool known = constant_or_539(addr) & constant_or_539(c);
    const std::uint32_t to = known ? value(addr) & 0xFFFF : 0, cv = known ? value(c) & 0xFF : 0;
    freenode(addr);
    freenode(c);
    conv2int(arg);
    // The pair of the result register is emptied, so that the saves leave it alone.
    ENode claim;
    const std::uint32_t result_pair = result == A ? AX : BC;
    use_reg(result_pair, &claim, kWord);
    freereg(result_pair);
    // Bank 3 reads constants and memory outside the frame as they are; any other value is
    // formed in the current bank (a frame address or variable needs its HL) and crosses
    // into bank 3 on the stack.
    const bool plain = is_const(arg) || symbol_address(arg) || named_variable(arg);
    if (!flashf && !plain) cg_iload(arg);
    const bool held = arg->w[0] == kInReg || arg->w[0] == kRegVarOp;
    const std::uint32_t saved = savereg(held ? n_reg(arg) : ~0u);
    if (!flashf) {
        cemit3(kPush, kPsw, 0);
        if (held) cemit3(kPush, kPair, n_reg(arg));
        cemit3(kSel, 0, 3);
        if (held) cemit3(kPop, kPair, HL);
    }
    if (flashf || !held) {
        load_ax(arg);
        cemit4(kMovw, kRpAx, HL, AX);
    }
    freenode(arg);
    cemit4(kMov, kRImm, C, cv);
    cemit5(kCall, kCallNumber, to, 0, flashf ? 255 : 0);
    if (!flashf) {
        cemit3(kPop, kPsw, 0);
        cemit4(kMov, kASaddrNumber, A, in.number == 256 ? kRb3B : kRb3A);
    }
    restreg(saved);
    reg_result(node, result, kTyUchar);
}

} // namespace q3v::cg
