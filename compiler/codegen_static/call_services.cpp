// What every call convention of the static model needs: argument lists and prototypes, the
// type codes of the parameter records, conversions and pending offsets of arguments, and
// the removal of a protecting push/pop pair.
#include "compiler/codegen_static/calls.h"

#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/opcodes.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;
using namespace q3v::cg::op;

// An argument element keeps its expression in w[3] and the next element in w[4]; arg_pos returns
// the same w[3] as a raw position.
ENode* arg_expr(ENode* elem) {
    return expr_node(elem->w[3]);
}
ENode* arg_next(ENode* elem) {
    return expr_node(elem->w[4]);
}
std::uint32_t arg_pos(ENode* elem) {
    return elem->w[3];
}

std::uint32_t arg_type(ENode* e) {
    // An identifier node may carry no type of its own yet; its symbol's type is used then.
    if (d_type(e) == 0 && e->w[0] == kDIdent) return sym_load(d_val(e)).type();
    return d_type(e);
}

// Position 0 is the end of the prototype and stays 0 when stepped again, so a walk may continue
// past the last parameter. param_type then yields 0, which converts answers with false.
std::uint32_t param_next(std::uint32_t para) {
    return para == 0 ? 0 : para_load(para).next();
}
std::uint32_t param_type(std::uint32_t para) {
    return para == 0 ? 0 : para_load(para).type();
}

bool converts(std::uint32_t ptype) {
    if (ptype == 0) return false;
    const std::uint32_t k = type_kind(ptype);
    return k != kTyEtc && k != kTyVoid;
}

std::uint32_t argclass(std::uint32_t type) {
    const std::uint32_t k = type_kind(type);
    switch (k) {
    case kTyStruct:
    case kTyUnion:
    case kTyEtc:
    case kTyVoid:
    case kTyLong:
    case kTyUlong:
        return k;
    // Arrays and functions are passed as addresses, so they share the pointer code.
    case kTyArray:
    case kTyPointer:
    case kTyFunc:
        return kTyPointer;
    case kTyFloat:
    case kTyDouble:
    case kTyLdouble:
        return kTyInt;
    default:
        return typesize(type) == 1 ? kTyChar : kTyInt;
    }
}

std::uint32_t record_code(std::uint32_t ptype, std::uint32_t atype) {
    // A declared parameter type gives its own kind, unreduced. Otherwise the argument's class is
    // used, so a double without a declared type is recorded as kTyInt.
    return converts(ptype) ? type_kind(ptype) : argclass(atype);
}

void fold_offset(ENode* n, const char* text) {
    const std::uint32_t k = n->w[0];
    // Nodes of other kinds keep their offset, and a zero offset emits nothing.
    if (!(k == kDInReg || k == kDSwapped || k == 1011) || d_ofs(n) == 0) return;
    const std::uint32_t r = d_reg(n);
    // The addition is done in AX, so a value in another pair moves there first and its old pair is
    // released.
    if (r == kBC || r == kDE || r == kHL) {
        use_reg(kAX, n, kTagWord);
        cemit4(kMovw, kAxRp, kAX, r);
        freereg(r);
        d_reg(n) = kAX;
    } else if (r != kAX) {
        cg_check("calls", text);
        return;
    }
    // The offset is stored unsigned but read as signed: 0xFFFFFFFE is -2 and becomes a subtraction
    // of 2.
    const auto ofs = static_cast<std::int32_t>(d_ofs(n));
    if (ofs > 0)
        cemit4(kAddw, 1, kAX, d_ofs(n));
    else
        cemit4(kSubw, 1, kAX, static_cast<std::uint32_t>(-ofs));
    d_ofs(n) = 0;
}

void convert_arg(ENode* n, std::uint32_t ptype) {
    if (!converts(ptype)) return;
    // A pointer already is what an array parameter receives, so no cast is made.
    if (type_kind(ptype) == kTyArray && cg_tname(n) == kTyPointer) return;
    cg_cast(n, ptype);
}

void drop_pushpop(std::uint32_t pair, std::uint32_t pushpos, std::uint32_t poppos) {
    if (checkwritereg(pair, pushpos, poppos) != 0) return;
    delete_record(pushpos);
    delete_record(poppos);
}

} // namespace q3v::cgs
