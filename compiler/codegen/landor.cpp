// The values of && and ||: each operand tested by a short-circuit branch to one end label
// that already carries the decided result in AX (0 for &&, 1 for ||).
#include "compiler/codegen/relations.h"

#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/operators.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/tracker.h"

namespace q3v::cg {

using namespace core;
using namespace op;
using namespace rel;

namespace {

bool constant(const ENode* n) {
    return is_icon(n->w[0]) || n->w[0] == kOpFloat;
}

// A constant's truth: floating constants by whether they are non-zero.
bool truth(ENode* n) {
    if (n->w[0] != kOpFloat) return n->w[6] != 0;
    ENode zero, r;
    float_zero(&zero);
    exp_opt(&r, kOpNe, 0, n, &zero);
    return n_sym(&r) != 0;
}

void int_constant(ENode* n, bool v) {
    n->w[0] = kOpIcon;
    n_sym(n) = v ? 1 : 0;
    n_ofs(n) = 0;
    n_reg(n) = 0;
    settype(n, kTyInt);
}

// After an operand's test, its spills are released; that may bring a waiting value back into
// AX, which is then claimed again (pushed) for the branch. True when it did: the decided value
// in AX must be set again (a word move keeps the flags). `own_ax`: the test still holds AX (a
// test that has let its accumulator go may have left another value in X).
bool release_for_branch(bool own_ax = true) {
    if (own_ax) freereg(AX);
    reg_release();
    const bool refilled = isreg(AX) != kFree;
    use_reg(AX, nullptr, kWord);
    return refilled;
}

// The branch with the decided result in AX: && leaves on zero, || on non-zero.
void decide(std::uint32_t op, std::uint32_t label, int mark) {
    reg_mark_check(mark);
    if (op == kOpOrOr) {
        cemit4(kMovw, 1, AX, 1);
        cemit3(kBnz, 5, label);
    } else {
        cemit3(kBz, 5, label);
    }
}

void ilandor(std::uint32_t op, ENode* n, std::uint32_t label, int mark) {
    reg_mark_again();
    load_ax(n);
    cemitf(kOr, 0, A, X, 0);
    // The zero && leaves with is set again when the release overwrote it (|| sets its 1).
    if (release_for_branch() && op == kOpAndAnd) cemit4(kMovw, 1, AX, 0);
    decide(op, label, mark);
    freereg(AX);
}

void clandor(std::uint32_t op, ENode* n, std::uint32_t label, int mark) {
    // The compare reads memory only through HL ([de] and the other pairs have no cmp form):
    // a byte behind another pair is loaded into A first. What the load spills (its pointer
    // taking a pair) comes back before the branch, on both paths.
    const bool load_first =
        (n->w[0] == kIndirect && n_reg(n) != HL) || (n->w[0] == kSfr && n_ofs(n) >= kFarSfr);
    if (load_first) {
        reg_mark_again();
        cg_cload(n);
    }
    if (!(n->w[0] == kInReg && n_reg(n) == A)) {
        if (!load_first) reg_mark_again();
        use_reg(AX, nullptr, kWord);
        // Taken after the claim, which moves an operand held in X out of the pair.
        ENode operand = *n;
        // A is 0 either way: CY is set exactly when the operand is not 0.
        cemit4(kMovw, 1, AX, op == kOpOrOr ? 1 : 0);
        if (is_icon(operand.w[0])) {
            cemit4(kCmp, 2, A, operand.w[6] & 0xFF);
        } else if (operand.w[0] == kInReg || operand.w[0] == kRegVarOp) {
            cemit4(kCmp, 0, A, n_reg(&operand));
            if (operand.w[0] == kInReg) freereg(n_reg(&operand));
        } else {
            emit_load(kCmp, A, &operand, 0);
            if (holds_reg(operand.w[0])) freereg(n_reg(&operand));
        }
        if (release_for_branch()) cemit4(kMovw, 1, AX, op == kOpOrOr ? 1 : 0);
        reg_mark_check(mark);
        cemit3(op == kOpOrOr ? kBnz : kBz, 5, label);
        freereg(AX);
        return;
    }
    cemit4(kCmp, 2, A, 0);
    freereg(A);
    bool refilled = false;
    if (load_first)
        refilled = release_for_branch(false);
    else
        use_reg(AX, nullptr, kWord);
    reg_mark_check(mark);
    if (op == kOpOrOr) {
        cemit4(kMovw, 1, AX, 1);
        cemit3(kBnz, 5, label);
    } else {
        // A is the zero byte unless the release brought a value back into AX.
        if (refilled)
            cemit4(kMovw, 1, AX, 0);
        else
            cemit4(kMov, 2, X, 0);
        cemit3(kBz, 5, label);
    }
    freereg(AX);
}

void llandor(std::uint32_t op, ENode* n, std::uint32_t label, int mark, bool banked) {
    // For && the first byte also goes to X, so that AX is 0 when the branch is taken.
    reg_mark_again();
    long_bytes_in_a(n, banked, op == kOpAndAnd);
    // Released before the branch, as for a word: a value the test's claim of AX pushed comes
    // back on both paths (released after it, it came back only on the path that falls through).
    // The test let its accumulator go: for || only A, and a value in X moves out when the
    // branch's claim takes AX.
    if (release_for_branch(false) && op == kOpAndAnd) cemit4(kMovw, 1, AX, 0);
    decide(op, label, mark);
    freereg(AX);
}

void flandor(std::uint32_t op, ENode* n, std::uint32_t label, int mark) {
    reg_mark_again();
    ENode zero;
    float_zero(&zero);
    cg_fcmpcall(n, &zero);
    reg_release();
    use_reg(AX, nullptr, kWord);
    reg_mark_check(mark);
    cemitf(kMovw, 1, AX, op == kOpOrOr ? 1 : 0, 0);
    cemit3(op == kOpOrOr ? kBnz : kBz, 5, label);
    freereg(AX);
}

void blandor(std::uint32_t op, ENode* n, std::uint32_t label, int mark) {
    if (n->w[0] == kInReg || n->w[0] == kRegVarOp) cg_bload_node(n);
    use_reg(AX, nullptr, kWord);
    reg_mark_check(mark);
    const bool orr = op == kOpOrOr;
    cemitf(kMovw, 1, AX, orr ? 1 : 0, 0);
    BitPlace p;
    if (n->w[0] != kInCarry && bit_place(n, p))
        cemit5(orr ? kBt : kBf, p.mode, p.sym, p.bits, label);
    else
        cemit3(orr ? kBc : kBnc, 5, label);
    freereg(AX);
}

// The decided value, in AX at the end label, becomes the node.
void finish_value(ENode* node) {
    use_reg(AX, node, kWord);
    node->w[0] = kInReg;
    n_reg(node) = AX;
    n_ofs(node) = 0;
    node->w[9] = 0;
    settype(node, kTyInt);
}

} // namespace

void landor(std::uint32_t op, ENode* n, std::uint32_t label, int mark) {
    load_field(n);
    switch (value_class(n)) {
    case ValueClass::Byte:
        clandor(op, n, label, mark);
        break;
    case ValueClass::Word:
        ilandor(op, n, label, mark);
        break;
    case ValueClass::Long:
        llandor(op, n, label, mark, banked(n));
        break;
    case ValueClass::Floating:
        flandor(op, n, label, mark);
        break;
    case ValueClass::Bit:
        blandor(op, n, label, mark);
        break;
    case ValueClass::Other:
        cg_check("cg_exp", "landor: unknown type");
        return;
    }
    n->w[0] = kJumped;
    settype(n, kTyInt);
}

void cg_landor(std::uint32_t op, ENode* node) {
    ENode* left = expr_node(node->w[3]);
    ENode* right = expr_node(node->w[4]);
    const bool orr = op == kOpOrOr;
    cg_exp(left);
    std::uint32_t label = 0;
    if (constant(left)) {
        const bool t = truth(left);
        if (orr == t) {
            // || with a true left, && with a false one: the right is never evaluated.
            int_constant(node, t);
            return;
        }
        cg_exp(right);
        if (constant(right)) {
            int_constant(node, truth(right));
            return;
        }
        label = getlabel();
        landor(op, right, label, 1);
    } else {
        if (constant(right) && truth(right) == orr) {
            freenode(left);
            int_constant(node, orr);
            return;
        }
        label = getlabel();
        landor(op, left, label, 1);
        cg_exp(right);
        // A constant right is not tested, but what its code spilled or moved (a comma's left
        // operand) comes back as a tested right's would: the branch's path never saw it go.
        if (constant(right)) {
            reg_mark_again();
            release_for_branch(false);
            reg_mark_check(2);
            freereg(AX);
        }
        if (constant(right) && truth(right) == orr) {
            genlabel(label, 0);
            int_constant(node, orr);
            return;
        }
        // A constant right that does not decide (true for &&, false for ||) needs no test:
        // the left's alone gives the value (and loading it could move a waiting value on one
        // path only). Code the right left behind (x * 0 folds after x is computed) may have
        // used AX, so || sets its 0 itself.
        if (!constant(right)) {
            landor(op, right, label, 2);
        } else if (orr) {
            cemit4(kMovw, 1, AX, 0);
            genlabel(label, 0);
            finish_value(node);
            return;
        }
    }
    if (orr)
        cemit3(kDec, 4, X);
    else
        cemit4(kMovw, 1, AX, 1);
    genlabel(label, 0);
    finish_value(node);
}

} // namespace q3v::cg
