// Statements of the normal model: the walk of a statement list with its reachability rule,
// blocks, expression statements, and the switch dispatch (compare chain or jump table).
#include "compiler/codegen/shared/statements.h"
#include "compiler/codegen/conversions.h"
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/normal_model.h"
#include "compiler/codegen/operators.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/relations.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/tracker.h"
#include "compiler/core/record_file.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace q3v::cg {

using namespace core;
using namespace op;
using namespace rel;

namespace {

constexpr std::uint8_t kOpVar = 206, kOpData = 212;

void block(const SnodeRec& n, std::uint32_t retsym, int caseflag, int& result) {
    cemit5(204, 0, n.line(), 0, 0);
    if (retsym != 0) cemit5(kOpVar, 0, retsym, 0, typesize(sym_load(retsym).type()));
    RegVarBlock* saved = saveregvar();
    const std::int32_t change = deflocal(n.a());
    result = model().cg_st(n.b(), 0, caseflag);
    remlocal(change);
    restregvar(saved);
    cemit5(205, 0, n.c(), 0, 0);
    endlineno = n.c();
}

// --- switch -------------------------------------------------------------------------------

using Case = SwitchCase;

bool unsigned_switch(std::uint32_t k) {
    return k == kTyUint || k == kTyUshort || (k == kTyUchar && (blk().code_bits & kCharArith));
}
bool char_switch(std::uint32_t k) {
    return k == kTyChar || k == kTyUchar;
}
bool long_switch(std::uint32_t k) {
    return k == kTyLong || k == kTyUlong;
}

struct Span {
    std::int64_t min = 0, max = 0;
    std::size_t n = 0;
};
// The values' range, signed or unsigned by the switch type.
Span span_of(const std::vector<Case>& cases, bool is_unsigned, std::size_t skip = SIZE_MAX) {
    Span s;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        if (i == skip) continue;
        const std::int64_t v =
            is_unsigned ? static_cast<std::int64_t>(cases[i].value)
                        : static_cast<std::int64_t>(static_cast<std::int32_t>(cases[i].value));
        if (s.n == 0 || v < s.min) s.min = v;
        if (s.n == 0 || v > s.max) s.max = v;
        ++s.n;
    }
    return s;
}
// A table pays when more than nine cases fill at least half of their range.
bool dense(const Span& s) {
    return s.n > 9 && (s.max - s.min) / 2 < static_cast<std::int64_t>(s.n);
}

ENode constant_node(std::uint32_t value, const ENode* like) {
    ENode c;
    c.w[0] = kOpIcon;
    n_sym(&c) = value;
    n_type(&c) = n_type(const_cast<ENode*>(like));
    return c;
}

void compare_chain(ENode* v, const std::vector<Case>& cases, std::uint32_t otherwise) {
    const std::uint32_t k = cg_basename(v);
    const bool constant = is_icon(v->w[0]);
    // A value behind a pointer is loaded first: a compare reads it through the pointer's
    // register and leaves the value there, so the next case would read through the value.
    const bool pointed = !constant && v->w[0] == kIndirect;
    if (!constant && char_switch(k) &&
        (pointed || ((blk().code_bits & kCharArith) && cases.size() >= 3)))
        cg_cregload(A, v);
    else if (pointed && !long_switch(k))
        load_ax(v);
    // Each case compares a copy of the value: a byte-exchanged AX is put back once here,
    // else every copy would exchange it again and every second case would see it swapped.
    if (!constant && v->w[0] == kRegSwapped) cg_xchg(v);
    for (const Case& c : cases) {
        if (constant) {
            if (truncate_case(n_sym(v), switchtype) == c.value) cg_jmp(c.label);
            continue;
        }
        ENode value = *v;
        ENode con = constant_node(c.value, v);
        gencasef = 1;
        cg_ccjump(kOpEq, c.label, &value, &con);
        gencasef = 0;
    }
    cg_jmp(otherwise);
}

// The instructions of a range check on a byte in A or a word in AX.
struct RangeForm {
    std::uint32_t acc;
    std::uint8_t cmp, sub, mov, imm_mode, store_mode, load_mode;
    std::uint32_t area, mask, routine, claim;
};
constexpr RangeForm kByteRange{A, kCmp, kSub, kMov, 2, 12, 5, RTARG0, 0xFF, rt::kCscmp, kByte};
constexpr RangeForm kWordRange{AX, kCmpw, kSubw, kMovw, 1, 9, 4, RTW0, 0xFFFF, rt::kIscmp, kWord};

