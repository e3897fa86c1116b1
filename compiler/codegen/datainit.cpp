// The normal model's initial data: the shared item writer with its banks, four-byte
// pointers and floating types.
#include "compiler/codegen/gen.h"

#include "compiler/codegen/func_address.h"
#include "compiler/codegen/shared/datainit.h"

namespace q3v::cg {

namespace {

std::uint8_t item_op() {
    return fs.atvarinit ? 212 : 210;
}

const InitModel kNormalInit{item_op, unit_has_banks, is_bank_ptr, isflashadr, check_func_if, true};

} // namespace

int datainit(std::uint32_t sym, std::uint32_t init) {
    return datainit(kNormalInit, sym, init);
}

void define_with_init(std::uint32_t sym, std::uint32_t init, std::uint32_t size) {
    define_with_init(kNormalInit, sym, init, size);
}

} // namespace q3v::cg
