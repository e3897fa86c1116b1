// The pass-wide state of the peephole pass: one copy, set up again at every run of the pass
// (the pass is single-threaded), and the option letters of POQ3OPTF.
#pragma once

#include "compiler/codegen/record/oprec.h"
#include "compiler/core/pass_records.h"

#include <cstdint>

namespace q3v::po {

// Bits of optflag.
inline constexpr std::uint32_t kOptNoArray = 0x01;   // A: no array rule fires
inline constexpr std::uint32_t kOptNoPointer = 0x02; // P: no pointer rule fires
inline constexpr std::uint32_t kOptNoBranch = 0x04;  // B: branch records are pushed as they are
inline constexpr std::uint32_t kOptNoTrack = 0x08;   // R: no register value tracking
inline constexpr std::uint32_t kOptNoWindow = 0x10;  // every record breaks the window
inline constexpr std::uint32_t kOptNoCarry = 0x20;   // C: no carry-flag step
inline constexpr std::uint32_t kOptNoProlog = 0x40;  // V: no prologue or register-variable step

// The bits of a POQ3OPTF value: every character is looked at, case ignored, characters
// without a meaning ignored; null (variable unset) gives 0.
std::uint32_t optflag_from(const char* value);

inline constexpr int kWindowSlots = 12;
inline constexpr std::uint32_t kNameMax = 256;

// An entry of the table of register variables that the function-level decisions may move.
struct Candidate {
    std::uint32_t sym = 0;
    std::uint8_t reg = 0;
    std::uint8_t newreg = 0;
    std::uint8_t kind = 0; // 4 a parameter, 2 otherwise
    std::uint8_t proidx = 0;
};

extern std::uint32_t optflag;
extern int vmasm, vmsym;  // the open $30 and $11
extern cg::OpRec op;      // the current record
extern std::uint32_t pos; // its position in $30; 0 at the end of the file
extern cg::OpRec nextop;  // the next live record after op (nextread)
extern cg::OpRec mvo_work;
extern cg::OpRec mvo[kWindowSlots];     // the window: 0 the record before op, 11 the oldest
extern std::uint32_t mvp[kWindowSlots]; // their positions; 0 an empty slot
extern std::uint32_t optcount;          // 1, 2 the window-scan runs; 3 library-call substitution
extern std::uint32_t hluseflag, deuseflag, lastbrflag;
extern std::uint32_t procb; // the frame size of the current function
extern char nowFuncName[kNameMax + 1];
extern core::SymRec funcsym;  // the current function's symbol record
extern core::TypRec functype; // and its type record
extern Candidate candtbl[2];

// Back to the state of a run that has not started.
void reset_state();

} // namespace q3v::po
