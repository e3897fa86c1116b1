// Compound assignment: the operations a constant makes trivial or cheaper come first (one
// ordered table), then the one-instruction memory forms, then read, operate, convert back
// and store.
#include "compiler/codegen/arith.h"
#include "compiler/codegen/conversions.h"
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/opcodes.h"
#include "compiler/codegen/operators.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/const_fold.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/tracker.h"
#include "compiler/codegen/update.h"
#include "compiler/core/messages.h"

namespace q3v::cg {

using namespace core;
using namespace op;

std::uint32_t exmove_field_flag = 0;

namespace {

constexpr std::uint32_t kCharArith = 0x08;
constexpr std::uint32_t kLongViaLibrary = 0x80000;
constexpr std::uint32_t kVolatile = 0x100;
constexpr std::uint32_t kAryPointerDst = 0x04;

bool is_float(std::uint32_t k) {
    return k == kTyFloat || k == kTyDouble || k == kTyLdouble;
}
bool is_word(std::uint32_t k) {
    return (k >= kTyShort && k <= kTyUint) || k == kTyEnum || k == kTyPointer || k == kTyArray ||
           k == kTyFunc;
}
bool short_direct(const ENode* n) {
    return n->w[0] == kShortDirect || n->w[0] == kSregVar;
}

// What the table looks at.
enum class Dst { Bit, Field, Other };
struct Ctx {
    std::uint32_t op = 0;
    Dst dst = Dst::Other;
    std::uint32_t kind = 0;
    bool con = false, bitlike = false, regvar = false;
    std::uint32_t c = 0, ones = 0;
    // The constant as its own type holds it: a quotient or remainder by it is one by the
    // whole value (uc %= -255 divides by -255, not by its low byte 1).
    std::uint32_t own = 0;
    Field f;
    const ENode* dnode = nullptr;
};

enum class Act { Rewrite, Nothing, AssignZero, AssignConst, Inc, Dec, RegSteps, XorBit };

// The constant's value within the destination's width.
std::uint32_t all_ones(std::uint32_t kind) {
    if (kind == kTyChar || kind == kTyUchar) return 0xFF;
    if (kind == kTyLong || kind == kTyUlong) return 0xFFFFFFFF;
    if (kind == kTyBit) return 1;
    return 0xFFFF;
}

bool shift(std::uint32_t op) {
    return op == kOpShlAssign || op == kOpShrAssign;
}
bool addsub(std::uint32_t op) {
    return op == kOpAddAssign || op == kOpSubAssign;
}

// A bit of a non-volatile short-direct variable (v.n).
bool xor_bit(const Ctx& x) {
    if (x.dnode->w[0] != kOpBit || !x.con || x.c != 1) return false;
    const ENode* var = expr_node(x.dnode->w[3]);
    if (var == nullptr || var->w[0] != kOpIdent) return false;
    const SymRec s = sym_load(var->w[6]);
    return (s.storage() & kStSreg) != 0 && (typ_load(s.type()).kind() & kVolatile) == 0;
}

struct Reduction {
    bool (*when)(const Ctx&);
    Act act;
    std::uint32_t arg;
};

// First match acts; a rewrite changes the operator and the search goes on below it.
constexpr Reduction kReductions[] = {
    // A bit: sums are exclusive ors, products ands.
    {[](const Ctx& x) { return x.dst == Dst::Bit && addsub(x.op); }, Act::Rewrite, kOpXorAssign},
    {[](const Ctx& x) { return x.dst == Dst::Bit && x.op == kOpMulAssign; }, Act::Rewrite,
     kOpAndAssign},
    {[](const Ctx& x) { return x.dst == Dst::Bit && x.op == kOpDivAssign && x.bitlike; },
     Act::Rewrite, kOpAndAssign},
    {[](const Ctx& x) { return x.dst == Dst::Bit && x.op == kOpModAssign && x.bitlike; },
     Act::AssignZero, 0},
    {[](const Ctx& x) { return x.dst == Dst::Bit && shift(x.op) && x.con && x.c == 0; },
     Act::Nothing, 0},
    {[](const Ctx& x) { return x.dst == Dst::Bit && shift(x.op) && x.con; }, Act::AssignZero, 0},
    {[](const Ctx& x) { return x.dst == Dst::Bit && x.op == kOpXorAssign && xor_bit(x); },
     Act::XorBit, 0},
    // A one-bit field behaves as a bit.
    {[](const Ctx& x) { return x.dst == Dst::Field && x.f.width == 1 && addsub(x.op); },
     Act::Rewrite, kOpXorAssign},
    {[](const Ctx& x) {
         return x.dst == Dst::Field && x.f.width == 1 &&
                (x.op == kOpMulAssign || (x.op == kOpDivAssign && x.bitlike));
     },
     Act::Rewrite, kOpAndAssign},
    {[](const Ctx& x) {
         return x.dst == Dst::Field && x.f.width == 1 && x.op == kOpModAssign && x.bitlike;
     },
     Act::AssignZero, 0},
    // Any field with a constant, by the bits of the mask it has.
    {[](const Ctx& x) {
         return x.dst == Dst::Field && x.con && x.op == kOpAndAssign &&
                (x.c & x.f.mask) == x.f.mask;
     },
     Act::Nothing, 0},
    {[](const Ctx& x) {
         return x.dst == Dst::Field && x.con && x.op == kOpAndAssign && (x.c & x.f.mask) == 0;
     },
     Act::AssignConst, 0},
    {[](const Ctx& x) {
         return x.dst == Dst::Field && x.con && x.op == kOpXorAssign && (x.c & x.f.mask) == 0;
     },
     Act::Nothing, 0},
    {[](const Ctx& x) {
         return x.dst == Dst::Field && x.con && x.op == kOpOrAssign && (x.c & x.f.mask) == x.f.mask;
     },
     Act::AssignConst, 0},
    {[](const Ctx& x) {
         return x.dst == Dst::Field && x.con && x.op == kOpOrAssign && (x.c & x.f.mask) == 0;
     },
     Act::Nothing, 0},
    {[](const Ctx& x) { return x.dst == Dst::Field && x.con && shift(x.op) && x.c >= x.f.width; },
     Act::AssignZero, 0},
    // Other destinations with a constant.
    {[](const Ctx& x) { return x.dst == Dst::Other && x.con && x.op == kOpMulAssign && x.c == 0; },
     Act::AssignZero, 0},
    {[](const Ctx& x) {
         return x.dst == Dst::Other && x.con &&
                ((x.op == kOpMulAssign && x.c == 1) || (x.op == kOpDivAssign && x.own == 1));
     },
     Act::Nothing, 0},
    {[](const Ctx& x) {
         return x.dst == Dst::Other && x.con && x.op == kOpModAssign && x.own == 1;
     },
     Act::AssignZero, 0},
    {[](const Ctx& x) { return x.dst == Dst::Other && x.con && addsub(x.op) && x.c == 0; },
     Act::Nothing, 0},
    {[](const Ctx& x) {
         return x.dst == Dst::Other && x.con &&
                ((x.op == kOpAddAssign && x.c == 1) || (x.op == kOpSubAssign && x.c == x.ones));
     },
     Act::Inc, 0},
    {[](const Ctx& x) {
         return x.dst == Dst::Other && x.con &&
                ((x.op == kOpSubAssign && x.c == 1) || (x.op == kOpAddAssign && x.c == x.ones));
     },
     Act::Dec, 0},
    {[](const Ctx& x) {
         return x.dst == Dst::Other && x.con && x.regvar && addsub(x.op) &&
                (x.c == 2 || x.c == 3 ||
                 (is_word(x.kind) && (x.c == 256 || x.c == 512 || x.c == 768)));
     },
     Act::RegSteps, 0},
    {[](const Ctx& x) {
         return x.dst == Dst::Other && x.con && x.c == 0 &&
                (shift(x.op) || x.op == kOpXorAssign || x.op == kOpOrAssign);
     },
     Act::Nothing, 0},
    {[](const Ctx& x) { return x.dst == Dst::Other && x.con && x.op == kOpAndAssign && x.c == 0; },
     Act::AssignZero, 0},
    {[](const Ctx& x) {
         return x.dst == Dst::Other && x.con && x.op == kOpAndAssign && x.c == x.ones;
     },
     Act::Nothing, 0},
    {[](const Ctx& x) {
         return x.dst == Dst::Other && x.con && x.op == kOpOrAssign && x.c == x.ones;
     },
     Act::AssignConst, 0},
};

bool bit_source(const ENode* src) {
    const std::uint32_t k = type_kind(src->w[5]);
    if (k == kTyBit) return true;
    if (is_icon(src->w[0])) return src->w[6] == 0 || src->w[6] == 1;
    return is_field_kind(k) && field_raw(src->w[5]).width == 1;
}

Ctx context(std::uint32_t op, ENode* dst, ENode* src) {
    Ctx x;
    x.op = op;
    x.kind = type_kind(n_type(dst));
    x.dst = x.kind == kTyBit ? Dst::Bit : is_field_kind(x.kind) ? Dst::Field : Dst::Other;
    if (x.dst == Dst::Field) x.f = field_raw(n_type(dst));
    x.con = is_icon(src->w[0]);
    x.ones = x.dst == Dst::Field ? x.f.mask : all_ones(x.kind);
    // A byte or word constant's upper bits are not part of its value (a narrowing cast leaves
    // the unsigned char 255 as FFFFFFFFH): read as its type holds it, then widened as C does.
    x.own = x.con ? fit_to_kind(n_sym(src), type_kind(n_type(src))) : 0;
    x.c = x.own & (x.dst == Dst::Other ? x.ones : 0xFFFFFFFF);
    x.bitlike = bit_source(src);
    x.regvar = dst->w[0] == kRegVarOp;
    x.dnode = dst;
    return x;
}

void assign_constant(ENode* dst, ENode* src, bool zero) {
    if (zero) make_icon(src, 0, kTyChar);
    cg_typadj(kOpAssign, dst, src, n_type(dst));
    cg_assign(dst, src);
}

// += and -= of 2 or 3 on a register variable as steps of the register, of 256, 512 or 768
// as steps of its high byte.
void reg_steps(const Ctx& x, ENode* dst) {
    const bool up = x.op == kOpAddAssign;
    const std::uint32_t r = n_reg(dst);
    if (x.c >= 256) {
        for (std::uint32_t i = 0; i < x.c >> 8; ++i)
            cemit3(up ? kInc : kDec, 4, 17 + 2 * r);
    } else {
        const bool word = is_word(x.kind);
        for (std::uint32_t i = 0; i < x.c; ++i)
            cemit3(word ? (up ? kIncw : kDecw) : (up ? kInc : kDec), word ? 1 : 4, r);
    }
}

// The reductions; true when the operation is complete.
bool reduce(std::uint32_t& op, ENode* dst, ENode* src) {
    Ctx x = context(op, dst, src);
    for (const Reduction& r : kReductions) {
        if (!r.when(x)) continue;
        switch (r.act) {
        case Act::Rewrite:
            op = x.op = r.arg;
            continue;
        case Act::Nothing:
            freenode(src);
            return true;
        case Act::AssignZero:
        case Act::AssignConst:
            assign_constant(dst, src, r.act == Act::AssignZero);
            return true;
        case Act::Inc:
        case Act::Dec:
            freenode(src);
            cg_incdec(r.act == Act::Inc ? kOpPreInc : kOpPreDec, dst);
            return true;
        case Act::RegSteps:
            reg_steps(x, dst);
            freenode(src);
            return true;
        case Act::XorBit: {
            bit_operand(dst);
            cemit5(kXor, kSaddrImm, n_sym(dst), n_ofs(dst), 1u << n_bit(dst));
            freenode(src);
            return true;
        }
        }
    }
    return false;
}

bool direct_op(std::uint32_t op) {
    return op == kOpAddAssign || op == kOpSubAssign || op == kOpAndAssign || op == kOpXorAssign ||
           op == kOpOrAssign;
}

// The one-instruction memory forms; true when they did the whole operation.
bool direct_form(std::uint32_t op, ENode* dst, ENode* src) {
    if (!direct_op(op)) return false;
    const std::uint32_t k = type_kind(n_type(dst));
    const std::uint32_t type = n_type(dst);
    bool done = false;
    if (k == kTyChar || k == kTyUchar) {
        cg_exop(op, dst, src);
        done = true;
    } else if (is_field_kind(k) && short_direct(dst) && op != kOpAddAssign && op != kOpSubAssign) {
        return cg_bfexop(op, dst, src) != 0;
    } else if (is_word(k) && k != kTyPointer && k != kTyArray && k != kTyFunc) {
        if (dst->w[0] == kRegVarOp || (short_direct(dst) && is_icon(src->w[0]))) {
            cg_typadj(op, dst, src, 0);
            cg_exop(op, dst, src);
            done = true;
        } else if (addsub(op)) {
            cg_typadj(op, dst, src, 0);
            if (short_direct(dst) && is_icon(src->w[0])) {
                cg_exop(op, dst, src);
                done = true;
            }
        }
    }
    if (done) n_type(dst) = type;
    return done;
}

// The binary operator an operation uses, and its generator.
void operate(std::uint32_t op, ENode* dst, ENode* src) {
    switch (op) {
    case kOpMulAssign:
        return cg_mul(dst, src);
    case kOpDivAssign:
        return cg_div(kOpDiv, dst, src);
    case kOpModAssign:
        return cg_div(kOpMod, dst, src);
    case kOpAddAssign:
        return cg_add(dst, src);
    case kOpSubAssign:
        return cg_sub(dst, src);
    case kOpShlAssign:
        return cg_shift(kOpShl, dst, src);
    case kOpShrAssign:
        return cg_shift(kOpShr, dst, src);
    case kOpAndAssign:
        return cg_andor(kOpAnd, dst, src);
    case kOpXorAssign:
        return cg_andor(kOpXor, dst, src);
    case kOpOrAssign:
        return cg_andor(kOpOr, dst, src);
    default:
        cg_check("cg_exp", "cg_exmove: Unknown operation");
    }
}

void load_value(ENode* dst) {
    const std::uint32_t k = type_kind(n_type(dst));
    if (k == kTyLong || k == kTyUlong || is_float(k)) {
        if (dst->w[0] == kRtArea) return;
        // A function that keeps register variables in _@RTARG6-7 has its right side waiting
        // in _@RTARG0-3 (the upper area is not free for it): the destination's value goes to
        // AX:BC, where the library call's placement takes the left operand beside it.
        if (rt67rvarf != 0 && (isreg(RTW0) != kFree || isreg(RTW1) != kFree))
            cg_lregload(AXBC, dst);
        else
            into_long_area(dst);
        return;
    }
    if (dst->w[0] != kIndirect) return;
    if (is_field_kind(k))
        cg_bfload(dst);
    else if (k == kTyChar || k == kTyUchar)
        cg_cload(dst);
    else if (k == kTyBit)
        cg_bload_node(dst);
    else
        cg_iload(dst);
}

// The signed char source of a division into an unsigned destination is widened first.
void widen_signed_source(std::uint32_t op, ENode* dst, ENode* src) {
    if ((blk().code_bits & kCharArith) != 0 || type_kind(n_type(src)) != kTyChar) return;
    const std::uint32_t k = type_kind(n_type(dst));
    const bool unsigned_dst =
        op == kOpModAssign
            ? k == kTyUchar
            : k == kTyChar || k == kTyUchar ||
                  (is_field_kind(k) && !core::field_is_signed(typ_load(n_type(dst))));
    if (unsigned_dst) conv2int(src);
}

// Longs waiting in the argument areas for an outer operator (its operands, computed first)
// while a long compound assignment takes the areas: saved on the stack, not moved from one
// area to the other, where the destination's load moved them back over the right side and
// the library call read the wrong operand. They come back once the areas are free again,
// when nothing was spilled above them; otherwise their release brings them back.
struct Waiting {
    std::uint32_t mask = 0, top = 0;
    void save(std::uint32_t keep) {
        if (!area_words_movable(false)) return;
        mask = rtargsave(keep);
        top = rstop;
    }
    void restore() const {
        if (mask == 0 || rstop != top || !area_words_movable(true)) return;
        for (std::uint32_t i = 0; i < 4; ++i)
            if ((mask & (1u << i)) != 0 && isreg(RTW0 + i) != kFree) return;
        restrtarg(mask);
    }
};

void general(std::uint32_t op, ENode* dst, ENode* src, ENode copy, bool have_copy,
             bool push_asked) {
    const std::uint32_t k = type_kind(n_type(dst));
    if ((k == kTyChar || k == kTyUchar) && op != kOpDivAssign && op != kOpModAssign)
        current_block()->code_bits |= kCharArith;
    if (dst->w[0] == kIndirect) isindex(dst);
    if (!have_copy) copy = *dst;
    // A long right side in AX:BC (its words exchanged or not): loading the destination through
    // AX pushed it, and the library call then read the registers. It waits in the upper
    // argument area, where the call takes its right operand. A narrower destination is
    // widened to the long too (int %= unsigned long), except by a shift, whose count keeps
    // its own type.
    const bool long_operation = is_wide_kind(k) || (op != kOpShlAssign && op != kOpShrAssign);
    const bool wide_op = long_operation && dst->w[0] != kInReg && dst->w[0] != kRtArea;
    const bool save = wide_op && is_wide_kind(k) && rt67rvarf == 0;
    Waiting first, second;
    // Spilled while the destination's address was formed, it comes back first (into the
    // upper area when its pairs are taken).
    if (wide_op && is_wide_kind(type_kind(n_type(src))) && is_long_reg_state(src->w[0]))
        reclaim_operands(src, nullptr);
    // A function with register variables in _@RTARG6-7 keeps it in the low area instead,
    // and the destination's value then goes to AX:BC (load_value).
    if (wide_op && is_wide_kind(type_kind(n_type(src))) && is_long_reg_state(src->w[0])) {
        if (save) first.save(~0u);
        set2larg(rt67rvarf != 0 ? RTL0 : RTL1, src);
    }
    // An unsigned field meets a signed int-sized right side as unsigned int: f /= -1 is 0.
    if (is_field_kind(k) && !core::field_is_signed(typ_load(n_type(dst)))) {
        const std::uint32_t sk = type_kind(n_type(src));
        if (sk == kTyInt || sk == kTyShort) settype(src, kTyUint);
    }
    const std::uint32_t ptr = pointer_of(dst);
    const bool keep = ptr != ~0u && regtbl[ptr < 4 ? ptr : 0].pstat != kRegVar;
    bool kept = false;
    // A field read as a byte may be widened by the type rules (beside a signed count or
    // operand) too: read with its pointer kept first, or the widened value could take the
    // pointer's pair.
    if (keep && is_field_kind(k) && op != kOpDivAssign && op != kOpModAssign) {
        load_value(dst);
        keep_pointer(&copy, ptr);
        kept = true;
    }
    if (op == kOpDivAssign || op == kOpModAssign) {
        // A byte destination is widened by the type rules: loaded (and its pointer kept)
        // first, or the widened value could take the pointer's pair before the store. A word
        // destination is loaded after them: a byte right side widened beside it, the pointer
        // and an outer operand could find no pair (the byte's own spilled for the word).
        if (keep && !is_word(k)) {
            load_value(dst);
            keep_pointer(&copy, ptr);
            kept = true;
        }
        widen_signed_source(op, dst, src);
        cg_typadj(op == kOpDivAssign ? kOpDiv : kOpMod, dst, src, 0);
    } else {
        cg_typadj(op, dst, src, 0);
    }
    // A right side widened into an area (or computed there) leaves the other area's
    // waiting value to be saved the same way, unless that value is the destination itself
    // (loaded there by the type rules): brought back after the store, it would stand for a
    // finished node and take the area from the next operand.
    if (save && src->w[0] == kRtArea && (n_reg(src) == RTL0 || n_reg(src) == RTL1) &&
        !(dst->w[0] == kRtArea && n_reg(dst) == (n_reg(src) == RTL0 ? RTL1 : RTL0)))
        second.save(n_reg(src));
    load_value(dst);
    // Kept once: claimed again after the right side spilled it, the pair would name the
    // pointer while the stack holds it.
    if (keep && !kept) keep_pointer(&copy, ptr);
    const bool push = push_asked && ptr != ~0u;
    if (push) cemitf(kPush, 1, ptr, 0, 0);
    reg_mark(nullptr, dst, src);
    operate(op, dst, src);
    reg_release();
    if (push) cemitf(kPop, 1, ptr, 0, 0);
    // The destination's pointer, spilled while the right side was loaded (below the
    // operation's mark), comes back for the store.
    if (copy.w[0] == kIndirect) reclaim_operands(&copy, nullptr);
    reg_mark(nullptr, &copy, dst);
    cg_cast(dst, n_type(&copy), 0);
    if (copy.w[0] == kIndirect && n_reg(&copy) == DE) {
        t_flag = 1;
    } else if (copy.w[0] == kIndirect && ptr == DE) {
        // Read through DE, the pointer stands on the last byte; moved to another pair since
        // (the operation needed DE), it is brought back to the first for the store.
        for (std::uint32_t i = 1; i < cg_tsize(&copy); ++i)
            cemit3(kDecw, 1, n_reg(&copy));
    }
    cg_assign(&copy, dst);
    reg_release();
    movnode(dst, &copy);
    second.restore();
    first.restore();
}

} // namespace

void cg_exmove(std::uint32_t opcode, ENode* dst, ENode* src) {
    CommData& b = *current_block();
    const bool arith_on = (b.code_bits & kCharArith) != 0;
    // Set for the general path only, whose load moves a pointer in DE onto the field's byte:
    // the reductions and direct forms store without that load.
    const bool field_dst = is_field_kind(type_kind(n_type(dst)));
    exmove_field_flag = 0;
    const bool fsrc = is_float(type_kind(n_type(src)));
    ENode copy;
    bool push_asked = false;
    if (fsrc) {
        copy = *dst;
        push_asked =
            copy.w[0] == kIndirect && src->w[0] == kStatic && (b.code_bits & kLongViaLibrary) != 0;
        cg_cast(dst, n_type(src), 1);
    }
    std::uint32_t op = opcode;
    const std::uint32_t keep = aryoptflag;
    if (!fsrc && reduce(op, dst, src)) {
        exmove_field_flag = 0;
        return;
    }
    if (dst->w[0] == kIndirect || dst->w[0] == kAddrConst) aryoptflag |= kAryPointerDst;
    if (!fsrc && direct_form(op, dst, src)) {
        aryoptflag = keep;
        exmove_field_flag = 0;
        return;
    }
    exmove_field_flag = field_dst ? 1 : 0;
    general(op, dst, src, copy, fsrc, push_asked);
    t_flag = 0;
    aryoptflag = keep & ~kAryPointerDst;
    exmove_field_flag = 0;
    if (!arith_on) current_block()->code_bits &= ~kCharArith;
}

int cg_bfexop(std::uint32_t opcode, ENode* dst, ENode* src) {
    const Field f = field_of(n_type(dst));
    if (!f.in_byte()) return 0;
    std::uint8_t bitop = 0, byteop = 0;
    switch (opcode) {
    case kOpAndAssign:
        bitop = kAnd1, byteop = kAnd;
        break;
    case kOpXorAssign:
        bitop = kXor1, byteop = kXor;
        break;
    case kOpOrAssign:
        bitop = kOr1, byteop = kOr;
        break;
    default:
        cg_fatal("Illegal operand.");
    }
    if (f.width == 1 && dst->w[0] == kShortDirect && !is_icon(src->w[0])) {
        source_into_carry(src);
        const std::uint32_t at = bit_address(dst);
        cemit4(bitop, 0, n_sym(dst), at);
        cemit4(kMov1, 9, n_sym(dst), at);
        freenode(src);
        Pending p(true);
        carry_into_a(dst);
        return 1;
    }
    if (!is_icon(src->w[0])) return 0;
    std::uint32_t v = (n_sym(src) & f.mask) << f.pos;
    if (opcode == kOpAndAssign) v |= ~(f.mask << f.pos) & 0xFF;
    cemit5(byteop, kSaddrImm, n_sym(dst), n_ofs(dst) + f.byte, v & 0xFF);
    freenode(src);
    if (f.width == 1) {
        n_ofs(dst) += f.byte;
        settype(dst, kTyBit);
        n_bit(dst) = f.pos;
    }
    return 1;
}

} // namespace q3v::cg
