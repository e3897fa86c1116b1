// The table jumps of the old bank scheme: name(index, count, f0, ..., f(count-1), arguments...)
// calls the function the index selects with the further arguments and gives its result.
// Each entry is a compare of A with its number and a call; the further arguments are compiled
// again for every entry.
#include "compiler/codegen/arith_common.h"
#include "compiler/codegen/calls.h"
#include "compiler/codegen/conversions.h"
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/intrinsics.h"
#include "compiler/codegen/opcodes.h"
#include "compiler/codegen/operand.h"
#include "compiler/codegen/operators.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/walk.h"
#include "compiler/codegen/tracker.h"

#include <string>
#include <vector>

namespace q3v::cg {

using namespace arith;
using namespace op;

namespace {

// How an entry's result is taken, by the expander's number 1-8.
struct Taken {
    std::uint32_t reg;  // ~0u: released, no value
    std::uint32_t kind; // 0: the call node's own (pointer) type
};
constexpr Taken kTaken[] = {
    {~0u, 0},
    {C, core::kTyChar},
    {C, core::kTyUchar},
    {BC, core::kTyInt},
    {BC, core::kTyUint},
    {BCDE, core::kTyLong},
    {BCDE, core::kTyUlong},
    {BC, 0},
};

// A function entry: a function, or a pointer to one taken as the function.
bool function_entry(ENode* f) {
    std::uint32_t t = n_type(f);
    if (type_kind(t) == core::kTyPointer) {
        const std::uint32_t ref = core::typ_load(t).ref();
        if (type_kind(ref) == core::kTyFunc) n_type(f) = t = ref;
    }
    return type_kind(t) == core::kTyFunc;
}

// The entry's value into the result register, which is released again for the next entry.
void take_result(const Taken& t, ENode* call) {
    if (t.reg == ~0u) {
        freenode(call);
        return;
    }
    if (call->w[0] != kInReg) {
        cg_error(402);
        freenode(call);
        return;
    }
    if (t.reg == C) {
        conv2char(call);
        cg_cregload(C, call);
    } else if (t.reg == BC) {
        conv2int(call);
        cg_iregload(BC, call);
    } else {
        conv2long(call, 0);
        cg_lregload(BCDE, call);
    }
    freereg(t.reg);
}

// A refused table: a value the statement can still use, as a divide by a constant 0 leaves.
void refused(const Intrinsic& in, const Taken& t, ENode* node, ENode* index) {
    cg_error(546, std::string(in.name).c_str());
    freenode(index);
    if (t.reg == ~0u) return;
    const std::uint32_t type = n_type(node);
    make_const(node, 0);
    if (t.kind != 0)
        settype(node, t.kind);
    else
        n_type(node) = type;
}

} // namespace

void tbljpinline(const Intrinsic& in, ENode* node, ENode* func, ENode* args) {
    const std::string name(in.name);
    ENode* count_el = args != nullptr ? arg_next(args) : nullptr;
    if (count_el == nullptr) cg_fatal(("no parameter " + name).c_str());
    freenode(func);
    const ENode proto = *node;
    ENode* index = arg_expr(args);
    {
        const UnsignedConversions unsigned_args;
        cg_exp(index);
        conv2char(index);
    }
    cg_cregload(A, index);
    node->w[0] = 0;
    const Taken& taken = kTaken[in.number - 1];
    ENode* el = arg_next(count_el);
    if (el == nullptr) {
        refused(in, taken, node, index);
        return;
    }
    ENode* count_node = arg_expr(count_el);
    cg_exp(count_node);
    std::uint32_t count = 0;
    if (is_const(count_node))
        count = value(count_node) & 0xFF;
    else
        cg_error(539);
    freenode(count_node);
    std::vector<ENode*> entries;
    std::uint32_t functions = 0;
    ENode* last = count_el;
    for (; entries.size() < count && el != nullptr; el = arg_next(el)) {
        ENode* f = arg_expr(el);
        cg_exp(f);
        functions += function_entry(f);
        entries.push_back(f);
        last = el;
    }
    if (functions != count || count == 0) {
        refused(in, taken, node, index);
        return;
    }
    const std::size_t mark = expr_nodes_mark();
    const std::uint32_t rest_pos = last->w[4];
    const std::uint32_t end = getlabel();
    for (std::uint32_t i = 0; i < count; ++i) {
        expr_nodes_forget_since(mark);
        const std::uint32_t next = getlabel();
        cemitf(kCmp, kRImm, A, i, 0);
        cemit3(kBnz, kBranch, next);
        ENode call = proto;
        cg_call(&call, entries[i], expr_node(rest_pos));
        take_result(taken, &call);
        cg_jmp(end);
        cemit3(kLabel, kBranch, next);
    }
    cemit3(kLabel, kBranch, end);
    freenode(index);
    if (taken.reg == ~0u) return;
    if (taken.reg == BCDE)
        use_pair(BCDE, node, kHalf);
    else
        assreg(taken.reg, node, taken.reg == C ? kByte : kWord);
    node->w[0] = kInReg;
    n_reg(node) = taken.reg;
    n_ofs(node) = 0;
    if (taken.kind != 0) settype(node, taken.kind);
}

} // namespace q3v::cg
