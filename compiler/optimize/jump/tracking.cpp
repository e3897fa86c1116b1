#include "compiler/optimize/jump/tracking.h"

#include "compiler/optimize/jump/records.h"
#include "compiler/optimize/jump/sizes.h"

#include <algorithm>
#include <iterator>

namespace q3v::jo {

bool g_carry_lists = true;
Tracking trk;

namespace {

constexpr std::int64_t kShortRange = 127;

std::uint32_t slot_of(Pos p) {
    return std::uint32_t((p - trk.base) / cg::kRecWords);
}
Pos pos_of(std::uint32_t slot) {
    return trk.base + Pos(slot) * cg::kRecWords;
}
bool in_function(Pos p) {
    return trk.on && p >= trk.base && p < kPosUnknown && slot_of(p) < trk.slots &&
           (p - trk.base) % cg::kRecWords == 0;
}

void tree_add(std::uint32_t slot, std::int64_t d) {
    for (std::uint32_t i = slot + 1; i <= trk.slots; i += i & (~i + 1))
        trk.tree[i] += d;
}

std::int64_t tree_sum(std::uint32_t slot) { // slots 0 to slot
    std::int64_t s = 0;
    for (std::uint32_t i = slot + 1; i > 0; i -= i & (~i + 1))
        s += trk.tree[i];
    return s;
}

std::uint32_t find_skip(std::uint32_t s) {
    std::uint32_t root = s;
    while (root < trk.slots && trk.skip[root] != root)
        root = trk.skip[root];
    while (s < trk.slots && trk.skip[s] != s) {
        const std::uint32_t n = trk.skip[s];
        trk.skip[s] = root;
        s = n;
    }
    return root;
}

void mark(Sweep s, int e) {
    if (e >= 0) trk.marked[s].insert(e);
}

int branch_of(Pos p) {
    return in_function(p) ? trk.branch_at[slot_of(p)] : -1;
}

// The live branch or placed label nearest before p.
int branch_before(Pos p) {
    auto it = trk.branches.lower_bound(p);
    return it == trk.branches.begin() ? -1 : branch_of(*std::prev(it));
}
int label_before(Pos p) {
    auto it = js.lb_positions.lower_bound(p);
    if (it == js.lb_positions.begin()) return -1;
    const Pos at = *std::prev(it);
    return in_function(at) ? trk.label_at[slot_of(at)] : srchlb(at);
}

// The entries whose short-range tests (a branch to a label that a br follows) can span the
// records deleted in this iteration: the branches within short range of them, by the new
// addresses, mark the labels they refer to.
void mark_spans() {
    // The deletions in record order: the branches marked so far are those up to `last`
    // (indices follow the record order), so overlapping ranges are walked once.
    int last = -1;
    auto mark_refs = [](int b) { mark(kSweepBr2Br, srchlbno(js.br[b].tgtno)); };
    for (Pos x : trk.deleted) {
        const std::int64_t at = address_of(x);
        auto it = trk.branches.lower_bound(x);
        const int after = it != trk.branches.end() ? branch_of(*it) : -1;
        const int before = it != trk.branches.begin() ? branch_of(*std::prev(it)) : -1;
        for (int b = before; b > last && at - address_of(js.br[b].pos) <= kShortRange;
             b = js.br[b].prev)
            mark_refs(b);
        last = std::max(last, before);
        int from = after;
        if (from >= 0 && from <= last) {
            auto next = trk.branches.upper_bound(js.br[last].pos);
            from = next != trk.branches.end() ? branch_of(*next) : -1;
        }
        for (int b = from; b >= 0; b = js.br[b].next) {
            if (address_of(js.br[b].pos) - at > kShortRange) break;
            mark_refs(b);
            last = b;
        }
    }
}

} // namespace

void track_function(Pos end) {
    untrack();
    trk.on = true;
    trk.base = js.funcpos + cg::kRecWords;
    trk.slots = end >= trk.base ? slot_of(end) + 1 : 0;
    trk.size.assign(trk.slots, 0);
    trk.tree.assign(std::size_t(trk.slots) + 1, 0);
    trk.skip.resize(trk.slots);
    trk.branch_at.assign(trk.slots, -1);
    trk.label_at.assign(trk.slots, -1);
    trk.end_slot = trk.slots;
    cg::OpRec r;
    for (std::uint32_t s = 0; s < trk.slots; ++s) {
        record_at(pos_of(s), r);
        if (!size_known(r.op, r.mode)) {
            trk.unsized.push_back(pos_of(s));
        } else {
            trk.size[s] = byte_tbl(r);
        }
        // The end record stops every search for the next record.
        trk.skip[s] = r.op == kOpFuncEnd || record_class(r) != kClassNoCode ? s : s + 1;
        if (r.op == kOpFuncEnd && trk.end_slot == trk.slots) trk.end_slot = s;
    }
    for (std::uint32_t s = 0; s < trk.slots; ++s) {
        trk.tree[s + 1] += trk.size[s];
        const std::uint32_t up = (s + 1) + ((s + 1) & (~(s + 1) + 1));
        if (up <= trk.slots) trk.tree[up] += trk.tree[s + 1];
    }
    for (int b = js.br_head; b >= 0; b = js.br[b].next) {
        trk.branches.insert(js.br[b].pos);
        trk.branch_at[slot_of(js.br[b].pos)] = b;
    }
    for (int l = 0; l < int(js.lb.size()); ++l)
        if (in_function(js.lb[l].pos)) trk.label_at[slot_of(js.lb[l].pos)] = l;
    trk.first_unplaced = int(js.lb.size());
    while (trk.first_unplaced > 0 && js.lb[trk.first_unplaced - 1].pos == kPosUnknown)
        --trk.first_unplaced;
    for (int s = 0; s < kSweeps; ++s) {
        const int n = s <= kSweepBr2Br ? int(js.lb.size()) : int(js.br.size());
        trk.marked[s].reset(n);
        for (int e = 0; e < n; ++e)
            trk.marked[s].insert(e);
    }
}

void untrack() {
    trk.on = false;
    trk.base = 0;
    trk.slots = 0;
    trk.size.clear();
    trk.tree.clear();
    trk.skip.clear();
    trk.branch_at.clear();
    trk.label_at.clear();
    trk.deleted.clear();
    trk.unsized.clear();
    trk.branches.clear();
    for (auto& m : trk.marked)
        m.clear();
}

std::int64_t address_of(Pos p) {
    return in_function(p) ? tree_sum(slot_of(p)) : kAddrUnknown;
}

bool tracked_nextpos(Pos p, Pos& out) {
    if (!in_function(p) && p != js.funcpos) return false;
    const std::uint32_t from = p == js.funcpos ? 0 : slot_of(p) + 1;
    const std::uint32_t s = from < trk.slots ? find_skip(from) : trk.slots;
    out = s < trk.end_slot ? pos_of(s) : kPosEnd;
    return true;
}

void touch_branch(int b) {
    if (!trk.on || b < 0 || !js.br[b].live) return;
    for (Sweep s : {kSweepNoEfBr, kSweepBrToLb, kSweepUncndBr, kSweepSamLBr})
        mark(s, b);
    mark(kSweepUncndBr, js.br[b].prev);
    mark(kSweepSamLBr, js.br[b].next);
    // The label the branch follows looks at it as the br after it.
    mark(kSweepBr2Br, label_before(js.br[b].pos));
}

void touch_label(int l) {
    if (!trk.on || l < 0 || !js.lb[l].live) return;
    for (Sweep s : {kSweepUnitLb, kSweepDelLb, kSweepBr2Br})
        mark(s, l);
    // The label before it looks at its references as the pair's second label.
    if (js.lb[l].pos != kPosUnknown) mark(kSweepUnitLb, label_before(js.lb[l].pos));
}

void note_deleted(Pos p) {
    if (!in_function(p)) return;
    trk.deleted.push_back(p);
    trk.skip[slot_of(p)] = slot_of(p) + 1;
    // The entries whose next significant record or code range reached the record.
    touch_branch(branch_before(p));
    touch_label(label_before(p));
}

void note_branch_gone(int b) {
    if (!trk.on) return;
    trk.branches.erase(js.br[b].pos);
    touch_branch(js.br[b].prev);
    touch_branch(js.br[b].next);
}

void next_iteration() {
    for (Pos x : trk.deleted) {
        const std::uint32_t s = slot_of(x);
        tree_add(s, -std::int64_t(trk.size[s]));
        trk.size[s] = 0;
    }
    std::sort(trk.deleted.begin(), trk.deleted.end());
    mark_spans();
    trk.deleted.clear();
    // A label only referenced and left without a reference would not be built again.
    for (int l = trk.first_unplaced; l < int(js.lb.size()); ++l)
        if (js.lb[l].live && js.lb[l].pos == kPosUnknown && js.lb[l].refs() == 0) l_del_lst(l);
    cg::OpRec r;
    for (Pos p : trk.unsized)
        if (record_at(p, r) && !size_known(r.op, r.mode)) byte_tbl(r);
}

} // namespace q3v::jo
