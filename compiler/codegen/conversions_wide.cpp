// Conversions to and from long, float and bit: constants folded through the software floating
// point, widening into the long register AX:BC or a run-time argument area, float <-> long
// through the run-time routines.
#include "compiler/codegen/conversions.h"

#include "compiler/codegen/conversions_internal.h"
#include "compiler/codegen/float_consts.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/operators.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/bit_values.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/walk.h"
#include "compiler/codegen/tracker.h"

#include <optional>

namespace q3v::cg {
namespace {

using namespace core;
using namespace conv;

// The area a run-time argument code lies in (142 or 143); 0 for another code.
std::uint32_t area_of(std::uint32_t code) {
    if (code == RTL0 || code == RTL1) return code;
    if (code >= RTW0 && code <= RTW3) return code < RTW2 ? RTL0 : RTL1;
    if (code >= RTARG0 && code < RTW0) return code < RTARG0 + 4 ? RTL0 : RTL1;
    return 0;
}
std::uint32_t area_byte(std::uint32_t area, std::uint32_t k) {
    return RTARG0 + (area - RTL0) * 4 + k;
}
std::uint32_t area_word(std::uint32_t area, std::uint32_t k) {
    return RTW0 + (area - RTL0) * 2 + k;
}

// The area a 32-bit result goes to for a destination mode, 0 for registers: the upper area
// is given up while it holds register variables, the lower one too when a word of it is in
// use and the value is not there already.
std::uint32_t area_for(const ENode* node, std::uint32_t mode) {
    if (mode == 2) return rt67rvarf ? 0u : std::uint32_t{RTL1};
    if (mode != 1) return 0;
    const bool there = node->w[0] == kRtArea && area_of(node->w[8]) == RTL0;
    if (rt67rvarf && !there && (isreg(RTW0) != kFree || isreg(RTW1) != kFree)) return 0;
    return RTL0;
}

bool ax_busy() {
    return isreg(A) != kFree || isreg(X) != kFree;
}

void store_byte(std::uint32_t code) {
    cemit5(kMov, 12, A, 0, code);
}
void store_word(std::uint32_t code) {
    cemit5(kMovw, 9, AX, 0, code);
}
void load_byte(std::uint32_t code) {
    cemit5(kMov, 5, A, 0, code);
}
void load_word(std::uint32_t code) {
    cemit5(kMovw, 4, AX, 0, code);
}

// AX := 0FFFFH, made 0 by incw unless bit 7 of the byte (an argument byte, or A) is set.
void sign_word(std::uint32_t byte, std::uint32_t pair) {
    const std::uint32_t l = getlabel();
    cemit4(kMovw, 1, pair, 0xFFFF);
    if (byte == A)
        cemit5(kBt, 2, 0, 7, l);
    else
        cemit5(kBt, 0, 0, byte << 8 | 7, l);
    cemit3(kIncw, 1, pair);
    cemit3(kLabel, 5, l);
}

void result_in(ENode* node, std::uint32_t state, std::uint32_t reg, std::uint32_t kind) {
    node->w[0] = state;
    n_reg(node) = reg;
    n_ofs(node) = 0;
    settype(node, kind);
}

// A float constant of the double.
void make_fcon(ENode* node, const fp::FpDouble& d) {
    node->w[0] = kOpFloat;
    n_sym(node) = putfval(d);
    n_ofs(node) = 0;
    settype(node, kTyFloat);
}

// The value of an integer constant by the operand's kind: a byte or word sign- or
// zero-extended, a long as it is.
std::int64_t icon_value(const ENode* node) {
    const std::uint32_t k = cg_basename(node), v = node->w[6];
    const bool sign = is_signed_kind(k);
    switch (k) {
    case kTyChar:
    case kTyUchar:
    case kTyBit:
        return sign ? static_cast<std::int8_t>(v & 0xFF) : static_cast<std::int64_t>(v & 0xFF);
    case kTyLong:
    case kTyUlong:
        return sign ? static_cast<std::int32_t>(v) : static_cast<std::int64_t>(v);
    default:
        return sign ? static_cast<std::int16_t>(v & 0xFFFF) : static_cast<std::int64_t>(v & 0xFFFF);
    }
}

fp::FpDouble to_double(std::int64_t v) {
    fp::FpDouble d{};
    if (v < 0) {
        const auto l = static_cast<std::int32_t>(v);
        fp::cvtld(&l, &d);
    } else {
        const auto u = static_cast<std::uint32_t>(v);
        fp::cvtuld(&u, &d);
    }
    return d;
}

bool negative(const fp::FpDouble& d) {
    return (d.hi >> 31) != 0 && fp::fpcmp0(&d) == 0;
}

// A float constant's value as an integer: the unsigned conversion for a non-negative value
// under an unsigned cast, else the signed one.
std::uint32_t float_value(const ENode* node) {
    const fp::FpDouble d = getdval(node->w[6]);
    if (cast_unsigned && !negative(d)) {
        std::uint32_t u = 0;
        fp::cvtdul(&d, &u);
        return u;
    }
    std::int32_t l = 0;
    fp::cvtdl(&d, &l);
    return static_cast<std::uint32_t>(l);
}

// A byte widened to a long: sign-extended (char) or zero-extended.
void widen_byte(ENode* node, std::uint32_t mode, bool sign) {
    const std::uint32_t area = area_for(node, mode);
    const std::uint32_t s = node->w[0];
    if (area == 0) {
        if (s != kInReg) cg_cload(node);
        const std::uint32_t r = n_reg(node);
        const std::uint32_t old = claim_keeping(AXBC, node, kHalf);
        if (sign && r == X) {
            cemit4(kMov, 0, A, X);
        } else if (r != X) {
            if (r != A) cemit4(kMov, 0, A, r);
            cemit4(kMov, 18, X, A);
        }
        release(old);
        if (sign) {
            cemitf(kRolc, 4, A, 1, 0);
            cemitf(kSubc, 0, A, A, 0);
            cemitf(kMov, 18, C, A, 0);
            cemitf(kMov, 18, B, A, 0);
        } else {
            cemit4(kMovw, 1, BC, 0);
            cemit4(kMov, 0, A, B);
        }
        result_in(node, kInReg, AXBC, kTyLong);
        return;
    }
    const bool named = s == kShortDirect || s == kSregVar || s == kStatic;
    const bool in_rt = s == kRtArea && n_reg(node) >= RTARG0 && n_reg(node) < RTW0;
    if (!named && !in_rt) {
        cg_cregload(A, node);
        std::uint32_t old = claim_keeping(area, node, kHalf);
        if (node->w[0] == kInReg && n_reg(node) != A) {
            cg_cregload(A, node); // moved out by a spill of the area's words through AX
            old = A;
        }
        store_byte(area_byte(area, 0));
        if (sign) {
            cemitf(kRolc, 4, A, 1, 0);
            cemitf(kSubc, 0, A, A, 0);
            for (std::uint32_t k = 1; k < 4; ++k)
                cemitf(kMov, 12, A, 0, area_byte(area, k));
        } else {
            cemit5(kMov, 3, 0, area_byte(area, 1), 0);
            cemit5(kMovw, 2, 0, area_word(area, 1), 0);
        }
        release(old);
        result_in(node, kRtArea, area, kTyLong);
        return;
    }
    // The sign fill goes through AX: a busy AX is saved around the whole sequence, a free
    // one held meanwhile.
    const std::uint32_t at = in_rt ? n_reg(node) : 0;
    const std::uint32_t dest = in_rt ? area_of(at) : area;
    const std::uint32_t byte0 = area_byte(dest, 0);
    const bool copy = named || at != byte0;
    const bool save = sign ? ax_busy() : copy && isreg(A) != kFree;
    take(dest, node, kHalf);
    std::optional<Scratch> scratch;
    if (!save && (sign || copy)) scratch.emplace(sign ? std::uint32_t{AX} : std::uint32_t{A});
    const bool pushed = save && (sign || named);
    if (pushed) cemit3(kPush, 1, AX);
    if (named) {
        emit_load(kMov, A, node, 0);
        store_byte(byte0);
    } else if (at != byte0 && save && !sign) {
        cemit5(kXch, 5, A, 0, at);
        store_byte(byte0);
        cemit5(kXch, 5, A, 0, at);
    } else if (at != byte0) {
        load_byte(at);
        store_byte(byte0);
    }
    if (sign) {
        sign_word(byte0, AX);
        store_byte(area_byte(dest, 1));
        store_word(area_word(dest, 1));
    } else {
        cemit5(kMov, 3, 0, area_byte(dest, 1), 0);
        cemit5(kMovw, 2, 0, area_word(dest, 1), 0);
    }
    if (pushed) cemit3(kPop, 1, AX);
    result_in(node, kRtArea, dest, kTyLong);
}

// A word widened to a long: sign-extended (int) or zero-extended.
void widen_word(ENode* node, std::uint32_t mode, bool sign) {
    const std::uint32_t area = area_for(node, mode);
    if (area == 0) {
        cg_iregload(AX, node);
        take(AXBC, node, kHalf);
        if (sign)
            sign_word(A, BC);
        else
            cemit4(kMovw, 1, BC, 0);
        result_in(node, kInReg, AXBC, kTyLong);
        return;
    }
    const std::uint32_t s = node->w[0];
    const bool named = s == kShortDirect || s == kSregVar || s == kStatic;
    const bool in_rt = s == kRtArea && n_reg(node) >= RTW0 && n_reg(node) <= RTW3;
    const std::uint32_t at = in_rt ? n_reg(node) : 0;
    const std::uint32_t dest = in_rt ? area_of(at) : area;
    const std::uint32_t low = area_word(dest, 0);
    std::uint32_t old = kNoReg;
    bool in_ax = false;
    std::optional<Scratch> scratch;
    const bool copy = named || (in_rt && at != low);
    if (!named && !in_rt) {
        cg_iregload(AX, node);
        old = claim_keeping(dest, node, kHalf);
        if (node->w[0] == kInReg && n_reg(node) != AX) {
            cg_iregload(AX, node); // moved out by a spill of the area's words through AX
            old = AX;
        }
        in_ax = true;
    } else {
        take(dest, node, kHalf);
    }
    const bool save = !in_ax && (copy || sign) && ax_busy();
    if (!in_ax && !save && (copy || sign)) scratch.emplace(AX);
    if (save) cemit3(kPush, 1, AX);
    if (copy) {
        if (named)
            emit_load(kMovw, AX, node, 0);
        else
            load_word(at);
    }
    if (copy || in_ax) store_word(low);
    if (!sign) {
        cemit5(kMovw, 2, 0, area_word(dest, 1), 0);
    } else {
        if (in_ax) {
            cemitf(kRolc, 4, A, 1, 0);
            cemitf(kSubc, 0, A, A, 0);
            cemitf(kMov, 18, X, A, 0);
        } else {
            sign_word(area_byte(dest, 1), AX);
        }
        store_word(area_word(dest, 1));
    }
    if (save) cemit3(kPop, 1, AX);
    release(old);
    result_in(node, kRtArea, dest, kTyLong);
}

// A byte or word widened to a long; a constant is extended from its width.
void widen(ENode* node, std::uint32_t mode, unsigned bytes, bool sign) {
    if (is_icon(node->w[0])) {
        const std::uint32_t mask = bytes == 1 ? 0xFF : 0xFFFF, v = node->w[6] & mask;
        const std::int32_t ext = !sign        ? static_cast<std::int32_t>(v)
                                 : bytes == 1 ? static_cast<std::int8_t>(v)
                                              : static_cast<std::int16_t>(v);
        make_icon(node, ext, kTyLong);
        return;
    }
    if (bytes == 1)
        widen_byte(node, mode, sign);
    else
        widen_word(node, mode, sign);
}

// A 32-bit value in registers moved into the area; a value in memory stays where it is.
void long_to_area(ENode* node, std::uint32_t area, const char* reg_check) {
    const std::uint32_t s = node->w[0];
    if (s == kRegSwapped || s == kLongSwapBoth || s == kLongSwapLow) cg_lregload(n_reg(node), node);
    if (node->w[0] != kInReg) return;
    const std::uint32_t r = n_reg(node), kind = cg_basename(node);
    if (r != AXBC && r != BCDE) {
        check(reg_check, node);
        return;
    }
    const std::uint32_t old = claim_keeping(area, node, kHalf);
    if (r == AXBC) {
        store_word(area_word(area, 0));
        cemit4(kMovw, 29, AX, BC);
        store_word(area_word(area, 1));
    } else {
        Scratch ax(AX);
        cemit4(kMovw, 29, AX, BC);
        store_word(area_word(area, 0));
        cemit4(kMovw, 29, AX, DE);
        store_word(area_word(area, 1));
    }
    release(old);
    result_in(node, kRtArea, area, kind);
}

// The two argument areas exchanged word by word through AX.
void exchange_areas() {
    for (std::uint32_t j = 0; j < 2; ++j) {
        load_word(RTW0 + j);
        cemit4(kXch, 0, A, X);
        cemit5(kXch, 5, A, 0, RTARG0 + 4 + 2 * j);
        cemit4(kXch, 0, A, X);
        cemit5(kXch, 5, A, 0, RTARG0 + 5 + 2 * j);
        store_word(RTW0 + j);
    }
    std::swap(regtbl[4], regtbl[6]);
    std::swap(regtbl[5], regtbl[7]);
}

// A byte operand taken as a bit: bytes of the short direct area (and argument bytes) in
// place, registers as they are, anything else loaded; the bit is always bit 0.
void byte_as_bit(ENode* node) {
    const std::uint32_t s = node->w[0];
    const bool in_place =
        s == kSregVar || s == kShortDirect || (s == kRtArea && n_reg(node) < RTW0);
    if (!in_place && s != kInReg) cg_cload(node);
    n_bit(node) = 0;
    settype(node, kTyBit);
}

bool bit_constant(ENode* node) {
    if (!is_icon(node->w[0])) return false;
    make_icon(node, value(node) & 1, kTyBit);
    return true;
}

} // namespace

namespace conv {

void long_for_mode(ENode* node, std::uint32_t mode, const char* reg_check) {
    const std::uint32_t area = area_for(node, mode);
    if (area != 0) long_to_area(node, area, reg_check);
}

// A banked function pointer travels as a long; a function's address becomes its banked form.
void banked_to_long(ENode* node, std::uint32_t mode) {
    if (node->w[0] == kAddrConst) cg_lload(node);
    long_for_mode(node, mode, "conv2long: illegal register");
}

} // namespace conv

int fconbits(ENode* node) {
    if (node->w[0] != kOpFloat) return -1;
    const fp::FpDouble d = getdval(n_sym(node));
    std::int64_t v = 0;
    int status = 0;
    fp::FpDouble back{};
    if (cast_unsigned) {
        std::uint32_t u = 0;
        status = fp::cvtdul(&d, &u);
        fp::cvtuld(&u, &back);
        v = u;
    } else {
        std::int32_t l = 0;
        status = fp::cvtdl(&d, &l);
        fp::cvtld(&l, &back);
        v = l;
    }
    if (status & fp::FP_INVALID) {
        cg_error(314);
        return 0;
    }
    fp::FpDouble diff{};
    fp::fpsub(&back, &d, &diff);
    if (fp::fpcmp0(&diff) == 0) return -1;
    if (cast_unsigned) return v <= 0xFF ? 8 : v <= 0xFFFF ? 16 : 32;
    return v >= -128 && v <= 127 ? 8 : v >= -32768 && v <= 32767 ? 16 : 32;
}

void char2long(ENode* node, std::uint32_t mode) {
    widen(node, mode, 1, true);
}
void uchar2long(ENode* node, std::uint32_t mode) {
    widen(node, mode, 1, false);
}
void int2long(ENode* node, std::uint32_t mode) {
    widen(node, mode, 2, true);
}
void uint2long(ENode* node, std::uint32_t mode) {
    widen(node, mode, 2, false);
}

void bit2long(ENode* node) {
    if (is_icon(node->w[0])) {
        make_icon(node, value(node) & 1, kTyLong);
        return;
    }
    if (node->w[0] == kInReg) {
        cg_cregload(A, node);
    } else {
        use_reg(A, node, kByte);
        cg_bload_node(node);
        cemit4(kRolc, 4, A, 1);
        node->w[0] = kInReg;
        n_reg(node) = A;
    }
    const std::uint32_t old = claim_keeping(RTL0, node, kHalf);
    cemit3(kRtcall, 0, kRtBtol);
    release(old);
    result_in(node, kRtArea, RTL0, kTyLong);
}

void float2long(ENode* node, std::uint32_t) {
    if (node->w[0] == kOpFloat) {
        if (CastCalc == 3) fconbits(node);
        make_icon(node, static_cast<std::int32_t>(float_value(node)), kTyLong);
        return;
    }
    narrowing_check();
    floatunary(node, cast_unsigned ? kRtFtolu : kRtFtols);
    settype(node, cast_unsigned ? kTyUlong : kTyLong);
}

void long2float(ENode* node) {
    const bool uns = cg_basename(node) == kTyUlong;
    if (is_icon(node->w[0])) {
        make_fcon(node, to_double(uns ? static_cast<std::int64_t>(node->w[6])
                                      : static_cast<std::int32_t>(node->w[6])));
        return;
    }
    // The routine reads the lower area: a value in the upper one trades places with it.
    const bool exchanged = node->w[0] == kRtArea && n_reg(node) == RTL1 &&
                           (isreg(RTW0) != kFree || isreg(RTW1) != kFree);
    if (exchanged) {
        exchange_areas();
        n_reg(node) = RTL0;
    }
    floatunary(node, uns ? kRtLutof : kRtLstof);
    if (exchanged) {
        exchange_areas();
        if (node->w[0] == kRtArea && n_reg(node) == RTL0) n_reg(node) = RTL1;
    }
    settype(node, kTyFloat);
}

void char2float(ENode* node) {
    if (is_icon(node->w[0])) {
        make_fcon(node, to_double(icon_value(node)));
        return;
    }
    if (cg_basename(node) == kTyChar)
        char2long(node, 0);
    else
        uchar2long(node, 0);
    long2float(node);
}

void int2float(ENode* node) {
    if (is_icon(node->w[0])) {
        make_fcon(node, to_double(icon_value(node)));
        return;
    }
    if (is_signed_kind(cg_basename(node)))
        int2long(node, 0);
    else
        uint2long(node, 0);
    long2float(node);
}

void bit2float(ENode* node) {
    if (is_icon(node->w[0])) {
        make_fcon(node, to_double(value(node) & 1));
        return;
    }
    bit2long(node);
    long2float(node);
}

void float2char(ENode* node) {
    if (node->w[0] == kOpFloat) {
        if (CastCalc == 3 && fconbits(node) > 8) cg_error(401);
        make_icon(node, static_cast<std::int8_t>(float_value(node) & 0xFF), kTyChar);
        return;
    }
    float2long(node, 0);
    long_low_byte(node, "long2char: illegal register", "long2char: illegal rtarg");
    settype(node, kTyChar);
}

void float2int(ENode* node) {
    if (node->w[0] == kOpFloat) {
        if (CastCalc == 3 && fconbits(node) > 16) cg_error(401);
        make_icon(node, static_cast<std::int16_t>(float_value(node) & 0xFFFF), kTyInt);
        return;
    }
    float2long(node, 0);
    long_low_word(node);
    settype(node, kTyInt);
    if (isreg(AX) == kFree) cg_iregload(AX, node);
}

void float2bit(ENode* node) {
    if (node->w[0] == kOpFloat) {
        make_icon(node, static_cast<std::int32_t>(float_value(node) & 1), kTyBit);
        return;
    }
    float2long(node, 0);
    long2bit(node);
}

void char2bit(ENode* node) {
    if (bit_constant(node)) return;
    byte_as_bit(node);
}

void int2bit(ENode* node) {
    if (bit_constant(node)) return;
    int_low_byte(node);
    byte_as_bit(node);
}

void long2bit(ENode* node) {
    if (bit_constant(node)) return;
    if (node->w[0] == kAddrConst && is_bank_ptr(n_type(node))) cg_lload(node);
    long_low_byte(node, "long2bit illegal register", "long2bit: illegal rtarg");
    byte_as_bit(node);
}

} // namespace q3v::cg
