// Shifts: << and >> of chars, ints, bits and longs. Constant counts take a fixed sequence
// from the tables below (rotations of A and AX through the carry, a counter loop for the
// counts that have no short form, divuw for signed int right shifts in chip mode 2);
// variable counts run one loop step per count; longs call the library.
#include "compiler/codegen/arith_common.h"
#include "compiler/codegen/conversions.h"
#include "compiler/codegen/opcodes.h"
#include "compiler/codegen/operators.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/const_fold.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/walk.h"
#include "compiler/codegen/tracker.h"
#include "compiler/core/messages.h"

#include <array>

namespace q3v::cg {

using namespace arith;
using namespace op;
using core::kTyBit;
using core::kTyChar;
using core::kTyEnum;
using core::kTyField;
using core::kTyInt;
using core::kTyLong;
using core::kTyShort;
using core::kTyUchar;
using core::kTyUfield;
using core::kTyUint;
using core::kTyUlong;
using core::kTyUshort;

namespace {

constexpr std::uint8_t kClr1 = 105, kDbnz = 90, kCy = 4, kABit = 2;

// The instructions the tables are made of.
constexpr Step clr1_cy{kClr1, kCy};
constexpr Step sign_cy{kMov1, kABit, 0, 7}; // mov1 CY,A.7
using namespace seq;
// How a count is shifted: the sequence once, or repeated by a counter loop (a divuw by 2 to
// the power count instead in chip mode 2 where the row allows it).
enum class Form { Once, Loop, DivideOrLoop };
struct Row {
    Form form;
    Seq seq;
};

// AX one place right, unsigned and signed; one place left.
constexpr Seq kIntShr1{clr1_cy, rorc, xch_ax, rorc, xch_ax};
constexpr Seq kIntSar1{sign_cy, rorc, xch_ax, rorc, xch_ax};
constexpr Seq kIntShl1{xch_ax, add_aa, xch_ax, rolc};
constexpr std::uint32_t kIntStepBytes = 5, kIntSignStepBytes = 6;

// Unsigned int >> by 1-15.
constexpr Row kIntShr[16] = {
    {},
    {Form::Once, kIntShr1},
    {Form::DivideOrLoop, kIntShr1},
    {Form::DivideOrLoop, kIntShr1},
    {Form::DivideOrLoop, kIntShr1},
    {Form::DivideOrLoop, kIntShr1},
    {Form::DivideOrLoop, kIntShr1},
    {Form::DivideOrLoop, kIntShr1},
    {Form::Once, {x_zero_kept, xch_ax}},
    {Form::Once, {clr1_cy, rorc, x_zero, xch_ax}},
    {Form::Once, {ror, ror, and_a(63), x_zero, xch_ax}},
    {Form::Once, {ror, ror, ror, and_a(31), x_zero, xch_ax}},
    {Form::Once, {ror, ror, ror, ror, and_a(15), x_zero, xch_ax}},
    {Form::Once, {rol, rol, rol, and_a(7), x_zero, xch_ax}},
    {Form::Once, {rol, rol, and_a(3), x_zero, xch_ax}},
    {Form::Once, {rol, and_a(1), x_zero, xch_ax}},
};

// Signed int >> by 1-15; above 15 the sign fills both bytes.
constexpr Row kIntSar[16] = {
    {},
    {Form::Once, kIntSar1},
    {Form::DivideOrLoop, kIntSar1},
    {Form::DivideOrLoop, kIntSar1},
    {Form::DivideOrLoop, kIntSar1},
    {Form::DivideOrLoop, kIntSar1},
    {Form::DivideOrLoop, kIntSar1},
    {Form::DivideOrLoop, kIntSar1},
    {Form::Once, {x_from_a_kept, rolc, subc_aa}},
    {Form::Loop, kIntSar1},
    {Form::Loop, kIntSar1},
    {Form::Loop, kIntSar1},
    {Form::Loop, kIntSar1},
    {Form::Loop, kIntSar1},
    {Form::Loop, kIntSar1},
    {Form::Loop, kIntSar1},
};
constexpr Seq kIntSignFill{rolc, subc_aa, x_from_a_kept};

// Int << by 1-15.
constexpr Row kIntShl[16] = {
    {},
    {Form::Once, kIntShl1},
    {Form::Loop, kIntShl1},
    {Form::Loop, kIntShl1},
    {Form::Loop, kIntShl1},
    {Form::Loop, kIntShl1},
    {Form::Loop, kIntShl1},
    {Form::Loop, kIntShl1},
    {Form::Once, {a_zero_kept, xch_ax}},
    {Form::Once, {a_zero, xch_ax, add_aa}},
    {Form::Once, {a_zero, xch_ax, rol, rol, and_a(252)}},
    {Form::Once, {a_zero, xch_ax, rol, rol, rol, and_a(248)}},
    {Form::Once, {a_zero, xch_ax, rol, rol, rol, rol, and_a(240)}},
    {Form::Once, {a_zero, xch_ax, ror, ror, ror, and_a(224)}},
    {Form::Once, {a_zero, xch_ax, ror, ror, and_a(192)}},
    {Form::Once, {a_zero, xch_ax, ror, and_a(128)}},
};

// The sign masks of the divuw form of signed int >> by 1-7.
constexpr std::uint32_t kSignFix[8] = {0, 0x80, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC, 0xFE};

// Char >> and << by 1-7 (unsigned right shifts and all left shifts).
constexpr Seq kCharShr[8] = {
    {},
    {clr1_cy, rorc},
    {ror, ror, and_a(63)},
    {ror, ror, ror, and_a(31)},
    {ror, ror, ror, ror, and_a(15)},
    {rol, rol, rol, and_a(7)},
    {rol, rol, and_a(3)},
    {rol, and_a(1)},
};
constexpr Seq kCharShl[8] = {
    {},
    {add_aa},
    {rol, rol, and_a(252)},
    {rol, rol, rol, and_a(248)},
    {rol, rol, rol, rol, and_a(240)},
    {ror, ror, ror, and_a(224)},
    {ror, ror, and_a(192)},
    {ror, and_a(128)},
};
constexpr Seq kCharSar1{sign_cy, rorc};
constexpr Seq kCharSignFill{rolc, subc_aa};
constexpr Seq kCharShr1 = kCharShr[1];
constexpr Seq kCharShl1 = kCharShl[1];
constexpr std::uint32_t kCharSignStepBytes = 3, kCharStepBytes = 2;

bool is_int_kind(std::uint32_t k) {
    return (k >= kTyShort && k <= kTyUint) || k == kTyEnum;
}

// The value of a fold, wrapped to the type's width.
std::uint32_t wrap(std::uint32_t v, std::uint32_t kind, int bits) {
    return is_signed_kind(kind) ? sext(v, bits) : v & ((1u << bits) - 1);
}
// A counted loop over the body, the counter loaded with n.
void loop_times(std::uint32_t n, std::uint32_t bytes, const Seq& body) {
    Counter c;
    counter_claim(c);
    cemit4(kMov, kRImm, c.reg, n);
    counter_loop(c.reg, bytes, body.span());
    counter_release(c);
}

// AX divided by 2 to the power n (C saved around it when busy).
void divide_ax(std::uint32_t n) {
    const bool busy = isreg(C) != kFree;
    ENode owner;
    if (busy)
        cemit3(kPush, kPair, BC);
    else
        use_reg(C, &owner, kByte);
    cemit4(kMov, kRImm, C, 1u << n);
    cemit3(kDivuw, kByteReg, C);
    if (busy)
        cemit3(kPop, kPair, BC);
    else
        freereg(C);
}

void int_row(const Row& r, std::uint32_t n, std::uint32_t bytes, bool sign_fix) {
    if (r.form == Form::Once) {
        emit(r.seq.span());
    } else if (r.form == Form::DivideOrLoop && muldiv_mode() == 2) {
        divide_ax(n);
        if (sign_fix) {
            const std::uint32_t label = getlabel();
            cemit5(kBf, kABit, 0, 7 - n, label);
            cemit4(kOr, kRImm, A, kSignFix[n]);
            cemit3(kLabel, kBranch, label);
        }
    } else {
        loop_times(n, bytes, r.seq);
    }
}

void done_in_ax(ENode* value) {
    value->w[0] = kInReg;
    n_reg(value) = AX;
    n_ofs(value) = 0;
}

// Whether an unsigned int operand can be read by its high byte alone.
bool high_byte_readable(ENode* v) {
    switch (v->w[0]) {
    case kStatic:
    case kShortDirect:
    case kSregVar:
    case kFrame:
    case kRegVarOp:
        return true;
    case kAbsolute:
        return n_ofs(v) < 0xFF00;
    default:
        return false;
    }
}

// A byte register for a variable count while the value goes into AX (not A or X).
std::uint32_t count_register(ENode* count) {
    if (count->w[0] == kInReg && n_reg(count) >= C && n_reg(count) <= H) return n_reg(count);
    for (std::uint32_t r : {C, B, E, D, L, H})
        if (isreg(r) == kFree) {
            if (r == L || r == H) hluseflag = 1;
            return r;
        }
    return C;
}

// dec r; inc r; bz end: a count of 0 runs no step.
std::uint32_t skip_zero_count(std::uint32_t r) {
    const std::uint32_t end = getlabel();
    cemitf(kDec, kByteReg, r, 0, 0);
    cemitf(kInc, kByteReg, r, 0, 0);
    cemitf(kBz, kBranch, end, 0, 0);
    return end;
}

void int_variable(std::uint32_t opcode, ENode* value, ENode* count) {
    conv2char(count);
    cg_cregload(count_register(count), count);
    load_ax(value);
    // Loading the value may have moved the count on.
    const std::uint32_t r = n_reg(count);
    const std::uint32_t end = skip_zero_count(r);
    const std::uint32_t k = kind_of(value);
    if (opcode == kOpShl)
        counter_loop(r, kIntStepBytes, kIntShl1.span());
    else if (k == kTyUshort || k == kTyUint)
        counter_loop(r, kIntStepBytes, kIntShr1.span());
    else
        counter_loop(r, kIntSignStepBytes, kIntSar1.span());
    cemit3(kLabel, kBranch, end);
    freereg(r);
    done_in_ax(value);
}

void char_variable(std::uint32_t opcode, ENode* value, ENode* count) {
    conv2char(count);
    cg_cload(count);
    std::uint32_t r = n_reg(count);
    for (std::uint32_t to : {C, B}) {
        if (r == C || r == B) break;
        if (isreg(to) != kFree) continue;
        use_reg(to, count, kByte);
        emit_byte_move(to, r);
        freereg(r);
        r = n_reg(count) = to;
        break;
    }
    load_a(value);
    // A count left in A (C and B busy) has moved out of the value's way.
    r = n_reg(count);
    const std::uint32_t end = skip_zero_count(r);
    if (opcode == kOpShl)
        counter_loop(r, kCharStepBytes, kCharShl1.span());
    else if (is_signed_kind(kind_of(value)))
        counter_loop(r, kCharSignStepBytes, kCharSar1.span());
    else
        counter_loop(r, kCharStepBytes, kCharShr1.span());
    cemit3(kLabel, kBranch, end);
    freereg(n_reg(count));
}

void char_in_a(ENode* value) {
    value->w[0] = kInReg;
    n_reg(value) = A;
    n_ofs(value) = 0;
}

} // namespace

void cg_ishift(std::uint32_t opcode, ENode* value, ENode* count) {
    if (!is_const(count)) {
        int_variable(opcode, value, count);
        return;
    }
    const std::uint32_t n = arith::value(count);
    if (n == 0) return;
    const std::uint32_t k = kind_of(value);
    const bool unsigned_int = k == kTyUshort || k == kTyUint;
    if (opcode == kOpShr && !char_arith() && unsigned_int && n >= 8 && n <= 15 &&
        high_byte_readable(value)) {
        // Only the high byte takes part: it is shifted down as an unsigned char.
        if (value->w[0] == kRegVarOp) {
            const std::uint32_t high = X + 2 * n_reg(value) + 1;
            use_reg(A, value, kByte);
            emit_byte_move(A, high);
            char_in_a(value);
        } else {
            n_ofs(value) += 1;
        }
        const std::uint32_t type = n_type(value);
        settype(value, kTyUchar);
        ENode rest = count_node(n - 8);
        cg_cshift(opcode, value, &rest);
        // The value is still an unsigned int for the operators around it (C's conversions
        // would otherwise take the byte as a signed int).
        cg_cast(value, type, 1);
        return;
    }
    if (opcode == kOpShr && !is_signed_kind(k)) {
        if (n > 15 || is_const(value)) {
            make_const(value, n > 15 ? 0 : (arith::value(value) & 0xFFFF) >> n);
            return;
        }
        load_ax(value);
        int_row(kIntShr[n], n, kIntStepBytes, false);
    } else if (opcode == kOpShr) {
        if (is_const(value)) {
            make_const(value, sar32(sext(arith::value(value), 16), n > 15 ? 15 : n));
            return;
        }
        load_ax(value);
        if (n > 15)
            emit(kIntSignFill.span());
        else
            int_row(kIntSar[n], n, kIntSignStepBytes, true);
    } else {
        if (n > 15 || is_const(value)) {
            make_const(value, n > 15 ? 0 : wrap(arith::value(value) << n, k, 16));
            return;
        }
        load_ax(value);
        int_row(kIntShl[n], n, kIntStepBytes, false);
    }
    done_in_ax(value);
}

void cg_cshift(std::uint32_t opcode, ENode* value, ENode* count) {
    if (is_const(count) && arith::value(count) == 0) return;
    if (opcode == kOpShl && !char_arith()) {
        conv2int(value);
        cg_ishift(opcode, value, count);
        return;
    }
    if (!is_const(count)) {
        char_variable(opcode, value, count);
        return;
    }
    const std::uint32_t n = arith::value(count), k = kind_of(value);
    if (opcode == kOpShr && k == kTyChar) {
        const std::uint32_t m = n > 7 ? 7 : n;
        if (is_const(value)) {
            make_const(value, sar32(sext(arith::value(value), 8), m));
            return;
        }
        load_a(value);
        if (n > 7)
            emit(kCharSignFill.span());
        else if (n <= 2)
            for (std::uint32_t i = 0; i < n; ++i)
                emit(kCharSar1.span());
        else
            loop_times(n, kCharSignStepBytes, kCharSar1);
        char_in_a(value);
        return;
    }
    if (n >= 8) {
        make_const(value, 0);
        return;
    }
    if (is_const(value)) {
        const std::uint32_t v = arith::value(value) & 0xFF;
        make_const(value, wrap(opcode == kOpShr ? v >> n : v << n, k, 8));
        return;
    }
    load_a(value);
    emit((opcode == kOpShr ? kCharShr[n] : kCharShl[n]).span());
    char_in_a(value);
}

namespace {

void cg_bshift(std::uint32_t opcode, ENode* value, ENode* count) {
    if (is_const(count) && arith::value(count) == 0) return;
    if (char_arith()) {
        conv2char(value);
        settype(value, kTyUchar);
        cg_cshift(opcode, value, count);
        settype(value, kTyChar);
        return;
    }
    if (opcode == kOpShl && (!is_const(count) || arith::value(count) > 7)) {
        conv2int(value);
        cg_ishift(opcode, value, count);
        return;
    }
    core::CommData* b = core::current_block();
    b->code_bits |= 0x08;
    conv2char(value);
    settype(value, kTyUchar);
    cg_cshift(opcode, value, count);
    settype(value, kTyChar);
    b->code_bits &= ~0x08u;
}

// The long shift routines take their count in A (claimed through the call, so that the
// call's record shows A live).
void count_into_a(ENode* count) {
    cg_cregload(A, count);
}

} // namespace

void cg_lshift(std::uint32_t opcode, ENode* value, ENode* count) {
    const std::uint32_t k = kind_of(value);
    const bool arithmetic = opcode == kOpShr && k == kTyLong;
    if (is_const(count)) {
        std::uint32_t n = arith::value(count);
        if (n == 0) return;
        if (n >= 32 && !arithmetic) {
            make_const(value, 0);
            return;
        }
        if (n >= 32) n = n_sym(count) = 31;
        if (is_const(value)) {
            const std::uint32_t v = arith::value(value);
            make_const(value, opcode == kOpShl ? v << n : arithmetic ? sar32(v, n) : v >> n);
            return;
        }
    }
    if (!is_const(count)) conv2char(count);
    if (count->w[0] == kRtArea) cg_cload(count);
    if (opcode == kOpShl)
        long_area_call(value, rt::ls(rt::kLsh), rt::lu(rt::kLsh), count_into_a, count);
    else
        long_area_call(value, rt::ls(rt::kRsh), rt::lu(rt::kRsh), count_into_a, count);
    // A result moved to AX:BC (a saved argument area) has moved the count out of A.
    if (holds_reg(count->w[0])) freereg(n_reg(count));
}

void cg_shift(std::uint32_t opcode, ENode* value, ENode* count) {
    for (ENode* n : {count, value}) {
        const std::uint32_t k = kind_of(n);
        if ((k == kTyField || k == kTyUfield) && !is_const(n) && !holds_reg(n->w[0])) cg_bfload(n);
    }
    const std::uint32_t k = kind_of(value);
    if (k == kTyChar || k == kTyUchar)
        cg_cshift(opcode, value, count);
    else if (is_int_kind(k))
        cg_ishift(opcode, value, count);
    else if (k == kTyLong || k == kTyUlong)
        cg_lshift(opcode, value, count);
    else if (k == kTyBit)
        cg_bshift(opcode, value, count);
    else
        type_error("cg_shift opr=%d ltype=%d rtype=%d", opcode, k, kind_of(count));
}

} // namespace q3v::cg
