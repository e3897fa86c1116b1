#include "compiler/optimize/jump/rules.h"

#include "compiler/core/messages.h"
#include "compiler/optimize/jump/lists.h"
#include "compiler/optimize/jump/records.h"
#include "compiler/optimize/jump/sizes.h"

namespace q3v::jo {
namespace {

constexpr const char* kSrc = "joq3v0";
constexpr std::uint8_t kOpDbnz = 90;

// Deletes a branch: its record, its reference and its entry; returns the entry before.
int delete_branch(int b) {
    cgdelet(js.br[b].pos);
    rmlblst(b);
    return rmbrlst(b);
}

// Removes a branch whose record is already gone: reference and entry.
int drop_branch(int b) {
    rmlblst(b);
    return rmbrlst(b);
}

int next_after(int prev) {
    return prev >= 0 ? js.br[prev].next : js.br_head;
}

// The references of label n move to label p (unitlb, with unitlbbr rewriting each moved
// branch).
void unitlb(LbEnt& p, LbEnt& n) {
    for (int b : n.reflist) {
        js.br[b].tgtpos = p.pos;
        js.br[b].tgtno = p.no;
        chcgjplb(js.br[b], p);
    }
    p.reflist.splice(p.reflist.end(), n.reflist);
}

// Branches to label p, which a br (entry q) follows, take q's target when it lies within
// short range of them.
void unitbr(int pi, int qi) {
    LbEnt& p = js.lb[pi];
    const BrEnt& q = js.br[qi];
    if (p.refs() == 0 || q.tgtno == p.no) return;
    const int ti = srchlbno(q.tgtno);
    if (ti < 0) core::internal_abort(kSrc, __LINE__, "unitbr: no target label");
    for (auto it = p.reflist.begin(); it != p.reflist.end();) {
        const int b = *it++;
        if (!bytechk(js.br[b], js.lb[ti])) continue;
        chcgjplab(js.br[b], q.tgtno);
        move_ref(b, ti);
        js.jump_flg |= kChgRetargeted;
    }
}

} // namespace

void unit_lb() {
    for (int pi = js.lb_head; pi >= 0; pi = js.lb[pi].next) {
        const int ni = js.lb[pi].next;
        if (ni < 0) break;
        LbEnt &p = js.lb[pi], &n = js.lb[ni];
        // Labels never placed sort last: none of them follows another.
        if (n.pos == kPosUnknown) break;
        if (nextpos(p.pos) == n.pos && n.delok && n.refs() > 0) {
            unitlb(p, n);
            js.jump_flg |= kChgLabelsMerged;
        }
    }
}

void del_lb() {
    for (int li = js.lb_head; li >= 0;) {
        LbEnt& l = js.lb[li];
        if (!l.delok || l.refs() != 0) {
            li = l.next;
            continue;
        }
        chbrdellb(li);
        if (l.pos != kPosUnknown) cgdelet(l.pos);
        const int before = l_del_lst(li);
        js.jump_flg |= kChgLabelDeleted;
        li = before >= 0 ? js.lb[before].next : js.lb_head;
    }
}

void no_ef_br() {
    for (int b = js.br_head; b >= 0;) {
        // A dbnz to the next record still counts down its register: it stays.
        if (js.br[b].op == kOpDbnz || js.br[b].tgtpos != nextpos(js.br[b].pos)) {
            b = js.br[b].next;
            continue;
        }
        b = next_after(delete_branch(b));
        js.jump_flg |= kChgNextBranch;
    }
}

void br_to_lb() {
    for (int b = js.br_head; b >= 0; b = js.br[b].next) {
        if (js.br[b].kind != kKindBr) continue;
        const Pos first = nextpos(js.br[b].pos), label = nlbpos(js.br[b]);
        if (first == label || first == kPosEnd) continue;
        bool changed = false;
        cg::OpRec r;
        for (Pos p = first; p < label && record_at(p, r); p += cg::kRecWords) {
            const RemoveClass c = chkopc(r.op);
            if (c == kStop) break;
            if (c == kRemove) {
                cgdelet(p);
                changed = true;
            } else if (c == kUnknown) {
                bad_record(__LINE__, r, false);
            }
        }
        // The later branches in the range went with the code.
        while (js.br[b].next >= 0 && js.br[js.br[b].next].pos <= label) {
            drop_branch(js.br[b].next);
            changed = true;
        }
        if (changed) js.jump_flg |= kChgDeadCode;
    }
}

void br2br() {
    for (int pi = js.lb_head; pi >= 0; pi = js.lb[pi].next) {
        const int qi = srchbr(nextpos(js.lb[pi].pos));
        if (qi < 0 || js.br[qi].kind != kKindBr || js.lb[pi].refs() == 0) continue;
        unitbr(pi, qi);
    }
}

void uncnd_br() {
    for (int p = js.br_head; p >= 0; p = js.br[p].next) {
        const int n = js.br[p].next;
        if (js.br[p].kind != kKindCond || n < 0 || js.br[n].kind != kKindBr) continue;
        if (nextpos(js.br[p].pos) != js.br[n].pos || js.br[p].tgtpos != nextpos(js.br[n].pos))
            continue;
        const int target = srchlbno(js.br[n].tgtno);
        if (target < 0) {
            core::internal_check(kSrc, __LINE__, "uncnd_br: no target label");
            continue;
        }
        cndcgfile(js.br[p], js.br[n].tgtno);
        cgdelet(js.br[n].pos);
        cndlblst(p, target);
        rmlblst(n);
        cndbrlst(p);
        rmbrlst(n);
        js.jump_flg |= kChgInverted;
    }
}

void sam_l_br() {
    if (js.br_head < 0 || js.br[js.br_head].next < 0) return;
    for (int p = js.br[js.br_head].next; p >= 0; p = js.br[p].next) {
        const int q = js.br[p].prev;
        if (js.br[p].kind != kKindBr || q < 0) continue;
        const BrEnt& e = js.br[q];
        // A dbnz also counts down its register: it stays.
        if (e.kind == kKindBr || e.op == kOpDbnz || e.tgtno != js.br[p].tgtno ||
            nextpos(e.pos) != js.br[p].pos)
            continue;
        delete_branch(q);
        js.jump_flg |= kChgSameLabel;
    }
}

void optimise_function() {
    js.jump_flg = 1;
    while (js.jump_flg != 0) {
        js.jump_flg = 0;
        make_lst();
        unit_lb();
        del_lb();
        no_ef_br();
        br_to_lb();
        br2br();
        uncnd_br();
        sam_l_br();
    }
    free_lists();
}

} // namespace q3v::jo
