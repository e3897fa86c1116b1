// The order in which a module's line records go to the output.
#pragma once

#include <cstdint>
#include <vector>

namespace q3v::link {

struct Module;

// For each section of the module (index = section number - 1), the indices of its line
// records in the module's line table, in output order. Without regrouping that is the
// section's window as it stands; with `regroup` the groups of each section (a group
// starts at a record of line 0, which names the entry that opens it) are put in the
// address order of the function records that name them. Groups no function record names
// keep their place after the group before them; records before the first group stay first.
// Every record of a window appears exactly once.
std::vector<std::vector<uint32_t>> line_order(const Module& m, bool regroup);

} // namespace q3v::link
