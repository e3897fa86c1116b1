/*
 * Reads one function's records from $30 into linked branch and label entries in the shared state
 * js, then searches and edits those entries while the records are rewritten. make_lst has to run
 * first: it fills the vectors in record order, and sortmain then orders the labels and builds the
 * position indices. Record rewriters change $30 and list helpers change js, so a transformation
 * has to call both kinds to keep them in step. Entries refer to each other by vector index, so a
 * removed entry is only marked dead and keeps its slot until free_lists.
 */
#include "compiler/optimize/jump/lists.h"

#include "compiler/core/messages.h"
#include "compiler/core/record_file.h"
#include "compiler/optimize/jump/records.h"
#include "compiler/optimize/jump/sizes.h"
#include "compiler/optimize/jump/tracking.h"

#include <algorithm>

namespace q3v::jo {
namespace {

constexpr const char* kSrc = "joq3v0";
constexpr std::uint8_t kOpCall = 50, kOpBr = 70, kOpData = 212;
constexpr std::int64_t kSizeMessageBytes = 65534;

void missing(int line, const char* what) {
    ++js.checks;
    core::internal_check(kSrc, line, what);
}

// The address-taken label of a record, or none.
bool taken_label(const cg::OpRec& r, std::uint32_t& no) {
    if ((r.op == kOpCall && r.mode == 5) || (r.op == kOpData && r.mode == 7)) {
        no = r.op1;
        return true;
    }
    if (r.op >= 1 && r.op <= 5 && r.op2 == 0 &&
        (r.mode == 23 || r.mode == 25 || r.mode == 27 || r.mode == 28)) {
        no = r.op3;
        return true;
    }
    return false;
}

// The entry starts with an unknown position, which add_label fills in if the label is placed. The
// push can reallocate js.lb, so callers take their references to entries only afterwards.
int new_label(std::uint32_t no) {
    js.lb.push_back({});
    LbEnt& l = js.lb.back();
    l.no = no;
    js.lb_no[no] = int(js.lb.size()) - 1;
    return int(js.lb.size()) - 1;
}

void add_branch(const cg::OpRec& r, RecClass cls, std::int64_t bytes, Pos prev_branch) {
    BrEnt b;
    b.pos = js.curpos;
    b.op = r.op;
    b.kind = cls == kClassBranchOp3 ? kKindOp3 : r.op == kOpBr ? kKindBr : kKindCond;
    b.tgtno = cls == kClassBranchOp3 ? r.op3 : r.op1;
    b.addr = bytes;
    b.prev = js.br_tail;
    const int bi = int(js.br.size());
    js.br.push_back(b);
    if (js.br_tail >= 0)
        js.br[js.br_tail].next = bi;
    else
        js.br_head = bi;
    js.br_tail = bi;
    js.br_at[b.pos] = bi;
    int l = srchlbno(b.tgtno);
    if (l < 0) {
        l = new_label(b.tgtno);
        // Provisional value for a label referenced before it is placed; add_label overwrites it,
        // and a label that is never placed keeps it.
        js.lb[l].prevbr = prev_branch;
    }
    LbEnt& lab = js.lb[l];
    // The stored iterator lets the reference be erased or spliced without a search. It survives
    // sorting the labels, because moving a std::list keeps iterators to its elements valid.
    js.br[bi].ref = lab.reflist.insert(lab.reflist.end(), bi);
    // For a backward branch this is final; for a forward one it is kPosUnknown until add_label
    // patches each waiting reference.
    js.br[bi].tgtpos = lab.pos;
}

void add_label(const cg::OpRec& r, std::int64_t bytes, Pos prev_branch) {
    int l = srchlbno(r.op1);
    if (l < 0) l = new_label(r.op1);
    LbEnt& lab = js.lb[l];
    lab.pos = js.curpos;
    lab.addr = bytes;
    lab.prevbr = prev_branch;
    for (int b : lab.reflist)
        js.br[b].tgtpos = js.curpos;
}

// The label list sorted by position, ties in their order; the indices built.
void sortmain() {
    // kPosUnknown lies above every real position, so labels never placed end up last. Labels
    // created as 91 (at 46), 99 (unplaced) and 90 (at 36) come out as 90, 91, 99.
    std::stable_sort(js.lb.begin(), js.lb.end(),
                     [](const LbEnt& a, const LbEnt& b) { return a.pos < b.pos; });
    js.lb_no.clear();
    js.lb_at.clear();
    js.lb_positions.clear();
    js.by_prevbr.clear();
    for (int i = 0; i < int(js.lb.size()); ++i) {
        LbEnt& l = js.lb[i];
        l.next = i + 1 < int(js.lb.size()) ? i + 1 : -1;
        js.lb_no[l.no] = i;
        js.by_prevbr[l.prevbr].push_back(i);
        // Unplaced labels can be found by number only; all of them share kPosUnknown, which must
        // not enter the position indices.
        if (l.pos != kPosUnknown) {
            js.lb_at[l.pos] = i;
            js.lb_positions.insert(l.pos);
        }
    }
    js.lb_head = js.lb.empty() ? -1 : 0;
}

// Finds the label through the branch's current tgtno, so ref must still be an element of that
// label's reflist. It may be called only once for a reference, as the erase invalidates ref.
void unlink_ref(int b) {
    const int l = srchlbno(js.br[b].tgtno);
    if (l < 0) {
        missing(__LINE__, "rmlblst: no label");
        return;
    }
    js.lb[l].reflist.erase(js.br[b].ref);
    touch_label(l);
}

} // namespace

JoState js;

void reset_state() {
    free_lists();
    js.fileidx = js.lineno = 0;
    js.size_message = false;
    js.jump_flg = 0;
    js.funcpos = js.curpos = 0;
}

void free_lists() {
    js.br.clear();
    js.lb.clear();
    js.rm.clear();
    js.br_head = js.br_tail = js.lb_head = -1;
    js.br_at.clear();
    js.lb_no.clear();
    js.lb_at.clear();
    js.lb_positions.clear();
    js.by_prevbr.clear();
    untrack();
}

void make_lst() {
    free_lists();
    std::int64_t bytes = 0;
    Pos prev_branch = kPosNoBranch;
    cg::OpRec r;
    for (Pos p = js.funcpos + cg::kRecWords; record_at(p, r); p += cg::kRecWords) {
        js.curpos = p;
        if (r.op == kOpLine) {
            js.fileidx = r.op1;
            js.lineno = r.op2;
        }
        // Leaves with the lists partly built; free_lists clears them before the next build.
        if (r.op == kOpAsm || r.op == kOpAsm2) throw FunctionAbort{};
        std::uint32_t size = 0;
        const RecClass cls = chk_code(r, size);
        // Added before the entry is made, so a branch's address includes its own bytes: a 5-byte
        // branch opening the function gets address 5.
        bytes += size;
        if (bytes >= kSizeMessageBytes && !js.size_message) {
            js.size_message = true;
            core::error(110, js.fileidx, int(js.lineno));
        }
        if (cls == kClassBranchOp1 || cls == kClassBranchOp3) {
            add_branch(r, cls, bytes, prev_branch);
            prev_branch = p;
        } else if (cls == kClassLabel) {
            add_label(r, bytes, prev_branch);
        }
        if (std::uint32_t no = 0; taken_label(r, no)) js.rm.push_back(no);
        if (r.op == kOpFuncEnd) break;
    }
    // Done after the walk because an address can be taken before its label has an entry. Clearing
    // delok keeps the label from being deleted or merged into the one before it.
    for (std::uint32_t no : js.rm)
        if (int l = srchlbno(no); l >= 0) js.lb[l].delok = false;
    sortmain();
    track_function(js.curpos);
}

Pos nextpos(Pos p) {
    // Markers are accepted as input, so a caller may pass the position of an unplaced label and
    // get kPosEnd.
    if (p >= kPosUnknown) return kPosEnd;
    if (Pos q = 0; tracked_nextpos(p, q)) return q;
    cg::OpRec r;
    for (Pos q = p + cg::kRecWords; record_at(q, r); q += cg::kRecWords) {
        if (r.op == kOpFuncEnd) break;
        if (record_class(r) != kClassNoCode) return q;
    }
    return kPosEnd;
}

Pos nlbpos(const BrEnt& b) {
    // With no label left the result is kPosNone, which differs from the kPosEnd of nextpos, so
    // comparing the two never yields a false match.
    auto it = js.lb_positions.upper_bound(b.pos);
    return it == js.lb_positions.end() ? kPosNone : *it;
}

int srchbr(Pos p) {
    auto it = js.br_at.find(p);
    return it == js.br_at.end() ? -1 : it->second;
}

int srchlb(Pos p) {
    auto it = js.lb_at.find(p);
    return it == js.lb_at.end() ? -1 : it->second;
}

int srchlbno(std::uint32_t no) {
    auto it = js.lb_no.find(no);
    return it == js.lb_no.end() ? -1 : it->second;
}

int srchlbnx(Pos p) {
    // The label just before p, when nothing significant lies between them.
    auto it = js.lb_positions.lower_bound(p);
    if (it == js.lb_positions.begin()) return -1;
    // The nearest label strictly below p; it counts only if its next significant record is p
    // itself.
    const int l = srchlb(*std::prev(it));
    return l >= 0 && nextpos(js.lb[l].pos) == p ? l : -1;
}

void cgdelet(Pos p) {
    cg::OpRec r;
    if (!record_at(p, r)) {
        missing(__LINE__, "cgdelet: no record");
        return;
    }
    // The record is blanked in place with its flags kept, so no other position shifts. List
    // entries are untouched; dropping them is up to the caller.
    r = {0, 0, 0, 0, 0, r.flags};
    put_record(p, r);
    note_deleted(p);
}

// Changes the record only. The entry's tgtno keeps the old label, which move_ref needs afterwards
// to find the list holding the reference.
void chcgjplab(const BrEnt& b, std::uint32_t no) {
    cg::OpRec r;
    record_at(b.pos, r);
    const RecClass cls = record_class(r);
    if (cls == kClassBranchOp3)
        r.op3 = no;
    else if (cls == kClassBranchOp1)
        r.op1 = no;
    else
        return bad_record(__LINE__, r);
    put_record(b.pos, r);
    touch_branch(srchbr(b.pos));
}

void chcgjplb(const BrEnt& b, const LbEnt& l) {
    chcgjplab(b, l.no);
}

// Opcodes 90, 107 and 108 have no inverse here and are written back as they were, label included.
// Any other opcode outside the pairs is reported and also stays unchanged.
void cndcgfile(const BrEnt& b, std::uint32_t no) {
    constexpr std::uint8_t kInverse[][2] = {{71, 72}, {73, 74}, {83, 84}};
    cg::OpRec r;
    record_at(b.pos, r);
    bool known = r.op == 90 || r.op == 107 || r.op == 108;
    for (const auto& pair : kInverse)
        for (int i = 0; i < 2; ++i)
            if (r.op == pair[i]) {
                r.op = pair[1 - i];
                r.op1 = no;
                known = true;
                // Ends the inner loop. Otherwise 71, just turned into 72, would match the second
                // half of its pair and be turned back into 71.
                i = 2;
            }
    if (!known) bad_record(__LINE__, r, false);
    put_record(b.pos, r);
    touch_branch(srchbr(b.pos));
}

void rmlblst(int b) {
    unlink_ref(b);
    chlbpre(b);
}

// Labels whose nearest preceding branch is b pass to the branch before it, or to kPosNoBranch.
// With branches at 11 and 21, removing the one at 21 changes its labels' prevbr from 21 to 11. It
// relies on b's prev link being current.
void chlbpre(int b) {
    auto it = js.by_prevbr.find(js.br[b].pos);
    if (it == js.by_prevbr.end()) return;
    std::vector<int> moved = std::move(it->second);
    js.by_prevbr.erase(it);
    const int prev = js.br[b].prev;
    const Pos to = prev >= 0 ? js.br[prev].pos : kPosNoBranch;
    std::vector<int>& dest = js.by_prevbr[to];
    for (int l : moved) {
        js.lb[l].prevbr = to;
        dest.push_back(l);
    }
}

void chknx(int) {}

// Unlinks the entry but leaves the label's reflist alone; rmlblst does that part. The entry's own
// links are not cleared.
int rmbrlst(int b) {
    chknx(b);
    BrEnt& e = js.br[b];
    if (e.prev >= 0)
        js.br[e.prev].next = e.next;
    else
        js.br_head = e.next;
    if (e.next >= 0)
        js.br[e.next].prev = e.prev;
    else
        js.br_tail = e.prev;
    e.live = false;
    js.br_at.erase(e.pos);
    note_branch_gone(b);
    return e.prev;
}

void chbrdellb(int) {}

int l_del_lst(int l) {
    // The list is singly linked and sorted: the entry before a placed label is the live
    // label placed before it; only the never-placed labels at the end need a walk.
    LbEnt& e = js.lb[l];
    int before = -1;
    if (e.pos != kPosUnknown) {
        auto it = js.lb_positions.find(e.pos);
        // The neighbour has to be read before the erase below, which invalidates the iterator.
        if (it != js.lb_positions.begin()) before = srchlb(*std::prev(it));
        js.lb_positions.erase(e.pos);
        js.lb_at.erase(e.pos);
    } else {
        for (int i = js.lb_head; i >= 0 && i != l; i = js.lb[i].next)
            before = i;
    }
    if (before >= 0)
        js.lb[before].next = e.next;
    else
        js.lb_head = e.next;
    e.live = false;
    js.lb_no.erase(e.no);
    touch_label(before);
    touch_label(e.next);
    return before;
}

void move_ref(int b, int to) {
    const int from = srchlbno(js.br[b].tgtno);
    if (from < 0 || to < 0) {
        missing(__LINE__, "no label for a moved reference");
        return;
    }
    LbEnt& dst = js.lb[to];
    // Splicing moves the list node itself, so the branch's ref stays valid. tgtno may change only
    // after this, since the source label was looked up through it.
    dst.reflist.splice(dst.reflist.end(), js.lb[from].reflist, js.br[b].ref);
    js.br[b].tgtno = dst.no;
    js.br[b].tgtpos = dst.pos;
    touch_branch(b);
    touch_label(from);
    touch_label(to);
}

void cndlblst(int b, int newlb) {
    move_ref(b, newlb);
}

// Copies the target of the following branch, which must still be linked, so this runs before
// rmbrlst removes that one. No reflist changes here: the reference has to be moved first, while
// tgtno still names the old label.
void cndbrlst(int b) {
    const int n = js.br[b].next;
    if (n < 0) return missing(__LINE__, "cndbrlst: no next branch");
    js.br[b].tgtpos = js.br[n].tgtpos;
    js.br[b].tgtno = js.br[n].tgtno;
    touch_branch(b);
}

bool bytechk(const BrEnt& b, const LbEnt& l) {
    if (l.pos == kPosUnknown) return false;
    // The addresses as the iteration began (records deleted in it still count).
    const std::int64_t d = address_of(l.pos) - address_of(b.pos);
    // The distance runs from the end of the branch. A branch ending at byte 5 and a label at 222
    // give 217, out of range; a branch ending at 228 gives -6, within it.
    return d >= -127 && d <= 127;
}

int scaltail(const LbEnt& l) {
    return l.reflist.empty() ? -1 : l.reflist.back();
}

} // namespace q3v::jo