// The range check of a jump table, leaving the index (value - min) in A or AX. Returns
// whether the carry is known clear afterwards.
// A long switch: the value compared with each bound by the unsigned run-time compare (the
// value its left operand in the first argument area, the bound its right: low word in the
// second area, high word in AX), the low bound subtracted by the run-time routine; the
// index's low word then into AX.
void long_range_check(ENode* v, const Span& s, std::uint32_t out) {
    const std::uint32_t ok = getlabel();
    auto with_bound = [v](std::int64_t bound, std::uint32_t routine) {
        ENode b = constant_node(static_cast<std::uint32_t>(bound), v);
        longbinary(v, &b, routine, routine);
    };
    with_bound(s.max, rt::lu(rt::kCmp));
    cemit3(kBz, 5, ok);
    cemit3(kBnc, 5, out);
    genlabel(ok, 0);
    with_bound(s.min, rt::lu(rt::kCmp));
    cemit3(kBc, 5, out);
    if (s.min != 0) with_bound(s.min, rt::lu(rt::kSub));
    use_reg(AX, nullptr, kWord);
    emit_load(kMovw, AX, v, 0);
}

bool range_check(ENode* v, const Span& s, std::uint32_t out) {
    const std::uint32_t k = cg_basename(v);
    if (long_switch(k)) {
        long_range_check(v, s, out);
        return false;
    }
    const bool byte = char_switch(k);
    const RangeForm& f = byte ? kByteRange : kWordRange;
    const std::uint32_t ok = getlabel();
    const std::uint32_t min = static_cast<std::uint32_t>(s.min) & f.mask;
    const std::uint32_t max = static_cast<std::uint32_t>(s.max) & f.mask;
    if (byte)
        cg_cregload(A, v);
    else
        load_ax(v);
    if (byte ? k == kTyUchar : unsigned_switch(k)) {
        // Unsigned: equal to the top is in range, above it (no borrow) out; below min out.
        cemitf(f.cmp, f.imm_mode, f.acc, max, 0);
        cemit3(kBz, 5, ok);
        cemit3(kBnc, 5, out);
        genlabel(ok, 0);
        if (min == 0) return false;
        cemitf(f.sub, f.imm_mode, f.acc, min, 0);
        cemit3(kBc, 5, out);
        return true;
    }
    // Signed: the value stays the left operand of the run-time compare, the bound its right.
    use_reg(f.area, nullptr, f.claim);
    cemit5(f.mov, f.store_mode, f.acc, 0, f.area);
    cemitf(f.mov, f.imm_mode, f.acc, max, 0);
    cemit3(kRtcall, 0, f.routine);
    cemit3(kBz, 5, ok);
    cemit3(kBnc, 5, out);
    genlabel(ok, 0);
    cemitf(f.mov, f.imm_mode, f.acc, min, 0);
    cemit3(kRtcall, 0, f.routine);
    cemit3(kBc, 5, out);
    cemit5(f.mov, f.load_mode, f.acc, 0, f.area);
    freereg(f.area);
    if (min != 0) cemitf(f.sub, f.imm_mode, f.acc, min, 0);
    return false;
}

// The dispatch through the table: the index doubled, the entry read through DE or HL.
// False when neither pair is free (the compare chain is used instead).
bool table_pair(std::uint32_t& pair) {
    if (isreg(DE) == kFree)
        pair = DE;
    else if (isreg(HL) == kFree)
        pair = HL;
    else
        return false;
    return true;
}

