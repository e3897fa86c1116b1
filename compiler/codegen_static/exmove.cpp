// Compound assignment in the static model: the simplifications for bits and one-bit
// fields, the constant rules as one ordered table, the direct forms for the destinations
// that have them, and the general load-operate-store path.
#include "compiler/codegen_static/stores.h"

#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/store_util.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/walk.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;

namespace {

bool field_kind(std::uint32_t k) {
    return k == kTyField || k == kTyUfield;
}
bool word_dest(std::uint32_t k) {
    return (k >= kTyShort && k <= kTyUint) || k == kTyEnum;
}
bool byte_dest(std::uint32_t k) {
    return k == kTyChar || k == kTyUchar;
}

std::uint32_t field_width(ENode* n) {
    return typ_load(cg_type(n)).width();
}

// A source that holds one bit: a bit, the constant 0 or 1, a field of width 1.
bool one_bit(ENode* src) {
    const std::uint32_t k = cg_tname(src);
    if (k == kTyBit) return true;
    if (iscon(src)) return d_val(src) == 0 || d_val(src) == 1;
    return field_kind(k) && field_width(src) == 1;
}

// The value adjusted to the destination's type and assigned.
void store_const(ENode* dst, ENode* src, std::uint32_t value) {
    freenode(src);
    src->w[0] = kDIcon;
    d_val(src) = value;
    d_ofs(src) = 0;
    settype(src, kTyChar);
    cg_typadj(kOpAssign, dst, src, d_type(dst));
    cg_assign(dst, src);
}

// All ones of the destination's width: FFH for a byte, FFFFH for a word, 1 for a bit.
bool all_ones(ENode* dst, std::uint32_t c) {
    const std::uint32_t k = cg_tname(dst);
    if (k == kTyBit) return (c & 1) == 1;
    if (byte_dest(k)) return (c & 0xFF) == 0xFF;
    if (word_dest(k)) return (c & 0xFFFF) == 0xFFFF;
    return false;
}

void steps(std::uint8_t op, std::uint32_t reg, std::uint32_t n, std::uint8_t mode) {
    for (std::uint32_t i = 0; i < n; ++i)
        cemit3(op, mode, reg);
}

// What a constant rule does.
enum class Act { None, Nothing, StoreZero, StoreConst, Inc, Dec, RegSteps };

struct ConstRule {
    std::uint32_t op;
    bool (*when)(ENode* dst, std::uint32_t c);
    Act act;
};

bool is0(ENode*, std::uint32_t c) {
    return c == 0;
}
bool is1(ENode*, std::uint32_t c) {
    return c == 1;
}
bool ones(ENode* dst, std::uint32_t c) {
    return all_ones(dst, c);
}
// A plain integer destination counts by one (a pointer steps by its element size).
bool counts(ENode* dst) {
    const std::uint32_t k = cg_tname(dst);
    return byte_dest(k) || word_dest(k);
}
bool one_counted(ENode* dst, std::uint32_t c) {
    return c == 1 && counts(dst);
}
bool ones_counted(ENode* dst, std::uint32_t c) {
    return counts(dst) && all_ones(dst, c);
}
bool regvar_steps(ENode* dst, std::uint32_t c) {
    if (dst->w[0] != kDRegVar || !counts(dst)) return false;
    if (is_byte(d_reg(dst))) return c == 2 || c == 3;
    return c == 2 || c == 3 || c == 256 || c == 512 || c == 768;
}

// First match wins.
constexpr ConstRule kConstRules[] = {
    {kOpMulAssign, is0, Act::StoreZero},         {kOpMulAssign, is1, Act::Nothing},
    {kOpDivAssign, is1, Act::Nothing},           {kOpModAssign, is1, Act::StoreZero},
    {kOpAddAssign, is0, Act::Nothing},           {kOpSubAssign, is0, Act::Nothing},
    {kOpAddAssign, one_counted, Act::Inc},       {kOpSubAssign, one_counted, Act::Dec},
    {kOpAddAssign, ones_counted, Act::Dec},      {kOpSubAssign, ones_counted, Act::Inc},
    {kOpAddAssign, regvar_steps, Act::RegSteps}, {kOpSubAssign, regvar_steps, Act::RegSteps},
    {kOpShlAssign, is0, Act::Nothing},           {kOpShrAssign, is0, Act::Nothing},
    {kOpXorAssign, is0, Act::Nothing},           {kOpAndAssign, is0, Act::StoreZero},
    {kOpAndAssign, ones, Act::Nothing},          {kOpOrAssign, is0, Act::Nothing},
    {kOpOrAssign, ones, Act::StoreConst},
};

Act const_rule(std::uint32_t op, ENode* dst, std::uint32_t c) {
    for (const ConstRule& r : kConstRules)
        if (r.op == op && r.when(dst, c)) return r.act;
    return Act::None;
}

void reg_steps(std::uint32_t op, ENode* dst, std::uint32_t c) {
    const bool add = op == kOpAddAssign;
    const std::uint32_t r = d_reg(dst);
    if (is_byte(r))
        steps(add ? kInc : kDec, r, c, 4);
    else if (c <= 3)
        steps(add ? kIncw : kDecw, r, c, 1);
    else
        steps(add ? kInc : kDec, high_of(r), c >> 8, 4);
}

// Operators a bit or a one-bit field turns into others.
std::uint32_t one_bit_op(std::uint32_t op, ENode* src) {
    if (op == kOpAddAssign || op == kOpSubAssign) return kOpXorAssign;
    if (op == kOpMulAssign || (op == kOpDivAssign && one_bit(src))) return kOpAndAssign;
    return op;
}

// The rules that hold for a bit or field destination and a constant source; true when the
// assignment is done.
bool narrow_rules(std::uint32_t op, ENode* dst, ENode* src) {
    const std::uint32_t k = cg_tname(dst);
    if (!iscon(src)) return false;
    const std::uint32_t c = d_val(src);
    if (k == kTyBit && (op == kOpShlAssign || op == kOpShrAssign)) {
        if (c != 0) store_const(dst, src, 0);
        return true;
    }
    if (k == kTyBit && op == kOpXorAssign && c == 1 && dst->w[0] == kDBitOf) {
        ENode* var = aux_node(dst);
        if (var != nullptr && var->w[0] == kDIdent) {
            const SymRec s = sym_load(d_val(var));
            if ((s.storage() & kStSreg) && !(typ_load(s.type()).kind() & kTqVolatile)) {
                const std::uint32_t bit = d_val(dst);
                cemit5(kXor, 3, d_val(var), d_ofs(var) + bit / 8, 1u << (bit % 8));
                return true;
            }
        }
    }
    if (!field_kind(k)) return false;
    const std::uint32_t w = field_width(dst), m = bitmask(w);
    const bool full = ((c | ~m) & 0xFFFF) == 0xFFFF;
    switch (op) {
    case kOpAndAssign:
        if (full) return true;
        if ((c & m) == 0) {
            store_const(dst, src, c);
            return true;
        }
        return false;
    case kOpXorAssign:
        return (c & m) == 0;
    case kOpOrAssign:
        if (full) {
            store_const(dst, src, c);
            return true;
        }
        return (c & m) == 0;
    case kOpShlAssign:
    case kOpShrAssign:
        if (c >= w) {
            store_const(dst, src, 0);
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool direct_word_source(ENode* src) {
    const std::uint32_t k = src->w[0];
    return iscon(src) || k == kDInReg || k == kDRegVar || k == kDSaddr || k == kDArea ||
           k == kDAbsSaddr || k == kDStatic || k == kDAbsLow;
}

// The direct forms; false when the general path must run.
bool direct(std::uint32_t op, ENode* dst, ENode* src) {
    if (!(op == kOpAddAssign || op == kOpSubAssign || op == kOpAndAssign || op == kOpXorAssign ||
          op == kOpOrAssign))
        return false;
    const std::uint32_t k = cg_tname(dst), dk = dst->w[0];
    if (dk == kDIndirect || dk == kDAddrConst) aryoptflag |= 0x02;
    if (byte_dest(k)) {
        const std::uint32_t type = d_type(dst);
        cg_exop(op, dst, src);
        // The value left in A is the destination's, of its type (not the narrowed source's).
        d_type(dst) = type;
        return true;
    }
    if (field_kind(k) && (dk == kDArea || dk == kDSaddr) &&
        (op == kOpAndAssign || op == kOpXorAssign || op == kOpOrAssign) && cg_bfexop(op, dst, src))
        return true;
    if (word_dest(k) &&
        (dk == kDRegVar || ((dk == kDSaddr || dk == kDArea || dk == kDAbsSaddr) && iscon(src)) ||
         (dk == kDIndirect && direct_word_source(src)))) {
        const std::uint32_t type = d_type(dst);
        cg_typadj(op, dst, src, type);
        cg_exop(op, dst, src);
        d_type(dst) = type;
        return true;
    }
    return false;
}

void compound(std::uint32_t op, ENode* dst, ENode* src) {
    const std::uint32_t k = cg_tname(dst);
    exmove_field_flag = field_kind(k) ? 1 : 0;
    const bool narrow = k == kTyBit || (field_kind(k) && field_width(dst) == 1);
    if (narrow) {
        if (op == kOpModAssign && one_bit(src)) {
            store_const(dst, src, 0);
            return;
        }
        op = one_bit_op(op, src);
    }
    if ((k == kTyBit || field_kind(k)) && narrow_rules(op, dst, src)) return;
    if (iscon(src)) {
        // Read as its type: an unsigned char constant may still hold the -1 it was converted
        // from, which a word destination would take for FFFFH (fu -= 255 became fu += 1).
        const auto c = static_cast<std::uint32_t>(con_value(src));
        switch (const_rule(op, dst, c)) {
        case Act::Nothing:
            return;
        case Act::StoreZero:
            store_const(dst, src, 0);
            return;
        case Act::StoreConst:
            store_const(dst, src, c);
            return;
        case Act::Inc:
            incdec_store(kOpPreInc, dst);
            return;
        case Act::Dec:
            incdec_store(kOpPreDec, dst);
            return;
        case Act::RegSteps:
            reg_steps(op, dst, c);
            return;
        case Act::None:
            break;
        }
    }
    if (direct(op, dst, src)) return;
    // The load, the operation and the store back through the same pointer are one sequence:
    // the array rules of the peephole pass would re-base the load's pair under the store.
    if (dst->w[0] == kDIndirect || dst->w[0] == kDAddrConst) aryoptflag |= 0x02;
    general_compound(op, dst, src);
}

} // namespace

void cg_exmove(std::uint32_t op, ENode* dst, ENode* src) {
    const bool forced = byte_arith_forced;
    compound(op, dst, src);
    // Every way out leaves the module flags as they were before the assignment.
    t_flag = 0;
    aryoptflag &= ~0x02u;
    exmove_field_flag = 0;
    byte_arith_forced = forced;
}

} // namespace q3v::cgs
