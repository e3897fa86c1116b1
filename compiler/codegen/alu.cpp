// The ALU operand forms: A or AX combined with a second operand in any state, byte by byte
// where the target has no word operation; and the loads into A and AX they start from.
#include "compiler/codegen/arith.h"
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/opcodes.h"
#include "compiler/codegen/operators.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/tracker.h"

namespace q3v::cg {

using namespace core;

bool in_reg(const ENode* node, std::uint32_t reg) {
    return node->w[0] == kInReg && node->w[8] == reg;
}

std::uint32_t kind_of(const ENode* node) {
    return type_kind(node->w[5]);
}

std::uint32_t muldiv_mode() {
    return blk().muldiv_mode;
}

void load_a(ENode* node) {
    if (node->w[0] == kRegSwapped) cg_xchg(node);
    if (in_reg(node, A)) return;
    cg_cregload(A, node);
}

void load_ax(ENode* node) {
    if (node->w[0] == kRegSwapped) cg_xchg(node);
    if (in_reg(node, AX)) return;
    if (node->w[0] == kInReg || node->w[0] == kRegVarOp) {
        const std::uint32_t from = node->w[8];
        const bool value = node->w[0] == kInReg;
        if (value) freereg(from);
        use_reg(AX, node, kWord);
        emit_pair_move(AX, from);
    } else {
        if (isreg(AX) != kFree) {
            use_reg(AX, nullptr, kWord);
            freereg(AX);
        }
        cg_iload(node);
        if (in_reg(node, AX)) return;
        const std::uint32_t from = node->w[8];
        freereg(from);
        use_reg(AX, node, kWord);
        emit_pair_move(AX, from);
    }
    node->w[0] = kInReg;
    node->w[8] = AX;
}

} // namespace q3v::cg
