// The operand predicates that the peephole rules share. They read only the records handed
// to them (iscsad also one symbol record of $11) and change nothing.
#pragma once

#include "compiler/codegen/record/oprec.h"

#include <cstdint>

namespace q3v::po {

// Register-mask bits beside the byte-register bits 0x01-0x80 (bit r - 16 for register r).
inline constexpr std::uint32_t kReserveDE = 0x100;
inline constexpr std::uint32_t kReserveHL = 0x200;
inline constexpr std::uint32_t kReserveBC = 0x4000;

// 0 free, 1 in use, 3 reserved; an unknown register is an internal error and counts as in use.
int isreg(std::uint32_t reg, std::uint32_t mask);
// A conditional or unconditional branch (br, bc, bnc, bz, bnz, bh, bnh).
bool isbr(std::uint8_t opcode);
// The symbol is a register variable and the value the code of a KREG or NRAT byte.
bool iscsad(std::uint32_t sym, std::uint32_t value);
bool isaopt(const cg::OpRec& rec);  // an 8-bit operation with destination A
bool isopta(const cg::OpRec& rec);  // a byte move from A
bool isaxopt(const cg::OpRec& rec); // a 16-bit operation with destination AX
bool isoptax(const cg::OpRec& rec); // a word move from AX
// 0 unrelated; 1 the same load twice; 2 the same store twice; 3 a load, then the store back
// to the same place; 4 a store, then the load from the same place.
int cmpopt(const cg::OpRec& x, const cg::OpRec& y);

} // namespace q3v::po
