// The five work buffers lent to editor code.
#include "ide/app/work_buffers.h"

#include <algorithm>

namespace q3v::ide::app {

void WorkBuffers::Allocate() {
    // Replaces blocks from an earlier call along with their locks, so pointers lent before are no
    // longer valid.
    blocks_.assign(kWorkBufferCount, Block{});
    for (Block& b : blocks_) b.bytes.assign(kWorkBufferBytes, 0);
}

void WorkBuffers::Free() {
    blocks_.clear();
}

unsigned char* WorkBuffers::Lock(int& handle) {
    for (size_t i = 0; i < blocks_.size(); ++i) {
        Block& b = blocks_[i];
        if (b.locks != 0) continue;
        ++b.locks;
        // Unlock leaves the last borrower's bytes in place, so they are cleared here.
        std::fill(b.bytes.begin(), b.bytes.end(), 0);
        handle = int(i) + 1;
        return b.bytes.data();
    }
    handle = 0;
    return nullptr;
}

void WorkBuffers::Unlock(int handle) {
    // Handle 0, from a failed Lock, is ignored; handle 3 frees index 2.
    if (handle >= 1 && handle <= int(blocks_.size())) blocks_[size_t(handle - 1)].locks = 0;
}

} // namespace q3v::ide::app
