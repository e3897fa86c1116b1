// Relations and the logical not where their value (0 or 1) is needed: the compare core of
// each type, then the 0/1 sequence around its branch.
#include "compiler/codegen/relations.h"

#include "compiler/codegen/gen.h"
#include "compiler/codegen/operators.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/tracker.h"

#include <utility>

namespace q3v::cg {

using namespace core;
using namespace op;
using namespace rel;

namespace {

bool zero_const(const ENode* n) {
    return is_icon(n->w[0]) && n->w[6] == 0;
}

// Clears the offset as well, since the node may still hold that of the operand it replaces.
void int_constant(ENode* n, std::uint32_t v) {
    n->w[0] = kOpIcon;
    n_sym(n) = v;
    n_ofs(n) = 0;
    settype(n, kTyInt);
}

// The value of a bit relation: a char 0 or 1.
void bit_value(std::uint32_t op, ENode* left, ENode* right) {
    ENode* l = left;
    ENode* r = right;
    int sense = 0;
    // bit_fold may point l and r at other nodes, so left and right are kept: callers look for the
    // result in left.
    const std::uint8_t folded = bit_fold(op, l, r, sense);
    if (folded == kAlways || folded == kNever) {
        freenode(is_icon(left->w[0]) ? right : left);
        int_constant(left, folded == kAlways ? 1 : 0);
        return;
    }
    if (folded != 0) {
        // cg_btruth's sense 1 gives the not.
        cg_btruth(l, sense ? 0 : 1);
        if (l != left) movnode(left, l);
        return;
    }
    const std::uint32_t end = getlabel();
    std::uint32_t reg = A;
    if (op == kOpEq || op == kOpNe) {
        cg_genbcmp(left, right);
        // Released before getreg, so the result may reuse the right operand's register. The
        // compare leaves CY clear for equal bits, and nothing before the branch may change it: for
        // 1 == 1 the bnc skips the dec and the 1 stays.
        consume(right);
        reg = getreg(left, kByte);
        cemit4(kMov, 2, reg, 1);
        cemit3(op == kOpEq ? kBnc : kBc, 5, end);
    } else {
        const std::uint32_t o = bit_pair_in_a(op, left, right);
        freereg(A);
        consume(right);
        // A holds 2 * left + right, and o, not op, matches it because the operands may have been
        // exchanged. < holds only for (0, 1), where dec turns 1 into 0; > only for (1, 0), where
        // xor 2 turns 2 into 0. So Z means that < or > holds, and that >= or <= fails.
        const bool dec = o == kOpLt || o == kOpGe;
        if (dec)
            cemit3(kDec, 4, A);
        else
            cemit4(kXor, 2, A, 2);
        cemit4(kMov, 2, A, 1);
        cemit3(o == kOpLt || o == kOpGt ? kBz : kBnz, 5, end);
        use_reg(A, left, kByte);
    }
    cemit3(kDec, 4, reg);
    genlabel(end, 0);
    left->w[0] = kInReg;
    n_reg(left) = reg;
    n_ofs(left) = 0;
    settype(left, kTyChar);
}

} // namespace

void cg_compare(std::uint32_t op, ENode* left, ENode* right) {
    load_field(left);
    load_field(right);
    const ValueClass c = value_class(left);
    const bool zero_test = (op == kOpEq || op == kOpNe) && (zero_const(left) || zero_const(right));
    ENode* other = zero_const(right) ? left : right;
    if (zero_test && (c == ValueClass::Byte || c == ValueClass::Word)) {
        // x == 0 is the not of x, x != 0 its truth value.
        if (c == ValueClass::Byte)
            cg_cnot(other, op == kOpEq ? 1 : 0);
        else
            cg_itruth(other, op == kOpEq ? 1 : 0);
        if (other != left) movnode(left, other);
        return;
    }
    if (c == ValueClass::Bit) {
        bit_value(op, left, right);
        return;
    }
    const bool as_char = c == ValueClass::Byte && (blk().code_bits & kCharArith);
    // relation_flags consumes both operands, so left is put back as it was before materialise
    // turns it into the result.
    ENode result = *left;
    const std::uint8_t branch = relation_flags(op, left, right);
    *left = result;
    materialise(left, branch, as_char);
}

void cg_not(ENode* n) {
    load_field(n);
    // The argument 1 selects the not; the same functions give the truth value for 0.
    switch (value_class(n)) {
    case ValueClass::Byte:
        cg_cnot(n, 1);
        return;
    case ValueClass::Word:
        cg_itruth(n, 1);
        return;
    case ValueClass::Long:
        cg_lnot(n);
        return;
    case ValueClass::Floating:
        cg_fnot(n);
        return;
    case ValueClass::Bit:
        cg_btruth(n, 1);
        return;
    case ValueClass::Other:
        cg_check("cg_exp", "cg_not: unknown type");
    }
}

} // namespace q3v::cg
