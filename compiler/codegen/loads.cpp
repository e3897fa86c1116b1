// Typed loads: a char into a byte register, an int-sized value into a pair, a long into a
// long register, a bit into the carry flag.
#include "compiler/codegen/conversions_internal.h"
#include "compiler/codegen/emitter.h"
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/float_consts.h"
#include "compiler/codegen/func_address.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/operand.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/field_sign.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/tracker.h"
#include "compiler/codegen/update.h"

namespace q3v::cg {
namespace {

constexpr std::uint8_t kMovw = 1, kXchw = 2, kAddw = 3, kMov = 10, kXch = 11, kRorc = 32,
                       kMov1 = 100, kSet1 = 104, kClr1 = 105, kNot1 = 106, kRtcall = 200;
constexpr std::uint32_t kRtDellab = 129, kRtHlllab = 132;
constexpr std::uint32_t kLongViaLibrary = 0x80000;

void check(const char* text, ENode* node) {
    cg_check("cg_exp", text);
    node->w[0] = kInReg;
}

// An xchg step: a byte exchange with A (xch a,r) or a pair exchange with AX (xchw ax,rp).
struct Swap {
    bool pair;
    std::uint32_t reg;
};
// The sequences that put an exchanged long back in order, by state and long register.
struct LongRestore {
    std::uint32_t state, reg;
    Swap steps[5];
    int count;
};
constexpr LongRestore kLongRestore[] = {
    {kRegSwapped, AXBC, {{true, BC}}, 1},
    {kLongSwapBoth, AXBC, {{false, X}, {true, BC}, {false, X}}, 3},
    {kLongSwapLow, AXBC, {{false, C}, {false, X}, {false, B}}, 3},
    {kRegSwapped, BCDE, {{true, BC}, {true, DE}, {true, BC}}, 3},
    {kLongSwapBoth, BCDE, {{true, BC}, {false, X}, {true, DE}, {false, X}, {true, BC}}, 5},
    {kLongSwapLow, BCDE, {{false, B}, {false, E}, {false, C}, {false, D}, {false, B}}, 5},
};

bool is_memory(std::uint32_t s) {
    return is_memory_state(s);
}

// The pointer of an indirect operand (pointer_of) is released once the value is read.
void release_pointer(std::uint32_t ptr, std::uint32_t keep) {
    if (ptr != ~0u && ptr != keep) freereg(ptr);
}

void claim(std::uint32_t r, ENode* node, std::uint32_t type) {
    if (r == AXBC || r == BCDE)
        use_pair(r, node, type);
    else
        use_reg(r, node, type);
}

void loaded(ENode* node, std::uint32_t r) {
    node->w[0] = kInReg;
    n_reg(node) = r;
    n_ofs(node) = 0;
}

// The address of a static symbol (or of a function reached through the flash table) into a
// pair, claimed already.
void address_into(std::uint32_t r, const ENode* node) {
    const std::uint32_t sym = node->w[6];
    if (const std::uint32_t table = isflashadr(sym); table != 0)
        cemit5(kMovw, 39, r, sym, table);
    else
        cemit5(kMovw, 16, r, sym, node->w[7]);
}

// The operand is the address of a banked function: a long whose high word is the bank.
bool banked_address(const ENode* node) {
    return node->w[0] == kAddrConst && is_bank_ptr(node->w[5]);
}

// A long constant into two pairs: equal words copied from the low pair (no short form).
void long_constant(std::uint32_t low, std::uint32_t high, std::uint32_t lo, std::uint32_t hi) {
    cemit4(kMovw, 1, low, lo);
    if (lo == hi && low == AX)
        cemitf(kMovw, 30, high, AX, 0);
    else
        cemit4(kMovw, 1, high, hi);
}

} // namespace

void xchg_long(ENode* node) {
    // State 1000 takes the word exchange, which undoes itself.
    const std::uint32_t state = node->w[0] == kInReg ? std::uint32_t{kRegSwapped} : node->w[0];
    for (const LongRestore& r : kLongRestore) {
        if (r.state != state || r.reg != n_reg(node)) continue;
        for (int i = 0; i < r.count; ++i)
            cemit4(r.steps[i].pair ? kXchw : kXch, r.steps[i].pair ? 29 : 0,
                   r.steps[i].pair ? AX : A, r.steps[i].reg);
        node->w[0] = node->w[0] == kInReg ? kRegSwapped : kInReg;
        return;
    }
    check("cg_xchg: Unknown register", node);
}

void cg_cload(ENode* node) {
    const std::uint32_t s = node->w[0];
    if (s == kInReg) return;
    if (s == kRegSwapped) {
        cg_xchg(node);
        return;
    }
    if (s == kRegVarOp) {
        const std::uint32_t from = n_reg(node);
        const std::uint32_t r = getreg(node, kByte);
        emit_byte_move(r, from);
        loaded(node, r);
        return;
    }
    if (is_icon(s)) {
        const std::uint32_t r = getreg(node, kByte);
        cemit4(kMov, 2, r, n_sym(node) & 0xFF);
        loaded(node, r);
        return;
    }
    if (is_memory(s)) {
        if (s == kIndirect) isindex(node);
        claim(A, node, kByte);
        const std::uint32_t ptr = pointer_of(node);
        emit_load(kMov, A, node, 0);
        release_pointer(ptr, A);
        loaded(node, A);
        return;
    }
    check("cg_cload: unknown node id", node);
}

void cg_cregload(std::uint32_t r, ENode* node) {
    const std::uint32_t s = node->w[0];
    if (is_icon(s)) {
        claim(r, node, kByte);
        cemit4(kMov, 2, r, n_sym(node) & 0xFF);
    } else if (s == kInReg || s == kRegSwapped || s == kRegVarOp) {
        if (s == kRegSwapped) cg_xchg(node);
        const std::uint32_t from = n_reg(node);
        if (from == r) return;
        claim(r, node, kByte);
        emit_byte_move(r, from);
        if (s != kRegVarOp) freereg(from);
    } else if (is_memory(s)) {
        if (s == kIndirect) isindex(node);
        claim(A, node, kByte);
        const std::uint32_t ptr = pointer_of(node);
        emit_load(kMov, A, node, 0);
        release_pointer(ptr, A);
        if (r != A) {
            claim(r, node, kByte);
            emit_byte_move(r, A);
            freereg(A);
        }
    } else {
        check("cg_cregload: unknown node id", node);
        return;
    }
    loaded(node, r);
}

namespace {

// A word into a register: the value, or with `address` the place of the object (an array,
// a function, a structure taken by its address).
void iload(ENode* node, bool address) {
    const std::uint32_t s = node->w[0];
    if (s == kInReg) return;
    if (s == kRegSwapped) {
        cg_xchg(node);
        return;
    }
    if (s == kAddrConst && symi_load(node)) return;
    if (s == kAddrConst || (address && (s == kStatic || s == kShortDirect))) {
        const std::uint32_t r = getreg(node, kWord);
        address_into(r, node);
        loaded(node, r);
        return;
    }
    if (s == kOpStr) {
        const std::uint32_t r = getreg(node, kWord);
        cemit5(kMovw, 23, r, 0, string_label(node));
        loaded(node, r);
        return;
    }
    if (is_icon(s)) {
        const std::uint32_t r = getreg(node, kWord);
        cemit4(kMovw, 1, r, n_sym(node) & 0xFFFF);
        loaded(node, r);
        return;
    }
    if (s == kRtArea) {
        claim(AX, node, kWord);
        emit_load(kMovw, AX, node, 0);
        loaded(node, AX);
        return;
    }
    if (address && s == kAbsolute) {
        const std::uint32_t r = getreg(node, kWord);
        cemit4(kMovw, 1, r, n_ofs(node));
        loaded(node, r);
        return;
    }
    if (address && s == kFrame) {
        claim(AX, node, kWord);
        cemit4(kMovw, 29, AX, HL);
        cemit5(kAddw, 22, AX, n_ofs(node), n_sym(node));
        loaded(node, AX);
        return;
    }
    if (address && s == kIndirect) {
        // The address of an element: the pointer plus the offset.
        const std::uint32_t ofs = n_ofs(node);
        std::uint32_t r = n_reg(node);
        if (ofs == 0) {
            loaded(node, r);
            return;
        }
        if (regtbl[r].pstat == kRegVar) {
            const std::uint32_t from = r;
            r = getreg(node, kWord);
            emit_pair_move(r, from);
        }
        if (r == AX) {
            cemit4(kAddw, 1, AX, ofs);
        } else if (ofs <= 3) {
            for (std::uint32_t i = 0; i < ofs; ++i)
                cemit3(22, 1, r);
        } else if (isreg(AX) != kFree) {
            cemit4(kXchw, 29, AX, r);
            cemit4(kAddw, 1, AX, ofs);
            cemit4(kXchw, 29, AX, r);
        } else {
            claim(AX, node, kWord);
            cemit4(kMovw, 29, AX, r);
            cemit4(kAddw, 1, AX, ofs);
            freereg(r);
            r = AX;
        }
        loaded(node, r);
        return;
    }
    if (is_memory(s) && !address) {
        if (s == kIndirect) isindex(node);
        const std::uint32_t ptr = pointer_of(node);
        if (ptr != AX) claim(AX, node, kWord);
        emit_load(kMovw, AX, node, 0);
        release_pointer(ptr, AX);
        assreg(AX, node, kWord);
        loaded(node, AX);
        return;
    }
    check("cg_iload: unknown node id", node);
}

} // namespace

void cg_iload(ENode* node) {
    const std::uint32_t kind = type_kind(n_type(node));
    iload(node, kind == core::kTyArray || kind == core::kTyFunc);
}

void cg_addrload(ENode* node) {
    iload(node, true);
}

void cg_iregload(std::uint32_t pair, ENode* node) {
    if (node->w[0] == kRegSwapped) cg_xchg(node); // straightened in place: now in a pair
    const std::uint32_t s = node->w[0];
    if (s == kInReg && n_reg(node) == pair) return;
    const std::uint32_t kind = type_kind(n_type(node));
    const bool address = kind == core::kTyArray || kind == core::kTyFunc;
    if (is_icon(s)) {
        claim(pair, node, kWord);
        cemit4(kMovw, 1, pair, n_sym(node) & 0xFFFF);
    } else if (s == kOpStr) {
        claim(pair, node, kWord);
        cemit5(kMovw, 23, pair, 0, string_label(node));
    } else if ((s == kAddrConst && !is_frame_address(node)) ||
               (address && (s == kStatic || s == kShortDirect))) {
        claim(pair, node, kWord);
        address_into(pair, node);
    } else if (s == kRegVarOp) {
        claim(pair, node, kWord);
        emit_pair_move(pair, n_reg(node));
    } else if (s == kInReg || s == kAddrConst || s == kRtArea || is_memory(s)) {
        // Computed in a pair (AX for memory), then moved.
        cg_iload(node);
        if (node->w[0] != kInReg) return; // an internal check marked it
        const std::uint32_t from = n_reg(node);
        if (from == pair) return;
        conv::take(pair, node, kWord);
        emit_pair_move(pair, from);
    } else {
        check("cg_iregload: unknown node id", node);
        return;
    }
    loaded(node, pair);
}

void cg_lload(ENode* node) {
    const std::uint32_t s = node->w[0];
    if (s == kInReg) return;
    if (s == kRegSwapped || s == kLongSwapBoth || s == kLongSwapLow) {
        cg_xchg(node);
        return;
    }
    if (is_icon(s) || s == kOpFloat) {
        std::uint32_t lo = 0, hi = 0;
        constant_words(node, lo, hi);
        claim(AXBC, node, kHalf);
        long_constant(AX, BC, lo, hi);
        loaded(node, AXBC);
        return;
    }
    if (banked_address(node)) {
        cg_lregload(AXBC, node);
        return;
    }
    if (!is_memory(s)) {
        check("cg_lload, unknown node id", node);
        return;
    }
    // A pointer in AX or BC moves to DE or HL before AX:BC is claimed for the value: the claim
    // would otherwise move the pointer as an occupant and take its register for the value.
    if (s == kIndirect &&
        ((fs.norecpreg != 0 && isreg(DE) != kFree) || n_reg(node) == AX || n_reg(node) == BC))
        isindex(node);
    claim(AXBC, node, kHalf);
    const bool via_library = (blk().code_bits & kLongViaLibrary) != 0 &&
                             (s == kStatic || s == kAbsolute) &&
                             (isreg(DE) == kFree || isreg(HL) == kFree);
    if (s == kIndirect && n_reg(node) == DE) {
        emit_load(kMovw, AX, node, 0);
        cemit4(kMovw, 30, BC, AX);
        emit_load(kMovw, AX, node, 1);
        cemit4(kXchw, 29, AX, BC);
    } else if (via_library) {
        const bool de = isreg(DE) == kFree;
        const std::uint32_t pair = de ? DE : HL;
        if (s == kStatic)
            cemit5(kMovw, 16, pair, n_sym(node), n_ofs(node));
        else
            cemit4(kMovw, 1, pair, n_ofs(node));
        cemit3(kRtcall, 1, de ? kRtDellab : kRtHlllab);
        if (!de) hluseflag = 1;
    } else {
        emit_load(kMovw, AX, node, 2);
        cemit4(kMovw, 30, BC, AX);
        emit_load(kMovw, AX, node, 0);
    }
    // The load may have moved the pointer into an index pair: that pair is the one to free.
    release_pointer(pointer_of(node), AX);
    assreg(AXBC, node, kHalf);
    loaded(node, AXBC);
}

namespace {

// A byte through a pointer into A: [de] or [hl+n].
void byte_at(std::uint32_t ptr, std::uint32_t n) {
    if (ptr == DE)
        cemit4(kMov, 8, 4, 0);
    else
        cemit4(kMov, 8, 16, n);
}

// A long through a pointer into BC (low word) and DE (high word).
void indirect_into_bcde(ENode* node) {
    const std::uint32_t ptr = n_reg(node), n = n_ofs(node);
    if (ptr == DE) {
        for (std::uint32_t low : {C, B}) {
            byte_at(DE, 0);
            cemit3(22, 1, DE);
            cemit4(kMov, 18, low, A);
        }
        byte_at(DE, 0);
        cemit3(22, 1, DE);
        cemit4(kXch, 0, A, X);
        byte_at(DE, 0);
        cemit4(kMovw, 30, DE, AX);
        return;
    }
    const std::uint32_t order[] = {C, B, E, D};
    for (std::uint32_t i = 0; i < 4; ++i) {
        byte_at(HL, n + i);
        cemit4(kXch, 0, A, order[i]);
    }
}

// A long through a pointer into AX (low word) and BC (high word); DE ends where it began.
void indirect_into_axbc(ENode* node) {
    const std::uint32_t ptr = n_reg(node), n = n_ofs(node);
    if (ptr == DE) {
        for (int i = 0; i < 3; ++i)
            cemit3(22, 1, DE);
        for (std::uint32_t r : {B, C, X}) {
            byte_at(DE, 0);
            cemit3(23, 1, DE);
            cemit4(kMov, 18, r, A);
        }
        byte_at(DE, 0);
        cemit4(kXch, 0, A, X);
        return;
    }
    byte_at(HL, n + 2);
    cemit4(kXch, 0, A, C);
    byte_at(HL, n + 3);
    cemit4(kXch, 0, A, B);
    byte_at(HL, n);
    cemit4(kXch, 0, A, X);
    byte_at(HL, n + 1);
}

} // namespace

void cg_lregload(std::uint32_t code, ENode* node) {
    if (code != BCDE && code != AXBC) {
        check("cg_lregload: Unknown long register", node);
        return;
    }
    const std::uint32_t s0 = node->w[0];
    if (s0 == kRegSwapped || s0 == kLongSwapBoth || s0 == kLongSwapLow) cg_xchg(node);
    const std::uint32_t s = node->w[0];
    if (s == kInReg) {
        const std::uint32_t from = n_reg(node);
        if (from == code) return;
        if (from != BCDE && from != AXBC) {
            check("cg_lregload: illegal register", node);
            return;
        }
        move_pair(code, from);
        freereg(from);
        // The exchanges leave the word of the long's new outer pair in the outer pair it
        // left: a value held there (an operand waiting beside the long) is found there now.
        swap_records(code == AXBC ? AX : DE, code == AXBC ? DE : AX);
    } else if (is_icon(s) || s == kOpFloat) {
        std::uint32_t lo = 0, hi = 0;
        constant_words(node, lo, hi);
        claim(code, node, kHalf);
        if (code == AXBC)
            long_constant(AX, BC, lo, hi);
        else
            long_constant(BC, DE, lo, hi);
    } else if (banked_address(node)) {
        // The function's address into the low pair, its bank into the high one.
        const std::uint32_t low = code == AXBC ? AX : BC, high = code == AXBC ? BC : DE;
        cg_iregload(low, node);
        ENode bank;
        use_reg(high, &bank, kWord);
        bank_word(high, node->w[6]);
        freereg(low);
        freereg(high);
        claim(code, node, kHalf);
    } else if (s == kStatic || s == kAbsolute || s == kIndirect) {
        if (code == AXBC && s != kIndirect) {
            cg_lload(node);
            return;
        }
        if (s == kIndirect) isindex(node);
        const std::uint32_t ptr = pointer_of(node);
        // Through DE into BC:DE the pointer's pair is the value's high word: only BC is
        // claimed then. AX:BC leaves DE alone, so a long waiting there is moved out first.
        if (ptr != DE || code == AXBC)
            claim(code, node, kHalf);
        else
            claim(BC, node, kWord);
        if (s == kIndirect && code == BCDE)
            indirect_into_bcde(node);
        else if (s == kIndirect)
            indirect_into_axbc(node);
        else {
            emit_load(kMovw, AX, node, 0);
            cemit4(kMovw, 30, BC, AX);
            emit_load(kMovw, AX, node, 2);
            cemit4(kMovw, 30, DE, AX);
        }
        release_pointer(ptr, code == BCDE ? DE : AX);
    } else if (is_memory(s)) {
        if (code == BCDE) {
            ENode scratch;
            if (isreg(AX) == kFree) use_reg(AX, &scratch, kWord);
            emit_load(kMovw, AX, node, 2);
            cemit4(kMovw, 30, DE, AX);
            emit_load(kMovw, AX, node, 0);
            cemit4(kMovw, 30, BC, AX);
            if (regtbl[AX].lnode == &scratch) freereg(AX);
        } else {
            claim(code, node, kHalf);
            emit_load(kMovw, AX, node, 2);
            cemit4(kMovw, 30, BC, AX);
            emit_load(kMovw, AX, node, 0);
        }
    } else {
        check("cg_lregload: unknown node id", node);
        return;
    }
    assreg(code, node, kHalf);
    loaded(node, code);
}

void cg_lhalfload(std::uint32_t pair, ENode* node, std::uint32_t half) {
    const std::uint32_t s = node->w[0];
    if (s == kInReg && (n_reg(node) == BCDE || n_reg(node) == AXBC)) {
        const std::uint32_t from = n_reg(node) == BCDE ? (half ? DE : BC) : (half ? BC : AX);
        emit_pair_move(pair, from);
        return;
    }
    if (!is_memory(s)) {
        cg_check("cg_exp", "cg_lhalfload: unknown node id");
        return;
    }
    // The low-word load through DE left DE on the second byte.
    const bool de = s == kIndirect && n_reg(node) == DE;
    const std::uint32_t extra = half == 0 ? 0 : de ? 1 : 2;
    const std::uint32_t ptr = pointer_of(node);
    // A long in the argument area: the word after the area's first one for the high half.
    emit_load(kMovw, AX, node, extra);
    emit_pair_move(pair, AX);
    if (half != 0) release_pointer(ptr, pair);
}

void cg_bload_node(ENode* node) {
    const std::uint32_t s = node->w[0];
    if (s == kInCarry) return;
    // The bit of a bit-field is its position in the type record.
    const core::TypRec t = core::typ_load(n_type(node));
    const bool field = t.kind_code() == core::kTyField || t.kind_code() == core::kTyUfield;
    const std::uint32_t bit = field ? t.bitpos() : n_bit(node);
    if (s == kOpBitOf) {
        // v.n: the variable evaluated, then its bit n.
        const std::uint32_t number = n_sym(node);
        ENode* var = expr_node(n_left(node));
        cg_exp(var);
        movnode(node, var);
        n_bit(node) = number;
        cg_bload_node(node);
        return;
    }
    if (is_icon(s)) {
        const std::uint32_t v = n_sym(node);
        cemit2(v == 2 ? kNot1 : (v & 1) ? kSet1 : kClr1, 4);
    } else if (s == kInReg) {
        cg_cregload(A, node);
        cemit4(kRorc, 4, A, 1);
        freereg(A);
    } else if (s == kSfr) {
        cemit4(kMov1, 1, n_sym(node), (n_ofs(node) << 8) | bit);
    } else if (s == kSregVar || s == kShortDirect || s == kBitVar) {
        cemit4(kMov1, 0, n_sym(node), (n_ofs(node) << 8) | bit);
    } else if (s == kRtArea) {
        cemit4(kMov1, 0, 0, (n_reg(node) << 8) | bit);
        freereg(n_reg(node));
    } else {
        cg_check("cg_exp", "cg_bload, unknown bit node");
    }
    node->w[0] = kInCarry;
    n_ofs(node) = 0;
    settype(node, core::kTyBit);
}

namespace {

constexpr std::uint8_t kAnd = 16, kDec = 21, kRor = 30, kRol = 31, kPush = 60, kPop = 61, kBnz = 74,
                       kDbnz = 90;

// AX shifted right by one through the carry.
void shift_ax_right() {
    cemitf(kClr1, 4, 0, 0, 0);
    cemit4(kRorc, 4, A, 1);
    cemit4(kXch, 0, A, X);
    cemit4(kRorc, 4, A, 1);
    cemit4(kXch, 0, A, X);
}

} // namespace

void cg_bfload(ENode* node) {
    const std::uint32_t s = node->w[0];
    if (s != kShortDirect && s != kStatic && s != kAbsolute && s != kFrame && s != kIndirect) {
        check("cg_bfload: unknown node", node);
        return;
    }
    const core::TypRec t = core::typ_load(n_type(node));
    std::uint32_t pos = t.bitpos();
    const std::uint32_t width = t.width();
    const std::uint32_t mask = width >= 16 ? 0xFFFF : (1u << width) - 1;
    if ((pos >= 8 || pos + width <= 8) && width <= 8) {
        std::uint32_t extra = 0;
        if (pos >= 8) extra = 1, pos -= 8;
        std::uint32_t r = A;
        if (width == 0) {
            r = getreg(node, kByte);
            cemit4(kMov, 2, r, 0);
        } else {
            // The pointer is the pair the element's address settles in (an address computed
            // in AX moves to DE or HL), released once the byte is read.
            if (s == kIndirect) isindex(node);
            const std::uint32_t ptr = pointer_of(node);
            claim(A, node, kByte);
            emit_load(kMov, A, node, extra);
            release_pointer(ptr, A);
            if (width == 1 && pos == 4) {
                cemit4(kMov1, 2, 0, 4);
                cemit4(kMov, 2, A, 0);
                cemit4(33, 4, A, 1);
            } else {
                for (std::uint32_t i = 0; i < (pos <= 4 ? pos : 8 - pos); ++i)
                    cemit4(pos <= 4 ? kRor : kRol, 4, A, 1);
                cemit4(kAnd, 2, A, mask);
            }
            if (core::field_is_signed(t)) emit_field_sign(width, true);
        }
        loaded(node, r);
        settype(node, core::field_value_kind(t));
        return;
    }
    if (pos >= 8) {
        check("cg_bfload: illegal bitpos", node);
        return;
    }
    // A pointer held anywhere but HL is read through DE (one in BC or AX moves there), which
    // a store after this load may still need: the shift's counter keeps off D and E.
    const bool via_de = s == kIndirect && n_reg(node) != HL;
    cg_iload(node);
    if (pos == 1 || pos == 2) {
        for (std::uint32_t i = 0; i < pos; ++i)
            shift_ax_right();
    } else if (pos >= 3) {
        counted_loop(pos, via_de, 5, shift_ax_right);
    }
    if ((mask & 0xFF) != 0xFF) {
        cemit4(kXch, 0, A, X);
        cemit4(kAnd, 2, A, mask & 0xFF);
        cemit4(kXch, 0, A, X);
    }
    cemit4(kAnd, 2, A, mask >> 8);
    if (core::field_is_signed(t)) emit_field_sign(width, false);
    settype(node, core::field_value_kind(t));
}

} // namespace q3v::cg
