// Typed loads of the static model: a byte into a byte register, a word or an address into a
// pair, a bit field shifted down and masked, a bit into the carry flag; the address of an
// operand, indirection through a pointer, and the register arguments of a call.
#include "compiler/codegen_static/arith.h"
#include "compiler/codegen_static/emitter.h"
#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/field_sign.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/shared/walk.h"

namespace q3v::cgs {

using namespace q3v::core;
using namespace q3v::cg;

namespace {

// Each load writes instruction records and rewrites the descriptor `n` in place, so that the
// caller afterwards reads the value's location from the descriptor itself. cg_load picks a loader
// by type; cg_cload and cg_iload settle for a register that suits the operand, while cg_cregload
// and cg_iregload force a given one, and loadarg builds on these two. cg_indirect mostly turns a
// value into a pointer descriptor that a later load reads through. The shared state is the
// register tracker: the usual order is to claim the destination, emit the read, release the
// pointer registers and only then call loaded(), which overwrites the fields naming them.
constexpr std::uint8_t kMovw = 1, kAddw = 3, kMov = 10, kXch = 11, kAnd = 16, kDec = 21, kIncw = 22,
                       kRor = 30, kRol = 31, kRorc = 32, kPush = 60, kPop = 61, kMov1 = 100,
                       kSet1 = 104, kClr1 = 105, kNot1 = 106;

void check(const char* text) {
    cg_check("loads", text);
}

// Changes the descriptor only; the tracker is not told. The caller must have claimed `r` through
// getreg, use_reg or assreg, or do so right after.
void loaded(ENode* n, std::uint32_t r) {
    n->w[0] = kDInReg;
    d_reg(n) = r;
    d_ofs(n) = 0;
}

bool memory_byte(std::uint32_t k) {
    return k == kDArea || k == kDSaddr || k == kDSfr || k == kDStatic || is_abs(k);
}

// Kind 3000 with X, A, E and D all busy: the byte comes through A while AX is pushed.
bool indexed_crowded() {
    return isreg(kX) != kStFree && isreg(kA) != kStFree && isreg(kE) != kStFree &&
           isreg(kD) != kStFree;
}
// The pointer and index are released before the result register is chosen, so the index register
// can itself take the byte: with the index in C and prefer_b false, C has just become free and
// receives the value. The move out of A has to precede the pop, which gives A and X back to their
// owners.
std::uint32_t indexed_through_stack(ENode* n, bool prefer_b) {
    cemit3(kPush, 1, kAX);
    cemit2(kMov, aux_node(n) == nullptr || aux_node(n)->w[8] == kB ? 24 : 25);
    release_pointer(n);
    const std::uint32_t r = prefer_b || isreg(kC) != kStFree ? kB : kC;
    assreg(r, n, kTagByte);
    cemit4(kMov, 18, r, kA);
    cemit3(kPop, 1, kAX);
    loaded(n, r);
    return r;
}

// A function reached through the flash branch table gets its table address.
void address_of_symbol(std::uint32_t pair, ENode* n) {
    const std::uint32_t table = isflashadr(d_val(n));
    if (table != 0)
        cemit5(kMovw, 39, pair, d_val(n), table);
    else
        cemit5(kMovw, 16, pair, d_val(n), d_ofs(n));
}

bool array_or_function(ENode* n) {
    const std::uint32_t k = cg_tname(n);
    return k == kTyArray || k == kTyFunc;
}

// The first two tests keep sym_load away from descriptors that are not treated as symbols here.
// The answer matters for arrays: an array parameter holds a pointer, so its stored word is loaded,
// whereas another array's value is its address.
bool is_parameter(ENode* n) {
    return n->w[0] != kDIndirect && !is_abs(n->w[0]) &&
           (sym_load(d_val(n)).storage() & core::kStorageClassMask) == kStParam;
}

std::uint32_t str_label(ENode* n) {
    return get_strlabel(d_val(n), d_ofs(n));
}

// A value already in a register, its bytes put in order.
bool in_register(ENode* n) {
    if (n->w[0] == kDSwapped) cg_xchg(n);
    return n->w[0] == kDInReg;
}

} // namespace

// Offers the counter claim a list of byte registers with C and B first, leaving out both halves of
// `pointer`, so that the count cannot overwrite the address. With HL as pointer the list is C, B,
// X, E, D. A `pointer` that is neither HL nor DE excludes nothing.
void counted_loop(std::uint32_t count, std::uint32_t pointer, std::int32_t body,
                  void (*step)(bool)) {
    std::uint32_t order[7];
    std::size_t n = 0;
    for (std::uint32_t r : {kC, kB, kX, kL, kH, kE, kD}) {
        if ((r == kL || r == kH) && pointer == kHL) continue;
        if ((r == kE || r == kD) && pointer == kDE) continue;
        order[n++] = r;
    }
    const Counter c = counter_claim({order, n});
    cemit4(kMov, 2, c.reg, count);
    // The function pointer travels by its address because the callback takes a const void*; `step`
    // is a parameter of this function and so outlives the call. Inside the loop it is told `true`.
    counter_loop(
        c, static_cast<std::uint32_t>(body),
        [](const void* f) { (*static_cast<void (*const*)(bool)>(f))(true); }, &step, false);
    counter_release(c);
}

// Does nothing for other descriptor kinds, so loaders can call it without testing. It has to run
// after the read is emitted and before loaded(): once the descriptor says kDInReg, the pointer's
// register would stay claimed. The offset of an indirect operand is kept in regi_offset before the
// descriptor loses it.
void release_pointer(ENode* n) {
    if (n->w[0] == kDIndirect) {
        regi_offset = d_ofs(n);
        freereg(d_reg(n));
    } else if (n->w[0] == kDIndexed) {
        freereg(d_reg(n));
        if (ENode* idx = aux_node(n)) freereg(idx->w[8]);
    }
}

void cg_load(ENode* n) {
    const std::uint32_t k = cg_tname(n);
    if (k == kTyChar || k == kTyUchar)
        cg_cload(n);
    else if (word_kind(k) || k == kTyArray || k == kTyFunc)
        cg_iload(n);
    else if (k == kTyField || k == kTyUfield)
        cg_bfload(n);
    else if (k == kTyBit)
        cg_bload(n);
    else
        check("cg_load: unknown type");
}

// Constants and register variables go to whichever byte register getreg gives, memory and pointer
// operands through A. A value already in a register stays where it is, so a caller that needs a
// particular register uses cg_cregload.
void cg_cload(ENode* n) {
    if (in_register(n)) return;
    const std::uint32_t k = n->w[0];
    if (is_icon(k)) {
        const std::uint32_t r = getreg(n, kTagByte);
        // Only the low byte is loaded: 0x1FF becomes 0xFF.
        cemit4(kMov, 2, r, d_val(n) & 0xFF);
        loaded(n, r);
        return;
    }
    if (k == kDRegVar) {
        const std::uint32_t r = getreg(n, kTagByte);
        emit_load(kMov, r, n, 0);
        loaded(n, r);
        return;
    }
    if (memory_byte(k)) {
        use_reg(kA, n, kTagByte);
        emit_load(kMov, kA, n, 0);
        loaded(n, kA);
        return;
    }
    if (k == kDIndirect || k == kDIndexed) {
        isindex(n);
        // This test comes before A is claimed, because the stack route borrows A without claiming
        // it and leaves its owner undisturbed.
        if (k == kDIndexed && indexed_crowded()) {
            indexed_through_stack(n, false);
            return;
        }
        use_reg(kA, n, kTagByte);
        emit_load(kMov, kA, n, 0);
        release_pointer(n);
        loaded(n, kA);
        return;
    }
    check("cg_cload: unknown node id");
    loaded(n, d_reg(n));
}

void cg_iload(ENode* n) {
    if (in_register(n)) return;
    const std::uint32_t k = n->w[0];
    if (is_icon(k)) {
        const std::uint32_t rp = getreg(n, kTagWord);
        cemit4(kMovw, 1, rp, d_val(n));
        loaded(n, rp);
        return;
    }
    if (k == kDAddrConst) {
        const std::uint32_t rp = getreg(n, kTagAddr);
        address_of_symbol(rp, n);
        loaded(n, rp);
        return;
    }
    if (k == kDStr) {
        const std::uint32_t rp = getreg(n, kTagWord);
        cemit5(kMovw, 23, rp, 0, str_label(n));
        loaded(n, rp);
        return;
    }
    if (!issymbol(k) && k != kDIndirect) {
        check("cg_iload: unknown node id");
        loaded(n, d_reg(n));
        return;
    }
    // Ordinary words, and array parameters, which hold a pointer, are read from storage through
    // AX. What remains are arrays and functions whose address is the value, so nothing is read
    // from memory for them.
    if (!array_or_function(n) || (k != kDIndirect && !is_abs(k) && is_parameter(n))) {
        if (k == kDIndirect) isindex(n);
        use_reg(kAX, n, kTagWord);
        emit_load(kMovw, kAX, n, 0);
        release_pointer(n);
        loaded(n, kAX);
        return;
    }
    // The address of an array or function is its value.
    if (is_abs(k)) {
        const std::uint32_t rp = getreg(n, kTagAddr);
        cemit4(kMovw, 1, rp, d_ofs(n));
        loaded(n, rp);
        return;
    }
    if (k != kDIndirect) {
        const std::uint32_t rp = getreg(n, kTagAddr);
        address_of_symbol(rp, n);
        loaded(n, rp);
        return;
    }
    std::uint32_t rp = d_reg(n);
    const std::uint32_t ofs = d_ofs(n);
    // The pointer already is the address of the array's first byte; no record is written and the
    // pair stays claimed.
    if (ofs == 0) {
        loaded(n, rp);
        return;
    }
    if (rp == kAX) {
        cemit4(kAddw, 1, kAX, ofs);
        loaded(n, kAX);
        return;
    }
    // The offset must not be added to the register variable itself, which would change the
    // program's variable, so a copy in a fresh pair is adjusted instead.
    if (isreg(rp) == kStRegVar) {
        const std::uint32_t from = rp;
        rp = getreg(n, kTagAddr);
        pair_move(rp, from);
        d_reg(n) = rp;
    }
    // Offsets 1 to 3 become that many increments and need no other register. The offset is
    // unsigned here, so a negative one appears as a huge number and takes an add below.
    if (ofs <= 3) {
        for (std::uint32_t i = 0; i < ofs; ++i)
            cemit3(kIncw, 1, rp);
    } else if (isreg(kAX) == kStFree) {
        use_reg(kAX, n, kTagWord);
        cemit4(kMovw, 29, kAX, rp);
        cemit4(kAddw, 1, kAX, ofs);
        freereg(rp);
        rp = kAX;
    } else {
        // AX belongs to another value, so it is only borrowed for the add and never claimed; the
        // result is in `rp`, which the descriptor goes on to name.
        cemit4(2, 29, kAX, rp);
        cemit4(kAddw, 1, kAX, ofs);
        cemit4(2, 29, kAX, rp);
    }
    loaded(n, rp);
}

// Forces the word into `pair`. Variables and memory words normally pass through AX, so AX may be
// claimed even when another pair is the target; it is freed again once the value has moved on.
void cg_iregload(std::uint32_t pair, ENode* n) {
    const auto move_in = [&](std::uint32_t rp) {
        if (rp == pair) return;
        use_reg(pair, n, kTagWord);
        pair_move(pair, rp);
        freereg(rp);
    };
    if (n->w[0] == kDSwapped) cg_xchg(n);
    const std::uint32_t k = n->w[0];
    if (k == kDInReg) {
        move_in(d_reg(n));
        loaded(n, pair);
        // When the value was already in `pair`, move_in returned without claiming anything; this
        // records `n` as the owner with the word tag in either case.
        assreg(pair, n, kTagWord);
        return;
    }
    if (is_icon(k)) {
        use_reg(pair, n, kTagWord);
        cemit4(kMovw, 1, pair, d_val(n));
        loaded(n, pair);
        return;
    }
    if (k == kDAddrConst) {
        use_reg(pair, n, kTagAddr);
        address_of_symbol(pair, n);
        loaded(n, pair);
        return;
    }
    if (k == kDStr) {
        use_reg(pair, n, kTagWord);
        cemit5(kMovw, 23, pair, 0, str_label(n));
        loaded(n, pair);
        return;
    }
    if (!issymbol(k) && k != kDIndirect) {
        check("cg_iregload: unknown node id");
        loaded(n, pair);
        return;
    }
    if (array_or_function(n) && !(issymbol(k) && !is_abs(k) && is_parameter(n))) {
        if (is_abs(k)) {
            use_reg(pair, n, kTagAddr);
            cemit4(kMovw, 1, pair, d_ofs(n));
        } else if (k == kDIndirect) {
            const std::uint32_t rp = d_reg(n), ofs = d_ofs(n);
            if (ofs == 0) {
                move_in(rp);
            } else if (rp == pair && pair != kAX && ofs <= 4) {
                for (std::uint32_t i = 0; i < ofs; ++i)
                    cemit3(kIncw, 1, rp);
            } else {
                if (rp != kAX) {
                    use_reg(kAX, n, kTagWord);
                    cemit4(kMovw, 29, kAX, rp);
                    freereg(rp);
                }
                cemit4(kAddw, 1, kAX, ofs);
                if (pair != kAX) {
                    use_reg(pair, n, kTagWord);
                    cemit4(kMovw, 30, pair, kAX);
                    freereg(kAX);
                }
            }
        } else {
            use_reg(pair, n, kTagAddr);
            address_of_symbol(pair, n);
        }
        loaded(n, pair);
        assreg(pair, n, kTagWord);
        return;
    }
    // With AX in use, the stack copies the variable straight to the target without disturbing AX.
    // The variable's own pair is not freed, since the variable goes on living there.
    if (k == kDRegVar && pair != kAX && isreg(kAX) != kStFree) {
        use_reg(pair, n, kTagWord);
        cemit3(kPush, 1, d_reg(n));
        cemit3(kPop, 1, pair);
        loaded(n, pair);
        return;
    }
    if (k == kDIndirect) isindex(n);
    use_reg(kAX, n, kTagWord);
    emit_load(kMovw, kAX, n, 0);
    release_pointer(n);
    loaded(n, kAX);
    if (pair != kAX) {
        use_reg(pair, n, kTagWord);
        cemit4(kMovw, 30, pair, kAX);
        freereg(kAX);
        loaded(n, pair);
        assreg(pair, n, kTagWord);
    }
}

// Forces the byte into `reg`. move_in reads the descriptor's kind to decide whether the source
// register is freed, so it must run before the final loaded(); a register variable keeps its
// register.
void cg_cregload(std::uint32_t reg, ENode* n) {
    const auto move_in = [&](std::uint32_t r) {
        if (r == reg) return;
        use_reg(reg, n, kTagByte);
        byte_move(reg, r);
        if (n->w[0] != kDRegVar) freereg(r);
    };
    if (n->w[0] == kDIndexed) {
        isindex(n);
        // The stack route leaves the byte in B or C and the descriptor as kDInReg. That is why `k`
        // is read only after this point: the value then takes the register branch. Asking for B
        // when B is the target saves a further move.
        if (indexed_crowded()) indexed_through_stack(n, reg == kB);
    }
    const std::uint32_t k = n->w[0];
    if (k == kDSwapped) {
        cg_xchg(n);
        move_in(d_reg(n));
    } else if (k == kDInReg || k == kDRegVar) {
        move_in(d_reg(n));
    } else if (is_icon(k)) {
        use_reg(reg, n, kTagByte);
        cemit4(kMov, 2, reg, d_val(n) & 0xFF);
    } else if (memory_byte(k) || k == kDIndirect || k == kDIndexed) {
        if (k == kDIndirect) isindex(n);
        use_reg(kA, n, kTagByte);
        emit_load(kMov, kA, n, 0);
        release_pointer(n);
        loaded(n, kA);
        move_in(kA);
    } else {
        check("cg_cregload: unknown node id");
    }
    loaded(n, reg);
    assreg(reg, n, kTagByte);
}

// A field that lies within one byte is read as a byte and rotated into place in A; one that
// crosses the byte boundary or is wider than 8 bits is read as a word into AX and shifted there.
// Both ways end with a mask, a sign step for signed fields and a new type for the descriptor.
void cg_bfload(ENode* n) {
    const std::uint32_t k = n->w[0];
    if (!(k == kDIndirect || k == kDArea || k == kDSaddr || k == kDStatic || is_abs(k) ||
          k == kDIndexed)) {
        check("cg_bfload: unknown node");
        return;
    }
    const TypRec t = typ_load(cg_type(n));
    std::uint32_t p = t.bitpos();
    const std::uint32_t w = t.width();
    const std::uint32_t m = w >= 16 ? 0xFFFF : (1u << w) - 1;
    // Position 10 with width 3 lies in the high byte and passes; position 6 with width 4 reaches
    // bit 9 and needs the word path.
    if ((p > 7 || p + w <= 8) && w <= 8) {
        // A field without bits has the value 0: its storage is not read, but the pointer registers
        // still have to be released.
        if (w == 0) {
            release_pointer(n);
            const std::uint32_t r = getreg(n, kTagByte);
            cemit4(kMov, 2, r, 0);
            loaded(n, r);
            settype(n, kTyUchar);
            return;
        }
        std::uint32_t h = 0;
        // The position becomes relative to the high byte: bit 10 turns into bit 2 of the byte at
        // offset 1.
        if (p > 7) {
            p -= 8;
            h = 1;
        }
        if (k == kDIndirect || k == kDIndexed) isindex(n);
        use_reg(kA, n, kTagByte);
        emit_load(kMov, kA, n, h);
        release_pointer(n);
        // The shorter direction is taken, so at most four rotates are written: position 5 takes
        // three to the left instead of five to the right. Bits rotated around to the other end are
        // harmless because the mask below removes them.
        if (p >= 1 && p <= 4) {
            for (std::uint32_t i = 0; i < p; ++i)
                cemit4(kRor, 4, kA, 1);
        } else if (p >= 5 && p <= 7) {
            for (std::uint32_t i = 0; i < 8 - p; ++i)
                cemit4(kRol, 4, kA, 1);
        } else if (p != 0) {
            check("cg_bfload: illegal bitpos");
        }
        cemit4(kAnd, 2, kA, m);
        if (field_is_signed(t)) emit_field_sign(w, true);
        loaded(n, kA);
        settype(n, field_value_kind(t));
        return;
    }
    const std::uint32_t pointer = k == kDIndirect ? d_reg(n) : ~0u;
    if (k == kDIndirect) isindex(n);
    // Read again after isindex, which may have changed the pointer's register, and before
    // cg_iregload, which makes the descriptor name AX. The shift loop needs it to keep its counter
    // out of that pair.
    const std::uint32_t ptr_after = k == kDIndirect ? d_reg(n) : pointer;
    cg_iregload(kAX, n);
    // Shifts AX right by one: the bit leaving A passes through the carry into the top of X, so
    // 0x0100 becomes 0x0080. The carry is cleared at each step because the previous one leaves its
    // shifted-out bit there, which would otherwise enter A from above.
    const auto step = [](bool loop) {
        if (loop)
            cemitf(kClr1, 4, kCY, 0, 0);
        else
            cemit3(kClr1, 4, kCY);
        cemit4(kRorc, 4, kA, 1);
        cemit4(kXch, 0, kA, kX);
        cemit4(kRorc, 4, kA, 1);
        cemit4(kXch, 0, kA, kX);
    };
    if (p == 1 || p == 2) {
        for (std::uint32_t i = 0; i < p; ++i)
            step(false);
    } else if (p >= 3 && p <= 7) {
        counted_loop(p, ptr_after, 5, step);
    } else if (p != 0) {
        check("cg_bfload: illegal bitpos");
    }
    // X can only be masked through A, hence the exchanges. Fields of 8 bits or more keep the whole
    // low byte and skip this; position 6 with width 4 has the mask 0x000F, so X keeps four bits
    // and A is cleared.
    if ((m & 0xFF) != 0xFF) {
        cemit4(kXch, 0, kA, kX);
        cemit4(kAnd, 2, kA, m & 0xFF);
        cemit4(kXch, 0, kA, kX);
    }
    cemit4(kAnd, 2, kA, m >> 8);
    if (field_is_signed(t)) emit_field_sign(w, false);
    loaded(n, kAX);
    settype(n, field_value_kind(t));
}

// Leaves the bit in the carry flag and marks the descriptor kDCarry. No register holds the value
// then, so code that alters the carry before the bit is used would lose it.
void cg_bload(ENode* n) {
    const std::uint32_t k = n->w[0];
    if (k == kDCarry) return;
    if (k == kDBitOf) {
        ENode* inner = expr_node(d_aux(n));
        if (inner == nullptr) {
            check("cg_bload, unknown bit node");
            return;
        }
        // The inner operand takes over the bit number before it is evaluated, and its finished
        // descriptor then replaces the outer one.
        inner->w[0] = kDIdent;
        d_bit(inner) = d_val(n);
        cg_exp(inner);
        cg_bload(inner);
        movnode(n, inner);
        return;
    }
    if (is_icon(k)) {
        const std::uint32_t v = d_val(n);
        // The constant 2 complements the carry instead of setting it; otherwise the lowest bit
        // decides, so 3 sets it and 4 clears it.
        cemit3(v == 2 ? kNot1 : (v & 1) ? kSet1 : kClr1, 4, kCY);
    } else if (k == kDInReg) {
        cg_cregload(kA, n);
        // The rotate moves bit 0 of A into the carry; the other bits do not matter, and A is free
        // again.
        cemit4(kRorc, 4, kA, 1);
        freereg(kA);
    } else if (k == kDSfr) {
        cemit4(kMov1, 1, d_val(n), d_ofs(n) * 256 + d_bit(n));
    } else if (k == kDBitVar || k == kDSaddr || k == kDArea) {
        const std::uint32_t tk = cg_tname(n);
        const std::uint32_t bit =
            tk == kTyField || tk == kTyUfield ? typ_load(cg_type(n)).bitpos() : d_bit(n);
        // Byte offset and bit number share one operand: offset 2, bit 5 gives 517. A bit field
        // supplies its bit from its type, other operands from the descriptor.
        cemit4(kMov1, 0, d_val(n), d_ofs(n) * 256 + bit);
    } else {
        check("cg_bload, unknown bit node");
        return;
    }
    n->w[0] = kDCarry;
    settype(n, kTyBit);
}

// Puts an address into `pair` and leaves the descriptor indirect through it. The pair is not
// claimed here, so the caller must already have reserved it. For absolute operands and symbols the
// offset goes into the loaded address and is then cleared, as it would otherwise be added twice.
void cg_imload(std::uint32_t pair, ENode* n) {
    const std::uint32_t k = n->w[0];
    if (is_abs(k)) {
        cemit4(kMovw, 1, pair, d_ofs(n));
        d_ofs(n) = 0;
    } else if (is_icon(k)) {
        cemit4(kMovw, 1, pair, d_val(n));
    } else if (k == kDStr) {
        cemit5(kMovw, 23, pair, 0, str_label(n));
    } else if (issymbol(k)) {
        cemit5(kMovw, 16, pair, d_val(n), d_ofs(n));
        d_ofs(n) = 0;
    } else if (k == kDInReg) {
        cg_error(306);
        const std::uint32_t rp = d_reg(n);
        if (rp != pair) {
            pair_move(pair, rp);
            freereg(rp);
        }
    } else if (k == kDIndirect) {
        // Relabelled as a register variable so that the load copies the pointer itself and not the
        // word it points to; the offset stays in the descriptor for the later access.
        n->w[0] = kDRegVar;
        emit_load(kMovw, pair, n, 0);
    }
    n->w[0] = kDIndirect;
    d_reg(n) = pair;
}

// Makes `n` the object its value points to. The object itself is not read: a later load does that
// through the resulting descriptor.
void cg_indirect(ENode* n) {
    if (!ispora(cg_type(n))) cg_error(306);
    if (n->w[0] == kDSwapped) cg_xchg(n);
    const std::uint32_t k = n->w[0];
    if (is_icon(k) || k == kDIndirect || k == kDAddrConst) {
        cg_iload(n);
        n->w[0] = kDIndirect;
        d_ofs(n) = 0;
    } else if (issymbol(k)) {
        // A pointer variable living in a pair is used where it is, without a copy or a new claim.
        if (k == kDRegVar && is_pair(d_reg(n))) {
            n->w[0] = kDIndirect;
            d_ofs(n) = 0;
        } else {
            cg_iload(n);
            n->w[0] = kDIndirect;
        }
        const std::uint32_t tk = cg_tname(n);
        if (tk == kTyArray)
            d_type(n) = pointer_to(target_of(cg_type(n)));
        else if (tk != kTyPointer)
            cg_error(306);
    } else if (k == kDRegVar) {
        n->w[0] = kDIndirect;
        d_ofs(n) = 0;
    } else if (k == kDInReg) {
        // With HL in use, the address in AX may have to move to a pair that takes no displacement,
        // so the offset is added now and cleared.
        if (d_reg(n) == kAX && isreg(kHL) != kStFree && d_ofs(n) != 0) {
            cemit4(kAddw, 1, kAX, d_ofs(n));
            d_ofs(n) = 0;
        }
        n->w[0] = kDIndirect;
    } else if (k == kDStr) {
        const std::uint32_t rp = getreg(n, kTagAddr);
        cemit5(kMovw, 23, rp, 0, str_label(n));
        n->w[0] = kDIndirect;
        d_reg(n) = rp;
        d_ofs(n) = 0;
    } else if (k == kDIndexAddr) {
        // Base and index stay in their registers; only the kind changes, from the address to the
        // byte at it.
        n->w[0] = kDIndexed;
    } else {
        cg_error(306);
    }
}

namespace {

// The register arguments: a word through AX into BC or HL, a byte through A into C, B or H;
// AX and A are loaded directly.
struct ArgForm {
    // A zero `mask` marks a word, whose constant is passed on whole.
    std::uint32_t reg, via, tag;
    std::uint8_t op, move_mode, mask;
};
constexpr ArgForm kArgForms[] = {
    {kBC, kAX, kTagWord, kMovw, 30, 0}, {kHL, kAX, kTagWord, kMovw, 30, 0},
    {kC, kA, kTagByte, kMov, 18, 0xFF}, {kB, kA, kTagByte, kMov, 18, 0xFF},
    {kH, kA, kTagByte, kMov, 18, 0xFF},
};

void load_via(std::uint32_t reg, ENode* n) {
    if (is_byte(reg))
        cg_cregload(reg, n);
    else
        cg_iregload(reg, n);
}

} // namespace

// Places one argument in its fixed register and records `n` as the owner. Targets other than AX, A
// and those in the table are rejected by the check.
void loadarg(std::uint32_t reg, ENode* n) {
    // Every record of the load is marked as a call argument's.
    const ArgumentLoads mark;
    if (reg == kAX || reg == kA) {
        load_via(reg, n);
        return;
    }
    const ArgForm* f = nullptr;
    for (const ArgForm& a : kArgForms)
        if (a.reg == reg) f = &a;
    if (f == nullptr) {
        check("loadarg: illegal register");
        return;
    }
    // A constant goes straight to its register and leaves AX and A alone; for a byte, 0x1FF is cut
    // to 0xFF.
    if (is_icon(n->w[0])) {
        use_reg(reg, n, f->tag);
        cemit4(f->op, f->op == kMovw ? 1 : 2, reg, f->mask != 0 ? d_val(n) & f->mask : d_val(n));
    } else if (reg != kC && f->op == kMov && n->w[0] == kDRegVar && d_reg(n) == kD) {
        // The high half of DE goes to the high half of the pair with the pair itself.
        use_reg(pair_of(reg), n, kTagWord);
        cemit3(kPush, 1, kDE);
        cemit3(kPop, 1, pair_of(reg));
    } else {
        // The target is claimed only after the load, so a pointer held in it has been used and
        // released by then: a word read through HL can itself become the HL argument.
        load_via(f->via, n);
        use_reg(reg, n, f->tag);
        cemit4(f->op, f->move_mode, reg, f->via);
        freereg(f->via);
    }
    loaded(n, reg);
    assreg(reg, n, f->tag);
}

} // namespace q3v::cgs
