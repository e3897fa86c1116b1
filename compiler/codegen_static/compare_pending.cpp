// The comparisons' jump entry until they are built: a weak stand-in that any real definition
// replaces at link time.
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/switch.h"

namespace q3v::cgs {

[[gnu::weak]] void cg_ccjump(std::uint32_t, std::uint32_t, ENode*, ENode*) {
    not_implemented("expr_walk", "cg_ccjump");
}

} // namespace q3v::cgs
