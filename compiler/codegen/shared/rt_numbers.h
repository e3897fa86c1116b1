// Run-time routines by their index in the routine list (the output pass prints their names);
// both generators call them by these numbers.
#pragma once

#include <cstdint>

namespace q3v::cg {

// Indices of the run-time routine list (the output pass prints their names).
namespace rt {
inline constexpr std::uint32_t kCumul = 5, kCudiv = 6, kCurem = 7, kCsdiv = 24, kCsrem = 25;
inline constexpr std::uint32_t kIumul = 41, kIudiv = 42, kIurem = 43, kIsdiv = 60, kIsrem = 61;
inline constexpr std::uint32_t kCscmp = 30, kIscmp = 66;
// Long routines: the unsigned and signed rows, each in the order of LongOp.
inline constexpr std::uint32_t kLongUnsigned = 72, kLongSigned = 90;
enum LongOp : std::uint32_t {
    kInc,
    kDec,
    kRev,
    kCom,
    kNot,
    kMul,
    kDiv,
    kRem,
    kAdd,
    kSub,
    kLsh,
    kRsh,
    kCmp,
    kBand,
    kBor,
    kBxor,
};
constexpr std::uint32_t lu(LongOp op) {
    return kLongUnsigned + op;
}
constexpr std::uint32_t ls(LongOp op) {
    return kLongSigned + op;
}
inline constexpr std::uint32_t kDell03 = 130, kDella4 = 131, kHlll03 = 133, kHllla4 = 134;
inline constexpr std::uint32_t kMulu = 157, kDivuw = 158;
// The static model's switch-table entry.
inline constexpr std::uint32_t kTableh = 159;
// Decimal conversions and the nibble swap of the built-in functions.
inline constexpr std::uint32_t kBcdtob = 124, kBtobcd = 125, kBcdtow = 126, kWtobcd = 127,
                               kBbcd = 170, kSwap4 = 166;
// Static-model helpers: byte and word increment through HL, the postfix forms, nibble shifts.
inline constexpr std::uint32_t kInchl = 141, kDechl = 142, kApinch = 160, kApdech = 161;
inline constexpr std::uint32_t kIncwhl = 162, kDecwhl = 163, kShr4 = 164, kShl4 = 165;
inline constexpr std::uint32_t kFinc = 255, kFdec = 256, kFrev = 257, kFnot = 258;
inline constexpr std::uint32_t kFmul = 259, kFdiv = 260, kFadd = 262, kFsub = 263, kFcmp = 264;
inline constexpr std::uint32_t kFtols = 267, kFtolu = 273;
} // namespace rt

} // namespace q3v::cg
