// The device's flash array: erase, blank check, programming, verify, checksum, security.
#include "flash/common/frame.h"
#include "tools/q3vflashsim/device.h"

#include <algorithm>
#include <cstdio>

namespace q3v::flashsim {

using namespace q3v::flash;

namespace {
// Status bytes for commands and frames that were received well but whose work on the array failed.
constexpr uint8_t kNotBlank = 0x04;
constexpr uint8_t kVerifyError = 0x1B;
uint32_t addr3(std::span<const uint8_t> d, size_t at) {
    return uint32_t(d[at]) << 16 | uint32_t(d[at + 1]) << 8 | d[at + 2];
}
} // namespace

// The sum wraps at 16 bits: 258 bytes of 0xFF add up to 65790, which leaves 0x00FE.
uint16_t array_sum(std::span<const uint8_t> bytes) {
    uint16_t sum = 0;
    for (uint8_t b : bytes) sum = uint16_t(sum + b);
    return sum;
}

Device::Device(DeviceConfig config) : config_(std::move(config)) {
    uint32_t size = 0;
    // A block's end is its last address, so a highest end of 0x1FFF gives 0x2000 bytes. Gaps
    // between blocks get cells too, and read as erased.
    for (const auto& b : config_.blocks) size = std::max(size, b.end + 1);
    array_.assign(size, 0xFF);
}

// The addressed range of a flash command, checked against the array.
bool Device::range_of(uint8_t code, std::span<const uint8_t> d, uint32_t& start, uint32_t& end) const {
    const auto& blocks = config_.blocks;
    if (blocks.empty()) return false;
    // Only erase code 0x20 may come without an address and then means the whole array. Otherwise
    // six bytes are two 3-byte addresses, high byte first, and a single byte is an index into the
    // block list.
    if (code == 0x20 && d.empty()) {
        start = 0;
        end = uint32_t(array_.size() - 1);
        return true;
    }
    if (d.size() == 6) {
        start = addr3(d, 0);
        end = addr3(d, 3);
    } else if (d.size() == 1 && d[0] < blocks.size()) {
        start = blocks[d[0]].start;
        end = blocks[d[0]].end;
    } else {
        return false;
    }
    // Both ends are inclusive, so end must lie below the array size; the loops and the checksum
    // span index the array without another check.
    return start <= end && end < array_.size();
}

bool Device::long_status() const {
    const auto& s = config_.signature;
    // The compared text sits one byte later when config_.address_range is set. The size test comes
    // first so that std::equal stays inside the signature.
    const size_t name = config_.address_range ? 7 : 6;
    return s.size() >= name + 5 && std::equal(s.begin() + long(name), s.begin() + long(name) + 5,
                                              std::begin("ZB4AX"));
}

bool Device::blank(uint32_t start, uint32_t end) const {
    for (uint32_t a = start; a <= end; ++a)
        if (array_[a] != 0xFF) return false;
    return true;
}

void Device::flash_command(uint8_t code, std::span<const uint8_t> d) {
    uint32_t start = 0, end = 0;
    // 0xA0 addresses no cells, so it skips the range check and start and end stay 0.
    const bool has_range = code == 0xA0 || range_of(code, d, start, end);
    if (!has_range) return status(kNak);
    switch (code) {
    case 0x20: case 0x22:
        if (secured_) return status(kProtectStatus);
        for (uint32_t a = start; a <= end; ++a) array_[a] = 0xFF;
        return status(kAck);
    case 0x32: return status(blank(start, end) ? kAck : kNotBlank);
    case 0x40:
        if (secured_) return status(kProtectStatus);
        expect_ = Expect::program;
        break;
    case 0x13:
        expect_ = Expect::verify;
        // Set here as well as at the end of the function, because the two-byte answer returns
        // before reaching that part.
        cursor_ = start;
        until_ = end;
        write_ok_ = verify_ok_ = true;
        // Devices of the long-status family answer the verify command with two bytes.
        if (long_status()) return status2(kAck, kAck);
        break;
    case 0xB0: {
        status(kAck);
        const uint16_t sum = array_sum(std::span(array_).subspan(start, end - start + 1));
        const uint8_t bytes[2] = {uint8_t(sum >> 8), uint8_t(sum)};
        return data_frame(bytes, true);
    }
    case 0xA0: expect_ = Expect::security; break;
    }
    cursor_ = start;
    until_ = end;
    write_ok_ = verify_ok_ = true;
    status(kAck);
}

void Device::flash_data(std::span<const uint8_t> d, bool last) {
    if (expect_ == Expect::security) {
        // The security setting must arrive as two bytes in one last frame. A refusal leaves
        // expect_ unchanged, so the host can send it again.
        if (d.size() != 2 || !last) return status(kNak);
        expect_ = Expect::none;
        secured_ = true;
        status(kAck);
        return status(kAck);
    }
    const bool program = expect_ == Expect::program;
    // Bytes beyond the announced range are refused, never written.
    if (cursor_ + d.size() > until_ + 1) {
        expect_ = Expect::none;
        return status2(kAck, program ? 0x1A : kVerifyError);
    }
    for (uint8_t b : d) {
        uint8_t& cell = array_[cursor_++];
        if (program) {
            // A cell of 0xF0 programmed with 0x3C becomes 0x30, not 0x3C, so write_ok_ turns false
            // and stays so until the next command.
            cell &= b; // programming clears bits only
            if (cell != b) write_ok_ = false;
        } else if (cell != b) {
            verify_ok_ = false;
        }
    }
    if (program) {
        status2(kAck, config_.faults.write_st2);
        if (last) {
            expect_ = Expect::none;
            const int flip = config_.faults.flip_after_program;
            // The flip comes after write_ok_ was settled, so the final status does not show it; a
            // later verify or checksum can.
            if (flip >= 0 && size_t(flip) < array_.size()) array_[size_t(flip)] ^= 0x01;
            status(write_ok_ && !config_.faults.internal_verify_fails ? kAck : 0x1C);
        }
        return;
    }
    // verify_ok_ covers all frames since the command, so one early mismatch is repeated in every
    // later answer.
    status2(kAck, verify_ok_ ? kAck : kVerifyError);
    if (last) expect_ = Expect::none;
}

void Device::status2(uint8_t st1, uint8_t st2) {
    // Replaced before the frame is built, so checksum and log both match the byte sent. For 0x06
    // and 0x1B the sum with the length is 0x23 and the checksum 0xDD.
    st1 = answer_status(config_.faults, frames_, st1, log_);
    out_.insert(out_.end(), {kStx, 0x02, st1, st2, uint8_t(-(2 + st1 + st2)), kEtx});
    char line[32];
    std::snprintf(line, sizeof line, "  status %02X %02X", st1, st2);
    note(line);
}

} // namespace q3v::flashsim
