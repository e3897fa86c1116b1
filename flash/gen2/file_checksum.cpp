#include "flash/gen2/file_checksum.h"

namespace q3v::flash {

void FileChecksum::add(uint8_t b) {
    if (!started_) {
        started_ = true;
        sum_ = b;
        return;
    }
    const uint16_t carry = (sum_ & 1) ? 0x1B00 : 0;
    sum_ = uint16_t((sum_ >> 1) ^ b ^ carry);
}

void FileChecksum::add(std::span<const uint8_t> bytes) {
    for (uint8_t b : bytes) add(b);
}

void FileChecksum::add_fill(uint8_t b, size_t count) {
    for (size_t i = 0; i < count; ++i) add(b);
}

uint16_t file_checksum(std::span<const uint8_t> bytes) {
    FileChecksum s;
    s.add(bytes);
    return s.value();
}

} // namespace q3v::flash
