// Instruction sequences as data: each generator writes its fixed sequences as tables of steps.
#pragma once

#include "compiler/codegen/shared/opcodes.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace q3v::cg {

// One instruction of a sequence; `keep` writes it with no short form.
struct Step {
    std::uint8_t op, mode;
    std::uint32_t a = 0, b = 0, c = 0;
    bool keep = false;
};
void emit_steps(std::span<const Step> steps, bool keep_all = false);

// A sequence of at most eight instructions, kept in a table.
struct Seq {
    std::array<Step, 8> s{};
    std::uint32_t n = 0;
    constexpr Seq(std::initializer_list<Step> l) {
        for (const Step& x : l)
            s[n++] = x;
    }
    constexpr Seq() = default;
    std::span<const Step> span() const { return {s.data(), n}; }
};

// The steps on A and X that the shift and rotate tables of both models are made of.
namespace seq {
inline constexpr std::uint32_t kRegX = 16, kRegA = 17;
inline constexpr Step rorc{op::kRorc, op::kByteReg, kRegA, 1};
inline constexpr Step rolc{op::kRolc, op::kByteReg, kRegA, 1};
inline constexpr Step ror{op::kRor, op::kByteReg, kRegA, 1};
inline constexpr Step rol{op::kRol, op::kByteReg, kRegA, 1};
inline constexpr Step xch_ax{op::kXch, op::kAR, kRegA, kRegX};
inline constexpr Step add_aa{op::kAdd, op::kAR, kRegA, kRegA};
inline constexpr Step subc_aa{op::kSubc, op::kAR, kRegA, kRegA};
constexpr Step and_a(std::uint32_t m) {
    return {op::kAnd, op::kRImm, kRegA, m};
}
inline constexpr Step x_zero{op::kMov, op::kRImm, kRegX, 0};
inline constexpr Step x_zero_kept{op::kMov, op::kRImm, kRegX, 0, 0, true};
inline constexpr Step a_zero{op::kMov, op::kRImm, kRegA, 0};
inline constexpr Step a_zero_kept{op::kMov, op::kRImm, kRegA, 0, 0, true};
inline constexpr Step x_from_a_kept{op::kMov, op::kRA, kRegX, kRegA, 0, true};
} // namespace seq

} // namespace q3v::cg
