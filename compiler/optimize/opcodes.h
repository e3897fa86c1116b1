// The opcodes and flag bits of $30 that the peephole pass names.
#pragma once

#include <cstdint>

namespace q3v::po {

inline constexpr std::uint8_t kOpMovw = 1;
inline constexpr std::uint8_t kOpXchw = 2;
inline constexpr std::uint8_t kOpAddw = 3;
inline constexpr std::uint8_t kOpCmpw = 5;
inline constexpr std::uint8_t kOpMov = 10;
inline constexpr std::uint8_t kOpAdd = 12;
inline constexpr std::uint8_t kOpCmp = 19;
inline constexpr std::uint8_t kOpInc = 20;
inline constexpr std::uint8_t kOpDec = 21;
inline constexpr std::uint8_t kOpIncw = 22;
inline constexpr std::uint8_t kOpDecw = 23;
inline constexpr std::uint8_t kOpBr = 70;
inline constexpr std::uint8_t kOpBnz = 74;
inline constexpr std::uint8_t kOpBh = 83;
inline constexpr std::uint8_t kOpBnh = 84;
inline constexpr std::uint8_t kOpFuncBegin = 201;
inline constexpr std::uint8_t kOpFuncBeginCallf = 202;
inline constexpr std::uint8_t kOpFuncEnd = 203;
inline constexpr std::uint8_t kOpBlockEnd = 205;
inline constexpr std::uint8_t kOpLabel = 207;
inline constexpr std::uint8_t kOpLine = 208;
inline constexpr std::uint8_t kOpEntry = 211;
inline constexpr std::uint8_t kOpFuncBank1 = 220;
inline constexpr std::uint8_t kOpFuncBank15 = 234;
inline constexpr std::uint8_t kOpFuncBankOption = 239;

// Record flags.
inline constexpr std::uint32_t kFlagOutsideQuest = 0x2000; // written outside a ?: expression
inline constexpr std::uint32_t kFlagNoEpilogue = 0x20000;  // entry label: no prologue, no epilogue

// Function-begin mode bits of the two kinds of interrupt handler.
inline constexpr std::uint8_t kModeInterrupt = 0x04 | 0x08;

// Whether a record begins a function (in the common area, callf area or a bank).
constexpr bool is_func_begin(std::uint8_t op) {
    return op == kOpFuncBegin || op == kOpFuncBeginCallf || op == kOpFuncBankOption ||
           (op >= kOpFuncBank1 && op <= kOpFuncBank15);
}

} // namespace q3v::po
