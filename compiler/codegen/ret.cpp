// The value of a return statement into the function's return register: C or BC for chars,
// BC for int-sized values and near pointers, BC:DE for longs, floats and banked pointers, CY
// for bits, and for structures the address of the hidden object in BC.
#include "compiler/codegen/conversions.h"
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/normal_model.h"
#include "compiler/codegen/operators.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/relations.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/tracker.h"
#include "compiler/core/messages.h"
#include "compiler/core/record_file.h"
#include "compiler/core/softfloat.h"

namespace q3v::cg {

using namespace core;
using namespace op;
using namespace rel;

namespace {

void into_bc(ENode* n) {
    if (is_icon(n->w[0])) {
        use_reg(BC, n, kWord);
        cemit4(kMovw, 1, BC, n_sym(n) & 0xFFFF);
    } else if (n->w[0] == kAddrConst) {
        use_reg(BC, n, kWord);
        cemit5(kMovw, 16, BC, n_sym(n), n_ofs(n));
    } else {
        if (n->w[0] == kRegSwapped) cg_xchg(n);
        if (n->w[0] == kInReg && n_reg(n) == BC) return;
        load_ax(n);
        use_reg(BC, n, kWord);
        cemit4(kMovw, 30, BC, AX);
        freereg(AX);
    }
    n->w[0] = kInReg;
    n_reg(n) = BC;
    n_ofs(n) = 0;
}

void long_constant(ENode* n, std::uint32_t bits) {
    use_pair(BCDE, n, kHalf);
    cemit4(kMovw, 1, BC, bits & 0xFFFF);
    cemit4(kMovw, 1, DE, bits >> 16);
    n->w[0] = kInReg;
    n_reg(n) = BCDE;
}

void into_bcde(ENode* n) {
    if ((func_type == 1) && isreg(DE) != kFree) {
        // DE holds a norec argument: the value comes through AX:BC.
        cg_lregload(AXBC, n);
        cemitf(kPush, 1, BC, 0, 0);
        cemitf(kPop, 1, DE, 0, 0);
        cemitf(kMovw, 30, BC, AX, 0);
        return;
    }
    cg_lregload(BCDE, n);
}

std::uint32_t float_bits(const ENode* n) {
    fp::FpDouble d{};
    vget(current_vmsym(), n->w[6], &d, 8);
    std::uint32_t f = 0;
    fp::cvtdf(&d, &f);
    return f;
}

// A fresh int type record for a char returned as a word.
std::uint32_t int_copy(std::uint32_t type) {
    TypRec t = typ_load(type);
    t.set_kind((t.kind() & ~kTyKindMask) | kTyInt);
    const std::uint32_t pos = typget();
    typ_store(pos, t);
    return pos;
}

} // namespace

bool same_representation(std::uint32_t from, std::uint32_t to) {
    const auto floating = [](std::uint32_t k) { return k >= kTyFloat && k <= kTyLdouble; };
    return from == to || (floating(from) && floating(to));
}

void cg_ret(ENode* n) {
    const std::uint32_t ret = typ_load(fs.func_typ).ref();
    std::uint32_t rtype = ret;
    if (type_kind(ret) == kTyVoid) cg_error(621, nowFuncName);
    cg_exp(n);
    if (type_kind(ret) == kTyVoid) rtype = n_type(n);
    std::uint32_t k = type_kind(rtype);
    if ((k == kTyChar || k == kTyUchar) && char_as_word()) {
        rtype = int_copy(rtype);
        k = kTyInt;
    }
    const bool structure = k == kTyStruct || k == kTyUnion;
    if (!structure && !same_representation(cg_basename(n), k)) cg_cast(n, rtype, 0);
    switch (k) {
    case kTyChar:
    case kTyUchar:
        cg_cregload(C, n);
        break;
    case kTyShort:
    case kTyUshort:
    case kTyInt:
    case kTyUint:
    case kTyEnum:
        into_bc(n);
        break;
    case kTyLong:
    case kTyUlong:
        if (is_icon(n->w[0]))
            long_constant(n, n_sym(n));
        else
            into_bcde(n);
        break;
    case kTyFloat:
    case kTyDouble:
    case kTyLdouble:
        if (n->w[0] == kOpFloat)
            long_constant(n, float_bits(n));
        else
            into_bcde(n);
        break;
    case kTyBit:
        cg_bload_node(n);
        break;
    case kTyStruct:
    case kTyUnion:
        if (type_kind(ret) != kTyVoid) {
            const std::uint32_t object = fs.curfunc.value();
            ENode dst;
            dst.w[0] = kStatic;
            n_sym(&dst) = object;
            n_type(&dst) = ret;
            cg_mstore(&dst, n);
            freenode(&dst);
            freenode(n);
            use_reg(BC, n, kWord);
            cemit5(kMovw, 16, BC, object, 0);
            n->w[0] = kInReg;
            n_reg(n) = BC;
        }
        break;
    case kTyPointer:
    case kTyFunc:
    case kTyArray:
        if (is_bank_ptr(rtype))
            into_bcde(n);
        else
            into_bc(n);
        break;
    default:
        cg_check("cg_st", "cg_ret: unknown return type");
    }
    cemit5(0, 0, 0, 0, 0);
}

void NormalModel::cg_ret(std::uint32_t pos) {
    expr_nodes_reset();
    ENode* n = expr_node(pos);
    cg::cg_ret(n);
    freenode(n);
    expr_nodes_reset();
}

} // namespace q3v::cg
