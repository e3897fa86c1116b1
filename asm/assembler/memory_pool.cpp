#include "asm/assembler/memory_pool.h"

#include "asm/assembler/diagnostics.h"

#include <cstdlib>
#include <cstring>

namespace q3v::asm_ {

MemoryPool::~MemoryPool() {
    for (auto& [p, n] : heap_)
        std::free(p);
    for (auto& [p, n] : permanent_)
        std::free(p);
}

void MemoryPool::exhausted() {
    diag_.fatal(Msg::F2922);
}

void MemoryPool::charge(size_t bytes) {
    if (bytes > limit_ || used_ > limit_ - bytes) exhausted();
    used_ += bytes;
}

void* MemoryPool::heap_allocate(size_t size) {
    size = (size + 1) & ~size_t{1};
    if (size > kMaxHeapBlock) exhausted();
    charge(cost(size));
    void* p = std::calloc(1, size ? size : 2);
    if (!p) {
        release(cost(size));
        exhausted();
    }
    heap_.emplace(p, size);
    return p;
}

size_t MemoryPool::heap_free(void* payload) {
    auto it = heap_.find(payload);
    if (it == heap_.end()) return 0;
    size_t n = it->second;
    std::free(it->first);
    heap_.erase(it);
    release(cost(n));
    return n;
}

char* MemoryPool::heap_strdup(const char* text) {
    size_t n = std::strlen(text) + 1;
    char* p = static_cast<char*>(heap_allocate(n));
    std::memcpy(p, text, n);
    return p;
}

void* MemoryPool::permanent_allocate(size_t size, bool zeroed) {
    // A permanent chunk is carved from one region.
    if (size > kRegionPages * kPage) exhausted();
    charge(size);
    void* p = zeroed ? std::calloc(1, size ? size : 1) : std::malloc(size ? size : 1);
    if (!p) {
        release(size);
        exhausted();
    }
    permanent_.emplace(p, size);
    return p;
}

} // namespace q3v::asm_
