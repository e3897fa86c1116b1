// The exchange engine: command, data and status frames over a Port, with the command
// interval, the time-outs of the PMT values and the retry rules.
#pragma once

#include "flash/common/flash_clock.h"
#include "flash/common/port.h"
#include "flash/include/flashbridge.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace q3v::flash {

inline constexpr uint16_t kUnlimited = 0xFFFF;
inline constexpr uint32_t kSlowBaud = 9600, kFastBaud = 115200;
inline constexpr uint32_t kIdleReadConstantMs = 2000;

class Link {
  public:
    using Post = std::function<void(const char* text, uint32_t percent)>;
    Link(Port* port, Clock& clock, const StopFlags& stop, Post post)
        : port(port), clock(clock), stop(stop), post_(std::move(post)) {}

    Port* port; // the open port of the context
    Clock& clock;
    const StopFlags& stop;
    double f = 1, k = 1;
    const PrcEntry* entry = nullptr;
    uint64_t last_activity = 0;

    uint16_t value(uint8_t type, int offset) const;
    // A PMT time code in milliseconds, scaled by F x K.
    uint32_t ms(uint8_t type, int offset) const;
    void post(const char* text, uint32_t percent) const {
        if (post_) post_(text, percent);
    }
    void touch() { last_activity = clock.now_ms(); }
    void set_post(Post post) { post_ = std::move(post); }

    // Waits until the command interval has passed since the last activity.
    int wait_interval();
    int write(std::span<const uint8_t> bytes);
    int send_command(uint8_t code, std::span<const uint8_t> data = {});
    int send_data(std::span<const uint8_t> data, bool last);
    // A status frame of n status bytes (checked: STX, LEN, SUM, ETX).
    int read_status(int n, uint32_t timeout_ms, uint8_t& st1, uint8_t& st2);
    // A status frame of any length: STX, LEN, then LEN status bytes, SUM and the end byte;
    // ST2 repeats ST1 when LEN is 1.
    int read_long_status(uint32_t timeout_ms, uint8_t& st1, uint8_t& st2);
    // `len` data bytes from data frames (SUM and end byte checked).
    int read_data(size_t len, uint32_t timeout_ms, std::vector<uint8_t>& out);
    // One data frame whatever its length; its end byte must be ETX.
    int read_frame(uint32_t timeout_ms, std::vector<uint8_t>& out);
    // Exactly n raw bytes within the port's time-out (23 when fewer came).
    int read_exact(uint8_t* out, size_t n);

  private:
    int read_one_frame(std::vector<uint8_t>& data, uint8_t& end);
    Post post_;
};

// Counts retry statuses of one command against its limit L.
class Retries {
  public:
    enum Outcome { resend, over };
    explicit Retries(uint16_t limit) : limit_(limit) {}
    bool unlimited() const { return limit_ == kUnlimited; }
    // One more retry status; `first_text` and `percent` are posted at the first one (null:
    // none); at the limit "retry count <L>" is posted and the outcome is over.
    Outcome count(Link& link, const char* first_text, uint32_t percent);
    void reset() { count_ = 0; }
    bool next_is_over() const { return count_ + 1 >= limit_; }
    uint16_t limit() const { return limit_; }

  private:
    uint16_t limit_;
    int count_ = 0;
};

bool retry_status(uint8_t st);

// The single exchanges of the connect sequence.
int exchange_reset(Link& link);
int exchange_frequency(Link& link);
int exchange_signature(Link& link, std::vector<uint8_t>& signature);
int exchange_version(Link& link, std::vector<uint8_t>& version);
// 0x9E or 0x9F with its status; on success the caller sends the first table frame.
int exchange_table_command(Link& link, uint8_t code, uint32_t percent);

// One status of a table frame in a step-wise exchange. `acked` is set on 0x06; a retry
// status below the limit resends `frame`; with no limit it is ignored. At the limit
// `limit_text` is posted before "retry count <L>".
int table_frame_status(Link& link, Retries& retries, std::span<const uint8_t> frame,
                       const char* limit_text, uint32_t percent, bool& acked);

} // namespace q3v::flash
