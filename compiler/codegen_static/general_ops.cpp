// The parts of compound assignment that run the arithmetic operators: an increment or
// decrement in place, and the general path that loads the destination, operates and stores
// the result.
#include "compiler/codegen_static/arith.h"
#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/stores.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/walk.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;

namespace {

// A compound operator and the binary operator it applies.
struct Compound {
    std::uint32_t assign, binary;
};
constexpr Compound kCompounds[] = {
    {kOpMulAssign, kOpMul}, {kOpDivAssign, kOpDiv}, {kOpModAssign, kOpMod}, {kOpAddAssign, kOpAdd},
    {kOpSubAssign, kOpSub}, {kOpShlAssign, kOpShl}, {kOpShrAssign, kOpShr}, {kOpAndAssign, kOpAnd},
    {kOpXorAssign, kOpXor}, {kOpOrAssign, kOpOr},
};

std::uint32_t binary_of(std::uint32_t op) {
    for (const Compound& c : kCompounds)
        if (c.assign == op) return c.binary;
    return 0;
}

} // namespace

void incdec_store(std::uint32_t op, ENode* dst) {
    cg_incdec(op, dst);
}

namespace {

// Loads the destination and holds the registers of its address (kept in `copy`) for the store.
void load_held(ENode* dst, ENode& copy) {
    cg_load(dst);
    if (copy.w[0] == kDIndirect && isreg(d_reg(&copy)) != kStRegVar) {
        assreg(d_reg(&copy), &copy, kTagAddr);
        d_ofs(&copy) = regi_offset;
    } else if (copy.w[0] == kDIndexed) {
        assreg(d_reg(&copy), &copy, kTagAddr);
        if (ENode* idx = aux_node(&copy)) assreg(idx->w[8], idx, kTagByte);
    }
}

} // namespace

void general_compound(std::uint32_t op, ENode* dst, ENode* src) {
    const std::uint32_t bin = binary_of(op);
    if (bin == 0) {
        cg_check("exmove", "cg_exmove: Unknown operation");
        return;
    }
    const std::uint32_t k = cg_tname(dst);
    if ((k == kTyChar || k == kTyUchar) && bin != kOpDiv && bin != kOpMod) byte_arith_forced = true;
    const bool shift = bin == kOpShl || bin == kOpShr;
    ENode copy = *dst;
    const std::uint32_t dk = dst->w[0];
    bool adjusted = false;
    bool byte_read = false; // only the destination's low byte was read (DE not moved on)
    // The load and the store go through the same pair: the peephole's array rules, which
    // rewrite one access into [HL+C] and leave the pair holding the base, stay off (as for
    // the direct forms; cg_exmove clears the bit).
    if (dk == kDIndirect || dk == kDIndexed || dk == kDAddrConst) aryoptflag |= 0x02;
    if (dk == kDIndirect || dk == kDIndexed) {
        isindex(dst);
        copy = *dst;
        // A byte destination is only ever widened by the type rules, whose own load would
        // release its address: loaded here first, the address held for the store.
        const bool byte_dst = k == kTyChar || k == kTyUchar;
        if (byte_dst) load_held(dst, copy);
        if (!shift) {
            if (byte_dst) reg_mark(dst, dst, src);
            cg_typadj(bin, dst, src, d_type(dst));
            if (byte_dst) reg_release();
        }
        adjusted = true;
        if (dst->w[0] == kDIndirect || dst->w[0] == kDIndexed) {
            // The type rules may have narrowed a word destination to its low byte (w &= uc).
            const std::uint32_t lk = cg_tname(dst);
            byte_read = (lk == kTyChar || lk == kTyUchar) && k != kTyChar && k != kTyUchar;
            load_held(dst, copy);
        }
    }
    if (!adjusted && !shift) cg_typadj(bin, dst, src, d_type(dst));
    const std::uint32_t saved_mode = evalmode;
    if (bin == kOpAdd || bin == kOpSub) evalmode = 0;
    // The operands are protected while the operation claims registers, the store target
    // while the result is converted and stored; what either spilled comes back after it.
    reg_mark(dst, dst, src);
    cg_binary(bin, dst, src);
    evalmode = saved_mode;
    reg_release();
    reg_mark(&copy, &copy, dst);
    cast_to(dst, d_type(&copy));
    if (copy.w[0] == kDIndirect && d_reg(&copy) == kDE && !byte_read) t_flag = 1;
    cg_assign(&copy, dst);
    reg_release();
    movnode(dst, &copy);
}

} // namespace q3v::cgs
