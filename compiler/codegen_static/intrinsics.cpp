// Built-in functions and instruction names: none is expanded yet, every flagged callee is called.
#include "compiler/codegen_static/intrinsics.h"

namespace q3v::cgs {

bool cg_intrinsic(std::string_view, std::uint32_t, ENode*, ENode*, ENode*) {
    return false;
}

} // namespace q3v::cgs
