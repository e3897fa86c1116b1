/*
 * Lends the first free buffer of a fixed pool and marks it by index; the pool is not resized after
 * construction, so lent pointers stay valid.
 */
#include "ide/document/work_buffers.h"

namespace q3v::ide {

WorkBuffers::WorkBuffers(int count) : buffers_(size_t(count)), lent_(size_t(count), false) {}

char* WorkBuffers::LockWorkBuffer() {
    for (size_t i = 0; i < buffers_.size(); ++i)
        if (!lent_[i]) {
            lent_[i] = true;
            return buffers_[i].data();
        }
    return nullptr;
}

// Null or a foreign pointer matches no buffer and changes nothing.
void WorkBuffers::UnlockWorkBuffer(char* buf) {
    for (size_t i = 0; i < buffers_.size(); ++i)
        if (buffers_[i].data() == buf) lent_[i] = false;
}

int WorkBuffers::Lent() const {
    int n = 0;
    for (bool l : lent_) n += l;
    return n;
}

WorkBuffers& AppWorkBuffers() {
    static WorkBuffers pool;
    return pool;
}

} // namespace q3v::ide
