// Library-call substitution: the routine numbers it calls and its rows (rtlib.cpp).
#pragma once

#include "compiler/optimize/rules.h"

#include <cstdint>
#include <span>

namespace q3v::po {

// The run-time routines that replace sequences.
inline constexpr std::uint32_t kIncde = 139, kDecde = 140, kInchl = 141, kDechl = 142, kMaxde = 143,
                               kMaxhl = 144, kMdeax = 145, kMhlax = 146, kAddwbc = 147,
                               kClra0 = 148, kClra1 = 149, kClrx0 = 150, kClrax0 = 151,
                               kClrbc0 = 152, kClrbc1 = 153, kCmpa0 = 154, kCmpa1 = 155,
                               kCmpc0 = 156, kUctoi = 167, kClrax1 = 168, kCmpax1 = 169;

// The rows L1-L4, W1, M1-M10, X1, A1, A2, C1, C2, D1 in the order they are tried.
std::span<const Row> family_rtlib();

} // namespace q3v::po
