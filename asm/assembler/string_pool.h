// Names longer than 8 characters: 8 KB blocks as many as the names need, offsets from 4 (the
// length word of the object module's string table). The offsets are 32-bit in the object
// module: a name that would end past that range is F2110.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace q3v::asm_ {

class Diagnostics;
class MemoryPool;

class StringPool {
  public:
    static constexpr uint32_t kBlockSize = 8192;
    // Largest string-table length the object module can state.
    static constexpr uint64_t kMaxEnd = UINT32_MAX;

    StringPool(MemoryPool& pool, Diagnostics& diag, uint64_t max_end = kMaxEnd)
        : pool_(pool), diag_(diag), max_end_(max_end) {}

    // Appends name and its terminator; returns its offset.
    uint32_t add(std::string_view name);
    std::string_view get(uint32_t offset) const;
    // Pool offset after the last name (the string table's length).
    uint32_t end_offset() const { return next_; }
    // Bytes of the string table behind its length word, in offset order.
    std::vector<uint8_t> table() const;

  private:
    struct Block {
        char* data;
        uint32_t first; // pool offset of data[0]
        uint32_t used;
    };
    MemoryPool& pool_;
    Diagnostics& diag_;
    uint64_t max_end_;
    std::vector<Block> blocks_; // ascending first offsets
    uint32_t next_ = 4;
};

} // namespace q3v::asm_
