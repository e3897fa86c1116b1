// Operator generators not written yet: each stops the pass with an internal error rather than
// go on with a half-translated tree. A generator that is written moves out of this file.
#include "compiler/codegen/operators.h"

#include "compiler/codegen/shared/walk.h"

namespace q3v::cg {

void cg_not(ENode*) {
    cg_fatal("cg_not: not implemented");
}
void cg_compare(std::uint32_t, ENode*, ENode*) {
    cg_fatal("cg_compare: not implemented");
}
void exp_opt(ENode*, std::uint32_t, std::uint32_t, ENode*, ENode*) {
    cg_fatal("exp_opt: not implemented");
}
void cg_cexp(ENode*, int, std::uint32_t) {
    cg_fatal("cg_cexp: not implemented");
}
void cg_tstjmp(ENode*, int, std::uint32_t) {
    cg_fatal("cg_tstjmp: not implemented");
}
void cg_landor(std::uint32_t, ENode*) {
    cg_fatal("cg_landor: not implemented");
}
void cg_call(ENode*, ENode*, ENode*) {
    cg_fatal("cg_call: not implemented");
}
void cg_ret(ENode*) {
    cg_fatal("cg_ret: not implemented");
}

} // namespace q3v::cg
