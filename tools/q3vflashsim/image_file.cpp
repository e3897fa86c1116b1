/*
 * Moves the flash array between memory and hex files. Loading parses the whole file into scratch
 * images first and copies only the bytes it names, so a failed load leaves the array untouched.
 * Saving writes every byte, erased ones included.
 */
#include "tools/q3vflashsim/image_file.h"

#include "flash/common/hex_reader.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

namespace q3v::flashsim {

bool load_image(const std::string& path, std::vector<uint8_t>& array, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return error = "cannot read " + path, false;
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Bytes the file does not name are told apart by a second parse into a zero image.
    auto ones = std::make_unique<uint8_t[]>(flash::kImageSize);
    auto zeros = std::make_unique<uint8_t[]>(flash::kImageSize);
    std::fill_n(ones.get(), flash::kImageSize, 0xFF);
    std::fill_n(zeros.get(), flash::kImageSize, 0x00);
    auto r = flash::parse_hex(file, ones.get());
    if (r.error) return error = path + " is not a legal hex file", false;
    flash::parse_hex(file, zeros.get());
    const size_t n = std::min<size_t>(array.size(), flash::kImageSize);
    // An unnamed byte keeps both fills, 0xFF and 0x00. A named 0xFF shows as 0xFF in the zero
    // image, so it is still copied.
    for (size_t a = 0; a < n; ++a)
        if (ones[a] != 0xFF || zeros[a] != 0x00) array[a] = ones[a];
    return true;
}

namespace {
void record(FILE* f, uint8_t type, uint16_t address, const uint8_t* data, size_t n) {
    uint8_t sum = uint8_t(n + (address >> 8) + (address & 0xFF) + type);
    std::fprintf(f, ":%02X%04X%02X", unsigned(n), unsigned(address), unsigned(type));
    for (size_t i = 0; i < n; ++i) {
        std::fprintf(f, "%02X", data[i]);
        sum = uint8_t(sum + data[i]);
    }
    // The checksum brings the record's bytes to zero modulo 256: the end record sums to 0x01 and
    // closes with FF.
    std::fprintf(f, "%02X\r\n", uint8_t(-sum));
}
} // namespace

bool save_image(const std::string& path, const std::vector<uint8_t>& array) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    for (size_t a = 0; a < array.size(); a += 16) {
        // Data records hold 16 address bits, so the upper half must precede each new 64 KiB: at
        // 0x10000 it is 00 01. The first 64 KiB needs none.
        if (a % 0x10000 == 0 && a) {
            const uint8_t upper[2] = {uint8_t(a >> 24), uint8_t(a >> 16)};
            record(f, 0x04, 0, upper, 2);
        }
        record(f, 0x00, uint16_t(a), array.data() + a, std::min<size_t>(16, array.size() - a));
    }
    record(f, 0x01, 0, nullptr, 0);
    // Buffered output may fail only on closing, so its result counts.
    return std::fclose(f) == 0;
}

} // namespace q3v::flashsim
