// Logical negation and truth values of the static model, the bit operands tested in place,
// and the class dispatch the relations share.
#include "compiler/codegen_static/compare.h"

#include "compiler/codegen_static/arith.h"
#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/store_util.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/opcodes.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/walk.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;
using namespace q3v::cg::op;

namespace {

bool field_kind(std::uint32_t k) {
    return k == kTyField || k == kTyUfield;
}

// Folds a constant operand without emitting code: sense 1 gives the negation, any other sense the
// plain truth value. With sense 1 a constant 5 becomes 0 and a constant 0 becomes 1.
void const_truth(ENode* x, int sense) {
    const bool t = truth_of_const(x);
    make_const(x, (sense == 1) != t ? 1 : 0);
    settype(x, kTyInt);
}

// Picks the branch that jumps over the inc turning a prepared 0 into 1, going by the Z flag of a
// test on the operand. For sense 1 a nonzero operand has to stay 0, so bnz jumps; otherwise a zero
// operand has to, so bz does.
std::uint8_t zero_branch(int sense) {
    return sense == 1 ? kBnz : kBz;
}

} // namespace

// Tests only the bits the type has, because d_val may hold more: 0x100 is false as a char but true
// as an int. A kind outside the byte and bit classes is read as 16 bits.
bool truth_of_const(ENode* x) {
    switch (rel_class(cg_tname(x))) {
    case RelClass::Byte:
        return (d_val(x) & 0xFF) != 0;
    case RelClass::Bit:
        return (d_val(x) & 1) != 0;
    default:
        return (d_val(x) & 0xFFFF) != 0;
    }
}

// Offset and bit are cleared because they described the old place of x; assreg then makes x the
// holder the tracker knows for the register.
void value_in(ENode* x, std::uint32_t reg, std::uint32_t type) {
    x->w[0] = kDInReg;
    d_reg(x) = reg;
    d_ofs(x) = 0;
    d_bit(x) = 0;
    assreg(reg, x, is_pair(reg) ? kTagWord : kTagByte);
    settype(x, type);
}

// Ors the two bytes of the word together in A, so that Z is set exactly when the whole word is 0.
// The value itself does not survive in A.
void word_or_in_a(ENode* x) {
    // or a,[de] has no encoding: a pointer in DE, also one isindex moves there from AX or BC
    // (HL taken), has its word loaded whole.
    if (x->w[0] == kDIndirect) isindex(x);
    if (x->w[0] == kDIndirect && d_reg(x) == kDE) cg_iload(x);
    if (x->w[0] == kDIndirect) {
        // The word read byte by byte through its pointer.
        use_reg(kAX, nullptr, kTagByte);
        aryoptflag |= 0x08;
        emit_aluc(kMov, x, 0, 1);
        emit_aluc(kOr, x, 1, 1);
        aryoptflag &= ~0x08u;
        release_pointer(x);
    } else {
        cg_iregload(kAX, x);
        cemit4(kOr, kAR, kA, kX);
    }
}

void rel_check(const char* text) {
    cg_check("compare", text);
}

RelClass rel_class(std::uint32_t k) {
    if (k == kTyChar || k == kTyUchar) return RelClass::Byte;
    if ((k >= kTyShort && k <= kTyUint) || k == kTyEnum || k == kTyArray || k == kTyPointer ||
        k == kTyFunc)
        return RelClass::Word;
    if (field_kind(k) || k == kTyBit) return RelClass::Bit;
    return RelClass::Other;
}

// A one-bit unsigned field in kDSaddr or kDArea stays where it is, since bit instructions reach it
// there through bit_place. Other fields in memory are loaded by cg_bfload, and an operand that is
// no field is left alone.
void field_operand(ENode* x) {
    if (!field_kind(cg_tname(x))) return;
    const std::uint32_t k = x->w[0];
    const TypRec t = typ_load(cg_type(x));
    if ((k == kDSaddr || k == kDArea) && t.width() == 1 && !field_is_signed(t)) return;
    if (k == kDIndirect || k == kDArea || k == kDSaddr || k == kDStatic || is_abs(k) ||
        k == kDIndexed)
        cg_bfload(x);
}

// May rewrite x: a kDBitOf node is replaced by the walked descriptor of its variable, even when
// the result is then false. The bits member packs byte offset and bit number, so offset 2 and bit
// 5 give 2 * 256 + 5 = 517.
bool bit_place(ENode* x, BitPlace& place) {
    if (x->w[0] == kDBitOf) {
        // The bit of a byte variable: the variable's own place with the bit number.
        ENode* inner = aux_node(x);
        if (inner == nullptr) return false;
        inner->w[0] = kDIdent;
        d_bit(inner) = d_val(x);
        cg_exp(inner);
        // Saved across movnode so that x keeps its own type instead of taking the variable's.
        const std::uint32_t type = d_type(x);
        movnode(x, inner);
        d_type(x) = type;
    }
    const std::uint32_t k = x->w[0];
    if (k == kDSfr) {
        place = {1, d_val(x), d_ofs(x) * 256 + d_bit(x)};
        return true;
    }
    if (k == kDArea || k == kDSaddr || k == kDBitVar) {
        const std::uint32_t bit =
            field_kind(cg_tname(x)) ? typ_load(cg_type(x)).bitpos() : d_bit(x);
        place = {0, d_val(x), d_ofs(x) * 256 + bit};
        return true;
    }
    return false;
}

