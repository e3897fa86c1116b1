/*
 * Forwards calls made through the Model interface to the generator's free functions.
 */
#include "compiler/codegen/normal_model.h"

#include "compiler/codegen/conversions_internal.h"
#include "compiler/codegen/emitter.h"
#include "compiler/codegen/operand.h"
#include "compiler/codegen/tracker.h"

namespace q3v::cg {

std::uint32_t NormalModel::cemit(std::uint8_t op, std::uint8_t mode, std::uint32_t op1,
                                 std::uint32_t op2, std::uint32_t op3) {
    // The cg:: qualifier is needed: the bare name would find this member and call it again without
    // end.
    return cg::cemit(op, mode, op1, op2, op3);
}

void NormalModel::cg_cregload(std::uint32_t reg, ENode* node) {
    cg::cg_cregload(reg, node);
}
void NormalModel::cg_bload(ENode* node) {
    cg_bload_node(node);
}
void NormalModel::claim_reg(std::uint32_t reg, ENode* node, bool byte) {
    // The flag becomes the width that conv::take expects.
    conv::take(reg, node, byte ? kByte : kWord);
}

} // namespace q3v::cg
