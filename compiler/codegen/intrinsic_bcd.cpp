// Built-ins of decimal arithmetic: BCD additions and subtractions of bytes and words (with
// the decimal adjustment after each byte), their carry-extended forms, and the conversions
// between binary and BCD through the library.
#include "compiler/codegen/arith_common.h"
#include "compiler/codegen/conversions.h"
#include "compiler/codegen/intrinsics.h"
#include "compiler/codegen/opcodes.h"
#include "compiler/codegen/operators.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/builtin_tables.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/walk.h"
#include "compiler/codegen/tracker.h"

namespace q3v::cg {

using namespace arith;
using namespace op;
using core::kTyUchar;
using core::kTyUint;
using core::kTyUlong;

namespace {

constexpr std::uint32_t kSfrOutside = 0x20;

void a_result(ENode* node, std::uint32_t kind) {
    freereg(A);
    reg_result(node, A, kind);
}

// A byte operation in A with the adjustment: a + b or a - b.
void byte_op(bool add, ENode* a, ENode* b) {
    conv2char(a);
    conv2char(b);
    if (add && in_reg(b, A)) {
        op_char(kAdd, a);
    } else {
        if (in_reg(b, A) || (!add && (b->w[0] == kIndirect || b->w[0] == kSfr))) byte_into_reg(b);
        load_a(a);
        const std::uint32_t v = n_sym(b) & 0xFF;
        if (is_icon(b->w[0]) && (v == 1 || v == 0xFF)) {
            // Never shortened to inc a or dec a: those leave CY, which the adjustment reads.
            cemitf(add ? kAdd : kSub, op::kRImm, A, v, 0);
            b->w[0] = kInReg;
            n_reg(b) = A;
            n_ofs(b) = 0;
        } else {
            op_char(add ? kAdd : kSub, b);
        }
    }
    cemit2(add ? kAdjba : kAdjbs, 0);
}

// Whether the byte instructions reach the operand's bytes directly.
bool word_reachable(ENode* b) {
    switch (b->w[0]) {
    case kIndirect:
        return n_reg(b) == HL;
    case kSfr:
        return n_ofs(b) < kSfrOutside;
    case kFrame:
        return getautoofs(b) <= 254;
    case kAbsolute:
        return n_ofs(b) < 0xFF00;
    default:
        return true;
    }
}

// A word operation in AX with the adjustment after each byte.
void word_op(bool add, ENode* a, ENode* b) {
    conv2int(a);
    conv2int(b);
    if (in_reg(b, AX)) out_of_ax(b);
    if (!word_reachable(b)) {
        std::uint32_t to = BC;
        for (std::uint32_t p : {BC, DE, HL})
            if (isreg(p) == kFree) {
                to = p;
                break;
            }
        cg_iregload(to, b);
    }
    load_ax(a);
    op_alui(add ? kAdjba : kAdjbs, b);
}

// The carry as a 0/1 (or 0/99H, 0/9999H) high part.
void carry_high(std::uint8_t reg_form, bool add, bool word) {
    const std::uint32_t end = getlabel();
    if (word) {
        cemit4(kMovw, kRpImm, BC, 0);
        if (add) {
            cemitf(kBnc, kBranch, end, 0, 0);
            cemit3(kIncw, kPair, BC);
        } else {
            cemitf(kBnc, kBranch, end, 0, 0);
            cemit4(kMovw, kRpImm, BC, 0x9999);
        }
    } else {
        cemit4(kMov, reg_form, X, A);
        if (add) {
            cemitf(kMov, kRImm, A, 0, 0);
            cemit4(kRolc, kByteReg, A, 1);
            return;
        }
        cemitf(kMov, kRImm, A, 0, 0);
        cemitf(kBnc, kBranch, end, 0, 0);
        cemit4(kMov, kRImm, A, 0x99);
    }
    cemit3(kLabel, kBranch, end);
}

} // namespace

void bcdinline(const Intrinsic& in, ENode* node, ENode* func, ENode* args) {
    const UnsignedConversions unsigned_args;
    for (const BcdConversion& c : kBcdConversions) {
        if (c.code != in.number) continue;
        ENode* v = intrinsic_args(in, func, args, 1).a[0];
        if (c.word) {
            conv2int(v);
            load_ax(v);
        } else {
            conv2char(v);
            load_a(v);
        }
        freenode(v);
        rt_call(c.routine);
        if (c.result == kTyUchar)
            a_result(node, c.result);
        else
            ax_result(node, c.result);
        return;
    }
    const IntrinsicArgs a = intrinsic_args(in, func, args, 2);
    const bool add = in.number % 2 == 1;
    if (in.number <= 4) {
        byte_op(add, a.a[0], a.a[1]);
        if (in.number <= 2) {
            a_result(node, kTyUchar);
            return;
        }
        carry_high(kRA, add, false);
        freereg(A);
        ax_result(node, kTyUint);
        return;
    }
    word_op(add, a.a[0], a.a[1]);
    freereg(AX);
    if (in.number <= 6) {
        ax_result(node, kTyUint);
        return;
    }
    carry_high(kRA, add, true);
    reg_result(node, AXBC, kTyUlong);
}

} // namespace q3v::cg
