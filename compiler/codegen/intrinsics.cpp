// Built-in functions the compiler declares itself, recognised by name at the call. The table
// is empty for now: every such call is compiled as an ordinary call.
#include "compiler/codegen/calls.h"

namespace q3v::cg {

bool cg_intrinsic(std::string_view, ENode*, ENode*, ENode*) {
    return false;
}

} // namespace q3v::cg
