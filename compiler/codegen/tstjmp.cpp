// Jumps on a value: the zero test of each type (the bytes or-ed together in A), and the jump
// on a relation between two operands.
#include "compiler/codegen/relations.h"

#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/normal_model.h"
#include "compiler/codegen/operators.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/bit_values.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/statements.h"
#include "compiler/codegen/tracker.h"
#include "compiler/core/messages.h"
#include "compiler/core/record_file.h"

#include <utility>

namespace q3v::cg {

using namespace core;
using namespace op;
using namespace rel;

namespace {

// The two modes go together: the uses below take kMemHL for byte 0 and kMemHLn, with an offset,
// for the later bytes.
constexpr std::uint32_t kMemHL = 5, kMemHLn = 16;

// A nonzero sense jumps when the value is not zero, and sense 0 jumps when it is. The branch reads
// the Z flag, so nothing emitted between the test and this branch may change the flags.
std::uint8_t zero_branch(int sense) {
    return sense ? kBnz : kBz;
}

// kAlways and kNever are verdicts, not conditional branches: the first becomes a plain jump and
// the second emits nothing. Every other value is emitted as the branch itself.
void branch(std::uint8_t op, std::uint32_t label) {
    if (op == kAlways)
        cg_jmp(label);
    else if (op != kNever)
        cemit3(op, 5, label);
}

bool short_direct(const ENode* n) {
    return n->w[0] == kShortDirect || n->w[0] == kSregVar;
}

// Compares the byte with 0 where it lies when its storage allows that, and otherwise loads it into
// A first. The node is consumed before the branch is emitted, so its fields are read only above
// that point.
void ctstjmp(ENode* n, int sense, std::uint32_t label) {
    if (short_direct(n)) {
        cemit5(kCmp, 3, n_sym(n), n_ofs(n), 0);
    } else if (n->w[0] == kSfr && n->w[7] < kFarSfr) {
        // An SFR whose w[7] is kFarSfr or more fails this test and goes through A in the last
        // case.
        cemit5(kCmp, 4, n_sym(n), n_ofs(n), 0);
    } else if (n->w[0] == kRtArea) {
        cemit5(kCmp, 3, 0, n_reg(n), 0);
        freereg(n_reg(n));
    } else {
        cg_cregload(A, n);
        cemit4(kCmp, 2, A, 0);
        freereg(A);
    }
    consume(n);
    cemit3(zero_branch(sense), 5, label);
}

// Or-s the two bytes in A when both can be reached directly, otherwise loads the word into AX. The
// frame limit leaves room for byte 1: offset 254 reads 254 and 255, while offset 255 would need
// 256 and so takes the AX way.
void itstjmp(ENode* n, int sense, std::uint32_t label) {
    if (n->w[0] == kIndirect) isindex(n);
    const bool through_hl = n->w[0] == kIndirect && n_reg(n) == HL;
    if (!gencasef && (through_hl || (n->w[0] == kFrame && getautoofs(n) < 255))) {
        use_reg(A, nullptr, kByte);
        // The byte-wise bit is wanted for these two loads only, so the flag is put back before any
        // other code is generated.
        const std::uint32_t saved = aryoptflag;
        if (through_hl) aryoptflag |= kAryByteWise;
        emit_load(kMov, A, n, 0);
        emit_load(kOr, A, n, 1);
        aryoptflag = saved;
        freereg(A);
        if (through_hl) freereg(HL);
    } else {
        // With gencasef set, cmpw tests the word and leaves AX intact. The or used otherwise
        // destroys the high byte in A. The same flag also rules out the byte-wise way above.
        load_ax(n);
        if (gencasef)
            cemitf(kCmpw, 1, AX, 0, 0);
        else
            cemitf(kOr, 0, A, X, 0);
        freereg(AX);
    }
    consume(n);
    cemit3(zero_branch(sense), 5, label);
}

// Or-s the bytes 1 .. count-1 of a memory operand into A (its byte 0 loaded first, and
// copied into X when `first_to_x`).
void or_bytes(std::uint32_t count, bool first_to_x, const auto& byte) {
    for (std::uint32_t k = 0; k < count; ++k) {
        // For a count of 3 this gives mov byte 0, or byte 1, or byte 2. X has to take its copy
        // right after the mov, because the first or already changes A.
        byte(k == 0 ? kMov : kOr, k);
        if (k == 0 && first_to_x) cemit4(kMov, 18, X, 0);
    }
}

} // namespace

// Leaves the or of the bytes in A and the Z flag set to match, but emits no branch. A is already
// released in the register tracking on return, so the caller must use the result at once. A banked
// value counts 3 bytes: its top byte has no influence on the test.
void long_bytes_in_a(ENode* n, bool banked, bool first_to_x) {
    const std::uint32_t count = banked ? 3 : 4;
    const std::uint32_t s = n->w[0];
    // The bytes meet in A (the first in X too): a value waiting there moves out first.
    const std::uint32_t acc = first_to_x ? AX : A, acc_kind = first_to_x ? kWord : kByte;
    if (s == kFrame || short_direct(n)) {
        // A frame operand claims all of AX even when only A receives the result. The release below
        // repeats the same choice, since claim and release must name the same register.
        use_reg(s == kFrame ? AX : acc, nullptr, s == kFrame ? kWord : acc_kind);
        or_bytes(count, first_to_x,
                 [&](std::uint8_t op, std::uint32_t k) { emit_load(op, A, n, k); });
        freereg(s == kFrame ? AX : acc);
    } else if (s == kIndirect) {
        isindex(n);
        if (n_reg(n) == DE) {
            // No byte operation reads [de] but mov: the pointer goes to HL. AX is claimed
            // first: a value it spills is pushed below HL's save, not inside it.
            use_reg(AX, nullptr, kWord);
            const bool keep = isreg(HL) != kFree;
            if (keep)
                cemit3(kPush, 1, HL);
            else
                hluseflag = 1;
            // The pointer travels by way of AX, so the whole pair is claimed here even when the
            // caller wants only A.
            cemit4(kMovw, 29, AX, DE);
            cemit4(kMovw, 30, HL, AX);
            or_bytes(count, first_to_x, [&](std::uint8_t op, std::uint32_t k) {
                cemit4(op, 8, k == 0 ? kMemHL : kMemHLn, n_ofs(n) + k);
            });
            // This pop comes after the last or, so the caller's branch relies on it leaving the Z
            // flag alone.
            if (keep) cemit3(kPop, 1, HL);
            freereg(AX);
            freereg(DE);
        } else {
            use_reg(acc, nullptr, acc_kind);
            or_bytes(count, first_to_x,
                     [&](std::uint8_t op, std::uint32_t k) { emit_load(op, A, n, k); });
            freereg(acc);
            freereg(n_reg(n));
        }
    } else if (s == kRtArea) {
        // RTL0 starts at RTARG0 and the other area four bytes later. A banked value in the second
        // one is thus read from RTARG0 + 4, + 5 and + 6.
        const std::uint32_t first = n_reg(n) == RTL0 ? RTARG0 : RTARG0 + 4;
        use_reg(acc, nullptr, acc_kind);
        or_bytes(count, first_to_x,
                 [&](std::uint8_t op, std::uint32_t k) { cemit5(op, 5, A, 0, first + k); });
        freereg(acc);
        freereg(n_reg(n));
    } else if (s == kStatic || s == kAbsolute) {
        // With HL free, its address is loaded once and the bytes are read through it. With HL
        // occupied, the other branch avoids touching it and addresses the operand directly.
        if (isreg(HL) == kFree) {
            use_reg(HL, nullptr, kAddress);
            if (s == kStatic)
                cemit5(kMovw, 16, HL, n_sym(n), n_ofs(n));
            else
                cemit4(kMovw, 1, HL, n_ofs(n));
            hluseflag = 1;
            use_reg(acc, nullptr, acc_kind);
            or_bytes(count, first_to_x, [&](std::uint8_t op, std::uint32_t k) {
                cemit4(op, 8, k == 0 ? kMemHL : kMemHLn, k);
            });
            freereg(acc);
            freereg(HL);
        } else {
            use_reg(AX, nullptr, kWord);
            // The word load puts byte 0 in X and byte 1 in A, which meets first_to_x without a
            // copy. The loop therefore starts at byte 2.
            emit_load(kMovw, AX, n, 0);
            cemit4(kOr, 0, A, X);
            for (std::uint32_t k = 2; k < count; ++k)
                emit_load(kOr, A, n, k);
            freereg(AX);
        }
    } else if (s == kAddrConst && banked) {
        use_reg(AX, nullptr, kWord);
        cemit5(kMovw, 16, AX, n_sym(n), n_ofs(n));
        cemit4(kOr, 0, A, X);
        cemitf(kOr, 14, A, n_sym(n), 0);
        freereg(AX);
    } else {
        cg_lload(n);
        const std::uint32_t r = n_reg(n);
        // From low to high the bytes are C, B, E, D, so a banked value leaves out D. The value
        // does not occupy A here, hence the separate claim of AX.
        if (r == BCDE) {
            use_reg(AX, nullptr, kWord);
            cemit4(kMov, 0, A, C);
            if (first_to_x) cemit4(kMov, 18, X, 0);
            cemit4(kOr, 0, A, B);
            cemit4(kOr, 0, A, E);
            if (!banked) cemit4(kOr, 0, A, D);
            freereg(AX);
        } else if (r == AXBC) {
            // From low to high the bytes are X, A, C, B. Byte 0 is in X from the start, so
            // first_to_x needs no step, and a banked value leaves out B.
            cemit4(kOr, 0, A, X);
            cemit4(kOr, 0, A, C);
            if (!banked) cemit4(kOr, 0, A, B);
        } else {
            cg_check("cg_exp", "cg_ltstjmp: illegal register");
        }
        freereg(r);
    }
    consume(n);
}

namespace {

void ltstjmp(ENode* n, int sense, std::uint32_t label, bool banked) {
    long_bytes_in_a(n, banked, false);
    cemit3(zero_branch(sense), 5, label);
}

// Compares with a zero constant through the float compare call and branches on the Z flag it
// leaves. Or-ing the bytes would differ for minus zero, whose sign bit is set. The zero node is a
// local, so only n is consumed.
void ftstjmp(ENode* n, int sense, std::uint32_t label) {
    ENode zero;
    float_zero(&zero);
    cg_fcmpcall(n, &zero);
    consume(n);
    cemit3(zero_branch(sense), 5, label);
}

void btstjmp(ENode* n, int sense, std::uint32_t label) {
    // The load rewrites the node, and the tests below look at its new place: the carry, or an
    // addressable bit.
    if (n->w[0] == kInReg || n->w[0] == kRegVarOp) cg_bload_node(n);
    BitPlace p;
    if (n->w[0] == kInCarry)
        cemit3(sense ? kBc : kBnc, 5, label);
    else if (bit_place(n, p))
        cemit5(sense ? kBt : kBf, p.mode, p.sym, p.bits, label);
    else
        cg_check("cg_exp", "cg_btstjmp: unknown bit node");
    consume(n);
}

bool zero_const(const ENode* n) {
    return is_icon(n->w[0]) && n->w[6] == 0;
}

// The range test depends on the numbering of the kTy constants: a type numbered between kTyChar
// and kTyBit is accepted without further change.
bool known_kind(std::uint32_t k) {
    return (k >= kTyChar && k <= kTyBit) || k == kTyEnum || k == kTyArray || k == kTyPointer ||
           k == kTyFunc;
}

// Tries the cheapest form first: an outcome known in advance, then a test of one bit, then
// equality through the carry, and last an ordering through both bits in A.
void bit_jump(std::uint32_t op, std::uint32_t label, ENode* left, ENode* right) {
    int sense = 0;
    const std::uint8_t folded = bit_fold(op, left, right, sense);
    if (folded == kAlways || folded == kNever) {
        freenode(left->w[0] == kOpIcon ? right : left);
        branch(folded, label);
        return;
    }
    if (folded != 0) {
        // Only left is tested, with the sense that bit_fold filled in.
        btstjmp(left, sense, label);
        return;
    }
    if (op == kOpEq || op == kOpNe) {
        cg_genbcmp(left, right);
        // The carry is set when the bits differ, so equality jumps on carry clear.
        cemit3(op == kOpEq ? kBnc : kBc, 5, label);
        consume(left);
        consume(right);
        return;
    }
    // The switch uses the relation returned, not op. In A, 1 stands for less and 2 for greater, as
    // with left in bit 1 and right in bit 0. Less decrements A and jumps on zero, so only 1
    // passes; less-or-equal flips bit 1 and jumps on nonzero, so 0, 1 and 3 pass and 2 does not.
    switch (bit_pair_in_a(op, left, right)) {
    case kOpLt:
        cemit3(kDec, 4, A), cemit3(kBz, 5, label);
        break;
    case kOpGt:
        cemit4(kXor, 2, A, 2), cemit3(kBz, 5, label);
        break;
    case kOpLe:
        cemit4(kXor, 2, A, 2), cemit3(kBnz, 5, label);
        break;
    case kOpGe:
        cemit3(kDec, 4, A), cemit3(kBnz, 5, label);
        break;
    default:
        cg_fatal("Illegal bit operation");
    }
    freereg(A);
    consume(left);
    consume(right);
}

} // namespace

// Builds a float constant whose w[6] is the place of its 8 bytes in virtual memory, not the value.
// Each call allocates a new place.
void float_zero(ENode* n) {
    *n = ENode{};
    n->w[0] = kOpFloat;
    const std::uint32_t zero[2] = {0, 0};
    n->w[6] = v_alloc(current_vmsym(), 8);
    vput(current_vmsym(), n->w[6], zero, 8);
    settype(n, kTyFloat);
}

// Jumps to label when the truth of n matches sense. A constant is decided here and yields either a
// plain jump or no code; anything else goes to the test for its value class.
void cg_tstjmp(ENode* n, int sense, std::uint32_t label) {
    if (is_icon(n->w[0]) || n->w[0] == kOpFloat) {
        bool nonzero = n->w[6] != 0;
        // For a float w[6] is a storage position, so the value is found by folding n != 0.0 and
        // reading the integer result.
        if (n->w[0] == kOpFloat) {
            ENode z;
            float_zero(&z);
            ENode r;
            exp_opt(&r, kOpNe, 0, n, &z);
            nonzero = n_sym(&r) != 0;
        }
        // Constant 5 with sense 1 emits the jump, and with sense 0 emits nothing.
        if (nonzero == (sense != 0)) cg_jmp(label);
        return;
    }
    load_field(n);
    switch (value_class(n)) {
    case ValueClass::Byte:
        ctstjmp(n, sense, label);
        return;
    case ValueClass::Word:
        itstjmp(n, sense, label);
        return;
    case ValueClass::Long:
        ltstjmp(n, sense, label, banked(n));
        return;
    case ValueClass::Floating:
        ftstjmp(n, sense, label);
        return;
    case ValueClass::Bit:
        btstjmp(n, sense, label);
        return;
    case ValueClass::Other:
        cg_check("cg_exp", "cg_tstjmp: unknown type");
    }
}

// Equality with constant zero on either side becomes a zero test: x == 0 uses sense 0 and x != 0
// uses sense 1. Otherwise the kind is taken from left alone, so both operands must already have
// been brought to a common type, as cg_cexp does through cg_typadj.
void cg_ccjump(std::uint32_t op, std::uint32_t label, ENode* left, ENode* right) {
    if ((op == kOpEq || op == kOpNe) && (zero_const(left) || zero_const(right))) {
        cg_tstjmp(zero_const(left) ? right : left, op == kOpNe ? 1 : 0, label);
        return;
    }
    load_field(left);
    load_field(right);
    const std::uint32_t k = cg_basename(left);
    if (!known_kind(k)) cg_fatal("cg_ccjump: unknown type");
    if (k == kTyBit || k == kTyField || k == kTyUfield) {
        if (!is_relation(op)) cg_fatal("Illegal operand.");
        bit_jump(op, label, left, right);
        return;
    }
    branch(relation_flags(op, left, right), label);
}

// Emits code that jumps to label when the truth of n matches sense and falls through otherwise. It
// recurses through the logical operators, so their results are never built as values. A null node
// emits nothing.
void cg_cexp(ENode* n, int sense, std::uint32_t label) {
    if (n == nullptr) return;
    if (n->w[0] < 1000) putlineno(n->w[1], n->w[2]);
    reg_mark(n, nullptr, nullptr);
    const std::uint32_t op = n->w[0];
    // Only codes below 1000 have operand positions in w[3] and w[4]; for other nodes l and r stay
    // null.
    ENode* l = op < 1000 ? expr_node(n->w[3]) : nullptr;
    ENode* r = op < 1000 ? expr_node(n->w[4]) : nullptr;
    auto zero = [](const ENode* e) { return is_icon(e->w[0]) && e->w[6] == 0; };
    auto nonzero = [](const ENode* e) { return is_icon(e->w[0]) && e->w[6] != 0; };
    auto effects = [](ENode* e) {
        cg_exp(e);
        freenode(e);
    };
    if (op == kOpComma) {
        effects(l);
        cg_cexp(r, sense, label);
    } else if (op == kOpNot) {
        // Negation costs no code: !a with sense 1 is a with sense 0.
        cg_cexp(l != nullptr ? l : r, sense ? 0 : 1, label);
    } else if (is_relation(op)) {
        // Both types are read before cg_exp, which may rewrite the nodes; field_operand needs the
        // original ones.
        const std::uint32_t lt = n_type(l), rt = n_type(r);
        cg_exp(l);
        // The left result must leave the carry before the right operand is evaluated, since that
        // code may overwrite it.
        out_of_carry(l);
        field_operand(l, lt, 0);
        cg_exp(r);
        out_of_carry(r);
        field_operand(r, rt, 0);
        cg_typadj(op, l, r, 0);
        // With sense 0 the jump is taken when the relation fails, so a < b is emitted as a >= b.
        const std::uint32_t rel = sense ? op : cc_invert(op);
        if ((is_icon(l->w[0]) || l->w[0] == kOpFloat) && (is_icon(r->w[0]) || r->w[0] == kOpFloat))
            exp_opt(n, rel, label, l, r);
        else
            cg_ccjump(rel, label, l, r);
    } else if (op == kOpAndAnd && sense) {
        // A constant zero on the left emits nothing at all, as the right side must not be
        // evaluated. A constant zero on the right can never jump, but the left side still runs for
        // its effects.
        if (!zero(l)) {
            if (zero(r)) {
                effects(l);
            } else {
                // For a && b this gives: jump to skip if a is zero, jump to label if b is nonzero,
                // skip. A constant nonzero side drops its test.
                const std::uint32_t skip = getlabel();
                if (!nonzero(l)) cg_cexp(l, 0, skip);
                if (nonzero(r))
                    cg_jmp(label);
                else
                    cg_cexp(r, 1, label);
                genlabel(skip, 0);
            }
        }
    } else if (op == kOpAndAnd) {
        if (zero(l)) {
            cg_jmp(label);
        } else if (zero(r)) {
            effects(l);
            cg_jmp(label);
        } else {
            // Either side being zero decides the outcome, so both jump straight to label and no
            // skip label is needed.
            for (ENode* e : {l, r})
                if (!nonzero(e)) cg_cexp(e, 0, label);
        }
    } else if (op == kOpOrOr && !sense) {
        // Mirror of the && case with sense 1: the jump needs both sides zero, so a nonzero left
        // side leaves through skip without evaluating the right.
        if (!nonzero(l)) {
            if (nonzero(r)) {
                effects(l);
            } else {
                const std::uint32_t skip = getlabel();
                if (!zero(l)) cg_cexp(l, 1, skip);
                if (zero(r))
                    cg_jmp(label);
                else
                    cg_cexp(r, 0, label);
                genlabel(skip, 0);
            }
        }
    } else if (op == kOpOrOr) {
        if (nonzero(l)) {
            cg_jmp(label);
        } else if (nonzero(r)) {
            effects(l);
            cg_jmp(label);
        } else {
            // One nonzero side is enough, so each jumps to label directly; constant zero sides are
            // dropped.
            for (ENode* e : {l, r})
                if (!zero(e)) cg_cexp(e, 1, label);
        }
    } else if (is_icon(op) || op == kOpFloat) {
        cg_tstjmp(n, sense, label);
    } else if (op == 328 || op == kOpArms || op == kOpArg || (op >= 409 && op <= 411) ||
               (op > kOpValue && op < 1000) || op == 0) {
        cg_check("cg_exp", "cg_cexp: Unknown expresion token ");
    } else {
        // Any other expression is evaluated first; cg_exp leaves its operand in the same node,
        // which is then tested.
        cg_exp(n);
        cg_tstjmp(n, sense, label);
    }
    // Pairs with the reg_mark above, once for each level of recursion.
    reg_release();
}

// The node pool is reset on both sides, so no node obtained during the walk may be kept after it.
// The cg:: prefix is needed to reach the free function, which the member of the same name hides.
void NormalModel::cg_cexp(std::uint32_t pos, int sense, std::uint32_t label) {
    expr_nodes_reset();
    cg::cg_cexp(expr_node(pos), sense, label);
    expr_nodes_reset();
}

} // namespace q3v::cg
