// The tracker table and its basic operations.
#include "compiler/codegen/tracker.h"

#include "compiler/codegen/tracker_internal.h"

#include <algorithm>
#include <iterator>

namespace q3v::cg {

// pstat decides how a record is read: kBusy means ltype and lnode describe the whole pair, kSplit
// that each byte has its own state, type and node. A long fills two records that name the same
// node.
RegRec regtbl[8];

namespace reg {

// Odd byte numbers are high bytes: 21 gives record 2, high, and 135 gives record 6, high. For Long
// and Unknown the record 0 is only a filler, so kind must be tested before rec is used.
Where where(std::uint32_t r) {
    if (r <= 3) return {Where::Pair, r, false};
    if (r >= 16 && r <= 23) return {Where::Byte, (r - 16) / 2, (r & 1) != 0};
    if (r >= 138 && r <= 141) return {Where::Pair, 4 + (r - 138), false};
    if (r >= 130 && r <= 137) return {Where::Byte, 4 + (r - 130) / 2, (r & 1) != 0};
    if (r == 10 || r == 11 || r == 142 || r == 143) return {Where::Long, 0, false};
    return {Where::Unknown, 0, false};
}

std::uint32_t pair_number(std::uint32_t rec) {
    return rec < 4 ? rec : 138 + (rec - 4);
}

// The inverse of where for bytes: record 2, high, gives 21; record 6, low, gives 134.
std::uint32_t byte_number(std::uint32_t rec, bool high) {
    return (rec < 4 ? 16 + 2 * rec : 130 + 2 * (rec - 4)) + (high ? 1 : 0);
}

// The default case takes any other number as 143, so callers first let where confirm a long.
void long_pairs(std::uint32_t r, std::uint32_t& first, std::uint32_t& second) {
    switch (r) {
    case 10:
        first = 2, second = 1;
        return; // DE, BC
    case 11:
        first = 0, second = 1;
        return; // AX, BC
    case 142:
        first = 4, second = 5;
        return; // 138, 139
    default:
        first = 6, second = 7;
        return; // 140, 141
    }
}

void check(const char* text) {
    cg_check("cg_reg", text, 104);
}

} // namespace reg

using namespace reg;

// HL starts reserved, which leaves six free bytes for chkfreereg until hl_regreset releases it.
void regreset() {
    spill_reset();
    marksp = 0;
    for (int i : {0, 1, 2, 4, 5, 6, 7}) {
        regtbl[i].pstat = 0;
        regtbl[i].lstat = 0;
    }
    regtbl[3].pstat = kReserved;
    regtbl[3].lstat = kReserved;
    regtbl[3].lnode = nullptr;
    std::fill(std::begin(kregflag), std::end(kregflag), 0);
    std::fill(std::begin(nrargflag), std::end(nrargflag), 0);
    std::fill(std::begin(nratflag), std::end(nratflag), 0);
}

void hl_regreset() {
    regtbl[3].pstat = 0;
    regtbl[3].lstat = 0;
    regtbl[3].lnode = nullptr;
}

// Only records the claim and emits no code; an earlier occupant is overwritten unasked, so its
// value must have been moved or spilled before.
void assreg(std::uint32_t r, ENode* node, std::uint32_t type) {
    Where w = where(r);
    RegRec& t = regtbl[w.rec];
    if (w.kind == Where::Pair) {
        t.pstat = kBusy;
        t.ltype = type;
        t.lnode = node;
    } else if (w.kind == Where::Byte) {
        // A byte of a pair held whole: the other byte's old state is not carried over.
        if (t.pstat != kSplit) {
            t.lstat = t.hstat = kFree;
            t.ltype = t.htype = 0;
            t.lnode = t.hnode = nullptr;
        }
        t.pstat = kSplit;
        if (w.high) {
            t.hstat = kBusy, t.htype = type, t.hnode = node;
        } else {
            t.lstat = kBusy, t.ltype = type, t.lnode = node;
        }
    } else if (w.kind == Where::Long) {
        std::uint32_t a, b;
        long_pairs(r, a, b);
        // assreg takes register numbers, not record indexes, hence the conversion back.
        assreg(pair_number(a), node, type);
        assreg(pair_number(b), node, type);
    } else {
        check("assreg: Unknown register");
    }
}

namespace {

// A freed pair keeps no byte occupants either: a split pair freed whole left its high byte
// naming a node of an earlier statement, whose storage is gone once the statement ends.
void free_whole(RegRec& t) {
    // Register variables and reserved pairs fail this test and keep their record.
    if (t.pstat == kBusy || t.pstat == kSplit) {
        t.pstat = 0;
        t.lstat = t.hstat = 0;
        t.ltype = t.htype = 0;
        t.lnode = t.hnode = nullptr;
    }
}

} // namespace

void freereg(std::uint32_t r) {
    // Set before the early returns, so a release of HL counts even when a register variable keeps
    // the pair.
    if (r == 3 || r == 22 || r == 23) hluseflag = 1;
    if (r == 20 && isreg(2) == kRegVar) return;
    if (r == 22 && isreg(3) == kRegVar) return;
    if (r == 2 && (isreg(20) == kRegVar || isreg(21) == kRegVar)) return;
    if (r == 3 && (isreg(22) == kRegVar || isreg(23) == kRegVar)) return;
    Where w = where(r);
    if (w.kind == Where::Long) {
        std::uint32_t a, b;
        long_pairs(r, a, b);
        free_whole(regtbl[a]);
        free_whole(regtbl[b]);
        return;
    }
    if (w.kind == Where::Pair) {
        free_whole(regtbl[w.rec]);
        return;
    }
    if (w.kind != Where::Byte) {
        check("freereg: Unknown register");
        return;
    }
    RegRec& t = regtbl[w.rec];
    // A byte of a pair held whole cannot be released alone: with BC busy as a word, freeing C ends
    // in this check.
    if (t.pstat != kSplit && t.pstat != kFree) {
        check("freereg: Illegal register");
        return;
    }
    if (t.pstat == kFree) return;
    if (w.high) {
        if (t.hstat != kRegVar) t.hstat = 0, t.htype = 0, t.hnode = nullptr;
    } else {
        if (t.lstat != kRegVar) t.lstat = 0, t.ltype = 0, t.lnode = nullptr;
    }
    // Once both bytes are free the split state goes too, and the pair can be claimed as a word
    // again.
    if (t.lstat == kFree && t.hstat == kFree) free_whole(t);
}

// Null and nodes without a register are accepted; oprinit runs in either case.
void freenode(ENode* node) {
    if (node != nullptr && holds_reg(node->kind())) freereg(node->reg());
    oprinit();
}

// The table points at nodes, so the records of src's registers must name dst when the contents
// move. With an unknown register nothing is copied.
void movnode(ENode* dst, ENode* src) {
    if (dst == src) return;
    if (holds_reg(src->kind())) {
        std::uint32_t r = src->reg();
        Where w = where(r);
        if (w.kind == Where::Long) {
            std::uint32_t a, b;
            long_pairs(r, a, b);
            regtbl[a].lnode = dst;
            regtbl[b].lnode = dst;
        } else if (w.kind == Where::Pair) {
            regtbl[w.rec].lnode = dst;
        } else if (w.kind == Where::Byte) {
            RegRec& t = regtbl[w.rec];
            // A byte of a pair held whole names its node in lnode.
            if (w.high && t.pstat == kSplit)
                t.hnode = dst;
            else
                t.lnode = dst;
        } else {
            check("movnode: Unknown register");
            return;
        }
    }
    *dst = *src;
}

// A byte of an unsplit pair reports the pair's state. Long numbers end in the check, as their two
// pairs may differ.
std::uint32_t isreg(std::uint32_t r) {
    Where w = where(r);
    if (w.kind == Where::Pair) return regtbl[w.rec].pstat;
    if (w.kind == Where::Byte) {
        const RegRec& t = regtbl[w.rec];
        if (t.pstat != kSplit) return t.pstat;
        return w.high ? t.hstat : t.lstat;
    }
    check("isreg: illegal register");
    return 0;
}

std::uint32_t getregtype(std::uint32_t r) {
    if (r <= 3) return regtbl[r].ltype;
    if (r >= 16 && r <= 23) {
        const RegRec& t = regtbl[(r - 16) / 2];
        // A pair held whole keeps its type in ltype, so the high byte reads htype only when split.
        return (r & 1) && t.pstat == kSplit ? t.htype : t.ltype;
    }
    check("getregtype: Unknown register");
    return 0;
}

// Counts bytes, so a free pair adds two; argument words are left out.
int chkfreereg() {
    int n = 0;
    for (std::uint32_t r = 16; r <= 23; ++r)
        n += isreg(r) == 0;
    return n;
}

} // namespace q3v::cg
