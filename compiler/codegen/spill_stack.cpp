// The spill stack, the saves around calls and the mark stack of the expression walk.
#include "compiler/codegen/tracker.h"

#include "compiler/codegen/expr_walk.h"

#include "compiler/codegen/operand.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/tracker_internal.h"
#include "compiler/core/messages.h"
#include "compiler/core/pass_records.h"

#include <vector>

namespace q3v::cg {

using namespace reg;

std::uint32_t rstop = 0, marksp = 0, releasing = 0, relfail = 0;
std::int32_t noderegsave = -1;

namespace {

constexpr std::uint8_t kMovw = 1, kXch = 11, kPush = 60, kPop = 61;
constexpr std::uint8_t kAR = 0, kASaddr = 5; // xch a,r; xch a,saddr

// The spill stack mirrors the processor stack and grows with it.
std::vector<SpillEntry> regstk;
MarkEntry markstk[kMarkMax + 1];

void no_register() {
    core::error(105, cg_fileidx, cg_lineno);
}

bool word_reg(std::uint32_t r) {
    return r >= RTW0 && r <= RTW3;
}

// A pair to carry an argument word while AX holds half of a 32-bit value: DE, else HL; 0
// when neither is free.
std::uint32_t carrier() {
    if (regtbl[DE].pstat == kFree) return DE;
    if (regtbl[HL].pstat == kFree) {
        hluseflag = 1;
        return HL;
    }
    return 0;
}

bool ax_holds_half() {
    return regtbl[AX].pstat == kBusy && regtbl[AX].ltype == kHalf;
}

} // namespace

void swap_ax_with_word(std::uint32_t w) {
    const std::uint32_t rec = 4 + (w - RTW0);
    cemit5(kXch, kASaddr, A, 0, byte_number(rec, true));
    cemit4(kXch, kAR, A, X);
    cemit5(kXch, kASaddr, A, 0, byte_number(rec, false));
    cemit4(kXch, kAR, A, X);
}

bool area_words_movable(bool popping) {
    if (regtbl[AX].pstat == kFree) return true;
    if (ax_holds_half()) return regtbl[DE].pstat == kFree || regtbl[HL].pstat == kFree;
    return !popping;
}

namespace {

void push_word(std::uint32_t w) {
    if (!ax_holds_half()) {
        use_reg(AX, nullptr, kWord);
        cemit5(kMovw, 4, AX, 0, w);
        cemit3(kPush, 1, AX);
        freereg(AX);
        return;
    }
    std::uint32_t rp = carrier();
    if (rp == 0) {
        swap_ax_with_word(w);
        cemit3(kPush, 1, AX);
        swap_ax_with_word(w);
        return;
    }
    cemit4(kMovw, 30, rp, AX);
    cemit5(kMovw, 4, AX, 0, w);
    cemit3(kPush, 1, AX);
    cemit4(kMovw, 29, AX, rp);
}

void pop_word(std::uint32_t w) {
    if (!ax_holds_half()) {
        use_reg(AX, nullptr, kWord);
        cemit3(kPop, 1, AX);
        cemit5(kMovw, 9, AX, 0, w);
        freereg(AX);
        return;
    }
    std::uint32_t rp = carrier();
    if (rp == 0) {
        cemit5(kMovw, 9, AX, 0, w);
        cemit3(kPop, 1, AX);
        swap_ax_with_word(w);
        return;
    }
    cemit4(kMovw, 30, rp, AX);
    cemit3(kPop, 1, AX);
    cemit5(kMovw, 9, AX, 0, w);
    cemit4(kMovw, 29, AX, rp);
}

// The table record a spill entry of r copies.
std::uint32_t entry_record(std::uint32_t r) {
    switch (r) {
    case AXBC:
        return 0;
    case BCDE:
        return 2;
    case RTL0:
        return 4;
    case RTL1:
        return 6;
    default:
        return where(r).rec;
    }
}

void restore_record(std::uint32_t r, const RegRec& rec) {
    if (r == AXBC || r == BCDE || r == RTL0 || r == RTL1) {
        std::uint32_t a, b;
        long_pairs(r, a, b);
        regtbl[a] = rec;
        regtbl[b] = rec;
    } else {
        regtbl[where(r).rec] = rec;
    }
}

// A free pair that carries AX's value while the words of an area are popped through AX (AX
// itself when it is free; kNoCarrier when none is).
constexpr std::uint32_t kNoCarrier = ~0u;
std::uint32_t ax_carrier() {
    if (regtbl[AX].pstat == kFree) return AX;
    for (std::uint32_t p : {BC, DE})
        if (regtbl[p].pstat == kFree) return p;
    return kNoCarrier;
}

// Another place for a long whose own is taken: the other long of its kind first, then one
// of the other kind (the node's state says which kind holds it). An area needs AX free, or
// a free pair to keep AX's value meanwhile.
std::uint32_t free_long_place(std::uint32_t r, bool areas_only) {
    static constexpr std::uint32_t kCpu[] = {AXBC, BCDE, RTL1, RTL0};
    static constexpr std::uint32_t kArea[] = {RTL1, RTL0, AXBC, BCDE};
    const bool area = r == RTL0 || r == RTL1;
    for (std::uint32_t to : area ? kArea : kCpu) {
        if (areas_only && to != RTL0 && to != RTL1) continue;
        if (to == r || ((to == RTL0 || to == RTL1) && ax_carrier() == kNoCarrier)) continue;
        std::uint32_t a, b;
        long_pairs(to, a, b);
        if (regtbl[a].pstat == kFree && regtbl[b].pstat == kFree) return to;
    }
    return 0;
}

// How a long pushed from AX:BC lies on the stack: a state with its words exchanged has its
// low word on top, and one with exchanged bytes in a word comes back through xch a,x.
struct Pushed {
    std::uint32_t state;
    bool low_on_top, low_bytes, high_bytes;
};
constexpr Pushed kPushed[] = {
    {kInReg, false, false, false},
    {kRegSwapped, true, false, false},
    {kLongSwapBoth, true, true, true},
    {kLongSwapLow, true, false, true},
};
const Pushed* pushed_as(std::uint32_t state) {
    for (const Pushed& p : kPushed)
        if (p.state == state) return &p;
    return nullptr;
}

// Pops a long into `to`; into an area through AX, whose value a free pair keeps meanwhile,
// each word put in order (`how`: how it lies on the stack).
void pop_long(std::uint32_t to, const Pushed& how) {
    const std::uint32_t keep = to == RTL0 || to == RTL1 ? ax_carrier() : AX;
    if (keep == AX && how.state == kInReg) {
        pop_reg(to);
        return;
    }
    if (keep != AX) cemit4(kMovw, 30, keep, AX);
    const std::uint32_t low = to == RTL0 ? RTW0 : RTW2, high = to == RTL0 ? RTW1 : RTW3;
    for (bool first : {true, false}) {
        const bool is_low = first == how.low_on_top;
        cemit3(kPop, 1, AX);
        if (is_low ? how.low_bytes : how.high_bytes) cemit4(kXch, 0, A, X);
        cemit5(kMovw, 9, AX, 0, is_low ? low : high);
    }
    if (keep != AX) cemit4(kMovw, 29, AX, keep);
}

std::uint32_t long_state(std::uint32_t r) {
    return r == RTL0 || r == RTL1 ? kRtArea : kInReg;
}

// The nodes of a pair's record that came back into another pair learn their new place: a
// node held in one byte of the pair is in the same byte of the new one.
void follow_pair(const RegRec& rec, std::uint32_t from, std::uint32_t to) {
    const bool split = rec.pstat == kSplit;
    for (ENode* n : {split && rec.lstat == kFree ? nullptr : rec.lnode,
                     split && rec.hstat != kFree ? rec.hnode : nullptr}) {
        if (n == nullptr) continue;
        const Where w = where(n->reg());
        if (w.kind == Where::Byte && w.rec == from)
            n->reg() = byte_number(to, w.high);
        else
            n->reg() = to;
    }
}

SpillEntry pop_entry() {
    SpillEntry e = regstk.back();
    regstk.pop_back();
    rstop = static_cast<std::uint32_t>(regstk.size());
    return e;
}

// The long spilled in `top` (the newest entry) comes back into the free long place `to`
// (0: any other free one), its node updated; false when it is no long of a node or the place
// is not free.
bool pop_long_to(const SpillEntry& top, std::uint32_t to) {
    const std::uint32_t r = top.reg;
    ENode* n = top.rec.lnode;
    if (r != AXBC && r != BCDE && r != RTL0 && r != RTL1) return false;
    // Words or bytes exchanged in AX:BC come back straight, into an area.
    const Pushed* how = n != nullptr && r == AXBC ? pushed_as(n->w[0]) : nullptr;
    const bool swapped = how != nullptr && how->state != kInReg;
    if (to == 0) {
        to = free_long_place(r, swapped);
    } else {
        std::uint32_t a, b;
        long_pairs(to, a, b);
        const bool area = to == RTL0 || to == RTL1;
        if (regtbl[a].pstat != kFree || regtbl[b].pstat != kFree || (swapped && !area) ||
            (area && ax_carrier() == kNoCarrier))
            return false;
    }
    if (n == nullptr || (n->w[0] != long_state(r) && !swapped) || to == 0) return false;
    pop_long(to, how != nullptr ? *how : kPushed[0]);
    restore_record(to, top.rec);
    n->w[0] = long_state(to);
    n->reg() = to;
    pop_entry();
    return true;
}

bool pop_long_elsewhere(const SpillEntry& top) {
    return pop_long_to(top, 0);
}

} // namespace

namespace reg {
void spill_reset() {
    regstk.clear();
    rstop = 0;
}
} // namespace reg

bool reclaim_top(ENode* n, bool elsewhere) {
    if (n == nullptr || regstk.empty()) return false;
    const SpillEntry top = regstk.back();
    if (top.rec.lnode != n || top.reg > HL) return false;
    std::uint32_t to = top.reg;
    if (regtbl[to].pstat != kFree) {
        if (!elsewhere || top.rec.pstat != kBusy) return false;
        // A pointer is wanted in DE or HL, so those are tried first.
        to = ~0u;
        for (std::uint32_t q : {DE, HL, BC, AX})
            if (to == ~0u && regtbl[q].pstat == kFree) to = q;
        if (to == ~0u) return false;
        if (to == HL) hluseflag = 1;
    }
    pop_reg(to);
    regtbl[to] = top.rec;
    n->reg() = to;
    // A pointer popped into DE points at its first byte, not where a load left DE.
    if (to == DE) t_flag = 0;
    pop_entry();
    return true;
}

const SpillEntry& spill_entry(std::uint32_t index) {
    return regstk.at(index);
}
const MarkEntry& mark_entry(std::uint32_t level) {
    return markstk[level <= kMarkMax ? level : 0];
}

void reg_push(std::uint32_t r) {
    if (r <= HL) {
        cemit3(kPush, 1, r);
    } else if (r == AXBC) {
        cemit3(kPush, 1, AX);
        cemit3(kPush, 1, BC);
    } else if (r == BCDE) {
        cemit3(kPush, 1, BC);
        cemit3(kPush, 1, DE);
    } else if (word_reg(r)) {
        push_word(r);
    } else if (r == RTL0 || r == RTL1) {
        push_word(r == RTL0 ? RTW0 : RTW2);
        push_word(r == RTL0 ? RTW1 : RTW3);
    } else {
        check("reg_push: Unknown register");
    }
}

void pop_reg(std::uint32_t r) {
    if (r <= HL) {
        cemit3(kPop, 1, r);
    } else if (r == AXBC) {
        cemit3(kPop, 1, BC);
        cemit3(kPop, 1, AX);
    } else if (r == BCDE) {
        cemit3(kPop, 1, DE);
        cemit3(kPop, 1, BC);
    } else if (word_reg(r)) {
        pop_word(r);
    } else if (r == RTL0 || r == RTL1) {
        pop_word(r == RTL0 ? RTW1 : RTW3);
        pop_word(r == RTL0 ? RTW0 : RTW2);
    } else {
        check("pop_reg: Unknown register");
    }
}

namespace {

// What a spill keeps of a record: its values. A byte held for no node is a claim's hold
// (kept busy while the claim moves other bytes out); brought back with the spill, it would
// stay busy for nobody and make a later claim of its pair move garbage over a live value.
RegRec spilled_part(RegRec rec) {
    if (rec.pstat != kSplit) return rec;
    if (rec.lstat == kBusy && rec.lnode == nullptr) rec.lstat = kFree, rec.ltype = 0;
    if (rec.hstat == kBusy && rec.hnode == nullptr) rec.hstat = kFree, rec.htype = 0;
    if (rec.lstat == kFree && rec.hstat == kFree) return RegRec{};
    return rec;
}

} // namespace

void push_reg(std::uint32_t r) {
    reg_push(r);
    if (!(r <= HL || r == AXBC || r == BCDE || word_reg(r) || r == RTL0 || r == RTL1)) {
        check("push_reg: Unknown register");
        return;
    }
    regstk.push_back({r, spilled_part(regtbl[entry_record(r)])});
    rstop = static_cast<std::uint32_t>(regstk.size());
}

void push_pair_half(std::uint32_t r, bool high) {
    push_reg(r);
    RegRec& rec = regstk.back().rec;
    if (rec.pstat != kSplit) return;
    if (high)
        rec.lstat = kFree, rec.ltype = 0, rec.lnode = nullptr;
    else
        rec.hstat = kFree, rec.htype = 0, rec.hnode = nullptr;
    if (rec.lstat == kFree && rec.hstat == kFree) rec = RegRec{};
}

std::uint32_t savereg(std::uint32_t keep) {
    std::uint32_t mask = 0;
    for (std::uint32_t r : {AX, BC, DE}) {
        if (keep == r || regtbl[r].pstat == kFree) continue;
        push_reg(r);
        freereg(r);
        mask |= 1u << r;
    }
    return mask;
}

void restreg(std::uint32_t mask) {
    for (std::uint32_t r : {DE, BC, AX}) {
        if (!(mask & (1u << r)) || regstk.empty()) continue;
        cemit3(kPop, 1, r);
        regtbl[r] = pop_entry().rec;
    }
}

std::uint32_t rtargsave(std::uint32_t keep) {
    std::uint32_t mask = 0;
    for (std::uint32_t i = 0; i < 4; ++i) {
        if ((keep == RTL0 && i < 2) || (keep == RTL1 && i >= 2)) continue;
        if (regtbl[4 + i].pstat == kFree) continue;
        push_reg(RTW0 + i);
        freereg(RTW0 + i);
        mask |= 1u << i;
    }
    return mask;
}

void restrtarg(std::uint32_t mask) {
    for (std::uint32_t i = 4; i-- > 0;) {
        if (!(mask & (1u << i)) || regstk.empty()) continue;
        pop_reg(RTW0 + i);
        regtbl[4 + i] = pop_entry().rec;
    }
}

void nodereg_push() {
    noderegsave = -1;
    const MarkEntry& m = mark_entry(marksp);
    for (std::uint32_t r : {AX, BC, DE}) {
        ENode* n = regtbl[r].lnode;
        if (n != nullptr && regtbl[r].pstat != kFree && (n == m.left || n == m.right)) {
            push_reg(r);
            freereg(r);
            noderegsave = static_cast<std::int32_t>(r);
            return;
        }
    }
}

void nodereg_pop() {
    if (noderegsave < 0 || regstk.empty()) return;
    std::uint32_t target = static_cast<std::uint32_t>(noderegsave);
    if (regtbl[target].pstat != kFree) {
        target = HL;
        for (std::uint32_t r : {AX, BC, DE})
            if (regtbl[r].pstat == kFree) {
                target = r;
                break;
            }
        if (target == HL) no_register();
    }
    pop_reg(target);
    SpillEntry e = pop_entry();
    regtbl[target] = e.rec;
    follow_pair(e.rec, e.reg, target);
    noderegsave = -1;
}

void reg_mark(ENode* expr, ENode* left, ENode* right) {
    if (marksp >= kMarkMax) {
        core::error(502, cg_fileidx, cg_lineno);
        return;
    }
    MarkEntry& m = markstk[++marksp];
    m = MarkEntry{};
    m.left = left;
    m.right = right;
    m.expr = expr;
    m.rsp = rstop;
    m.savcopy.w[0] = 0xFFFFFFFF;
}

void reg_mark_again() {
    if (marksp >= kMarkMax) {
        core::error(502, cg_fileidx, cg_lineno);
        return;
    }
    const MarkEntry cur = markstk[marksp];
    MarkEntry& m = markstk[++marksp];
    m = MarkEntry{};
    m.left = cur.left;
    m.right = cur.right;
    m.expr = cur.expr;
    m.rsp = cur.rsp;
    m.savcopy.w[0] = 0xFFFFFFFF;
}

void reg_mark_check(int flag) {
    if (flag == 1)
        reg_mark_save();
    else
        reg_mark_restore();
}

namespace {

// The kinds of a value held in registers, which the arms of a test must leave in place.
bool kept_kind(std::uint32_t kind) {
    return kind == 1000 || kind == 1001 || kind == 1002 || kind == 1011 || kind == 1013;
}

bool one_operand(std::uint32_t op) {
    return op == 305 || op == 306 || op == 311 || op == 312 || (op >= 400 && op <= 405) ||
           op == 407 || op == 414 || op == 415;
}

} // namespace

namespace {

// The operands of a level: those its mark names, else (the expression walk names none, so
// as not to protect them) a binary operator's two operands. A conditional test inside one
// operand keeps the other where it was on every path to the end label.
void level_operands(const MarkEntry& m, ENode*& l, ENode*& r) {
    l = m.left;
    r = m.right;
    if (l != nullptr || r != nullptr || m.expr == nullptr) return;
    const std::uint32_t k = m.expr->kind();
    if (k < 307 || k > 326 || k == 311 || k == 312) return;
    l = expr_node(m.expr->w[3]);
    r = expr_node(m.expr->w[4]);
}

} // namespace

void reg_mark_save() {
    if (marksp < 2) return;
    MarkEntry& slot = markstk[marksp - 1];
    for (std::uint32_t d = marksp; d > 1; --d) {
        const MarkEntry &cur = markstk[d], &up = markstk[d - 1];
        if (up.expr != nullptr && one_operand(up.expr->kind())) continue;
        // A comma's value is its right operand's and its left one's is dropped: either way
        // the sibling to keep is further up.
        if (up.expr != nullptr && up.expr->kind() == core::kOpComma) continue;
        ENode *ul, *ur;
        level_operands(up, ul, ur);
        ENode* cand = nullptr;
        if (cur.expr == ul)
            cand = ur;
        else if (cur.expr == ur)
            cand = ul;
        else
            break;
        if (cand == nullptr) break;
        // A sibling not in a register (a constant, memory, or not computed yet) has no place
        // to keep: the value that has one is the sibling of an operator further up.
        if (!kept_kind(cand->kind())) continue;
        slot.savcopy = *cand;
        slot.savnode = cand;
        return;
    }
    slot.savcopy = ENode{};
    slot.savcopy.w[0] = 0xFFFFFFFF;
    slot.savnode = nullptr;
}

namespace {

void bring_back(ENode* n, std::uint32_t want) {
    const std::uint32_t now = n->reg();
    Where w = where(want);
    if (want <= HL) {
        bool all_busy = true;
        for (std::uint32_t r = 0; r <= HL; ++r)
            all_busy = all_busy && regtbl[r].pstat != kFree;
        if (all_busy && now <= HL) {
            xch_reg(want, now);
        } else {
            use_reg(want, n, kWord);
            emit_pair_move(want, now);
            freereg(now);
        }
    } else if (w.kind == Where::Byte && want < 130) {
        use_reg(want, n, kByte);
        emit_byte_move(want, now);
        freereg(now);
    } else if (want == AXBC) {
        freereg(BCDE);
        use_reg(DE, n, kWord);
        use_pair(AXBC, n, kHalf);
        cemit4(2, 29, AX, DE);
        cemit4(2, 29, AX, BC);
        freereg(DE);
    } else if (want == BCDE) {
        freereg(AXBC);
        use_reg(AX, n, kWord);
        use_pair(BCDE, n, kHalf);
        cemit4(2, 29, AX, BC);
        cemit4(2, 29, AX, DE);
        freereg(AX);
    } else if (want >= RTW0 && want <= RTW3) {
        use_reg(want, n, kWord);
        emit_word_move(want, now);
        freereg(now);
    } else if (w.kind == Where::Byte) {
        use_reg(want, n, kByte);
        emit_byte_move(want, now);
        freereg(now);
    } else if (want == RTL0 || want == RTL1) {
        // A long the branch's claim of AX has just spilled again (it came back from the
        // stack into AX:BC after a call) goes from the stack into its area, so that both
        // paths reach the join with it there and the stack as deep.
        if (!regstk.empty() && regstk.back().rec.lnode == n && n->reg() == regstk.back().reg &&
            (n->reg() == AXBC || n->reg() == BCDE) && pop_long_to(regstk.back(), want))
            return;
        // From the other area word by word; from a register long stored whole, its words
        // in order first. It is an area operand again either way.
        const bool from_area = now == RTL0 || now == RTL1;
        if (!from_area && n->kind() != kInReg) cg_xchg(n);
        use_pair(want, n, kHalf);
        if (from_area) {
            std::uint32_t a, b, c, d;
            long_pairs(want, a, b);
            long_pairs(now, c, d);
            emit_word_move(pair_number(a), pair_number(c));
            emit_word_move(pair_number(b), pair_number(d));
        } else {
            store_long_in_area(want, now);
        }
        freereg(now);
        n->w[0] = kRtArea;
        n_ofs(n) = 0;
    } else {
        check("reg_mark_restore: Unknown register");
        return;
    }
    n->reg() = want;
}

} // namespace

void reg_mark_restore() {
    if (marksp < 2) return;
    const MarkEntry& slot = markstk[marksp - 1];
    if (!kept_kind(slot.savcopy.w[0])) return;
    ENode* n = slot.savnode;
    for (std::uint32_t d = marksp - 1; d >= 1 && n != nullptr; --d) {
        ENode *ml, *mr;
        level_operands(markstk[d], ml, mr);
        bool here = (ml == n && ml->kind() != 0xFFFFFFFF) || (mr == n && mr->kind() != 0xFFFFFFFF);
        if (here && n->reg() != slot.savcopy.w[8]) {
            bring_back(n, slot.savcopy.w[8]);
            return;
        }
    }
}

namespace {

// A 32-bit value in AX:BC goes to the upper argument area (_@RTARG4-7), where the library
// calls take a long operand, so that a saved 32-bit value can come back to AX:BC: no
// other register pair holds a whole long. False when the area is taken.
// With `straighten`, a value held with exchanged words or bytes is put in order first.
bool long_to_upper_area(bool straighten = false) {
    ENode* held = regtbl[AX].lnode;
    if (held == nullptr || regtbl[BC].lnode != held || regtbl[where(RTW2).rec].pstat != kFree ||
        regtbl[where(RTW3).rec].pstat != kFree)
        return false;
    const std::uint32_t state = held->w[0];
    if (straighten && n_reg(held) == AXBC &&
        (state == kRegSwapped || state == kLongSwapBoth || state == kLongSwapLow))
        xchg_long(held);
    if (held->w[0] != kInReg) return false;
    cemit5(kMovw, 9, AX, 0, RTW2);
    cemit4(kMovw, 29, AX, BC);
    cemit5(kMovw, 9, AX, 0, RTW3);
    freereg(AXBC);
    assreg(RTL1, held, kHalf);
    held->w[0] = kRtArea;
    held->reg() = RTL1;
    held->w[7] = 0;
    return true;
}

// A free pair for a saved word whose own pair is taken: BC or DE, else AX; when a 32-bit
// value in AX:BC leaves no pair free, it goes to the upper argument area. 0 when none is.
std::uint32_t other_pair() {
    for (std::uint32_t p : {BC, DE, AX})
        if (regtbl[p].pstat == kFree) return p;
    if (regtbl[AX].pstat == kBusy && regtbl[AX].ltype == kHalf && long_to_upper_area(true))
        return BC;
    return 0;
}

} // namespace

void reg_release() {
    releasing = 1;
    const std::uint32_t rsp = markstk[marksp].rsp;
    while (rsp != rstop && !regstk.empty()) {
        const SpillEntry top = regstk.back();
        const std::size_t depth = regstk.size();
        const std::uint32_t r = top.reg;
        ENode* n = top.rec.lnode;
        std::uint32_t type = top.rec.ltype;
        relfail = 0;
        if ((r == AXBC || ((r == AX || r == BC) && type == kHalf)) && regtbl[AX].lnode != n &&
            regtbl[AX].pstat == kBusy && regtbl[AX].ltype == kHalf && regtbl[BC].pstat == kBusy &&
            regtbl[BC].ltype == kHalf)
            long_to_upper_area();
        if (r == AXBC || r == BCDE || r == RTL0 || r == RTL1) {
            use_pair(r, n, type);
            if (relfail) {
                // Its own place is taken (often by the other operand, which has just been
                // computed there): the long comes back into the twin place when that is free,
                // so the operator never reads a value still on the stack.
                if (!pop_long_elsewhere(top)) break;
                relfail = 0;
                continue;
            }
            pop_reg(r);
            restore_record(r, top.rec);
        } else if (word_reg(r)) {
            use_reg(r, n, type);
            if (relfail) break;
            pop_reg(r);
            restore_record(r, top.rec);
        } else if ((r == AX || r == BC) && regtbl[AX].pstat == kBusy && regtbl[AX].ltype == kHalf &&
                   regtbl[BC].pstat == kBusy && regtbl[BC].ltype == kHalf) {
            // The pair is taken by a 32-bit value: the saved value comes back elsewhere,
            // and its node learns where. With DE and HL taken too, the 32-bit value moves to
            // the upper argument area (where a library call takes it) and the saved value
            // comes back into its own pair.
            std::uint32_t to = 0;
            if (regtbl[DE].pstat == kFree)
                to = DE;
            else if (regtbl[HL].pstat == kFree)
                to = HL;
            if (to != 0) {
                pop_reg(to);
                regtbl[to] = top.rec;
                follow_pair(top.rec, r, to);
            } else if (long_to_upper_area(true)) {
                pop_reg(r);
                restore_record(r, top.rec);
            } else {
                break;
            }
        } else {
            // A single pair saved with a half of a 32-bit value comes back as that pair.
            use_reg(r, n, type == kByte ? kWord : type);
            if (relfail) {
                // Its own pair holds a value that cannot move now (often the other operand,
                // just computed there): the saved value comes back into another pair, so
                // the operator never reads it from a register it no longer has.
                const std::uint32_t to = type == kHalf ? 0 : other_pair();
                if (to == 0) break;
                relfail = 0;
                pop_reg(to);
                regtbl[to] = top.rec;
                follow_pair(top.rec, r, to);
            } else {
                pop_reg(r);
                restore_record(r, top.rec);
            }
        }
        if (regstk.size() != depth) {
            // Bringing the entry back spilled another above it: popping now would take that
            // one and meet this entry again for ever.
            check("reg_release: spill while releasing");
            break;
        }
        pop_entry();
    }
    releasing = 0;
    relfail = 0;
    if (marksp > 0) --marksp;
}

// The registers a spill entry comes back into, all free.
bool entry_fits(std::uint32_t r) {
    if (r == AXBC || r == BCDE || r == RTL0 || r == RTL1) {
        std::uint32_t a, b;
        long_pairs(r, a, b);
        return regtbl[a].pstat == kFree && regtbl[b].pstat == kFree;
    }
    return regtbl[where(r).rec].pstat == kFree;
}

// An operand spilled while the other one was evaluated, whose release found its registers
// taken, comes back before the operator reads it, once they are free again (the other
// operand has moved to an argument area).
namespace {

// A long entry's own place is held by values that free registers can take (the pointer
// that loaded the other operand has gone): they move there, nothing being spilled, so that
// the long comes back where its node says it is.
bool make_room(const SpillEntry& top) {
    const std::uint32_t r = top.reg;
    if (r != AXBC && r != BCDE) return false;
    releasing = 1;
    relfail = 0;
    use_pair(r, top.rec.lnode, top.rec.ltype);
    const bool ok = relfail == 0 && regstk.size() == rstop;
    releasing = 0;
    relfail = 0;
    if (ok) freereg(r);
    return ok && entry_fits(r);
}

// Pops the entries above depth back into their own registers while those are free (a long
// whose own place is taken into another free long place); `want` says which entries may
// come back; `move` lets values that took a long's place move to free registers.
template <typename Want> void reclaim_to(std::uint32_t depth, Want want, bool move) {
    while (rstop > depth && !regstk.empty()) {
        const SpillEntry top = regstk.back();
        // A pair spilled for its high byte alone (a char in A) names the byte's node there.
        const bool high_only = top.rec.pstat == kSplit && top.rec.lstat == kFree;
        if (!want(high_only ? top.rec.hnode : top.rec.lnode)) return;
        if (!entry_fits(top.reg) && pop_long_elsewhere(top)) continue;
        if (!entry_fits(top.reg) && !(move && make_room(top))) return;
        pop_reg(top.reg);
        restore_record(top.reg, top.rec);
        pop_entry();
    }
}

} // namespace

void reclaim_operands(const ENode* left, const ENode* right) {
    reclaim_to(
        markstk[marksp].rsp,
        [=](const ENode* n) { return n != nullptr && (n == left || n == right); }, true);
}

void reclaim_above(std::uint32_t depth) {
    reclaim_to(
        depth, [](const ENode*) { return true; }, false);
}

// The end of an expression statement: its values are dead. A temporary still claimed and a
// spilled value never brought back (a release that found no register) would otherwise make
// the next statements spill or refuse (message 105) and leave the stack unbalanced.
void statement_end() {
    for (std::uint32_t r = 0; r < 8; ++r) {
        RegRec& rec = regtbl[r];
        const std::uint32_t pair = r < 4 ? r : RTW0 + (r - 4);
        if (rec.pstat == kBusy) {
            freereg(pair);
        } else if (rec.pstat == kSplit) {
            const std::uint32_t low = r < 4 ? X + 2 * r : RTARG0 + 2 * (r - 4);
            if (rec.lstat == kBusy) freereg(low);
            if (rec.hstat == kBusy) freereg(low + 1);
        }
    }
    std::uint32_t scratch = ~0u;
    for (std::uint32_t q : {AX, BC, DE, HL})
        if (scratch == ~0u && isreg(q) == kFree) scratch = q;
    while (!regstk.empty() && scratch != ~0u) {
        const std::uint32_t r = pop_entry().reg;
        const bool two = r == AXBC || r == BCDE || r == RTL0 || r == RTL1;
        cemit3(kPop, 1, scratch);
        if (two) cemit3(kPop, 1, scratch);
    }
}

} // namespace q3v::cg
