// Calls of the run-time library's arithmetic: each operand is put where the routine takes it
// (a byte in _@RTARG0 and A, a word in _@RTARG0 and AX, a long or float in _@RTARG0-3 and
// _@RTARG4 with AX), the routine is called, and the left node names the result's place.
#include "compiler/codegen/arith.h"
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/func_address.h"
#include "compiler/codegen/gen.h"
#include "compiler/codegen/opcodes.h"
#include "compiler/codegen/operators.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/shared/operand_types.h"
#include "compiler/codegen/tracker.h"

namespace q3v::cg {

using namespace core;

namespace {

constexpr std::uint32_t kQuickLongBit = 0x80000;
constexpr std::uint32_t kRtArg3 = RTARG0 + 3;

std::uint32_t choose(const ENode* left, std::uint32_t sidx, std::uint32_t uidx) {
    return is_signed_kind(kind_of(left)) ? sidx : uidx;
}

bool in_area(ENode* n, std::uint32_t code) {
    return n->w[0] == kRtArea && n_reg(n) == code;
}

void store_byte(std::uint32_t code) {
    cemit5(op::kMov, op::kSaddrA, A, 0, code);
}
void store_word(std::uint32_t word) {
    cemit5(op::kMovw, op::kSaddrpAx, AX, 0, word);
}
void load_word(std::uint32_t word) {
    cemit5(op::kMovw, op::kAxSaddrp, AX, 0, word);
}
void word_imm(std::uint32_t word, std::uint32_t v) {
    cemit5(op::kMovw, op::kSaddrpImm, 0, word, v & 0xFFFF);
}
void ax_imm(std::uint32_t v) {
    cemit4(op::kMovw, op::kRpImm, AX, v & 0xFFFF);
}
void ax_from(std::uint32_t pair) {
    cemit4(op::kMovw, op::kAxRp, AX, pair);
}

// Where a long or float operand is placed: D0 is _@RTARG0-3, D4 the low word _@RTARG4 with
// the high word in AX.
enum class Dest { D0, D4 };

// AX borrowed for a copy through it: pushed around the copy when it holds a value.
// Set while a placement holds AX itself (it was free): the copy needs no save.
bool g_ax_held = false;

struct AxBorrow {
    bool saved = false;
    explicit AxBorrow(bool needed) {
        if (needed && !g_ax_held && isreg(AX) != kFree) {
            cemit3(op::kPush, op::kPair, AX);
            saved = true;
        }
    }
    ~AxBorrow() {
        if (saved) cemit3(op::kPop, op::kPair, AX);
    }
};

bool static_object(const ENode* n) {
    return n->w[0] == kStatic || n->w[0] == kAbsolute;
}

// The long at a static or absolute address through the library's pointer loads.
void quick_load(ENode* n, Dest d) {
    const bool de = isreg(DE) == kFree;
    const std::uint32_t pair = de ? DE : HL;
    if (n->w[0] == kAbsolute)
        cemit4(op::kMovw, op::kRpImm, pair, n_ofs(n));
    else
        cemit5(op::kMovw, op::kRpSym, pair, n_sym(n), n_ofs(n));
    if (!de) hluseflag = 1;
    const bool low = d == Dest::D0;
    rt_callt(de ? (low ? rt::kDell03 : rt::kDella4) : (low ? rt::kHlll03 : rt::kHllla4));
}

// The placement of one 32-bit operand; `flags` adds a banked function's call-kind byte to
// its high word (the conversions of banked pointers).
void place_at(ENode* n, Dest d, bool flags);

// The destination words and a free AX are marked in use while the copy is written, so that
// every record carries their liveness; D4 keeps AX (the high word) until the call.
void place(ENode* n, Dest d, bool flags) {
    const bool to0 = d == Dest::D0;
    const std::uint32_t first = to0 ? RTW0 : RTW2, last = to0 ? RTW0 + 1 : RTW2;
    for (std::uint32_t w = first; w <= last; ++w)
        if (isreg(w) == kFree) assreg(w, n, kWord);
    g_ax_held = isreg(AX) == kFree;
    if (g_ax_held) assreg(AX, n, kWord);
    place_at(n, d, flags);
    if (g_ax_held && to0) freereg(AX);
    g_ax_held = false;
}

void place_at(ENode* n, Dest d, bool flags) {
    const std::uint32_t s = n->w[0];
    const bool to0 = d == Dest::D0;
    const std::uint32_t lo = to0 ? RTW0 : RTW2, hi = RTW0 + 1;
    if (s >= kOpFloat && s <= kOpIcon3) {
        std::uint32_t low = 0, high = 0;
        constant_words(n, low, high);
        if (is_bank_ptr(n_type(n))) high &= 0xFF;
        word_imm(lo, low);
        if (to0)
            word_imm(hi, high);
        else
            ax_imm(high);
        return;
    }
    if (s == kAddrConst && is_bank_ptr(n_type(n))) {
        // The code address (or the extension-table entry), then the bank number; the
        // conversions carry the call-kind byte in its high byte.
        AxBorrow keep(to0);
        const std::uint32_t sym = n_sym(n), table = isflashadr(sym);
        if (table != 0)
            ax_imm(table);
        else
            cemit5(op::kMovw, op::kRpSym, AX, sym, n_ofs(n));
        store_word(lo);
        if (flags)
            bank_word(AX, sym);
        else if (table != 0)
            ax_imm(0);
        else
            cemitf(op::kMovw, op::kRpBank, AX, sym, 0);
        if (to0) store_word(hi);
        return;
    }
    if (s == kInReg && n_reg(n) == BCDE) {
        AxBorrow keep(to0);
        ax_from(BC);
        store_word(lo);
        ax_from(DE);
        if (to0) store_word(hi);
        return;
    }
    if (s == kInReg && n_reg(n) == AXBC) {
        store_word(lo);
        ax_from(BC);
        if (to0) store_word(hi);
        return;
    }
    if (in_area(n, RTL1)) {
        if (to0) {
            AxBorrow keep(true);
            load_word(RTW2);
            store_word(RTW0);
            load_word(RTW2 + 1);
            store_word(RTW0 + 1);
        }
        freereg(RTL1);
        if (!to0) load_word(RTW2 + 1);
        return;
    }
    if (in_area(n, RTL0)) {
        if (to0) return;
        load_word(RTW0);
        store_word(RTW2);
        load_word(RTW0 + 1);
        freereg(RTL0);
        return;
    }
    if (static_object(n) && (blk().code_bits & kQuickLongBit) &&
        (isreg(DE) == kFree || isreg(HL) == kFree)) {
        quick_load(n, d);
        return;
    }
    // A pointer in AX goes to its index pair before AX is borrowed: the borrow would save the
    // pointer itself, and its pop would take whatever the move spilled above it.
    if (s == kIndirect && n_reg(n) == AX) {
        isindex(n);
        if (!g_ax_held && isreg(AX) == kFree) {
            assreg(AX, n, kWord);
            g_ax_held = true;
        }
    }
    AxBorrow keep(to0);
    cg_lhalfload(AX, n, 0);
    store_word(lo);
    cg_lhalfload(AX, n, 1);
    if (to0) store_word(hi);
}

// The node now names _@RTARG0-3.
void bind_low_area(ENode* n) {
    assreg(RTL0, n, kHalf);
    n->w[0] = kRtArea;
    n_reg(n) = RTL0;
    n_ofs(n) = 0;
}

// The long area saved when register variables live in _@RTARG6-7 and the area is taken.
bool save_low_area(bool both_words) {
    if (rt67rvarf == 0) return false;
    const bool w0 = isreg(RTW0) != kFree, w1 = isreg(RTW0 + 1) != kFree;
    if (both_words ? !(w0 && w1) : !(w0 || w1)) return false;
    push_reg(RTL0);
    freereg(RTL0);
    return true;
}

// The result left in _@RTARG0-3 moved to AX:BC (the area goes back to its saved owner).
void result_to_axbc(ENode* n) {
    freereg(RTL0);
    use_pair(AXBC, n, kHalf);
    load_word(RTW0 + 1);
    cemit4(op::kMovw, op::kRpAx, BC, AX);
    load_word(RTW0);
    n->w[0] = kInReg;
    n_reg(n) = AXBC;
}

void ftolu_call() {
    const std::uint32_t neg = getlabel(), end = getlabel();
    cemit5(op::kBt, 0, 0, (kRtArg3 << 8) | 7, neg);
    rt_call(rt::kFtolu);
    cg_jmp(end);
    genlabel(neg, 0);
    rt_call(rt::kFtols);
    genlabel(end, 0);
}

// Another operand's library result waiting in the low area (a product whose partner is
// converted for it through the library) moves to the upper area, where the binary call's
// placement finds it, before this operand takes the low one.
void clear_low_area(ENode* n) {
    if (in_area(n, RTL0)) return;
    if (isreg(RTW0) == kFree && isreg(RTW0 + 1) == kFree) return;
    use_pair(RTL0, n, kHalf);
}

void unary(ENode* n, std::uint32_t idx, bool flags, void (*before_call)(ENode*) = nullptr,
           ENode* arg = nullptr) {
    const bool saved = n->w[0] != kRtArea && save_low_area(false);
    if (!saved) clear_low_area(n);
    if (n->w[0] == kRegSwapped || n->w[0] == kLongSwapBoth || n->w[0] == kLongSwapLow) cg_xchg(n);
    // A value in registers leaves them once it is in the area.
    const std::uint32_t from = n->w[0] == kInReg ? n_reg(n) : ~0u;
    place(n, Dest::D0, flags);
    if (from != ~0u) freereg(from);
    bind_low_area(n);
    if (before_call != nullptr) before_call(arg);
    if (idx == rt::kFtolu)
        ftolu_call();
    else
        rt_call(idx);
    if (saved) result_to_axbc(n);
}

bool commutative(std::uint32_t idx) {
    for (rt::LongOp o : {rt::kMul, rt::kAdd, rt::kBand, rt::kBor, rt::kBxor})
        if (idx == rt::lu(o) || idx == rt::ls(o)) return true;
    return idx == rt::kFmul || idx == rt::kFadd;
}

void swap_nodes(ENode* a, ENode* b) {
    ENode t;
    movnode(&t, a);
    movnode(a, b);
    movnode(b, &t);
}

// Left in _@RTARG4-7 and right in _@RTARG0-3: the two areas exchanged through AX, which ends
// holding the right operand's high word.
void exchange_areas(bool bank) {
    load_word(RTW0);
    for (std::uint32_t b : {RTARG0 + 4, RTARG0 + 5}) {
        cemit4(op::kXch, op::kAR, A, X);
        cemit5(op::kXch, op::kASaddr, A, 0, b);
    }
    store_word(RTW0);
    if (bank) {
        cemit5(op::kMov, op::kASaddr, A, 0, RTARG0 + 6);
        cemit5(op::kXch, op::kASaddr, A, 0, RTARG0 + 2);
        cemit4(op::kMov, op::kRImm, X, 0);
        cemit4(op::kXch, op::kAR, A, X);
        cemit5(op::kMov, op::kSaddrImm, 0, kRtArg3, 0);
        return;
    }
    load_word(RTW2 + 1);
    for (std::uint32_t b : {RTARG0 + 2, RTARG0 + 3}) {
        cemit4(op::kXch, op::kAR, A, X);
        cemit5(op::kXch, op::kASaddr, A, 0, b);
    }
}

// A long waiting in the upper area for a later call (the right operand of an outer
// operation, evaluated first) is saved around this call, which takes the area.
std::uint32_t save_upper_area(ENode* l, ENode* r) {
    if (in_area(l, RTL1) || in_area(r, RTL1)) return 0;
    if (isreg(RTW2) == kFree && isreg(RTW3) == kFree) return 0;
    return rtargsave(RTL0);
}

void binary(ENode* l, ENode* r, std::uint32_t idx) {
    // An operand spilled while the other was computed comes back first.
    reclaim_operands(l, r);
    const bool comm = commutative(idx);
    // A third value waiting in the low area (a byte cut from an earlier library result)
    // leaves it for the operand placed there; where it goes, the upper area, is saved next.
    if (rt67rvarf == 0 && !in_area(l, RTL0) && !in_area(r, RTL0) &&
        (isreg(RTW0) != kFree || isreg(RTW0 + 1) != kFree))
        use_pair(RTL0, in_area(l, RTL1) && comm ? r : l, kHalf);
    const std::uint32_t upper = save_upper_area(l, r);
    const std::uint32_t depth = rstop;
    if (comm && in_area(r, RTL0) && in_area(l, RTL1)) swap_nodes(l, r);
    const bool saved = l->w[0] != kRtArea && r->w[0] != kRtArea && save_low_area(true);
    for (ENode* n : {l, r})
        if (n->w[0] == kRegSwapped || n->w[0] == kLongSwapBoth || n->w[0] == kLongSwapLow)
            cg_xchg(n);
    if (in_area(r, RTL0) && comm) {
        clear_ax(l);
        place(l, Dest::D4, false);
    } else if (in_area(l, RTL1) && comm) {
        place(r, Dest::D0, false);
        // The left's high word goes to AX: a value waiting there leaves it first.
        clear_ax(l);
        load_word(RTW2 + 1);
        freereg(RTL1);
    } else if (in_area(l, RTL1) && in_area(r, RTL0)) {
        // The exchange goes through AX: a value waiting there leaves it first.
        clear_ax(l);
        exchange_areas(is_bank_ptr(n_type(l)));
        freereg(RTL1);
    } else if (in_area(r, RTL0) && in_reg(l, AXBC)) {
        cemit3(op::kPush, op::kPair, AX);
        load_word(RTW0);
        store_word(RTW2);
        cemit3(op::kPop, op::kPair, AX);
        store_word(RTW0);
        load_word(RTW0 + 1);
        cemit3(op::kPush, op::kPair, AX);
        ax_from(BC);
        store_word(RTW0 + 1);
        cemit3(op::kPop, op::kPair, AX);
        freereg(AXBC);
    } else {
        // The right's low word goes to _@RTARG4 first, its high word staying in BC for the
        // placement below; after the left when the left is copied from there.
        auto right_low_out = [r]() {
            store_word(RTW2);
            freereg(AX);
            n_reg(r) = AXBC;
        };
        const bool right_pair = in_reg(r, AXBC), left_upper = in_area(l, RTL1);
        if (right_pair && !left_upper) {
            right_low_out();
        } else if (in_area(r, RTL0)) {
            // The right's high word goes to AX: a value waiting there leaves it first.
            clear_ax(r);
            place(r, Dest::D4, false);
            r->w[0] = kInReg;
            n_reg(r) = AX;
        }
        place(l, Dest::D0, false);
        if (right_pair && left_upper) right_low_out();
        // The left is in the area now: its registers must not be saved for the right.
        if (l->w[0] == kInReg) {
            freereg(n_reg(l));
            l->w[0] = kRtArea;
            n_reg(l) = RTL0;
        }
        clear_ax(r);
        if (in_reg(r, AXBC))
            ax_from(BC);
        else if (!in_reg(r, AX))
            place(r, Dest::D4, false);
    }
    if (l->w[0] == kInReg) freereg(n_reg(l));
    if (r->w[0] == kInReg) freereg(n_reg(r));
    bind_low_area(l);
    consumed(r);
    n_reg(r) = 12;
    rt_call(idx);
    freereg(RTL0);
    freereg(RTW2);
    freereg(AX);
    if (saved)
        result_to_axbc(l);
    else if (idx != rt::kFcmp)
        bind_low_area(l);
    // A value the placements spilled lies above the saved upper area on the stack.
    if (upper != 0) reclaim_above(depth);
    restrtarg(upper);
}

// In a function that keeps register variables in _@RTARG6-7 a long waiting in _@RTARG0-3
// (a value computed before the address it is stored at) has no other area to move to when a
// byte or word routine takes _@RTARG0: it waits on the stack, and the mark's release brings
// it back.
void spill_waiting_long(const ENode* left, const ENode* right) {
    const RegRec& t = regtbl[4];
    if (rt67rvarf == 0 || t.pstat != kBusy || t.ltype != kHalf || t.lnode == nullptr ||
        t.lnode == left || t.lnode == right || regtbl[5].lnode != t.lnode)
        return;
    push_reg(RTL0);
    freereg(RTL0);
}

// A byte or word operand moved into _@RTARG0 (the byte or the word).
void left_to_rtarg0(ENode* left, bool word) {
    const std::uint32_t code = word ? RTW0 : RTARG0;
    // Another value waiting there (a byte cut from a library result) moves out first.
    if (!in_area(left, code) && isreg(code) != kFree) use_reg(code, left, word ? kWord : kByte);
    if (iscon(left)) {
        if (word)
            word_imm(RTW0, left->w[6]);
        else
            cemit5(op::kMov, op::kSaddrImm, 0, RTARG0, left->w[6] & 0xFF);
    } else if (!in_area(left, code)) {
        if (word) {
            load_ax(left);
            store_word(RTW0);
            freereg(AX);
        } else {
            load_a(left);
            store_byte(RTARG0);
            freereg(A);
        }
    }
    assreg(code, left, word ? kWord : kByte);
}

void result_in(ENode* left, std::uint32_t reg, std::uint32_t type) {
    assreg(reg, left, type);
    left->w[0] = kInReg;
    n_reg(left) = reg;
    n_ofs(left) = 0;
}

bool register_addressed(const ENode* n) {
    return n->w[0] == kIndirect;
}

} // namespace

void rt_call(std::uint32_t index) {
    cemit3(op::kRtcall, op::kRtCall, index);
}
void rt_callt(std::uint32_t index) {
    cemit3(op::kRtcall, op::kRtCallt, index);
}

void charbinary(ENode* left, ENode* right, std::uint32_t sidx, std::uint32_t uidx) {
    const std::uint32_t idx = choose(left, sidx, uidx);
    spill_waiting_long(left, right);
    if (register_addressed(left) && register_addressed(right) &&
        (n_reg(right) == DE || n_reg(right) == HL))
        cg_cload(right);
    if (in_reg(right, A) && isreg(RTARG0) == kFree && !iscon(left)) {
        assreg(RTARG0, left, kByte);
        store_byte(RTARG0);
        freereg(A);
        load_a(left);
        if (idx != rt::kCumul) cemitf(op::kXch, op::kASaddr, A, 0, RTARG0);
    } else {
        left_to_rtarg0(left, false);
        load_a(right);
    }
    rt_call(idx);
    freereg(RTARG0);
    freereg(A);
    result_in(left, A, kByte);
}

void intbinary(ENode* left, ENode* right, std::uint32_t sidx, std::uint32_t uidx) {
    const std::uint32_t idx = choose(left, sidx, uidx);
    spill_waiting_long(left, right);
    if (register_addressed(left) && register_addressed(right) &&
        (n_reg(right) == DE || n_reg(right) == HL))
        cg_iload(right);
    if (right->w[0] == kRegSwapped) cg_xchg(right);
    const bool right_ax = in_reg(right, AX) && isreg(RTW0) == kFree;
    const bool left_pair =
        (left->w[0] == kInReg || left->w[0] == kRegVarOp) && n_reg(left) >= BC && n_reg(left) <= HL;
    if (right_ax && idx == rt::kIumul && !iscon(left)) {
        store_word(RTW0);
        assreg(RTW0, right, kWord);
        freereg(AX);
        load_ax(left);
    } else if (right_ax && left_pair) {
        const std::uint32_t rp = n_reg(left);
        cemitf(op::kXchw, op::kAxRp, AX, rp, 0);
        cemitf(op::kMovw, op::kSaddrpAx, AX, 0, RTW0);
        if (left->w[0] == kInReg) {
            cemitf(op::kMovw, op::kAxRp, AX, rp, 0);
            freereg(rp);
        } else {
            cemitf(op::kXchw, op::kAxRp, AX, rp, 0);
        }
        assreg(RTW0, left, kWord);
    } else {
        // The right waiting in AX while the left goes to _@RTARG0 through AX: with no pair
        // free to take it, the left's load would spill it and the call read the left twice.
        if (in_reg(right, AX) && !iscon(left)) park_ax_word(right);
        // A left spilled from AX while the right was loaded there comes back once AX is free.
        if (left->w[0] == kInReg) reclaim_top(left);
        left_to_rtarg0(left, true);
        load_ax(right);
    }
    // An operand that waited in the upper area has been read from there.
    for (std::uint32_t rec : {6u, 7u})
        if (regtbl[rec].pstat == kBusy && (regtbl[rec].lnode == left || regtbl[rec].lnode == right))
            freereg(RTW0 + rec - 4);
    rt_call(idx);
    freereg(RTW0);
    freereg(AX);
    result_in(left, AX, kWord);
}

void longunary(ENode* node, std::uint32_t sidx, std::uint32_t uidx) {
    unary(node, choose(node, sidx, uidx), false);
}

void long_area_call(ENode* node, std::uint32_t sidx, std::uint32_t uidx,
                    void (*before_call)(ENode*), ENode* arg) {
    unary(node, choose(node, sidx, uidx), false, before_call, arg);
}

void floatunary(ENode* node, std::uint32_t idx) {
    unary(node, idx, true);
}

namespace {

// AX (both its bytes) emptied for a routine that writes it: a waiting value moves elsewhere.
void free_ax(ENode*) {
    if (isreg(X) == kFree && isreg(A) == kFree) return;
    use_reg(AX, nullptr, kWord);
    freereg(AX);
}

} // namespace

void ax_answer_call(ENode* node, std::uint32_t sidx, std::uint32_t uidx, bool is_float) {
    unary(node, is_float ? sidx : choose(node, sidx, uidx), is_float, free_ax, nullptr);
    // The routine answers in AX; the argument area is free again.
    if (node->w[0] == kRtArea) freereg(n_reg(node));
    ENode v = *node;
    use_reg(AX, &v, kWord);
    v.w[0] = kInReg;
    n_reg(&v) = AX;
    n_ofs(&v) = 0;
    movnode(node, &v);
    settype(node, kTyInt);
}

void longbinary(ENode* left, ENode* right, std::uint32_t sidx, std::uint32_t uidx) {
    binary(left, right, choose(left, sidx, uidx));
}

void floatbinary(ENode* left, ENode* right, std::uint32_t idx) {
    binary(left, right, idx);
}

} // namespace q3v::cg
