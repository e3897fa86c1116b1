// Calls through a four-byte banked function pointer: the flag byte decides at run time between
// a plain jump to the address and the bank-call routine.
#include "compiler/codegen/calls.h"

#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/opcodes.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/tracker.h"

namespace q3v::cg {

using namespace core;
using namespace op;

namespace {

constexpr std::uint32_t kRtBcall = 251, kRtBcalle = 253;

// The labels of the call being completed: L1 bank call, L2 return, L5 after the bank call.
struct BankLabels {
    std::uint32_t l1 = 0, l2 = 0, l5 = 0;
    bool pushed_arg = false;
};
BankLabels g_bank;

bool ext_table() {
    return blk().flash_table != 0;
}

// Byte n of the pointer into A.
void pointer_byte(ENode* f, std::uint32_t n) {
    if (f->w[0] == kRtArea) {
        cemit5(kMov, 5, A, 0, (n_reg(f) == RTL1 ? RTARG0 + 4 : RTARG0) + n);
        return;
    }
    ENode copy = *f;
    const bool de = f->w[0] == kIndirect && n_reg(f) == DE;
    emit_load(kMov, A, &copy, n);
    if (de && n != 0)
        for (std::uint32_t i = 0; i < n; ++i)
            cemit3(kDecw, 1, DE);
}

// The address word into AX.
void pointer_word(ENode* f) {
    if (f->w[0] == kRtArea) {
        cemit5(kMovw, 4, AX, 0, n_reg(f) == RTL1 ? RTW2 : RTW0);
        return;
    }
    ENode copy = *f;
    emit_load(kMovw, AX, &copy, 0);
}

bool through_hl(const ENode* f) {
    return f->w[0] == kFrame || (f->w[0] == kIndirect && f->w[8] == HL);
}

} // namespace

void bankptrcall(ENode* func, int push) {
    const bool ext = ext_table();
    g_bank = BankLabels{};
    g_bank.l1 = getlabel();
    g_bank.l2 = getlabel();
    std::uint32_t l3 = 0, l4 = 0;
    if (!ext) {
        l3 = getlabel();
        l4 = getlabel();
        g_bank.l5 = getlabel();
    }
    // A pointer reached through AX moves into DE first: AX takes its flag byte, and HL, which
    // only the bank call saves, may hold a register variable.
    if (func->w[0] == kIndirect && n_reg(func) == AX) {
        use_reg(DE, func, kAddress);
        cemit4(kMovw, 30, DE, AX);
        freereg(AX);
        n_reg(func) = DE;
        t_flag = 0;
        isindex(func); // DE at the pointer's first byte
    }
    ENode holder;
    use_reg(AX, &holder, kWord);
    pointer_byte(func, 3);
    ENode tmp;
    const std::uint32_t rp = getreg(&tmp, kWord);
    if (!ext) {
        cemit5(kBt, 2, 0, 0, l3);
        cemit5(kMovw, 23, rp, 0, g_bank.l2);
        cg_jmp(l4);
        genlabel(l3, 0);
        cemit3(kPush, 1, HL);
        cemit5(kBf, 2, 0, 1, g_bank.l1);
        cemit5(kMovw, 23, rp, 0, g_bank.l5);
        genlabel(l4, 0);
        cemit3(kPush, 1, rp);
    } else {
        cemit5(kBt, 2, 0, 0, g_bank.l1);
        cemit5(kMovw, 23, rp, 0, g_bank.l2);
        cemit3(kPush, 1, rp);
    }
    freereg(rp);
    pointer_word(func);
    if (push) cemit3(kPush, 1, AX);
    freereg(AX);
}

void bankptr_complete(ENode* func, ENode* arg1) {
    cemit2(arg1 != nullptr ? kRet : kBr, arg1 != nullptr ? 0 : 1);
    stack_record(-2);
    genlabel(g_bank.l1, 0);
    const bool ext = ext_table();
    if (ext) cemit3(kPush, 1, HL);
    std::int32_t code = -1;
    bool pushed = false;
    const std::uint32_t s = arg1 != nullptr ? arg1->w[0] : 0;
    const bool early =
        arg1 != nullptr && (s == kFrame || s == kRegVarOp || s == kInReg || s == kIndirect);
    if (early) {
        cg_arg1_load(arg1, code, false);
        cemit3(kPush, 1, AX);
        freereg(n_reg(arg1));
        pushed = true;
    }
    ENode holder;
    use_reg(AX, &holder, kWord);
    const auto address = [&] {
        pointer_word(func);
        cemit4(kMovw, 30, HL, AX);
    };
    const auto bank = [&] {
        pointer_byte(func, 2);
        cemit4(kMov, 18, E, A);
    };
    if (through_hl(func)) {
        bank();
        address();
    } else {
        address();
        bank();
    }
    // The pointer is read: the pair that reached it is no longer held, so taking HL and E
    // below moves nothing out of them (HL or DE holds the address or the bank by now).
    if (func->w[0] == kIndirect) freereg(n_reg(func));
    freereg(AX);
    if (pushed) cemit3(kPop, 1, AX);
    ENode hl_owner, e_owner;
    use_reg(HL, &hl_owner, kAddress);
    use_reg(E, &e_owner, kByte);
    if (arg1 != nullptr && !early) cg_arg1_load(arg1, code, false);
    if (ext) {
        cemit3(kRtcall, 0, kRtBcalle);
    } else {
        cemit3(kRtcall, 1, kRtBcall);
        genlabel(g_bank.l5, 0);
    }
    cemit3(kPop, 1, HL);
    genlabel(g_bank.l2, 0);
    freereg(HL);
    freereg(E);
    if (arg1 != nullptr && holds_reg(arg1->w[0])) freereg(n_reg(arg1));
}

} // namespace q3v::cg
