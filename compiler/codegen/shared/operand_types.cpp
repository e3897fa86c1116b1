#include "compiler/codegen/shared/operand_types.h"

#include "compiler/core/pass_records.h"

namespace q3v::cg {

void settype(ENode* node, std::uint32_t kind) {
    core::TypRec t;
    t.set_kind(kind);
    const std::uint32_t pos = core::typget();
    core::typ_store(pos, t);
    node->w[5] = pos;
}

std::uint32_t cg_basename(const ENode* node) {
    const std::uint32_t type = node->w[5];
    return type == 0 ? 0 : core::typ_load(type).kind_code();
}

} // namespace q3v::cg
