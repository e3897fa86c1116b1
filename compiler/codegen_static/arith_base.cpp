// What the static model's arithmetic handlers share: constants, results taken from the other
// operand, the chip's multiply and divide forms, option levels, and the one loop counter
// every counted loop uses.
#include "compiler/codegen_static/arith.h"
#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/opcodes.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/rt_numbers.h"
#include "compiler/codegen/shared/walk.h"

#include <cstdio>

namespace q3v::cgs {

using namespace q3v::cg;
using namespace q3v::cg::op;

// The value is compared as 32 bits, so a sign-extended -1 (0xFFFFFFFF) does not match 0xFFFF.
bool const_of(const ENode* n, std::uint32_t v) {
    return iscon(n) && d_val(const_cast<ENode*>(n)) == v;
}

// What the node holds is released before its kind is overwritten. The type word is not set here.
void make_const(ENode* n, std::uint32_t v) {
    freenode(n);
    n->w[0] = kDIcon;
    d_val(n) = v;
    d_ofs(n) = 0;
    d_bit(n) = 0;
}

// The result keeps the left operand's type, so it is saved across the move. With l == r nothing
// may be moved onto itself.
void take_right(ENode* l, ENode* r) {
    if (l == r) return;
    const std::uint32_t type = d_type(l);
    movnode(l, r);
    d_type(l) = type;
}

void load_if_address(ENode* n, bool indexed_too) {
    if (n->w[0] == kDIndirect || (indexed_too && n->w[0] == kDIndexed)) cg_load(n);
}

// CastCalc is left at 3 whatever it held on entry.
void cast_to(ENode* n, std::uint32_t type) {
    CastCalc = 2;
    cg_cast(n, type);
    CastCalc = 3;
}

void rt_call_static(std::uint32_t n) {
    cemit3(kRtcall, kRtCall, n);
}

std::uint32_t muldiv_kind() {
    return blk().muldiv_mode;
}

void emit_mulu() {
    if (muldiv_kind() == 1)
        cemit3(kRtcall, kRtCallt, rt::kMulu);
    else
        cemit3(kMulu, kByteReg, kX);
}

void emit_divuw() {
    if (muldiv_kind() == 1)
        cemit3(kRtcall, kRtCallt, rt::kDivuw);
    else
        cemit3(kDivuw, kByteReg, kC);
}

ENode count_node(std::uint32_t n) {
    ENode e;
    e.w[0] = kDIcon;
    d_val(&e) = n;
    settype(&e, core::kTyInt);
    return e;
}

void type_error(const char* format, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    char text[96];
    std::snprintf(text, sizeof text, format, a, b, c);
    cg_check("arith", text);
}

bool ql2() {
    return (blk().code_bits & 0x20) != 0;
}
bool ql3() {
    return (blk().code_bits & 0x80000) != 0;
}
bool ql4() {
    return (blk().code_bits & 0x100000) != 0;
}

// The first free register in the caller's order wins, so listing C and B first favours the dbnz
// form. With none free, BC is saved on the stack and C is used without an entry in the tracker;
// pushed tells counter_release to pop instead of free.
Counter counter_claim(std::span<const std::uint32_t> order) {
    for (std::uint32_t r : order)
        if (isreg(r) == kStFree) {
            assreg(r, nullptr, kTagByte);
            return {r, false};
        }
    cemit3(kPush, kPair, kBC);
    return {kC, true};
}

void counter_release(const Counter& c) {
    if (c.pushed)
        cemit3(kPop, kPair, kBC);
    else
        freereg(c.reg);
}

// The counter must already hold the number of passes. It is decremented after the body, so 3 gives
// three passes and 0 would wrap to 256. For B and C, body_bytes must be the body's encoded size,
// because dbnz branches back by it: 5 is written as -5. Other registers branch to a label and
// ignore it.
void counter_loop(const Counter& c, std::uint32_t body_bytes, void (*body)(const void*),
                  const void* ctx, bool keep) {
    const auto put = [keep](std::uint8_t op, std::uint8_t mode, std::uint32_t a, std::uint32_t b,
                            std::uint32_t cc) {
        if (keep)
            cemitf(op, mode, a, b, cc);
        else
            cemit5(op, mode, a, b, cc);
    };
    if (c.reg == kC || c.reg == kB) {
        body(ctx);
        put(kDbnz, kByteReg, c.reg, 1, static_cast<std::uint32_t>(-static_cast<int>(body_bytes)));
        return;
    }
    const std::uint32_t label = getlabel();
    genlabelo(label, 0);
    body(ctx);
    // Nothing may come between these two records, as bnz tests the zero flag that dec sets.
    put(kDec, kByteReg, c.reg, 0, 0);
    put(kBnz, kBranch, label, 0, 0);
}

// The context is the address of the by-value span, which lives until counter_loop returns.
void counter_loop_steps(const Counter& c, std::uint32_t body_bytes,
                        std::span<const cg::Step> body) {
    counter_loop(
        c, body_bytes,
        [](const void* p) { emit_steps(*static_cast<const std::span<const cg::Step>*>(p), true); },
        &body, true);
}

// The result is left in l. True means that a handler was called, not that it accepted the operand
// types.
bool cg_binary(std::uint32_t op, ENode* l, ENode* r) {
    switch (op) {
    case core::kOpAdd:
        cg_add(l, r);
        return true;
    case core::kOpSub:
        cg_sub(l, r);
        return true;
    case core::kOpMul:
        cg_mul(l, r);
        return true;
    case core::kOpDiv:
    case core::kOpMod:
        cg_div(op, l, r);
        return true;
    case core::kOpAnd:
    case core::kOpXor:
    case core::kOpOr:
        cg_andor(op, l, r);
        return true;
    case core::kOpShl:
    case core::kOpShr:
        cg_shift(op, l, r);
        return true;
    default:
        return false;
    }
}

} // namespace q3v::cgs
