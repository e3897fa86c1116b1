// The third-generation library in virtual time: a fake port wired to the simulated device,
// the records collected as the host would collect them.
#pragma once

#include "flash/common/host_harness_for_tests.h"
#include "flash/gen3/context.h"
#include "tools/q3vflashsim/device.h"

#include <memory>
#include <string>
#include <vector>

namespace q3v::flash::testing {

class Gen3Test : public HostTest {
  protected:
    // Loads the host's record and makes the device of `entry`.
    void load(const std::string& prm_text, int device_entry = 0) {
        prm_.reset(parse_prm(prm_text));
        ASSERT_TRUE(prm_);
        config_ = flashsim::device_from_prm(*prm_, device_entry, PrmGeneration::third);
    }
    void start_device() {
        device_ = std::make_unique<flashsim::Device>(config_);
        line_.responder = [this](std::span<const uint8_t> b, uint32_t baud) {
            gate_.pass();
            return device_->feed(b, baud);
        };
        ctx_ = PRRFlshOpen(this, 9, "test");
        ASSERT_TRUE(ctx_);
    }
    ConnectSetting setting(double f = 8, double k = 1) {
        ConnectSetting s{};
        s.clock_mhz = f;
        s.time_factor = k;
        s.com_port = 3;
        return s;
    }
    std::vector<FlshProgress> connect(double f = 8, double k = 1) {
        ConnectSetting s = setting(f, k);
        EXPECT_EQ(PRRFlshReset(ctx_, &s, prm_.get()), 0);
        return until_end();
    }
    // Reset frames the device has seen, counted from the line's trace (safe while the
    // worker runs).
    int device_resets() {
        int n = 0;
        for (const auto& l : line_.snapshot()) n += l.find(" write 01 01 00 FF 03") != std::string::npos;
        return n;
    }
    int device_log_count(const std::string& prefix) {
        int n = 0;
        for (const auto& l : device_->log()) n += l.rfind(prefix, 0) == 0;
        return n;
    }

    flashsim::DeviceConfig config_;
    std::unique_ptr<flashsim::Device> device_;
};

// "Q3V0E60" padded to ten characters, and the end address 0x3FFF in three 7-bit groups.
inline const std::string kBlockDevice = "10 00 00 00 7F 7F 00 51 33 56 30 45 36 30 20 20 20";
inline const std::string kFastDevice = "10 7F 04 FE 7F 7F 00 51 33 56 30 46 41 53 54 20 20";

} // namespace q3v::flash::testing
