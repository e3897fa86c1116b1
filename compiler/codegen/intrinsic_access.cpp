// Built-ins of memory access: peekb, peekw, pokeb and pokew. The address becomes the operand
// of an ordinary load or store: a constant one a static object without a symbol (the emitter
// turns it into the absolute forms, short-direct in that area, odd words split into bytes),
// any other one an object through HL or DE.
#include "compiler/codegen/arith_common.h"
#include "compiler/codegen/conversions.h"
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/intrinsics.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/immediate_store.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/tracker.h"

namespace q3v::cg {

using namespace arith;
using core::kTyUchar;
using core::kTyUint;

namespace {

void as_object(ENode* addr, std::uint32_t kind) {
    conv2int(addr);
    if (is_const(addr)) {
        const std::uint32_t a = value(addr) & 0xFFFF;
        addr->w[0] = kStatic;
        n_sym(addr) = 0;
        n_ofs(addr) = a;
        n_bit(addr) = 0;
    } else {
        const std::uint32_t pair = isreg(HL) == kFree ? HL : DE;
        cg_iregload(pair, addr);
        addr->w[0] = kIndirect;
        n_reg(addr) = pair;
        n_ofs(addr) = 0;
    }
    settype(addr, kind);
}

} // namespace

void accinline(const Intrinsic& in, ENode* node, ENode* func, ENode* args) {
    const UnsignedConversions unsigned_args;
    const bool poke = in.number >= 12, word = in.number == 11 || in.number == 13;
    const std::uint32_t kind = word ? kTyUint : kTyUchar;
    const IntrinsicArgs a = intrinsic_args(in, func, args, poke ? 2 : 1);
    ENode* at = a.a[0];
    if (poke) {
        // A constant into the short direct area leaves A alone.
        conv2int(at);
        ENode* v = a.a[1];
        if (is_const(at) && is_const(v)) {
            if (word)
                conv2int(v);
            else
                conv2char(v);
        }
        if (is_const(at) && is_const(v) && immediate_store(word, value(at) & 0xFFFF, value(v))) {
            node->w[0] = 0;
            return;
        }
    }
    as_object(at, kind);
    if (!poke) {
        if (word)
            load_ax(at);
        else
            load_a(at);
        intrinsic_result(node, at, kind);
        return;
    }
    ENode* v = a.a[1];
    if (word) {
        conv2int(v);
        cg_istore(at, v);
    } else {
        conv2char(v);
        cg_cstore(at, v);
    }
    freenode(at);
    node->w[0] = 0;
}

} // namespace q3v::cg
