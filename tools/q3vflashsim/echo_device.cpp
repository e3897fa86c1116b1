#include "tools/q3vflashsim/echo_device.h"

#include "flash/common/frame.h"
#include "flash/gen2/file_checksum.h"

#include <algorithm>
#include <cstdio>

namespace q3v::flashsim {

using namespace q3v::flash;

namespace {
constexpr uint8_t kNotBlank = 0x04, kRefused = 0x05, kVerifyError = 0x1B, kWriteError = 0x1C;
constexpr uint32_t kPage = 256;

// The length of the command a first byte begins (0: not a command).
size_t command_length(uint8_t first) {
    switch (first) {
    case 0x01: case 0x20: case 0x22: case 0x32: case 0x40: case 0x19: case 0xB0: return 4;
    case 0xC0: case 0xC5: case 0x9F: return 5;
    case 0x13: return 11;
    default: return 0;
    }
}
// Two status bytes for the erase, blank-check and confirmation commands, else one.
bool two_status(uint8_t code) {
    return code == 0x20 || code == 0x22 || code == 0x32 || code == 0x19;
}
uint32_t addr3(const std::vector<uint8_t>& d, size_t at) {
    return uint32_t(d[at]) << 16 | uint32_t(d[at + 1]) << 8 | d[at + 2];
}
} // namespace

EchoDevice::EchoDevice(DeviceConfig config) : config_(std::move(config)) {
    uint32_t size = 0;
    for (const auto& b : config_.blocks) size = std::max(size, b.end + 1);
    array_.assign(size, 0xFF);
}

std::vector<uint8_t> EchoDevice::feed(std::span<const uint8_t> bytes, uint32_t baud) {
    out_.clear();
    line_ = "at " + std::to_string(baud);
    for (uint8_t b : bytes) byte(b);
    return out_;
}

void EchoDevice::byte(uint8_t b) {
    out_.push_back(b); // the echo comes first, always
    if (expect_ != Expect::command) return data_byte(b);
    command_.push_back(b);
    const size_t n = command_length(command_[0]);
    if (n == 0) {
        char line[40];
        std::snprintf(line, sizeof line, "%s %02X %s", b == 0x55 ? "pulse" : "stray", b, line_.c_str());
        note(line);
        command_.clear();
        return;
    }
    if (command_.size() == n) command();
}

void EchoDevice::status(std::initializer_list<uint8_t> st) {
    std::string line = "  status";
    char x[4];
    bool first = true;
    for (uint8_t b : st) {
        if (first) b = answer_status(config_.faults, commands_, b, log_);
        first = false;
        out_.push_back(b);
        std::snprintf(x, sizeof x, " %02X", b);
        line += x;
    }
    note(line);
}

void EchoDevice::status_of(uint8_t code, uint8_t st) {
    if (two_status(code)) status({st, st});
    else status({st});
}

bool EchoDevice::long_status() const {
    const auto& s = config_.signature;
    const size_t name = config_.address_range ? 7 : 6;
    return s.size() >= name + 5 && std::equal(s.begin() + long(name), s.begin() + long(name) + 5,
                                              std::begin("ZB4AX"));
}

void EchoDevice::command() {
    std::vector<uint8_t> c;
    c.swap(command_);
    ++commands_;
    const size_t answer_at = out_.size(); // behind the echo of the command's last byte
    command_body(c);
    drop_answer(config_.faults, commands_, out_, answer_at, log_);
}

void EchoDevice::command_body(const std::vector<uint8_t>& c) {
    note("command " + hex_bytes(c) + " " + line_);
    const uint8_t code = c[0];
    if (code == 0x01) {
        const bool ok = c[1] == 0x02 && c[2] == 0x03 && c[3] == 0xFF;
        return status({ok ? config_.faults.reset_reply : uint8_t(0x00)});
    }
    if (config_.faults.silent.count(code)) return note("  silent");
    if (auto it = config_.faults.nak.find(code); it != config_.faults.nak.end() && it->second > 0) {
        --it->second;
        return status_of(code, kNak);
    }
    if (auto it = config_.faults.answer.find(code); it != config_.faults.answer.end())
        return status_of(code, it->second);
    switch (code) {
    case 0xC0:
        status({kAck});
        out_.insert(out_.end(), config_.signature.begin(), config_.signature.end());
        return note("  signature " + hex_bytes(config_.signature));
    case 0xC5:
        status({kAck});
        out_.insert(out_.end(), config_.version.begin(), config_.version.end());
        return note("  version " + hex_bytes(config_.version));
    case 0x9F: return status({kAck});
    case 0x13: {
        const uint32_t start = addr3(c, 1), end = addr3(c, 4);
        if (start > end || end >= array_.size()) return status({kRefused});
        expect_ = Expect::verify;
        first_ = cursor_ = start;
        until_ = end;
        verify_ok_ = true;
        return status({kAck});
    }
    default: return flash_command(code, c[1], c[3]);
    }
}

void EchoDevice::flash_command(uint8_t code, uint8_t p1, uint8_t p3) {
    const auto& blocks = config_.blocks;
    auto erase = [&](uint32_t first, uint32_t last) {
        if (secured_) return status_of(code, kProtectStatus);
        if (first > last || last >= blocks.size()) return status_of(code, kRefused);
        for (uint32_t a = blocks[first].start; a <= blocks[last].end; ++a) array_[a] = 0xFF;
        status_of(code, kAck);
    };
    switch (code) {
    case 0x20: return erase(0, p1);
    case 0x22: return erase(p1, p1);
    case 0x32: {
        if (p1 >= blocks.size()) return status_of(code, kRefused);
        const auto from = array_.begin() + blocks[p1].start, to = array_.begin() + blocks[p1].end + 1;
        return status_of(code, std::all_of(from, to, [](uint8_t b) { return b == 0xFF; }) ? kAck : kNotBlank);
    }
    case 0x40:
        security_last_ = p1 == 0x80 && p3 == 0x00;
        if (security_last_) {
            expect_ = Expect::security;
            return status({kAck});
        }
        if (secured_) return status({kProtectStatus});
        if (p1 * kPage >= array_.size()) return status({kRefused});
        expect_ = Expect::page;
        first_ = cursor_ = p1 * kPage;
        until_ = std::min<uint32_t>(cursor_ + kPage, uint32_t(array_.size())) - 1;
        page_ok_ = true;
        return status({kAck});
    case 0x19:
        // 19 80 00 FF confirms the security setting or the page at 0x8000: the last
        // setting command tells which.
        if (p1 == 0x80 && security_last_) return status({kAck, uint8_t(secured_ ? kAck : kWriteError)});
        if (config_.faults.internal_verify_fails) return status({kAck, kWriteError});
        return status({kAck, page_ok_ ? config_.faults.write_st2 : kWriteError});
    case 0xB0: {
        const uint32_t end = std::min<uint32_t>((p1 + 1) * kPage, uint32_t(array_.size()));
        const uint16_t sum = file_checksum(std::span(array_).first(end));
        status({kAck});
        out_.push_back(uint8_t(sum >> 8));
        out_.push_back(uint8_t(sum));
        char line[48];
        std::snprintf(line, sizeof line, "  checksum %04X of 0000-%04X", sum, end - 1);
        note(line);
        const int flip = config_.faults.flip_after_checksum;
        if (++checksums_ == 1 && flip >= 0 && size_t(flip) < array_.size()) {
            array_[size_t(flip)] ^= 0x01;
            std::snprintf(line, sizeof line, "  flipped %04X", flip);
            note(line);
        }
        return;
    }
    }
    status_of(code, kRefused);
}

void EchoDevice::data_byte(uint8_t b) {
    char line[64];
    if (expect_ == Expect::security) {
        secured_ = true;
        security_flag_ = b;
        expect_ = Expect::command;
        std::snprintf(line, sizeof line, "security flag %02X", b);
        note(line);
        return out_.push_back(kAck);
    }
    const bool program = expect_ == Expect::page;
    uint8_t& cell = array_[cursor_];
    if (program) {
        cell &= b; // programming clears bits only
        if (cell != b) page_ok_ = false;
        if (data_bytes_++ == config_.faults.bad_ack_at) {
            // A refused byte ends the transfer on both sides.
            expect_ = Expect::command;
            note("refused data byte at " + std::to_string(cursor_));
            return out_.push_back(kNak);
        }
        out_.push_back(kAck);
    } else {
        if (cell != b) verify_ok_ = false;
        out_.push_back(kAck);
    }
    if (cursor_++ < until_) return;
    expect_ = Expect::command;
    std::snprintf(line, sizeof line, "%s %04X-%04X", program ? "page" : "verify", first_, until_);
    note(line);
    if (program) {
        const int flip = config_.faults.flip_after_program;
        if (flip >= 0 && uint32_t(flip) >= first_ && uint32_t(flip) <= until_) {
            array_[size_t(flip)] ^= 0x01;
            std::snprintf(line, sizeof line, "  flipped %04X", flip);
            note(line);
        }
        return;
    }
    const uint8_t st = verify_ok_ ? kAck : kVerifyError;
    if (long_status()) status({st, st});
    else status({st});
}

} // namespace q3v::flashsim
