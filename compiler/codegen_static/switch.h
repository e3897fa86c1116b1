// The static model's switch dispatch: a compare chain, or an inline jump table behind a range
// check, chosen by the number and spread of the case values and the switch type.
#pragma once

#include "compiler/codegen/shared/cgstate.h"
#include "compiler/codegen/shared/statements.h"
#include "compiler/core/pass_records.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace q3v::cgs {

using cg::ENode;

// How the value reaches its case: compared case by case, or a table index formed by the
// run-time routine tableh (unsigned bytes with -QL2), by cmp (unsigned bytes), by cscmp
// (signed bytes), by iscmp (signed words and enumerations) or by cmpw (unsigned words).
enum class SwitchForm { kChain, kTableh, kByteRange, kCharRange, kWordSigned, kWordUnsigned };

using cg::SwitchCase;

struct SwitchPlan {
    SwitchForm form = SwitchForm::kChain;
    // The table's range, as the switch type reads its values.
    std::int64_t min = 0, max = 0;
    // The case tested ahead of the table (its value alone would spoil the range), or npos.
    std::size_t first = npos;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
};

// The dispatch for the cases of a switch on a value of the type kind (after the widening of
// chars without byte arithmetic); `constant` when the value is a constant.
SwitchPlan plan_switch(const std::vector<SwitchCase>& cases, std::uint32_t kind, bool constant);

// The switch value walked, the cases collected and the dispatch written (`end` the break
// label, taken when no case matches and there is no default).
void switch_dispatch(const core::SnodeRec& n, std::uint32_t end);

} // namespace q3v::cgs
