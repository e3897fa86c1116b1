// Operator generators not written yet: each stops the pass with an internal error rather than
// go on with a half-translated tree. A generator that is written moves out of this file.
#include "compiler/codegen/operators.h"

#include "compiler/codegen/shared/walk.h"

namespace q3v::cg {

void cg_mul(ENode*, ENode*) {
    cg_fatal("cg_mul: not implemented");
}
void cg_div(std::uint32_t, ENode*, ENode*) {
    cg_fatal("cg_div: not implemented");
}
void cg_andor(std::uint32_t, ENode*, ENode*) {
    cg_fatal("cg_andor: not implemented");
}
void cg_shift(std::uint32_t, ENode*, ENode*) {
    cg_fatal("cg_shift: not implemented");
}
void cg_ishift(std::uint32_t, ENode*, ENode*) {
    cg_fatal("cg_ishift: not implemented");
}
void cg_cshift(std::uint32_t, ENode*, ENode*) {
    cg_fatal("cg_cshift: not implemented");
}
void cg_lshift(std::uint32_t, ENode*, ENode*) {
    cg_fatal("cg_lshift: not implemented");
}

} // namespace q3v::cg
