// The switch dispatch of the static model. A jump table pays when enough cases fill enough of
// their range; its index is formed by a range check the switch type decides (tableh, cmp,
// cscmp, iscmp or cmpw), doubled, and the entry read through HL or DE. Otherwise each case
// is compared in turn.
#include "compiler/codegen_static/switch.h"

#include "compiler/codegen/shared/opcodes.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/rt_numbers.h"
#include "compiler/codegen/shared/statements.h"
#include "compiler/codegen/shared/walk.h"
#include "compiler/codegen_static/arith.h"
#include "compiler/codegen_static/compare.h"
#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/tracker.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;
using namespace q3v::cg::op;

namespace {

constexpr std::uint8_t kOpData = 212, kDataLabel = 7;
constexpr std::uint32_t kNoPair = 0xFF;

bool unsigned_word(std::uint32_t kind) {
    return kind == kTyUint || kind == kTyUshort;
}
bool byte_kind(std::uint32_t kind) {
    return kind == kTyChar || kind == kTyUchar;
}

// A case value as the switch type reads it.
std::int64_t value_of(std::uint32_t v, bool is_signed) {
    return is_signed ? static_cast<std::int64_t>(static_cast<std::int32_t>(v))
                     : static_cast<std::int64_t>(v);
}

struct Range {
    std::int64_t min = 0, max = 0;
    std::size_t n = 0;
    bool spread() const { return n > 9 && (max - min) / 2 < static_cast<std::int64_t>(n); }
    // Every value present from min to max, at least `least` of them, with -QL2.
    bool filled(std::size_t least) const {
        return ql2() && n >= least && max - min + 1 == static_cast<std::int64_t>(n);
    }
};

Range range_of(const std::vector<SwitchCase>& cases, bool is_signed,
               std::size_t skip = SwitchPlan::npos) {
    Range r;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (i == skip) continue;
        const std::int64_t v = value_of(cases[i].value, is_signed);
        if (r.n == 0 || v < r.min) r.min = v;
        if (r.n == 0 || v > r.max) r.max = v;
        ++r.n;
    }
    return r;
}

std::size_t largest(const std::vector<SwitchCase>& cases, bool is_signed) {
    std::size_t top = 0;
    for (std::size_t i = 1; i < cases.size(); ++i)
        if (value_of(cases[i].value, is_signed) > value_of(cases[top].value, is_signed)) top = i;
    return top;
}

SwitchPlan table(SwitchForm form, const Range& r, std::size_t first = SwitchPlan::npos) {
    SwitchPlan p;
    p.form = form;
    p.min = r.min;
    p.max = r.max;
    p.first = first;
    return p;
}

// --- the table's index -----------------------------------------------------------------

void branch(std::uint8_t op, std::uint32_t label) {
    cemit3(op, kBranch, label);
}

// Unsigned: equal to the top is in, above it (no borrow) out; below the bottom out.
void unsigned_range(bool byte, const SwitchPlan& p, std::uint32_t out) {
    const std::uint8_t cmp = byte ? kCmp : kCmpw, sub = byte ? kSub : kSubw;
    const std::uint8_t imm = byte ? kRImm : kRpImm;
    const std::uint32_t acc = byte ? kA : kAX, mask = byte ? 0xFF : 0xFFFF;
    const std::uint32_t ok = getlabel();
    cemitf(cmp, imm, acc, static_cast<std::uint32_t>(p.max) & mask, 0);
    branch(kBz, ok);
    branch(kBnc, out);
    genlabel(ok, 0);
    if (p.min == 0) return;
    cemitf(sub, imm, acc, static_cast<std::uint32_t>(p.min) & mask, 0);
    branch(kBc, out);
}

// Signed: the run-time compare gives CY when its left operand (C or BC) is below its right
// (A or AX): the value against the bottom, then the top against the value.
void signed_range(bool byte, const SwitchPlan& p, std::uint32_t out) {
    const std::uint32_t acc = byte ? kA : kAX, keep = byte ? kC : kBC;
    const std::uint32_t mask = byte ? 0xFF : 0xFFFF;
    const std::uint8_t mov = byte ? kMov : kMovw, imm = byte ? kRImm : kRpImm;
    const std::uint32_t routine = byte ? rt::kCscmp : rt::kIscmp;
    const auto move = [byte](std::uint32_t to, std::uint32_t from) {
        if (byte)
            byte_move(to, from);
        else
            pair_move(to, from);
    };
    use_reg(keep, nullptr, byte ? kTagByte : kTagWord);
    move(keep, acc);
    cemit4(mov, imm, acc, static_cast<std::uint32_t>(p.min) & mask);
    cemit3(kRtcall, kRtCall, routine);
    branch(kBc, out);
    move(acc, keep);
    cemit4(mov, imm, keep, static_cast<std::uint32_t>(p.max) & mask);
    cemit3(kRtcall, kRtCall, routine);
    branch(kBc, out);
    freereg(keep);
    if (p.min != 0) cemit4(byte ? kSub : kSubw, imm, acc, static_cast<std::uint32_t>(p.min) & mask);
}

