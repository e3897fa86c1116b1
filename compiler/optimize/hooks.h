// The per-function steps of the peephole pass. A step without its rules yet (hooks.cpp)
// reads the function from the read position to its end record and changes nothing, so the
// driver's order and read positions are already those of the pass.
#pragma once

#include "compiler/core/common_block.h"

#include <cstdint>

namespace q3v::po {

// The window scan (optcount 1 or 2): the window is emptied, then the function is read
// (scan.cpp).
void optscan(const core::CommData& b);
// Register value tracking.
void optregval();
// The settings of H for the short direct area (static model): chkhset classifies the
// function (0 nothing to do, 1 or 2 a decision that sethset applies with reg = H).
std::uint32_t chkhset();
void sethset(std::uint32_t decision, std::uint32_t reg);
// Library-call substitution (optcount 3, rtlib.cpp): the model and the code-option word
// choose the rows.
void optrtlib(const core::CommData& b);
// The prologue and register-variable decisions of the function beginning at position p
// (each skipped under option V). They read records by position, not in sequence.
void optprologue(const core::CommData& b, std::uint32_t p);
// The carry-flag rules (carry.cpp).
void optcy();

// The register-save mask of an interrupt function whose register use is not known, as for
// one that calls another function: everything, without HL under code-option bit 0x200; in
// the static model with a common-area mode the common and work areas as well.
std::uint32_t full_save_mask(const core::CommData& b);
// The save mask written into an interrupt function's begin record, from the registers and
// run-time argument words the function uses (regdecide.cpp).
std::uint32_t intsavemask(const core::CommData& b, std::uint32_t p);

} // namespace q3v::po