void bitop(std::uint8_t opcode, ENode* x) {
    if (x->w[0] == kDInReg) {
        cg_cregload(kA, x);
        cemit4(opcode, 2, kA, d_ofs(x) * 256 + d_bit(x));
        freereg(kA);
        return;
    }
    BitPlace p;
    if (!bit_place(x, p)) {
        rel_check("bitop: unknown bit node");
        return;
    }
    cemit4(opcode, p.mode, p.sym, p.bits);
}

// Yields 1 when the branch is taken and 0 when it is not. The flags must be set before the call
// and outlive the load of 1, which works because moves leave them alone.
void value_from_branch(ENode* l, std::uint8_t branch, bool in_a) {
    const std::uint32_t label = getlabel();
    if (in_a) {
        use_reg(kA, nullptr, kTagByte);
        cemit4(kMov, kRImm, kA, 1);
    } else {
        use_reg(kAX, nullptr, kTagByte);
        cemit4(kMovw, kRpImm, kAX, 1);
    }
    cemit3(branch, kBranch, label);
    // For a word, X alone is enough: AX is 1 here, so the dec gives 0 without a borrow from A.
    cemit3(kDec, kByteReg, in_a ? kA : kX);
    genlabelo(label, 0);
    value_in(l, in_a ? kA : kAX, in_a ? kTyChar : kTyInt);
}

void cg_not(ENode* x) {
    // Has to precede the dispatch, so that a field that was loaded is classed by the type its
    // descriptor has afterwards.
    field_operand(x);
    switch (rel_class(cg_tname(x))) {
    case RelClass::Byte:
        return cg_cnot(x, 1);
    case RelClass::Word:
        return cg_inot(x, 1);
    case RelClass::Bit:
        return cg_bnot(x, 1);
    default:
        rel_check("cg_not: unknown type");
    }
}

void cg_inot(ENode* x, int sense) {
    if (iscon(x)) return const_truth(x, sense);
    word_or_in_a(x);
    const std::uint32_t label = getlabel();
    // Z from the or is still valid at the branch, as movw does not touch flags. With sense 1,
    // 0x0100 ors to nonzero, bnz jumps and AX stays 0; a zero word falls through to the inc and
    // gives 1.
    cemit4(kMovw, kRpImm, kAX, 0);
    cemit3(zero_branch(sense), kBranch, label);
    cemit3(kInc, kByteReg, kX);
    genlabelo(label, 0);
    value_in(x, kAX, kTyInt);
}

void cg_cnot(ENode* x, int sense) {
    usable_byte(x);
    if (iscon(x)) return const_truth(x, sense);
    const bool qc = byte_arith();
    if (in_a(x)) {
        cemit4(kCmp, kRImm, kA, 0);
        // The compare has used the value up, so A is given back before it is claimed again for the
        // result.
        freereg(kA);
        if (qc) {
            use_reg(kA, nullptr, kTagByte);
            cemitf(kMov, kRImm, kA, 0, 0);
        } else {
            use_reg(kAX, nullptr, kTagByte);
            cemit4(kMovw, kRpImm, kAX, 0);
        }
    } else {
        // A is 0: CY is set exactly when x is not.
        if (qc) {
            use_reg(kA, nullptr, kTagByte);
            cemit4(kMov, kRImm, kA, 0);
        } else {
            use_reg(kAX, nullptr, kTagByte);
            cemit4(kMovw, kRpImm, kAX, 0);
        }
        emit_aluc(kCmp, x, 0, 2);
        // Needs no label: for x = 5 the compare sets CY, not1 clears it and rolc shifts 0 into A;
        // for x = 0 the inverted CY is 1 and A becomes 1.
        if (qc && sense == 1) {
            cemit3(kNot1, 4, kCY);
            cemit4(kRolc, kByteReg, kA, 1);
            value_in(x, kA, kTyChar);
            return;
        }
    }
    const std::uint32_t label = getlabel();
    cemit3(zero_branch(sense), kBranch, label);
    cemit3(kInc, kByteReg, qc ? kA : kX);
    genlabelo(label, 0);
    value_in(x, qc ? kA : kAX, qc ? kTyChar : kTyInt);
}

void cg_bnot(ENode* x, int sense) {
    if (iscon(x)) return const_truth(x, sense);
    const std::uint32_t label = getlabel();
    if (x->w[0] == kDInReg) cg_bload(x);
    BitPlace p;
    // A value already in carry must not reach bit_place, which knows no such kind and would report
    // failure.
    const bool in_place = x->w[0] != kDCarry && bit_place(x, p);
    if (!in_place && x->w[0] != kDCarry) {
        rel_check("cg_bnot: unknown bit node");
        return;
    }
    const std::uint32_t r = getreg(x, kTagByte);
    // Cleared before the test and by a move, so a bit held in CY is still intact when bc or bnc
    // reads it.
    cemit4(kMov, kRImm, r, 0);
    if (in_place)
        cemit5(sense == 1 ? kBt : kBf, p.mode, p.sym, p.bits, label);
    else
        cemit3(sense == 1 ? kBc : kBnc, kBranch, label);
    cemit3(kInc, kByteReg, r);
    genlabelo(label, 0);
    value_in(x, r, kTyChar);
}

} // namespace q3v::cgs
