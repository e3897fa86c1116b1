// A command's own copy of a PrmRecord with its block and area tables.
#pragma once

#include "flash/include/flashbridge.h"

#include <memory>
#include <vector>

namespace q3v::flash {

struct PrmCopy {
    PrmRecord record{};
    std::vector<BlockEntry> blocks, areas;
};

// Null for a null record. The copy's table pointers point into the copy.
std::shared_ptr<PrmCopy> copy_prm(const PrmRecord* record);

} // namespace q3v::flash
