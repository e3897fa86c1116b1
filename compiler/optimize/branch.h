// The conditional-branch rules: the compare or test before a bz or bnz is shortened or
// turned into a bit-test branch.
#pragma once

#include "compiler/codegen/record/oprec.h"

#include <cstdint>

namespace q3v::po {

// The first record after cur that generates code (not deleted, no block begin, no line);
// zero at the end of the file.
extern cg::OpRec ahead;
void nextcode();
// n when m is 1 << n with n from 0 to 7, else -1.
int bitno(std::int32_t m);
// The rules for a branch record in cur (skipped under letter B); always ends with a window
// operation.
void optbr();
// A br record: the branch through AX (BR1) first, then optbr.
void branch_family();

} // namespace q3v::po
