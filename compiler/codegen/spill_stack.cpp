// The spill stack, the mark stack and the saves around calls.
#include "compiler/codegen/tracker.h"

#include "compiler/codegen/tracker_internal.h"

#include <vector>

namespace q3v::cg {

std::uint32_t rstop = 0, marksp = 0, releasing = 0, relfail = 0;
std::int32_t noderegsave = -1;

namespace {

// The spill stack grows with the pushes it mirrors.
std::vector<SpillEntry> regstk;
MarkEntry markstk[kMarkMax + 1];

} // namespace

const SpillEntry& spill_entry(std::uint32_t index) {
    return regstk.at(index);
}
const MarkEntry& mark_entry(std::uint32_t level) {
    return markstk[level <= kMarkMax ? level : 0];
}

} // namespace q3v::cg
