/*
 * Converts a bit operand to a char, an int or a bit in A, and rewrites its node to match. A value
 * already in a register is loaded into A; other operands pass through CY and are rotated into bit
 * 0. Registers are claimed before they are overwritten, so the value they hold can be kept.
 */
#include "compiler/codegen/shared/bit_values.h"

#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/operand_types.h"

namespace q3v::cg {
namespace {

constexpr std::uint8_t kMovw = 1, kMov = 10, kAnd = 16, kRolc = 33;
constexpr std::uint32_t kIcon = 259, kIcon3 = 261, kInReg = 1000, kRegSwapped = 1002,
                        kInCarry = 1007;

// Handles kinds 259 to 261 without emitting code, keeping bit 0 of the value: 3 becomes 1, 6
// becomes 0.
bool constant(ENode* node, std::uint32_t kind) {
    if (node->w[0] < kIcon || node->w[0] > kIcon3) return false;
    node->w[6] &= 1;
    settype(node, kind);
    return true;
}

void result(ENode* node, std::uint32_t state, std::uint32_t reg, std::uint32_t kind) {
    node->w[0] = state;
    node->w[7] = 0; // offset
    node->w[8] = reg;
    node->w[9] = 0; // bit number
    settype(node, kind);
}

} // namespace

void bit2char(ENode* node) {
    if (constant(node, core::kTyChar)) return;
    if (node->w[0] == kInReg) {
        model().cg_cregload(A, node);
        cemit4(kAnd, 2, A, 1);
    } else {
        model().claim_reg(A, node, true);
        // A must be 0 before the rotate, which then leaves CY alone: 0 or 1.
        cemit4(kMov, 2, A, 0);
        model().cg_bload(node);
        cemit4(kRolc, 4, A, 1);
    }
    result(node, kInReg, A, core::kTyChar);
}

void bit2int(ENode* node) {
    if (constant(node, core::kTyInt)) return;
    if (node->w[0] == kInReg) {
        model().cg_cregload(A, node);
        model().claim_reg(AX, node, false);
        cemit4(kAnd, 2, A, 1);
        // The value is in A, the high half of AX, hence kRegSwapped: a 1 reads as 0100H.
        cemit4(kMov, 2, X, 0);
    } else {
        model().claim_reg(AX, node, false);
        cemitf(kMovw, 1, AX, 0, 0);
        model().cg_bload(node);
        cemit4(kRolc, 4, A, 1);
    }
    result(node, kRegSwapped, AX, core::kTyInt);
}

void bit_to_a(ENode* node) {
    if (node->w[0] == kInReg) {
        model().cg_cregload(A, node);
    } else {
        model().claim_reg(A, node, true);
        model().cg_bload(node);
        cemit4(kRolc, 4, A, 1);
    }
    result(node, kInReg, A, core::kTyBit);
}

void out_of_carry(ENode* node) {
    if (node != nullptr && node->w[0] == kInCarry) bit_to_a(node);
}

} // namespace q3v::cg
