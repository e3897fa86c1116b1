// Tables of the in-line built-in functions that both memory models expand alike: the fixed
// sequences of the accumulator and carry operations and the decimal conversions through the
// library.
#pragma once

#include "compiler/codegen/shared/rt_numbers.h"
#include "compiler/codegen/shared/steps.h"
#include "compiler/core/pass_records.h"

#include <array>
#include <cstdint>
#include <span>

namespace q3v::cg {

// An operation on A or CY without an operand and without a value, by its expander code.
struct AccSequence {
    int code;
    std::array<Step, 3> steps;
    std::uint32_t count;
    std::span<const Step> span() const { return {steps.data(), count}; }
};

namespace acc {
inline constexpr std::uint8_t kCyForm = 4;
inline constexpr Step set1_cy{op::kSet1, kCyForm};
inline constexpr Step clr1_cy{op::kClr1, kCyForm};
inline constexpr Step not1_cy{op::kNot1, kCyForm};
inline constexpr Step inc_a{op::kInc, op::kByteReg, seq::kRegA};
inline constexpr Step dec_a{op::kDec, op::kByteReg, seq::kRegA};
inline constexpr Step com_a{op::kXor, op::kRImm, seq::kRegA, 0xFF};
} // namespace acc

inline constexpr AccSequence kAccSequences[] = {
    {8, {acc::set1_cy}, 1},
    {9, {acc::clr1_cy}, 1},
    {10, {acc::not1_cy}, 1},
    {11, {acc::inc_a}, 1},
    {12, {acc::dec_a}, 1},
    {13, {seq::ror}, 1},
    {14, {seq::rorc}, 1},
    {15, {seq::rol}, 1},
    {16, {seq::rolc}, 1},
    {17, {seq::add_aa}, 1},
    {18, {acc::clr1_cy, seq::rorc}, 2},
    {19, {seq::rol, seq::rorc, seq::rorc}, 3},
    {20, {acc::com_a, acc::inc_a}, 2},
    {21, {acc::com_a}, 1},
};

// A decimal conversion: its operand a byte or a word, the routine and the result's kind.
struct BcdConversion {
    int code;
    bool word;
    std::uint32_t routine, result;
};
inline constexpr BcdConversion kBcdConversions[] = {
    {9, false, rt::kBcdtob, core::kTyUchar}, {10, false, rt::kBtobcd, core::kTyUint},
    {11, true, rt::kBcdtow, core::kTyUint},  {12, true, rt::kWtobcd, core::kTyUint},
    {13, false, rt::kBbcd, core::kTyUchar},
};

} // namespace q3v::cg