void jump_table(ENode* v, const std::vector<Case>& cases, const Span& s, std::uint32_t out,
                std::uint32_t pair) {
    const std::uint32_t k = cg_basename(v);
    const std::uint32_t table = getlabel();
    const bool carry_clear = range_check(v, s, out);
    // Entries are words: the index doubled into AX.
    if (char_switch(k)) {
        cemit4(carry_clear ? kRolc : kAdd, carry_clear ? 4 : 0, A,
               carry_clear ? 1u : std::uint32_t{A});
        cemit4(kXch, 0, A, X);
        cemit4(kMov, 2, A, 0);
        cemit4(kRolc, 4, A, 1);
        // The index replaces the value in A: AX is the index's now.
        freereg(A);
        use_reg(AX, nullptr, kWord);
    } else {
        cemit4(kXch, 0, A, X);
        cemit4(carry_clear ? kRolc : kAdd, carry_clear ? 4 : 0, A,
               carry_clear ? 1u : std::uint32_t{A});
        cemit4(kXch, 0, A, X);
        cemit4(kRolc, 4, A, 1);
    }
    if (pair == HL) hluseflag = 1;
    cemit5(kAddw, 23, AX, 0, table);
    cemit4(kMovw, 30, pair, AX);
    const std::uint32_t mem = pair == DE ? 4 : 5;
    cemit4(kMov, 8, mem, 0);
    cemit4(kXch, 0, A, X);
    cemit3(kIncw, 1, pair);
    cemit4(kMov, 8, mem, 0);
    cemit3(kBr, 1, AX);
    freereg(AX);
    genlabel(table, 0);
    for (std::int64_t x = s.min; x <= s.max; ++x) {
        std::uint32_t label = out;
        for (const Case& c : cases) {
            const std::int64_t cv =
                unsigned_switch(k) || long_switch(k)
                    ? static_cast<std::int64_t>(c.value)
                    : static_cast<std::int64_t>(static_cast<std::int32_t>(c.value));
            if (cv == x) label = c.label;
        }
        cemit5(kOpData, 7, label, 0, 0);
    }
}

void switchjump(ENode* v, std::uint32_t end) {
    std::vector<Case> cases;
    const std::uint32_t otherwise = switch_cases(end, cases);
    const std::uint32_t k = cg_basename(v);
    const bool constant = is_icon(v->w[0]);
    bool table = false;
    std::size_t first = SIZE_MAX;
    Span s;
    if (!constant && !bswitchflag && long_switch(k)) {
        // Longs: the unsigned range, halved by a logical shift.
        s = span_of(cases, true);
        table = s.n > 9 && ((s.max - s.min) >> 1) < static_cast<std::int64_t>(s.n);
    } else if (!constant && !bswitchflag) {
        const bool uns = unsigned_switch(k);
        s = span_of(cases, uns);
        table = dense(s);
        if (!table && uns && s.n > 9) {
            // The largest value alone may spoil the range: it is tested first.
            std::size_t top = 0;
            for (std::size_t i = 0; i < cases.size(); ++i)
                if (cases[i].value > cases[top].value) top = i;
            const Span rest = span_of(cases, uns, top);
            if (dense(rest)) {
                table = true;
                first = top;
                s = rest;
            }
        }
    }
    std::uint32_t pair = 0;
    if (table && !table_pair(pair)) table = false;
    if (!table) {
        compare_chain(v, cases, otherwise);
        return;
    }
    if (first != SIZE_MAX) {
        if (k == kTyUchar) {
            cg_cregload(A, v);
            cemit4(kCmp, 2, A, cases[first].value & 0xFF);
        } else {
            load_ax(v);
            cemit4(kCmpw, 1, AX, cases[first].value & 0xFFFF);
        }
        cemit3(kBz, 5, cases[first].label);
        cases.erase(cases.begin() + static_cast<std::ptrdiff_t>(first));
    }
    jump_table(v, cases, s, otherwise, pair);
}

// The switch value walked (a char widened without byte arithmetic), the cases collected and
// the dispatch written.
void dispatch(const SnodeRec& n, std::uint32_t end) {
    expr_nodes_reset();
    ENode* v = expr_node(n.a());
    cg_exp(v);
    // A bit-field switches on its value, a byte or a word as its width gives.
    if (const std::uint32_t k = cg_basename(v); k == kTyField || k == kTyUfield) cg_bfload(v);
    if (char_switch(cg_basename(v)) && !(blk().code_bits & kCharArith)) conv2int(v);
    switchtype = cg_basename(v);
    collectcases(n.b());
    if (switchtype == kTyBit) bswitchflag = 1;
    // A long in registers or behind a pointer waits in the first argument area, where each
    // compare of the chain reads it: the compares' constants pass through AX, which may hold
    // the pointer, and the compare routine leaves the area as it was.
    if (long_switch(switchtype)) set2larg(RTL0, v);
    switchjump(v, end);
    freenode(v);
    expr_nodes_reset();
}

void expression(std::uint32_t pos) {
    cg_exp_tree(pos);
}

} // namespace

int NormalModel::cg_st(std::uint32_t list, std::uint32_t retsym, int caseflag) {
    const StatementModel m{block, dispatch, expression, fs.retlabel, fs.retused, fs.asm_flag};
    return walk_statements(list, retsym, caseflag, m);
}

} // namespace q3v::cg
