// Pieces the converters share: the internal check that marks the node loaded, the 401
// rules, constant values, register claims that keep the value being converted.
#pragma once

#include "compiler/codegen/operand.h"

#include <cstdint>

namespace q3v::cg::conv {

// Instruction opcodes and run-time routines the converters write.
inline constexpr std::uint8_t kMovw = 1, kAddw = 3, kSubw = 4, kMov = 10, kXch = 11, kAnd = 16,
                              kPush = 60, kPop = 61, kSubc = 15, kIncw = 22, kRolc = 33, kBt = 107,
                              kLabel = 207, kRtcall = 200;
inline constexpr std::uint32_t kRtCtoi = 128, kRtBtol = 108, kRtLstof = 270, kRtLutof = 277,
                               kRtFtols = 267, kRtFtolu = 273;
inline constexpr std::uint32_t kLongViaLibrary = 0x80000;

void check(const char* text, ENode* node);
// A constant outside [lo, hi] gives 401 unless an explicit cast is being converted.
void range_check(std::int32_t v, std::int32_t lo, std::int32_t hi);
// Narrowing a computed value is reported only inside an automatic variable's initialiser.
void narrowing_check();

inline std::int32_t value(const ENode* node) {
    return static_cast<std::int32_t>(node->w[6]);
}
inline void set_value(ENode* node, std::int32_t v) {
    node->w[6] = static_cast<std::uint32_t>(v);
}
// The node becomes an integer constant of the kind.
void make_icon(ENode* node, std::int32_t v, std::uint32_t kind);

// Claims `target` (a byte register, pair or long register) for the node whose value sits in
// its register now: a register inside the target is released first, so that the claim does
// not move the value away; any other is kept through the claim, so that nothing moved aside
// lands on it, and handed back to be released once the value has been read (kNoReg: none).
inline constexpr std::uint32_t kNoReg = ~0u;
std::uint32_t claim_keeping(std::uint32_t target, ENode* node, std::uint32_t type);
void release(std::uint32_t reg);
// claim_keeping with the old register released at once.
void take(std::uint32_t target, ENode* node, std::uint32_t type);

// A free register held as scratch while a sequence uses it.
struct Scratch {
    explicit Scratch(std::uint32_t r);
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ENode holder;
    std::uint32_t reg;
};

// The low byte of an int operand named in place (a word without a byte of its own loaded
// first), and the same of a long; no message, no type change.
void int_low_byte(ENode* node);
void long_low_byte(ENode* node, const char* reg_check, const char* area_check);
void long_low_word(ENode* node);

// A 32-bit value moved into the area of the destination mode (nothing for registers or a
// value in memory); a banked function's address made a long first.
void long_for_mode(ENode* node, std::uint32_t mode, const char* reg_check);
void banked_to_long(ENode* node, std::uint32_t mode);

// Word registers of a pair or long register code overlap.
bool overlaps(std::uint32_t a, std::uint32_t b);

} // namespace q3v::cg::conv
