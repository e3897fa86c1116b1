// The walk's handlers of the logical operators: !, && and || as values, and the conditional
// operator, whose two arms meet at one end label with the value in one register.
#include "compiler/codegen/conversions.h"
#include "compiler/codegen/conversions_internal.h"
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/operators.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/relations.h"
#include "compiler/codegen/shared/bit_values.h"
#include "compiler/codegen/shared/expr_nodes.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/tracker.h"

namespace q3v::cg {

using namespace core;

namespace {

// A structure arm is taken by its address, which travels like a word.
enum class Arm { Byte, Word, Long, Struct, None };

// A bit arm ends in A like a char: left in CY, the operand loaded beside the ?: would
// overwrite it.
Arm arm_class(std::uint32_t type) {
    const std::uint32_t k = type_kind(type);
    if (k == kTyChar || k == kTyUchar || k == kTyBit) return Arm::Byte;
    if ((k == kTyPointer || k == kTyFunc) && is_bank_ptr(type)) return Arm::Long;
    if ((k >= kTyShort && k <= kTyUint) || k == kTyEnum || k == kTyPointer || k == kTyArray)
        return Arm::Word;
    if (k >= kTyLong && k <= kTyLdouble) return Arm::Long;
    if (k == kTyStruct || k == kTyUnion) return Arm::Struct;
    return Arm::None;
}

bool integer_kind(std::uint32_t k) {
    return (k >= kTyChar && k <= kTyUlong) || k == kTyEnum;
}

// An integer arm takes the arms' common type before the result's, which a conversion of the
// whole ?: may have widened: an int arm of an unsigned ?: extends as unsigned.
void to_arms_type(ENode* arm, std::uint32_t atype, std::uint32_t type) {
    if (atype == 0 || atype == type) return;
    const std::uint32_t ak = type_kind(atype), tk = type_kind(type), k = type_kind(n_type(arm));
    if (!integer_kind(ak) || !integer_kind(tk) || !integer_kind(k) || ak == tk || k == ak) return;
    cg_cast(arm, atype, 1);
}

// One arm: evaluated, cast to the result type and loaded into a register of its own.
std::uint32_t arm_value(ENode* arm, std::uint32_t atype, std::uint32_t type) {
    cg_exp(arm);
    to_arms_type(arm, atype, type);
    const bool array_pointer = type_kind(type) == kTyPointer && type_kind(n_type(arm)) == kTyArray;
    const bool aggregate = arm_class(type) == Arm::Struct;
    if (!array_pointer && !aggregate && !same_representation(cg_basename(arm), type_kind(type)))
        cg_cast(arm, type, 1);
    switch (arm_class(type)) {
    case Arm::Byte:
        if (type_kind(type) == kTyBit)
            bit_to_a(arm);
        else
            cg_cload(arm);
        break;
    case Arm::Word:
        if (arm->w[0] == kRegVarOp) {
            const std::uint32_t from = n_reg(arm);
            const std::uint32_t r = getreg(arm, kWord);
            emit_pair_move(r, from);
            arm->w[0] = kInReg;
            n_reg(arm) = r;
        } else {
            cg_iload(arm);
        }
        break;
    case Arm::Long:
        cg_lload(arm);
        break;
    case Arm::Struct:
        cg_addrload(arm);
        break;
    case Arm::None:
        cg_check("cg_exp", "cg_exp:(?:)unknown type");
        return ~0u;
    }
    if (arm->w[0] == kRegSwapped) cg_xchg(arm);
    return n_reg(arm);
}

// The false arm's value into the true arm's register, which it then owns.
void move_into(std::uint32_t to, ENode* arm, std::uint32_t type) {
    const std::uint32_t from = n_reg(arm);
    if (from == to || from == ~0u || to == ~0u) return;
    if (arm_class(type) == Arm::Long) {
        cg_lregload(to, arm);
        return;
    }
    if (arm_class(type) == Arm::Byte)
        emit_byte_move(to, from);
    else
        emit_pair_move(to, from);
    freereg(from);
    n_reg(arm) = to;
    claim_for(to, arm);
}

// The saved registers come back where they were: a value in one of them first moves to a
// pair that nothing saved and nothing uses (else restoring would overwrite it).
std::uint32_t long_pairs_mask(std::uint32_t r) {
    return r == AXBC ? (1u << AX) | (1u << BC) : (1u << BC) | (1u << DE);
}

// A 32-bit value in a long register that overlaps a saved pair: into the other long
// register, else into an argument area that was not saved.
void long_clear_of_saved(std::uint32_t saved, std::uint32_t saved_rt, ENode* arm) {
    const std::uint32_t r = n_reg(arm);
    if (arm->w[0] != kInReg || (r != AXBC && r != BCDE) || (saved & long_pairs_mask(r)) == 0)
        return;
    const std::uint32_t other = r == AXBC ? BCDE : AXBC;
    if ((saved & long_pairs_mask(other)) == 0) {
        cg_lregload(other, arm);
        return;
    }
    if ((saved_rt & 0x3) == 0)
        conv::long_for_mode(arm, 1, "cg_quest: illegal register");
    else if ((saved_rt & 0xC) == 0)
        conv::long_for_mode(arm, 2, "cg_quest: illegal register");
}

void clear_of_saved(std::uint32_t saved, std::uint32_t saved_rt, ENode* arm, std::uint32_t type) {
    const std::uint32_t r = n_reg(arm);
    const Arm a = arm_class(type) == Arm::Struct ? Arm::Word : arm_class(type);
    if (a == Arm::Long && saved != 0) long_clear_of_saved(saved, saved_rt, arm);
    if (saved == 0 || r == ~0u || (a != Arm::Byte && a != Arm::Word)) return;
    const std::uint32_t pair = a == Arm::Byte ? (r - X) / 2 : r;
    if (pair > HL || (saved & (1u << pair)) == 0) return;
    for (std::uint32_t q : {AX, BC, DE, HL}) {
        if ((saved & (1u << q)) != 0 || regtbl[q].pstat != kFree) continue;
        move_into(a == Arm::Byte ? X + 2 * q : q, arm, type);
        return;
    }
    // Every pair saved or busy: a value in AX (or A) waits in an argument word that was not
    // saved, else the restore would overwrite it.
    if (arm->w[0] != kInReg || (a == Arm::Word ? r != AX : r != A)) return;
    for (std::uint32_t i = 0; i < 4; ++i) {
        const std::uint32_t word = RTW0 + i;
        if ((saved_rt & (1u << i)) != 0 || isreg(word) != kFree) continue;
        if (a == Arm::Word)
            cemit5(op::kMovw, op::kSaddrpAx, AX, 0, word);
        else
            cemit5(op::kMov, op::kSaddrA, A, 0, RTARG0 + 2 * i);
        freereg(r);
        const std::uint32_t to = a == Arm::Word ? word : RTARG0 + 2 * i;
        assreg(to, arm, a == Arm::Word ? kWord : kByte);
        n_reg(arm) = to;
        arm->w[0] = kRtArea;
        return;
    }
}

} // namespace

void cg_notexp(ENode* n) {
    ENode* e = expr_node(n->w[3] != 0 ? n->w[3] : n->w[4]);
    cg_exp(e);
    cg_not(e);
    movnode(n, e);
}

void cg_landorexp(ENode* n) {
    cg_landor(n->w[0], n);
}

void cg_quest(ENode* n) {
    // Value-only records are written at once inside ?: (an arm's value is always used);
    // an enclosing ?: keeps the flag set.
    struct QuestFlag {
        std::uint32_t outer = t_questflag;
        QuestFlag() { t_questflag = 1; }
        ~QuestFlag() { t_questflag = outer; }
    } quest_flag;
    ENode* cond = expr_node(n->w[3]);
    const EnodeRec arms = enode_load(n->w[4]);
    ENode* yes = expr_node(arms.left());
    ENode* no = expr_node(arms.right());
    // A callee ?: is typed as the function: its value is the function's address.
    std::uint32_t type = n_type(n);
    if (type_kind(type) == kTyFunc) type = pointer_type(type);
    if (is_icon(cond->w[0])) {
        ENode* pick = n_sym(cond) != 0 ? yes : no;
        cg_exp(pick);
        to_arms_type(pick, arms.type(), type);
        if (arm_class(type) != Arm::Struct &&
            !same_representation(cg_basename(pick), type_kind(type)))
            cg_cast(pick, type, 1);
        movnode(n, pick);
        return;
    }
    const bool keep = !(fs.cur_qual & (kFnNorec | kFnFlashf));
    const std::uint32_t saved = keep ? savereg(~0u) : 0;
    const std::uint32_t saved_rt = keep ? rtargsave(~0u) : 0;
    const std::uint32_t f = getlabel(), e = getlabel();
    cg_cexp(cond, 0, f);
    const std::uint32_t reg = arm_value(yes, arms.type(), type);
    cg_jmp(e);
    genlabel(f, 0);
    // The arms never both run: the false one starts with the true one's register free.
    if (reg != ~0u) freereg(reg);
    arm_value(no, arms.type(), type);
    move_into(reg, no, type);
    genlabel(e, 0);
    if (keep) clear_of_saved(saved, saved_rt, no, type);
    movnode(n, no);
    n_type(n) = type;
    if (arm_class(type) == Arm::Struct && n->w[0] == kInReg) {
        // The structure the address in the pair points to.
        n->w[0] = kIndirect;
        n_ofs(n) = 0;
    }
    if (keep) {
        restrtarg(saved_rt);
        restreg(saved);
    }
    if (arm_class(type) == Arm::Struct && n->w[0] == kRtArea) {
        // The structure's address waited in an argument word while the pairs came back: into
        // a pair, through which the structure is reached (the word holds no structure).
        settype(n, kTyUint);
        cg_iload(n);
        n_type(n) = type;
        if (n->w[0] == kInReg) {
            n->w[0] = kIndirect;
            n_ofs(n) = 0;
        }
    }
}

} // namespace q3v::cg
