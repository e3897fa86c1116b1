// The function-level register decisions: the register-use scan, the interrupt save mask,
// the prologue steps that give up a register used once, and the static-model re-homing of
// register variables into registers the function leaves free.
#pragma once

#include "compiler/core/common_block.h"

#include <cstdint>

namespace q3v::po {

struct RegUse {
    bool regused[8] = {};  // X, A, C, B, E, D, L, H
    bool pairused[4] = {}; // AX, BC, DE, HL
    bool saddrused[4] = {};
    std::uint32_t dewordusef = 0, hlwordusef = 0;
    std::uint32_t deindexusef = 0, hlindexusef = 0;
    std::uint32_t denotchangef = 0, hlnotchangef = 0;
};
extern RegUse reguse;

void markreg(std::uint32_t r);
void marksaddr(std::uint32_t sym, std::uint32_t v);
// 0 at the function end; 1 at a record that makes the register use unknown.
int chkreguse(std::uint32_t start, int keep);
// True when a record of the function from start to its end names a byte of the static
// model's work area _@NRAT00-07 (codes 80-87) in a short-direct operand.
bool names_work_area(std::uint32_t start);
// Counts the uses of t from the read position and removes its only definition (0 to 3).
int cntreguse(std::uint32_t t, int k);
// Replaces register old by new in every record from the read position to the function end.
void chgreg(std::uint32_t old, std::uint32_t nw);

// The prologue steps and the re-homing of the function beginning at p.
void prologue_steps(const core::CommData& b, std::uint32_t p);
void rehome(const core::CommData& b, std::uint32_t p);

} // namespace q3v::po
