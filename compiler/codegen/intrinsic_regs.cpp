// Built-ins of the accumulator and the carry (fixed sequences on A and CY, and A or AX taken
// or set as values) and raw opcode bytes.
#include "compiler/codegen/arith_common.h"
#include "compiler/codegen/calls.h"
#include "compiler/codegen/conversions.h"
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/intrinsics.h"
#include "compiler/codegen/opcodes.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/builtin_tables.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/walk.h"
#include "compiler/codegen/tracker.h"

#include <array>

namespace q3v::cg {

using namespace arith;
using namespace op;
using core::kTyUchar;
using core::kTyUint;

namespace {

constexpr std::uint8_t kABit = 2;
// The byte of an opcode-byte record.
constexpr std::uint8_t kOpcodeByte = 167;

} // namespace

bool regaccinline(const Intrinsic& in, ENode* node, ENode* func, ENode* args) {
    const UnsignedConversions unsigned_args;
    for (const AccSequence& f : kAccSequences) {
        if (f.code != in.number) continue;
        freenode(func);
        emit(f.span());
        node->w[0] = 0;
        return true;
    }
    switch (in.number) {
    case 1:
        freenode(func);
        reg_result(node, A, kTyUchar);
        return true;
    case 3:
        freenode(func);
        reg_result(node, AX, kTyUint);
        return true;
    case 2:
    case 4: {
        ENode* v = intrinsic_args(in, func, args, 1).a[0];
        if (in.number == 2) {
            conv2char(v);
            load_a(v);
        } else {
            conv2int(v);
            load_ax(v);
        }
        freenode(v);
        node->w[0] = 0;
        return true;
    }
    case 22: {
        freenode(func);
        const std::uint32_t end = getlabel();
        cemit5(kBf, kABit, 0, 7, end);
        emit({acc::com_a, acc::inc_a});
        cemit3(kLabel, kBranch, end);
        node->w[0] = 0;
        return true;
    }
    case 6:
        // The carry held back in CY; rolc a,1 hands it to a consumer that needs A.
        freenode(func);
        reg_result(node, A, core::kTyBit);
        n_bit(node) = 0;
        oprmode(1);
        cemit4(kRolc, kByteReg, A, 1);
        oprmode(0);
        return true;
    case 7: {
        ENode* b = intrinsic_args(in, func, args, 1).a[0];
        conv2bit(b);
        if (is_const(b))
            emit({(value(b) & 1) ? acc::set1_cy : acc::clr1_cy});
        else
            cg_bload_node(b);
        freenode(b);
        node->w[0] = 0;
        return true;
    }
    default:
        return false;
    }
}

void opcinline(const Intrinsic&, ENode* node, ENode* func, ENode* args) {
    freenode(func);
    for (ENode* el = args; el != nullptr; el = arg_next(el)) {
        ENode* b = arg_expr(el);
        cg_exp(b);
        if (is_const(b))
            cemit3(kOpcodeByte, 1, value(b) & 0xFF);
        else
            cg_error(539);
        freenode(b);
    }
    node->w[0] = 0;
}

} // namespace q3v::cg
