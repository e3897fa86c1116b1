// Operator generators not written yet: each stops the pass with an internal error rather than
// go on with a half-translated tree. A generator that is written moves out of this file.
#include "compiler/codegen/operators.h"

#include "compiler/codegen/shared/walk.h"

namespace q3v::cg {

void cg_call(ENode*, ENode*, ENode*) {
    cg_fatal("cg_call: not implemented");
}

} // namespace q3v::cg
