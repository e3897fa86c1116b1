// The move families: byte moves (rules_movb.cpp) and their frame, and the window primitive
// they share.
#pragma once

#include "compiler/optimize/rules.h"

#include <span>

namespace q3v::po {

// shadow cur: cur is deleted in the file but pushed with its old contents, so the window
// still shows the load to the rules that look back at it.
inline void shadow_cur() {
    const cg::OpRec was = cur();
    delete_cur();
    cur() = was;
    push_cur();
}

// The frame of the byte-move family: [HL+0] becomes [HL], the array rules, then the rows
// (the scan's entry for mov).
void optmov();
std::span<const Row> family_movb();

} // namespace q3v::po
