// Shifts of the static model: the byte sequences on A by 1-7 and the word table on AX by
// 1-15 as data, shifts of 8 and more as byte moves (a word in memory read by its one byte
// that matters), counted loops for the other counts and for a variable count.
#include "compiler/codegen_static/arith.h"
#include "compiler/codegen_static/emitter.h"
#include "compiler/codegen_static/handlers.h"
#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/const_fold.h"
#include "compiler/codegen/shared/opcodes.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/rt_numbers.h"
#include "compiler/codegen/shared/walk.h"

#include <array>

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;
using namespace q3v::cg::op;

namespace {

constexpr Step clr1_cy{kClr1, kByteReg, kCY};
using namespace cg::seq;
constexpr Step subc_aa_kept{kSubc, kAR, kA, kA, 0, true};
constexpr Step rolc_kept{kRolc, kByteReg, kA, 1, 0, true};

// A on its own, by 1-7: left, and right without the sign.
constexpr Seq kByteLeft[8] = {
    {},
    {add_aa},
    {add_aa, add_aa},
    {rol, rol, rol, and_a(0xF8)},
    {rol, rol, rol, rol, and_a(0xF0)},
    {ror, ror, ror, and_a(0xE0)},
    {ror, ror, and_a(0xC0)},
    {ror, and_a(0x80)},
};
constexpr Seq kByteRight[8] = {
    {},
    {clr1_cy, rorc},
    {ror, ror, and_a(0x3F)},
    {ror, ror, ror, and_a(0x1F)},
    {ror, ror, ror, ror, and_a(0x0F)},
    {rol, rol, rol, and_a(0x07)},
    {rol, rol, and_a(0x03)},
    {rol, and_a(0x01)},
};
// A char one place right with its sign, and its length in bytes.
constexpr Seq kByteSar1{rol, rorc, rorc};
constexpr std::uint32_t kByteSarBytes = 3;

// AX one place: left, right without the sign, right with it; their lengths in bytes.
constexpr Seq kWordShl1{xch_ax, add_aa, xch_ax, rolc};
constexpr Seq kWordShr1{clr1_cy, rorc, xch_ax, rorc, xch_ax};
constexpr Seq kWordSar1{rol, rorc, rorc, xch_ax, rorc, xch_ax};
constexpr std::uint32_t kWordStepBytes = 5, kWordSarBytes = 6;

// How AX is shifted by a constant count: once through a sequence, in a loop of the one-place
// step, or by the whole bytes then A by the rest.
enum class Form : std::uint8_t { None, Once, Loop, BytesThenA };
struct Row {
    Form form;
    Seq seq;
};
enum Dir : std::uint8_t { kShl, kShr, kSar };
constexpr std::uint32_t kStepBytes[3] = {kWordStepBytes, kWordStepBytes, kWordSarBytes};
constexpr Seq kOneStep[3] = {kWordShl1, kWordShr1, kWordSar1};

// By direction and count 1-15.
constexpr Row row(Dir d, std::uint32_t n) {
    if (n == 1) return {Form::Once, kOneStep[d]};
    if (n < 8) return {Form::Loop, {}};
    if (n == 8) {
        if (d == kShl) return {Form::Once, {a_zero_kept, xch_ax}};
        if (d == kShr) return {Form::Once, {x_zero_kept, xch_ax}};
        return {Form::Once, {x_from_a_kept, rolc_kept, subc_aa_kept}};
    }
    if (d == kShl) return {Form::BytesThenA, {a_zero, xch_ax}};
    if (d == kShr) return {Form::BytesThenA, {}};
    return {Form::Loop, {}};
}

void emit_seq(const Seq& s) {
    emit_steps(s.span());
}

void loaded(ENode* n, std::uint32_t kind, std::uint32_t reg) {
    n->w[0] = kind;
    d_reg(n) = reg;
    d_ofs(n) = 0;
    assreg(reg, n, is_pair(reg) ? kTagWord : kTagByte);
}

// A shifted by k (1-7): the table, or the nibble routine with -QL3 when `nibble` allows.
void byte_shift(bool left, std::uint32_t k, bool nibble) {
    if (k == 4 && nibble && ql3()) {
        cemit3(kRtcall, kRtCallt, left ? rt::kShl4 : rt::kShr4);
        return;
    }
    emit_seq(left ? kByteLeft[k] : kByteRight[k]);
}

constexpr std::uint32_t kWordCounters[] = {kC, kB, kE, kD, kL, kH};
constexpr std::uint32_t kByteCounters[] = {kC, kB, kX, kE, kD, kL, kH};

void loop_times(std::span<const std::uint32_t> order, std::uint32_t n, std::uint32_t bytes,
                const Seq& body) {
    const Counter c = counter_claim(order);
    cemitf(kMov, kRImm, c.reg, n, 0);
    counter_loop_steps(c, bytes, body.span());
    counter_release(c);
}

bool memory_word(std::uint32_t k) {
    return k == kDIndirect || k == kDArea || k == kDSaddr || k == kDStatic || k == kDAbsLow;
}

// One byte of a word in memory into A (AX claimed for the result).
void byte_of(ENode* l, std::uint32_t byte) {
    if (l->w[0] == kDIndirect) isindex(l);
    ENode src = *l;
    use_reg(kAX, l, kTagWord);
    emit_aluc(kMov, &src, byte, 1);
    if (src.w[0] == kDIndirect) freereg(d_reg(&src));
}

void const_word_shift(Dir d, ENode* l, std::uint32_t n) {
    const Row r = row(d, n);
    cg_iregload(kAX, l);
    switch (r.form) {
    case Form::Once:
        emit_seq(r.seq);
        break;
    case Form::Loop:
        loop_times(kWordCounters, n, kStepBytes[d], kOneStep[d]);
        break;
    case Form::BytesThenA:
        if (d == kShl) {
            emit_seq(r.seq);
            byte_shift(true, n - 8, false);
        } else {
            byte_shift(false, n - 8, false);
            emit_seq({x_zero, xch_ax});
        }
        break;
    case Form::None:
        break;
    }
    loaded(l, kDInReg, kAX);
}

// The count tested for zero, the body repeated by it; the count register is released.
void variable_loop(std::uint32_t counter, std::uint32_t bytes, const Seq& body, bool byte_test) {
    const std::uint32_t end = getlabel();
    const std::uint32_t pair = pair_of(counter);
    const bool low = counter == kC || counter == kE || counter == kL;
    if (!byte_test && low && isreg(high_of(pair)) == kStFree) {
        cemit3(kIncw, kPair, pair);
        cemit4(kDec, kByteReg, counter, 0);
    } else {
        cemit4(kDec, kByteReg, counter, 0);
        cemit4(kInc, kByteReg, counter, 0);
    }
    cemit3(kBz, kBranch, end);
    counter_loop_steps({counter, false}, bytes, body.span());
    genlabelo(end, 0);
    freereg(counter);
}

} // namespace

