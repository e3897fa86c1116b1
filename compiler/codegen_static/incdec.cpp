// Increment and decrement of the static model: in place where the target allows it (a
// register, the short direct area), else read, stepped and written back; the postfix value is
// formed by the opposite step on a copy, queued so that an unused value costs nothing.
#include "compiler/codegen_static/arith.h"
#include "compiler/codegen_static/handlers.h"
#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/stores.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/opcodes.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/rt_numbers.h"
#include "compiler/codegen/shared/walk.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;
using namespace q3v::cg::op;

namespace {

// The operator split into direction and whether the expression's value is the one from before the
// step. Each handler picks its step and the opposite undo step from `inc`, and looks at `post`
// when it forms the value.
struct IncStep {
    bool inc, post;
};
IncStep step_of(std::uint32_t opr) {
    switch (opr) {
    case kOpPreInc:
        return {true, false};
    case kOpPreDec:
        return {false, false};
    case kOpPostInc:
        return {true, true};
    case kOpPostDec:
        return {false, true};
    default:
        cg_fatal("Illegal operand.");
    }
}

// Deferred emission around the postfix value, unless a conditional expression is generated.
struct Deferred {
    // Kept so that the destructor closes the mode exactly when the constructor opened it, even if
    // t_questflag changes in between.
    bool on;
    explicit Deferred(bool always) : on(always || t_questflag == 0) {
        if (on) oprmode(1);
    }
    ~Deferred() {
        if (on) oprmode(0);
    }
};

// Turns the node into a register operand and makes it the register's owner in the tracker; the tag
// follows from whether `reg` is a pair.
void in_reg(ENode* n, std::uint32_t reg) {
    n->w[0] = kDInReg;
    d_reg(n) = reg;
    d_ofs(n) = 0;
    assreg(reg, n, is_pair(reg) ? kTagWord : kTagByte);
}

// A static object by address into a pointer pair: the operand becomes *pair.
void address_into(ENode* x, std::uint32_t pair) {
    // The pair is claimed while `x` still names the object, because the move below reads its
    // symbol and offset. Only then is the node rewritten and entered as the pair's owner.
    use_reg(pair, nullptr, kTagAddr);
    if (x->w[0] == kDStatic)
        cemit5(kMovw, kRpSym, pair, d_val(x), d_ofs(x));
    else
        cemit4(kMovw, kRpImm, pair, d_ofs(x) & 0xFFFF);
    x->w[0] = kDIndirect;
    d_reg(x) = pair;
    d_ofs(x) = 0;
    assreg(pair, x, kTagAddr);
}

} // namespace

void cg_cincdec(std::uint32_t opr, ENode* x) {
    const IncStep s = step_of(opr);
    const std::uint8_t op = s.inc ? kInc : kDec, undo = s.inc ? kDec : kInc;
    std::uint32_t k = x->w[0];
    if (k == kDIndirect || k == kDIndexed) isindex(x);
    // HL is preferred because the short table calls below need the address there with offset 0.
    // With neither pair free, the object is stepped through A instead.
    if ((k == kDStatic || k == kDAbsLow) && (isreg(kHL) == kStFree || isreg(kDE) == kStFree)) {
        address_into(x, isreg(kHL) == kStFree ? kHL : kDE);
        k = x->w[0];
    }
    // The destination is kept in `c`, since `x` is turned into the result register before the
    // store.
    ENode c = *x;
    const bool hl0 = k == kDIndirect && d_reg(x) == kHL && d_ofs(x) == 0;
    // The exchange gives the postfix value without an undo step: with 5 in memory, A is loaded
    // with 5, stepped to 6 and exchanged, leaving 6 in memory and the old 5 in A.
    if (s.post && (k == kDIndirect || k == kDIndexed)) {
        if (hl0 && ql3()) {
            use_reg(kA, x, kTagByte);
            cemit3(kRtcall, kRtCallt, s.inc ? rt::kApinch : rt::kApdech);
            freereg(kHL);
        } else {
            use_reg(kA, x, kTagByte);
            emit_aluc(kMov, &c, 0, 0);
            cemit4(op, kByteReg, kA, 0);
            emit_aluc(kXch, &c, 0, 0);
            release_pointer(&c);
        }
        in_reg(x, kA);
        return;
    }
    // After a step in place `x` still names the target, so a postfix value has to be loaded from
    // it again below.
    if (k == kDArea || k == kDSaddr) {
        cemit4(op, 3, d_val(x), d_ofs(x));
    } else if (k == kDSfr && (d_ofs(x) & 0xFF) < 0x20) {
        // An SFR in the short direct area (FF00H-FF1FH) steps in place.
        cemit4(op, 6, d_val(x), d_ofs(x));
    } else if (k == kDRegVar) {
        cemit4(op, kByteReg, d_reg(x), 0);
    } else if (hl0 && !s.post && ql3()) {
        use_reg(kA, x, kTagByte);
        cemit3(kRtcall, kRtCallt, s.inc ? rt::kInchl : rt::kDechl);
        freereg(kHL);
        in_reg(x, kA);
    } else if (k == kDStatic || is_abs(k) || k == kDIndexed || k == kDIndirect || k == kDSfr) {
        use_reg(kA, x, kTagByte);
        emit_aluc(kMov, &c, 0, 0);
        in_reg(x, kA);
        cemit4(op, kByteReg, kA, 0);
        // The pointer pair is released only after the store, which still addresses memory through
        // it.
        emit_store(kMov, x, &c, 0);
        release_pointer(&c);
    } else {
        cg_error(306);
        return;
    }
    Deferred d(false);
    if (s.post) {
        // The undo is exact even on wraparound: 255 incremented stores 0, and decrementing the
        // loaded 0 gives 255 again.
        cg_cload(x);
        cemit4(undo, kByteReg, d_reg(x), 0);
    }
}

