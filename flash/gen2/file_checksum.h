#pragma once
// The 16-bit checksum the second-generation library computes over a range of the hex image
// (lead 0xFF bytes, the image's bytes, trail 0xFF bytes) to compare with the device's.
#include <cstddef>
#include <cstdint>
#include <span>

namespace q3v::flash {

class FileChecksum {
public:
    void add(uint8_t b);
    void add(std::span<const uint8_t> bytes);
    void add_fill(uint8_t b, size_t count);
    uint16_t value() const { return sum_; }

private:
    bool started_ = false;
    uint16_t sum_ = 0;
};

uint16_t file_checksum(std::span<const uint8_t> bytes);

} // namespace q3v::flash
