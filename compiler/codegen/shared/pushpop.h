// Services of both generators' call code: whether an expression tree holds a call, and
// whether a pair pushed to protect it was left alone up to its pop (so both can go).
#pragma once

#include <cstdint>

namespace q3v::cg {

// 1 when the tree at the node position of $12 holds a call node (412), else 0.
int hascall(std::uint32_t node_pos);

// What differs between the models in the push/pop scan: the normal model treats every
// run-time routine call as a write of any pair; the static model only the callt form of
// routine 159 (and only for BC and HL), and it counts the stack-release record 168 as
// leaving the sequence. The static model marks no record for AX.
struct PushPopRules {
    bool any_rtcall = true;
    bool stack_release = false;
    bool mark_ax = true;
};
inline constexpr PushPopRules kNormalPushPop{true, false, true};
inline constexpr PushPopRules kStaticPushPop{false, true, false};

// 0 when the pair is provably untouched between the push at `pushpos` and the pop at
// `poppos` (each record in between then gets the pair's mark: 0x4000 BC, 0x100 DE, 0x200 HL
// and, by the rules, AX), else 1.
int pair_untouched(std::uint32_t pair, std::uint32_t pushpos, std::uint32_t poppos,
                   const PushPopRules& rules);

} // namespace q3v::cg
