#include "compiler/optimize/jump/rules.h"

#include "compiler/core/messages.h"
#include "compiler/optimize/jump/lists.h"
#include "compiler/optimize/jump/records.h"
#include "compiler/optimize/jump/sizes.h"
#include "compiler/optimize/jump/tracking.h"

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

// The references of label n move to label p (unitlb, with unitlbbr rewriting each moved
// branch).
void unitlb(int pi, int ni) {
    LbEnt &p = js.lb[pi], &n = js.lb[ni];
    for (int b : n.reflist) {
        js.br[b].tgtpos = p.pos;
        js.br[b].tgtno = p.no;
        chcgjplb(js.br[b], p);
    }
    p.reflist.splice(p.reflist.end(), n.reflist);
    touch_label(pi);
    touch_label(ni);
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

// Each transformation looks at the entries of its list in list order; tracking.h says which
// of them it looks at.

void unit_lb() {
    for_marked(kSweepUnitLb, [](int pi) {
        if (!js.lb[pi].live) return;
        const int ni = js.lb[pi].next;
        // Labels never placed sort last: none of them follows another.
        if (ni < 0 || js.lb[pi].pos == kPosUnknown || js.lb[ni].pos == kPosUnknown) return;
        const LbEnt &p = js.lb[pi], &n = js.lb[ni];
        if (nextpos(p.pos) == n.pos && n.delok && n.refs() > 0) {
            unitlb(pi, ni);
            js.jump_flg |= kChgLabelsMerged;
        }
    });
}

void del_lb() {
    for_marked(kSweepDelLb, [](int li) {
        LbEnt& l = js.lb[li];
        if (!l.live || !l.delok || l.refs() != 0) return;
        chbrdellb(li);
        if (l.pos != kPosUnknown) cgdelet(l.pos);
        l_del_lst(li);
        js.jump_flg |= kChgLabelDeleted;
    });
}

void no_ef_br() {
    for_marked(kSweepNoEfBr, [](int b) {
        // A dbnz to the next record still counts down its register: it stays.
        if (!js.br[b].live || js.br[b].op == kOpDbnz || js.br[b].tgtpos != nextpos(js.br[b].pos))
            return;
        delete_branch(b);
        js.jump_flg |= kChgNextBranch;
    });
}

void br_to_lb() {
    for_marked(kSweepBrToLb, [](int b) {
        if (!js.br[b].live || js.br[b].kind != kKindBr) return;
        const Pos first = nextpos(js.br[b].pos), label = nlbpos(js.br[b]);
        if (first == label || first == kPosEnd) return;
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
    });
}

void br2br() {
    for_marked(kSweepBr2Br, [](int pi) {
        if (!js.lb[pi].live) return;
        const int qi = srchbr(nextpos(js.lb[pi].pos));
        if (qi < 0 || js.br[qi].kind != kKindBr || js.lb[pi].refs() == 0) return;
        unitbr(pi, qi);
    });
}

void uncnd_br() {
    for_marked(kSweepUncndBr, [](int p) {
        if (!js.br[p].live) return;
        const int n = js.br[p].next;
        if (js.br[p].kind != kKindCond || n < 0 || js.br[n].kind != kKindBr) return;
        if (nextpos(js.br[p].pos) != js.br[n].pos || js.br[p].tgtpos != nextpos(js.br[n].pos))
            return;
        const int target = srchlbno(js.br[n].tgtno);
        if (target < 0) {
            ++js.checks;
            core::internal_check(kSrc, __LINE__, "uncnd_br: no target label");
            return;
        }
        cndcgfile(js.br[p], js.br[n].tgtno);
        cgdelet(js.br[n].pos);
        cndlblst(p, target);
        rmlblst(n);
        cndbrlst(p);
        rmbrlst(n);
        js.jump_flg |= kChgInverted;
    });
}

void sam_l_br() {
    for_marked(kSweepSamLBr, [](int p) {
        const int q = js.br[p].prev;
        if (!js.br[p].live || js.br[p].kind != kKindBr || q < 0) return;
        const BrEnt& e = js.br[q];
        // A dbnz also counts down its register: it stays.
        if (e.kind == kKindBr || e.op == kOpDbnz || e.tgtno != js.br[p].tgtno ||
            nextpos(e.pos) != js.br[p].pos)
            return;
        delete_branch(q);
        js.jump_flg |= kChgSameLabel;
    });
}

void optimise_function() {
    js.jump_flg = 1;
    for (bool first = true; js.jump_flg != 0; first = false) {
        js.jump_flg = 0;
        if (first || !g_carry_lists)
            make_lst();
        else
            next_iteration();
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
