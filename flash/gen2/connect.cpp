#include "flash/common/errors.h"
#include "flash/common/timing.h"
#include "flash/gen2/echo_line.h"
#include "flash/gen2/sequences.h"

#include <cmath>
#include <cstring>

namespace q3v::flash::gen2 {

const PrcEntry& current_entry(const FlshContext& c) {
    return c.prm->record.prc[0];
}

uint32_t wait_ms(const FlshContext& c, const Timing& t) {
    return c.link.ms(t.type, t.wait);
}

void close_port(FlshContext& c) {
    if (!c.port) return;
    c.port->set_rts(false);
    c.port.reset();
    c.link.port = nullptr;
    c.connected = false;
}

namespace {

int open_port(FlshContext& c) {
    int error = kOpen;
    c.error_detail.clear();
    c.port = c.opener ? c.opener->open(c.setting.com_port, c.clock, c.stop, error, c.error_detail) : nullptr;
    if (!c.port) return error;
    if (!c.port->set_read_constant(kIdleReadConstantMs) || !c.port->set_speed(kFastBaud) ||
        !c.port->set_even_parity(true)) {
        c.port.reset();
        return kSetting;
    }
    c.port_com = c.setting.com_port;
    c.link.port = c.port.get();
    post(c, 0, 5, 100, "Flash Resetting...");
    c.port->set_rts(true);
    c.port->set_dtr(false);
    if (!wait_for(c.clock, 10, c.stop)) return kInterrupted;
    post(c, 0, 5, 100, "OK.");
    return kOk;
}

// The reset pulse on the open port; the connect's reset command follows 2,000 ms later.
int pulse(FlshContext& c) {
    Port& p = *c.port;
    if (!p.set_speed(kFastBaud)) return kSetting;
    auto pause = [&](uint32_t ms) { return wait_for(c.clock, ms, c.stop); };
    p.set_dtr(true);
    if (!pause(1)) return kInterrupted;
    p.set_dtr(false);
    if (!pause(1)) return kInterrupted;
    const uint8_t sync[1] = {0x55};
    if (int e = c.link.write(sync)) return e;
    if (!pause(1)) return kInterrupted;
    uint8_t echo = 0;
    p.set_read_constant(kStatusConstantMs);
    if (c.link.read_exact(&echo, 1) == kInterrupted) return kInterrupted;
    if (!pause(1)) return kInterrupted;
    p.set_rts(false);
    if (!pause(2)) return kInterrupted;
    p.set_dtr(true);
    if (!pause(1)) return kInterrupted;
    c.reset_at = c.clock.now_ms();
    return kOk;
}

int step_reset(FlshContext& c) {
    if (!wait_until(c.clock, c.reset_at + 2000, c.stop)) return kInterrupted;
    post(c, 0, 15, 100, "sending reset command...");
    c.port->purge();
    const uint8_t bytes[4] = {0x01, 0x02, 0x03, 0xFF};
    for (uint8_t b : bytes) {
        const uint8_t one[1] = {b};
        if (int e = c.link.write(one)) return e;
        if (!wait_for(c.clock, 10, c.stop)) return kInterrupted;
    }
    uint8_t st1 = 0, st2 = 0;
    int e = read_status(c.link, bytes, 0, 1, st1, st2);
    if (e == kInterrupted) return e;
    if (e == kOk && st1 == 0x01) {
        c.step = 2;
        return kOk;
    }
    const uint16_t limit = c.link.value(0x0F, 26);
    if (limit == kUnlimited) return pulse(c); // the same step again after the new pulse
    post(c, 0, 50, 100, "retrying...");
    postf(c, 50, "retry count <%d>", int(limit));
    return kRetryOver;
}

int step_report(FlshContext& c) {
    if (!c.suppressed) {
        c.ring.put([&](FlshProgress& r) {
            r = FlshProgress{};
            r.sequence = c.sequence;
            r.percent = 100;
            r.total = 100;
            for (size_t i = 0; i < 3 && i < c.signature.size(); ++i) r.signature[i] = c.signature[i];
        });
        notify_host(c.window, c.message);
    }
    c.connected = true;
    c.step = 0;
    c.port->purge();
    return kOk;
}

} // namespace

int reset_start(FlshContext& c) {
    c.sequence = kSeqConnect;
    c.connected = false;
    if (!c.prm || c.prm->record.prc_count == 0) return kIllegalPrm;
    // Every time of the PMT values divides by F x K.
    const double fk = c.setting.clock_mhz * c.setting.time_factor;
    if (!(fk > 0) || !std::isfinite(fk)) return kIllegalParameter;
    c.link.f = c.setting.clock_mhz;
    c.link.k = c.setting.time_factor;
    c.link.entry = &current_entry(c);
    if (c.port && c.port_com != c.setting.com_port) close_port(c);
    if (!c.port) {
        if (int e = open_port(c)) {
            close_port(c);
            return e;
        }
    }
    if (int e = pulse(c)) return e;
    c.step = 1;
    return kOk;
}

int connect_step(FlshContext& c) {
    switch (c.step) {
    case 1: return step_reset(c);
    case 2: case 3: ++c.step; return kOk;
    case 4: c.step = 10; return kOk;
    case 10:
        post(c, 0, 75, 100, "OK.");
        c.step = 13;
        return kOk;
    case 13: return step_report(c);
    }
    c.step = 0;
    return kOk;
}

} // namespace q3v::flash::gen2
