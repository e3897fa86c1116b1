// Opcode numbers of the instruction records and the operand-form (mode) numbers the
// operator generators write, by name.
#pragma once

#include <cstdint>

namespace q3v::cg::op {

// Instructions.
inline constexpr std::uint8_t kMovw = 1, kXchw = 2, kAddw = 3, kSubw = 4, kCmpw = 5;
inline constexpr std::uint8_t kMov = 10, kXch = 11, kAdd = 12, kAddc = 13, kSub = 14, kSubc = 15,
                              kAnd = 16, kOr = 17, kXor = 18, kCmp = 19;
inline constexpr std::uint8_t kInc = 20, kDec = 21, kIncw = 22, kDecw = 23;
inline constexpr std::uint8_t kRor = 30, kRol = 31, kRorc = 32, kRolc = 33;
inline constexpr std::uint8_t kMulu = 40, kDivuw = 41;
inline constexpr std::uint8_t kCall = 50, kPush = 60, kPop = 61;
inline constexpr std::uint8_t kBr = 70, kBc = 71, kBnc = 72, kBz = 73, kBnz = 74, kBh = 83,
                              kBnh = 84;
inline constexpr std::uint8_t kDbnz = 90;
inline constexpr std::uint8_t kMov1 = 100, kAnd1 = 101, kOr1 = 102, kXor1 = 103, kSet1 = 104,
                              kClr1 = 105, kNot1 = 106, kBt = 107, kBf = 108;
inline constexpr std::uint8_t kRet = 140, kCallf = 160, kCallt = 161;
inline constexpr std::uint8_t kAdjba = 163, kAdjbs = 164;
inline constexpr std::uint8_t kRtcall = 200, kVar = 206, kLabel = 207, kLine = 208, kStack = 238;
// An empty record every reader skips.
inline constexpr std::uint8_t kEmpty = 0;

// Byte forms (opcodes 10-19).
inline constexpr std::uint8_t kAR = 0;        // op a,r
inline constexpr std::uint8_t kRImm = 2;      // op r,#imm
inline constexpr std::uint8_t kSaddrImm = 3;  // op saddr,#imm (symbol 0: an area code)
inline constexpr std::uint8_t kSfrImm = 4;    // op sfr,#imm
inline constexpr std::uint8_t kASaddr = 5;    // op a,saddr (symbol 0: an area code)
inline constexpr std::uint8_t kASfr = 6;      // op a,sfr
inline constexpr std::uint8_t kAMem = 8;      // op a,mem
inline constexpr std::uint8_t kMemA = 9;      // mov mem,a
inline constexpr std::uint8_t kAFrame = 10;   // op a,[hl+frame]
inline constexpr std::uint8_t kFrameA = 11;   // mov [hl+frame],a
inline constexpr std::uint8_t kSaddrA = 12;   // mov saddr,a
inline constexpr std::uint8_t kAAbs = 16;     // op a,!symbol+offset
inline constexpr std::uint8_t kRA = 18;       // op r,a
inline constexpr std::uint8_t kAAddr = 19;    // op a,!number
inline constexpr std::uint8_t kALowOf = 28;   // op a,#low(symbol+offset)
inline constexpr std::uint8_t kRHighOf = 29;  // op r,#high(symbol+offset)
inline constexpr std::uint8_t kRImmKeep = 30; // op r,#imm, never dropped
// Memory kinds of kAMem.
inline constexpr std::uint32_t kMemDe = 4, kMemHl = 5, kMemHlN = 16;

// Word forms (opcodes 1-5).
inline constexpr std::uint8_t kRpImm = 1;     // op rp,#imm
inline constexpr std::uint8_t kSaddrpImm = 2; // movw saddrp,#imm (symbol 0: an area code)
inline constexpr std::uint8_t kAxSaddrp = 4;  // movw ax,saddrp
inline constexpr std::uint8_t kSaddrpAx = 9;  // movw saddrp,ax
inline constexpr std::uint8_t kRpSym = 16;    // op rp,#symbol+offset
inline constexpr std::uint8_t kRpBank = 20;   // op rp,#BANKNUM symbol
inline constexpr std::uint8_t kRpFrame = 22;  // op rp,#frame offset
inline constexpr std::uint8_t kRpString = 23; // op rp,#string label
inline constexpr std::uint8_t kAxRp = 29;     // xchw / movw ax,rp
inline constexpr std::uint8_t kRpAx = 30;     // movw rp,ax
inline constexpr std::uint8_t kRpFlash = 39;  // op rp,#flash address

// Other forms.
inline constexpr std::uint8_t kPair = 1;    // inc/dec/push/pop of a pair
inline constexpr std::uint8_t kByteReg = 4; // inc/dec of a byte register, rotations
inline constexpr std::uint8_t kBranch = 5;  // branches: label in operand 1
inline constexpr std::uint8_t kRtCall = 0;  // call !@@name
inline constexpr std::uint8_t kRtCallt = 1; // callt [@@name]

} // namespace q3v::cg::op
