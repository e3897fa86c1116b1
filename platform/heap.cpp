#include "platform/heap.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace q3v::platform {

void tune_heap_for_short_run(std::size_t bytes) {
    constexpr std::size_t mmap_threshold = std::size_t(32) << 20;
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(mmap_threshold));
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    if (bytes == 0 || bytes >= mmap_threshold) return;
    // One block of the requested size extends the heap in one step; once freed it stays
    // there (the trim threshold is above it), and later allocations are carved from it.
    void* block = std::malloc(bytes);
    if (!block) return;
    constexpr std::uintptr_t large = std::uintptr_t(2) << 20;
    auto from = (reinterpret_cast<std::uintptr_t>(block) + large - 1) & ~(large - 1);
    auto top = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // Only a block carved from the program break is advised (an allocator that maps its
    // blocks elsewhere, as under a sanitizer, is left alone).
    const bool in_heap = reinterpret_cast<std::uintptr_t>(block) + bytes <= top;
    if (in_heap && top > from) madvise(reinterpret_cast<void*>(from), top - from, MADV_HUGEPAGE);
    std::free(block);
}

} // namespace q3v::platform
