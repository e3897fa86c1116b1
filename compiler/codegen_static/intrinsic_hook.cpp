// The walk's way into the built-ins while calls of ordinary functions are not generated:
// the callee is evaluated as a function designator and a flagged name is expanded in line.
#include "compiler/codegen_static/intrinsics.h"
#include "compiler/codegen_static/operand.h"

#include "compiler/codegen/shared/walk.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;

bool builtin_call(ENode* node, ENode* func, ENode* args) {
    if (func == nullptr) return false;
    const std::uint32_t saved = p_funcsw;
    p_funcsw = 1;
    cg_exp(func);
    p_funcsw = saved;
    if (func->w[0] != kDAddrConst || type_kind(d_type(func)) != kTyFunc) return false;
    const std::uint32_t attr = typ_load(d_type(func)).attr();
    return cg_intrinsic(sym_name(d_val(func)), attr, node, func, args);
}

} // namespace q3v::cgs
