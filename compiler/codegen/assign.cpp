// Assignment: the store of an evaluated source into an evaluated destination, chosen by the
// destination's type kind from one table.
#include "compiler/codegen/arith.h"
#include "compiler/codegen/conversions.h"
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/tracker.h"

#include <cstdio>

namespace q3v::cg {

using namespace core;

namespace {

constexpr std::uint8_t kMovw = 1, kMov = 10;

void check(const char* text) {
    cg_check("cg_exp", text);
}

using Store = void (*)(ENode*, ENode*);
struct StoreRow {
    std::uint32_t first, last;
    Store store;
};

void not_yet(ENode*, ENode*) {
    cg_fatal("cg_assign: not implemented");
}

// Bit and bit-field stores come with the bit code.
constexpr StoreRow kStores[] = {
    {kTyChar, kTyUchar, cg_cstore},   {kTyShort, kTyUint, cg_istore},
    {kTyLong, kTyLdouble, cg_lstore}, {kTyField, kTyBit, not_yet},
    {kTyStruct, kTyUnion, cg_mstore}, {kTyEnum, kTyEnum, cg_istore},
    {kTyArray, kTyFunc, cg_istore},
};

bool assign_op(std::uint32_t op) {
    return op == kOpAssign || op == kOpAddAssign || op == kOpSubAssign || op == kOpAndAssign ||
           op == kOpXorAssign || op == kOpOrAssign;
}

bool known_destination(std::uint32_t s) {
    return s == kIndirect || s == kSregVar || s == kRegVarOp || s == kShortDirect || s == kSfr ||
           s == kFrame || s == kStatic || s == kAbsolute || s == kRtArea;
}

constexpr std::uint8_t kMovNamed = 3, kMovAddr = 4, kMovwNamed = 2;

// A constant stored without A: into a short-direct variable or an SFR by name, or a byte
// into an absolute address of the short direct area. The destination is then the value.
bool store_immediate(bool byte, ENode* dst, ENode* src) {
    if (!is_icon(src->w[0])) return false;
    const std::uint32_t s = dst->w[0];
    const std::uint32_t v = byte ? n_sym(src) & 0xFF : n_sym(src) & 0xFFFF;
    if (s == kShortDirect || s == kSregVar || s == kSfr) {
        cemit5(byte ? kMov : kMovw, byte ? kMovNamed : kMovwNamed, n_sym(dst), n_ofs(dst), v);
    } else if (byte && s == kAbsolute && n_ofs(dst) >= 0xFE20 && n_ofs(dst) <= 0xFF1F) {
        cemit5(kMov, kMovAddr, 0, n_ofs(dst), v);
    } else {
        return false;
    }
    freenode(src);
    return true;
}

} // namespace

void cg_assign(ENode* dst, ENode* src) {
    if (type_kind(n_type(dst)) == kTyPointer && is_bank_ptr(n_type(dst))) {
        cg_lstore(dst, src);
        return;
    }
    const std::uint32_t k = type_kind(n_type(dst));
    for (const StoreRow& r : kStores)
        if (k >= r.first && k <= r.last) {
            r.store(dst, src);
            return;
        }
    cg_assign_error(dst, src);
}

void cg_assign_error(ENode* dst, ENode* src) {
    char text[64];
    std::snprintf(text, sizeof text, "cg_assign ltype=%u rtype=%u", type_kind(n_type(dst)),
                  type_kind(n_type(src)));
    check(text);
}

void cg_exop(std::uint32_t op, ENode* dst, ENode* src) {
    if (!assign_op(op)) {
        // An operator that cannot come here: the pass stops through its abort point.
        cg_fatal("Illegal operand.");
    }
    if (op != kOpAssign) {
        cg_fatal("cg_exop: not implemented");
    }
    if (!known_destination(dst->w[0])) {
        check("cg_exop: unknown l node");
        return;
    }
    const std::uint32_t k = type_kind(n_type(dst));
    const bool byte = k == kTyChar || k == kTyUchar;
    if (store_immediate(byte, dst, src)) return;
    if (byte) {
        conv2char(src);
        if (src->w[0] == kIndirect && dst->w[0] == kIndirect) cg_cload(src);
        if (dst->w[0] == kIndirect) isindex(dst);
        cg_cregload(A, src);
        emit_store(kMov, src, dst, 0);
    } else {
        // Addresses are word-sized already; only integers are widened.
        if (!ispora(n_type(src)) && type_kind(n_type(src)) != kTyFunc) conv2int(src);
        if (dst->w[0] == kIndirect) isindex(dst);
        // The word is stored from AX, wherever it was computed.
        load_ax(src);
        emit_store(kMovw, src, dst, 0);
    }
    if (dst->w[0] == kIndirect) freereg(dst->reg());
    const std::uint32_t type = n_type(dst);
    movnode(dst, src);
    n_type(dst) = type;
}

void cg_cstore(ENode* dst, ENode* src) {
    if (type_kind(n_type(dst)) == kTyStruct || type_kind(n_type(dst)) == kTyUnion)
        settype(dst, kTyChar);
    if (type_kind(n_type(src)) == kTyStruct || type_kind(n_type(src)) == kTyUnion)
        settype(src, kTyChar);
    cg_exop(kOpAssign, dst, src);
}

void cg_istore(ENode* dst, ENode* src) {
    for (ENode* e : {dst, src}) {
        const std::uint32_t k = type_kind(n_type(e));
        if (k == kTyStruct || k == kTyUnion || k == kTyArray || k == kTyFunc || k == kTyEnum)
            settype(e, k == kTyEnum ? kTyInt : kTyUint);
    }
    cg_exop(kOpAssign, dst, src);
}

void cg_lstore(ENode*, ENode*) {
    cg_fatal("cg_lstore: not implemented");
}

void cg_mstore(ENode* dst, ENode* src) {
    switch (typesize(n_type(dst))) {
    case 1:
        cg_cstore(dst, src);
        return;
    case 2:
        cg_istore(dst, src);
        return;
    case 4:
        cg_lstore(dst, src);
        return;
    default:
        cg_fatal("cg_mstore: not implemented");
    }
}

} // namespace q3v::cg
