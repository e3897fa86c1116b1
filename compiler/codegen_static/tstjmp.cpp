// Truth jumps of the static model: a jump when an operand is zero or not, by its class; a
// short-area or low SFR byte is compared with 0 in place, a word or-ed into A.
#include "compiler/codegen_static/compare.h"

#include "compiler/codegen_static/arith.h"
#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/store_util.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/opcodes.h"
#include "compiler/codegen/shared/statements.h"
#include "compiler/codegen/shared/walk.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;
using namespace q3v::cg::op;

namespace {

std::uint8_t zero_branch(int sense) {
    return sense == 1 ? kBnz : kBz;
}

} // namespace

void cg_tstjmp(ENode* x, int sense, std::uint32_t label) {
    if (iscon(x)) {
        if (truth_of_const(x) == (sense == 1)) cg_jmp(label);
        return;
    }
    field_operand(x);
    switch (rel_class(cg_tname(x))) {
    case RelClass::Byte:
        return cg_ctstjmp(x, sense, label);
    case RelClass::Word:
        return cg_itstjmp(x, sense, label);
    case RelClass::Bit:
        return cg_btstjmp(x, sense, label);
    default:
        rel_check("cg_tstjmp: unknown type");
    }
}

void cg_itstjmp(ENode* x, int sense, std::uint32_t label) {
    if (gencasef == 1) {
        // A case test keeps the switch value in AX.
        cg_iregload(kAX, x);
        cemitf(kCmpw, kRpImm, kAX, 0, 0);
    } else {
        word_or_in_a(x);
    }
    cemit3(zero_branch(sense), kBranch, label);
    freereg(kAX);
}

void cg_ctstjmp(ENode* x, int sense, std::uint32_t label) {
    const std::uint32_t k = x->w[0];
    if (k == kDArea || k == kDSaddr) {
        cemit5(kCmp, kSaddrImm, d_val(x), d_ofs(x), 0);
    } else if (k == kDSfr && (d_ofs(x) & 0xFF) < 0x20) {
        cemit5(kCmp, kSfrImm, d_val(x), d_ofs(x), 0);
    } else if (k == kDAbsSaddr) {
        cemit4(kCmp, 23, d_ofs(x) & 0xFFFF, 0);
    } else {
        usable_byte(x);
        cg_cregload(kA, x);
        cemit4(kCmp, kRImm, kA, 0);
        freereg(kA);
    }
    cemit3(zero_branch(sense), kBranch, label);
}

void cg_btstjmp(ENode* x, int sense, std::uint32_t label) {
    if (x->w[0] == kDInReg) cg_bload(x);
    if (x->w[0] == kDCarry) {
        cemit3(sense == 1 ? kBc : kBnc, kBranch, label);
        return;
    }
    BitPlace p;
    if (!bit_place(x, p)) {
        rel_check("cg_btstjmp: unknown bit node");
        return;
    }
    cemit5(sense == 1 ? kBt : kBf, p.mode, p.sym, p.bits, label);
}

} // namespace q3v::cgs
