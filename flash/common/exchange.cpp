#include "flash/common/exchange.h"

#include "flash/common/errors.h"
#include "flash/common/frame.h"
#include "flash/common/pmt.h"
#include "flash/common/timing.h"

#include <algorithm>
#include <cstdio>

namespace q3v::flash {

uint16_t Link::value(uint8_t type, int offset) const {
    return entry ? pmt_u16(*entry, type, offset) : 0;
}

uint32_t Link::ms(uint8_t type, int offset) const {
    return time_code_ms(value(type, offset), f, k);
}

int Link::wait_interval() {
    uint32_t interval = std::min<uint32_t>(ms(0x00, 10), 10000);
    return wait_until(clock, last_activity + interval, stop) ? kOk : kInterrupted;
}

int Link::write(std::span<const uint8_t> bytes) {
    return port->write(bytes) ? kOk : kWrite;
}

int Link::send_command(uint8_t code, std::span<const uint8_t> data) {
    return write(command_frame(code, data));
}

int Link::send_data(std::span<const uint8_t> data, bool last) {
    return write(data_frame(data, last));
}

int Link::read_exact(uint8_t* out, size_t n) {
    size_t got = 0;
    switch (port->read(out, n, got)) {
    case ReadResult::ok: return got == n ? kOk : kReadTimeOut;
    case ReadResult::timeout: return kReadTimeOut;
    case ReadResult::error: return kRead;
    case ReadResult::interrupted: return kInterrupted;
    }
    return kRead;
}

int Link::read_status(int n, uint32_t timeout_ms, uint8_t& st1, uint8_t& st2) {
    if (!port->set_read_constant(timeout_ms)) return kSetting;
    uint8_t b[6] = {};
    int e = read_exact(b, size_t(n) + 4);
    touch();
    if (e) return e;
    if (!status_frame_valid(std::span(b, size_t(n) + 4))) return kIllegalStatus;
    st1 = b[2];
    st2 = n == 2 ? b[3] : b[2];
    return kOk;
}

// One data frame: STX, LEN, the data, SUM and the end byte, all checked.
int Link::read_long_status(uint32_t timeout_ms, uint8_t& st1, uint8_t& st2) {
    if (!port->set_read_constant(timeout_ms)) return kSetting;
    uint8_t head[2] = {};
    int e = read_exact(head, 2);
    std::vector<uint8_t> rest(size_t(head[1]) + 2);
    if (!e) e = read_exact(rest.data(), rest.size());
    touch();
    if (e) return e;
    if (head[0] != kStx || head[1] == 0) return kIllegalStatus;
    st1 = rest[0];
    st2 = head[1] >= 2 ? rest[1] : rest[0];
    return kOk;
}

int Link::read_one_frame(std::vector<uint8_t>& data, uint8_t& end) {
    uint8_t head[2];
    if (int e = read_exact(head, 2)) return e;
    size_t len = head[1] == 0 ? 256 : head[1];
    std::vector<uint8_t> rest(len + 2);
    if (int e = read_exact(rest.data(), rest.size())) return e;
    end = rest[len + 1];
    if (head[0] != kStx || (end != kEtx && end != kEtb) ||
        !data_frame_sum_valid(head[1], std::span(rest).first(len), rest[len]))
        return kDataSequence;
    data.assign(rest.begin(), rest.begin() + long(len));
    return kOk;
}

int Link::read_frame(uint32_t timeout_ms, std::vector<uint8_t>& out) {
    if (!port->set_read_constant(timeout_ms)) return kSetting;
    uint8_t end = 0;
    int e = read_one_frame(out, end);
    touch();
    if (e) return e;
    return end == kEtx ? kOk : kDataSequence;
}

int Link::read_data(size_t len, uint32_t timeout_ms, std::vector<uint8_t>& out) {
    if (!port->set_read_constant(timeout_ms)) return kSetting;
    out.clear();
    while (out.size() < len) {
        std::vector<uint8_t> frame;
        uint8_t end = 0;
        if (int e = read_one_frame(frame, end)) return touch(), e;
        size_t take = std::min(frame.size(), len - out.size());
        out.insert(out.end(), frame.begin(), frame.begin() + long(take));
        if (end == kEtx && out.size() < len) return touch(), kDataSequence;
    }
    touch();
    return kOk;
}

bool retry_status(uint8_t st) {
    return st == kNak || st == kNak7;
}

Retries::Outcome Retries::count(Link& link, const char* first_text, uint32_t percent) {
    ++count_;
    if (count_ >= limit_) {
        char text[40];
        std::snprintf(text, sizeof text, "retry count <%d>", int(limit_));
        link.post(text, percent);
        return over;
    }
    if (count_ == 1 && first_text) link.post(first_text, percent);
    link.port->purge();
    return resend;
}

int exchange_reset(Link& l) {
    Retries retries(l.value(0x0F, 26));
    const uint32_t timeout = l.ms(0x0F, 24);
    for (;;) {
        if (l.stop.raised()) return kInterrupted;
        if (int e = l.wait_interval()) return e;
        l.touch();
        if (int e = l.send_command(0x00)) return e;
        uint8_t st1 = 0, st2 = 0;
        if (int e = l.read_status(1, timeout, st1, st2)) return e;
        if (st1 == kAck) return kOk;
        if (retries.unlimited()) {
            l.port->purge();
            continue;
        }
        if (retries.count(l, nullptr, 0) == Retries::over) return kRetryOver;
    }
}

int exchange_frequency(Link& l) {
    auto digits = encode_frequency(l.f);
    if (!digits) return kIllegalPrm;
    Retries retries(l.value(0x0C, 12));
    const uint32_t timeout = l.ms(0x0C, 10);
    const bool fast = l.entry && pmt_fast_entry(*l.entry);
    for (;;) {
        if (l.stop.raised()) return kInterrupted;
        if (int e = l.wait_interval()) return e;
        if (!fast && !l.port->set_speed(kSlowBaud)) return kSetting;
        l.touch();
        if (int e = l.send_command(0x90, *digits)) return e;
        if (!fast) {
            if (!wait_for(l.clock, 100, l.stop)) return kInterrupted;
            if (!l.port->set_speed(kFastBaud)) return kSetting;
        }
        uint8_t st1 = 0, st2 = 0;
        int e = l.read_status(1, timeout, st1, st2);
        if (e == kReadTimeOut && !fast) {
            // One resend at the new speed, then the time-out stands.
            if (int w = l.wait_interval()) return w;
            l.touch();
            if (int w = l.send_command(0x90, *digits)) return w;
            e = l.read_status(1, timeout, st1, st2);
        }
        if (e == kInterrupted || e == kReadTimeOut || e == kSetting) return e;
        if (e == kRead && fast) return e;
        if (e == kOk && st1 == kAck) return kOk;
        if (e == kOk && !retry_status(st1)) return kIllegalStatus;
        if (e == kIllegalStatus) return e;
        if (retries.unlimited()) {
            l.port->purge();
            continue;
        }
        if (retries.count(l, "retrying...", 70) == Retries::over) return kRetryOver;
    }
}

namespace {
// The status of a command whose retry status ends the exchange at once.
int simple_status(Link& l, uint32_t timeout) {
    uint8_t st1 = 0, st2 = 0;
    if (int e = l.read_status(1, timeout, st1, st2)) return e;
    if (st1 == kAck) return kOk;
    return retry_status(st1) ? kRetryOver : kIllegalStatus;
}
} // namespace

int exchange_signature(Link& l, std::vector<uint8_t>& signature) {
    if (int e = l.wait_interval()) return e;
    l.touch();
    if (int e = l.send_command(0xC0)) return e;
    if (int e = simple_status(l, l.ms(0x0B, 10))) return e;
    return l.read_frame(l.ms(0x00, 24), signature);
}

int exchange_version(Link& l, std::vector<uint8_t>& version) {
    if (int e = l.wait_interval()) return e;
    l.touch();
    if (int e = l.send_command(0xC5)) return e;
    if (int e = simple_status(l, l.ms(0x0B, 10))) return e;
    return l.read_data(6, l.ms(0x00, 24), version);
}

int exchange_table_command(Link& l, uint8_t code, uint32_t percent) {
    Retries retries(l.value(0x08, 22));
    const uint32_t timeout = l.ms(0x08, 18);
    for (;;) {
        if (l.stop.raised()) return kInterrupted;
        if (int e = l.wait_interval()) return e;
        l.touch();
        if (int e = l.send_command(code)) return e;
        uint8_t st1 = 0, st2 = 0;
        if (int e = l.read_status(1, timeout, st1, st2)) return e;
        if (st1 == kAck) return kOk;
        if (!retry_status(st1)) return kIllegalStatus;
        if (retries.unlimited()) {
            l.port->purge();
            continue;
        }
        if (retries.count(l, "retrying...", percent) == Retries::over) return kRetryOver;
    }
}

int table_frame_status(Link& l, Retries& retries, std::span<const uint8_t> frame,
                       const char* limit_text, uint32_t percent, bool& acked) {
    acked = false;
    if (!wait_until(l.clock, l.last_activity + l.ms(0x08, 16), l.stop)) return kInterrupted;
    uint8_t st1 = 0, st2 = 0;
    if (int e = l.read_status(1, l.ms(0x08, 18), st1, st2)) return e;
    if (st1 == kAck) {
        acked = true;
        retries.reset();
        return kOk;
    }
    if (!retry_status(st1)) return kIllegalStatus;
    if (retries.unlimited()) return kOk; // ignored: the next status is awaited
    if (retries.next_is_over()) l.post(limit_text, percent);
    if (retries.count(l, nullptr, percent) == Retries::over) return kRetryOver;
    return l.write(frame);
}

} // namespace q3v::flash
