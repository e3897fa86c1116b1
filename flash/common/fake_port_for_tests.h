// A port for the tests: what the library writes goes to a device object at the port's
// current speed, its replies are read back; a read that finds too few bytes moves the
// virtual clock on by its whole time-out. Every action is traced.
#pragma once

#include "flash/common/errors.h"
#include "flash/common/flash_clock.h"
#include "flash/common/port.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace q3v::flash::testing {

// Answers the bytes written at a speed.
using Responder = std::function<std::vector<uint8_t>(std::span<const uint8_t>, uint32_t baud)>;

struct FakeLine {
    std::mutex m;
    std::vector<std::string> trace;
    Responder responder;
    int opens = 0;
    bool fail_open = false, fail_write = false, fail_speed = false, fail_read = false;
    void note(std::string s) {
        std::lock_guard lock(m);
        trace.push_back(std::move(s));
    }
    std::vector<std::string> snapshot() {
        std::lock_guard lock(m);
        return trace;
    }
};

class FakePort : public Port {
  public:
    FakePort(FakeLine& line, Clock& clock, const StopFlags& stop) : line_(line), clock_(clock), stop_(stop) {}
    ~FakePort() override { line_.note("close"); }
    bool set_speed(uint32_t baud) override {
        if (line_.fail_speed) return false;
        if (baud != baud_) line_.note("speed " + std::to_string(baud));
        baud_ = baud;
        return true;
    }
    bool set_read_constant(uint32_t ms) override {
        constant_ = ms;
        return true;
    }
    bool write(std::span<const uint8_t> bytes) override {
        if (line_.fail_write) return false;
        char head[48];
        std::snprintf(head, sizeof head, "t=%llu write", (unsigned long long)clock_.now_ms());
        std::string s = head;
        for (size_t i = 0; i < bytes.size() && i < 8; ++i) {
            std::snprintf(head, sizeof head, " %02X", bytes[i]);
            s += head;
        }
        if (bytes.size() > 8) s += " ... (" + std::to_string(bytes.size()) + ")";
        line_.note(s);
        if (line_.responder) {
            auto reply = line_.responder(bytes, baud_);
            rx_.insert(rx_.end(), reply.begin(), reply.end());
        }
        return true;
    }
    ReadResult read(uint8_t* out, size_t n, size_t& got) override {
        if (line_.fail_read) return got = 0, ReadResult::error;
        got = std::min(n, rx_.size());
        std::copy_n(rx_.begin(), got, out);
        rx_.erase(rx_.begin(), rx_.begin() + long(got));
        if (got == n) return ReadResult::ok;
        uint32_t timeout = uint32_t(300 * n) + constant_;
        line_.note("t=" + std::to_string(clock_.now_ms()) + " time-out " + std::to_string(timeout));
        if (!wait_for(clock_, timeout, stop_)) return ReadResult::interrupted;
        return ReadResult::timeout;
    }
    void set_rts(bool on) override { line_.note(on ? "rts on" : "rts off"); }
    void set_dtr(bool on) override { line_.note(on ? "dtr on" : "dtr off"); }
    bool set_even_parity(bool on) override {
        line_.note(on ? "parity even" : "parity none");
        return !line_.fail_speed;
    }
    void purge() override { rx_.clear(); }

  private:
    FakeLine& line_;
    Clock& clock_;
    const StopFlags& stop_;
    uint32_t baud_ = 9600;
    uint32_t constant_ = 2000;
    std::deque<uint8_t> rx_;
};

class FakeOpener : public PortOpener {
  public:
    explicit FakeOpener(FakeLine& line) : line_(line) {}
    std::unique_ptr<Port> open(uint16_t com, Clock& clock, const StopFlags& stop, int& error,
                               std::string& why) override {
        line_.note("open COM" + std::to_string(com));
        ++line_.opens;
        if (line_.fail_open) {
            error = kOpen;
            why = "COM" + std::to_string(com) + " names no device";
            return nullptr;
        }
        return std::make_unique<FakePort>(line_, clock, stop);
    }

  private:
    FakeLine& line_;
};

} // namespace q3v::flash::testing
