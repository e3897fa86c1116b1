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

void conv2char(ENode* node);
void conv2int(ENode* node);
void int2char(ENode* node);
void long2int(ENode* node);
void long2char(ENode* node);
void char2int(ENode* node);
void uchar2int(ENode* node);

} // namespace q3v::cg
