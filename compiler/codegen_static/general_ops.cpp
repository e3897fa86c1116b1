// The parts of compound assignment that run the arithmetic operators: an increment or
// decrement in place, and the general path that loads the destination, operates and stores
// the result. They wait for the operators: an internal check until then.
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/stores.h"

namespace q3v::cgs {

void incdec_store(std::uint32_t, ENode*) {
    not_implemented("exmove", "cg_incdec");
}

void general_compound(std::uint32_t, ENode*, ENode*) {
    not_implemented("exmove", "cg_exmove: general path");
}

} // namespace q3v::cgs
