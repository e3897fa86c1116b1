// Conversions of an operand in place between char, int and long classes: constants folded,
// narrowing by renaming the register or retyping the memory operand, widening by code.
#include "compiler/codegen/conversions.h"

#include "compiler/codegen/conversions_internal.h"

#include "compiler/codegen/emitter.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/operand.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/bit_values.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/tracker.h"

namespace q3v::cg {

std::uint32_t CastCalc = 3, W401 = 1, cast_unsigned = 0;

namespace conv {

void check(const char* text, ENode* node) {
    cg_check("cg_exp", text);
    node->w[0] = kInReg;
}

void range_check(std::int32_t v, std::int32_t lo, std::int32_t hi) {
    if (CastCalc == 3 && (v < lo || v > hi)) cg_error(401);
}

void narrowing_check() {
    if (W401 == 0) cg_error(401);
}

void make_icon(ENode* node, std::int32_t v, std::uint32_t kind) {
    node->w[0] = kOpIcon;
    set_value(node, v);
    n_ofs(node) = 0;
    settype(node, kind);
}

namespace {

// The word records a register code occupies (0-3 the pairs, 4-7 the argument words).
unsigned words_of(std::uint32_t r) {
    if (r <= HL) return 1u << r;
    if (r >= X && r <= H) return 1u << ((r - X) / 2);
    if (r == AXBC) return 0x3;
    if (r == BCDE) return 0x6;
    if (r >= RTW0 && r <= RTW3) return 0x10u << (r - RTW0);
    if (r >= RTARG0 && r < RTW0) return 0x10u << ((r - RTARG0) / 2);
    if (r == RTL0) return 0x30;
    if (r == RTL1) return 0xC0;
    return 0;
}

} // namespace

bool overlaps(std::uint32_t a, std::uint32_t b) {
    return (words_of(a) & words_of(b)) != 0;
}

std::uint32_t claim_keeping(std::uint32_t target, ENode* node, std::uint32_t type) {
    const std::uint32_t r = n_reg(node);
    const bool single = r <= HL || (r >= X && r <= H);
    const bool held = holds_reg(node->w[0]) && !(single && isreg(r) == kRegVar);
    if (held && overlaps(r, target)) freereg(r);
    if (target == AXBC || target == BCDE || target == RTL0 || target == RTL1)
        use_pair(target, node, type);
    else
        use_reg(target, node, type);
    return held && !overlaps(r, target) ? r : kNoReg;
}

void take(std::uint32_t target, ENode* node, std::uint32_t type) {
    release(claim_keeping(target, node, type));
}

void release(std::uint32_t reg) {
    if (reg != kNoReg) freereg(reg);
}

Scratch::Scratch(std::uint32_t r) : reg(r) {
    use_reg(r, &holder, r >= X && r <= H ? kByte : kWord);
}
Scratch::~Scratch() {
    freereg(reg);
}

} // namespace conv

namespace {

using namespace core;
using namespace conv;

// Byte registers of a pair: the low one, or the high one for a pair with its bytes exchanged.
std::uint32_t low_byte(std::uint32_t pair) {
    return X + 2 * pair;
}
std::uint32_t high_byte(std::uint32_t pair) {
    return A + 2 * pair;
}

// A long in registers renamed to a part: the register it becomes and the state, by the
// long's state and register; 0 for no rule.
struct Rename {
    std::uint32_t state, reg, to_reg, to_state;
};
constexpr Rename kLongToInt[] = {
    {kInReg, BCDE, BC, kInReg},
    {kInReg, AXBC, AX, kInReg},
    {kRegSwapped, BCDE, DE, kInReg},
    {kRegSwapped, AXBC, BC, kInReg},
    {kLongSwapBoth, BCDE, DE, kRegSwapped},
    {kLongSwapBoth, AXBC, BC, kRegSwapped},
    {kLongSwapLow, BCDE, DE, kRegSwapped},
    {kLongSwapLow, AXBC, BC, kRegSwapped},
};
constexpr Rename kLongToChar[] = {
    {kInReg, BCDE, C, kInReg},        {kInReg, AXBC, X, kInReg},
    {kRegSwapped, BCDE, E, kInReg},   {kRegSwapped, AXBC, C, kInReg},
    {kLongSwapBoth, BCDE, D, kInReg}, {kLongSwapBoth, AXBC, B, kInReg},
    {kLongSwapLow, BCDE, D, kInReg},  {kLongSwapLow, AXBC, B, kInReg},
};

// The long's registers handed to its part.
void rename_long(ENode* node, const Rename* table, std::size_t n, const char* reg_check,
                 const char* area_check, std::uint32_t area_low, std::uint32_t area_high) {
    const std::uint32_t s = node->w[0];
    if (s == kRtArea) {
        const std::uint32_t code = n_reg(node);
        if (code != RTL0 && code != RTL1) {
            check(area_check, node);
            return;
        }
        freereg(code);
        n_reg(node) = code == RTL0 ? area_low : area_high;
        assreg(n_reg(node), node, kWord);
        return;
    }
    if (!is_long_reg_state(s)) return; // memory: the low part lies at the same address
    for (std::size_t i = 0; i < n; ++i) {
        if (table[i].state != s || table[i].reg != n_reg(node)) continue;
        freereg(n_reg(node));
        node->w[0] = table[i].to_state;
        n_reg(node) = table[i].to_reg;
        assreg(n_reg(node), node, n_reg(node) >= X ? kByte : kWord);
        return;
    }
    check(reg_check, node);
}

// Word operands that have no byte of their own to rename are loaded into a pair first.
bool loaded_before_narrowing(ENode* node) {
    const std::uint32_t s = node->w[0];
    return s == kSfr || s == kAddrConst || s == kOpStr ||
           (s == kAbsolute && n_ofs(node) >= 0xFF00) || s == kRegSwapped;
}

// A constant narrowed to char or int: range-checked, then its low part sign-extended.
bool narrow_constant(ENode* node, std::uint32_t kind) {
    if (!is_icon(node->w[0])) return false;
    if (kind == kTyChar) {
        range_check(value(node), -128, 255);
        set_value(node, static_cast<std::int8_t>(value(node) & 0xFF));
    } else {
        range_check(value(node), -32768, 65535);
        set_value(node, static_cast<std::int16_t>(value(node) & 0xFFFF));
    }
    settype(node, kind);
    return true;
}

} // namespace

bool is_long_reg_state(std::uint32_t s) {
    return s == kInReg || s == kRegSwapped || s == kLongSwapBoth || s == kLongSwapLow;
}

namespace conv {

void int_low_byte(ENode* node) {
    if (loaded_before_narrowing(node) && node->w[0] != kRegSwapped) cg_iload(node);
    const std::uint32_t s = node->w[0], r = n_reg(node);
    if ((s == kInReg || s == kRegSwapped) && r <= HL) {
        freereg(r);
        n_reg(node) = s == kInReg ? low_byte(r) : high_byte(r);
        node->w[0] = kInReg;
        assreg(n_reg(node), node, kByte);
    } else if (s == kRegVarOp && (r == DE || r == HL)) {
        n_reg(node) = low_byte(r);
    } else if (s == kRtArea && r >= RTW0 && r <= RTW3) {
        freereg(r);
        n_reg(node) = RTARG0 + 2 * (r - RTW0);
        assreg(n_reg(node), node, kByte);
    }
}

void long_low_word(ENode* node) {
    rename_long(node, kLongToInt, std::size(kLongToInt), "long2int: illegal register",
                "long2int: illegal rtarg", RTW0, RTW2);
}

void long_low_byte(ENode* node, const char* reg_check, const char* area_check) {
    rename_long(node, kLongToChar, std::size(kLongToChar), reg_check, area_check, RTARG0,
                RTARG0 + 4);
}

} // namespace conv

void int2char(ENode* node) {
    if (narrow_constant(node, kTyChar)) return;
    narrowing_check();
    int_low_byte(node);
    settype(node, kTyChar);
}

void long2int(ENode* node) {
    if (narrow_constant(node, kTyInt)) return;
    narrowing_check();
    long_low_word(node);
    settype(node, kTyInt);
}

void long2char(ENode* node) {
    if (narrow_constant(node, kTyChar)) return;
    // A banked function's address has no byte of its own until it is loaded.
    if (node->w[0] == kAddrConst && is_bank_ptr(n_type(node))) cg_lload(node);
    narrowing_check();
    long_low_byte(node, "long2char: illegal register", "long2char: illegal rtarg");
    settype(node, kTyChar);
}

void char2int(ENode* node) {
    if (is_icon(node->w[0])) {
        set_value(node, static_cast<std::int8_t>(value(node) & 0xFF));
        settype(node, kTyInt);
        return;
    }
    if (node->w[0] != kInReg) cg_cload(node);
    const std::uint32_t r = n_reg(node);
    // AX claimed before the value moves in, keeping the value where it is meanwhile.
    take(AX, node, kWord);
    if (r == X)
        cemit4(kXch, 0, A, X);
    else if (r != A)
        emit_byte_move(A, r);
    if (blk().code_bits & kLongViaLibrary) {
        cemit3(kRtcall, 1, kRtCtoi);
    } else {
        cemitf(kMov, 18, X, A, 0);
        cemitf(kRolc, 4, A, 1, 0);
        cemitf(kSubc, 0, A, A, 0);
    }
    node->w[0] = kInReg;
    n_reg(node) = AX;
    settype(node, kTyInt);
}

void uchar2int(ENode* node) {
    if (is_icon(node->w[0])) {
        set_value(node, value(node) & 0xFF);
        settype(node, kTyInt);
        return;
    }
    const std::uint32_t s = node->w[0];
    std::uint32_t result = AX, state = kInReg;
    if (s == kRegVarOp) {
        const std::uint32_t r = n_reg(node);
        use_reg(AX, node, kWord);
        if (r == E || r == L) {
            cemit4(1, 29, AX, r == E ? DE : HL);
            cemit4(kMov, 2, A, 0);
        } else {
            emit_byte_move(A, r);
            cemit4(kMov, 2, X, 0);
            state = kRegSwapped;
        }
    } else {
        if (s != kInReg) cg_cload(node);
        const std::uint32_t r = n_reg(node);
        if (r == A) {
            use_reg(X, node, kByte);
            cemit4(kMov, 2, X, 0);
            state = kRegSwapped;
        } else if (r == X || r == C || r == E) {
            result = (r - X) / 2;
            use_reg(r + 1, node, kByte);
            cemit4(kMov, 2, r + 1, 0);
        } else {
            use_reg(AX, node, kWord);
            emit_byte_move(A, r);
            cemit4(kXch, 0, A, X);
            cemit4(kMov, 2, A, 0);
            freereg(r);
        }
    }
    assreg(result, node, kWord);
    node->w[0] = state;
    n_reg(node) = result;
    settype(node, kTyInt);
}

std::uint32_t cast_kind(std::uint32_t target) {
    const TypRec t = typ_load(target);
    const std::uint32_t k = t.kind_code();
    return k == kTyField || k == kTyUfield ? core::field_value_kind(t) : k;
}

void fold_offset(ENode* node, const char* text) {
    const std::uint32_t s = node->w[0];
    if (!(s == kInReg || s == kRegSwapped || s == kLongSwapBoth) || n_ofs(node) == 0) return;
    if (s == kRegSwapped) cg_xchg(node);
    const std::uint32_t r = n_reg(node);
    if (r == BC || r == DE || r == HL) {
        use_reg(AX, node, kWord);
        emit_pair_move(AX, r);
        freereg(r);
        n_reg(node) = AX;
    }
    if (n_reg(node) != AX) {
        check(text, node);
    } else {
        const auto n = static_cast<std::int32_t>(n_ofs(node));
        if (n < 0)
            cemit4(4, 1, AX, static_cast<std::uint32_t>(-n) & 0xFFFF);
        else
            cemit4(3, 1, AX, n_ofs(node) & 0xFFFF);
    }
    n_ofs(node) = 0;
}

void cg_cast(ENode* node, std::uint32_t target, std::uint32_t mode) {
    if (target == 0) return;
    fold_offset(node, "cg_cast: Illegal offset");
    const std::uint32_t tk = typ_load(target).kind_code();
    const bool field = tk == kTyField || tk == kTyUfield;
    cast_unsigned = 0;
    switch (cast_kind(target)) {
    case kTyVoid:
        break;
    case kTyUchar:
        cast_unsigned = 1;
        [[fallthrough]];
    case kTyChar:
        conv2char(node);
        break;
    case kTyUshort:
    case kTyUint:
    case kTyArray:
        cast_unsigned = 1;
        [[fallthrough]];
    case kTyShort:
    case kTyInt:
    case kTyEnum:
        conv2int(node);
        break;
    case kTyPointer:
    case kTyFunc:
        if (!is_bank_ptr(target)) {
            cast_unsigned = 1;
            conv2int(node);
        } else if (!is_bank_ptr(n_type(node))) {
            cast_unsigned = 1;
            conv2long(node, mode);
        }
        break;
    case kTyStruct:
    case kTyUnion:
        break;
    case kTyUlong:
        cast_unsigned = 1;
        [[fallthrough]];
    case kTyLong:
        conv2long(node, mode);
        break;
    case kTyFloat:
    case kTyDouble:
    case kTyLdouble:
        conv2float(node, mode);
        break;
    case kTyBit:
        conv2bit(node);
        break;
    default:
        check("cg_cast: Unknown type", node);
        return;
    }
    if (!field) node->w[5] = target;
}

} // namespace q3v::cg
