#include "flash/gen2/echo_line.h"

#include "flash/common/errors.h"

#include <algorithm>

namespace q3v::flash::gen2 {

int send_command(Link& l, std::span<const uint8_t> command) {
    l.touch();
    return l.write(command);
}

namespace {
int read_with(Link& l, uint32_t constant, uint8_t* out, size_t n) {
    if (!l.port->set_read_constant(constant)) return kSetting;
    int e = l.read_exact(out, n);
    l.touch();
    return e;
}
} // namespace

int read_status(Link& l, std::span<const uint8_t> command, uint32_t wait_ms, int n, uint8_t& st1,
                uint8_t& st2) {
    if (!wait_until(l.clock, l.last_activity + wait_ms, l.stop)) return kInterrupted;
    std::vector<uint8_t> b(command.size() + size_t(n));
    if (int e = read_with(l, kStatusConstantMs, b.data(), b.size())) return e;
    if (!std::equal(command.begin(), command.end(), b.begin())) return kIllegalStatus;
    st1 = b[command.size()];
    st2 = n == 2 ? b[command.size() + 1] : st1;
    return kOk;
}

int read_plain_status(Link& l, int n, uint8_t& st1, uint8_t& st2) {
    uint8_t b[2] = {};
    if (int e = read_with(l, kStatusConstantMs, b, size_t(n))) return e;
    st1 = b[0];
    st2 = n == 2 ? b[1] : b[0];
    return kOk;
}

int send_data_byte(Link& l, uint8_t byte, uint8_t& ack) {
    const uint8_t one[1] = {byte};
    if (int e = l.write(one)) return e;
    // The echo (2 ms constant) and the acknowledgement (100 ms) in one read, which waits
    // for both: 300 ms per byte and the acknowledgement's constant.
    uint8_t reply[2] = {};
    if (int e = read_with(l, kAckConstantMs, reply, 2)) return e;
    ack = reply[0] == byte ? reply[1] : 0;
    return kOk;
}

int read_payload(Link& l, size_t n, std::vector<uint8_t>& out) {
    out.assign(n, 0);
    return n ? read_with(l, kStatusConstantMs, out.data(), n) : kOk;
}

std::vector<uint8_t> short_command(uint8_t code, uint8_t p1, uint8_t p2, uint8_t p3) {
    return {code, p1, p2, p3};
}

std::vector<uint8_t> long_command(uint8_t code) {
    return {code, 0, 0, 0, 0};
}

std::vector<uint8_t> long_command(uint8_t code, uint32_t start, uint32_t end) {
    return {code, uint8_t(start >> 16), uint8_t(start >> 8), uint8_t(start),
            uint8_t(end >> 16), uint8_t(end >> 8), uint8_t(end), 0, 0, 0, 0};
}

} // namespace q3v::flash::gen2