// A variable count as a byte in a register other than A and X, which the value needs.
void place_count(ENode* l, ENode* r) {
    conv2char(r);
    cg_cload(r);
    const std::uint32_t cr = d_reg(r);
    // AX's other byte: free, or a value in a register (the exchange below moves it).
    const std::uint32_t other = cr == kA ? kX : kA;
    ENode* owner = nullptr;
    if ((cr == kA || cr == kX) && isreg(other) == kStBusy)
        owner = other == kX ? regtbl[kAX].lnode : regtbl[kAX].hnode;
    const bool movable = owner == nullptr || (owner->w[0] == kDInReg && d_reg(owner) == other);
    if ((cr == kA || cr == kX) && movable && l->w[0] == kDInReg && is_pair(d_reg(l)) &&
        d_reg(l) != kAX) {
        // The value that loading the count pushed out of AX comes back by one exchange,
        // which leaves the count in the value's old pair, and a value in AX's other byte
        // in the pair's other byte.
        const std::uint32_t p = d_reg(l);
        cemit4(kXchw, kAxRp, kAX, p);
        freereg(p);
        freereg(cr);
        if (owner != nullptr) freereg(other);
        loaded(l, kDInReg, kAX);
        loaded(r, kDInReg, cr == kA ? high_of(p) : low_of(p));
        if (owner != nullptr) loaded(owner, kDInReg, cr == kA ? low_of(p) : high_of(p));
    } else if (cr == kA || cr == kX) {
        std::uint32_t to = kC;
        for (std::uint32_t c : kWordCounters)
            if (isreg(c) == kStFree) {
                to = c;
                break;
            }
        cg_cregload(to, r);
    }
}

