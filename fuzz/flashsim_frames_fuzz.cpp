// The simulated programmer's frame reader: any byte stream, cut into pieces at the first
// byte's choice, at either line speed.
#include <cstddef>
#include <cstdint>

#include "tools/q3vflashsim/device.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    q3v::flashsim::DeviceConfig config;
    config.signature = {0x10, 0x7F, 0x04, 0xFE, 0x7F, 0x7F, 0x00};
    config.version = {1, 0, 0, 1, 2, 3};
    config.faults.nak[0x00] = data[0] & 3;
    q3v::flashsim::Device device(config);
    size_t piece = (data[0] >> 2) + 1;
    for (size_t at = 1; at < size; at += piece) {
        size_t n = std::min(piece, size - at);
        (void)device.feed(std::span(data + at, n), (at & 1) ? 9600 : 115200);
    }
    return 0;
}
