// The second-generation library in virtual time: a fake port wired to the simulated echo
// device, the records collected as the host would collect them.
#pragma once

#include "flash/common/host_harness_for_tests.h"
#include "flash/gen2/context.h"
#include "tools/q3vflashsim/echo_device.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace q3v::flash::testing {

// "Q3V0E60" with the end address 0x7FFF in three 7-bit groups; the older file format has no
// device extension code.
inline const std::string kEchoDevice = "10 00 00 7F 7F 01 51 33 56 30 45 36 30 20 20 20";

// Eight blocks of 4 KiB; `retries` is the reset's retry count (PMT 0x0F +26).
inline std::string echo_prm(const std::string& retries = "0003", const std::string& extra = "RANSET 0 0 0 0 02\r\n") {
    std::string s = prm_text({{0, kEchoDevice}}, extra, retries);
    const std::string from = "BLKNUM 4\r\nBLK 0 0FFF\r\nBLK 1 1FFF\r\nBLK 2 2FFF\r\nBLK 3 3FFF\r\nARANUM 1\r\nARA 0 3FFF\r\n";
    std::string to = "BLKNUM 8\r\n";
    for (int i = 0; i < 8; ++i) {
        char line[24];
        std::snprintf(line, sizeof line, "BLK %d %04X\r\n", i, (i + 1) * 0x1000 - 1);
        to += line;
    }
    to += "ARANUM 1\r\nARA 0 7FFF\r\n";
    s.replace(s.find(from), from.size(), to);
    // Blank check and erase retry three times.
    const size_t at = s.find("PMT 01 0F");
    s.insert(at, "PMT 01 02 00 00000000 0000 0003\r\nPMT 01 03 00 00000000 0000 0003\r\n");
    return s;
}

// An image of `bytes` at `start`, as the hex reader leaves it.
inline std::unique_ptr<HexContext> image_at(uint32_t start, const std::vector<uint8_t>& bytes) {
    auto h = std::make_unique<HexContext>();
    h->image = std::make_unique<uint8_t[]>(kImageSize);
    std::memset(h->image.get(), 0xFF, kImageSize);
    std::memcpy(h->image.get() + start, bytes.data(), bytes.size());
    h->result.start = start / 16 * 16;
    h->result.highest = start + uint32_t(bytes.size()) - 1;
    h->result.size = (h->result.highest - h->result.start + 256) / 256 * 256;
    h->state = 1;
    return h;
}

class Gen2Test : public HostTest {
  protected:
    void load(const std::string& text) {
        prm_.reset(parse_prm(text, PrmGeneration::second));
        ASSERT_TRUE(prm_);
        config_ = flashsim::device_from_prm(*prm_, 0, PrmGeneration::second);
    }
    void start_device() {
        device_ = std::make_unique<flashsim::EchoDevice>(config_);
        line_.responder = [this](std::span<const uint8_t> b, uint32_t baud) {
            gate_.pass();
            return device_->feed(b, baud);
        };
        ctx_ = PRRFlshOpen(this, 9, "test");
        ASSERT_TRUE(ctx_);
    }
    std::vector<FlshProgress> connect(uint8_t option = 0, uint8_t security = 0) {
        ConnectSetting2 s{};
        s.clock_mhz = 8;
        s.time_factor = 1;
        s.com_port = 3;
        s.option = option;
        s.security = security;
        EXPECT_EQ(PRRFlshReset(ctx_, reinterpret_cast<const ConnectSetting*>(&s), prm_.get()), 0);
        return until_end();
    }
    // Posts `command` and collects its records up to the one with `last` as its text (or an
    // error).
    std::string run(const std::function<int()>& command, const std::string& last) {
        EXPECT_EQ(command(), 0);
        return texts(until([&](const FlshProgress& r) { return r.error != 0 || last == r.text; }));
    }
    // The device's commands without their line, in order.
    std::vector<std::string> commands(const std::string& prefix = "command ") {
        std::vector<std::string> out;
        for (const auto& l : device_->log())
            if (l.rfind(prefix, 0) == 0) out.push_back(l.substr(0, l.find(" at ")));
        return out;
    }
    int count(const std::string& line) {
        auto t = line_.snapshot();
        return int(std::count(t.begin(), t.end(), line));
    }

    flashsim::DeviceConfig config_;
    std::unique_ptr<flashsim::EchoDevice> device_;
};

} // namespace q3v::flash::testing
