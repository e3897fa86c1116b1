// Conversions of an operand in place: the class dispatchers and their pairwise converters.
#pragma once

#include "compiler/codegen/shared/cgstate.h"

#include <cstdint>

namespace q3v::cg {

// 3 normally, 2 while the operand of an explicit cast is converted: constants out of range
// are reported only at 3.
extern std::uint32_t CastCalc;
// 1 normally, 0 while an automatic variable's initialiser is assigned: narrowing a computed
// value is reported only at 0.
extern std::uint32_t W401;

// Set for unsigned cast targets: it selects the unsigned conversion of floating values.
extern std::uint32_t cast_unsigned;

// A register value with a pending offset: moved into AX and the offset added (internal check
// `text` for a register that cannot take it).
void fold_offset(ENode* node, const char* text);
// A long held in registers, its words or bytes exchanged or not.
bool is_long_reg_state(std::uint32_t s);
// Converts the operand to the target type (0: nothing); a bit-field target converts to the
// unsigned type that holds it and leaves the operand's type alone.
void cg_cast(ENode* node, std::uint32_t target, std::uint32_t mode);
// The kind a cast to the target converts to (a bit-field to unsigned char or unsigned int).
std::uint32_t cast_kind(std::uint32_t target);
void conv2char(ENode* node);
void conv2int(ENode* node);
void int2char(ENode* node);
void long2int(ENode* node);
void long2char(ENode* node);
void char2int(ENode* node);
void uchar2int(ENode* node);

// Destination of a 32-bit result: 0 registers (AX:BC), 1 the run-time argument bytes 0-3,
// 2 the bytes 4-7 (each falling back to registers when the area is held for register
// variables).
void conv2long(ENode* node, std::uint32_t mode);
void conv2float(ENode* node, std::uint32_t mode);
void conv2bit(ENode* node);
void char2long(ENode* node, std::uint32_t mode);
void uchar2long(ENode* node, std::uint32_t mode);
void int2long(ENode* node, std::uint32_t mode);
void uint2long(ENode* node, std::uint32_t mode);
void bit2long(ENode* node);
void float2long(ENode* node, std::uint32_t mode);
void char2float(ENode* node);
void int2float(ENode* node);
void long2float(ENode* node);
void bit2float(ENode* node);
void float2char(ENode* node);
void float2int(ENode* node);
void float2bit(ENode* node);
void char2bit(ENode* node);
void int2bit(ENode* node);
void long2bit(ENode* node);
// The bits a float constant needs as an integer: 8, 16 or 32; -1 for a value with a
// fraction or an operand that is not a float constant; 0 after an overflow (314).
int fconbits(ENode* node);

} // namespace q3v::cg
