#include "asm/assembler/string_pool.h"

#include "asm/assembler/diagnostics.h"
#include "asm/assembler/memory_pool.h"

#include <cstring>

namespace q3v::asm_ {

uint32_t StringPool::add(std::string_view name) {
    uint32_t need = static_cast<uint32_t>(name.size()) + 1;
    if (blocks_.empty() || blocks_.back().used + need > kBlockSize) {
        if (blocks_.size() >= kMaxBlocks || need > kBlockSize) diag_.fatal(Msg::F2110);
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
    // Blocks are few (at most 128); search from the newest.
    for (size_t i = blocks_.size(); i-- > 0;) {
        const Block& b = blocks_[i];
        if (offset >= b.first && offset < b.first + b.used) return b.data + (offset - b.first);
    }
    return {};
}

std::vector<uint8_t> StringPool::table() const {
    std::vector<uint8_t> out;
    for (const Block& b : blocks_)
        out.insert(out.end(), b.data, b.data + b.used);
    return out;
}

} // namespace q3v::asm_
