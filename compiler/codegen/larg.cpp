// A 32-bit operand moved into one of the two four-byte run-time argument areas, where the
// library routines take their operands.
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/opcodes.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/tracker.h"

namespace q3v::cg {

using namespace core;

namespace {

// The two words of an area: low at `first`, high at `first + 1`.
std::uint32_t first_word(std::uint32_t area) {
    return area == RTL0 ? RTW0 : RTW2;
}

void store_word(std::uint32_t word) {
    cemit5(op::kMovw, op::kSaddrpAx, AX, 0, word);
}

void from_registers(std::uint32_t area, ENode* node) {
    const std::uint32_t from = n_reg(node), w = first_word(area);
    if (from == AXBC) {
        // The area is claimed while AX:BC is still held: an occupant it moves out goes
        // through AX, which holds the low word.
        use_pair(area, node, kHalf);
        freereg(AXBC);
        store_word(w);
        cemit4(op::kMovw, op::kAxRp, AX, BC);
        store_word(w + 1);
        return;
    }
    if (from != BCDE) {
        cg_check("cg_exp", "set2larg: illegal register");
        return;
    }
    // AX carries the words: a value in it is pushed when HL is taken too, else moved to a
    // free pair, chosen while BC:DE is still held so that the copy's source stays intact.
    const bool save = isreg(AX) != kFree && isreg(HL) != kFree;
    if (save)
        cemit3(op::kPush, op::kPair, AX);
    else
        use_reg(AX, nullptr, kWord);
    freereg(BCDE);
    use_pair(area, node, kHalf);
    cemit4(op::kMovw, op::kAxRp, AX, BC);
    store_word(w);
    cemit4(op::kMovw, op::kAxRp, AX, DE);
    store_word(w + 1);
    if (save)
        cemit3(op::kPop, op::kPair, AX);
    else
        freereg(AX);
}

void from_pointer(std::uint32_t area, ENode* node) {
    isindex(node);
    const std::uint32_t rp = n_reg(node), ofs = n_ofs(node), w = first_word(area);
    use_pair(area, node, kHalf);
    // A carries the bytes: a value waiting in AX (the other operand of a long operator in
    // AX:BC, which may be protected there) is kept on the stack around the copy.
    const bool save = isreg(AX) != kFree && rp != AX;
    if (save)
        cemit3(op::kPush, op::kPair, AX);
    else
        assreg(AX, nullptr, kWord);
    if (rp == HL && ofs < 253) {
        for (std::uint32_t half = 0; half < 2; ++half) {
            cemit4(op::kMov, op::kAMem, op::kMemHlN, ofs + 2 * half);
            cemit4(op::kXch, op::kAR, A, X);
            cemit4(op::kMov, op::kAMem, op::kMemHlN, ofs + 2 * half + 1);
            store_word(w + half);
        }
    } else {
        if (ofs != 0) {
            cemit4(op::kMovw, op::kAxRp, AX, rp);
            cemit4(op::kAddw, op::kRpImm, AX, ofs);
            cemit4(op::kMovw, op::kRpAx, rp, AX);
        }
        const std::uint32_t mem = rp == DE ? op::kMemDe : op::kMemHl;
        for (std::uint32_t half = 0; half < 2; ++half) {
            cemit4(op::kMov, op::kAMem, mem, 0);
            cemit4(op::kXch, op::kAR, A, X);
            cemit3(op::kIncw, op::kPair, rp);
            cemit4(op::kMov, op::kAMem, mem, 0);
            store_word(w + half);
            if (half == 0) cemit3(op::kIncw, op::kPair, rp);
        }
    }
    freereg(rp);
    if (save)
        cemit3(op::kPop, op::kPair, AX);
    else
        freereg(AX);
}

} // namespace

bool is_wide_kind(std::uint32_t kind) {
    return kind == kTyLong || kind == kTyUlong || kind == kTyFloat || kind == kTyDouble ||
           kind == kTyLdouble;
}

void set2larg(std::uint32_t area, ENode* node) {
    const std::uint32_t s = node->w[0];
    // The upper area holds register variables in _@RTARG6-7 when rt67rvarf is set: a value
    // stays where it is rather than overwrite them.
    if ((area == RTL0 && rt67rvarf != 0 && (isreg(RTW0) != kFree || isreg(RTW1) != kFree)) ||
        (area == RTL1 && rt67rvarf != 0)) {
        if (s == kIndirect) isindex(node);
        return;
    }
    if (s == kRegSwapped || s == kLongSwapBoth || s == kLongSwapLow) cg_xchg(node);
    if (node->w[0] == kInReg) {
        from_registers(area, node);
    } else if (node->w[0] == kIndirect) {
        from_pointer(area, node);
    } else {
        return;
    }
    node->w[0] = kRtArea;
    n_reg(node) = area;
    n_ofs(node) = 0;
}

} // namespace q3v::cg
