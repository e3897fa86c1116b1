// Heap settings for short runs that allocate a few megabytes and exit.
#pragma once

#include <cstddef>

namespace q3v::platform {

// Keeps freed buffers in the heap for reuse (no trimming, no separate mappings below 32 MB)
// and lays the first `bytes` of the heap out in large pages where the system offers them, so
// a run that touches megabytes takes a handful of page faults instead of thousands. The pages
// are only backed once touched. Call once at the start of main, before anything large is
// allocated. Where large pages are not available this only sets the heap parameters.
void tune_heap_for_short_run(std::size_t bytes);

} // namespace q3v::platform
