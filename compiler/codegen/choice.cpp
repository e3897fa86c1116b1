// Register choice and claiming: which register a value gets, and what moves or is spilled
// so that a given register can be had.
#include "compiler/codegen/tracker.h"

#include "compiler/codegen/opcodes.h"
#include "compiler/codegen/operand.h"
#include "compiler/codegen/record/names.h"
#include "compiler/codegen/tracker_internal.h"
#include "compiler/core/messages.h"

namespace q3v::cg {

using namespace reg;

bool reg::choice_failed = false;

namespace {

void no_register() {
    choice_failed = true;
    core::error(105, cg_fileidx, cg_lineno);
}

bool refused() {
    return releasing != 0 && relfail != 0;
}

// While a mark is released nothing is spilled: a spill there would push the entry that the
// release then tries to bring back, or lie above it, so that the entry is popped from the
// spill's words.
bool refuse_spill() {
    relfail = 1;
    choice_failed = true;
    return false;
}

// A node that must stay in its register: an operand of the current mark level (at depth 0
// none), and the null node, which names nothing that could be saved.
bool is_protected(const ENode* n) {
    if (n == nullptr) return true;
    if (marksp == 0) return false;
    const MarkEntry& m = mark_entry(marksp);
    return n == m.left || n == m.right;
}

// The nodes claims are under way for, innermost last: their own registers (the pointer a
// value is loaded through, the byte being widened into the claimed pair) are not spilled to
// make room for an occupant of the claimed registers, or the claimant would then read
// whatever took their place.
constexpr std::uint32_t kClaimDepth = 4;
const ENode* claimants[kClaimDepth] = {};
std::uint32_t claim_depth = 0;

struct Claiming {
    bool held;
    explicit Claiming(const ENode* n) : held(n != nullptr && claim_depth < kClaimDepth) {
        if (held) claimants[claim_depth++] = n;
    }
    ~Claiming() {
        if (held) --claim_depth;
    }
    Claiming(const Claiming&) = delete;
    Claiming& operator=(const Claiming&) = delete;
};

bool claiming(const ENode* n) {
    for (std::uint32_t i = 0; i < claim_depth; ++i)
        if (claimants[i] == n) return true;
    return false;
}

bool spillable(const ENode* n) {
    return !is_protected(n) && !claiming(n);
}

// A pair pushed whole takes both its bytes with it: a split pair is spilled only when each
// byte it holds may wait on the stack (a byte's twin could be the count or operand the
// current operator is about to read).
bool pair_spillable(const RegRec& t) {
    if (t.lnode == nullptr || !spillable(t.lnode)) return false;
    return t.pstat != kSplit || t.hstat != kBusy || spillable(t.hnode);
}

// A pair whose only value is its high byte (a shift count beside a free low byte) is named
// by no low-byte node, so pair_spillable never offers it; when no other pair can be had it
// is pushed whole for a word, the byte waiting on the stack.
bool high_byte_only(const RegRec& t) {
    return t.pstat == kSplit && t.lstat == kFree && t.hstat == kBusy && t.hnode != nullptr &&
           spillable(t.hnode);
}

// The last pair that temporaries may take: HL only when it is not the frame register or
// holds no register variable.
std::uint32_t limit() {
    std::uint32_t p = regtbl[HL].pstat, h = isreg(H), l = isreg(L);
    if (p == kRegVar || p == kReserved || h == kRegVar || h == kReserved || l == kRegVar ||
        l == kReserved)
        return DE;
    return HL;
}

void split_clear(RegRec& t) {
    t.pstat = kSplit;
    t.lstat = t.hstat = 0;
    t.ltype = t.htype = 0;
    t.lnode = t.hnode = nullptr;
}

bool half_of_long(const RegRec& t) {
    return t.pstat == kBusy && t.ltype == kHalf;
}

std::uint32_t claim(std::uint32_t r, ENode* n, std::uint32_t type) {
    assreg(r, n, type);
    return r;
}

// Takes the long lng (AX:BC or BC:DE) for node when its outer pair may be free: a 32-bit
// value in BC moves into it first, a 16-bit one moves away; the long is spilled and claimed.
std::uint32_t take_long(std::uint32_t lng, ENode* node) {
    const bool axbc = lng == AXBC;
    RegRec &bc = regtbl[BC], &outer = regtbl[axbc ? AX : DE];
    if (outer.pstat == kFree && half_of_long(bc)) {
        ENode* n = bc.lnode;
        assreg(axbc ? AX : DE, n, kHalf);
        n->reg() = lng;
        move_pair(lng, axbc ? BCDE : AXBC);
        freereg(axbc ? DE : AX);
    } else if (outer.pstat == kFree) {
        use_reg(axbc ? AX : BC, node, kHalf);
        use_reg(axbc ? BC : DE, node, kHalf);
        freereg(lng);
    }
    if (releasing) return refuse_spill();
    push_reg(lng);
    return claim(lng, node, kHalf);
}

std::uint32_t alloc_long(ENode* node) {
    RegRec &ax = regtbl[AX], &bc = regtbl[BC], &de = regtbl[DE];
    if (bc.pstat == kFree && de.pstat == kFree) return claim(BCDE, node, kHalf);
    if (ax.pstat == kFree && bc.pstat == kFree) return claim(AXBC, node, kHalf);
    if (bc.pstat != kFree) {
        if (pair_spillable(ax) && pair_spillable(bc)) return take_long(AXBC, node);
        if (pair_spillable(bc) && pair_spillable(de)) return take_long(BCDE, node);
        no_register();
        return 0;
    }
    assreg(BC, node, kHalf);
    use_reg(DE, de.lnode, de.ltype);
    freereg(DE);
    assreg(DE, node, kHalf);
    return BCDE;
}

void spill_for_word(std::uint32_t i);

std::uint32_t alloc_byte(ENode* node) {
    const std::uint32_t lim = limit();
    for (bool high : {false, true})
        for (std::uint32_t i = 0; i <= lim; ++i) {
            const RegRec& t = regtbl[i];
            if (t.pstat == kSplit && (high ? t.hstat : t.lstat) == kFree)
                return claim(byte_number(i, high), node, kByte);
        }
    for (std::uint32_t i = 0; i <= lim; ++i)
        if (regtbl[i].pstat == kFree) {
            split_clear(regtbl[i]);
            return claim(byte_number(i, false), node, kByte);
        }
    if (releasing) {
        relfail = 1;
        choice_failed = true;
        return 0;
    }
    for (std::uint32_t i = 0; i <= lim; ++i) {
        RegRec& t = regtbl[i];
        if (t.pstat == kBusy && t.lnode && spillable(t.lnode)) {
            spill_for_word(i);
            split_clear(t);
            return claim(byte_number(i, false), node, kByte);
        }
        if (t.pstat == kSplit) {
            if (t.lnode && spillable(t.lnode)) {
                push_pair_half(i, false);
                return claim(byte_number(i, false), node, kByte);
            }
            if (t.hnode && spillable(t.hnode)) {
                push_pair_half(i, true);
                return claim(byte_number(i, true), node, kByte);
            }
        }
    }
    no_register();
    return 0;
}

// The last resort of a word claim: a pair holding only a high byte, spilled.
std::uint32_t spill_high_byte_pair(ENode* node, std::uint32_t type, std::uint32_t lim) {
    for (std::uint32_t i = 0; i <= lim; ++i)
        if (high_byte_only(regtbl[i])) {
            push_reg(i);
            split_clear(regtbl[i]);
            return claim(i, node, type);
        }
    no_register();
    return 0;
}

std::uint32_t alloc_address(ENode* node, std::uint32_t type) {
    const std::uint32_t lim = limit();
    if (regtbl[HL].pstat == kFree) return claim(HL, node, type);
    if (regtbl[DE].pstat == kFree) return claim(DE, node, type);
    for (std::uint32_t i = 0; i <= lim; ++i)
        if (regtbl[i].pstat == kFree) return claim(i, node, type);
    if (releasing) {
        refuse_spill();
        return 0;
    }
    for (std::uint32_t i = lim + 1; i-- > 0;)
        if (pair_spillable(regtbl[i])) {
            spill_for_word(i);
            return claim(i, node, type);
        }
    return spill_high_byte_pair(node, type, lim);
}

std::uint32_t long_holding(std::uint32_t rec);

// A pair spilled for a word, an address or a byte. Half of a long goes with its other half: pushed
// alone, the half left behind still named the long, whose later spill pushed the pair's new
// value as the long's low word.
void spill_for_word(std::uint32_t i) {
    const RegRec& t = regtbl[i];
    if (t.pstat != kBusy || t.ltype != kHalf) {
        push_reg(i);
        return;
    }
    const std::uint32_t lng = long_holding(i);
    push_reg(lng);
    freereg(lng);
}

std::uint32_t alloc_word(ENode* node, std::uint32_t type) {
    const std::uint32_t lim = limit();
    for (std::uint32_t i = 0; i <= lim; ++i)
        if (regtbl[i].pstat == kFree) return claim(i, node, type);
    if (releasing) {
        relfail = 1;
        choice_failed = true;
        return 0;
    }
    // The value needed latest, by the outermost pending expression, is spilled first.
    for (std::uint32_t level = 1; level < marksp; ++level) {
        const MarkEntry& m = mark_entry(level);
        for (std::uint32_t i = 0; i <= lim; ++i) {
            ENode* n = regtbl[i].lnode;
            if (pair_spillable(regtbl[i]) && (n == m.left || n == m.right)) {
                spill_for_word(i);
                return claim(i, node, type);
            }
        }
    }
    for (std::uint32_t i = 0; i <= lim; ++i)
        if (pair_spillable(regtbl[i])) {
            spill_for_word(i);
            return claim(i, node, type);
        }
    return spill_high_byte_pair(node, type, lim);
}

} // namespace

std::uint32_t allocreg(ENode* node, std::uint32_t type) {
    choice_failed = false;
    switch (type) {
    case kHalf:
        return alloc_long(node);
    case kByte:
        return alloc_byte(node);
    case kAddress:
        return alloc_address(node, type);
    default:
        return alloc_word(node, type);
    }
}

std::uint32_t getreg(ENode* node, std::uint32_t type) {
    choice_failed = false;
    if (type == kByte && isreg(A) == kFree) {
        use_reg(A, node, kByte);
        return A;
    }
    return allocreg(node, type);
}

std::uint32_t getrtarg(ENode* node, std::uint32_t type) {
    choice_failed = false;
    auto word = [](std::uint32_t i) -> RegRec& { return regtbl[4 + i]; };
    auto refuse = []() {
        refuse_spill();
        return 0u;
    };
    if (type == kHalf) {
        if (word(0).pstat == kFree && word(1).pstat == kFree) return claim(RTL0, node, kHalf);
        if (word(2).pstat == kFree && word(3).pstat == kFree) return claim(RTL1, node, kHalf);
        if (releasing) return refuse();
        if (word(2).lnode && word(3).lnode && spillable(word(2).lnode) &&
            spillable(word(3).lnode)) {
            push_reg(RTL1);
            return claim(RTL1, node, kHalf);
        }
        if (word(0).lnode && word(1).lnode && spillable(word(0).lnode) &&
            spillable(word(1).lnode)) {
            push_reg(RTL0);
            return claim(RTL0, node, kHalf);
        }
        no_register();
        return 0;
    }
    if (type == kByte) {
        for (bool high : {false, true})
            for (std::uint32_t i = 0; i < 4; ++i)
                if (word(i).pstat == kSplit && (high ? word(i).hstat : word(i).lstat) == kFree)
                    return claim(byte_number(4 + i, high), node, kByte);
        for (std::uint32_t i = 0; i < 4; ++i)
            if (word(i).pstat == kFree) {
                split_clear(word(i));
                return claim(byte_number(4 + i, false), node, kByte);
            }
        if (releasing) return refuse();
        for (std::uint32_t i = 0; i < 4; ++i) {
            RegRec& t = word(i);
            if (t.pstat != kBusy && t.pstat != kSplit) continue;
            bool whole = t.pstat == kBusy;
            if (t.lnode && spillable(t.lnode)) {
                push_reg(RTW0 + i);
                if (whole) split_clear(t);
                return claim(byte_number(4 + i, false), node, kByte);
            }
            if (!whole && t.hnode && spillable(t.hnode)) {
                push_reg(RTW0 + i);
                return claim(byte_number(4 + i, true), node, kByte);
            }
        }
        no_register();
        return 0;
    }
    for (std::uint32_t i = 0; i < 4; ++i)
        if (word(i).pstat == kFree) return claim(RTW0 + i, node, type);
    if (releasing) return refuse();
    for (std::uint32_t i = 0; i < 4; ++i)
        if (pair_spillable(word(i))) {
            push_reg(RTW0 + i);
            return claim(RTW0 + i, node, type);
        }
    no_register();
    return 0;
}

namespace {

bool is_rt(std::uint32_t rec) {
    return rec >= 4;
}

std::uint32_t new_register(ENode* n, std::uint32_t type, bool rt) {
    return rt ? getrtarg(n, type) : getreg(n, type);
}

void move_value(std::uint32_t dst, std::uint32_t src, bool byte, bool rt) {
    if (byte)
        emit_byte_move(dst, src);
    else if (rt)
        emit_word_move(dst, src);
    else
        emit_pair_move(dst, src);
    // A pointer moved into DE stands where its old pair had it, not on the last byte of
    // whatever DE read before (a store through it went downwards from the first byte).
    if (!byte && !rt && dst == DE && src != DE) t_flag = 0;
}

// Moves the occupant of byte register b elsewhere; its old fields stay, naming `keep_for`.
bool relocate_byte(std::uint32_t b, ENode* keep_for) {
    Where w = where(b);
    RegRec& t = regtbl[w.rec];
    ENode* occ = w.high ? t.hnode : t.lnode;
    std::uint32_t type = w.high ? t.htype : t.ltype;
    std::uint32_t nb = new_register(occ, kByte, is_rt(w.rec));
    if (choice_failed || refused()) return false;
    if (occ) occ->reg() = nb;
    move_value(nb, b, true, is_rt(w.rec));
    Where nw = where(nb);
    RegRec& nt = regtbl[nw.rec];
    if (nw.high)
        nt.htype = type, nt.hnode = occ;
    else
        nt.ltype = type, nt.lnode = occ;
    (w.high ? t.hnode : t.lnode) = keep_for;
    return true;
}

// The operands that may wait in the upper argument area (see AreaWait).
const ENode* area_waiters[2] = {};

bool waits_in_area(ENode* n, const RegRec& t) {
    return n != nullptr && (n == area_waiters[0] || n == area_waiters[1]) && t.pstat == kBusy &&
           t.ltype != kHalf && n->kind() == kInReg && n->reg() == AX && !releasing &&
           func_type != 5;
}

// Moves the value held whole in pair or word r elsewhere.
bool relocate_whole(std::uint32_t r, ENode* keep_for) {
    Where w = where(r);
    RegRec& t = regtbl[w.rec];
    ENode* occ = t.lnode;
    if (occ && occ->kind() == 1002 && !is_rt(w.rec)) cg_xchg(occ);
    if (r == AX && waits_in_area(occ, t) && park_ax_word(occ)) return true;
    std::uint32_t type = t.ltype == kAddress ? kAddress : kWord;
    std::uint32_t nr = new_register(occ, type, is_rt(w.rec));
    if (choice_failed || refused()) return false;
    regtbl[where(nr).rec] = t;
    if (occ) occ->reg() = nr;
    move_value(nr, r, false, is_rt(w.rec));
    t.lnode = keep_for;
    return true;
}

// The innermost outer mark level whose operator still waits for operand n; 0 when none does.
std::uint32_t pending_level(const ENode* n) {
    for (std::uint32_t level = marksp; level-- > 1;) {
        const MarkEntry& m = mark_entry(level);
        if (n == m.left || n == m.right) return level;
    }
    return 0;
}

// Whether an outer operator waits for n, outside level `before` when that is not 0.
bool waited_before(const ENode* n, std::uint32_t before) {
    const std::uint32_t level = pending_level(n);
    return level != 0 && (before == 0 || level < before);
}

// Another pair (neither `a` nor `b2`) holding a whole word is spilled and the occupant of
// byte b moves into the same half of it, its place taken by `claimant`; with `outer_only`
// only the word of an operand an outer operator waits for, and below level `before` (when not
// 0) only one waited for by an operator outside that level's.
bool byte_to_other_pair(std::uint32_t b, std::uint32_t a, std::uint32_t b2, ENode* claimant,
                        bool outer_only, std::uint32_t before = 0) {
    const Where w = where(b);
    RegRec& t = regtbl[w.rec];
    ENode* occ = w.high ? t.hnode : t.lnode;
    for (std::uint32_t i = 0; i <= HL; ++i) {
        if (i == a || i == b2) continue;
        RegRec& o = regtbl[i];
        // A long in BC:DE that an outer operator waits for goes to the stack whole, and the
        // byte moves into C or B (a long call result pending while a byte is stored through
        // a pointer: pushed under the long, the byte could not come back before the store).
        if (i == DE && outer_only && a != BC && b2 != BC && o.lnode && o.ltype == kHalf &&
            o.pstat == kBusy && regtbl[BC].lnode == o.lnode && long_holding(DE) == BCDE &&
            spillable(o.lnode) && waited_before(o.lnode, before)) {
            push_reg(BCDE);
            freereg(BCDE);
            split_clear(regtbl[BC]);
            split_clear(o);
            const std::uint32_t nb = byte_number(BC, w.high);
            assreg(nb, occ, kByte);
            if (occ) occ->reg() = nb;
            emit_byte_move(nb, b);
            (w.high ? t.hnode : t.lnode) = claimant;
            return true;
        }
        if (o.lnode && spillable(o.lnode) && o.ltype != kHalf && o.pstat == kBusy &&
            (!outer_only || waited_before(o.lnode, before))) {
            push_reg(i);
            freereg(i);
            split_clear(o);
            std::uint32_t nb = byte_number(i, w.high);
            assreg(nb, occ, kByte);
            if (occ) occ->reg() = nb;
            emit_byte_move(nb, b);
            (w.high ? t.hnode : t.lnode) = claimant;
            return true;
        }
    }
    return false;
}

std::uint32_t long_holding(std::uint32_t rec) {
    if (rec == AX) return AXBC;
    if (rec == DE) return BCDE;
    if (rec == BC)
        return half_of_long(regtbl[AX]) && regtbl[AX].lnode == regtbl[BC].lnode ? AXBC : BCDE;
    return rec <= 5 ? RTL0 : RTL1;
}

// A long in AX:BC or BC:DE that must stay in registers (an operand of the operation being
// generated, or met while a mark is released) gives up its outer pair AX or DE by sliding
// into the other long when that one's outer pair is free; false when it cannot.
bool slide_long(std::uint32_t rec) {
    if (rec != AX && rec != DE) return false;
    const std::uint32_t from = rec == AX ? AXBC : BCDE, to = rec == AX ? BCDE : AXBC;
    const std::uint32_t outer = rec == AX ? DE : AX;
    ENode* occ = regtbl[rec].lnode;
    if (occ == nullptr || (!is_protected(occ) && !releasing)) return false;
    if (regtbl[outer].pstat != kFree || regtbl[BC].lnode != occ || !half_of_long(regtbl[BC]))
        return false;
    move_pair(to, from);
    regtbl[outer] = regtbl[rec];
    freereg(rec);
    occ->reg() = to;
    return true;
}

} // namespace

bool swap_into_long_outer(ENode* n, const ENode* held) {
    const RegRec &ax = regtbl[AX], &de = regtbl[DE];
    if (ax.pstat != kBusy || ax.lnode != n || ax.ltype == kHalf || !half_of_long(de)) return false;
    ENode* occ = de.lnode;
    if (occ == nullptr || regtbl[BC].lnode != occ || !half_of_long(regtbl[BC]) ||
        occ->reg() != BCDE || (occ->kind() != kInReg && occ->kind() != kRegSwapped) ||
        (!is_protected(occ) && !releasing && occ != held))
        return false;
    xch_reg(AX, DE);
    occ->reg() = AXBC;
    occ->w[0] = occ->kind() == kInReg ? kRegSwapped : kInReg;
    return true;
}

bool park_ax_word(ENode* n) {
    for (std::uint32_t p : {BC, DE, HL})
        if (isreg(p) == kFree) return false;
    for (std::uint32_t w : {std::uint32_t{RTW2} + 1, std::uint32_t{RTW2}}) {
        if (isreg(w) != kFree) continue;
        cemit5(op::kMovw, op::kSaddrpAx, AX, 0, w);
        freereg(AX);
        assreg(w, n, kWord);
        n->w[0] = kRtArea;
        n->reg() = w;
        return true;
    }
    return false;
}

AreaWait::AreaWait(const ENode* l, const ENode* r) : saved_{area_waiters[0], area_waiters[1]} {
    area_waiters[0] = l;
    area_waiters[1] = r;
}

AreaWait::~AreaWait() {
    area_waiters[0] = saved_[0];
    area_waiters[1] = saved_[1];
}

void use_reg(std::uint32_t r, ENode* node, std::uint32_t type) {
    Where w = where(r);
    if (w.kind == Where::Pair) {
        RegRec& t = regtbl[w.rec];
        const bool rt = is_rt(w.rec);
        if (t.pstat == kSplit) {
            for (bool high : {false, true}) {
                std::uint32_t& mine = high ? t.hstat : t.lstat;
                std::uint32_t& other = high ? t.lstat : t.hstat;
                if (mine != kBusy) continue;
                std::uint32_t b = byte_number(w.rec, high);
                if (other == kBusy || rt) {
                    // The twin is busy already, or the argument area spills on its own.
                    std::uint32_t saved = other;
                    if (other == kFree) other = kBusy;
                    use_reg(b, node, kByte);
                    other = saved;
                    if (refused()) return;
                    continue;
                }
                other = kBusy;
                int spare = chkfreereg();
                other = kFree;
                if (spare > 0) {
                    other = kBusy;
                    use_reg(b, node, kByte);
                    other = kFree;
                    if (refused()) return;
                    continue;
                }
                ENode* occ = high ? t.hnode : t.lnode;
                if (occ && spillable(occ)) {
                    // A push here would lie above the entry being brought back.
                    if (releasing) {
                        refuse_spill();
                        return;
                    }
                    // A byte needed sooner than a word an outer operator waits for keeps a
                    // register: the word is spilled, and comes back when that operator does.
                    // A byte that is itself a waiting operand (a shift count evaluated before
                    // the value) does so only for a word waited for further out: pushed first,
                    // it would lie under that word's spill and could not come back in time.
                    if (byte_to_other_pair(b, w.rec, w.rec, node, true, pending_level(occ)))
                        continue;
                    // The push saves the whole pair, the twin byte with it.
                    push_reg(r);
                    break;
                }
                // No byte register left: a whole pair is emptied for the occupant.
                std::uint32_t p = getreg(nullptr, kWord);
                if (choice_failed || refused()) return;
                freereg(p);
                RegRec& pt = regtbl[p];
                split_clear(pt);
                std::uint32_t nb = byte_number(p, high);
                assreg(nb, occ, kByte);
                if (occ) occ->reg() = nb;
                emit_byte_move(nb, b);
            }
        } else if (t.pstat == kBusy) {
            if (t.ltype == kHalf) {
                if (!slide_long(w.rec)) {
                    std::uint32_t lng = long_holding(w.rec);
                    use_pair(lng, node, kHalf);
                    // A refused move leaves the 32-bit value where it is, still held.
                    if (refused()) return;
                    freereg(lng);
                }
            } else {
                // The occupant itself (moving out of its own pair) may still be spilled.
                const Claiming own(node != t.lnode ? node : nullptr);
                relocate_whole(r, node);
            }
            if (refused()) return;
        }
        assreg(r, node, type);
        return;
    }
    if (w.kind == Where::Byte) {
        RegRec& t = regtbl[w.rec];
        const std::uint32_t pr = pair_number(w.rec);
        if (t.pstat == kFree) {
            split_clear(t);
        } else if (t.pstat == kBusy && t.ltype == kHalf) {
            // Half of a 32-bit value: the value moves away whole.
            if (!slide_long(w.rec)) {
                const std::uint32_t lng = long_holding(w.rec);
                use_pair(lng, node, kHalf);
                if (refused()) return;
                freereg(lng);
            }
            split_clear(t);
        } else if (t.pstat == kBusy) {
            use_reg(pr, t.lnode, t.ltype);
            if (refused()) return;
            split_clear(t);
        } else if (t.pstat == kSplit && (w.high ? t.hstat : t.lstat) == kBusy) {
            // With no byte register free, relocating a byte an outer operator waits for (a
            // shift count computed before its value) would push its own pair and hand its
            // register to the claimant: it moves into the pair of an operand waited for
            // further out instead, and that word is pushed, coming back at its own level.
            ENode* occ = w.high ? t.hnode : t.lnode;
            const std::uint32_t level = occ ? pending_level(occ) : 0;
            const bool moved = level != 0 && !is_rt(w.rec) && !releasing && chkfreereg() == 0 &&
                               spillable(occ) &&
                               byte_to_other_pair(r, w.rec, w.rec, node, true, level);
            if (!moved && !relocate_byte(r, node)) return;
        }
        assreg(r, node, type);
        return;
    }
    check("use_reg: Unknown register");
}

namespace {

// The byte masks of use_pair: bits 0 and 1 the first pair's bytes, 2 and 3 the second's.
std::uint32_t byte_bits(const RegRec& t, int shift) {
    if (t.pstat == kBusy) return 3u << shift;
    if (t.pstat != kSplit) return 0;
    return ((t.lstat == kBusy ? 1u : 0u) | (t.hstat == kBusy ? 2u : 0u)) << shift;
}

struct PairPlan {
    std::uint32_t first, second; // table records
    bool rt;
    ENode* node;
};

// A register long that cannot be spilled (it is an operand of the operation being
// generated) has no other register long to go to either, since both take BC: it waits in a
// free argument area, where the library routines take longs anyway. The claimed pairs it
// leaves stay held for the claim. False when no area is free.
bool long_into_area(const PairPlan& p, ENode* occ, std::uint32_t old) {
    if (func_type == 5 || releasing) return false;
    std::uint32_t to = 0;
    if (rt67rvarf == 0 && regtbl[4].pstat == kFree && regtbl[5].pstat == kFree)
        to = RTL0;
    else if (regtbl[6].pstat == kFree && regtbl[7].pstat == kFree)
        to = RTL1;
    if (to == 0 || occ->reg() != old) return false;
    if (occ->kind() != kInReg) cg_xchg(occ); // the words in order first
    if (occ->kind() != kInReg) return false;
    store_long_in_area(to, old);
    freereg(old);
    assreg(to, occ, kHalf);
    occ->w[0] = kRtArea;
    occ->reg() = to;
    std::uint32_t a, b;
    long_pairs(old, a, b);
    for (std::uint32_t x : {a, b})
        if (x == p.first || x == p.second) assreg(pair_number(x), p.node, kWord);
    return true;
}

// Pushes the long in `old` and frees it; the claimed pairs it leaves stay held for the claim.
void spill_long_for_claim(const PairPlan& p, std::uint32_t old) {
    push_reg(old);
    freereg(old);
    std::uint32_t a, b;
    long_pairs(old, a, b);
    for (std::uint32_t x : {a, b})
        if (x == p.first || x == p.second) assreg(pair_number(x), p.node, kWord);
}

// Moves the 32-bit value held in record rec away whole.
bool move_long_away(const PairPlan& p, std::uint32_t rec) {
    RegRec& t = regtbl[rec];
    ENode* occ = t.lnode;
    std::uint32_t old = long_holding(rec);
    // A long in AX:BC or BC:DE gives way to a claim of pairs, which is always one of those
    // two longs and so takes BC: no register long is left for it, and it is spilled from
    // where it is. Chosen among the register longs, it was spilled as the claimed long (a word
    // in AX taken for half of it) and named after it, or slid into the claimed pairs. The
    // claimed pairs it leaves stay held for the claim.
    if (!p.rt && occ != nullptr && (old == AXBC || old == BCDE) && spillable(occ) && !releasing) {
        spill_long_for_claim(p, old);
        return true;
    }
    if (!p.rt && occ != nullptr && (old == AXBC || old == BCDE) && long_into_area(p, occ, old))
        return true;
    // An argument area's long waited for further out than the other area's (an outer
    // operator's left while the current one's right sits in the other area) waits on the
    // stack: moved there it would push the other area's value, which is read sooner.
    if (p.rt && occ != nullptr && spillable(occ) && !releasing && (old == RTL0 || old == RTL1)) {
        const RegRec& o = regtbl[old == RTL0 ? 6 : 4];
        const std::uint32_t mine = pending_level(occ);
        if (mine != 0 && o.lnode != nullptr && o.lnode != occ && pending_level(o.lnode) > mine) {
            spill_long_for_claim(p, old);
            return true;
        }
    }
    const std::uint32_t was = occ ? occ->reg() : old;
    std::uint32_t nl = new_register(occ, kHalf, p.rt);
    if (choice_failed || refused()) return false;
    if (occ && occ->reg() != was) {
        // The chooser moved the value itself on its way to the new long.
    } else if (p.rt) {
        std::uint32_t a, b, c, d;
        long_pairs(old, a, b);
        long_pairs(nl, c, d);
        emit_word_move(pair_number(c), pair_number(a));
        emit_word_move(pair_number(d), pair_number(b));
    } else {
        move_pair(nl, old);
    }
    if (occ) occ->reg() = nl;
    std::uint32_t a, b;
    long_pairs(old, a, b);
    regtbl[a].lnode = p.node;
    regtbl[b].lnode = p.node;
    return true;
}

// One occupied byte of the requested pairs moves to a free byte register, or its pair is
// spilled, or another pair is emptied for it.
bool single_byte(const PairPlan& p, std::uint32_t b, int& spare, bool count) {
    Where w = where(b);
    RegRec& t = regtbl[w.rec];
    // Its pair was saved whole with the twin byte.
    if (t.pstat == kBusy && t.lnode == nullptr) return true;
    ENode* occ = w.high ? t.hnode : t.lnode;
    if (!count) return relocate_byte(b, p.node);
    std::uint32_t& twin = w.high ? t.lstat : t.hstat;
    bool hold = twin == kFree;
    if (hold) twin = kBusy;
    if (spare < 0) spare = chkfreereg();
    if (hold) twin = kFree;
    if (spare > 0) {
        if (hold) twin = kBusy;
        bool ok = relocate_byte(b, p.node);
        if (hold) twin = kFree;
        --spare;
        return ok;
    }
    if (releasing) return refuse_spill();
    if (occ && spillable(occ)) {
        // The push saves the whole pair, the twin byte with it. The pair stays held for the
        // claim, by no node, so that a register sought for the other pair's occupant is not
        // this one, taken and pushed again over the saved byte.
        const std::uint32_t pr = pair_number(w.rec);
        push_reg(pr);
        freereg(pr);
        assreg(pr, nullptr, kWord);
        return true;
    }
    if (byte_to_other_pair(b, p.first, p.second, p.node, false)) return true;
    no_register();
    return false;
}

bool relocate_pair_bytes(const PairPlan& p, std::uint32_t rec, int& spare, bool count) {
    for (bool high : {false, true}) {
        const RegRec& t = regtbl[rec];
        if (t.pstat == kSplit && (high ? t.hstat : t.lstat) == kBusy)
            if (!single_byte(p, byte_number(rec, high), spare, count)) return false;
    }
    return true;
}

bool relocate_occupant(const PairPlan& p, std::uint32_t rec, int& spare, bool count) {
    const RegRec& t = regtbl[rec];
    if (t.pstat == kBusy) return relocate_whole(pair_number(rec), p.node);
    return relocate_pair_bytes(p, rec, spare, count);
}

void claim_pairs(std::uint32_t lng, const PairPlan& p, std::uint32_t type) {
    freereg(lng);
    use_reg(pair_number(p.first), p.node, type);
    use_reg(pair_number(p.second), p.node, type);
}

// A plan refused half-way while a mark is released leaves no hold behind: a pair that was
// free is free again, and one whose occupant moved out (its record already naming the
// claimant) is free too, since the claimant's value is still on the stack.
void drop_holds(const PairPlan& p, const bool was_free[2]) {
    const std::uint32_t recs[2] = {p.first, p.second};
    for (int i = 0; i < 2; ++i) {
        RegRec& t = regtbl[recs[i]];
        if (was_free[i]) {
            t = RegRec{};
            continue;
        }
        if (t.pstat == kBusy && t.lnode == p.node) {
            t = RegRec{};
        } else if (t.pstat == kSplit) {
            if (t.lnode == p.node) t.lstat = 0, t.ltype = 0, t.lnode = nullptr;
            if (t.hnode == p.node) t.hstat = 0, t.htype = 0, t.hnode = nullptr;
            if (t.lstat == kFree && t.hstat == kFree) t = RegRec{};
        }
    }
}

void pair_plan_steps(std::uint32_t lng, const PairPlan& p, std::uint32_t type);

void pair_plan(std::uint32_t lng, const PairPlan& p, std::uint32_t type) {
    const bool was_free[2] = {regtbl[p.first].pstat == kFree, regtbl[p.second].pstat == kFree};
    {
        const Claiming own(p.node);
        pair_plan_steps(lng, p, type);
    }
    if (refused() && p.node != nullptr) drop_holds(p, was_free);
}

void pair_plan_steps(std::uint32_t lng, const PairPlan& p, std::uint32_t type) {
    RegRec &f = regtbl[p.first], &s = regtbl[p.second];
    const bool count = !p.rt;
    if (f.pstat == kFree && s.pstat == kFree) {
        use_reg(pair_number(p.first), p.node, type);
        use_reg(pair_number(p.second), p.node, type);
        return;
    }
    const std::uint32_t mask = byte_bits(f, 0) | byte_bits(s, 2);
    const bool first_free = f.pstat == kFree, second_free = s.pstat == kFree;
    int spare = -1;
    auto single_of = [&](std::uint32_t rec) {
        const RegRec& t = regtbl[rec];
        return byte_number(rec, t.hstat == kBusy);
    };
    bool ok = true;
    if (mask == 15) {
        if (half_of_long(f) && f.lnode != p.node) {
            ok = move_long_away(p, p.first);
        } else if (half_of_long(s) && s.lnode != p.node) {
            ok = move_long_away(p, p.second) && relocate_occupant(p, p.first, spare, count);
        } else {
            // Whole values first, then bytes, as the masks order them.
            bool fw = f.pstat == kBusy, sw = s.pstat == kBusy;
            if (fw && !sw)
                ok = relocate_occupant(p, p.second, spare, count) &&
                     relocate_occupant(p, p.first, spare, count);
            else
                ok = relocate_occupant(p, p.first, spare, count) &&
                     relocate_occupant(p, p.second, spare, count);
        }
    } else if (!p.rt && half_of_long(s) && s.lnode != p.node) {
        if (mask == 13 || mask == 14)
            ok = single_byte(p, single_of(p.first), spare, count);
        else
            use_reg(pair_number(p.first), nullptr, kWord);
        ok = ok && !refused() && move_long_away(p, p.second);
    } else if (f.pstat == kBusy) {
        if (half_of_long(f) && f.lnode != p.node) {
            if (mask == 7 || mask == 11)
                ok = single_byte(p, single_of(p.second), spare, count);
            else
                use_reg(pair_number(p.second), nullptr, kWord);
            ok = ok && !refused() && move_long_away(p, p.first);
        } else {
            if (mask == 7 || mask == 11)
                ok = single_byte(p, single_of(p.second), spare, count);
            else
                use_reg(pair_number(p.second), nullptr, kWord);
            ok = ok && !refused() && relocate_whole(pair_number(p.first), p.node);
        }
    } else if (s.pstat == kBusy) {
        if (mask == 13 || mask == 14)
            ok = single_byte(p, single_of(p.first), spare, count);
        else
            use_reg(pair_number(p.first), nullptr, kWord);
        ok = ok && !refused() && relocate_whole(pair_number(p.second), p.node);
    } else {
        // Both split: the free bytes are held while the occupied ones move, in mask order.
        std::uint32_t busy[4] = {}, held[4] = {}, held_whole[2] = {};
        int nb = 0, nh = 0, nw = 0;
        for (std::uint32_t rec : {p.first, p.second}) {
            RegRec& t = regtbl[rec];
            if (t.pstat == kFree) {
                t.pstat = kBusy; // both bytes of a free pair are held
                held_whole[nw++] = rec;
                continue;
            }
            for (bool high : {false, true}) {
                std::uint32_t& st = high ? t.hstat : t.lstat;
                if (st == kBusy)
                    busy[nb++] = byte_number(rec, high);
                else if (st == kFree)
                    st = kBusy, held[nh++] = byte_number(rec, high);
            }
        }
        if (count) spare = chkfreereg();
        for (int i = 0; i < nb && ok; ++i)
            ok = single_byte(p, busy[i], spare, count);
        for (int i = 0; i < nh; ++i) {
            Where w = where(held[i]);
            RegRec& t = regtbl[w.rec];
            (w.high ? t.hstat : t.lstat) = kFree;
        }
        for (int i = 0; i < nw; ++i)
            regtbl[held_whole[i]].pstat = kFree;
    }
    if (!ok || refused()) {
        // A free pair held for the claim that failed is let go again: held by no node, it
        // would stay busy, and the value the claim was for could never come back there.
        if (first_free && f.pstat == kBusy && f.lnode == nullptr) freereg(pair_number(p.first));
        if (second_free && s.pstat == kBusy && s.lnode == nullptr) freereg(pair_number(p.second));
        return;
    }
    claim_pairs(lng, p, type);
}

} // namespace

void use_pair(std::uint32_t r, ENode* node, std::uint32_t type) {
    if (r == RTL0 || r == RTL1) {
        use_rtpair(r, node, type);
        return;
    }
    if (r != BCDE && r != AXBC) {
        check("use_pair: Unknown register");
        return;
    }
    std::uint32_t a, b;
    long_pairs(r, a, b);
    pair_plan(r, {a, b, false, node}, type);
}

void use_rtpair(std::uint32_t r, ENode* node, std::uint32_t type) {
    if (r != RTL0 && r != RTL1) {
        check("use_rtpair: Unknown register");
        return;
    }
    if (func_type == 5) {
        core::error(551, cg_fileidx, cg_lineno);
        return;
    }
    if (r == RTL0 && rt67rvarf == 1 && (regtbl[4].pstat != kFree || regtbl[5].pstat != kFree)) {
        no_register();
        return;
    }
    std::uint32_t a, b;
    long_pairs(r, a, b);
    pair_plan(r, {a, b, true, node}, type);
}

} // namespace q3v::cg
