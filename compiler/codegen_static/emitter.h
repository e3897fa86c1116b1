// The static model's record writer: word splits, the flag word, the record window with its
// local peephole, and the services the tracker and the call generator read from the window.
#pragma once

#include "compiler/codegen/shared/cgstate.h"

#include <cstdint>

namespace q3v::cgs {

using cg::ENode;

// Flag-word bits of a record.
inline constexpr std::uint32_t kFlagRegVarDE = 0x0100;
inline constexpr std::uint32_t kFlagNoShort = 0x0800;
inline constexpr std::uint32_t kFlagNoArrayOpt = 0x1000;
inline constexpr std::uint32_t kFlagNoQuest = 0x2000;
inline constexpr std::uint32_t kFlagArgument = 0x200000;
// Marks of checkwritereg on the records between a kept push and its pop.
inline constexpr std::uint32_t kMarkBC = 0x4000, kMarkDE = 0x0100, kMarkHL = 0x0200;

// The flag word of a record written now: bits 0-7 the byte registers X, A, C, B, E, D, L, H
// in use, DE holding a register variable, no array optimisation running, outside ?:, and
// an argument load (without the no-short-form bit).
std::uint32_t regstateword();
// Whether a word access to the symbol plus offset must go as two byte accesses.
int isbyteobj(std::uint32_t sym, std::uint32_t offset);
// While one lives, every record written carries the argument-load flag (a call argument's
// load into its register).
class ArgumentLoads {
  public:
    ArgumentLoads();
    ~ArgumentLoads();
    ArgumentLoads(const ArgumentLoads&) = delete;
    ArgumentLoads& operator=(const ArgumentLoads&) = delete;

  private:
    bool outer_;
};
// cemit5 with the argument-load flag on the record.
std::uint32_t cemitp(std::uint8_t op, std::uint8_t mode, std::uint32_t op1, std::uint32_t op2,
                     std::uint32_t op3);
// Forgets the record window (a new unit: its positions name another file).
void window_reset();
// Writes curop through the line-record handling, the rewrites and the window rules; the
// position written, or 0 when the record was dropped or merged.
std::uint32_t putrec();
// 0 when the pair is untouched between the push and the pop at these positions (the records
// between are then marked), else 1.
int checkwritereg(std::uint32_t pair, std::uint32_t pushpos, std::uint32_t poppos);
// Turns a written record into the empty record every reader skips, in the window as well.
void delete_record(std::uint32_t pos);
// 1 when the newest window record stores A (width 1) or AX (width 2) into exactly the
// descriptor's memory, so a reload can be skipped.
int isprestore(const ENode* node, int width);

} // namespace q3v::cgs