// value - min into A or AX, every value outside the range sent to `out`; then doubled into
// AX (the carry known clear after a subtraction that cannot borrow).
void table_index(const SwitchPlan& p, std::uint32_t out) {
    const bool byte = p.form != SwitchForm::kWordSigned && p.form != SwitchForm::kWordUnsigned;
    const bool is_signed = p.form == SwitchForm::kCharRange || p.form == SwitchForm::kWordSigned;
    if (is_signed)
        signed_range(byte, p, out);
    else
        unsigned_range(byte, p, out);
    const bool clear = p.min != 0 && (!is_signed || p.min > 0);
    const auto twice = [clear] {
        if (clear)
            cemit4(kRolc, kByteReg, kA, 1);
        else
            cemit4(kAdd, kAR, kA, kA);
    };
    if (byte) {
        // The index replaces the value in A: AX is the index's now.
        freereg(kA);
        use_reg(kAX, nullptr, kTagWord);
        twice();
        cemit4(kXch, kAR, kA, kX);
        cemit4(kXor, kAR, kA, kA);
        cemit4(kRolc, kByteReg, kA, 1);
    } else {
        cemit4(kXch, kAR, kA, kX);
        twice();
        cemit4(kXch, kAR, kA, kX);
        cemit4(kRolc, kByteReg, kA, 1);
    }
}

// The pair that reads the entry: HL, else DE (mov a,[rp] and [hl+1] have no other pairs);
// tableh takes HL. None when neither is free.
std::uint32_t entry_pair(SwitchForm& form) {
    if (isreg(kHL) == kStFree) return kHL;
    if (form == SwitchForm::kTableh) form = SwitchForm::kByteRange;
    if (isreg(kDE) == kStFree) return kDE;
    return kNoPair;
}

// One entry per value from min to max: the label of its case, else `out`.
void entries(const std::vector<SwitchCase>& cases, const SwitchPlan& p, std::uint32_t out) {
    const bool is_signed = p.form == SwitchForm::kCharRange || p.form == SwitchForm::kWordSigned;
    std::vector<std::uint32_t> labels(static_cast<std::size_t>(p.max - p.min + 1), out);
    for (const SwitchCase& c : cases)
        labels[static_cast<std::size_t>(value_of(c.value, is_signed) - p.min)] = c.label;
    for (const std::uint32_t label : labels)
        cemit5(kOpData, kDataLabel, label, 0, 0);
}

void jump_table(const std::vector<SwitchCase>& cases, const SwitchPlan& p, std::uint32_t pair,
                std::uint32_t out) {
    const std::uint32_t t = getlabel();
    if (p.form == SwitchForm::kTableh) {
        use_reg(kBC, nullptr, kTagWord);
        use_reg(kHL, nullptr, kTagAddr);
        const std::uint32_t bounds = (static_cast<std::uint32_t>(p.max) & 0xFF) << 8 |
                                     (static_cast<std::uint32_t>(p.min) & 0xFF);
        cemit4(kMovw, kRpImm, kBC, bounds);
        cemit5(kMovw, kRpString, kHL, 0, t);
        cemit3(kRtcall, kRtCallt, rt::kTableh);
        cemit3(kBr, kPair, kAX);
        freereg(kBC);
        freereg(kHL);
        freereg(kA);
        genlabel(t, 0);
        cemit5(kOpData, kDataLabel, out, 0, 0);
        entries(cases, p, out);
        return;
    }
    table_index(p, out);
    use_reg(pair, nullptr, kTagAddr);
    cemit5(kAddw, kRpString, kAX, 0, t);
    cemit4(kMovw, kRpAx, pair, kAX);
    if (pair == kHL) {
        cemit4(kMov, kAMem, kMemHl, 0);
        cemit4(kXch, kAR, kA, kX);
        cemit4(kMov, kAMem, kMemHlN, 1);
    } else {
        cemit4(kMov, kAMem, kMemDe, 0);
        cemit4(kXch, kAR, kA, kX);
        cemit3(kIncw, kPair, kDE);
        cemit4(kMov, kAMem, kMemDe, 0);
    }
    cemit3(kBr, kPair, kAX);
    freereg(kAX);
    freereg(pair);
    genlabel(t, 0);
    entries(cases, p, out);
}

// --- the compare chain -----------------------------------------------------------------

