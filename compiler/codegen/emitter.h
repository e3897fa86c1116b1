// The emitter core of the normal model and its predicates.
#pragma once

#include "compiler/codegen/shared/pushpop.h"

#include <cstdint>

namespace q3v::cg {

// Returns the result for the last record when a move is split, and 0 after a failed check.
std::uint32_t cemit(std::uint8_t op, std::uint8_t mode, std::uint32_t op1, std::uint32_t op2,
                    std::uint32_t op3);
std::uint32_t putrec();
std::uint32_t regflags();
// A result of 1 makes cemit split a word move into byte moves, so it must cover words that may be
// odd, not just known ones.
int isoddword(std::uint32_t sym, std::uint32_t offset);
int chkpushpop(std::uint32_t pair, std::uint32_t pushpos, std::uint32_t poppos);
std::uint32_t typeclass(std::uint32_t type_pos);
std::uint32_t cemitloc(std::uint8_t op, std::uint8_t mode, std::uint32_t op1, std::uint32_t sym,
                       std::uint32_t offset, std::uint32_t disp);
std::uint32_t cemitlocw(std::uint8_t op, std::uint8_t mode, std::uint32_t op1, std::uint32_t sym,
                        std::uint32_t offset, std::uint32_t disp);

} // namespace q3v::cg
