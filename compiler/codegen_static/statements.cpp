// Statements of the static model: blocks with their declarations and the register variables
// of DE around them; the statement walk and the loops are the shared ones, the switch
// dispatch is this model's (switch.cpp).
#include "compiler/codegen_static/areas.h"
#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/switch.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/statements.h"
#include "compiler/core/pass_entry.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;

namespace {

// The DE entry around a block that declares register variables.
struct SavedDe {
    std::uint8_t de, d, e;
    bool split;
};

void block(const SnodeRec& n, std::uint32_t retsym, int caseflag, int& result) {
    cemit5(204, 0, n.line(), 0, 0);
    if (retsym != 0) cemit5(206, 0, retsym, 0, typesize(sym_load(retsym).type()));
    if (!sf.initcodeflag) {
        sf.initcodeflag = 1;
        if ((blk().code_bits & 0x800000) && blk().warn_opt_level >= 2) cemit5(237, 2, kH, 0xFE, 1);
    }
    const SavedDe saved{areas.de, areas.d, areas.e, areas.de_split};
    const std::int32_t change = sf.cur_qual & kFnFlashf ? flashlocal(n.a()) : deflocal(n.a());
    result = model().cg_st(n.b(), 0, caseflag);
    remlocal(change);
    areas.de = saved.de;
    areas.d = saved.d;
    areas.e = saved.e;
    areas.de_split = saved.split;
    cemit5(205, 0, n.c(), 0, 0);
    endlineno = n.c();
}

void expression(std::uint32_t pos) {
    cg_exp_tree(pos);
}

} // namespace

int StaticModel::cg_st(std::uint32_t list, std::uint32_t retsym, int caseflag) {
    const StatementModel m{block,       switch_dispatch, expression,
                           sf.retlabel, sf.retused,      sf.asm_flag};
    return walk_statements(list, retsym, caseflag, m);
}

std::uint32_t StaticModel::cemit(std::uint8_t op, std::uint8_t mode, std::uint32_t op1,
                                 std::uint32_t op2, std::uint32_t op3) {
    return emit(op, mode, op1, op2, op3);
}

void StaticModel::cg_cexp(std::uint32_t node, int sense, std::uint32_t label) {
    expr_nodes_reset();
    cg_cexp_node(expr_node(node), sense, label);
    expr_nodes_reset();
}
void StaticModel::cg_ret(std::uint32_t node) {
    cg_ret_tree(node);
}
void StaticModel::cg_cregload(std::uint32_t reg, ENode* node) {
    cgs::cg_cregload(reg, node);
}
void StaticModel::cg_bload(ENode* node) {
    cgs::cg_bload(node);
}
void StaticModel::claim_reg(std::uint32_t reg, ENode* node, bool byte) {
    use_reg(reg, node, byte ? kTagByte : kTagWord);
}

std::uint32_t StaticModel::typesize(std::uint32_t type) {
    return cgs::typesize(type);
}

// Floating types have no size in this model.
std::uint32_t typesize(std::uint32_t type) {
    const std::uint32_t size = typesize_core(type, typesize);
    if (size != kModelSize) return size;
    const TypRec t = typ_load(type);
    switch (t.kind_code()) {
    case kTyPointer:
    case kTyFunc:
        typesize(t.ref());
        return 2;
    default:
        cg_check("statements", "typesize: unknown type");
        return 0;
    }
}

} // namespace q3v::cgs
