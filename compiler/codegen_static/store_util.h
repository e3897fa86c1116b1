// What the static model's stores share: the opcodes of the assignment operators, the
// record forms they write and the small steps of combining a value with A.
#pragma once

#include "compiler/codegen_static/operand.h"

#include <cstdint>

namespace q3v::cgs {

inline constexpr std::uint8_t kMovw = 1, kXchw = 2, kAddw = 3, kSubw = 4, kMov = 10, kXch = 11,
                              kAdd = 12, kAddc = 13, kSub = 14, kSubc = 15, kAnd = 16, kOr = 17,
                              kXor = 18, kInc = 20, kDec = 21, kIncw = 22, kDecw = 23, kRor = 30,
                              kRol = 31, kRorc = 32, kRolc = 33, kPush = 60, kPop = 61, kBr = 70,
                              kBnz = 74, kDbnz = 90, kMov1 = 100, kAnd1 = 101, kOr1 = 102,
                              kXor1 = 103, kSet1 = 104, kClr1 = 105;
// Indirect operands of mov: [DE], [HL], [HL+byte].
inline constexpr std::uint32_t kAtDe = 4, kAtHl = 5, kAtHlOfs = 16;

// Opcodes of an assignment operator: the byte operation, the word's low and high byte
// operations and the bit operation on CY (0: none).
struct OpCodes {
    std::uint32_t op;
    std::uint8_t byte, low, high, bit;
};
// The operator's opcodes; an operator without any is an internal check that ends the
// compilation (`module` names the caller).
const OpCodes& opcodes_of(std::uint32_t op, const char* module = "assign");

// Whether the value is in A.
bool in_a(const ENode* n);
// The descriptor becomes a value in the register.
void in_reg(ENode* n, std::uint32_t reg);
// A static or low absolute destination reached through HL, else DE, when one is free: the
// pair loaded with its address, the destination indirect through it; false when neither is.
bool static_to_pointer(ENode* dst);
// op A with byte `b` of the source (an immediate, a register, a memory operand); with
// `release` the source's registers are freed afterwards.
void alu_a(std::uint8_t op, ENode* src, std::uint32_t b, bool release = true);

} // namespace q3v::cgs
