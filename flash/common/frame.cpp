#include "flash/common/frame.h"

namespace q3v::flash {

uint8_t frame_sum(std::span<const uint8_t> bytes) {
    uint8_t s = 0;
    for (uint8_t b : bytes) s = uint8_t(s + b);
    return uint8_t(-s);
}

std::vector<uint8_t> command_frame(uint8_t command, std::span<const uint8_t> data) {
    std::vector<uint8_t> f;
    f.reserve(data.size() + 5);
    f.push_back(kSoh);
    f.push_back(uint8_t(data.size() + 1));
    f.push_back(command);
    for (uint8_t b : data) f.push_back(b);
    f.push_back(frame_sum(std::span(f).subspan(1)));
    f.push_back(kEtx);
    return f;
}

std::vector<uint8_t> data_frame(std::span<const uint8_t> data, bool last) {
    std::vector<uint8_t> f;
    f.reserve(data.size() + 4);
    f.push_back(kStx);
    f.push_back(uint8_t(data.size() & 0xFF));
    for (uint8_t b : data) f.push_back(b);
    f.push_back(frame_sum(std::span(f).subspan(1)));
    f.push_back(last ? kEtx : kEtb);
    return f;
}

bool status_frame_valid(std::span<const uint8_t> f) {
    if (f.size() < 5 || f[0] != kStx || (f[1] != 1 && f[1] != 2)) return false;
    size_t n = f[1];
    if (f.size() != n + 4) return false;
    return frame_sum(f.subspan(1, n + 1)) == f[n + 2] && f[n + 3] == kEtx;
}

bool data_frame_sum_valid(uint8_t len, std::span<const uint8_t> data, uint8_t sum) {
    uint8_t s = len;
    for (uint8_t b : data) s = uint8_t(s + b);
    return uint8_t(s + sum) == 0;
}

} // namespace q3v::flash
