// The move families: byte moves (rules_movb.cpp), word moves (rules_movw.cpp), their frames and the
// window primitive they share.
#pragma once

#include "compiler/optimize/array.h"
#include "compiler/optimize/rules.h"
#include "compiler/optimize/scan.h"

#include <initializer_list>
#include <span>

namespace q3v::po {

// Whether the pairs hold nothing the code after cur reads (the word-move rows' test: free in
// cur's flags word, or free or only loaded in the next record's when that one tells).
bool pairs_dead_after(std::initializer_list<std::uint32_t> pairs);

// shadow cur: cur is deleted in the file but pushed with its old contents, so the window
// still shows the load to the rules that look back at it.
inline void shadow_cur() {
    const cg::OpRec was = cur();
    delete_cur();
    cur() = was;
    push_cur();
}

// Whether p1 is a prologue record's stand-in: the file holds another record at its position.
inline bool p1_standin() {
    cg::OpRec in_file;
    return (pk(1).flags & kFlagPrologueSub) != 0 || !record_at(mvp[0], in_file) ||
           in_file.op != pk(1).op;
}

// The common part of the move frames: an empty p1 pushes cur, and so does a prologue
// stand-in in p1 (the prologue decisions count the uses of the parameter's register that
// follow it, and the stand-in is never written); the array rules come first, then the
// family's rows.
inline void move_rows(std::span<const Row> rows) {
    if (!slot_filled(1) || p1_standin()) {
        last_rule = nullptr;
        push_cur();
        return;
    }
    if (optary() == 1) return;
    run_family(rows);
}

// The frame of the byte-move family: [HL+0] becomes [HL], the array rules, then the rows
// (the scan's entry for mov).
void optmov();
std::span<const Row> family_movb();
// The frame of the word-move family: the array rules, then the rows (the entry for movw).
void optmovw();
std::span<const Row> family_movw();

} // namespace q3v::po
