// Operator generators not written yet: each stops the pass with an internal error rather than
// go on with a half-translated tree. A generator that is written moves out of this file.
#include "compiler/codegen/operators.h"

#include "compiler/codegen/shared/walk.h"

namespace q3v::cg {

void cg_min(ENode*) {
    cg_fatal("cg_min: not implemented");
}
void cg_compl(ENode*) {
    cg_fatal("cg_compl: not implemented");
}
void cg_not(ENode*) {
    cg_fatal("cg_not: not implemented");
}
void cg_incdec(std::uint32_t, ENode*) {
    cg_fatal("cg_incdec: not implemented");
}
void cg_itruth(ENode*, int) {
    cg_fatal("cg_itruth: not implemented");
}
void cg_lnot(ENode*) {
    cg_fatal("cg_lnot: not implemented");
}
void cg_btruth(ENode*, int) {
    cg_fatal("cg_btruth: not implemented");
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
void cg_exmove(std::uint32_t, ENode*, ENode*) {
    cg_fatal("cg_exmove: not implemented");
}
void cg_bstore(ENode*, ENode*) {
    cg_fatal("cg_bstore: not implemented");
}
void cg_bfstore(ENode*, ENode*) {
    cg_fatal("cg_bfstore: not implemented");
}
void cg_call(ENode*, ENode*, ENode*) {
    cg_fatal("cg_call: not implemented");
}
void cg_ret(ENode*) {
    cg_fatal("cg_ret: not implemented");
}

} // namespace q3v::cg
