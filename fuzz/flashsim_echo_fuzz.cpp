// The simulated programmer's echo-line reader: any byte stream, cut into pieces at the first
// byte's choice, on a device of four small blocks (the last one short of a page) whose
// faults the second byte picks.
#include <cstddef>
#include <cstdint>

#include "tools/q3vflashsim/echo_device.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    q3v::flashsim::DeviceConfig config;
    config.signature = {0x10, 0x00, 0x00, 0x7F, 0x1F, 0x00, 'Z', 'B', '4', 'A', 'X', ' ', ' ', ' ', ' ', ' '};
    config.version = {1, 0, 0, 1, 2, 3};
    config.blocks = {{0x000, 0x0FF}, {0x100, 0x2FF}, {0x300, 0x3FF}, {0x400, 0x47F}};
    config.faults.bad_ack_at = data[1] & 0x0F ? int(data[1] & 0x0F) * 37 : -1;
    config.faults.flip_after_checksum = data[1] & 0x10 ? 0x123 : -1;
    config.faults.nak[0x22] = data[1] >> 6;
    q3v::flashsim::EchoDevice device(config);
    size_t piece = (data[0] >> 2) + 1;
    for (size_t at = 2; at < size; at += piece) {
        size_t n = std::min(piece, size - at);
        (void)device.feed(std::span(data + at, n), (at & 1) ? 9600 : 115200);
    }
    return 0;
}