void cg_ishift(std::uint32_t op, ENode* l, ENode* r) {
    const std::uint32_t lt = cg_tname(l);
    const bool sign = is_signed_kind(lt);
    const bool left = op == kOpShl;
    const Dir d = left ? kShl : sign ? kSar : kShr;
    if (iscon(r)) {
        std::uint32_t n = d_val(r);
        if (n == 0) {
            load_if_address(l, false);
            return;
        }
        if (n >= 16) {
            if (d != kSar) {
                make_const(l, 0);
                return;
            }
            n = 15;
        }
        if (iscon(l)) {
            const std::uint32_t v = d_val(l);
            d_val(l) = d == kShl   ? wrap_to(v << n, 16, sign)
                       : d == kShr ? (v & 0xFFFF) >> n
                                   : sar32(sext(v, 16), n);
            return;
        }
        const std::uint32_t k = l->w[0];
        if (!byte_arith() && d == kShr && n >= 8 &&
            (k == kDRegVar || k == kDArea || k == kDSaddr || k == kDStatic)) {
            if (k == kDRegVar) {
                use_reg(kA, l, kTagByte);
                cemit4(kMov, kAR, kA, high_of(d_reg(l)));
                loaded(l, kDInReg, kA);
            } else {
                d_ofs(l) += 1;
            }
            const std::uint32_t type = d_type(l);
            settype(l, kTyUchar);
            ENode rest = count_node(n - 8);
            cg_cshift(kOpShr, l, &rest);
            // The high byte's shift is still the unsigned int C makes of it: as an unsigned
            // char it would be promoted to a signed int by the operator around it.
            cast_to(l, type);
            return;
        }
        // A word just stored from AX is shifted there instead (its reload can go).
        if (memory_word(k) &&
            ((left && (n == 8 || !ql4()) && !isprestore(l, 2)) ||
             (!left && (n == 8 || (d == kShr && !ql4())))) &&
            n >= 8) {
            if (left) {
                byte_of(l, 0);
                if (n > 8) byte_shift(true, n - 8, true);
                cemit4(kMov, kRImm, kX, 0);
                loaded(l, kDInReg, kAX);
            } else {
                byte_of(l, 1);
                if (d == kSar) {
                    emit_seq({x_from_a_kept, rolc_kept, subc_aa_kept});
                    loaded(l, kDInReg, kAX);
                } else {
                    if (n > 8) byte_shift(false, n - 8, true);
                    cemit4(kMov, kRImm, kX, 0);
                    loaded(l, kDSwapped, kAX);
                }
            }
            return;
        }
        const_word_shift(d, l, n);
        return;
    }
    place_count(l, r);
    cg_iregload(kAX, l);
    loaded(l, kDInReg, kAX);
    const std::uint32_t counter = d_reg(r);
    variable_loop(counter, kStepBytes[d], kOneStep[d], false);
    loaded(l, kDInReg, kAX);
}

void cg_cshift(std::uint32_t op, ENode* l, ENode* r) {
    const std::uint32_t lt = cg_tname(l);
    const bool sign = lt == kTyChar;
    const bool left = op == kOpShl;
    if (const_of(r, 0)) {
        load_if_address(l, true);
        return;
    }
    if (!byte_arith() && left) {
        conv2int(l);
        cg_ishift(op, l, r);
        return;
    }
    if (iscon(r)) {
        std::uint32_t k = d_val(r);
        if (!(sign && !left)) {
            if (k > 7) {
                make_const(l, 0);
                return;
            }
            if (iscon(l)) {
                d_val(l) = left ? wrap_to(d_val(l) << k, 8, sign) : (d_val(l) & 0xFF) >> k;
                return;
            }
            cg_cregload(kA, l);
            byte_shift(left, k, true);
            loaded(l, kDInReg, kA);
            return;
        }
        if (iscon(l)) {
            d_val(l) = sar32(sext(d_val(l), 8), k > 7 ? 7 : k);
            return;
        }
        cg_cregload(kA, l);
        if (k > 7) {
            emit_seq({rolc_kept, subc_aa_kept});
        } else if (k <= 2) {
            for (std::uint32_t i = 0; i < k; ++i)
                emit_seq(kByteSar1);
        } else {
            loop_times(kByteCounters, k, kByteSarBytes, kByteSar1);
        }
        loaded(l, kDInReg, kA);
        return;
    }
    conv2char(r);
    cg_cload(r);
    std::uint32_t counter = d_reg(r);
    if (counter != kC && counter != kB) {
        const std::uint32_t to = isreg(kC) == kStFree   ? std::uint32_t{kC}
                                 : isreg(kB) == kStFree ? std::uint32_t{kB}
                                                        : counter;
        if (to != counter) cg_cregload(to, r);
        counter = d_reg(r);
    }
    cg_cregload(kA, l);
    loaded(l, kDInReg, kA);
    const Seq& body = left ? kByteLeft[1] : sign ? kByteSar1 : kByteRight[1];
    variable_loop(counter, sign && !left ? kByteSarBytes : 2, body, true);
    loaded(l, kDInReg, kA);
}

void cg_bshift(std::uint32_t op, ENode* l, ENode* r) {
    if (const_of(r, 0)) return;
    if (byte_arith()) {
        conv2char(l);
        settype(l, kTyUchar);
        cg_cshift(op, l, r);
        settype(l, kTyChar);
        return;
    }
    if (op == kOpShl && !(iscon(r) && d_val(r) >= 1 && d_val(r) <= 7)) {
        conv2int(l);
        cg_ishift(op, l, r);
        return;
    }
    // Byte arithmetic for the duration: a bit shifted right stays a byte.
    const bool saved = byte_arith_forced;
    byte_arith_forced = true;
    conv2char(l);
    settype(l, kTyUchar);
    cg_cshift(op, l, r);
    byte_arith_forced = saved;
}

} // namespace q3v::cgs
