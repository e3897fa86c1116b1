// Instruction and pseudo-record numbers of $30 by mnemonic, for the generators that write
// many of them.
#pragma once

#include <cstdint>

namespace q3v::cg::opc {

inline constexpr std::uint8_t kMovw = 1, kXchw = 2, kAddw = 3, kSubw = 4, kMov = 10, kXch = 11,
                              kAdd = 12, kAddc = 13, kSub = 14, kSubc = 15, kAnd = 16, kOr = 17,
                              kXor = 18, kInc = 20, kDec = 21, kIncw = 22, kDecw = 23, kRor = 30,
                              kRol = 31, kRorc = 32, kRolc = 33, kPush = 60, kPop = 61,
                              kBr = 70, kBc = 71, kBnc = 72, kBz = 73, kBnz = 74, kDbnz = 90,
                              kMov1 = 100, kAnd1 = 101, kOr1 = 102, kXor1 = 103, kSet1 = 104,
                              kClr1 = 105, kNot1 = 106, kBt = 107, kBf = 108, kRtcall = 200,
                              kLabel = 207;

// Byte-operation modes: op a,r; op r,#imm; op saddr,#imm; op a,[hl+n] / [hl+n],a (frame);
// op a,mem / mem,a; op r,a.
inline constexpr std::uint8_t kModeAR = 0, kModeRImm = 2, kModeSaddrImm = 3, kModeSfrImm = 4,
                              kModeMemLoad = 8, kModeMemStore = 9, kModeFrameLoad = 10,
                              kModeFrameStore = 11, kModeRA = 18;
// Memory forms of the byte moves through a pointer.
inline constexpr std::uint32_t kMemDe = 4, kMemHlN = 16;

} // namespace q3v::cg::opc