// The value goes back to the descriptor it had before each compare, its register claimed
// again, so that every case compares the same value (the case compares keep it). A value
// behind a pointer is loaded first: a compare reads it through HL and leaves the value in
// the pointer's place.
void compare_chain(ENode* v, const std::vector<SwitchCase>& cases, std::uint32_t otherwise) {
    const std::uint32_t k = cg_basename(v);
    const bool constant = iscon(v);
    const std::uint32_t d = v->w[0];
    const bool pointed = d == kDIndirect || d == kDIndexed || d == kDIndexAddr;
    if (!constant && byte_kind(k) && (pointed || (byte_arith() && cases.size() >= 3)))
        cg_cregload(kA, v);
    else if (!constant && pointed)
        cg_iregload(kAX, v);
    if (!constant && v->w[0] == kDSwapped) cg_xchg(v);
    const ENode saved = *v;
    for (const SwitchCase& c : cases) {
        if (constant) {
            if (truncate_case(d_val(v), switchtype) == c.value) cg_jmp(c.label);
            continue;
        }
        *v = saved;
        const std::uint32_t reg = d_reg(v);
        if (holds_reg(v->w[0]) && isreg(reg) == kStFree)
            assreg(reg, v, is_byte(reg) ? kTagByte : kTagWord);
        ENode con;
        con.w[0] = kDIcon;
        d_type(&con) = d_type(v);
        d_val(&con) = c.value;
        gencasef = 1;
        cg_ccjump(kOpEq, c.label, v, &con);
        gencasef = 0;
    }
    cg_jmp(otherwise);
}

// The cases of the open switch (the last in the source first), its default or the end.
void cg_swtable(ENode* v, std::uint32_t end) {
    std::vector<SwitchCase> cases;
    const std::uint32_t otherwise = switch_cases(end, cases);
    SwitchPlan plan;
    if (!bswitchflag) plan = plan_switch(cases, switchtype, iscon(v));
    std::uint32_t pair = kNoPair;
    if (plan.form != SwitchForm::kChain) {
        const bool word =
            plan.form == SwitchForm::kWordSigned || plan.form == SwitchForm::kWordUnsigned;
        if (word)
            cg_iregload(kAX, v);
        else
            cg_cregload(kA, v);
        pair = entry_pair(plan.form);
    }
    if (pair == kNoPair) {
        compare_chain(v, cases, otherwise);
        return;
    }
    if (plan.first != SwitchPlan::npos) {
        const SwitchCase top = cases[plan.first];
        if (plan.form == SwitchForm::kWordUnsigned)
            cemitf(kCmpw, kRpImm, kAX, top.value & 0xFFFF, 0);
        else
            cemitf(kCmp, kRImm, kA, top.value & 0xFF, 0);
        branch(kBz, top.label);
        cases.erase(cases.begin() + static_cast<std::ptrdiff_t>(plan.first));
    }
    jump_table(cases, plan, pair, otherwise);
}

} // namespace

SwitchPlan plan_switch(const std::vector<SwitchCase>& cases, std::uint32_t kind, bool constant) {
    if (constant || cases.empty()) return SwitchPlan{};
    const bool is_signed = is_signed_kind(kind);
    const Range all = range_of(cases, is_signed);
    if (byte_arith() && kind == kTyUchar) {
        const SwitchForm form = ql2() ? SwitchForm::kTableh : SwitchForm::kByteRange;
        if (all.spread() || all.filled(5)) return table(form, all);
        if (all.n < 5) return SwitchPlan{};
        const std::size_t top = largest(cases, false);
        const Range rest = range_of(cases, false, top);
        if (rest.spread() || rest.filled(6)) return table(form, rest, top);
        return SwitchPlan{};
    }
    if (unsigned_word(kind)) {
        if (all.spread()) return table(SwitchForm::kWordUnsigned, all);
        if (all.n <= 9) return SwitchPlan{};
        const std::size_t top = largest(cases, false);
        const Range rest = range_of(cases, false, top);
        if (rest.spread()) return table(SwitchForm::kWordUnsigned, rest, top);
        return SwitchPlan{};
    }
    if (!all.spread()) return SwitchPlan{};
    return table(kind == kTyChar && byte_arith() ? SwitchForm::kCharRange : SwitchForm::kWordSigned,
                 all);
}

void switch_dispatch(const SnodeRec& n, std::uint32_t end) {
    expr_nodes_reset();
    ENode* v = expr_node(n.a());
    cg_exp(v);
    // A bit-field switches on its value, a byte or a word as its width gives.
    if (const std::uint32_t k = cg_basename(v); k == kTyField || k == kTyUfield) cg_bfload(v);
    if (byte_kind(cg_basename(v)) && !byte_arith()) conv2int(v);
    switchtype = cg_basename(v);
    collectcases(n.b());
    if (switchtype == kTyBit) bswitchflag = 1;
    cg_swtable(v, end);
    freenode(v);
    expr_nodes_reset();
}

} // namespace q3v::cgs
