// Whether a push and its pop around generated code can both go: nothing between them may
// change the pair or leave the sequence.
#pragma once

#include <cstdint>

namespace q3v::cg {

// Where the models differ: a run-time routine call changes every pair in the normal model;
// in the static model only routine 159 in its callt form changes BC and HL. The static model
// marks nothing for AX.
enum class PushPopRules : std::uint8_t { Normal, Static };

// 0 when the records at `pushpos` and `poppos` are push and pop of `pair` and nothing between
// them touches it (the records between are then marked as keeping the pair), else 1.
int chkpushpop(std::uint32_t pair, std::uint32_t pushpos, std::uint32_t poppos,
               PushPopRules rules = PushPopRules::Normal);

} // namespace q3v::cg
