/*
 * Stores names as zero-terminated strings in fixed-size blocks and finds them again by offset.
 * Offsets run on without a gap from one block to the next, so table() only has to join the used
 * bytes.
 */
#include "asm/assembler/string_pool.h"

#include "asm/assembler/diagnostics.h"
#include "asm/assembler/memory_pool.h"

#include <algorithm>
#include <cstring>

namespace q3v::asm_ {

uint32_t StringPool::add(std::string_view name) {
    uint32_t need = static_cast<uint32_t>(name.size()) + 1;
    if (need > kBlockSize || uint64_t{next_} + need > max_end_) diag_.fatal(Msg::F2110);
    // A name never spans two blocks. The bytes left over in the old block get no offsets, because
    // the new block starts at next_.
    if (blocks_.empty() || blocks_.back().used + need > kBlockSize) {
        auto* data = static_cast<char*>(pool_.permanent_allocate(kBlockSize));
        blocks_.push_back({data, next_, 0});
    }
    Block& b = blocks_.back();
    std::memcpy(b.data + b.used, name.data(), name.size());
    b.data[b.used + name.size()] = '\0';
    uint32_t off = next_;
    b.used += need;
    next_ += need;
    return off;
}

std::string_view StringPool::get(uint32_t offset) const {
    // The last block whose first offset is not above the one asked for.
    auto it = std::upper_bound(blocks_.begin(), blocks_.end(), offset,
                               [](uint32_t o, const Block& b) { return o < b.first; });
    // Offsets below 4 come before the first block and give an empty view, as do those at or past
    // the end.
    if (it == blocks_.begin()) return {};
    const Block& b = *--it;
    if (offset >= b.first + b.used) return {};
    return b.data + (offset - b.first);
}

std::vector<uint8_t> StringPool::table() const {
    std::vector<uint8_t> out;
    out.reserve(next_ - 4);
    for (const Block& b : blocks_)
        out.insert(out.end(), b.data, b.data + b.used);
    return out;
}

} // namespace q3v::asm_
