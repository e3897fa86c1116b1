// The assembler's working memory: a heap with freeing and a permanent allocator that only
// grows. Running out is one fatal message (F2922). The pool grows with the input as far as the
// host's memory goes; a heap block stays at most 1 MB - 12 bytes and a permanent chunk at most
// one 1 MB region. An injectable byte limit makes exhaustion testable; the storage itself is
// the C++ heap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace q3v::asm_ {

class Diagnostics;

class MemoryPool {
  public:
    static constexpr size_t kPage = 1024;
    static constexpr size_t kRegionPages = 1024;
    // Largest heap payload: one arena of 1024 pages less its headers.
    static constexpr size_t kMaxHeapBlock = kRegionPages * kPage - 12;
    // Default limit: none but the host's memory.
    static constexpr size_t kDefaultLimit = SIZE_MAX;

    explicit MemoryPool(Diagnostics& diag, size_t limit = kDefaultLimit)
        : diag_(diag), limit_(limit) {}
    ~MemoryPool();
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;

    void set_limit(size_t bytes) { limit_ = bytes; }
    size_t in_use() const { return used_; }

    // Zero-filled payload of at least size bytes (rounded up to even); F2922 when impossible.
    void* heap_allocate(size_t size);
    // Returns the freed payload size, or 0 when the block was not in use.
    size_t heap_free(void* payload);
    char* heap_strdup(const char* text);
    // Never freed; F2922 when impossible. Zero-filled unless the caller fills every byte
    // it reads (`zeroed` false).
    void* permanent_allocate(size_t size, bool zeroed = true);
    void* permanent_items(size_t count8) { return permanent_allocate(count8 * 8); }

    // Charges bytes held elsewhere (tables kept in containers) against the same limit.
    void charge(size_t bytes);
    void release(size_t bytes) { used_ = bytes > used_ ? 0 : used_ - bytes; }

  private:
    [[noreturn]] void exhausted();
    static size_t cost(size_t payload) { return payload + 8; }

    Diagnostics& diag_;
    size_t limit_;
    size_t used_ = 0;
    std::unordered_map<void*, size_t> heap_;
    std::unordered_map<void*, size_t> permanent_;
};

} // namespace q3v::asm_
