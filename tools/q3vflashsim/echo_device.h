// The simulated programmer of the second generation: every byte that arrives is echoed, then
// the four-byte commands (and the 5- and 11-byte forms) are answered as flash/README.md
// lays down, on the same kind of flash array as the third generation's device; its checksum is the
// library's own file checksum, so a correct image compares equal.
#pragma once

#include "tools/q3vflashsim/device.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace q3v::flashsim {

class EchoDevice {
  public:
    explicit EchoDevice(DeviceConfig config);

    // Bytes the host wrote at the line's speed; returns the echoes and answers. (A
    // pseudo-terminal keeps no parity setting, so the line's parity is not seen here.)
    std::vector<uint8_t> feed(std::span<const uint8_t> bytes, uint32_t baud);

    const std::vector<std::string>& log() const { return log_; }
    // The commands received so far.
    int frames() const { return commands_; }
    std::vector<uint8_t>& array() { return array_; }
    bool secured() const { return secured_; }
    uint8_t security_flag() const { return security_flag_; }

  private:
    enum class Expect { command, page, security, verify };
    void byte(uint8_t b);
    void command();
    void command_body(const std::vector<uint8_t>& c);
    void flash_command(uint8_t code, uint8_t p1, uint8_t p3);
    void data_byte(uint8_t b);
    void status(std::initializer_list<uint8_t> st);
    void status_of(uint8_t code, uint8_t st);
    bool long_status() const;
    void note(const std::string& line) { log_.push_back(line); }

    DeviceConfig config_;
    std::vector<uint8_t> array_;
    std::vector<uint8_t> out_, command_;
    std::vector<std::string> log_;
    std::string line_; // the speed of the bytes now arriving
    Expect expect_ = Expect::command;
    uint32_t cursor_ = 0, until_ = 0, first_ = 0;
    bool page_ok_ = true, verify_ok_ = true;
    bool secured_ = false;
    bool security_last_ = false; // the last 0x40 was the security setting, not a page
    uint8_t security_flag_ = 0xFF;
    int data_bytes_ = 0, checksums_ = 0, commands_ = 0;
};

} // namespace q3v::flashsim
