/*
 * Each channel collects bytes in a 32-byte block and moves it to the contents when full, so until
 * a flush the contents can be shorter than the size.
 */
#include "compiler/output/staging.h"

namespace q3v::lo {

std::uint32_t Channel::put(const std::uint8_t* bytes, std::uint32_t count) {
    const std::uint32_t before = size_;
    // A count of 0x10000 therefore appends nothing.
    count &= 0xFFFF;
    size_ += count;
    for (std::uint32_t i = 0; i < count; ++i) {
        buf_[fill_++] = bytes ? bytes[i] : 0;
        if (fill_ > 31) {
            file_.insert(file_.end(), buf_, buf_ + 32);
            fill_ = 0;
        }
    }
    return before;
}

void Channel::flush() {
    file_.insert(file_.end(), buf_, buf_ + fill_);
    fill_ = 0;
}

void Staging::putraw(std::uint32_t count, const std::uint8_t* bytes) {
    code().put(bytes, count);
    // Masked as put() masks it, so ladrs advances by exactly the bytes appended.
    ladrs += count & 0xFFFF;
}

void Staging::flush_all() {
    for (Channel* c :
         {&gdata, &idata, &cdata, &sdata, &sidata, &caltdata, &string, &obj, &clf, &bank})
        c->flush();
}

} // namespace q3v::lo