void cg_iincdec(std::uint32_t opr, ENode* x) {
    const IncStep s = step_of(opr);
    const std::uint8_t op = s.inc ? kIncw : kDecw, undo = s.inc ? kDecw : kIncw;
    std::uint32_t k = x->w[0];
    if (k == kDIndirect) isindex(x);
    ENode c = *x;
    if (k == kDRegVar) {
        cemit3(op, kPair, d_reg(x));
    } else {
        // Only HL is tried, as the table call below accepts no other pair. Both `k` and `c` must
        // be refreshed afterwards, or they would still describe the object by address.
        if ((k == kDStatic || k == kDAbsLow) && isreg(kHL) == kStFree && ql2()) {
            address_into(x, kHL);
            k = x->w[0];
            c = *x;
        }
        if (!(k == kDSaddr || k == kDSfr || k == kDArea || is_abs(k) || k == kDStatic ||
              k == kDIndirect)) {
            cg_error(306);
            return;
        }
        if (k == kDIndirect && d_reg(x) == kHL && d_ofs(x) == 0 && ql2()) {
            use_reg(kAX, x, kTagWord);
            cemit3(kRtcall, kRtCallt, s.inc ? rt::kIncwhl : rt::kDecwhl);
            freereg(kHL);
            in_reg(x, kAX);
        } else {
            use_reg(kAX, x, kTagWord);
            emit_load(kMovw, kAX, &c, 0);
            cemit3(op, kPair, kAX);
            in_reg(x, kAX);
            // A word load through DE leaves DE moved on to the second byte; t_flag tells the store
            // so.
            if (c.w[0] == kDIndirect && d_reg(&c) == kDE) t_flag = 1;
            emit_store(kMovw, x, &c, 0);
            release_pointer(&c);
        }
    }
    Deferred d(false);
    if (s.post) {
        // The value is stepped back in AX, so a register variable that was stepped in place keeps
        // its new value.
        cg_iregload(kAX, x);
        cemit3(undo, kPair, kAX);
        in_reg(x, kAX);
    }
}

// Steps a pointer by the size of its target. Size 1 is an ordinary word step; a function pointer
// gets error 533 and no code.
void cg_pincdec(std::uint32_t opr, ENode* x) {
    const IncStep s = step_of(opr);
    const char* text = s.inc ? "++" : "--";
    const std::uint32_t type = cg_type(x);
    if (isfuncptr(type)) {
        cg_error(533, text);
        return;
    }
    const std::uint32_t size = typesize(target_of(type));
    if (size == 0) cg_error(533, text);
    if (size == 1) {
        cg_iincdec(opr, x);
        return;
    }
    if (x->w[0] == kDIndirect) isindex(x);
    ENode c = *x;
    // Small steps on a register variable repeat the one-step instruction: size 4 emits four of
    // them, while size 5 takes the single addition or subtraction through AX.
    if (x->w[0] == kDRegVar && size <= 4) {
        for (std::uint32_t i = 0; i < size; ++i)
            cemit3(s.inc ? kIncw : kDecw, kPair, d_reg(x));
    } else {
        if (!(issymbol(c.w[0]) || c.w[0] == kDIndirect)) {
            cg_error(306);
            return;
        }
        cg_iregload(kAX, x);
        cemit4(s.inc ? kAddw : kSubw, kRpImm, kAX, size);
        if (c.w[0] == kDIndirect && d_reg(&c) == kDE) t_flag = 1;
        emit_store(kMovw, x, &c, 0);
        in_reg(x, kAX);
    }
    {
        // The inner block ends the deferred mode before the pointer pair is freed below.
        Deferred d(false);
        if (s.post) {
            cg_iregload(kAX, x);
            cemit4(s.inc ? kSubw : kAddw, kRpImm, kAX, size);
            in_reg(x, kAX);
        }
    }
    if (c.w[0] == kDIndirect) freereg(d_reg(&c));
}

