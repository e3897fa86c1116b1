// Hex files into the program image: nothing may be read or written outside the file and
// the image.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "flash/common/hex_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::unique_ptr<uint8_t[]> image(new uint8_t[q3v::flash::kImageSize]);
    std::memset(image.get(), 0xFF, q3v::flash::kImageSize);
    (void)q3v::flash::parse_hex(std::span(data, size), image.get());
    return 0;
}
