// The value of a return statement into the function's result register: A or AX (C or BC in
// an __mxcall function), CY for a bit; a structure of another size than 1 or 2 is copied
// into the hidden result object, whose address leaves in AX.
#include "compiler/codegen_static/calls.h"

#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/stores.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/opcodes.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/walk.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;
using namespace q3v::cg::op;

namespace {

struct ReturnRegs {
    std::uint32_t byte, word;
};
ReturnRegs return_regs() {
    const bool mx = (sf.cur_qual & kFnMxcall) != 0;
    return {mx ? std::uint32_t{kC} : std::uint32_t{kA},
            mx ? std::uint32_t{kBC} : std::uint32_t{kAX}};
}

} // namespace

std::uint32_t result_flags() {
    const ReturnRegs r = return_regs();
    const std::uint32_t declared = typ_load(sf.curfunc.type()).ref();
    const std::uint32_t k = type_kind(declared);
    const std::uint32_t byte_bit = 1u << (r.byte - kX), word_bits = 3u << (2 * r.word);
    if (k == kTyChar || k == kTyUchar) return byte_bit;
    if (word_kind(k)) return word_bits;
    if (k == kTyStruct || k == kTyUnion) return typesize(declared) == 1 ? 1u << (kA - kX) : 3u;
    return 0;
}

void cg_ret(ENode* n) {
    const auto [byte_reg, word_reg] = return_regs();
    const std::uint32_t declared = typ_load(sf.curfunc.type()).ref();
    std::uint32_t k = type_kind(declared);
    if (k == kTyVoid) {
        cg_error(621, nowFuncName);
        k = type_kind(arg_type(n));
    }
    cg_exp(n);
    if (k == kTyChar || k == kTyUchar) {
        conv2char(n);
        cg_cregload(byte_reg, n);
    } else if (word_kind(k)) {
        conv2int(n);
        cg_iregload(word_reg, n);
    } else if (k == kTyBit) {
        conv2bit(n);
        cg_bload(n);
    } else if (k == kTyStruct || k == kTyUnion) {
        if (type_kind(declared) != kTyVoid) {
            const std::uint32_t size = typesize(declared);
            if (size == 1) {
                settype(n, kTyUchar);
                cg_cregload(kA, n);
            } else if (size == 2) {
                settype(n, kTyInt);
                cg_iregload(kAX, n);
            } else {
                const std::uint32_t object = sf.curfunc.value();
                ENode dst;
                dst.w[0] = kDStatic;
                d_type(&dst) = declared;
                d_val(&dst) = object;
                cg_mstore(&dst, n);
                freenode(&dst);
                cemit5(kMovw, kRpSym, kAX, object, 0);
            }
        }
    } else {
        cg_check("ret", "cg_ret: unknown return type");
    }
    cemit2(kEmpty, 0);
}

void cg_ret_tree(std::uint32_t pos) {
    expr_nodes_reset();
    ENode* n = expr_node(pos);
    cg_ret(n);
    freenode(n);
    expr_nodes_reset();
}

} // namespace q3v::cgs