// A bit inverted in place (the assignment of the constant 2 inverts); the postfix value is
// the new bit inverted again.
void cg_bincdec(std::uint32_t opr, ENode* x) {
    // Only `post` matters here: adding or subtracting one flips a single bit either way.
    const IncStep s = step_of(opr);
    const std::uint32_t k = x->w[0];
    if (k != kDSfr && k != kDArea && k != kDSaddr && k != kDBitVar) {
        cg_error(306);
        return;
    }
    const ENode c = *x;
    ENode two = count_node(2);
    cg_assign(x, &two);
    // Queued even inside a conditional expression, unlike the byte, word and pointer forms.
    Deferred d(true);
    if (s.post) {
        ENode again = c;
        cg_bload(&again);
        cemit3(kNot1, kByteReg, kCY);
        use_reg(kA, x, kTagByte);
        // The rotate through carry brings the bit into bit 0 of A, which is why the node's bit
        // number becomes 0.
        cemit4(kRolc, kByteReg, kA, 1);
        in_reg(x, kA);
        d_bit(x) = 0;
    }
}

// A bit field: a one-bit field in the short direct area toggled, any other loaded, stepped
// and stored back; the postfix value is the stored one stepped back and masked.
void cg_bfincdec(std::uint32_t opr, ENode* x) {
    const IncStep s = step_of(opr);
    const TypRec t = typ_load(cg_type(x));
    const std::uint32_t w = t.width(), q = t.bitpos();
    if (x->w[0] == kDSaddr && w == 1) {
        // Taken before the exclusive-or, which works on `x`; the postfix value is read back
        // through this copy.
        ENode copy = *x;
        ENode one = count_node(1);
        cg_exmove(kOpXorAssign, x, &one);
        Deferred d(true);
        if (s.post) {
            cg_bload(&copy);
            cemit3(kNot1, kByteReg, kCY);
            use_reg(kA, x, kTagByte);
            cemit4(kRolc, kByteReg, kA, 1);
            in_reg(x, kA);
            settype(x, kTyUchar);
        }
        return;
    }
    // A field needs a word when it is wider than 8 bits or crosses out of the low byte: position 6
    // with width 4 does (6 + 4 > 8), position 3 with width 5 does not, nor does position 9 with
    // width 4, which lies wholly in the high byte.
    const bool word = w > 8 || (q < 8 && q + w > 8);
    incdec_field_flag = 0;
    if (x->w[0] == kDIndirect || x->w[0] == kDIndexed) isindex(x);
    ENode c = *x;
    cg_bfload(x);
    if (word) {
        // The pair step needs the whole word in a pair, so a field value left anywhere but AX is
        // moved there.
        if (x->w[0] != kDInReg || d_reg(x) != kAX) cg_iregload(kAX, x);
        cemit3(s.inc ? kIncw : kDecw, kPair, d_reg(x));
    } else {
        cemit4(s.inc ? kInc : kDec, kByteReg, d_reg(x), 0);
    }
    if (c.w[0] == kDIndirect && d_reg(&c) == kDE) {
        incdec_field_flag = 1;
        t_flag = 1;
    } else if (c.w[0] == kDIndirect && isreg(d_reg(&c)) != kStRegVar) {
        // The address pair is claimed again for `c`, with the offset in regi_offset, so that the
        // store reaches the field just read. A register variable is left as it is.
        assreg(d_reg(&c), &c, kTagAddr);
        d_ofs(&c) = regi_offset;
    }
    cg_assign(&c, x);
    // Raised again after the assignment so that it also holds for the reload of the postfix value.
    if (c.w[0] == kDIndirect && d_reg(&c) == kDE) incdec_field_flag = 1;
    movnode(x, &c);
    {
        Deferred d(false);
        if (s.post) {
            cg_load(x);
            const std::uint32_t m = bitmask(w);
            if (!word) {
                cemit4(s.inc ? kDec : kInc, kByteReg, d_reg(x), 0);
                cg_cregload(kA, x);
                // The mask drops what the undo borrows from beyond the field: a 3-bit field
                // holding 7 is incremented to 0, the reloaded 0 steps back to 255, and masking
                // with 7 gives 7.
                cemit4(kAnd, kRImm, kA, m & 0xFF);
                in_reg(x, kA);
            } else {
                cemit3(s.inc ? kDecw : kIncw, kPair, d_reg(x));
                cg_iregload(kAX, x);
                // The AND works on A, so the low byte is swapped in from X and back. With width 10
                // the low mask is 0xFF and the swap is skipped; only the high byte is masked, with
                // 3.
                if ((m & 0xFF) != 0xFF) {
                    cemit4(kXch, kAR, kA, kX);
                    cemit4(kAnd, kRImm, kA, m & 0xFF);
                    cemit4(kXch, kAR, kA, kX);
                }
                cemit4(kAnd, kRImm, kA, (m >> 8) & 0xFF);
                in_reg(x, kAX);
            }
        }
    }
    // Cleared on the way out so that later loads and stores do not see this field's setting.
    incdec_field_flag = 0;
}

} // namespace q3v::cgs
