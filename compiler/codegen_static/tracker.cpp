// The static model's register tracker. The DE entry follows the variable areas: a register
// variable in DE, D or E keeps the pair from temporaries; a reserved HL likewise.
#include "compiler/codegen_static/tracker.h"

#include "compiler/codegen/shared/walk.h"
#include "compiler/codegen_static/areas.h"
#include "compiler/codegen_static/emitter.h"
#include "compiler/codegen_static/operand.h"
#include "compiler/codegen_static/static_model.h"
#include "compiler/core/messages.h"

#include <vector>

namespace q3v::cgs {

using namespace q3v::cg;

RegEntry regtbl[4];

namespace {

constexpr std::uint8_t kMovw = 1, kMov = 10, kXch = 11, kPush = 60, kPop = 61;

struct Saved {
    std::uint32_t pair;
    RegEntry entry;
    std::uint32_t pos;
};
struct Mark {
    ENode* node;
    ENode* a;
    ENode* b;
    std::size_t depth;
    // The sibling saved by reg_mark_check: where it lives and a copy as it was.
    ENode* sibling = nullptr;
    ENode saved;
};
std::vector<Saved> g_saves;
std::vector<Mark> g_marks;
constexpr std::size_t kMarkMax = 200;
constexpr std::uint32_t kNoPair = 0xFF; // a pair search that found none
// Pairs kept out of a choice while their own holder is being moved.
std::uint32_t g_excluded = 0;

void check(const char* text) {
    cg_check("tracker", text, 104);
}

// The register-variable and reserved states of DE and HL come from the areas.
void sync() {
    RegEntry& de = regtbl[kDE];
    if (areas.de == kHeld) {
        de = RegEntry{};
        de.pstat = kStRegVar;
    } else if (areas.de_split) {
        de = RegEntry{};
        de.pstat = kStSplit;
        de.lstat = areas.e;
        de.hstat = areas.d;
    } else if (de.pstat == kStRegVar ||
               (de.pstat == kStSplit && (de.lstat == kStRegVar || de.lstat == kStReserved))) {
        de = RegEntry{};
    }
    if (areas.hl_reserved) {
        regtbl[kHL] = RegEntry{};
        regtbl[kHL].pstat = regtbl[kHL].lstat = kStReserved;
    }
}

bool excluded(std::uint32_t pair) {
    return (g_excluded >> pair & 1) != 0;
}

bool free_pair(std::uint32_t p) {
    return regtbl[p].pstat == kStFree && !excluded(p);
}

void set_reg(ENode* owner, std::uint32_t r) {
    if (owner != nullptr) owner->w[8] = r;
}

bool live(std::uint32_t tag) {
    return tag == kTagWord || tag == kTagAddr;
}

// A half's fields.
struct Half {
    std::uint32_t* stat;
    std::uint32_t* tag;
    ENode** node;
};
Half half(std::uint32_t byte) {
    RegEntry& e = regtbl[pair_of(byte)];
    if ((byte - 16) & 1) return {&e.hstat, &e.htag, &e.hnode};
    return {&e.lstat, &e.ltag, &e.lnode};
}

std::uint32_t byte_of_free_half() {
    for (std::uint32_t p = 0; p < 4; ++p) {
        if (excluded(p) || regtbl[p].pstat != kStSplit) continue;
        if (regtbl[p].lstat == kStFree) return low_of(p);
        if (regtbl[p].hstat == kStFree) return high_of(p);
    }
    for (std::uint32_t p = 0; p < 4; ++p)
        if (free_pair(p)) return low_of(p);
    return 0;
}

// Spills the first pair whose holders are no operands of the current level and gives its low
// byte; 0 when there is none.
std::uint32_t spill_for_byte() {
    for (std::uint32_t p = 0; p < 4; ++p) {
        if (excluded(p)) continue;
        const RegEntry& e = regtbl[p];
        const bool whole = e.pstat == kStBusy && !protected_now(e.lnode);
        const bool halves = e.pstat == kStSplit && e.lstat == kStBusy && !protected_now(e.lnode) &&
                            e.hstat != kStRegVar && !(e.hstat == kStBusy && protected_now(e.hnode));
        if (!whole && !halves) continue;
        push_reg(p);
        return low_of(p);
    }
    return 0;
}

std::uint32_t get_byte(ENode* node) {
    const RegEntry& ax = regtbl[kAX];
    if (!excluded(kAX) && (ax.pstat == kStFree || (ax.pstat == kStSplit && ax.hstat == kStFree))) {
        assreg(kA, node, kTagByte);
        return kA;
    }
    if (std::uint32_t r = byte_of_free_half()) {
        assreg(r, node, kTagByte);
        return r;
    }
    if (std::uint32_t r = spill_for_byte()) {
        assreg(r, node, kTagByte);
        return r;
    }
    cg_error(105);
    return 0;
}

// Set while a pair's owner looks for another pair: finding none is not a refusal there.
bool g_pair_search = false;
// Set while reg_release brings spilled values back: a push then would lie above the entry
// being popped.
bool g_releasing = false;

std::uint32_t spill_first(const std::uint32_t* order, int n, ENode* node, std::uint32_t tag) {
    for (int i = 0; i < n; ++i) {
        const std::uint32_t p = order[i];
        if (excluded(p)) continue;
        const RegEntry& e = regtbl[p];
        const bool spillable =
            (e.pstat == kStBusy && !protected_now(e.lnode)) ||
            (e.pstat == kStSplit && e.lstat != kStRegVar && e.hstat != kStRegVar &&
             e.lstat != kStReserved && !protected_now(e.lnode) && !protected_now(e.hnode));
        if (!spillable) continue;
        push_reg(p);
        assreg(p, node, tag);
        return p;
    }
    if (g_pair_search) return kNoPair;
    cg_error(105);
    return 0;
}

// Moves the owner of a whole pair into another pair.
void move_pair_owner(std::uint32_t r) {
    RegEntry old = regtbl[r];
    ENode* owner = old.lnode;
    if (owner != nullptr && owner->w[0] == 1002) cg_xchg(owner);
    g_excluded |= 1u << r;
    g_pair_search = true;
    const std::uint32_t p = getreg(owner, old.ltag == kTagAddr ? kTagAddr : kTagWord);
    g_pair_search = false;
    g_excluded &= ~(1u << r);
    if (p == kNoPair) {
        // No pair is free and none can be spilled: the owner waits on the stack instead.
        push_reg(r);
        return;
    }
    pair_move(p, r);
    set_reg(owner, p);
    regtbl[r] = RegEntry{};
}

// Moves the owner of a half into another byte register.
void move_half_owner(std::uint32_t byte, bool whole_pair) {
    Half h = half(byte);
    ENode* owner = *h.node;
    const std::uint32_t tag = *h.tag;
    const std::uint32_t pair = pair_of(byte);
    // The half itself is not offered while its owner looks for a new place, nor the other
    // half when the pair is being claimed whole.
    Half other = half(byte ^ 1);
    const std::uint32_t other_stat = *other.stat;
    *h.stat = kStReserved;
    if (whole_pair && other_stat == kStFree) *other.stat = kStReserved;
    std::uint32_t to = byte_of_free_half();
    // An operand of the current level is used right after: another value waits instead
    // (not while a release pops values back, whose order a new push would break).
    if (to == 0 && protected_now(owner) && !g_releasing) {
        g_excluded |= 1u << pair;
        to = spill_for_byte();
        g_excluded &= ~(1u << pair);
    }
    *h.stat = kStBusy;
    *other.stat = other_stat;
    if (to == 0) {
        push_reg(pair);
        regtbl[pair].pstat = kStSplit;
        return;
    }
    byte_move(to, byte);
    *h.stat = kStFree;
    *h.node = nullptr;
    assreg(to, owner, tag);
    set_reg(owner, to);
}

// The owners of an entry that moved from one pair to another follow it: the whole pair,
// or each half into the same half of the new pair.
void repoint(const RegEntry& e, std::uint32_t from, std::uint32_t to) {
    if (e.pstat == kStSplit) {
        if (e.lnode != nullptr && e.lnode->w[8] == low_of(from)) e.lnode->w[8] = low_of(to);
        if (e.hnode != nullptr && e.hnode->w[8] == high_of(from)) e.hnode->w[8] = high_of(to);
        return;
    }
    if (e.lnode != nullptr && e.lnode->w[8] == from) e.lnode->w[8] = to;
}

} // namespace

void regreset() {
    for (RegEntry& e : regtbl)
        e = RegEntry{};
    g_saves.clear();
    g_marks.clear();
    g_excluded = 0;
    g_releasing = false;
    sync();
}

std::uint32_t assreg(std::uint32_t reg, ENode* node, std::uint32_t tag) {
    if (is_pair(reg)) {
        RegEntry& e = regtbl[reg];
        e = RegEntry{};
        e.pstat = kStBusy;
        e.ltag = tag;
        e.lnode = node;
        return reg;
    }
    if (!is_byte(reg)) {
        check("assreg: illegal register");
        return 0;
    }
    RegEntry& e = regtbl[pair_of(reg)];
    if (e.pstat != kStSplit) e = RegEntry{};
    e.pstat = kStSplit;
    Half h = half(reg);
    *h.stat = kStBusy;
    *h.tag = tag;
    *h.node = node;
    return reg;
}

std::uint32_t isreg(std::uint32_t reg) {
    sync();
    if (is_pair(reg)) return regtbl[reg].pstat;
    if (!is_byte(reg)) {
        check("isreg: illegal register");
        return 0;
    }
    const RegEntry& e = regtbl[pair_of(reg)];
    if (e.pstat != kStSplit) return e.pstat;
    return *half(reg).stat;
}

void freereg(std::uint32_t reg) {
    if (reg == kDE || reg == kD || reg == kE) sf.deuseflag = 1;
    sync();
    if (is_pair(reg)) {
        RegEntry& e = regtbl[reg];
        if (e.pstat != kStBusy && e.pstat != kStSplit) return;
        if (e.pstat == kStSplit && (e.lstat == kStRegVar || e.lstat == kStReserved ||
                                    e.hstat == kStRegVar || e.hstat == kStReserved))
            return;
        e = RegEntry{};
        return;
    }
    if (!is_byte(reg)) {
        check("freereg: Unknown register");
        return;
    }
    RegEntry& e = regtbl[pair_of(reg)];
    if (e.pstat == kStFree) return;
    if (e.pstat != kStSplit) {
        check("freereg: Illegal register");
        return;
    }
    Half h = half(reg);
    if (*h.stat == kStRegVar || *h.stat == kStReserved) return;
    *h.stat = kStFree;
    *h.tag = 0;
    *h.node = nullptr;
    if (e.lstat == kStFree && e.hstat == kStFree) e = RegEntry{};
}

void freenode(ENode* node) {
    if (node == nullptr) return;
    const std::uint32_t k = node->w[0];
    // Queued code (a postfix value's copy) is dropped with the register value it makes; a
    // node that holds no register (a constant, a variable folded away while another operand's
    // copy waits) leaves it queued.
    if (k >= 1000 && k <= 1002) {
        freereg(node->w[8]);
        oprinit();
    }
    if (k == 3000 || k == 3001) {
        freereg(node->w[8]);
        if (ENode* idx = aux_node(node)) freereg(idx->w[8]);
        oprinit();
    }
}

void movnode(ENode* to, ENode* from) {
    if (to == from) return;
    *to = *from;
    const std::uint32_t k = from->w[0];
    if (((k >= 1000 && k <= 1002) || k == 3000) && !is_pair(from->w[8]) && !is_byte(from->w[8]))
        check("movnode: Unknown register");
    for (RegEntry& e : regtbl) {
        if (e.lnode == from) e.lnode = to;
        if (e.hnode == from) e.hnode = to;
    }
    for (Saved& s : g_saves) {
        if (s.entry.lnode == from) s.entry.lnode = to;
        if (s.entry.hnode == from) s.entry.hnode = to;
    }
}

std::uint32_t getreg(ENode* node, std::uint32_t kind) {
    sync();
    if (kind == kTagByte) return get_byte(node);
    if (kind == kTagAddr) {
        for (std::uint32_t p : {kHL, kDE, kAX, kBC})
            if (free_pair(p)) return assreg(p, node, kind);
        const std::uint32_t order[] = {kHL, kDE, kBC, kAX};
        return spill_first(order, 4, node, kind);
    }
    for (std::uint32_t p = 0; p < 4; ++p)
        if (free_pair(p)) return assreg(p, node, kind);
    const std::uint32_t order[] = {kAX, kBC, kDE, kHL};
    return spill_first(order, 4, node, kind);
}

void use_reg(std::uint32_t reg, ENode* node, std::uint32_t tag) {
    sync();
    if (is_pair(reg)) {
        RegEntry& e = regtbl[reg];
        switch (e.pstat) {
        case kStFree:
            break;
        case kStBusy:
            if (e.lnode != node && live(e.ltag)) move_pair_owner(reg);
            break;
        case kStSplit:
            if (e.lstat == kStRegVar || e.hstat == kStRegVar || e.lstat == kStReserved) {
                cg_error(105);
                return;
            }
            if (e.lstat == kStBusy && e.lnode != node) move_half_owner(low_of(reg), true);
            if (regtbl[reg].pstat == kStSplit && regtbl[reg].hstat == kStBusy &&
                regtbl[reg].hnode != node)
                move_half_owner(high_of(reg), true);
            break;
        default:
            cg_error(105);
            return;
        }
        assreg(reg, node, tag);
        return;
    }
    if (!is_byte(reg)) {
        check("use_reg: Unknown register");
        return;
    }
    const std::uint32_t p = pair_of(reg);
    RegEntry& e = regtbl[p];
    if (e.pstat == kStBusy && e.lnode != node) {
        if (live(e.ltag)) move_pair_owner(p);
        regtbl[p] = RegEntry{};
    } else if (e.pstat == kStRegVar || e.pstat == kStReserved) {
        cg_error(105);
        return;
    } else if (e.pstat == kStSplit) {
        Half h = half(reg);
        if (*h.stat == kStRegVar || *h.stat == kStReserved) {
            cg_error(105);
            return;
        }
        if (*h.stat == kStBusy && *h.node != node) move_half_owner(reg, false);
    }
    assreg(reg, node, tag);
}

void use_reg_subreg(std::uint32_t reg, ENode* index) {
    // The register already holds the index value: only its owner changes.
    assreg(reg, index, kTagByte);
}

bool waiting(std::uint32_t pair) {
    for (const Saved& s : g_saves)
        if (s.pair == pair) return true;
    return false;
}

int chkfreereg() {
    sync();
    int n = 0;
    for (std::uint32_t r = kX; r <= kH; ++r)
        if (isreg(r) == kStFree) ++n;
    return n;
}

int chkfreeidx() {
    sync();
    return (regtbl[kDE].pstat == kStFree ? 1 : 0) + (regtbl[kHL].pstat == kStFree ? 1 : 0);
}

void push_reg(std::uint32_t pair) {
    const std::uint32_t pos = cemit3(kPush, 1, pair);
    g_saves.push_back({pair, regtbl[pair], pos});
    regtbl[pair] = RegEntry{};
}

std::uint32_t savereg(std::int32_t keep) {
    std::uint32_t mask = 0;
    for (std::uint32_t p : {kAX, kBC, kHL}) {
        if (static_cast<std::int32_t>(p) == keep || regtbl[p].pstat == kStFree) continue;
        if (regtbl[p].pstat == kStReserved) continue;
        push_reg(p);
        mask |= p == kAX ? 1u : p == kBC ? 2u : 8u;
    }
    return mask;
}

void restreg(std::uint32_t mask) {
    for (std::uint32_t p : {kHL, kBC, kAX}) {
        const std::uint32_t bit = p == kAX ? 1u : p == kBC ? 2u : 8u;
        if (!(mask & bit)) continue;
        for (auto it = g_saves.rbegin(); it != g_saves.rend(); ++it) {
            if (it->pair != p) continue;
            cemit3(kPop, 1, p);
            regtbl[p] = it->entry;
            g_saves.erase(std::next(it).base());
            break;
        }
    }
}

void reg_mark(ENode* node, ENode* a, ENode* b) {
    if (g_marks.size() >= kMarkMax) {
        cg_error(502);
        return;
    }
    g_marks.push_back({node, a, b, g_saves.size(), nullptr, ENode{}});
}

void reg_release() {
    if (g_marks.empty()) return;
    const std::size_t depth = g_marks.back().depth;
    g_marks.pop_back();
    // A holder moved aside may push another pair; with every pair taken that never ends.
    std::size_t budget = (g_saves.size() - depth) * 4 + 4;
    while (g_saves.size() > depth) {
        if (budget-- == 0) {
            // The spilled values cannot all come back: the register table now names nodes
            // of this expression, which are freed after it, so nothing more is generated.
            check("reg_release: no register to restore into");
            core::ccabort();
        }
        const Saved s = g_saves.back();
        const bool lone = g_saves.size() == depth + 1;
        g_saves.pop_back();
        // A lone AX whose place is taken now comes back in a free BC instead.
        if (lone && s.pair == kAX && regtbl[kAX].pstat != kStFree && regtbl[kBC].pstat == kStFree) {
            cemit3(kPop, 1, kBC);
            regtbl[kBC] = s.entry;
            repoint(regtbl[kBC], kAX, kBC);
            continue;
        }
        // The pair's new holders (the whole pair, or live halves) give way to the value that
        // comes back.
        if (regtbl[s.pair].pstat != kStFree) {
            g_releasing = true;
            use_reg(s.pair, s.entry.lnode, s.entry.ltag == kTagByte ? kTagWord : s.entry.ltag);
            g_releasing = false;
        }
        const std::uint32_t pop = cemit3(kPop, 1, s.pair);
        // Nothing between wrote the pair: the push and the pop go (AX's are kept).
        if (s.pair != kAX && s.pos != 0 && pop != 0 && checkwritereg(s.pair, s.pos, pop) == 0) {
            delete_record(s.pos);
            delete_record(pop);
        }
        regtbl[s.pair] = s.entry;
    }
}

namespace {

bool unary_parent(std::uint32_t k) {
    return k == 305 || k == 306 || k == 311 || k == 312 || (k >= 400 && k <= 405) || k == 407 ||
           k == 414 || k == 415;
}

} // namespace

void reg_mark_check(int save) {
    if (g_marks.size() < 2) return;
    Mark& top = g_marks.back();
    if (save == 1) {
        top.sibling = nullptr;
        for (std::size_t i = g_marks.size() - 1; i >= 1; --i) {
            ENode* node = g_marks[i].node;
            ENode* parent = g_marks[i - 1].node;
            if (parent == nullptr || parent->w[0] >= 1000) return;
            ENode* l = expr_node(parent->w[3]);
            ENode* r = expr_node(parent->w[4]);
            if (node != l && node != r) return;
            if (unary_parent(parent->w[0])) continue;
            ENode* other = node == l ? r : l;
            if (other != nullptr) {
                top.sibling = other;
                top.saved = *other;
            }
            return;
        }
        return;
    }
    ENode* sib = top.sibling;
    if (sib == nullptr) return;
    const std::uint32_t k = sib->w[0];
    const std::uint32_t was = top.saved.w[8], now = sib->w[8];
    if (k < 1000 || k > 1002 || was == now || top.saved.w[0] < 1000 || top.saved.w[0] > 1002)
        return;
    use_reg(was, sib, is_byte(was) ? kTagByte : kTagWord);
    if (is_byte(was))
        byte_move(was, now);
    else
        pair_move(was, now);
    freereg(now);
    sib->w[8] = was;
}

std::uint32_t mark_level() {
    return static_cast<std::uint32_t>(g_marks.size());
}
std::uint32_t save_depth() {
    return static_cast<std::uint32_t>(g_saves.size());
}

void pop_saves_above(std::uint32_t depth) {
    while (g_saves.size() > depth) {
        const Saved s = g_saves.back();
        if (s.pair == kAX || regtbl[s.pair].pstat != kStFree) return;
        g_saves.pop_back();
        cemit3(kPop, 1, s.pair);
        regtbl[s.pair] = s.entry;
    }
}

namespace {

// The index byte of a protected [HL+B] operand is part of it: spilled, the access would read
// whatever took its register.
bool index_of(ENode* operand, const ENode* node) {
    if (operand == nullptr || (operand->w[0] != kDIndexed && operand->w[0] != kDIndexAddr))
        return false;
    return aux_node(operand) == node;
}

} // namespace

bool protected_now(const ENode* node) {
    if (node == nullptr || g_marks.empty()) return false;
    const Mark& m = g_marks.back();
    return node == m.a || node == m.b || node == m.node || index_of(m.a, node) ||
           index_of(m.b, node) || index_of(m.node, node);
}

void byte_move(std::uint32_t to, std::uint32_t from) {
    if (to == from) return;
    if (to == kA) {
        cemit4(kMov, 0, kA, from);
    } else if (from == kA) {
        cemit4(kMov, 18, to, kA);
    } else {
        cemit4(kXch, 0, kA, from);
        cemit4(kMov, 18, to, kA);
        cemit4(kXch, 0, kA, from);
    }
}

void pair_move(std::uint32_t to, std::uint32_t from) {
    if (to == from) return;
    if (to == kAX) {
        cemit4(kMovw, 29, kAX, from);
    } else if (from == kAX) {
        cemit4(kMovw, 30, to, kAX);
    } else {
        cemit3(kPush, 1, from);
        cemit3(kPop, 1, to);
    }
}

void cg_xchg(ENode* node) {
    const std::uint32_t r = node->w[8];
    if (r == kAX) {
        cemit4(kXch, 0, kA, kX);
    } else if (is_pair(r)) {
        cemit4(kXch, 0, kA, low_of(r));
        cemit4(kXch, 0, kA, high_of(r));
        cemit4(kXch, 0, kA, low_of(r));
    } else {
        cg_check("cg_exp", "cg_xchg: Unknown register");
        return;
    }
    node->w[0] = node->w[0] == 1002 ? 1000 : 1002;
}

} // namespace q3v::cgs
